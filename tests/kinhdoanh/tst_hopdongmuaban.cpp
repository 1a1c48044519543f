/*
 * Drives the proposal, contract and proposal-list windows as a user would and checks what ends up
 * in the database, in the widgets and in the printed output. A test fills a window or inserts rows
 * by SQL, presses a button through the test helpers, lets a DialogResponder answer the boxes that
 * open meanwhile, then reads the tables back as joined text. Proposal windows keep their lines,
 * accessories and commissions in memory until a save, so many checks compare the two sides before
 * and after one. The tests share one database and its seeded customers, banks and accounts, while
 * proposal tables are emptied and the salesman logged in again before each test. Responders have
 * to be armed before the action that opens a box, because that action may not return until the box
 * is closed.
 */
#include "testsupport.h"

#include "bangbaogia.h"
#include "common.h"
#include "constants.h"
#include "hddngb.h"
#include "hddngbchitiet.h"
#include "kd_chitietdongthungmodel.h"
#include "kd_formbaogia.h"
#include "kd_formhopdong.h"
#include "kd_hddngb.h"
#include "kd_hdfastfill.h"
#include "kd_hosohopdongmuaban.h"
#include "reportengine.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlRelationalTableModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextEdit>

using namespace TestSupport;

namespace {

// Runs a query with positional binds and returns one string per row, its columns joined by '|', so
// a whole result compares in one QCOMPARE. A failed query yields a single "LOI: ..." entry, which
// makes the comparison fail with the SQL error in its output. NULL and an empty string both come
// out as empty text, so tests that must tell them apart use COALESCE, IFNULL or IS NULL in the
// SQL.
QStringList dong(const QString &sql, const QVariantList &binds = {})
{
    QSqlQuery q;
    q.prepare(sql);
    for (const QVariant &b : binds)
        q.addBindValue(b);
    if (!q.exec())
        return {QStringLiteral("LOI: ") + q.lastError().text()};
    QStringList ds;
    while (q.next()) {
        QStringList c;
        for (int i = 0; i < q.record().count(); ++i)
            c << q.value(i).toString();
        ds << c.join(QLatin1Char('|'));
    }
    return ds;
}

// The table name is joined into the text because SQL identifiers cannot be bound as values, so
// pass only literal table names.
int dem(const char *bang)
{
    return giaTri(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(bang)).toInt();
}

// The widget found is dereferenced at once, so the name has to belong to a QLineEdit inside d.
QString chu(QWidget *d, const char *ten)
{
    return tim<QLineEdit>(d, QLatin1String(ten))->text();
}

QPushButton *nut(QWidget *d, const char *ten)
{
    return tim<QPushButton>(d, QLatin1String(ten));
}

QComboBox *hop(QWidget *d, const char *ten)
{
    return tim<QComboBox>(d, QLatin1String(ten));
}

// A configured vehicle line with two body parts, as the configurator leaves it.
void themDong(HDDNGB *dn, const QString &model, const QString &mau)
{
    const QString ma = dn->DENGHIGIABANID.get().toString();
    auto d = std::make_shared<HDDNGBChiTiet>();
    const QString id = ma + QLatin1Char('-') + model;
    d->IDCHITIETXE.set(id);
    d->setDeNghiGiaBanId(ma);
    d->setModelXeId(model);
    d->DONGTHUNGID.set(mau);
    d->SO_LUONG.set(1);
    // With quantity 1 the line is worth 600,000,000 for the vehicle plus 50,000,000 for the body,
    // so each line adds 650,000,000 to the totals that the tests expect.
    d->DON_GIA.set(qlonglong(600000000));
    d->THANH_TIEN.set(qlonglong(600000000));
    d->GIA_THUNG_THAY_DOI.set(qlonglong(50000000));
    d->THANH_TIEN_THUNG.set(qlonglong(50000000));
    // The filter ties the body model to this line's key. The rows below are then appended at
    // rowCount() and carry that same key in column 2, next to the body code in column 0 and the
    // part code in column 1.
    d->modelChiTietDongThung->setFilter(QStringLiteral("IDCHITIETXE = '%1'").arg(id));
    auto *m = d->modelChiTietDongThung;
    for (int i = 0; i < 2; ++i) {
        const int r = m->rowCount();
        QVERIFY(m->insertRows(r, 1));
        m->setData(m->index(r, 0), mau);
        m->setData(m->index(r, 1), QStringLiteral("CT%1").arg(i + 1));
        m->setData(m->index(r, 2), id);
        m->setData(m->index(r, 4), QStringLiteral("Chi tiết %1").arg(i + 1));
    }
    // State 2 marks a line that still has to be stored. The tests expect it to be 4 after a
    // successful save and still 2 after one that failed, so a retry knows that the line is
    // pending.
    d->setTrangThai(2);
    dn->listHDDNGBChiTiet.append(d);
    // The display row is appended together with the list entry, so row n of the table and entry n
    // of listHDDNGBChiTiet describe the same line. Tests that select a table row to delete or
    // print depend on this pairing.
    dn->modelHienThi->appendRow(dn->taoDongHienThi(
        QStringLiteral("Xe tải nặng"), model, QStringLiteral("2025"), QStringLiteral("Trắng"),
        QStringLiteral("Thùng kín"), mau, QStringLiteral("15000"), QStringLiteral("8000"), QStringLiteral("1"),
        QStringLiteral("650000000"), QStringLiteral("650000000"), QStringLiteral("1"), QStringLiteral("1"),
        QStringLiteral("3")));
}

// Adds a pending accessory through the model, to be written by the window's own save. Cells are
// addressed by field name, and a refused cell fails with its column name as the message. The row
// is marked as charged, so its 12,000,000 counts in the proposal total: 650,000,000 + 12,000,000 =
// 662,000,000.
void themPhuKien(HDDNGB *dn, const QString &ten)
{
    QSqlRelationalTableModel *m = dn->modelPhuKien;
    const int r = m->rowCount();
    QVERIFY(m->insertRow(r));
    auto dat = [&](const char *cot, const QVariant &v) {
        QVERIFY2(m->setData(m->index(r, m->fieldIndex(QLatin1String(cot))), v), cot);
    };
    dat("DENGHIGIABANID", dn->DENGHIGIABANID.get());
    dat("MODELXEID", QStringLiteral("QX900"));
    dat("DIEN_GIAI", ten);
    dat("SO_LUONG", 1);
    dat("THANH_TIEN", 12000000);
    dat("IS_TINH_TIEN", true);
}

// Adds a pending commission row in the same way. Its 5,000,000 is not part of the proposal total,
// which stays 662,000,000 with one line and one accessory. The name is a parameter because the
// trigger in hoaHongLoiThuLai picks the row to refuse by its name.
void themHoaHong(HDDNGB *dn, const QString &ten)
{
    QSqlRelationalTableModel *m = dn->modelHoaHong;
    const int r = m->rowCount();
    QVERIFY(m->insertRow(r));
    const QList<QPair<const char *, QVariant>> gt{{"HOAHONGCHOMOIGIOIID", QStringLiteral("MG000001")},
                                                  {"IDCHITIETXE", QStringLiteral("QX900")},
                                                  {"DENGHIGIABANID", dn->DENGHIGIABANID.get()},
                                                  {"TEN", ten},
                                                  {"SO_TIEN", 5000000}};
    for (const auto &g : gt)
        QVERIFY2(m->setData(m->index(r, m->fieldIndex(QLatin1String(g.first))), g.second), g.first);
}

// Presses the save button; the success box closes by itself.
QList<DialogResponder::Seen> luu(QWidget *d, qint64 *choMs = nullptr)
{
    DialogResponder r;
    r.then([](QWidget *) {});
    QElapsedTimer t;
    t.start();
    bam(d, QStringLiteral("pushButton_capNhat"));
    if (choMs)
        *choMs = t.elapsed();
    choXuLyXongHoacHong(&r);
    return r.seen;
}

// Closes the proposal window answering the question with `tra`.
void dongCuaSo(QWidget *d, const QString &tra)
{
    d->show();
    DialogResponder r;
    r.thenPressText(tra);
    d->close();
    QVERIFY(r.waitFor(1));
}

} // namespace

// Qt Test runs the private slots in the order declared here, with initTestCase() once at the start
// and init() before each test and each data row. A slot named like a test plus _data supplies the
// rows for that test.
class tst_hopdongmuaban : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void deNghiMoi();
    void luuMotDongPhuKienHoaHong();
    void nganHang();
    void hoaHongLoiThuLai();
    void xoaDong();
    void inDongDaChon();
    void chuyenTuBaoGia();
    void noiDungThanhToan_data();
    void noiDungThanhToan();
    void dieuKhoanHopDong();
    void dienNhanhGiuNgay();
    void ngayHopDongTrong();
    void dongDeNghiSauHopDong();
    void hopDongDaiInRo();
    void hopDongKhongCo();
    void danhSach();
};

