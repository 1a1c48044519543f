/*
 * Exercises invoicing and invoice payment end to end: rows are written with SQL, the real forms
 * and dialogs are driven through their widgets, and the outcome is read back from both the boxes
 * and the database. The small helpers insert slips, invoices and invoice lines, and select or
 * click rows in the views. Dialogs are answered by handlers queued in a DialogResponder before the
 * action that opens them. Rows are not removed between the tests, so later tests use rows left by
 * earlier ones, and some counts hold only in the declared order. Amounts assume the 10 percent VAT
 * set in initTestCase.
 */
#include "testsupport.h"

#include "common.h"
#include "constants.h"
#include "dv_hosohoadondathutien.h"
#include "dv_hosoxuathoadon.h"
#include "dv_xuathoadonchophieu.h"
#include "hoadonxuat.h"
#include "hoadonxuatctmodel.h"
#include "phieusc.h"
#include "thanhtoannhanh.h"
#include "timphieuxuathoadon.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTableView>
#include <QTextEdit>

#include <memory>

using namespace TestSupport;

namespace {

// A repair order or a parts sale (laBan) with its number, plate, customer and total.
void taoPhieu(bool laBan, const QString &id, const QString &so, const QString &bienSo, const QVariant &tong,
              const QString &khid = QStringLiteral("KH000301"))
{
    // Both statements take the same five values in the same order, so one bind list serves both
    // and only the table and its key column differ.
    const QString sql = laBan ? QStringLiteral("INSERT INTO PHIEU_BAN_VT (PHIEUBANVTID, SOPHIEUID, BIEN_SO, KHID, TONG_TIEN) "
                                               "VALUES (?, ?, ?, ?, ?)")
                              : QStringLiteral("INSERT INTO PHIEU_SUA_CHUA (PHIEUSUACHUAID, SOPHIEUID, BIEN_SO, KHID, TONG_TIEN) "
                                               "VALUES (?, ?, ?, ?, ?)");
    // A failed QVERIFY returns from this helper alone. The calling test runs on without the row
    // and fails again at its own checks.
    QVERIFY(chay(sql, {id, so, bienSo, khid, tong}));
}

// An invoice header written directly, numbered outside the "HDON." series.
void taoHoaDon(const QString &id, const QString &hdid, const QDate &ngay, double tong, const QString &ten = QStringLiteral("Công ty Vận tải Bến Thành"))
{
    // The number is "HDT." plus the key, so HD-NHIEU becomes HDT.HD-NHIEU, which hoSoTongVaTim
    // searches for. Staying out of the "HDON." series also keeps the count in luuHoaDon at one.
    QVERIFY(chay(QStringLiteral("INSERT INTO HOA_DON_XUAT (HOADONXUATID, HDID, SOPHIEUID, TEN, NGAY_TREN_HOA_DON, TONG_TIEN) "
                                "VALUES (?, ?, ?, ?, ?, ?)"),
                 {id, hdid, QStringLiteral("HDT.") + id, ten, ngay, tong}));
}

// A line of an invoice over a repair order (or a parts sale with laBan).
void taoDong(const QString &hoaDon, const QString &phieu, double truocThue, double coThue, bool laBan = false,
             const QString &soPhieu = QString())
{
    // The key column is picked from two literals and put in with arg(), because a column name
    // cannot be bound. The values themselves are bound, and the other key column is left to its
    // default.
    QVERIFY(chay(QStringLiteral("INSERT INTO HOA_DON_XUAT_CHI_TIET (HOADONXUATID, %1, THANH_TIEN, TONG_TIEN_CO_THUE, SOPHIEU_DCXUAT) "
                                "VALUES (?, ?, ?, ?, ?)")
                     .arg(laBan ? QStringLiteral("PHIEUBANVTID") : QStringLiteral("PHIEUSUACHUAID")),
                 {hoaDon, phieu, truocThue, coThue, soPhieu}));
}

// Reads one column as text, in row order, so that indexOf() on the result gives the row of a key.
// It covers the rows the model has fetched so far.
QStringList cotKhoa(const QSqlQueryModel *m, int cot = 0)
{
    QStringList ds;
    for (int r = 0; r < m->rowCount(); ++r)
        ds << m->index(r, cot).data().toString();
    return ds;
}

// QCOMPARE on these boxes compares the number held by the box, not the formatted text it shows.
QDoubleSpinBox *hop(QWidget *w, const char *ten) { return tim<QDoubleSpinBox>(w, QLatin1String(ten)); }

// The whole rows of the view selected, as a click on their row headers does.
void chonDong(QTableView *v, const QList<int> &rows)
{
    // Without the clear, rows from an earlier selection would be added to the new ones. An empty
    // list just clears.
    v->clearSelection();
    for (int r : rows)
        v->selectionModel()->select(v->model()->index(r, 0),
                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

// Clicks the row header of the row: that row alone is selected.
void bamDauDong(QTableView *v, int row)
{
    // The position is in viewport coordinates, 2 pixels below the top edge of the row's section,
    // so the row has to be scrolled into view for the click to land on it.
    QHeaderView *h = v->verticalHeader();
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(4, h->sectionViewportPosition(row) + 2));
}

// Column 1 of the registers' models holds HOADDONXCTID. The answer -1 is also used as a check of
// its own: a paid line must no longer be found in the unpaid register.
int dongCua(const QSqlQueryModel *m, const QString &idDong)
{
    for (int r = 0; r < m->rowCount(); ++r)
        if (m->index(r, 1).data().toString() == idDong)
            return r;
    return -1;
}

} // namespace

// Qt Test runs private slots in the order of declaration, with initTestCase first and each _data
// slot feeding its namesake. Moving a slot can break another one, since several rely on rows that
// an earlier slot wrote.
class tst_hoadon : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void dongCoThue();
    void timPhieu_data();
    void timPhieu();
    void timPhieuGioiHanVaChon();
    void chonPhieuVaTong();
    void soTienDuCho();
    // Expects the number HDON.000001, so it has to stay ahead of the other tests that save an
    // invoice through the form.
    void luuHoaDon();
    void khongTinhTienVaMoLai();
    // Creates the order SC-DAU, which the payment and register tests below reuse for their invoice
    // lines.
    void dauHoaDonTrenPhieu();
    void luuHongKhongGhiGi();
    // Expects exactly two paid lines in the whole table, so no line may be marked paid before it
    // runs.
    void thanhToanNhanh();
    void thanhToanHaiHoaDon();
    void thanhToanHong_data();
    void thanhToanHong();
    void hoSoTongVaTim();
    void tongTienHoaDon_data();
    void tongTienHoaDon();
    void thanhToanBangMenu_data();
    void thanhToanBangMenu();
    // Marks the lines of all earlier tests as paid, so a test that needs old unpaid lines has to
    // come before it.
    void tongSauKhiDong();
    void thanhTienGo_data();
    void thanhTienGo();
};

void tst_hoadon::initTestCase()
{
    // The login name comes back as USERNAME on the invoices saved later; luuHoaDon and
    // luuHongKhongGhiGi compare it with "ketoan".
    QVERIFY(dangNhapVoiQuyen(QStringLiteral("ketoan"), {QUYEN_001, QUYEN_ADKT}, QStringLiteral("Lê Kế Toán")));
    // The expected figures throughout rest on this rate: 1,000 before tax is 1,100 with tax, and a
    // slip of 22,000,000 is 20,000,000 before tax.
    Common::thamSo.vat.set(10.0);
    // KH000301 is the default customer of taoPhieu, and its name and first phone number are
    // checked in the invoice form. KH000302 stands for a second customer in chonPhieuVaTong.
    QVERIFY(chay(QStringLiteral("INSERT INTO KHACH_HANG (KHID, TEN, MST, DIEN_THOAI, FAX) VALUES "
                                "('KH000301', 'Công ty Vận tải Bến Thành', '0301234567', '028 3822 1111', '028 3822 2222'),"
                                "('KH000302', 'Hợp tác xã Xe tải Thủ Đức', '', '', '')")));
    QVERIFY(chay(QStringLiteral("INSERT INTO LOAI_CONG_VIEC (LOAICONGVIECID, TEN_LOAI, KHONG_XUAT_HOA_DON) VALUES "
                                "('BH', 'Bảo hành', TRUE), ('SCC', 'Sửa chữa chung', FALSE)")));
}

