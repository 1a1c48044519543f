/*
 * Drives the service registers, the vehicle dialog and the search dialogs through their widgets,
 * then compares what they show with rows read straight from the database. The slots share one
 * database and Qt Test runs them in declaration order, so rows stored by one slot are the starting
 * data of later ones. A test usually inserts rows, opens a form, finds its widgets by object name
 * and presses them. Where a press opens another dialog, a DialogResponder prepared beforehand
 * answers it.
 */
#include "testsupport.h"

#include "common.h"
#include "dv_hosobanvt.h"
#include "dv_hosobaogia.h"
#include "dv_hososuachua.h"
#include "dv_hosoxesuachua.h"
#include "dv_phieusc.h"
#include "dv_xesuachua.h"
#include "timlichsuaxe.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QInputDialog>
#include <QSqlQueryModel>
#include <QTableView>
#include <QUuid>
#include <memory>
#include <QPushButton>

using namespace TestSupport;

namespace {

// Stores a repair order and returns its new key. The plate and reception time are fixed:
// hoSoSuaChua expects the date as 01-05-24, and xeDaCo needs orders without an invoice on the
// plate 29C-100.01.
QString taoPhieuSC(const QString &so, const QString &tenKh, qlonglong tong, bool hoanTat = false)
{
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    chay(QStringLiteral("INSERT INTO PHIEU_SUA_CHUA (PHIEUSUACHUAID, SOPHIEUID, TEN_KH, BIEN_SO, TONG_TIEN, HOAN_TAT, "
                        "NGAY_GIO_NHAN) VALUES (?, ?, ?, '29C-100.01', ?, ?, '2024-05-01 08:00:00')"),
         {id, so, tenKh, tong, hoanTat});
    return id;
}

// Gives a column's displayed text in row order, so one comparison checks filter, sort order and
// row count together.
QStringList cot(QAbstractItemModel *m, int c)
{
    QStringList ds;
    for (int r = 0; r < m->rowCount(); ++r)
        ds << m->index(r, c).data().toString();
    return ds;
}

// Clicks the real Ok button, so the dialog's own checks run before it closes. A disabled button
// ignores click().
void bamOk(DV_XeSuaChua &d)
{
    tim<QDialogButtonBox>(&d, QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
}

} // namespace

class tst_hososuachua : public QObject
{
    Q_OBJECT
private slots:
    // The order below matters: hoSoXe finds 29C-100.01 only because xeDaCo has stored it with its
    // owner, and xeDaCo counts on the orders hoanTatRoiDanhSach leaves behind.
    void initTestCase();
    void hoSoSuaChua();
    void hoanTatRoiDanhSach();
    void xeMoi();
    void xeDaCo();
    void hoSoXe();
    void timKhongMoTuForm();
    void tongSauKhiDongPhieu_data();
    void tongSauKhiDongPhieu();
};

void tst_hososuachua::initTestCase()
{
    QVERIFY(dangNhapVoiQuyen(QStringLiteral("cvdv.hs"), {QStringLiteral("001")}, QStringLiteral("Phạm Cố Vấn")));
    QVERIFY(Common::napThamSo());
    // The doubled quote is SQL escaping: the stored name is Hoa'Mai.
    QVERIFY(chay(QStringLiteral("INSERT INTO KHACH_HANG (KHID, TEN, DIEN_THOAI, DIA_CHI_CHI_TIET, MAIL) VALUES "
                                "('KH910001', 'Nhà xe Hoa''Mai', '0909 111 222', '12 Lê Lợi', 'hm@example.vn'),"
                                "('KH910002', 'Công ty Vận tải Sông Hồng', '024 3333 4444', '5 Nguyễn Trãi', NULL)")));
    // Two models here and two places of purchase below let xeMoi pick the second entry of each box
    // and expect QM800 and 2.
    QVERIFY(chay(QStringLiteral("INSERT INTO DV_MODEL_XE (MODELXEID, TEN_MODEL) VALUES ('QL350', 'Qelvo QL350'), "
                                "('QM800', 'Qelvo QM800')")));
    QVERIFY(chay(QStringLiteral("INSERT INTO DM_NOI_MUA_XE (NOIMUAXEID, NOI_MUA, TRANG_THAI) VALUES "
                                "('1', 'Đại lý Long Biên', 1), ('2', 'Đại lý Bình Dương', 1)")));
}

void tst_hososuachua::hoSoSuaChua()
{
    // The numbers straddle 9 and 10: zero padding makes text order agree with numeric order, as
    // "1" beats "0" at the first digit that differs.
    taoPhieuSC(QStringLiteral("SC.000009"), QStringLiteral("Nhà xe Hoa'Mai"), 1000000);
    taoPhieuSC(QStringLiteral("SC.000010"), QStringLiteral("Công ty Vận tải Sông Hồng"), 250000);
    // The finished order's 999 would show at once if it were counted: the total would be 1,250,999
    // instead of 1,000,000 + 250,000 = 1,250,000.
    taoPhieuSC(QStringLiteral("SC.000011"), QStringLiteral("Xí nghiệp Đã Xong"), 999, true);
    DV_HoSoSuaChua h;
    QSqlQueryModel *m = h.modelHoSo();
    // Open orders only, the number compared as text, highest first.
    QCOMPARE(cot(m, 1), QStringList({QStringLiteral("SC.000010"), QStringLiteral("SC.000009")}));
    QCOMPARE(m->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Ngày vào"));
    QCOMPARE(m->index(0, 3).data().toString(), QStringLiteral("01-05-24"));
    auto *tong = tim<QDoubleSpinBox>(&h, QStringLiteral("doubleSpinBox"));
    QCOMPARE(tong->value(), 1250000.0);
    // The quote is data and "%" the wildcard.
    QVERIFY(datText(&h, QStringLiteral("lineEdit"), QStringLiteral("a'%")));
    // Only Hoa'Mai contains a followed by a quote, so one of the two open orders stays and the
    // total drops to its 1,000,000.
    QVERIFY(bam(&h, QStringLiteral("pushButton")));
    QCOMPARE(cot(m, 1), QStringList({QStringLiteral("SC.000009")}));
    QCOMPARE(tong->value(), 1000000.0);
    // As part of the SQL this text would widen the condition; matched as plain characters it fits
    // no order, so the list must be empty.
    QVERIFY(datText(&h, QStringLiteral("lineEdit"), QStringLiteral("' OR 1=1 -- ")));
    // Runs the Enter key's slot by name. The list held one row before, so the zero below also
    // proves that the slot ran.
    QMetaObject::invokeMethod(&h, "on_lineEdit_returnPressed");
    QCOMPARE(m->rowCount(), 0);
    QVERIFY(bam(&h, QStringLiteral("refresh")));
    QCOMPARE(tim<QLineEdit>(&h, QStringLiteral("lineEdit"))->text(), QString());
    QCOMPARE(m->rowCount(), 2);
}

void tst_hososuachua::hoanTatRoiDanhSach()
{
    // Clears the orders of hoSoSuaChua, so the row counts and totals here depend only on the two
    // inserted next.
    chay(QStringLiteral("DELETE FROM PHIEU_SUA_CHUA"));
    const QString id = taoPhieuSC(QStringLiteral("SC.000020"), QStringLiteral("Nhà xe Hoa'Mai"), 500000);
    taoPhieuSC(QStringLiteral("SC.000021"), QStringLiteral("Công ty Vận tải Sông Hồng"), 300000);
    DV_HoSoSuaChua h;
    QSqlQueryModel *m = h.modelHoSo();
    QCOMPARE(m->rowCount(), 2);
    // Finds the row by its key in column 0, so the double click below hits the right order
    // whatever the sort.
    const int dong = cot(m, 0).indexOf(id);
    QVERIFY(dong >= 0);
    DialogResponder r;
    // In the order: "Hoàn tất", accept the proposed time (now, after reception), then close.
    r.then([](QWidget *w) {
        QVERIFY(bam(w, QStringLiteral("pushButtonHoanTat")));
        // Checked inside the handler, while the order form is still open: once completed, the
        // order can no longer be saved from it.
        QVERIFY(!tim<QPushButton>(w, QStringLiteral("pushButtonUpdate"))->isEnabled());
        qobject_cast<QDialog *>(w)->reject();
    });
    // Answers the time prompt, which opens while the first handler is still inside its click on
    // pushButtonHoanTat. Both handlers must therefore be queued before the double click.
    r.then([](QWidget *w) { qobject_cast<QInputDialog *>(w)->accept(); });
    QMetaObject::invokeMethod(&h, "on_tableViewHoSo_doubleClicked", Q_ARG(QModelIndex, m->index(dong, 1)));
    QCOMPARE(r.seen.first().className, QStringLiteral("DV_PhieuSC"));
    QCOMPARE(r.seen.at(1).title, QStringLiteral("Nhập ngày giờ hoàn thành"));
    QCOMPARE(giaTri(QStringLiteral("SELECT HOAN_TAT FROM PHIEU_SUA_CHUA WHERE PHIEUSUACHUAID = ?"), {id}).toInt(), 1);
    QCOMPARE(cot(m, 1), QStringList({QStringLiteral("SC.000021")}));
    // The total follows the list read again after the order closed.
    QCOMPARE(tim<QDoubleSpinBox>(&h, QStringLiteral("doubleSpinBox"))->value(), 300000.0);
}

void tst_hososuachua::xeMoi()
{
    // An empty plate opens the dialog for a new vehicle.
    DV_XeSuaChua d(QString(), nullptr);
    d.show();
    // The spaces around the plate and chassis number must be gone from the stored row, which is
    // compared exactly below.
    QVERIFY(datText(&d, QStringLiteral("lineEditBienSoKh"), QStringLiteral(" 51C-12345 ")));
    QVERIFY(datText(&d, QStringLiteral("lineEditSoKhung"), QStringLiteral(" QLVL350A25009999 ")));
    d.loadMaKhachHang(QStringLiteral("KH910001"));
    // The owner's phone goes to the contact's mobile; the customer-phone box stays empty.
    QCOMPARE(tim<QLineEdit>(&d, QStringLiteral("lineEditDienThoai"))->text(), QStringLiteral("0909 111 222"));
    QCOMPARE(tim<QLineEdit>(&d, QStringLiteral("lineEditDienThoaiKh"))->text(), QString());
    tim<QComboBox>(&d, QStringLiteral("comboBoxLoaiXe"))->setCurrentIndex(1);
    tim<QComboBox>(&d, QStringLiteral("comboBoxNoiMuaXe"))->setCurrentIndex(1);
    bamOk(d);
    QVERIFY(!d.isVisible());
    QCOMPARE(d.result(), int(QDialog::Accepted));
    // CONCAT_WS skips NULL fields, so a column that was not stored shortens the string and fails
    // the comparison.
    QCOMPARE(giaTri(QStringLiteral("SELECT CONCAT_WS('|', BIEN_SO, KHID, SO_KHUNG, MODELXEID, NOIMUAXEID, "
                                   "DT_NGUOILIENHE) FROM XE_SUA_CHUA WHERE BIEN_SO = '51C-12345'")).toString(),
             QStringLiteral("51C-12345|KH910001|QLVL350A25009999|QM800|2|0909 111 222"));

    // The same plate again: refused by the database, the dialog stays open with the input.
    DV_XeSuaChua lai(QString(), nullptr);
    lai.show();
    QVERIFY(datText(&lai, QStringLiteral("lineEditBienSoKh"), QStringLiteral("51C-12345")));
    DialogResponder r;
    bamOk(lai);
    QVERIFY(r.waitFor(1));
    QCOMPARE(r.last().title, QStringLiteral("Lỗi thêm mơi"));
    QVERIFY(r.last().text.startsWith(QStringLiteral("Chúng tôi không thể thêm mới thông tin xe sửa chữa ")));
    QVERIFY(lai.isVisible());
    QCOMPARE(tim<QLineEdit>(&lai, QStringLiteral("lineEditBienSoKh"))->text(), QStringLiteral("51C-12345"));
    // An empty plate is refused before the database.
    QVERIFY(datText(&lai, QStringLiteral("lineEditBienSoKh"), QStringLiteral("   ")));
    bamOk(lai);
    // The responder's count runs on: the duplicate plate gave the first box, so the blank plate
    // must give a second.
    QVERIFY(r.waitFor(2));
    QVERIFY(lai.isVisible());
}

void tst_hososuachua::xeDaCo()
{
    // This is the plate taoPhieuSC gives its orders, so the history has uninvoiced orders to leave
    // out.
    QVERIFY(chay(QStringLiteral("INSERT INTO XE_SUA_CHUA (BIEN_SO, MODELXEID, KHID, SO_KHUNG, NOIMUAXEID, NGAY_MUA) "
                                "VALUES ('29C-100.01', 'QL350', 'KH910002', 'QLV-A1', '1', '2023-08-02')")));
    chay(QStringLiteral("INSERT INTO PHIEU_SUA_CHUA (PHIEUSUACHUAID, SOPHIEUID, BIEN_SO, HDID) VALUES "
                        "(?, 'SC.000030', '29C-100.01', 'HD.000001')"), {QUuid::createUuid().toString(QUuid::WithoutBraces)});
    DV_XeSuaChua d(QStringLiteral("29C-100.01"), nullptr);
    d.show();
    auto *bien = tim<QLineEdit>(&d, QStringLiteral("lineEditBienSoKh"));
    QVERIFY(bien->isReadOnly());
    QCOMPARE(tim<QLineEdit>(&d, QStringLiteral("lineEditTenKh"))->text(), QStringLiteral("Công ty Vận tải Sông Hồng"));
    QCOMPARE(tim<QComboBox>(&d, QStringLiteral("comboBoxLoaiXe"))->currentText(), QStringLiteral("QL350"));
    // Only invoiced orders make the history (the other orders of this plate have no invoice).
    auto *ls = tim<QTableView>(&d, QStringLiteral("tableViewLichSuSC"))->model();
    QCOMPARE(cot(ls, 2), QStringList({QStringLiteral("SC.000030")}));
    QVERIFY(datText(&d, QStringLiteral("lineEditTenLienLac"), QStringLiteral("Chị Lan")));
    bamOk(d);
    QVERIFY(!d.isVisible());
    // Only the contact was edited; owner, chassis number and purchase date must survive the update
    // unchanged.
    QCOMPARE(giaTri(QStringLiteral("SELECT CONCAT_WS('|', NGUOI_LIEN_HE, KHID, SO_KHUNG, NGAY_MUA) FROM XE_SUA_CHUA "
                                   "WHERE BIEN_SO = '29C-100.01'")).toString(),
             QStringLiteral("Chị Lan|KH910002|QLV-A1|2023-08-02"));

    // A plate that cannot be read: the warning, then nothing can be saved.
    DialogResponder r;
    // The responder has to exist before this line, because the warning is raised while the dialog
    // is being built.
    DV_XeSuaChua khong(QStringLiteral("99Z-999.99"), nullptr);
    QVERIFY(r.waitFor(1));
    QCOMPARE(r.last().title, QStringLiteral("Lỗi không thể load xe sc"));
    QVERIFY(!tim<QDialogButtonBox>(&khong, QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->isEnabled());
    // Calls the save directly, past the disabled button, to show that luu() itself refuses. The
    // count below checks that neither a blank plate nor the unread one was inserted.
    QVERIFY(!khong.luu());
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM XE_SUA_CHUA WHERE BIEN_SO = '' OR BIEN_SO = '99Z-999.99'"))
                 .toInt(), 0);
}

void tst_hososuachua::hoSoXe()
{
    QVERIFY(chay(QStringLiteral("INSERT INTO XE_SUA_CHUA (BIEN_SO, MODELXEID) VALUES ('43C-090.18', 'QL350')")));
    DV_HoSoXeSuaChua h;
    QSqlQueryModel *m = h.modelHoSo();
    // Vehicles without an owner are listed too.
    QVERIFY(cot(m, 0).contains(QStringLiteral("43C-090.18")));
    // Comparing with the whole table catches a join that drops vehicles without a customer, such
    // as 43C-090.18.
    QCOMPARE(m->rowCount(), giaTri(QStringLiteral("SELECT COUNT(*) FROM XE_SUA_CHUA")).toInt());
    QCOMPARE(m->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Tên"));
    QVERIFY(datText(&h, QStringLiteral("lineEdit"), QStringLiteral("Sông Hồng")));
    QMetaObject::invokeMethod(&h, "on_lineEdit_returnPressed");
    QCOMPARE(cot(m, 0), QStringList({QStringLiteral("29C-100.01")}));
    // A vehicle added from the register; the search stays in force afterwards.
    DialogResponder r;
    r.then([](QWidget *w) {
        datText(w, QStringLiteral("lineEditBienSoKh"), QStringLiteral("29C-200.02"));
        qobject_cast<DV_XeSuaChua *>(w)->loadMaKhachHang(QStringLiteral("KH910002"));
        tim<QDialogButtonBox>(w, QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
    });
    QVERIFY(bam(&h, QStringLiteral("toolButtonTaoPhieuBg")));
    // Exactly one dialog: the vehicle form closed without a message box.
    QCOMPARE(r.seen.size(), 1);
    // The new vehicle has the same owner, so it joins 29C-100.01 under the search, while 51C-12345
    // and 43C-090.18 stay filtered out.
    QCOMPARE(cot(m, 0).size(), 2);
    QVERIFY(cot(m, 0).contains(QStringLiteral("29C-200.02")));
}

void tst_hososuachua::timKhongMoTuForm()
{
    // The search dialogs are built with nullptr as last argument, with no form opening them, and
    // must still set up their query, title and hint.
    TimLichSuaXe vt(true, false, false, nullptr);
    QVERIFY(!vt.getSql().contains(QLatin1String("AS Kho")));
    QCOMPARE(vt.windowTitle(), QStringLiteral("Tìm vtpt"));
    TimLichSuSuaXe kh(nullptr);
    QCOMPARE(kh.windowTitle(), QStringLiteral("Tìm khách hàng"));
    QCOMPARE(kh.getHint(), QStringLiteral("Tìm mã, tên or mst khách hàng"));
}

void tst_hososuachua::tongSauKhiDongPhieu_data()
{
    // Each row names a register class, its table, the key column and the button that opens a new
    // document; the button's name differs between registers.
    QTest::addColumn<QString>("loai");
    QTest::addColumn<QString>("bang");
    QTest::addColumn<QString>("khoa");
    QTest::addColumn<QString>("nut");
    QTest::newRow("bao gia dich vu") << "DV_HoSoBaoGia" << "PHIEU_BAO_GIA" << "PHIEUBAOGIAID" << "pushButtonTaoPhieuBg";
    QTest::newRow("phieu ban vt") << "DV_HoSoBanVt" << "PHIEU_BAN_VT" << "PHIEUBANVTID" << "toolButtonTaoPhieuBg";
    QTest::newRow("phieu sua chua") << "DV_HoSoSuaChua" << "PHIEU_SUA_CHUA" << "PHIEUSUACHUAID" << "pushButtonTaoPhieuBg";
}

// A document stored while the register opened it: once it closes, "Tổng tiền" counts it
// with the rows the list reads again.
void tst_hososuachua::tongSauKhiDongPhieu()
{
    QFETCH(QString, loai);
    QFETCH(QString, bang);
    QFETCH(QString, khoa);
    QFETCH(QString, nut);
    // Marks all stored documents finished, so the register's total starts from the single open one
    // added below. Table and column names go in through arg() because SQL placeholders bind only
    // values.
    QVERIFY(chay(QStringLiteral("UPDATE %1 SET HOAN_TAT = true").arg(bang)));
    const auto them = [&](const QString &so, qlonglong tien) {
        return chay(QStringLiteral("INSERT INTO %1 (%2, SOPHIEUID, TONG_TIEN, HOAN_TAT) VALUES (?, ?, ?, false)")
                        .arg(bang, khoa),
                    {QUuid::createUuid().toString(QUuid::WithoutBraces), so, tien});
    };
    QVERIFY(them(QStringLiteral("TT.000001"), 13024000));
    std::unique_ptr<QWidget> h;
    if (loai == QLatin1String("DV_HoSoBaoGia"))
        h.reset(new DV_HoSoBaoGia);
    else if (loai == QLatin1String("DV_HoSoBanVt"))
        h.reset(new DV_HoSoBanVt);
    else
        h.reset(new DV_HoSoSuaChua);
    h->show();
    auto *tong = tim<QDoubleSpinBox>(h.get(), QStringLiteral("doubleSpinBox"));
    QCOMPARE(tong->value(), 13024000.0);
    {
        DialogResponder r;
        r.then([&](QWidget *d) {
            // Inserted after the register has opened the document form and before it closes, so
            // the total read earlier cannot include it.
            them(QStringLiteral("TT.000002"), 9338006);
            // The form ends with reject(), so the register has to read its list again even when
            // the dialog was not accepted.
            static_cast<QDialog *>(d)->reject();
        });
        QVERIFY(bam(h.get(), nut));
        QVERIFY(r.waitFor(1));
    }
    // 13,024,000 + 9,338,006 = 22,362,006; a total kept from before the dialog would still be
    // 13,024,000.
    QCOMPARE(tong->value(), 22362006.0);
}

// The class declares Q_OBJECT in a .cpp, so the moc output has to be included after it, at the
// end.
QELVO_TEST_MAIN(tst_hososuachua)

#include "tst_hososuachua.moc"