// Seeds the data that stays for the whole run. The customers are chosen for the visibility rules
// in danhSach: KHT001 belongs to nv-ban, KHT002 belongs to nv-khac but lists nv-ban as a contact,
// and KHT003 has no link to nv-ban. The extra accounts cover the cases of the signer list:
// authorised with and without a paper number, authorised but departed, and not authorised.
void tst_hopdongmuaban::initTestCase()
{
    QVERIFY(dangNhapVoiQuyen(QStringLiteral("nv-ban"), {}, QStringLiteral("Nguyễn Văn Bán")));
    QVERIFY(dangNhapVoiQuyen(QStringLiteral("nv-khac"), {}, QStringLiteral("Trần Văn Khác")));
    QVERIFY(dangNhapVoiQuyen(QStringLiteral("sep-kd"), {QUYEN_ADKD}, QStringLiteral("Lê Thị Sếp")));
    const QStringList sql{
        "INSERT INTO province (provinceid, name) VALUES ('PT-01', 'Đồng Nai')",
        "INSERT INTO KHACH_HANG (KHID, TEN, PROVINCEID, DIA_CHI, DIEN_THOAI, FAX, MAIL, TEN_NGUOI_LIEN_HE, USERNAME) "
        "VALUES ('KHT001', 'Công ty Vận tải Long Thành', 'PT-01', '15 Quốc lộ 51', '02513811111', '02513811112', "
        "'longthanh@example.vn', 'Ngô Văn Sơn', 'nv-ban'), "
        "('KHT002', 'Hợp tác xã Biên Hòa', 'PT-01', '3 Phạm Văn Thuận', NULL, NULL, NULL, NULL, 'nv-khac'), "
        "('KHT003', 'Doanh nghiệp Trảng Bom', NULL, NULL, NULL, NULL, NULL, NULL, 'nv-khac')",
        "INSERT INTO NHAN_VIEN_TIEP_XUC (KHID, USERNAME) VALUES ('KHT001', 'nv-ban'), ('KHT002', 'nv-ban')",
        "INSERT INTO DANH_MUC_NGAN_HANG (DANHMUCNGANHANGID, TEN_NGAN_HANG) VALUES ('NH01', 'Vietcombank'), "
        "('NH02', 'BIDV')",
        "INSERT INTO DANH_MUC_NGUON_NGAN_HANG (NGUONNGANHANGID, TEN_NGUON) VALUES ('NG01', 'Chị Mai'), "
        "('NG02', 'Anh Phúc')",
        "INSERT INTO TAI_KHOAN (USERNAME, MAT_KHAU, TEN_NV, SO_GIAY_UY_QUYEN, IS_DUOC_UY_QUYEN, TEN_CHUC_VU, DA_NGHI) "
        "VALUES ('gd', 'x', 'Trần Giám Đốc', '12/UQ', TRUE, 'Giám đốc', FALSE), "
        "('pgd', 'x', 'Lý Phó Giám Đốc', NULL, TRUE, 'Phó giám đốc', FALSE), "
        "('pgd-nghi', 'x', 'Hồ Đã Nghỉ', '7/UQ', TRUE, 'Phó giám đốc', TRUE), "
        "('ke-toan', 'x', 'Đỗ Kế Toán', NULL, FALSE, 'Kế toán', FALSE)"};
    // Stops at the first statement that fails and shows its text, since later tests would
    // otherwise fail for reasons that are hard to trace back.
    for (const QString &s : sql)
        QVERIFY2(chay(s), qPrintable(s));
}

// Gives each test empty proposal tables and the ordinary salesman as user, whatever the previous
// test logged in as. Rows that carry a proposal code are deleted before the proposals themselves.
// Only these five tables are cleared, so a test that adds rows elsewhere, or creates a trigger,
// has to remove them itself.
void tst_hopdongmuaban::init()
{
    for (const char *b : {"HD_DNGB_CHI_TIET_DONG_THUNG", "HD_DNGB_CHI_TIET", "HD_DNGB_CHI_TIET_DINH_KEM",
                          "HD_DNGB_HOA_HONG", "HD_DNGB"})
        QVERIFY(chay(QStringLiteral("DELETE FROM ") + QLatin1String(b)));
    QVERIFY(dangNhapVoiQuyen(QStringLiteral("nv-ban"), {}, QStringLiteral("Nguyễn Văn Bán")));
}

// From a customer list: a code, the customer block, cash, no bank, the default address.
void tst_hopdongmuaban::deNghiMoi()
{
    // The constructor with three arguments starts a new proposal from a customer code. The one
    // with two arguments, used further down, reopens a stored proposal by its own code.
    KD_HDDNGB d(QStringLiteral("KHT001"), nullptr, nullptr);
    QVERIFY(QRegularExpression(QStringLiteral("^HD\\d{6}$")).match(chu(&d, "lineEditSoHD")).hasMatch());
    QVERIFY(tim<QLineEdit>(&d, QStringLiteral("lineEditSoHD"))->isReadOnly());
    QCOMPARE(d.deNghi()->DENGHIGIABANID.get().toString(), chu(&d, "lineEditSoHD"));
    QCOMPARE(nut(&d, "pushButton_capNhat")->text(), QStringLiteral("Tạo đề nghị"));
    QVERIFY(!nut(&d, "pushButton_In")->isEnabled());
    QVERIFY(tim<QTableView>(&d, QStringLiteral("tableViewChiHoaHong"))->isColumnHidden(12));   // the row key
    QCOMPARE(chu(&d, "lineEditTenKhachHang"), QStringLiteral("Công ty Vận tải Long Thành"));
    QCOMPARE(chu(&d, "lineEditTenNguoiDaiDien"), QStringLiteral("Ngô Văn Sơn"));
    QCOMPARE(chu(&d, "lineEditEMail"), QStringLiteral("longthanh@example.vn"));
    QCOMPARE(chu(&d, "lineEditNguoiBaoGia"), QStringLiteral("Nguyễn Văn Bán"));
    QCOMPARE(tim<QDateEdit>(&d, QStringLiteral("dateEditNgayBaoGia"))->date(), QDate::currentDate());
    // QDate::addMonths() falls back to the last day of a shorter month, so a proposal made on 31
    // January is valid to 28 or 29 February. The expected value uses the same call and follows
    // that rule.
    QCOMPARE(tim<QDateEdit>(&d, QStringLiteral("dateEditNgayHieuLuc"))->date(), QDate::currentDate().addMonths(1));
    QCOMPARE(hop(&d, "comboBox")->currentText(), QStringLiteral("Nguồn tiền khách hàng"));
    // Cash is the default, and with cash both bank boxes are disabled and have nothing selected.
    // nganHang covers the switch between the two states.
    QVERIFY(!hop(&d, "comboBoxTenNganHang")->isEnabled());
    QVERIFY(!hop(&d, "comboBoxNguon")->isEnabled());
    QCOMPARE(hop(&d, "comboBoxTenNganHang")->currentIndex(), -1);
    QVERIFY(d.deNghi()->IS_TIEN_MAC.get().toBool());
    QVERIFY(chu(&d, "lineEditDiaChiGiaoXe").startsWith(QStringLiteral("Tại showroom")));
    QCOMPARE(chu(&d, "lineEditDiaChiGiaoXe"), Common::thamSo.diaChiGiaoXe.get().toString());
    QCOMPARE(d.deNghi()->modelHienThi->rowCount(), 0);
    dongCuaSo(&d, QStringLiteral("Không"));
    // Showing a proposal code does not store a row for it: after "Không" the table is still empty.
    QCOMPARE(dem("HD_DNGB"), 0);
}