void tst_hoadon::dongCoThue()
{
    HoaDonXuatCTModel m;
    // A filter that is never true gives a model with the table's columns and no rows, so the
    // inserted row is row 0 whatever the table holds. The row is never submitted.
    m.setFilter(QStringLiteral("1 = 0"));
    QVERIFY(m.select());
    m.insertRows(0, 1);
    // setData uses the edit role by default. Writing column 8 in that role also fills column 11:
    // 1,000 plus 10 percent is 1,100.
    QVERIFY(m.setData(m.index(0, 8), 1000.0));
    QCOMPARE(m.index(0, 8).data().toDouble(), 1000.0);
    QCOMPARE(m.index(0, 11).data().toDouble(), 1100.0);
    // Other roles and columns leave the amount with tax alone.
    m.setData(m.index(0, 8), 2000.0, Qt::DisplayRole);
    // This one has the edit role but another column, while the call before it had the right column
    // and another role. Column 11 still has to read 1,100 after both.
    m.setData(m.index(0, 7), 5000.0);
    QCOMPARE(m.index(0, 11).data().toDouble(), 1100.0);
    QCOMPARE(m.headerData(8, Qt::Horizontal).toString(), QStringLiteral("Thành tiền"));
    // Column 9 has no title of its own, so its header falls back to the database column name.
    QCOMPARE(m.headerData(9, Qt::Horizontal).toString(), QStringLiteral("SOPHIEU_DCXUAT"));
    // Small amounts are not rounded to whole đồng here. QCOMPARE on doubles is fuzzy, so a
    // difference in the last bits of 0.1 plus 10 percent does not matter.
    QCOMPARE(HoaDonXuatCTModel::coThue(0.1, 10), 0.11);

    taoPhieu(false, QStringLiteral("SC-DX"), QStringLiteral("SCT.000001"), QStringLiteral("51C-00001"), 500000);
    taoPhieu(true, QStringLiteral("PB-DX"), QStringLiteral("PBT.000001"), QStringLiteral("51C-00001"), 500000);
    HoaDonXuat h;
    // With no invoice line yet the sum comes back as 0.
    QCOMPARE(h.tongTienDaXuat(QStringLiteral("SC-DX")), 0.0);
    taoHoaDon(QStringLiteral("HD-DX"), QStringLiteral("0000101"), QDate(2024, 1, 5), 0);
    taoDong(QStringLiteral("HD-DX"), QStringLiteral("SC-DX"), 120000, 132000);
    taoDong(QStringLiteral("HD-DX"), QStringLiteral("PB-DX"), 70000, 77000, true);
    // The sum is of amounts before tax, 120,000 and not 132,000. It looks up repair orders only,
    // so the key of a parts sale gives 0 even though 70,000 of it is invoiced.
    QCOMPARE(h.tongTienDaXuat(QStringLiteral("SC-DX")), 120000.0);
    QCOMPARE(h.tongTienDaXuat(QStringLiteral("PB-DX")), 0.0);
}

void tst_hoadon::timPhieu_data()
{
    // tong is the slip's total, coThue the amounts with tax of its invoice lines, and hien says
    // whether the finder should still list the slip.
    QTest::addColumn<QVariant>("tong");
    QTest::addColumn<QVariantList>("coThue");
    QTest::addColumn<bool>("hien");
    // A slip without lines has nothing to sum, and that must count as nothing invoiced rather than
    // drop the slip.
    QTest::newRow("khong dong") << QVariant(1000000) << QVariantList{} << true;
    // 500,000 + 499,999 leaves 1 đồng of 1,000,000, which counts as fully invoiced. The next case
    // leaves 1.5 and is still listed, so the limit lies between the two.
    QTest::newRow("999999") << QVariant(1000000) << QVariantList{500000.0, 499999.0} << false;
    QTest::newRow("999998.5") << QVariant(1000000) << QVariantList{999998.5} << true;
    QTest::newRow("tong 0") << QVariant(0) << QVariantList{} << false;
    // A QVariant built from a type alone is null and is stored as NULL; a slip without a total is
    // hidden just like one with 0.
    QTest::newRow("tong null") << QVariant(QVariant::LongLong) << QVariantList{} << false;
}

void tst_hoadon::timPhieu()
{
    QFETCH(QVariant, tong);
    QFETCH(QVariantList, coThue);
    QFETCH(bool, hien);
    // The rows of one case are still there when the next runs, so a running number gives each case
    // its own keys, slip numbers and plate.
    static int n = 0;
    ++n;
    // One repair order and one parts sale of each case.
    for (bool laBan : {false, true}) {
        const QString id = QStringLiteral("TIM-%1-%2").arg(laBan).arg(n);
        // The place markers are filled in turn: laBan prints as 0 or 1 and n is padded to four
        // digits, so the first repair order is TIM.00001 and the first parts sale TIM.10001.
        const QString so = QStringLiteral("TIM.%1%2").arg(laBan).arg(n, 4, 10, QLatin1Char('0'));
        taoPhieu(laBan, id, so, QStringLiteral("60A-%1").arg(n), tong);
        const QString hd = QStringLiteral("HD-") + id;
        taoHoaDon(hd, QStringLiteral("T") + so, QDate(2024, 2, 1), 0);
        // The amount before tax is 0 on purpose of the check: only the amount with tax can make a
        // slip count as invoiced here.
        for (const QVariant &v : coThue)
            taoDong(hd, id, 0, v.toDouble(), laBan);
    }
    TimPhieuXuatHoaDon d;
    tim<QLineEdit>(&d, QStringLiteral("lineEditTimKiem"))->setText(QStringLiteral("60A-%1").arg(n));
    QVERIFY(bam(&d, QStringLiteral("pushButton")));
    // Both slips share the plate, so the finder lists both kinds or neither.
    QCOMPARE(d.modelPhieu()->rowCount(), hien ? 2 : 0);
}

void tst_hoadon::timPhieuGioiHanVaChon()
{
    // One transaction around the loop spares a commit for each of the 201 inserts. 201 is one more
    // than the finder lists, which is what makes the limit visible.
    QVERIFY(QSqlDatabase::database().transaction());
    for (int i = 0; i < 201; ++i)
        taoPhieu(true, QStringLiteral("PBN-%1").arg(i), QStringLiteral("PBN.%1").arg(i, 6, 10, QLatin1Char('0')),
                 QStringLiteral("29C-99999"), 5000);
    QVERIFY(QSqlDatabase::database().commit());
    TimPhieuXuatHoaDon d;
    // The grid is already filled when the dialog opens, and the limit of 200 applies there too,
    // before any search.
    QVERIFY(d.modelPhieu()->rowCount() <= 200);
    tim<QLineEdit>(&d, QStringLiteral("lineEditTimKiem"))->setText(QStringLiteral("PBN."));
    QVERIFY(bam(&d, QStringLiteral("pushButton")));
    QCOMPARE(d.modelPhieu()->rowCount(), 200);
    // A text matching neither number nor plate empties the grid; a quote is only a value.
    tim<QLineEdit>(&d, QStringLiteral("lineEditTimKiem"))->setText(QStringLiteral("khong' co"));
    QVERIFY(bam(&d, QStringLiteral("pushButton")));
    QCOMPARE(d.modelPhieu()->rowCount(), 0);

    // 1,100,000 with 300,000 before tax invoiced sends 700,000, though another slip was activated.
    taoPhieu(false, QStringLiteral("SC-CHON"), QStringLiteral("SCC.000001"), QStringLiteral("43C-11111"), 1100000);
    taoPhieu(false, QStringLiteral("SC-KHAC"), QStringLiteral("SCC.000002"), QStringLiteral("43C-11111"), 800000);
    taoHoaDon(QStringLiteral("HD-CHON"), QStringLiteral("0000201"), QDate(2024, 2, 2), 0);
    taoDong(QStringLiteral("HD-CHON"), QStringLiteral("SC-CHON"), 300000, 330000);
    taoDong(QStringLiteral("HD-CHON"), QStringLiteral("SC-KHAC"), 100000, 110000);
    tim<QLineEdit>(&d, QStringLiteral("lineEditTimKiem"))->setText(QStringLiteral("43C-11111"));
    QVERIFY(bam(&d, QStringLiteral("pushButton")));
    QCOMPARE(d.modelPhieu()->rowCount(), 2);
    QTableView *v = tim<QTableView>(&d, QStringLiteral("tableViewTimKiem"));
    // The spy has to be in place before the first click on "Chọn", so that the zero count below
    // means that nothing was sent.
    QSignalSpy gui(&d, &TimPhieuXuatHoaDon::sendMaPhieu);
    // "Chọn" without a current row does nothing.
    v->setCurrentIndex(QModelIndex());
    QVERIFY(bam(&d, QStringLiteral("pushButtonChon")));
    QCOMPARE(gui.count(), 0);
    QCOMPARE(d.result(), 0);
    const int rChon = cotKhoa(d.modelPhieu()).indexOf(QStringLiteral("SC-CHON"));
    // Works because the search returned exactly two rows: the other row is 1 when rChon is 0, and
    // 0 when it is 1.
    const int rKhac = 1 - rChon;
    // Activating a row fills the two boxes with what is already invoiced for that slip, before and
    // with tax: 100,000 and 110,000 for SC-KHAC.
    d.on_tableViewTimKiem_activated(v->model()->index(rKhac, 1));
    QCOMPARE(hop(&d, "doubleSpinBoxTruoc")->value(), 100000.0);
    QCOMPARE(hop(&d, "doubleSpinBoxSau")->value(), 110000.0);
    // From here the boxes still hold the figures of SC-KHAC while the current row is SC-CHON.
    // "Chọn" has to go by the current row, and not by what the boxes show.
    v->setCurrentIndex(v->model()->index(rChon, 1));
    QVERIFY(bam(&d, QStringLiteral("pushButtonChon")));
    QCOMPARE(gui.count(), 1);
    QCOMPARE(gui.first().at(0).toString(), QStringLiteral("SC-CHON"));
    // 1,100,000 with 10 percent VAT is 1,000,000 before tax; less the 300,000 already invoiced
    // before tax, 700,000 is left. Using the figures of SC-KHAC would give another amount.
    QCOMPARE(gui.first().at(1).toDouble(), 700000.0);
    QCOMPARE(d.result(), int(QDialog::Accepted));
}