// One save: header with creator, templates and total, one line with its body rows, one
// accessory row, one commission row; the box closes by itself; a second save updates.
void tst_hopdongmuaban::luuMotDongPhuKienHoaHong()
{
    KD_HDDNGB d(QStringLiteral("KHT001"), nullptr, nullptr);
    const QString ma = chu(&d, "lineEditSoHD");
    themDong(d.deNghi(), QStringLiteral("QX900"), QStringLiteral("T1"));
    themPhuKien(d.deNghi(), QStringLiteral("Bọc ghế da"));
    themHoaHong(d.deNghi(), QStringLiteral("Bùi Môi Giới"));
    datText(&d, QStringLiteral("lineEditthoiGianGiaoXedikien"), QStringLiteral("45 ngày"));
    tim<QTextEdit>(&d, QStringLiteral("textEditThongTinDoiThu"))->setPlainText(QStringLiteral("Đối thủ chào giá thấp"));

    qint64 ms = 0;
    const auto seen = luu(&d, &ms);
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen.first().title, QStringLiteral("Hoàn thành tiến trình"));
    QCOMPARE(seen.first().text, QStringLiteral("Đã lưu thông tin thành công"));
    // The success box has to stay readable for a moment before it closes. The press returns only
    // after that, so a time below 1400 ms means the box went away too early or did not hold up the
    // caller.
    QVERIFY2(ms >= 1400, qPrintable(QString::number(ms)));
    QVERIFY(!QApplication::activeModalWidget());
    // The dialog result is 1, the value of QDialog::Accepted, although the same window is used
    // again below for a second save.
    QCOMPARE(d.result(), 1);
    QCOMPARE(nut(&d, "pushButton_capNhat")->text(), QStringLiteral("Cập nhật"));
    QVERIFY(nut(&d, "pushButton_In")->isEnabled());

    // The two long contract templates are compared inside the SQL, so a match shows as 1 and the
    // expected string stays short. The total is 600,000,000 + 50,000,000 + 12,000,000 =
    // 662,000,000, and the amount in words has to come from the same number.
    QCOMPARE(dong(QStringLiteral("SELECT KHID, NGUOITAO_USERNAME, TEN_NGUOI_DE_NGHI, TONG, TONG_TIEN_BANG_CHU, "
                                 "CONTRACT_LAW_HEADER = ?, CONTRACT_RULES = ?, HINH_THUC_THANH_TOAN, IS_TIEN_MAC, "
                                 "THOI_GIAN_GIAO_XE_DU_KIEN, THONG_TIN_DOI_THU, B_EMAIL FROM HD_DNGB"),
                  {Common::thamSo.mauCanCuHopDong.get(), Common::thamSo.mauDieuKhoanHopDong.get()}),
             QStringList{QStringLiteral("KHT001|nv-ban|Nguyễn Văn Bán|662000000|") + Common::docso(662000000)
                         + QStringLiteral("|1|1|Nguồn tiền khách hàng|1|45 ngày|Đối thủ chào giá thấp|"
                                          "longthanh@example.vn")});
    QCOMPARE(dong(QStringLiteral("SELECT DENGHIGIABANID, MODELXEID FROM HD_DNGB_CHI_TIET")),
             QStringList{ma + QStringLiteral("|QX900")});
    // One line brought two body rows, and both are stored with it.
    QCOMPARE(dem("HD_DNGB_CHI_TIET_DONG_THUNG"), 2);
    QCOMPARE(dong(QStringLiteral("SELECT DENGHIGIABANID, DIEN_GIAI FROM HD_DNGB_CHI_TIET_DINH_KEM")),
             QStringList{ma + QStringLiteral("|Bọc ghế da")});
    QCOMPARE(dong(QStringLiteral("SELECT DENGHIGIABANID, TEN, SO_TIEN FROM HD_DNGB_HOA_HONG")),
             QStringList{ma + QStringLiteral("|Bùi Môi Giới|5000000")});
    // State 4 tells the next save that a line is already stored, which is what keeps the second
    // save below from inserting it again.
    for (const auto &l : d.deNghi()->listHDDNGBChiTiet)
        QCOMPARE(l->trangThai(), 4);

    // Another save updates the header and adds nothing twice.
    datText(&d, QStringLiteral("lineEditEMail"), QStringLiteral("son.ngo@example.vn"));
    QCOMPARE(luu(&d).size(), 1);
    QCOMPARE(dem("HD_DNGB"), 1);
    QCOMPARE(dem("HD_DNGB_CHI_TIET"), 1);
    QCOMPARE(dem("HD_DNGB_CHI_TIET_DINH_KEM"), 1);
    QCOMPARE(dem("HD_DNGB_HOA_HONG"), 1);
    dongCuaSo(&d, QStringLiteral("Không"));

    // Reopened: the edited address, the line, the accessory and the commission.
    KD_HDDNGB lai(ma, nullptr);
    QCOMPARE(chu(&lai, "lineEditEMail"), QStringLiteral("son.ngo@example.vn"));
    QCOMPARE(nut(&lai, "pushButton_capNhat")->text(), QStringLiteral("Cập nhật"));
    QVERIFY(nut(&lai, "pushButton_In")->isEnabled());
    // The quotation date can be edited only while the proposal is new.
    QVERIFY(!tim<QDateEdit>(&lai, QStringLiteral("dateEditNgayBaoGia"))->isEnabled());
    QCOMPARE(lai.deNghi()->modelHienThi->rowCount(), 1);
    QCOMPARE(lai.deNghi()->modelPhuKien->rowCount(), 1);
    QCOMPARE(lai.deNghi()->modelHoaHong->rowCount(), 1);
    dongCuaSo(&lai, QStringLiteral("Không"));
}

// A bank loan stores the bank and the source and comes back with them; cash clears them.
void tst_hopdongmuaban::nganHang()
{
    QString ma;
    {
        KD_HDDNGB d(QStringLiteral("KHT002"), nullptr, nullptr);
        ma = chu(&d, "lineEditSoHD");
        // Item 1 is the bank loan. Choosing it enables the bank boxes and clears the cash flag at
        // once, before any save.
        hop(&d, "comboBox")->setCurrentIndex(1);
        QVERIFY(hop(&d, "comboBoxTenNganHang")->isEnabled());
        QVERIFY(!d.deNghi()->IS_TIEN_MAC.get().toBool());
        // Entries are looked up by their text, so the test does not depend on the order in which
        // the boxes were filled. A missing entry would give index -1, select nothing and show up
        // in the stored columns below.
        hop(&d, "comboBoxTenNganHang")->setCurrentIndex(hop(&d, "comboBoxTenNganHang")->findText(QStringLiteral("BIDV")));
        hop(&d, "comboBoxNguon")->setCurrentIndex(hop(&d, "comboBoxNguon")->findText(QStringLiteral("Anh Phúc")));
        QCOMPARE(luu(&d).size(), 1);
        dongCuaSo(&d, QStringLiteral("Không"));
    }
    // Both the code and the displayed name of the bank and of the source are stored, so the four
    // columns have to agree with each other.
    QCOMPARE(dong(QStringLiteral("SELECT HINH_THUC_THANH_TOAN, IS_TIEN_MAC, DANHMUCNGANHANGID, TEN_NGAN_HANG_TU_VAN, "
                                 "NGUONNGANHANGID, NHAN_VIEN_TU_VAN_NGAN_HANG FROM HD_DNGB")),
             QStringList{QStringLiteral("Nguồn vay từ ngân hàng|0|NH02|BIDV|NG02|Anh Phúc")});

    KD_HDDNGB d(ma, nullptr);
    QCOMPARE(hop(&d, "comboBox")->currentIndex(), 1);
    QVERIFY(hop(&d, "comboBoxTenNganHang")->isEnabled());
    QCOMPARE(hop(&d, "comboBoxTenNganHang")->currentText(), QStringLiteral("BIDV"));
    QCOMPARE(hop(&d, "comboBoxNguon")->currentText(), QStringLiteral("Anh Phúc"));
    QVERIFY(!d.deNghi()->IS_TIEN_MAC.get().toBool());

    // Going back to cash sets the bank and source codes to NULL in memory straight away. The save
    // that follows has to write those NULLs over the stored values.
    hop(&d, "comboBox")->setCurrentIndex(0);
    QVERIFY(d.deNghi()->DANHMUCNGANHANGID.get().isNull());
    QVERIFY(d.deNghi()->NGUONNGANHANGID.get().isNull());
    QVERIFY(!hop(&d, "comboBoxNguon")->isEnabled());
    QCOMPARE(luu(&d).size(), 1);
    // COALESCE turns NULL into '-', which proves that the columns were cleared to NULL and not to
    // an empty string.
    QCOMPARE(dong(QStringLiteral("SELECT HINH_THUC_THANH_TOAN, IS_TIEN_MAC, COALESCE(DANHMUCNGANHANGID, '-'), "
                                 "COALESCE(TEN_NGAN_HANG_TU_VAN, '-'), COALESCE(NGUONNGANHANGID, '-'), "
                                 "COALESCE(NHAN_VIEN_TU_VAN_NGAN_HANG, '-') FROM HD_DNGB")),
             QStringList{QStringLiteral("Nguồn tiền khách hàng|1|-|-|-|-")});
    dongCuaSo(&d, QStringLiteral("Không"));

    // A payment text that is neither item: no method, no bank, cash assumed.
    QVERIFY(chay(QStringLiteral("UPDATE HD_DNGB SET HINH_THUC_THANH_TOAN = 'Trả góp', DANHMUCNGANHANGID = 'NH01'")));
    KD_HDDNGB khac(ma, nullptr);
    QCOMPARE(hop(&khac, "comboBox")->currentIndex(), -1);
    QVERIFY(khac.deNghi()->DANHMUCNGANHANGID.get().isNull());
    QCOMPARE(hop(&khac, "comboBoxTenNganHang")->currentIndex(), -1);
    QVERIFY(khac.deNghi()->IS_TIEN_MAC.get().toBool());
    dongCuaSo(&khac, QStringLiteral("Không"));
}

// The commission rows are refused: nothing at all is stored, the window stays with every
// pending row, and the retry stores everything, accessories included.
void tst_hopdongmuaban::hoaHongLoiThuLai()
{
    // The trigger refuses only the row with this one name, so the other inserts of the same save
    // succeed first and have to be undone again.
    QVERIFY(chay(QStringLiteral("CREATE TRIGGER tu_choi_hoa_hong BEFORE INSERT ON HD_DNGB_HOA_HONG FOR EACH ROW "
                                "BEGIN IF NEW.TEN = 'Bị từ chối' THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = "
                                "'hoa hong bi tu choi'; END IF; END")));
    KD_HDDNGB d(QStringLiteral("KHT001"), nullptr, nullptr);
    themDong(d.deNghi(), QStringLiteral("QX900"), QStringLiteral("T1"));
    themPhuKien(d.deNghi(), QStringLiteral("Bọc ghế da"));
    themHoaHong(d.deNghi(), QStringLiteral("Bị từ chối"));
    {
        // One failed save raises two boxes in this order: the specific one with the database
        // message, then the general one asking to try again.
        DialogResponder r;
        bam(&d, QStringLiteral("pushButton_capNhat"));
        QVERIFY(r.waitFor(2));
        QCOMPARE(r.seen.at(0).title, QStringLiteral("Không thể thêm thông tin môi giới"));
        QVERIFY(r.seen.at(0).text.contains(QStringLiteral("hoa hong bi tu choi")));
        QCOMPARE(r.seen.at(1).title, QStringLiteral("Lỗi cập nhật báo giá"));
        QCOMPARE(r.seen.at(1).text, QStringLiteral("Lỗi cập nhật báo giá xin bạn hãy thử lại"));
    }
    // A proposal stored without its commission would look complete, so the whole save has to roll
    // back, including the tables that were written without an error.
    for (const char *b : {"HD_DNGB", "HD_DNGB_CHI_TIET", "HD_DNGB_CHI_TIET_DONG_THUNG", "HD_DNGB_CHI_TIET_DINH_KEM",
                          "HD_DNGB_HOA_HONG"})
        QVERIFY2(dem(b) == 0, b);
    // The button still offers to create the proposal and the line is still in state 2, so the
    // window does not mistake the failed attempt for a stored proposal.
    QCOMPARE(nut(&d, "pushButton_capNhat")->text(), QStringLiteral("Tạo đề nghị"));
    QCOMPARE(d.deNghi()->listHDDNGBChiTiet.first()->trangThai(), 2);

    // Closing with "Có" after another failure keeps the window open.
    d.show();
    {
        DialogResponder r;
        r.thenPressText(QStringLiteral("Có"));
        d.close();
        // Three boxes are expected: the close question, then the same two error boxes as before.
        QVERIFY(r.waitFor(3));
    }
    QVERIFY(d.isVisible());

    QVERIFY(chay(QStringLiteral("DROP TRIGGER tu_choi_hoa_hong")));
    // The retry uses the same window with no data entered again, so the counts below show that the
    // pending rows survived two failed saves and were each written once.
    QCOMPARE(luu(&d).size(), 1);
    QCOMPARE(dem("HD_DNGB"), 1);
    QCOMPARE(dem("HD_DNGB_CHI_TIET"), 1);
    QCOMPARE(dem("HD_DNGB_CHI_TIET_DONG_THUNG"), 2);
    QCOMPARE(dem("HD_DNGB_CHI_TIET_DINH_KEM"), 1);
    QCOMPARE(dem("HD_DNGB_HOA_HONG"), 1);
    QCOMPARE(giaTri(QStringLiteral("SELECT TONG FROM HD_DNGB")).toLongLong(), 662000000LL);

    // Stored now: a new commission row that is refused gives the one message, with why.
    QVERIFY(chay(QStringLiteral("CREATE TRIGGER tu_choi_hoa_hong BEFORE INSERT ON HD_DNGB_HOA_HONG FOR EACH ROW "
                                "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'hoa hong bi tu choi'")));
    themHoaHong(d.deNghi(), QStringLiteral("Thêm sau"));
    {
        DialogResponder r;
        bam(&d, QStringLiteral("pushButton_capNhat"));
        QVERIFY(r.waitFor(1));
        // Waiting until all handling is over before counting proves that no second box follows the
        // first. With waitFor(1) alone, a late box would go unnoticed.
        QVERIFY(r.choXuLyXong());
        QCOMPARE(r.seen.size(), 1);
        QCOMPARE(r.last().title, QStringLiteral("Lỗi cập nhật báo giá"));
        // The line break after the fixed text matters: the reason given by the database follows on
        // the next line of the same message.
        QVERIFY2(r.last().text.startsWith(QStringLiteral("Lỗi cập nhật báo giá xin bạn hãy thử lại\n")), qPrintable(r.last().text));
        QVERIFY2(r.last().text.contains(QStringLiteral("hoa hong bi tu choi")), qPrintable(r.last().text));
    }
    QVERIFY(chay(QStringLiteral("DROP TRIGGER tu_choi_hoa_hong")));
    QCOMPARE(dem("HD_DNGB_HOA_HONG"), 1);
    dongCuaSo(&d, QStringLiteral("Không"));
}

// A stored line goes at once, in one transaction; a refused delete says so and keeps it.
void tst_hopdongmuaban::xoaDong()
{
    KD_HDDNGB d(QStringLiteral("KHT001"), nullptr, nullptr);
    const QString ma = chu(&d, "lineEditSoHD");
    themDong(d.deNghi(), QStringLiteral("QX900"), QStringLiteral("T1"));
    themDong(d.deNghi(), QStringLiteral("QX500"), QStringLiteral("T2"));
    // Both lines are saved and the window is closed, so the deletes below act on stored lines in a
    // freshly loaded window.
    QCOMPARE(luu(&d).size(), 1);
    dongCuaSo(&d, QStringLiteral("Không"));

    KD_HDDNGB lai(ma, nullptr);
    auto *bang = tim<QTableView>(&lai, QStringLiteral("tableViewChiTietHang"));
    QCOMPARE(lai.deNghi()->modelHienThi->rowCount(), 2);
    // The body rows may not go: the delete is refused as a whole.
    QVERIFY(chay(QStringLiteral("CREATE TRIGGER giu_thung BEFORE DELETE ON HD_DNGB_CHI_TIET FOR EACH ROW "
                                "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'khong duoc xoa'")));
    // The stored lines come back in no set order.
    const int hang = lai.deNghi()->modelHienThi->index(0, 1).data().toString() == QStringLiteral("QX500") ? 0 : 1;
    bang->setCurrentIndex(bang->model()->index(hang, 0));
    {
        DialogResponder r;
        r.thenPressText(QStringLiteral("Yes"));
        lai.xoaMotChiiet();
        // The first box is the question answered with "Yes", the second reports the refused
        // delete.
        QVERIFY(r.waitFor(2));
        QCOMPARE(r.seen.at(1).title, QStringLiteral("Error"));
    }
    QVERIFY(chay(QStringLiteral("DROP TRIGGER giu_thung")));
    QCOMPARE(dem("HD_DNGB_CHI_TIET"), 2);
    // Nothing may change after the refusal: the total is still 2 x 650,000,000, the four body rows
    // are there, and the list in memory still has both lines.
    QCOMPARE(giaTri(QStringLiteral("SELECT TONG FROM HD_DNGB")).toLongLong(), 1300000000LL);
    QCOMPARE(dem("HD_DNGB_CHI_TIET_DONG_THUNG"), 4);
    QCOMPARE(lai.deNghi()->listHDDNGBChiTiet.size(), 2);

    {
        DialogResponder r;
        r.thenPressText(QStringLiteral("Yes"));
        // The table selection is not set again, so the failed attempt must have left QX500 as the
        // current row. The check that QX900 is the line left over confirms it.
        lai.xoaMotChiiet();
        QVERIFY(r.waitFor(1));
    }
    QCOMPARE(dong(QStringLiteral("SELECT MODELXEID FROM HD_DNGB_CHI_TIET")), QStringList{QStringLiteral("QX900")});
    QCOMPARE(dem("HD_DNGB_CHI_TIET_DONG_THUNG"), 2);
    // The display row and the list entry have to go together. If only one were removed, later
    // actions on a table row would hit the wrong line.
    QCOMPARE(lai.deNghi()->modelHienThi->rowCount(), 1);
    QCOMPARE(lai.deNghi()->listHDDNGBChiTiet.first()->modelXeId(), QStringLiteral("QX900"));
    // The total and its words went with the delete, and a close without saving keeps them.
    dongCuaSo(&lai, QStringLiteral("Không"));
    QCOMPARE(dong(QStringLiteral("SELECT TONG, TONG_TIEN_BANG_CHU FROM HD_DNGB")),
             QStringList{QStringLiteral("650000000|") + Common::docso(650000000)});
}