void tst_hoadon::soTienDuCho()
{
    // A line of 200,000,000 shows its figures whole at 1280x1024.
    taoPhieu(false, QStringLiteral("SC-DAI"), QStringLiteral("SC.000900"), QStringLiteral("51C-99999"), 220000000);
    // An empty key opens the form on a new invoice; a stored key, as in khongTinhTienVaMoLai,
    // opens that invoice.
    DV_XuatHoaDonChoPhieu f(QString(), nullptr);
    f.resize(1280, 1024);
    f.show();
    // The column width and font are measured further down, so the window must really be on screen
    // first.
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    // The form receives the slip's key and the amount before tax, the same pair that the finder
    // sends.
    f.nhanMaXuatHoaDon(QStringLiteral("SC-DAI"), 200000000);
    QVERIFY(choXuLyXong());
    QTableView *v = tim<QTableView>(&f, QStringLiteral("tableView"));
    QCOMPARE(v->model()->rowCount(), 1);
    const QString chu = v->model()->index(0, HoaDonXuatCTModel::cThanhTien).data().toString();
    QVERIFY2(chu.startsWith(QStringLiteral("200,000,000")), qPrintable(chu));
    // The text has to fit with 6 pixels to spare, or the cell would show it cut short.
    QVERIFY2(v->fontMetrics().horizontalAdvance(chu) + 6 <= v->columnWidth(HoaDonXuatCTModel::cThanhTien), qPrintable(chu));
}

void tst_hoadon::chonPhieuVaTong()
{
    taoPhieu(false, QStringLiteral("SC-123"), QStringLiteral("SC.000123"), QStringLiteral("51C-12345"), 22000000);
    DV_XuatHoaDonChoPhieu f(QString(), nullptr);
    // The "+" button's finder, searched and picked as a user does.
    DialogResponder r;
    // The handler is queued before the click because it works inside the dialog that the click
    // opens. A failed QVERIFY in it leaves the handler only.
    r.then([](QWidget *w) {
        auto *d = qobject_cast<TimPhieuXuatHoaDon *>(w);
        QVERIFY(d);
        tim<QLineEdit>(d, QStringLiteral("lineEditTimKiem"))->setText(QStringLiteral("SC.000123"));
        bam(d, QStringLiteral("pushButton"));
        QTableView *v = tim<QTableView>(d, QStringLiteral("tableViewTimKiem"));
        // The slip number is unique among the rows of these tests, so the search leaves SC-123 in
        // row 0.
        v->setCurrentIndex(v->model()->index(0, 1));
        bam(d, QStringLiteral("pushButtonChon"));
    });
    QVERIFY(bam(&f, QStringLiteral("toolButtonAdd")));
    QVERIFY(r.waitFor(1));
    HoaDonXuatCTModel *m = f.modelChiTiet();
    QCOMPARE(m->rowCount(), 1);
    // The line's text is built from the slip: its plate and its number. As the checks below show,
    // column 4 holds a repair order's key, 3 a parts sale's, 2 the invoice's and 9 the slip
    // number.
    QCOMPARE(m->index(0, 5).data().toString(), QStringLiteral("Chi phí sửa xe 51C-12345\n(PQT: SC.000123)"));
    // The finder passed on the amount before tax: 22,000,000 / 1.1 = 20,000,000.
    QCOMPARE(m->index(0, 8).data().toDouble(), 20000000.0);
    QCOMPARE(m->index(0, 4).data().toString(), QStringLiteral("SC-123"));
    QCOMPARE(m->index(0, 9).data().toString(), QStringLiteral("SC.000123"));
    QCOMPARE(m->index(0, 2).data().toString(), f.idHoaDon());
    QCOMPARE(tim<QLineEdit>(&f, QStringLiteral("lineEditTenKh"))->text(), QStringLiteral("Công ty Vận tải Bến Thành"));
    QComboBox *hinhThuc = tim<QComboBox>(&f, QStringLiteral("comboBoxHinhThucTT"));
    // With VAT the total is 22,000,000, which selects TM/CK. Below, the total falls to 11,000,000
    // and the choice changes to TM without a click.
    QCOMPARE(hinhThuc->currentText(), QStringLiteral("TM/CK"));
    // Written at 10,000,000: 1,000,000 VAT, 11,000,000 total, cash.
    QVERIFY(m->setData(m->index(0, 8), 10000000.0));
    QCOMPARE(hop(&f, "doubleSpinBoxTienHang")->value(), 10000000.0);
    QCOMPARE(hop(&f, "doubleSpinBoxTienTHue")->value(), 1000000.0);
    QCOMPARE(hop(&f, "doubleSpinBoxTongTien")->value(), 11000000.0);
    QCOMPARE(hinhThuc->currentText(), QStringLiteral("TM"));
    // A second slip of another customer goes on top and leaves the customer block.
    taoPhieu(true, QStringLiteral("PB-456"), QStringLiteral("PB.000456"), QStringLiteral("51D-45678"), 1100000,
             QStringLiteral("KH000302"));
    f.nhanMaXuatHoaDon(QStringLiteral("PB-456"), 1000000);
    // The new line is row 0, and the line of SC-123 has moved to row 1. The checks and the removal
    // below count on that order.
    QCOMPARE(m->index(0, 5).data().toString(), QStringLiteral("Bán phụ tùng 51D-45678\n(PQT: PB.000456)"));
    QCOMPARE(m->index(0, 3).data().toString(), QStringLiteral("PB-456"));
    QCOMPARE(m->index(0, 11).data().toDouble(), 1100000.0);
    QCOMPARE(tim<QLineEdit>(&f, QStringLiteral("lineEditKHID"))->text(), QStringLiteral("KH000301"));
    // 11,000,000 from the first line plus 1,100,000 from the second.
    QCOMPARE(hop(&f, "doubleSpinBoxTongTien")->value(), 12100000.0);
    // The payment buttons follow the combo's choice; each writes every line.
    hinhThuc->setCurrentIndex(1);
    // QComboBox emits activated only for a choice made by the user, not for setCurrentIndex, so
    // the slot is called by hand.
    f.on_comboBoxHinhThucTT_activated(1);
    QCOMPARE(m->index(0, 1).data().toString(), QStringLiteral("TM/CK"));
    QCOMPARE(m->index(1, 1).data().toString(), QStringLiteral("TM/CK"));
    // A removed line leaves the totals at once.
    tim<QTableView>(&f, QStringLiteral("tableView"))->setCurrentIndex(f.findChild<QTableView *>(QStringLiteral("tableView"))->model()->index(0, 5));
    f.on_actionXoa_triggered();
    QCOMPARE(m->rowCount(), 1);
    QCOMPARE(hop(&f, "doubleSpinBoxTongTien")->value(), 11000000.0);
    // A key of neither kind adds nothing.
    f.nhanMaXuatHoaDon(QStringLiteral("khong-co"), 1);
    // The count runs over the whole life of the responder: the finder was the first dialog, this
    // message is the second.
    QVERIFY(r.waitFor(2));
    QCOMPARE(r.last().text, QStringLiteral("Lỗi không tìm thấy khong-co"));
    QCOMPARE(m->rowCount(), 1);
}

void tst_hoadon::luuHoaDon()
{
    taoPhieu(false, QStringLiteral("SC-LUU"), QStringLiteral("SCL.000001"), QStringLiteral("51C-22222"), 5500000);
    auto *f = new DV_XuatHoaDonChoPhieu(QString(), nullptr);
    f->nhanMaXuatHoaDon(QStringLiteral("SC-LUU"), 5000000);
    // The form has its invoice key before anything is saved, so the test can ask the database for
    // that key and expect no row yet.
    const QString id = f->idHoaDon();
    // No number: a warning, nothing written.
    DialogResponder r;
    QVERIFY(bam(f, QStringLiteral("pushButtonUpdate")));
    QVERIFY(r.waitFor(1));
    QCOMPARE(r.last().text, QStringLiteral("Bạn chưa điền số hóa đơn"));
    // The missing number must stop the save before the lines as well as the header, so both tables
    // are checked.
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM HOA_DON_XUAT_CHI_TIET WHERE PHIEUSUACHUAID = 'SC-LUU'")).toInt(), 0);
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM HOA_DON_XUAT WHERE HOADONXUATID = ?"), {id}).toInt(), 0);

    // The blanks around the number are dropped on saving; the stored HDID compared below is
    // 0001234.
    QVERIFY(datText(f, QStringLiteral("lineEditSoHd"), QStringLiteral(" 0001234 ")));
    f->findChild<QDateEdit *>(QStringLiteral("dateEditNgayTrenHD"))->setDate(QDate(2024, 3, 4));
    QVERIFY(bam(f, QStringLiteral("pushButtonUpdate")));
    // Still one dialog, the earlier warning: the successful save shows no message.
    QCOMPARE(r.seen.size(), 1);
    QVERIFY(f->daLuu());
    QCOMPARE(tim<QPushButton>(f, QStringLiteral("pushButtonUpdate"))->text(), QStringLiteral("Cập nhật"));
    // One string covers six columns at once. The number is the first of its series because no
    // earlier test saved through the form, and 5,500,000 is 5,000,000 plus VAT, low enough for TM.
    QCOMPARE(giaTri(QStringLiteral("SELECT CONCAT(SOPHIEUID, '|', USERNAME, '|', HDID, '|', TONG_TIEN, '|', HINH_THUC_TT, '|', KHID) "
                                   "FROM HOA_DON_XUAT WHERE HOADONXUATID = ?"), {id}).toString(),
             QStringLiteral("HDON.000001|ketoan|0001234|5500000|TM|KH000301"));
    // The line was inserted without a key, and the database has given it a positive one.
    QVERIFY(giaTri(QStringLiteral("SELECT HOADDONXCTID FROM HOA_DON_XUAT_CHI_TIET WHERE HOADONXUATID = ?"), {id}).toLongLong() > 0);
    // A second save updates the same invoice, number and user kept.
    QVERIFY(datText(f, QStringLiteral("lineEditSoHd"), QStringLiteral("0001235")));
    QVERIFY(bam(f, QStringLiteral("pushButtonUpdate")));
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM HOA_DON_XUAT WHERE SOPHIEUID LIKE 'HDON.%'")).toInt(), 1);
    QCOMPARE(giaTri(QStringLiteral("SELECT CONCAT(SOPHIEUID, '|', HDID) FROM HOA_DON_XUAT WHERE HOADONXUATID = ?"), {id}).toString(),
             QStringLiteral("HDON.000001|0001235"));
    // Still one line: the second save must update the stored line and not insert it again.
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM HOA_DON_XUAT_CHI_TIET WHERE HOADONXUATID = ?"), {id}).toInt(), 1);
    delete f;
}

void tst_hoadon::khongTinhTienVaMoLai()
{
    taoPhieu(false, QStringLiteral("SC-BH"), QStringLiteral("SCB.000001"), QStringLiteral("51C-33333"), 33000000);
    QString id;
    {
        // The block ends the life of the first form before the invoice is opened again, so what
        // the second form shows comes from the database.
        DV_XuatHoaDonChoPhieu f(QString(), nullptr);
        id = f.idHoaDon();
        f.nhanMaXuatHoaDon(QStringLiteral("SC-BH"), 30000000);
        QCOMPARE(tim<QComboBox>(&f, QStringLiteral("comboBoxHinhThucTT"))->currentText(), QStringLiteral("TM/CK"));
        // The user chooses cash though the total is over 20,000,000.
        tim<QComboBox>(&f, QStringLiteral("comboBoxHinhThucTT"))->setCurrentIndex(0);
        QCheckBox *kt = tim<QCheckBox>(&f, QStringLiteral("checkBoxKhongTinhTienHD"));
        kt->setChecked(true);
        // Ticking the box writes BH as the invoice number and locks the field, so the save below
        // passes without a typed number.
        QVERIFY(!tim<QLineEdit>(&f, QStringLiteral("lineEditSoHd"))->isEnabled());
        QCOMPARE(tim<QLineEdit>(&f, QStringLiteral("lineEditSoHd"))->text(), QStringLiteral("BH"));
        QVERIFY(bam(&f, QStringLiteral("pushButtonUpdate")));
    }
    QCOMPARE(giaTri(QStringLiteral("SELECT CONCAT(HDID, '|', HINH_THUC_TT) FROM HOA_DON_XUAT WHERE HOADONXUATID = ?"), {id}).toString(),
             QStringLiteral("BH|TM"));
    // Reopened: stored figures and the stored payment form, not the total's rule.
    DV_XuatHoaDonChoPhieu f(id, nullptr);
    QCOMPARE(hop(&f, "doubleSpinBoxTienHang")->value(), 30000000.0);
    QCOMPARE(hop(&f, "doubleSpinBoxTongTien")->value(), 33000000.0);
    // The total of 33,000,000 would give TM/CK by the rule, so TM here shows that loading does not
    // run the rule over the stored value.
    QCOMPARE(tim<QComboBox>(&f, QStringLiteral("comboBoxHinhThucTT"))->currentText(), QStringLiteral("TM"));
    QCOMPARE(tim<QLineEdit>(&f, QStringLiteral("lineEditDienThoaiKh"))->text(), QStringLiteral("028 3822 1111"));
    QCOMPARE(f.modelChiTiet()->rowCount(), 1);
    // The box comes back unticked, although the stored number is BH.
    QVERIFY(!tim<QCheckBox>(&f, QStringLiteral("checkBoxKhongTinhTienHD"))->isChecked());
    // An unknown key: the warning, and no save.
    DialogResponder r;
    // The warning comes out of the constructor, so the responder must exist before the form does.
    DV_XuatHoaDonChoPhieu k(QStringLiteral("khong-co-hoa-don"), nullptr);
    QVERIFY(r.waitFor(1));
    QVERIFY(r.last().text.startsWith(QStringLiteral("Lỗi load dư liêu cho phiêu: ")));
    QVERIFY(!tim<QPushButton>(&k, QStringLiteral("pushButtonUpdate"))->isEnabled());
}

void tst_hoadon::dauHoaDonTrenPhieu()
{
    taoPhieu(false, QStringLiteral("SC-DAU"), QStringLiteral("SCD.000001"), QStringLiteral("51C-44444"), 2200000);
    // The order as its own form holds it, loaded before any invoice.
    PhieuSC phieu;
    // The object is loaded while the order has no invoice, so its copies of the invoice number and
    // date are empty. Writing them back later would wipe the marks that the invoice sets.
    phieu.PHIEUSUACHUAID = QStringLiteral("SC-DAU");
    QVERIFY(phieu.load());
    QString id;
    {
        DV_XuatHoaDonChoPhieu f(QString(), nullptr);
        id = f.idHoaDon();
        f.nhanMaXuatHoaDon(QStringLiteral("SC-DAU"), 2000000);
        QVERIFY(datText(&f, QStringLiteral("lineEditSoHd"), QStringLiteral("0005001")));
        f.findChild<QDateEdit *>(QStringLiteral("dateEditNgayTrenHD"))->setDate(QDate(2024, 4, 1));
        QVERIFY(bam(&f, QStringLiteral("pushButtonUpdate")));
    }
    // CONCAT gives NULL as soon as one argument is NULL, so each mark is replaced by "-" when it
    // is missing. An order without an invoice then reads "-|-".
    const QString dau = QStringLiteral("SELECT CONCAT(IFNULL(HDID, '-'), '|', IFNULL(NGAY_XUAT_HOA_DON, '-')) FROM PHIEU_SUA_CHUA "
                                       "WHERE PHIEUSUACHUAID = 'SC-DAU'");
    QCOMPARE(giaTri(dau).toString(), QStringLiteral("0005001|2024-04-01"));
    // The order's own update does not write its stale marks back.
    phieu.TEN_KH = QStringLiteral("Công ty Vận tải Bến Thành (sửa)");
    QVERIFY(phieu.update(QStringLiteral("SC-DAU")));
    QCOMPARE(giaTri(dau).toString(), QStringLiteral("0005001|2024-04-01"));
    // A newer invoice of the same order takes the marks; the header's own change follows.
    taoHoaDon(QStringLiteral("HD-MOI"), QStringLiteral("0005002"), QDate(2024, 5, 2), 0);
    // The marks move on a plain INSERT with no form involved. The invoice dated 2024-05-02 is
    // later than the one of 2024-04-01 and so takes over.
    taoDong(QStringLiteral("HD-MOI"), QStringLiteral("SC-DAU"), 1, 1.1);
    QCOMPARE(giaTri(dau).toString(), QStringLiteral("0005002|2024-05-02"));
    // Moved back to 2024-03-01, this invoice is older than the first one, so the order's marks
    // return to 0005001.
    QVERIFY(chay(QStringLiteral("UPDATE HOA_DON_XUAT SET NGAY_TREN_HOA_DON = '2024-03-01' WHERE HOADONXUATID = 'HD-MOI'")));
    QCOMPARE(giaTri(dau).toString(), QStringLiteral("0005001|2024-04-01"));
    // Without this, the order would still be on another invoice, and its marks would fall back to
    // that one rather than clear at the end of the test.
    QVERIFY(chay(QStringLiteral("DELETE FROM HOA_DON_XUAT WHERE HOADONXUATID = 'HD-MOI'")));
    // Removing the invoice's line, saved, clears the marks.
    DV_XuatHoaDonChoPhieu f(id, nullptr);
    QTableView *v = tim<QTableView>(&f, QStringLiteral("tableView"));
    v->setCurrentIndex(v->model()->index(0, 5));
    f.on_actionXoa_triggered();
    QCOMPARE(hop(&f, "doubleSpinBoxTienHang")->value(), 0.0);
    // An invoice with no line left can still be saved, with its total at 0.
    QVERIFY(bam(&f, QStringLiteral("pushButtonUpdate")));
    QCOMPARE(giaTri(dau).toString(), QStringLiteral("-|-"));
}