// "In đề nghị" prints the line of the row chosen, also when another line has its body.
void tst_hopdongmuaban::inDongDaChon()
{
    KD_HDDNGB d(QStringLiteral("KHT001"), nullptr, nullptr);
    const QString ma = chu(&d, "lineEditSoHD");
    // Both lines share body T1 on purpose. A lookup by body code could return the first line, and
    // only the line key of the selected row leads to QX500.
    themDong(d.deNghi(), QStringLiteral("QX900"), QStringLiteral("T1"));
    themDong(d.deNghi(), QStringLiteral("QX500"), QStringLiteral("T1"));
    auto *bang = tim<QTableView>(&d, QStringLiteral("tableViewChiTietHang"));
    bang->setCurrentIndex(bang->model()->index(1, 0));
    QTemporaryDir thu;
    // The print is redirected into a temporary directory, where it leaves a JSON file with the
    // report variables. The setting is taken back right after the print, because the directory is
    // deleted when this test ends.
    LimeReport::ReportEngine::datThuMucThu(thu.path());
    d.inDeNghiGiaBan();
    LimeReport::ReportEngine::datThuMucThu(QString());
    QFile f(thu.filePath(QStringLiteral("001_kd_de_nghi_gia_ban.json")));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QJsonArray bien = QJsonDocument::fromJson(f.readAll()).object().value(QStringLiteral("variables")).toArray();
    // The report receives exactly two variables, the proposal code first and the line key second.
    // The proposal was not saved, so both values come from the open window.
    QCOMPARE(bien.size(), 2);
    QCOMPARE(bien.at(0).toObject().value(QStringLiteral("value")).toString(), ma);
    QCOMPARE(bien.at(1).toObject().value(QStringLiteral("name")).toString(), QStringLiteral("idchitietxe"));
    QCOMPARE(bien.at(1).toObject().value(QStringLiteral("value")).toString(), ma + QStringLiteral("-QX500"));
    dongCuaSo(&d, QStringLiteral("Không"));
}

// "Chuyển thành hợp đồng" opens a proposal copied from the quotation in memory.
void tst_hopdongmuaban::chuyenTuBaoGia()
{
    QVERIFY(chay(QStringLiteral("INSERT INTO BANG_BAO_GIA (BAOGIAID, KHID, THOI_GIAN_GIAO_XE_DU_KIEN, TEN_NGUOI_LIEN_HE) "
                                "VALUES ('BGT001', 'KHT001', '20 ngày', 'Ngô Văn Sơn')")));
    QWidget cha;
    // The quotation window is a child of cha, which deletes it at the end of the test. The
    // proposal opened from it has to get cha as its parent too, which the handler checks.
    auto *bg = new kd_FormBaogia(QStringLiteral("BGT001"), &cha);
    bg->show();
    DialogResponder r;
    QString soHd, giaoXe;
    // The handler runs while the proposal window is open, so the fields are copied out here,
    // before the window goes away. The queue answers in order: this window, its close question,
    // then the close question of the quotation. All three are queued before the button is pressed.
    r.then([&](QWidget *w) {
        soHd = w->findChild<QLineEdit *>(QStringLiteral("lineEditSoHD"))->text();
        giaoXe = w->findChild<QLineEdit *>(QStringLiteral("lineEditthoiGianGiaoXedikien"))->text();
        QVERIFY(w->parentWidget() == &cha);
        w->close();
    });
    r.thenPressText(QStringLiteral("Không"));   // the proposal's close question
    r.thenPressText(QStringLiteral("Không"));   // the quotation's
    QVERIFY(bam(bg, QStringLiteral("pushButtonChuyenThanhHopDong")));
    QVERIFY(r.waitFor(3));
    QVERIFY(soHd.startsWith(QStringLiteral("HD")));
    QCOMPARE(giaoXe, QStringLiteral("20 ngày"));
    QCOMPARE(dem("HD_DNGB"), 0);
    // init() does not clear the quotation table, so the row is removed here.
    QVERIFY(chay(QStringLiteral("DELETE FROM BANG_BAO_GIA")));
}

// The rows cover grouping by dots, zero, which must print as "0" and not as nothing, and
// 1,000,000,000,000, which does not fit in 32 bits and is also the largest value the instalment
// boxes accept.
void tst_hopdongmuaban::noiDungThanhToan_data()
{
    QTest::addColumn<qint64>("tien");
    QTest::addColumn<QString>("so");
    QTest::newRow("250 million") << qint64(250000000) << QStringLiteral("250.000.000");
    QTest::newRow("zero") << qint64(0) << QStringLiteral("0");
    QTest::newRow("one thousand billion") << qint64(1000000000000) << QStringLiteral("1.000.000.000.000");
}

void tst_hopdongmuaban::noiDungThanhToan()
{
    QFETCH(qint64, tien);
    QFETCH(QString, so);
    QCOMPARE(KD_FormHopDong::soTien(tien), so);
    // The template takes a number and its words for each of three instalments, in pairs. The fixed
    // second and third amounts, 5 and 0, show that a small or zero instalment still fills its
    // places, as "5 (Năm đồng)" and "0 (Không đồng)".
    QCOMPARE(KD_FormHopDong::noiDungThanhToan(QStringLiteral("%1 (%2); %3 (%4); %5 (%6)"), tien, 5, 0),
             so + QStringLiteral(" (") + Common::docso(quint64(tien)) + QStringLiteral("); 5 (Năm đồng); 0 (Không đồng)"));
}