void tst_hoadon::luuHongKhongGhiGi()
{
    taoPhieu(false, QStringLiteral("SC-HONG"), QStringLiteral("SCH.000001"), QStringLiteral("51C-55555"), 1100000);
    DV_XuatHoaDonChoPhieu f(QString(), nullptr);
    f.nhanMaXuatHoaDon(QStringLiteral("SC-HONG"), 1000000);
    f.nhanMaXuatHoaDon(QStringLiteral("SC-HONG"), 1);
    // The second line names an invoice that does not exist: its insert fails.
    HoaDonXuatCTModel *m = f.modelChiTiet();
    // New lines go on top, so row 0 is the line added second. Column 2 is its invoice key, which
    // the database checks against the stored invoices.
    QVERIFY(m->setData(m->index(0, 2), QStringLiteral("khong-co-hoa-don")));
    QVERIFY(datText(&f, QStringLiteral("lineEditSoHd"), QStringLiteral("0006001")));
    // The number of headers is taken before the save, to show afterwards that the new header was
    // undone together with the lines.
    const qlonglong so = giaTri(QStringLiteral("SELECT COUNT(*) FROM HOA_DON_XUAT")).toLongLong();
    DialogResponder r;
    QVERIFY(bam(&f, QStringLiteral("pushButtonUpdate")));
    QVERIFY(r.waitFor(1));
    QVERIFY(r.last().text.startsWith(QStringLiteral("Không thể lưu chi tiết hóa đơn ")));
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM HOA_DON_XUAT")).toLongLong(), so);
    // Neither line may remain, including the one that had nothing wrong with it: header and lines
    // are stored together or not at all.
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM HOA_DON_XUAT_CHI_TIET WHERE PHIEUSUACHUAID = 'SC-HONG'")).toInt(), 0);
    QVERIFY(!f.daLuu());
    // Mended, the same form saves both lines, still new.
    QCOMPARE(m->rowCount(), 2);
    // The failed save left both lines in the model, so correcting the one key is enough to try
    // again.
    QVERIFY(m->setData(m->index(0, 2), f.idHoaDon()));
    QVERIFY(bam(&f, QStringLiteral("pushButtonUpdate")));
    QCOMPARE(r.seen.size(), 1);
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM HOA_DON_XUAT_CHI_TIET WHERE HOADONXUATID = ?"), {f.idHoaDon()}).toInt(), 2);
    // A user name on the row shows that the retry inserted the header as a new invoice, and did
    // not update a row that had never been stored.
    QCOMPARE(giaTri(QStringLiteral("SELECT USERNAME FROM HOA_DON_XUAT WHERE HOADONXUATID = ?"), {f.idHoaDon()}).toString(),
             QStringLiteral("ketoan"));
}

void tst_hoadon::thanhToanNhanh()
{
    taoHoaDon(QStringLiteral("HD-TT"), QStringLiteral("0007001"), QDate(2024, 3, 1), 4400000);
    // Two lines of 2,200,000 make up the header's 4,400,000. Both belong to SC-DAU, the order made
    // in dauHoaDonTrenPhieu.
    taoDong(QStringLiteral("HD-TT"), QStringLiteral("SC-DAU"), 2000000, 2200000, false, QStringLiteral("SCTT.1"));
    taoDong(QStringLiteral("HD-TT"), QStringLiteral("SC-DAU"), 2000000, 2200000, false, QStringLiteral("SCTT.2"));
    // The line keys are given by the database, so they are read back as one comma-separated string
    // and split, in ascending order.
    const QStringList dong = giaTri(QStringLiteral("SELECT GROUP_CONCAT(HOADDONXCTID ORDER BY HOADDONXCTID) FROM "
                                                   "HOA_DON_XUAT_CHI_TIET WHERE HOADONXUATID = 'HD-TT'")).toString().split(QLatin1Char(','));
    DV_HoSoXuatHoaDon chua(nullptr);
    QTableView *v = tim<QTableView>(&chua, QStringLiteral("tableViewHoSo"));
    // "Tổng" counts each invoice once, though each of its lines shows its total.
    const QString tongChuaThu = QStringLiteral(
        "SELECT SUM(TONG_TIEN) FROM HOA_DON_XUAT h WHERE EXISTS (SELECT 1 FROM HOA_DON_XUAT_CHI_TIET c "
        "WHERE c.HOADONXUATID = h.HOADONXUATID AND NOT c.DA_THANH_TOAN)");
    QCOMPARE(hop(&chua, "doubleSpinBoxTong")->value(), giaTri(tongChuaThu).toDouble());
    QVERIFY(datText(&chua, QStringLiteral("lineEdit"), QStringLiteral("0007001")));
    QVERIFY(bam(&chua, QStringLiteral("search")));
    QCOMPARE(chua.modelHoSo()->rowCount(), 2);
    // Column 6 repeats the invoice's total on each of its lines. Adding up the column would give
    // 8,800,000, while the box must show 4,400,000.
    QCOMPARE(chua.modelHoSo()->index(1, 6).data().toDouble(), 4400000.0);
    QCOMPARE(hop(&chua, "doubleSpinBoxTong")->value(), 4400000.0);
    QVERIFY(bam(&chua, QStringLiteral("refresh")));
    // Cells alone are no selection to pay.
    const int r1 = dongCua(chua.modelHoSo(), dong.at(0));
    const int r2 = dongCua(chua.modelHoSo(), dong.at(1));
    QVERIFY(r1 >= 0 && r2 >= 0);
    // A single cell is selected without the rest of its row, so selectedRows() stays empty and the
    // payment is refused with a message.
    v->selectionModel()->select(v->model()->index(r1, 3), QItemSelectionModel::Select);
    DialogResponder r;
    chua.on_actionThanh_toan_triggered();
    QVERIFY(r.waitFor(1));
    QCOMPARE(r.last().text, QStringLiteral("Bạn chưa chon mục để thanh toán"));

    // Two whole rows and a stray cell: exactly the two rows are paid.
    chonDong(v, {r1, r2});
    // Finds a row that is neither r1 nor r2: with rows 0 and 1 it is 2, with rows 3 and 4 it is 0.
    // When the result lies past the end, the stray cell is left out.
    const int khac = r1 == 0 || r2 == 0 ? qMax(r1, r2) + 1 : 0;
    if (khac < chua.modelHoSo()->rowCount())
        v->selectionModel()->select(v->model()->index(khac, 4), QItemSelectionModel::Select);
    r.then([](QWidget *w) {
        auto *d = qobject_cast<ThanhToanNhanh *>(w);
        QVERIFY(d);
        QCOMPARE(tim<QLabel>(d, QStringLiteral("labelSoHD"))->text(), QStringLiteral("0007001"));
        // Both lines are of one invoice: its total once.
        QCOMPARE(hop(d, "doubleSpinBoxTongTien")->value(), 4400000.0);
        QCOMPARE(d->dongThanhToan().size(), 2);
        tim<QDateEdit>(d, QStringLiteral("dateEdit"))->setDate(QDate(2024, 3, 5));
        tim<QTextEdit>(d, QStringLiteral("textEditGhiChu"))->setPlainText(QStringLiteral("ck"));
        bam(d, QStringLiteral("pushButtonThanhToan"));
    });
    const int truoc = chua.modelHoSo()->rowCount();
    chua.on_actionThanh_toan_triggered();
    QVERIFY(r.waitFor(2));
    // Both lines get the same mark, date and note, so the order in which GROUP_CONCAT joins them
    // makes no difference.
    QCOMPARE(giaTri(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(DA_THANH_TOAN, '|', NGAY_THANH_TOAN, '|', GHI_CHU_THANH_TOAN)) "
                                   "FROM HOA_DON_XUAT_CHI_TIET WHERE HOADONXUATID = 'HD-TT'")).toString(),
             QStringLiteral("1|2024-03-05|ck,1|2024-03-05|ck"));
    // Counted over the whole table, so a payment that also touched the stray cell's line would
    // show up here.
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM HOA_DON_XUAT_CHI_TIET WHERE DA_THANH_TOAN = TRUE")).toInt(), 2);
    // They leave the unpaid register and stand in the paid one.
    QCOMPARE(chua.modelHoSo()->rowCount(), truoc - 2);
    QCOMPARE(dongCua(chua.modelHoSo(), dong.at(0)), -1);
    // Built after the payment, because a register reads its rows when it is created.
    DV_HoSoHoaDonDaThuTien da(nullptr);
    QCOMPARE(da.modelHoSo()->rowCount(), 2);
    QCOMPARE(hop(&da, "doubleSpinBoxTong")->value(), 4400000.0);
}

// Lines of two invoices selected: "Thanh toán" counts each invoice's total once.
void tst_hoadon::thanhToanHaiHoaDon()
{
    // The first invoice is 3,300,000 + 2,954,337 = 6,254,337 over two lines, the second 1,100,000
    // over one.
    taoHoaDon(QStringLiteral("HD-HA"), QStringLiteral("0000952"), QDate(2024, 4, 1), 6254337);
    taoDong(QStringLiteral("HD-HA"), QStringLiteral("SC-DAU"), 3000000, 3300000, false, QStringLiteral("SCHA.1"));
    taoDong(QStringLiteral("HD-HA"), QStringLiteral("SC-DAU"), 2685761, 2954337, false, QStringLiteral("SCHA.2"));
    taoHoaDon(QStringLiteral("HD-HB"), QStringLiteral("0000953"), QDate(2024, 4, 1), 1100000);
    taoDong(QStringLiteral("HD-HB"), QStringLiteral("SC-DAU"), 1000000, 1100000, false, QStringLiteral("SCHB.1"));
    DV_HoSoXuatHoaDon chua(nullptr);
    chua.show();
    // The text is the common start of 0000952 and 0000953, so the search brings up the three lines
    // of both invoices.
    QVERIFY(datText(&chua, QStringLiteral("lineEdit"), QStringLiteral("000095")));
    QVERIFY(bam(&chua, QStringLiteral("search")));
    QCOMPARE(chua.modelHoSo()->rowCount(), 3);
    QTableView *v = tim<QTableView>(&chua, QStringLiteral("tableViewHoSo"));
    chonDong(v, {0, 1, 2});
    // -1 marks a value that has not been read yet; the checks below cannot pass unless the handler
    // reached the payment dialog.
    double tong = -1;
    int soDong = -1;
    DialogResponder r;
    // The warnings that two invoices are selected come first.
    for (int i = 0; i < 3; ++i)
        r.then([&](QWidget *w) {
            if (auto *hopThu = qobject_cast<QMessageBox *>(w)) {
                hopThu->done(QMessageBox::Ok);
                return;
            }
            auto *d = qobject_cast<ThanhToanNhanh *>(w);
            QVERIFY(d);
            tong = hop(d, "doubleSpinBoxTongTien")->value();
            soDong = d->dongThanhToan().size();
            static_cast<QDialog *>(w)->reject();
        });
    bamPhaiDauDong(v, 0);
    tim<QAction>(&chua, QStringLiteral("actionThanh_toan"))->trigger();
    QTRY_COMPARE(soDong, 3);
    QCOMPARE(r.seen.first().title, QStringLiteral("Error"));
    // 6,254,337 + 1,100,000. Adding the invoice total once per line would give 13,608,674.
    QCOMPARE(tong, 7354337.0);
}

void tst_hoadon::thanhToanHong_data()
{
    QTest::addColumn<bool>("xoa");   // the second line is removed by someone else, else its update fails
    QTest::newRow("update fails") << false;
    QTest::newRow("line removed meanwhile") << true;
}

void tst_hoadon::thanhToanHong()
{
    QFETCH(bool, xoa);
    // The two cases use separate invoices, since the rows of the first are still there when the
    // second runs.
    const QString hd = xoa ? QStringLiteral("HD-TX") : QStringLiteral("HD-TH");
    taoHoaDon(hd, xoa ? QStringLiteral("0008002") : QStringLiteral("0008001"), QDate(2024, 3, 1), 300);
    for (int i = 0; i < 3; ++i)
        taoDong(hd, QStringLiteral("SC-DAU"), 100, 110, false, QStringLiteral("%1.%2").arg(hd).arg(i));
    const QStringList dong = giaTri(QStringLiteral("SELECT GROUP_CONCAT(HOADDONXCTID ORDER BY HOADDONXCTID) FROM "
                                                   "HOA_DON_XUAT_CHI_TIET WHERE HOADONXUATID = ?"), {hd}).toString().split(QLatin1Char(','));
    // Declared outside the condition because the same query drops the trigger further down.
    QSqlQuery lenh;
    // The trigger rejects the update of the second line only. The first line can be updated before
    // the failure, which is how the test sees whether that update is undone. The key is put in as
    // a number because a trigger body cannot hold placeholders.
    if (!xoa)
        QVERIFY2(lenh.exec(QStringLiteral("CREATE TRIGGER trg_thu_hong BEFORE UPDATE ON HOA_DON_XUAT_CHI_TIET FOR EACH ROW "
                                          "IF NEW.HOADDONXCTID = %1 THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'hong thu'; END IF")
                               .arg(dong.at(1).toLongLong())),
                 qPrintable(lenh.lastError().text()));
    DV_HoSoXuatHoaDon chua(nullptr);
    QTableView *v = tim<QTableView>(&chua, QStringLiteral("tableViewHoSo"));
    QList<int> rows;
    // The register may list the lines in another order than their keys, so each row is looked up
    // by key.
    for (const QString &d : dong)
        rows << dongCua(chua.modelHoSo(), d);
    std::sort(rows.begin(), rows.end());
    chonDong(v, rows);
    DialogResponder r;
    r.then([&](QWidget *w) {
        // The line is deleted while the payment dialog is open: after the lines were chosen, but
        // before they are written.
        if (xoa)
            QVERIFY(chay(QStringLiteral("DELETE FROM HOA_DON_XUAT_CHI_TIET WHERE HOADDONXCTID = ?"), {dong.at(1)}));
        bam(w, QStringLiteral("pushButtonThanhToan"));
    });
    chua.on_actionThanh_toan_triggered();
    // Two dialogs are expected, the payment dialog and then the error message.
    QVERIFY(r.waitFor(2));
    QVERIFY(r.last().text.startsWith(QStringLiteral("Không thể câp nhật ")));
    if (xoa)
        QCOMPARE(r.last().text, QStringLiteral("Không thể câp nhật \nDòng có HOADDONXCTID = %1 không còn nữa: "
                                               "người khác đã xóa dòng này sau khi bạn mở.").arg(dong.at(1)));
    else
        QVERIFY(lenh.exec(QStringLiteral("DROP TRIGGER trg_thu_hong")));
    // No line may count as paid, not even the first one, which came before the failing line.
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM HOA_DON_XUAT_CHI_TIET WHERE HOADONXUATID = ? AND DA_THANH_TOAN"), {hd}).toInt(), 0);
    QCOMPARE(dongCua(chua.modelHoSo(), dong.at(0)) >= 0, true);
}