// The terms form: who may sign, the power of attorney, the instalment text, the quick fill
// shown at once, a save that reports; the proposal's own save leaves the terms alone.
void tst_hopdongmuaban::dieuKhoanHopDong()
{
    QVERIFY(chay(QStringLiteral("INSERT INTO HD_DNGB (DENGHIGIABANID, KHID, TEN_KHACH_HANG, TEN_NGUOI_DE_NGHI, "
                                "HINH_THUC_THANH_TOAN, THOI_GIAN_GIAO_XE_DU_KIEN, NGUOITAO_USERNAME, B_EMAIL) VALUES "
                                "('HDT100', 'KHT001', 'Công ty Vận tải Long Thành', 'Nguyễn Văn Bán', "
                                "'Nguồn tiền khách hàng', '30 ngày', 'nv-ban', 'a@example.vn')")));
    {
        KD_FormHopDong f(QStringLiteral("HDT100"));
        QCOMPARE(chu(&f, "lineEditSoHD"), QStringLiteral("HDT100"));
        QComboBox *dd = hop(&f, "comboBoxNguoiDaiDien");
        QStringList ten;
        for (int i = 0; i < dd->count(); ++i)
            ten << dd->itemText(i);
        // Only accounts that are authorised and have not left may sign, which leaves two of the
        // four seeded here, sorted by name. The departed deputy and the accountant must not
        // appear.
        QCOMPARE(ten, QStringList({QStringLiteral("Lý Phó Giám Đốc"), QStringLiteral("Trần Giám Đốc")}));
        QCOMPARE(dd->currentIndex(), -1);
        QCOMPARE(hop(&f, "comboBox")->currentIndex(), 0);

        dd->setCurrentIndex(1);
        // setCurrentIndex() does not emit activated(), which Qt sends only for a choice made by
        // the user, so the slot is called directly. Index 1 has a paper number and fills the
        // field. Index 0 has none and must empty it, or the number of the previous signer would
        // remain.
        f.on_comboBoxNguoiDaiDien_activated(1);
        QCOMPARE(chu(&f, "lineEditSoGiayUyQuyen"), QStringLiteral("Kèm theo giấy ủy quyền số: 12/UQ"));
        f.on_comboBoxNguoiDaiDien_activated(0);
        QCOMPARE(chu(&f, "lineEditSoGiayUyQuyen"), QString());
        // Puts the first choice back, because the save further down stores this signer and his
        // paper number.
        f.on_comboBoxNguoiDaiDien_activated(1);

        auto *d1 = tim<QDoubleSpinBox>(&f, QStringLiteral("doubleSpinBoxd1"));
        // A QDoubleSpinBox clamps values above its maximum, and the Qt default is 99.99, so the
        // range has to be widened before an amount in đồng can be held.
        QCOMPARE(d1->maximum(), 1000000000000.0);
        d1->setValue(250000000);
        // Text typed by hand is placed there first to show that finishing an amount rebuilds the
        // payment text from the template and replaces what was in it. setValue() does not emit
        // editingFinished(), hence the direct call of the slot.
        tim<QTextEdit>(&f, QStringLiteral("textEdit"))->setPlainText(QStringLiteral("gõ tay"));
        f.on_doubleSpinBoxd1_editingFinished();
        const QString tt = tim<QTextEdit>(&f, QStringLiteral("textEdit"))->toPlainText();
        QVERIFY2(tt.contains(QStringLiteral("250.000.000 đồng (Bằng chữ: ") + Common::docso(250000000)), qPrintable(tt));
        QVERIFY(!tt.contains(QStringLiteral("gõ tay")));

        // Quick fill: the new buyer name and date show in the form before any save.
        {
        DialogResponder r;
        r.then([](QWidget *w) {
            w->findChild<QLineEdit *>(QStringLiteral("lineEditTenKH"))->setText(QStringLiteral("Công ty CP Long Thành"));
            w->findChild<QLineEdit *>(QStringLiteral("lineEditSOCMND"))->setText(QStringLiteral("079123456789"));
            w->findChild<QDateEdit *>(QStringLiteral("dateEditNgayKy"))->setDate(QDate(2026, 12, 20));
            // The dialog is confirmed from inside the handler, since the press on toolButtonMoRong
            // may not return before the dialog is closed.
            w->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
        });
        QVERIFY(bam(&f, QStringLiteral("toolButtonMoRong")));
        QVERIFY(r.waitFor(1));
        QCOMPARE(chu(&f, "lineEditTenKhachHang"), QStringLiteral("Công ty CP Long Thành"));
        QCOMPARE(tim<QDateEdit>(&f, QStringLiteral("dateEditKyHD"))->date(), QDate(2026, 12, 20));
        }

        DialogResponder r2;
        QVERIFY(bam(&f, QStringLiteral("pushButton_insertUpdater")));
        QVERIFY(r2.waitFor(1));
        QCOMPARE(r2.last().title, QStringLiteral("Hoàn thành tiến trình"));
    }
    // The seller's name and phone come from the shared settings and are compared in SQL. The
    // delivery clause is the cash template with the expected delivery time, "30 ngày", put in its
    // place. The e-mail was not touched in either form and has to keep its old value.
    QCOMPARE(dong(QStringLiteral("SELECT A_NAME = ?, A_TEL = ?, A_REPRE_NAME, A_REPRE_NUMBER, A_REPRE_OFFICE, "
                                 "FIRST_INSTALLMENT_PAYMENT, TEN_KHACH_HANG, B_IDENTITY_CARD, CONTRACT_DATE_SIGN, "
                                 "TIME_GIAO_XE, B_EMAIL FROM HD_DNGB"),
                  {Common::thamSo.tenBenBan.get(), Common::thamSo.dienThoaiBenBan.get()}),
             QStringList{QStringLiteral("1|1|Trần Giám Đốc|Kèm theo giấy ủy quyền số: 12/UQ|Giám đốc|250000000|"
                                        "Công ty CP Long Thành|079123456789|2026-12-20|")
                         + Common::thamSo.mauGiaoXeTienMat.get().toString().arg(QStringLiteral("30 ngày"))
                         + QStringLiteral("|a@example.vn")});
    QVERIFY(giaTri(QStringLiteral("SELECT CONTENT_BILLING FROM HD_DNGB")).toString().contains(QStringLiteral("250.000.000")));

    // The proposal closed with "Có" writes its own columns only.
    {
        KD_HDDNGB d(QStringLiteral("HDT100"), nullptr);
        QCOMPARE(chu(&d, "lineEditTenKhachHang"), QStringLiteral("Công ty CP Long Thành"));
        // Only the e-mail is changed in the proposal. A save that wrote the whole row from this
        // window could overwrite the signer, the instalment or the identity number, which were set
        // in the contract form.
        datText(&d, QStringLiteral("lineEditEMail"), QStringLiteral("b@example.vn"));
        d.show();
        DialogResponder r;
        r.thenPressText(QStringLiteral("Có"));
        d.close();
        QVERIFY(r.waitFor(1));
        QVERIFY(!d.isVisible());
    }
    // The total is 0 because this proposal has no lines or accessories, so saving writes the
    // computed sum even when it is zero.
    QCOMPARE(dong(QStringLiteral("SELECT A_REPRE_NAME, FIRST_INSTALLMENT_PAYMENT, B_IDENTITY_CARD, B_EMAIL, TONG "
                                 "FROM HD_DNGB")),
             QStringList{QStringLiteral("Trần Giám Đốc|250000000|079123456789|b@example.vn|0")});

    // Reopened: the terms as stored.
    KD_FormHopDong f(QStringLiteral("HDT100"));
    QCOMPARE(hop(&f, "comboBoxNguoiDaiDien")->currentText(), QStringLiteral("Trần Giám Đốc"));
    QCOMPARE(tim<QDoubleSpinBox>(&f, QStringLiteral("doubleSpinBoxd1"))->value(), 250000000.0);
    QVERIFY(tim<QTextEdit>(&f, QStringLiteral("textEdit"))->toPlainText().contains(QStringLiteral("250.000.000")));

    // The contract print: the stored terms in a sale contract.
    QTemporaryDir thu;
    LimeReport::ReportEngine::datThuMucThu(thu.path());
    QVERIFY(bam(&f, QStringLiteral("pushButtonInHD")));
    LimeReport::ReportEngine::datThuMucThu(QString());
    QFile js(thu.filePath(QStringLiteral("001_kd_hop_dong.json")));
    QVERIFY(js.open(QIODevice::ReadOnly));
    const QJsonObject o = QJsonDocument::fromJson(js.readAll()).object();
    // The JSON file reports whether the print succeeded and, if not, the error text. Its "text"
    // entry is the path of a second file with the printed words, which is opened next.
    QVERIFY2(o.value(QStringLiteral("ok")).toBool(), qPrintable(o.value(QStringLiteral("error")).toString()));
    QFile txt(o.value(QStringLiteral("text")).toString());
    QVERIFY(txt.open(QIODevice::ReadOnly));
    const QString van = QString::fromUtf8(txt.readAll());
    // The contract number is the proposal code followed by "/HĐMB". The other strings cover the
    // seller, the signer, the buyer name from the quick fill and the formatted first instalment.
    for (const QString &can : {QStringLiteral("HỢP ĐỒNG MUA BÁN XE Ô TÔ"), QStringLiteral("HDT100/HĐMB"),
                               Common::thamSo.tenBenBan.get().toString(), QStringLiteral("Trần Giám Đốc"),
                               QStringLiteral("Công ty CP Long Thành"), QStringLiteral("250.000.000")})
        QVERIFY2(van.contains(can), qPrintable(can + QStringLiteral(" / ") + van));
}

// A proposal without contract dates shows them empty and keeps them NULL when saved; a date
// typed in is stored.
void tst_hopdongmuaban::ngayHopDongTrong()
{
    QVERIFY(chay(QStringLiteral("INSERT INTO HD_DNGB (DENGHIGIABANID, TEN_KHACH_HANG, NGUOITAO_USERNAME) VALUES "
                                "('HDT300', 'Công ty Vận tải Phú Mỹ', 'nv-ban')")));
    const QString dk = QStringLiteral("SELECT IFNULL(CONTRACT_DATE_CREATE, 'NULL'), IFNULL(CONTRACT_DATE_SIGN, 'NULL') "
                                      "FROM HD_DNGB WHERE DENGHIGIABANID = 'HDT300'");
    // The first pass saves without touching the dates and expects both columns to stay NULL. The
    // second sets only the signing date, so the creation date must still be NULL while the other
    // reads 2026-12-21.
    for (int lan = 0; lan < 2; ++lan) {
        KD_FormHopDong f(QStringLiteral("HDT300"));
        f.show();
        auto *tao = tim<QDateEdit>(&f, QStringLiteral("dateEditNgayTaoHD"));
        auto *ky = tim<QDateEdit>(&f, QStringLiteral("dateEditKyHD"));
        // A QDateEdit holds a date even when none was stored, so emptiness is judged by the text
        // it shows, with blanks trimmed off.
        QCOMPARE(tao->text().trimmed(), QString());
        QCOMPARE(ky->text().trimmed(), QString());
        if (lan == 1)
            ky->setDate(QDate(2026, 12, 21));
        DialogResponder r;
        QVERIFY(bam(&f, QStringLiteral("pushButton_insertUpdater")));
        QVERIFY(r.waitFor(1));
        QCOMPARE(r.last().title, QStringLiteral("Hoàn thành tiến trình"));
        QCOMPARE(dong(dk), QStringList{lan == 0 ? QStringLiteral("NULL|NULL") : QStringLiteral("NULL|2026-12-21")});
    }
    KD_FormHopDong f(QStringLiteral("HDT300"));
    QCOMPARE(tim<QDateEdit>(&f, QStringLiteral("dateEditKyHD"))->text(), QStringLiteral("21/12/2026"));
}