void tst_hoadon::hoSoTongVaTim()
{
    // More lines than a query model fetches at once: the total still covers every row.
    QVERIFY(QSqlDatabase::database().transaction());
    taoHoaDon(QStringLiteral("HD-NHIEU"), QStringLiteral("0009001"), QDate(2024, 6, 1), 1000, QStringLiteral("Công ty Xe khách O'Neil"));
    for (int i = 0; i < 300; ++i)
        taoDong(QStringLiteral("HD-NHIEU"), QStringLiteral("SC-DAU"), 1, 1.1, false, QStringLiteral("SCN.%1").arg(i, 4, 10, QLatin1Char('0')));
    QVERIFY(QSqlDatabase::database().commit());
    // The box shows whole đồng, each invoice once.
    const double tong = std::round(giaTri(QStringLiteral("SELECT SUM(h.TONG_TIEN) FROM HOA_DON_XUAT h WHERE EXISTS (SELECT 1 "
                                              "FROM HOA_DON_XUAT_CHI_TIET c WHERE c.HOADONXUATID = h.HOADONXUATID "
                                              "AND NOT c.DA_THANH_TOAN)")).toDouble());
    DV_HoSoXuatHoaDon hs(nullptr);
    // More than 300, because unpaid lines of the earlier tests are listed as well.
    QVERIFY(hs.modelHoSo()->rowCount() > 300);
    QCOMPARE(hop(&hs, "doubleSpinBoxTong")->value(), tong);
    // Search by the customer (a quote in it), the slip number and the invoice's own number.
    const QList<QPair<QString, int>> tim_ = {{QStringLiteral("O'Neil"), 300}, {QStringLiteral("SCN.0042"), 1},
                                             {QStringLiteral("HDT.HD-NHIEU"), 300}, {QStringLiteral("khong co"), 0}};
    for (const auto &t : tim_) {
        QVERIFY(datText(&hs, QStringLiteral("lineEdit"), t.first));
        QVERIFY(bam(&hs, QStringLiteral("search")));
        QCOMPARE(hs.modelHoSo()->rowCount(), t.second);
        // 300 lines of one invoice still total 1,000, and a search without a result sets the box
        // to 0 instead of leaving the last total.
        QCOMPARE(hop(&hs, "doubleSpinBoxTong")->value(), t.second > 0 ? 1000.0 : 0.0);
    }
    QVERIFY(bam(&hs, QStringLiteral("refresh")));
    QVERIFY(tim<QLineEdit>(&hs, QStringLiteral("lineEdit"))->text().isEmpty());
    QCOMPARE(hop(&hs, "doubleSpinBoxTong")->value(), tong);
    // A double-click opens the stored invoice of the row; "Tạo mới" a new one in either register.
    QTableView *v = tim<QTableView>(&hs, QStringLiteral("tableViewHoSo"));
    const int r0 = dongCua(hs.modelHoSo(), giaTri(QStringLiteral("SELECT MIN(HOADDONXCTID) FROM HOA_DON_XUAT_CHI_TIET "
                                                                  "WHERE HOADONXUATID = 'HD-NHIEU'")).toString());
    DialogResponder r;
    QString moi;
    r.then([&moi](QWidget *w) {
        auto *d = qobject_cast<DV_XuatHoaDonChoPhieu *>(w);
        // An empty key would mean that the double-click opened some other window, and the
        // comparison below would fail.
        moi = d ? d->idHoaDon() : QString();
        w->close();
    });
    hs.on_tableViewHoSo_doubleClicked(v->model()->index(r0, 3));
    QVERIFY(r.waitFor(1));
    QCOMPARE(moi, QStringLiteral("HD-NHIEU"));
    DV_HoSoHoaDonDaThuTien da(nullptr);
    r.then([&moi](QWidget *w) {
        moi = qobject_cast<DV_XuatHoaDonChoPhieu *>(w) ? QStringLiteral("moi") : QString();
        w->close();
    });
    QVERIFY(bam(&da, QStringLiteral("toolButtonTaoPhieuBg")));
    QVERIFY(r.waitFor(2));
    QCOMPARE(moi, QStringLiteral("moi"));
}

void tst_hoadon::tongTienHoaDon_data()
{
    // tienHang is the amount before tax; thue and tong are the whole numbers expected in the
    // database and in the boxes.
    QTest::addColumn<double>("tienHang");
    QTest::addColumn<qlonglong>("thue");
    QTest::addColumn<qlonglong>("tong");
    QTest::newRow("over 10^11") << 200000000000.0 << 20000000000LL << 220000000000LL;
    // 10 percent of 58,981,818 is 5,898,181.8, stored as 5,898,182, and the total is then
    // 64,880,000.
    QTest::newRow("VAT rounded") << 58981818.0 << 5898182LL << 64880000LL;
    // 10 percent of 15 is 1.5 and rounds up to 2. The total adds the rounded VAT, 15 + 2 = 17.
    QTest::newRow("half a dong") << 15.0 << 2LL << 17LL;
}

// The stored total is the amount before tax plus the VAT, whole đồng in 64 bits, not a box's value.
void tst_hoadon::tongTienHoaDon()
{
    QFETCH(double, tienHang);
    static int n = 0;
    ++n;
    const QString id = QStringLiteral("SC-TONG-%1").arg(n);
    taoPhieu(false, id, QStringLiteral("SCT.9%1").arg(n, 5, 10, QLatin1Char('0')), QStringLiteral("51C-7777%1").arg(n),
             qRound64(tienHang * 1.1));
    DV_XuatHoaDonChoPhieu f(QString(), nullptr);
    f.nhanMaXuatHoaDon(id, tienHang);
    QVERIFY(datText(&f, QStringLiteral("lineEditSoHd"), QStringLiteral("T%1").arg(n)));
    // Created before the click so that a message shown by the save is counted; the next check but
    // one expects none.
    DialogResponder r;
    QVERIFY(bam(&f, QStringLiteral("pushButtonUpdate")));
    QCOMPARE(r.seen.size(), 0);
    QSqlQuery q;
    q.prepare(QStringLiteral("SELECT TIEN_HANG, TIEN_THUE, TONG_TIEN FROM HOA_DON_XUAT WHERE HOADONXUATID = ?"));
    q.addBindValue(f.idHoaDon());
    QVERIFY(q.exec() && q.next());
    QCOMPARE(q.value(0).toLongLong(), qRound64(tienHang));
    QTEST(q.value(1).toLongLong(), "thue");
    QTEST(q.value(2).toLongLong(), "tong");
    // The boxes show what was stored.
    QTEST(qRound64(hop(&f, "doubleSpinBoxTongTien")->value()), "tong");
    QTEST(qRound64(hop(&f, "doubleSpinBoxTienTHue")->value()), "thue");
}

void tst_hoadon::thanhToanBangMenu_data()
{
    QTest::addColumn<bool>("daThanhToan");
    // false runs the steps in the register of unpaid lines, true in the register of paid ones.
    QTest::newRow("Xuất hóa đơn") << false;
    QTest::newRow("Hóa đơn hoàn tất") << true;
}

// "Thanh toán" through the row-header menu: a right-click on a selected row keeps the selection
// (two rows, both paid); on a row outside it, that row alone is selected and paid.
void tst_hoadon::thanhToanBangMenu()
{
    QFETCH(bool, daThanhToan);
    const QString hd = QStringLiteral("HD-MENU-%1").arg(daThanhToan);
    const QString so = QStringLiteral("MENU-%1").arg(daThanhToan);
    taoHoaDon(hd, so, QDate(2024, 7, 1), 3300);
    for (int i = 0; i < 3; ++i)
        taoDong(hd, QStringLiteral("SC-DAU"), 1000, 1100, false, QStringLiteral("SCM.%1%2").arg(daThanhToan).arg(i));
    // The mark decides which register lists the lines. The payment note stays NULL, so the notes
    // can later tell which lines were paid through the dialog.
    QVERIFY(chay(QStringLiteral("UPDATE HOA_DON_XUAT_CHI_TIET SET DA_THANH_TOAN = ? WHERE HOADONXUATID = ?"),
                 {daThanhToan, hd}));
    const QStringList dong = giaTri(QStringLiteral("SELECT GROUP_CONCAT(HOADDONXCTID ORDER BY HOADDONXCTID) FROM "
                                                   "HOA_DON_XUAT_CHI_TIET WHERE HOADONXUATID = ?"), {hd})
                                 .toString().split(QLatin1Char(','));
    // The two registers are held as plain widgets, so one test body serves both; the casts further
    // down go back to the same class that was created here.
    std::unique_ptr<QWidget> hs(daThanhToan ? static_cast<QWidget *>(new DV_HoSoHoaDonDaThuTien(nullptr))
                                            : static_cast<QWidget *>(new DV_HoSoXuatHoaDon(nullptr)));
    hs->show();
    // The mouse events below are aimed at header positions, which need a window that has been laid
    // out and shown.
    QVERIFY(QTest::qWaitForWindowExposed(hs.get()));
    QVERIFY(datText(hs.get(), QStringLiteral("lineEdit"), so));
    QVERIFY(bam(hs.get(), QStringLiteral("search")));
    const QSqlQueryModel *m = daThanhToan ? static_cast<DV_HoSoHoaDonDaThuTien *>(hs.get())->modelHoSo()
                                          : static_cast<DV_HoSoXuatHoaDon *>(hs.get())->modelHoSo();
    QCOMPARE(m->rowCount(), 3);
    QTableView *v = tim<QTableView>(hs.get(), QStringLiteral("tableViewHoSo"));
    QAction *thanhToan = tim<QAction>(hs.get(), QStringLiteral("actionThanh_toan"));
    QVERIFY(thanhToan);
    DialogResponder r;
    int soDong = -1;
    // Builds a handler that records how many lines the dialog received and pays them with the
    // given note. The note is captured by value because the argument is gone by the time the
    // handler runs; soDong is captured by reference to bring the count out.
    auto tra = [&soDong](const QString &ghiChu) {
        return [&soDong, ghiChu](QWidget *w) {
            auto *d = qobject_cast<ThanhToanNhanh *>(w);
            soDong = d ? d->dongThanhToan().size() : -1;
            tim<QTextEdit>(w, QStringLiteral("textEditGhiChu"))->setPlainText(ghiChu);
            bam(w, QStringLiteral("pushButtonThanhToan"));
        };
    };
    // GROUP_CONCAT skips NULL, so a line without a note is written as "-" to keep the three places
    // in key order.
    const QString ghiChu = QStringLiteral("SELECT GROUP_CONCAT(IFNULL(GHI_CHU_THANH_TOAN, '-') ORDER BY HOADDONXCTID) "
                                          "FROM HOA_DON_XUAT_CHI_TIET WHERE HOADONXUATID = ?");

    // A right-click on a row outside the selection selects that row alone.
    bamDauDong(v, dongCua(m, dong.at(0)));
    bamPhaiDauDong(v, dongCua(m, dong.at(2)));
    QCOMPARE(v->selectionModel()->selectedRows().size(), 1);
    QCOMPARE(v->currentIndex().row(), dongCua(m, dong.at(2)));
    r.then(tra(QStringLiteral("ba")));
    thanhToan->trigger();
    QVERIFY(r.waitFor(1));
    QCOMPARE(r.last().className, QStringLiteral("ThanhToanNhanh"));
    QCOMPARE(soDong, 1);
    QCOMPARE(giaTri(ghiChu, {hd}).toString(), QStringLiteral("-,-,ba"));

    // Two whole rows selected, one of them right-clicked: both are paid.
    chonDong(v, {dongCua(m, dong.at(0)), dongCua(m, dong.at(1))});
    bamPhaiDauDong(v, dongCua(m, dong.at(1)));
    QCOMPARE(v->selectionModel()->selectedRows().size(), 2);
    // The right-click moves the current row to the clicked one without giving up the other
    // selected row.
    QCOMPARE(v->currentIndex().row(), dongCua(m, dong.at(1)));
    r.then(tra(QStringLiteral("hai")));
    thanhToan->trigger();
    QVERIFY(r.waitFor(2));
    QCOMPARE(soDong, 2);
    // The third line keeps "ba", so the second payment reached only the two selected lines.
    QCOMPARE(giaTri(ghiChu, {hd}).toString(), QStringLiteral("hai,hai,ba"));
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM HOA_DON_XUAT_CHI_TIET WHERE HOADONXUATID = ? AND DA_THANH_TOAN"),
                    {hd}).toInt(), 3);
}

// The unpaid-line register's total follows its rows after the invoice form closes.
void tst_hoadon::tongSauKhiDong()
{
    // With all lines paid, the unpaid register starts empty, and the figures at the end come from
    // the one new invoice.
    QVERIFY(chay(QStringLiteral("UPDATE HOA_DON_XUAT_CHI_TIET SET DA_THANH_TOAN = TRUE")));
    taoPhieu(false, QStringLiteral("SC-SAU"), QStringLiteral("SCS.000001"), QStringLiteral("51C-88888"), 3300000);
    DV_HoSoXuatHoaDon hs(nullptr);
    QCOMPARE(hop(&hs, "doubleSpinBoxTong")->value(), 0.0);
    DialogResponder r;
    r.then([](QWidget *w) {
        auto *d = qobject_cast<DV_XuatHoaDonChoPhieu *>(w);
        QVERIFY(d);
        d->nhanMaXuatHoaDon(QStringLiteral("SC-SAU"), 3000000);
        datText(d, QStringLiteral("lineEditSoHd"), QStringLiteral("0009901"));
        bam(d, QStringLiteral("pushButtonUpdate"));
        // Closing the form hands control back to the register, which has to read its rows and
        // total again for the checks below.
        d->close();
    });
    QVERIFY(bam(&hs, QStringLiteral("toolButtonTaoPhieuBg")));
    QVERIFY(r.waitFor(1));
    QCOMPARE(hs.modelHoSo()->rowCount(), 1);
    // 3,000,000 before tax plus 10 percent VAT.
    QCOMPARE(hop(&hs, "doubleSpinBoxTong")->value(), 3300000.0);
}

void tst_hoadon::thanhTienGo_data()
{
    QTest::addColumn<QString>("go");
    QTest::addColumn<qlonglong>("tien");   // -1: refused, naming the line
    // A point or a comma followed by groups of three digits is read as a thousands separator, so
    // both spellings give 1234567.
    QTest::newRow("1.234.567") << QStringLiteral("1.234.567") << qlonglong(1234567);
    QTest::newRow("1,234,567") << QStringLiteral("1,234,567") << qlonglong(1234567);
    QTest::newRow("1,000") << QStringLiteral("1,000") << qlonglong(1000);
    // One digit after the comma is no thousands group, so the text is refused and not taken as 2.5
    // or 25.
    QTest::newRow("2,5") << QStringLiteral("2,5") << qlonglong(-1);
    // A negative amount is refused. The -1 in the second column is the sign for a refusal here,
    // not the amount that was typed.
    QTest::newRow("-1") << QStringLiteral("-1") << qlonglong(-1);
    QTest::newRow("-2") << QStringLiteral("-2") << qlonglong(-1);
    // This is 2 to the power of 53, the point from which a double can no longer hold each whole
    // number exactly.
    QTest::newRow("qua lon") << QStringLiteral("9.007.199.254.740.992") << qlonglong(-1);
}

// A line's "Thành tiền" typed as the prints write amounts is the amount stored, or refused.
void tst_hoadon::thanhTienGo()
{
    QFETCH(QString, go);
    QFETCH(qlonglong, tien);
    static int lan = 0;
    const QString ma = QStringLiteral("SC-GO-%1").arg(++lan);
    taoPhieu(false, ma, QStringLiteral("SCG.%1").arg(lan, 6, 10, QLatin1Char('0')), QStringLiteral("51C-44444"), 5500000);
    auto *f = new DV_XuatHoaDonChoPhieu(QString(), nullptr);
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f));
    f->nhanMaXuatHoaDon(ma, 5000000);
    const QString id = f->idHoaDon();
    HoaDonXuatCTModel *m = f->modelChiTiet();
    QTableView *v = tim<QTableView>(f, QStringLiteral("tableView"));
    {
        DialogResponder r;
        // The amount is typed key by key into the cell, so it passes through the cell's editor
        // instead of going straight to setData.
        QVERIFY(goTungPhim(v, oTrenView(v, m->index(0, HoaDonXuatCTModel::cThanhTien)), go));
        if (tien < 0) {
            QVERIFY(r.waitFor(1));
            QVERIFY2(r.last().text.startsWith(QStringLiteral("Dòng 1: thành tiền")), qPrintable(r.last().text));
        } else {
            QVERIFY(r.choXuLyXong());
            QVERIFY2(r.seen.isEmpty(), qPrintable(r.last().text));
        }
    }
    // After a refusal the line keeps the 5,000,000 it was added with, and the invoice can still be
    // saved with that amount.
    const qlonglong luu = tien < 0 ? 5000000 : tien;
    // The edit role gives the raw number; the display text has separators in it and would not
    // convert.
    QCOMPARE(qlonglong(m->index(0, HoaDonXuatCTModel::cThanhTien).data(Qt::EditRole).toDouble()), luu);
    QCOMPARE(qlonglong(hop(f, "doubleSpinBoxTienHang")->value()), luu);
    QVERIFY(datText(f, QStringLiteral("lineEditSoHd"), QStringLiteral("00091%1").arg(lan)));
    DialogResponder r;
    QVERIFY(bam(f, QStringLiteral("pushButtonUpdate")));
    QVERIFY(r.choXuLyXong());
    QVERIFY(f->daLuu());
    QCOMPARE(giaTri(QStringLiteral("SELECT THANH_TIEN FROM HOA_DON_XUAT_CHI_TIET WHERE HOADONXUATID = ?"), {id}).toLongLong(),
             luu);
    delete f;
}

// The class with Q_OBJECT is declared in a .cpp, so its moc output has to be included at the end,
// after the class is complete.
QELVO_TEST_MAIN(tst_hoadon)
#include "tst_hoadon.moc"