// A contract with long texts and three instalments, printed for the buyer: no two texts run
// into each other, the articles run once from 1 to 5, the instalments keep their lines, and a
// gift prints 0 in its amount column.
void tst_hopdongmuaban::hopDongDaiInRo()
{
    // Long enough to wrap over several lines where it is used, so that a field that fails to grow
    // would run into its neighbours.
    const QString dai = QStringLiteral("Lô C3-15, đường số 7, khu công nghiệp Tân Thới Hiệp, phường Hiệp Thành, "
                                       "quận 12, thành phố Hồ Chí Minh (giao hàng qua cổng số 2, liên hệ trước một ngày)");
    // The stored total is 2 x 650,000,000 + 15,000,000 = 1,315,000,000. The camera is a gift with
    // IS_TINH_TIEN false, so its 3,500,000 is left out. The question marks are bound further down,
    // in the order address, delivery address, legal basis and rules, then the note of the first
    // line.
    const QStringList sql{
        QStringLiteral("INSERT INTO HD_DNGB (DENGHIGIABANID, KHID, TEN_KHACH_HANG, DIA_CHI_KHACH_HANG, TEN_NGUOI_DE_NGHI, "
                       "HINH_THUC_THANH_TOAN, THOI_GIAN_GIAO_XE_DU_KIEN, NGUOITAO_USERNAME, DIA_CHI_GIAO_XE, "
                       "TEN_NGUOI_DAI_DIEN, CHUC_VU_NGUOI_DAI_DIEN, CONTRACT_LAW_HEADER, CONTRACT_RULES, TONG, "
                       "TONG_TIEN_BANG_CHU) VALUES ('HDT200', 'KHT001', "
                       "'Công ty Cổ phần Vận tải và Thương mại Dịch vụ Long Thành Đồng Nai - Chi nhánh Biên Hòa', ?, "
                       "'Nguyễn Văn Bán', 'Nguồn tiền khách hàng', '45 ngày làm việc', 'nv-ban', ?, 'Ngô Văn Sơn', "
                       "'Giám đốc điều hành kiêm trưởng phòng kinh doanh khu vực miền Đông Nam Bộ', ?, ?, "
                       "1315000000, 'Một tỷ ba trăm mười lăm triệu đồng')"),
        QStringLiteral("INSERT INTO HD_DNGB_CHI_TIET (DENGHIGIABANID, IDCHITIETXE, MODELXEID, SO_LUONG, DON_GIA, "
                       "THANH_TIEN, GHI_CHU_THEM) VALUES "
                       "('HDT200', 'HDT200-1', 'QX900', 1, 650000000, 650000000, ?), "
                       "('HDT200', 'HDT200-2', 'QX900', 1, 650000000, 650000000, 'thùng kín')"),
        QStringLiteral("INSERT INTO HD_DNGB_CHI_TIET_DINH_KEM (DENGHIGIABANID, MODELXEID, DIEN_GIAI, SO_LUONG, "
                       "THANH_TIEN, IS_TINH_TIEN) VALUES "
                       "('HDT200', 'QX900', 'Camera hành trình tặng kèm', 1, 3500000, FALSE), "
                       "('HDT200', 'QX900', 'Lốp dự phòng', 1, 15000000, TRUE)")};
    QVERIFY(chay(sql[0], {dai, dai, Common::thamSo.mauCanCuHopDong.get().toString() + QStringLiteral("\n") + dai,
                          Common::thamSo.mauDieuKhoanHopDong.get()}));
    QVERIFY(chay(sql[1], {QStringLiteral("thùng đông lạnh cách nhiệt, máy lạnh, đèn trần, sàn nhôm chống trượt, cửa "
                                         "hông bên phải, bậc lên xuống, cản hông, chắn bùn, sơn theo màu khách hàng")}));
    QVERIFY(chay(sql[2]));

    QTemporaryDir thu;
    {
        KD_FormHopDong f(QStringLiteral("HDT200"));
        hop(&f, "comboBoxNguoiDaiDien")->setCurrentIndex(1);
        // The three instalments add up to the contract total: 315 + 500 + 500 = 1,315 million.
        const qint64 dot[3] = {315000000, 500000000, 500000000};
        for (int i = 0; i < 3; ++i) {
            auto *o = tim<QDoubleSpinBox>(&f, QStringLiteral("doubleSpinBoxd%1").arg(i + 1));
            // The amounts are typed as a user would enter them. The old value is selected so that
            // the digits replace it, and Return commits the entry, which makes the form rebuild
            // the payment text without a direct call to the slot.
            o->selectAll();
            QTest::keyClicks(o, QString::number(dot[i]));
            QTest::keyClick(o, Qt::Key_Return);
            QCOMPARE(qint64(o->value()), dot[i]);
        }
        QCOMPARE(tim<QTextEdit>(&f, QStringLiteral("textEdit"))->document()->blockCount(), 3);
        DialogResponder r;
        QVERIFY(bam(&f, QStringLiteral("pushButton_insertUpdater")));
        QVERIFY(r.waitFor(1));
        QCOMPARE(r.last().title, QStringLiteral("Hoàn thành tiến trình"));
    }
    // From here to the end of this function the name dong means this list of stored lines and
    // hides the helper of the same name.
    const QStringList dong = giaTri(QStringLiteral("SELECT CONTENT_BILLING FROM HD_DNGB")).toString().split(QLatin1Char('\n'));
    QCOMPARE(dong.size(), 3);
    for (int i = 0; i < 3; ++i)
        QVERIFY2(dong.at(i).startsWith(QStringLiteral("Đợt %1:").arg(i + 1)), qPrintable(dong.at(i)));

    // Reopened, the form shows the three lines; the print comes from it.
    KD_FormHopDong f(QStringLiteral("HDT200"));
    QCOMPARE(tim<QTextEdit>(&f, QStringLiteral("textEdit"))->document()->blockCount(), 3);
    LimeReport::ReportEngine::datThuMucThu(thu.path());
    QVERIFY(bam(&f, QStringLiteral("pushButtonInHD")));
    LimeReport::ReportEngine::datThuMucThu(QString());
    const BanIn in = docBanIn(thu.path(), QStringLiteral("001_kd_hop_dong"));
    QVERIFY(in.co);
    QVERIFY2(in.loi.isEmpty(), qPrintable(in.loi));
    // At least two pages are needed for the overlap check to cover text that continues after a
    // page break.
    QVERIFY(in.trang.size() >= 2);
    const QStringList chong = chuChongNhau(in);
    QVERIFY2(chong.isEmpty(), qPrintable(chong.join(QLatin1Char('\n'))));

    // Every line that opens an article, in print order: 1 to 5 once each.
    QStringList dieu;
    for (const auto &t : in.trang)
        for (const BanIn::Muc &m : t)
            for (const QString &dong : m.chu.split(QLatin1Char('\n')))
                if (dong.startsWith(QStringLiteral("Điều ")))
                    dieu << dong.section(QLatin1Char('.'), 0, 0);
    QCOMPARE(dieu, QStringList({QStringLiteral("Điều 1"), QStringLiteral("Điều 2"), QStringLiteral("Điều 3"),
                                QStringLiteral("Điều 4"), QStringLiteral("Điều 5")}));
    // Each instalment starts its own line of the print.
    QVector<const BanIn::Muc *> cacDot;
    for (const auto &t : in.trang)
        for (const BanIn::Muc &m : t)
            if (m.chu.startsWith(QStringLiteral("Đợt 1:")))
                cacDot.append(&m);
    QCOMPARE(cacDot.size(), 1);
    // All instalments are expected in one text item whose lines equal the stored ones. This shows
    // that the line breaks survived both the database and the report.
    QCOMPARE(cacDot.first()->chu.split(QLatin1Char('\n')), dong);

    // The amount column of an accessory row: the gift 0, the paid one its price.
    auto thanhTien = [&in](const QString &dienGiai) {
        for (const auto &t : in.trang)
            for (const BanIn::Muc &m : t)
                if (m.chu == dienGiai)
                    for (const BanIn::Muc &o : t)
                        if (qAbs(o.hop.top() - m.hop.top()) < 0.01 && o.hop.left() > m.hop.right() + 40)
                            return o.chu;
        return QStringLiteral("<không có dòng>");
    };
    QCOMPARE(thanhTien(QStringLiteral("Camera hành trình tặng kèm")), QStringLiteral("0"));
    QCOMPARE(thanhTien(QStringLiteral("Lốp dự phòng")), QStringLiteral("15.000.000"));
}

// The quick fill opens with the dates typed in the contract form and gives back only what the
// user changed in it: the typed dates are stored, an untouched date stays empty.
void tst_hopdongmuaban::dienNhanhGiuNgay()
{
    QVERIFY(chay(QStringLiteral("INSERT INTO HD_DNGB (DENGHIGIABANID, KHID, TEN_KHACH_HANG, HINH_THUC_THANH_TOAN, "
                                "NGUOITAO_USERNAME) VALUES ('HDT200', 'KHT001', 'Công ty Vận tải Long Thành', "
                                "'Nguồn tiền khách hàng', 'nv-ban')")));
    KD_FormHopDong f(QStringLiteral("HDT200"));
    f.show();
    auto *tao = tim<QDateEdit>(&f, QStringLiteral("dateEditNgayTaoHD"));
    auto *ky = tim<QDateEdit>(&f, QStringLiteral("dateEditKyHD"));
    tao->setDate(QDate(2026, 12, 10));
    ky->setDate(QDate(2026, 12, 15));
    // The dates are taken out of the quick fill while it is open and compared after it has closed,
    // since the dialog may no longer exist then.
    QDate moTao, moKy;
    {
        DialogResponder r;
        r.then([&](QWidget *w) {
            moTao = w->findChild<QDateEdit *>(QStringLiteral("dateEditNgayTao"))->date();
            moKy = w->findChild<QDateEdit *>(QStringLiteral("dateEditNgayKy"))->date();
            // Only the fax is changed. On OK the dialog should hand back just this field and leave
            // the customer name and both dates in the form as they are.
            w->findChild<QLineEdit *>(QStringLiteral("lineEditFax"))->setText(QStringLiteral("0251 3822 333"));
            w->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
        });
        QVERIFY(bam(&f, QStringLiteral("toolButtonMoRong")));
        QVERIFY(r.waitFor(1));
    }
    // The dates were not saved before the dialog opened, so matching values can only have come
    // from the contract form itself.
    QCOMPARE(moTao, QDate(2026, 12, 10));
    QCOMPARE(moKy, QDate(2026, 12, 15));
    QCOMPARE(tao->date(), QDate(2026, 12, 10));
    QCOMPARE(ky->date(), QDate(2026, 12, 15));
    {
        DialogResponder r;
        QVERIFY(bam(&f, QStringLiteral("pushButton_insertUpdater")));
        QVERIFY(r.waitFor(1));
        QCOMPARE(r.last().title, QStringLiteral("Hoàn thành tiến trình"));
    }
    // The last column checks that the identity date, which nobody entered, is stored as NULL and
    // not as the date its editor happens to hold.
    QCOMPARE(dong(QStringLiteral("SELECT CONTRACT_DATE_CREATE, CONTRACT_DATE_SIGN, B_FAX, TEN_KHACH_HANG, "
                                 "B_IDENTITY_DATE IS NULL FROM HD_DNGB")),
             QStringList{QStringLiteral("2026-12-10|2026-12-15|0251 3822 333|Công ty Vận tải Long Thành|1")});
}

// What the contract form and its quick fill stored survives closing the proposal with "Có".
void tst_hopdongmuaban::dongDeNghiSauHopDong()
{
    // The starting values differ from what the quick fill enters later, so any old value written
    // back by the proposal window shows up in the final query.
    QVERIFY(chay(QStringLiteral("INSERT INTO HD_DNGB (DENGHIGIABANID, KHID, TEN_KHACH_HANG, TEN_NGUOI_DAI_DIEN, "
                                "CHUC_VU_NGUOI_DAI_DIEN, B_EMAIL, B_FAX, HINH_THUC_THANH_TOAN, NGUOITAO_USERNAME) VALUES "
                                "('HDT300', 'KHT001', 'Long Thành', 'Ngô Văn Sơn', '', 'cu@example.vn', '', "
                                "'Nguồn tiền khách hàng', 'nv-ban')")));
    KD_HDDNGB d(QStringLiteral("HDT300"), nullptr);
    d.show();
    {
        DialogResponder r;
        // The handlers are nested. This one gets the contract form, and its first press opens the
        // quick fill, which the second handler completes. Its second press saves and raises the
        // success box, the third one seen. Only then is the contract form closed.
        r.then([](QWidget *w) {
            QCOMPARE(w->metaObject()->className(), "KD_FormHopDong");
            bam(w, QStringLiteral("toolButtonMoRong"));
            bam(w, QStringLiteral("pushButton_insertUpdater"));
            w->close();
        });
        r.then([](QWidget *w) {
            const QList<QPair<const char *, const char *>> o{{"lineEditTenKH", "Công ty CP Long Thành"},
                                                             {"lineEditTenNguoiDaiDienKH", "Ngô Thanh Sơn"},
                                                             {"lineEditChucVuNDDKH", "Giám đốc"},
                                                             {"lineEditEmail", "moi@example.vn"},
                                                             {"lineEditFax", "0251 3811 112"}};
            for (const auto &p : o)
                w->findChild<QLineEdit *>(QLatin1String(p.first))->setText(QString::fromUtf8(p.second));
            w->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
        });
        QVERIFY(bam(&d, QStringLiteral("pushButton_In")));
        QVERIFY(r.waitFor(3));
        QCOMPARE(r.last().title, QStringLiteral("Hoàn thành tiến trình"));
    }
    // The proposal window has to take over the stored buyer data once the contract form is closed.
    // Otherwise its own save on "Có" would put the old values back.
    QCOMPARE(chu(&d, "lineEditChucVuNguoiDaiDien"), QStringLiteral("Giám đốc"));
    dongCuaSo(&d, QStringLiteral("Có"));
    QVERIFY(!d.isVisible());
    QCOMPARE(dong(QStringLiteral("SELECT TEN_KHACH_HANG, TEN_NGUOI_DAI_DIEN, CHUC_VU_NGUOI_DAI_DIEN, B_EMAIL, B_FAX "
                                 "FROM HD_DNGB")),
             QStringList{QStringLiteral("Công ty CP Long Thành|Ngô Thanh Sơn|Giám đốc|moi@example.vn|0251 3811 112")});
}

// No stored row: the form is empty and refuses to save.
void tst_hopdongmuaban::hopDongKhongCo()
{
    KD_FormHopDong f(QStringLiteral("HDKHONGCO"));
    QVERIFY(!nut(&f, "pushButton_insertUpdater")->isEnabled());
    QCOMPARE(chu(&f, "lineEditSoHD"), QString());
    KD_HDDNGB d(QStringLiteral("HDKHONGCO"), nullptr);
    QVERIFY(!nut(&d, "pushButton_capNhat")->isEnabled());
    // The save is also called directly, because a disabled button alone would not stop other
    // callers, such as the close question. It has to return false and must not create a row for
    // the unknown code.
    QVERIFY(!d.capNhatDeNghi());
    QCOMPARE(dem("HD_DNGB"), 0);
}

// Who sees which proposal, the search, and "Xem HĐ" on a row number.
void tst_hopdongmuaban::danhSach()
{
    // The dates do not follow the order of the codes, so a list sorted by code would differ from
    // the expected one, which is sorted by date with the newest first.
    QVERIFY(chay(QStringLiteral(
        "INSERT INTO HD_DNGB (DENGHIGIABANID, KHID, NGUOITAO_USERNAME, NGAY_LAM_DE_NGHI, TEN_KHACH_HANG, "
        "TEN_NGUOI_DE_NGHI) VALUES "
        "('HD700201', 'KHT001', 'nv-ban', '2026-12-01', 'Ngô Văn Sơn', 'Nguyễn Văn Bán'), "
        "('HD700202', 'KHT002', 'nv-khac', '2026-12-03', 'Hợp tác xã', 'Trần Văn Khác'), "
        "('HD700203', 'KHT003', 'nv-khac', '2026-12-02', 'Trảng Bom', 'Trần Văn Khác')")));
    auto ma = [](KD_HoSoHopDongMuaBan &l) {
        QStringList ds;
        QAbstractItemModel *m = l.bang()->model();
        for (int i = 0; i < m->rowCount(); ++i)
            ds << m->index(i, 1).data().toString();
        return ds;
    };
    {
        KD_HoSoHopDongMuaBan l;
        // The salesman sees his own proposal and the one for KHT002, where he is listed as a
        // contact although another user created it. HD700203 has neither link and stays hidden.
        QCOMPARE(ma(l), QStringList({QStringLiteral("HD700202"), QStringLiteral("HD700201")}));
        QCOMPARE(l.bang()->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Ngày đề nghị"));
        // The name shown is the one from the customer table. The proposal itself stores the
        // shorter "Hợp tác xã", so the two sources can be told apart.
        QCOMPARE(l.bang()->model()->index(0, 2).data().toString(), QStringLiteral("Hợp tác xã Biên Hòa"));
        QCOMPARE(l.bang()->model()->index(0, 3).data().toString(), QStringLiteral("Đồng Nai"));
        // The search matches part of a code but only within what the user may see: "203" would fit
        // the hidden HD700203 and still gives an empty list.
        datText(&l, QStringLiteral("lineEditMaBaoGia"), QStringLiteral("203"));
        QCOMPARE(ma(l), QStringList());
        datText(&l, QStringLiteral("lineEditMaBaoGia"), QStringLiteral("0201"));
        QCOMPARE(ma(l), QStringList{QStringLiteral("HD700201")});
        datText(&l, QStringLiteral("lineEditMaBaoGia"), QString());

        QStringList tenMenu;
        for (QAction *a : l.menu()->actions())
            tenMenu << a->text();
        QCOMPARE(tenMenu, QStringList({QStringLiteral("Tạo HĐ"), QStringLiteral("Sửa"), QStringLiteral("Xóa"),
                                       QStringLiteral("Xem HĐ")}));
        // Column 4 is selected to show that the menu works from the row of the current cell,
        // whichever column was clicked. Row 1 is HD700201 in the order checked above.
        l.bang()->setCurrentIndex(l.bang()->model()->index(1, 4));
        DialogResponder r;
        QString soHd;
        r.then([&soHd](QWidget *w) {
            soHd = w->findChild<QLineEdit *>(QStringLiteral("lineEditSoHD"))->text();
            qobject_cast<QDialog *>(w)->reject();
        });
        // Action 3 is "Xem HĐ". The comparison of the menu texts above guards this position, so a
        // new entry has to be reflected in both places.
        l.menu()->actions().at(3)->trigger();
        QVERIFY(r.waitFor(1));
        QCOMPARE(r.last().className, QStringLiteral("KD_FormHopDong"));
        QCOMPARE(soHd, QStringLiteral("HD700201"));
    }
    // The login comes before the second list is built, so that the list loads with the rights of
    // the manager. With QUYEN_ADKD all three proposals appear, still newest first.
    QVERIFY(dangNhapVoiQuyen(QStringLiteral("sep-kd"), {QUYEN_ADKD}, QStringLiteral("Lê Thị Sếp")));
    KD_HoSoHopDongMuaBan l;
    QCOMPARE(ma(l), QStringList({QStringLiteral("HD700202"), QStringLiteral("HD700203"), QStringLiteral("HD700201")}));
}

// Supplies the program entry point for this test class. The .moc include after it is needed
// because a class with Q_OBJECT is declared in a .cpp file, and its generated code has to be
// compiled in the same unit.
QELVO_TEST_MAIN(tst_hopdongmuaban)
#include "tst_hopdongmuaban.moc"
