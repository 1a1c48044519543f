/*
 * Drives the labour-contract features end to end against a real database: the dialog that creates
 * a contract, the register, the expiry list, the Excel import and the printed contract. A test
 * seeds employee and contract rows with plain SQL, acts through widgets or the HopDong class, then
 * reads the tables back. What matters most is that HOP_DONG and the contract columns of NHAN_VIEN
 * change together, or stay untouched together after a refusal. Modal windows are answered by
 * handlers queued on a DialogResponder, which must be queued before the click that opens the
 * window. Both tables are emptied before each run, while the area table and the insurance
 * percentages are set once and shared.
 */
#include "testsupport.h"

#include "common.h"
#include "constants.h"
#include "dialoghopdong.h"
#include "dialoghopdongexpired.h"
#include "formnhanvien.h"
#include "formquanlyhopdong.h"
#include "hopdong.h"
#include "mainwindow.h"
#include "nhaphopdong.h"
#include "reportengine.h"
#include "xlsxdocument.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMdiArea>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTableView>
#include <QRadioButton>

using namespace TestSupport;

namespace {

// Adds an employee in area 2, which is where the dialog later finds its employer block. The
// defaults mean no contract yet (STT_HD 0) and still employed; tests about numbering or
// resignation override them.
bool themNhanVien(const QString &id, const QString &ten, int sttHd = 0, bool daNghi = false)
{
    return chay(QStringLiteral("INSERT INTO NHAN_VIEN (NHANVIENID, HO_VA_TEN, STT_HD, DA_NGHI, CUMKHUVUCID, "
                               "SO_CMND, DIA_CHI_LD) VALUES (?, ?, ?, ?, 2, '079123456789', '12 Lê Lợi, Thủ Dầu Một')"),
                {id, ten, sttHd, daNghi});
}

// A stored contract with a chosen creation moment.
bool themHopDong(const QString &so, const QString &nv, int thuTu, const QString &taoLuc,
                 const QVariant &tu = QDate(2024, 1, 1), const QVariant &den = QDate(2024, 12, 31))
{
    // Goes straight to the table, past HopDong::themMoi, so the employee's row does not learn
    // about this contract. Tests that need STT_HD, HOP_DONG_1 or ID_HOP_DONG_HT to match set them
    // by hand. The creation moment is a parameter because deletion picks the new current contract
    // by it.
    return chay(QStringLiteral("INSERT INTO HOP_DONG (HOPDONGID, NHANVIENID, THU_TU_HOP_DONG, TU_NGAY, DEN_NGAY, "
                               "NGAY_TAO, LUONG_CO_BAN) VALUES (?, ?, ?, ?, ?, ?, 8000000)"),
                {so, nv, thuTu, tu, den, taoLuc});
}

// Snapshot of the employee columns that contract changes maintain. Callers use positions: 0 to 2
// are HOP_DONG_1 to HOP_DONG_3, 3 NGAY_KY_HD, 4 STT_HD, 5 ID_HOP_DONG_HT, 6 HET_HAN_HD, 7
// CO_HOP_DONG. Adding a column in the middle would shift the checks in several tests, so append
// instead and raise the loop bound. Comparing two snapshots as a whole proves that nothing in the
// row moved.
QVariantList dongNhanVien(const QString &nv)
{
    QSqlQuery q;
    q.prepare(QStringLiteral("SELECT HOP_DONG_1, HOP_DONG_2, HOP_DONG_3, NGAY_KY_HD, STT_HD, ID_HOP_DONG_HT, "
                             "HET_HAN_HD, CO_HOP_DONG FROM NHAN_VIEN WHERE NHANVIENID = ?"));
    q.addBindValue(nv);
    QVariantList out;
    // Without a matching row, or when the query fails, the list stays empty and value(i) on it
    // gives an invalid QVariant instead of stopping the program.
    if (q.exec() && q.next())
        for (int i = 0; i < 8; ++i)
            out << q.value(i);
    return out;
}

// Shorthand for finding a child widget by type and object name. The name is taken as Latin-1,
// which is enough for the plain ASCII object names used here.
template <class T>
T *w(QObject *root, const char *ten)
{
    return tim<T>(root, QLatin1String(ten));
}

} // namespace

// Qt Test calls the private slots in the order they are declared and feeds a test from the slot of
// the same name ending in _data. Since init() clears contracts and employees, a test may count
// rows in the whole table without naming its own.
class tst_hopdong : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void soVaThuTu_data();
    void soVaThuTu();
    void baoHiem_data();
    void baoHiem();
    void luuHopDong1();
    void haiHopDongCungLuc();
    void phuCapKhac_data();
    void phuCapKhac();
    void tenCongTy();
    void khongXacDinh();
    void luuLoi();
    void xoa();
    void soDangKy();
    void hetHan();
    void importHopDong();
    void nhapNgaySai_data();
    void nhapNgaySai();
    void importHopDongSoTien_data();
    void importHopDongSoTien();
    void inHopDong();
    void moTuDanhSach();

private:
    // One temporary directory for the whole run, removed with the test object. Tests share it, so
    // each workbook or output folder needs its own name; a data-driven test overwrites its file on
    // the next row.
    QTemporaryDir m_tmp;
};

// Prepares what init() does not reset. Two areas exist so that a dialog taking the first area
// instead of the employee's own shows the wrong director and fails.
void tst_hopdong::initTestCase()
{
    QVERIFY(chay(QStringLiteral(
        "INSERT INTO CUM_KHU_VUC (CUMKHUVUCID, TEN_GIAM_DOC, TEN_CHUC_VU, DIEN_THOAI_CONG_TY, DIA_CHI_CONG_TY) VALUES "
        "(1, 'Giám đốc thứ nhất', 'Giám đốc', '0274 1', 'Địa chỉ một'), "
        "(2, 'Lê Thị Hồng Nhung', 'Giám đốc chi nhánh', '0251 3890 200', 'Số 25 Quốc lộ 1A, Biên Hòa')")));
    // 21.5 and 10.5 have exact binary forms, so widening the float to the spin box's double keeps
    // the value and the test can compare with 21.5 directly.
    Common::thamSo.phanTramBhCongTy = 21.5f;
    Common::thamSo.phanTramBhNguoiLaoDong = 10.5f;
}

// Runs before every test function and again before each data row, so no row sees what the previous
// one stored. Contracts go first, as their rows carry employee codes.
void tst_hopdong::init()
{
    QVERIFY(chay(QStringLiteral("DELETE FROM HOP_DONG")));
    QVERIFY(chay(QStringLiteral("DELETE FROM NHAN_VIEN")));
}

// Maps the number of the employee's latest contract to what the dialog offers next. STT_HD 1
// selects the item for the second contract and builds 12/HĐLĐ2/KĐ; after the third the item is a
// dash and the number is the typed prefix alone. With 5 no item matches, so the combo box has no
// current text and the prefix again stands alone.
void tst_hopdong::soVaThuTu_data()
{
    QTest::addColumn<int>("sttHd");
    QTest::addColumn<QString>("muc");
    QTest::addColumn<QString>("so");
    QTest::newRow("no contract") << 0 << "Hợp đồng 1" << "12/HĐLĐ1/KĐ";
    QTest::newRow("after the first") << 1 << "Hợp đồng 2" << "12/HĐLĐ2/KĐ";
    QTest::newRow("after the third") << 3 << "-" << "12";
    QTest::newRow("above three: no item") << 5 << "" << "12";
}

void tst_hopdong::soVaThuTu()
{
    QFETCH(int, sttHd);
    QVERIFY(themNhanVien("NV000101", "Nguyễn Văn An", sttHd));
    DialogHopDong d(QStringLiteral("NV000101"));
    QTEST(w<QComboBox>(&d, "comboBoxIdex")->currentText(), "muc");
    // Typing the prefix is what rebuilds the full number, so the order item has to be settled
    // before this step; it is chosen while the dialog is constructed.
    QVERIFY(datText(&d, "lineEditTienToHD", "12"));
    QTEST(w<QLineEdit>(&d, "lineEditSoHD")->text(), "so");
    QCOMPARE(w<QLineEdit>(&d, "lineEditTenNV")->text(), QStringLiteral("Nguyễn Văn An"));
    // The employer block comes from the employee's area; the percentages from the parameters.
    QCOMPARE(w<QLineEdit>(&d, "lineEditTenGiamDoc")->text(), QStringLiteral("Lê Thị Hồng Nhung"));
    QCOMPARE(w<QLineEdit>(&d, "lineEditDienThoaiCty")->text(), QStringLiteral("0251 3890 200"));
    QCOMPARE(w<QDoubleSpinBox>(&d, "doubleSpinBoxNguoiSuDLD")->value(), 21.5);
    // There is nothing to view until the contract has been saved; luuHopDong1 checks that the
    // button appears afterwards.
    QVERIFY(w<QPushButton>(&d, "pushButtonXemHD")->isHidden());
}

// Amounts are cut to whole đồng, not rounded. 22 % of 9,999,999 is 2,199,999.78 and must give
// 2199999; 10.5 % is 1,049,999.895 and must give 1049999. In the last row 8.3 and 1.7 have no
// exact binary form, so a product landing just below the whole number would be cut one đồng short;
// exactly 83000 and 17000 are expected.
void tst_hopdong::baoHiem_data()
{
    QTest::addColumn<int>("luong");
    QTest::addColumn<double>("congTy");
    QTest::addColumn<double>("nld");
    QTest::addColumn<int>("tienCongTy");
    QTest::addColumn<int>("tienNld");
    QTest::newRow("10,000,000") << 10000000 << 22.0 << 10.5 << 2200000 << 1050000;
    QTest::newRow("9,999,999 truncates") << 9999999 << 22.0 << 10.5 << 2199999 << 1049999;
    QTest::newRow("8.3 % of 1,000,000") << 1000000 << 8.3 << 1.7 << 83000 << 17000;
}

void tst_hopdong::baoHiem()
{
    QFETCH(int, luong);
    QVERIFY(themNhanVien("NV000101", "Nguyễn Văn An"));
    DialogHopDong d(QStringLiteral("NV000101"));
    QFETCH(double, congTy);
    QFETCH(double, nld);
    // The percentages are set before the salary, so the amounts read below come from the last
    // change and use all three values.
    w<QDoubleSpinBox>(&d, "doubleSpinBoxNguoiSuDLD")->setValue(congTy);
    w<QDoubleSpinBox>(&d, "doubleSpinBoxNLD")->setValue(nld);
    w<QSpinBox>(&d, "spinBoxLuong")->setValue(luong);
    QTEST(w<QSpinBox>(&d, "spinBoxCongTyDongBH")->value(), "tienCongTy");
    QTEST(w<QSpinBox>(&d, "spinBoxNguoiLDBH")->value(), "tienNld");
    QFETCH(int, tienNld);
    // The amounts in words live in the record and not in a widget checked here, so the test asks
    // the dialog for its record and compares with what Common::docso gives for the same numbers.
    QCOMPARE(d.banGhi()->tienChuBaoHiem, Common::docso(quint64(tienNld)));
    QCOMPARE(d.banGhi()->tienChuLuong, Common::docso(quint64(luong)));
}

// Follows one contract from the form into HOP_DONG and into the employee's row, then adds later
// contracts through HopDong directly to see which employee columns move and which stay.
void tst_hopdong::luuHopDong1()
{
    QVERIFY(themNhanVien("NV000101", "Nguyễn Văn An"));
    DialogHopDong d(QStringLiteral("NV000101"));
    d.show();
    // "3 đến 12 tháng": 6 months from the start date.
    w<QComboBox>(&d, "comboBoxLoaiHDThang")->setCurrentIndex(1);
    QCOMPARE(w<QSpinBox>(&d, "spinBoxSoThang")->value(), 6);
    // The start date is read from the dialog and reused below, so the expectations do not depend
    // on the day the test runs.
    const QDate tu = w<QDateEdit>(&d, "dateEditTu")->date();
    QCOMPARE(w<QDateEdit>(&d, "dateEditDen")->date(), tu.addMonths(6));
    // Replaces the default 21.5 % so that the employer's share is 2,200,000 on a salary of
    // 10,000,000.
    w<QDoubleSpinBox>(&d, "doubleSpinBoxNguoiSuDLD")->setValue(22.0);
    w<QSpinBox>(&d, "spinBoxLuong")->setValue(10000000);
    QVERIFY(datText(&d, "lineEditPhuCapKhac", "500000"));
    QVERIFY(datText(&d, "lineEditTienToHD", "12"));
    QVERIFY(bam(&d, "pushButtonLuu"));
    QVERIFY(w<QPushButton>(&d, "pushButtonXemHD")->isVisible());

    QSqlQuery q;
    QVERIFY(q.exec(QStringLiteral("SELECT TONG_PHU_CAP, LOAI_HOP_DONG, THU_TU_HOP_DONG, TIEN_LUONG, LUONG_CO_BAN, "
                                  "BH_CT_NOP, BH_NLD_NOP, THOI_GIO_LAM_VIEC, PHUONG_TIEN_DI_LAM, TEN_GIAM_DOC, "
                                  "TEN_CONG_TY, CHUC_VU, MUC_LUONG, NGAY_TAO IS NOT NULL, TIEN_CHU_CONG FROM HOP_DONG "
                                  "WHERE HOPDONGID = '12/HĐLĐ1/KĐ'")));
    QVERIFY(q.next());
    // The allowance total includes the employer's insurance share: 500,000 typed as other
    // allowance plus 22 % of 10,000,000, which is 2,200,000, gives 2,700,000.
    QCOMPARE(q.value(0).toLongLong(), 2700000LL);
    QCOMPARE(q.value(1).toString(), QStringLiteral("Hợp đồng xác định thời hạn: Từ ngày %1 đến hết ngày %2")
                                        .arg(tu.toString("dd/MM/yyyy"), tu.addMonths(6).toString("dd/MM/yyyy")));
    QCOMPARE(q.value(2).toInt(), 1);
    QCOMPARE(q.value(3).toLongLong(), 10000000LL);
    QCOMPARE(q.value(4).toLongLong(), 10000000LL);
    QCOMPARE(q.value(5).toLongLong(), 2200000LL);
    QCOMPARE(q.value(6).toLongLong(), 1050000LL);
    QCOMPARE(q.value(7).toString(), QStringLiteral("Văn phòng: theo chế độ 44h/tuần"));
    QCOMPARE(q.value(8).toString(), QStringLiteral("Do người lao động tự túc"));
    QCOMPARE(q.value(9).toString(), QStringLiteral("Lê Thị Hồng Nhung"));
    QCOMPARE(q.value(10).toString(), QStringLiteral("CÔNG TY CỔ PHẦN VELMAR"));
    QCOMPARE(q.value(11).toString(), QStringLiteral("Giám đốc"));
    QCOMPARE(q.value(12).toInt(), 0);
    QVERIFY(q.value(13).toBool());
    QCOMPARE(q.value(14).toString(), QStringLiteral("Mười triệu đồng"));

    // Saving also fills the employee's row: the first contract's start becomes both HOP_DONG_1 and
    // the signing date, and the new number becomes the current contract.
    const QVariantList nv = dongNhanVien(QStringLiteral("NV000101"));
    QCOMPARE(nv.value(0).toDate(), tu);                 // HOP_DONG_1
    QCOMPARE(nv.value(3).toDate(), tu);                 // NGAY_KY_HD
    QCOMPARE(nv.value(4).toInt(), 1);                   // STT_HD
    QCOMPARE(nv.value(5).toString(), QStringLiteral("12/HĐLĐ1/KĐ"));
    QCOMPARE(nv.value(6).toDate(), tu.addMonths(6));    // HET_HAN_HD
    QVERIFY(nv.value(7).toBool());

    // A second contract changes the series and the current one, not the signing date.
    QVERIFY(themHopDong("cu", "NV000101", 1, "2020-01-01 00:00:00"));
    HopDong h;
    h.nhanVienId = QStringLiteral("NV000101");
    h.thuTu = 2;
    h.tuNgay = QDate(2025, 5, 1);
    h.denNgay = QDate(2028, 4, 30);
    // Order 2 must write HOP_DONG_2, raise STT_HD to 2 and change the current number, while
    // NGAY_KY_HD keeps the start of the first contract.
    QVERIFY(h.themMoi(QStringLiteral("12/HĐLĐ2/KĐ")));
    const QVariantList nv2 = dongNhanVien(QStringLiteral("NV000101"));
    QCOMPARE(nv2.value(1).toDate(), QDate(2025, 5, 1));
    QCOMPARE(nv2.value(3).toDate(), tu);
    QCOMPARE(nv2.value(4).toInt(), 2);
    QCOMPARE(nv2.value(5).toString(), QStringLiteral("12/HĐLĐ2/KĐ"));
    // Order 4 ("-") is stored and changes no employee column.
    h.thuTu = 4;
    QVERIFY(h.themMoi(QStringLiteral("12")));
    // The whole snapshot is compared, so the current number and STT_HD must also stay with the
    // second contract even though a newer row now exists in HOP_DONG.
    QCOMPARE(dongNhanVien(QStringLiteral("NV000101")), nv2);
}

// Two contract dialogs opened together for one employee both offer the first contract; the
// second to save draws the next order and number, and the first contract stays as stored.
void tst_hopdong::haiHopDongCungLuc()
{
    QVERIFY(themNhanVien("NV000101", "Nguyễn Văn An"));
    DialogHopDong a(QStringLiteral("NV000101"));
    DialogHopDong b(QStringLiteral("NV000101"));
    // Both dialogs are built before either saves, so both read STT_HD 0 and offer the same order
    // and number. This is the stale state the rest of the test depends on.
    for (DialogHopDong *d : {&a, &b}) {
        d->show();
        QCOMPARE(w<QComboBox>(d, "comboBoxIdex")->currentText(), QStringLiteral("Hợp đồng 1"));
        QVERIFY(datText(d, "lineEditTienToHD", "12"));
        QCOMPARE(w<QLineEdit>(d, "lineEditSoHD")->text(), QStringLiteral("12/HĐLĐ1/KĐ"));
    }
    w<QSpinBox>(&a, "spinBoxLuong")->setValue(8000000);
    w<QSpinBox>(&b, "spinBoxLuong")->setValue(9000000);
    // Created before the clicks so that any message box would be recorded; an empty list then
    // shows that the second save was renumbered silently and not refused.
    DialogResponder r;
    QVERIFY(bam(&a, "pushButtonLuu"));
    QVERIFY(bam(&b, "pushButtonLuu"));
    QCOMPARE(r.seen.size(), 0);
    // The second dialog shows the number it really stored, not the one it offered on opening,
    // while the first dialog keeps its own.
    QCOMPARE(w<QLineEdit>(&b, "lineEditSoHD")->text(), QStringLiteral("12/HĐLĐ2/KĐ"));
    QCOMPARE(w<QComboBox>(&b, "comboBoxIdex")->currentText(), QStringLiteral("Hợp đồng 2"));
    QCOMPARE(w<QLineEdit>(&a, "lineEditSoHD")->text(), QStringLiteral("12/HĐLĐ1/KĐ"));

    QSqlQuery q;
    QVERIFY(q.exec(QStringLiteral("SELECT HOPDONGID, THU_TU_HOP_DONG, LUONG_CO_BAN FROM HOP_DONG ORDER BY HOPDONGID")));
    QStringList ds;
    while (q.next())
        ds << QStringLiteral("%1 %2 %3").arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString());
    // The different salaries, 8,000,000 and 9,000,000, tell which dialog wrote which row, so an
    // overwritten first contract would be noticed.
    QCOMPARE(ds, QStringList({QStringLiteral("12/HĐLĐ1/KĐ 1 8000000"), QStringLiteral("12/HĐLĐ2/KĐ 2 9000000")}));
    const QVariantList nv = dongNhanVien(QStringLiteral("NV000101"));
    QCOMPARE(nv.value(4).toInt(), 2);
    QCOMPARE(nv.value(5).toString(), QStringLiteral("12/HĐLĐ2/KĐ"));

    // Pressed again, the second dialog stores that contract once more: refused, nothing added.
    QVERIFY(bam(&b, "pushButtonLuu"));
    QVERIFY(r.waitFor(1));
    QCOMPARE(r.last().title, QStringLiteral("Lỗi tạo hợp đồng"));
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM HOP_DONG")).toInt(), 2);
}

// A dot is accepted only as a thousands separator: 1.500.000 is 1500000, while 1.5 is refused and
// not read as 15 or 1. An empty field is a valid zero.
void tst_hopdong::phuCapKhac_data()
{
    QTest::addColumn<QString>("go");
    QTest::addColumn<qlonglong>("luu");   // -1: refused
    QTest::newRow("digits") << "500000" << 500000LL;
    QTest::newRow("separators") << "1.500.000" << 1500000LL;
    QTest::newRow("empty: none") << "" << 0LL;
    QTest::newRow("text") << "abc" << -1LL;
    QTest::newRow("decimal") << "1.5" << -1LL;
    QTest::newRow("negative") << "-5000" << -1LL;
}

// "Phụ cấp khác" is read as the advances are: what cannot be read is refused, nothing stored.
void tst_hopdong::phuCapKhac()
{
    QFETCH(QString, go);
    QFETCH(qlonglong, luu);
    QVERIFY(themNhanVien("NV000101", "Nguyễn Văn An"));
    DialogHopDong d(QStringLiteral("NV000101"));
    d.show();
    w<QSpinBox>(&d, "spinBoxLuong")->setValue(10000000);
    QVERIFY(datText(&d, "lineEditPhuCapKhac", go));
    QVERIFY(datText(&d, "lineEditTienToHD", "12"));
    DialogResponder r;
    QVERIFY(bam(&d, "pushButtonLuu"));
    if (luu < 0) {
        QVERIFY(r.waitFor(1));
        QCOMPARE(r.last().title, QStringLiteral("Lỗi tạo hợp đồng"));
        // The refused text is repeated in the message and stays in the field, so the user can
        // correct it instead of typing it again.
        QCOMPARE(r.last().text, QStringLiteral("Phụ cấp khác không phải là số: ") + go);
        QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM HOP_DONG")).toInt(), 0);
        QCOMPARE(w<QLineEdit>(&d, "lineEditPhuCapKhac")->text(), go);
        QVERIFY(!w<QPushButton>(&d, "pushButtonXemHD")->isVisible());
        return;
    }
    QVERIFY(w<QPushButton>(&d, "pushButtonXemHD")->isVisible());
    QCOMPARE(giaTri(QStringLiteral("SELECT PHU_CAP_KHAC FROM HOP_DONG")).toLongLong(), luu);
    // The insurance percentage is left at its default here: 21.5 % of 10,000,000 is 2,150,000,
    // which is added to the other allowance. For the row with 500000 the total is 2650000.
    QCOMPARE(giaTri(QStringLiteral("SELECT TONG_PHU_CAP FROM HOP_DONG")).toLongLong(), luu + 2150000);
}

// The employer's name comes from the employee's area; an area without one keeps the default.
void tst_hopdong::tenCongTy()
{
    QVERIFY(themNhanVien("NV000101", "Nguyễn Văn An"));
    // Only area 2 gets a name, the one the employee belongs to. The inner block ends the first
    // dialog before the area changes, since the name is read when a dialog is constructed.
    QVERIFY(chay(QStringLiteral("UPDATE CUM_KHU_VUC SET TEN_CONG_TY = 'Công ty TNHH Xe tải Qelvo' WHERE CUMKHUVUCID = 2")));
    {
        DialogHopDong d(QStringLiteral("NV000101"));
        QCOMPARE(w<QLineEdit>(&d, "lineEditTenCongTy")->text(), QStringLiteral("Công ty TNHH Xe tải Qelvo"));
        QVERIFY(datText(&d, "lineEditTienToHD", "12"));
        QVERIFY(bam(&d, "pushButtonLuu"));
        QCOMPARE(giaTri(QStringLiteral("SELECT TEN_CONG_TY FROM HOP_DONG")).toString(),
                 QStringLiteral("Công ty TNHH Xe tải Qelvo"));
    }
    // A name made of spaces counts as no name, so the default must show and not a blank employer.
    QVERIFY(chay(QStringLiteral("UPDATE CUM_KHU_VUC SET TEN_CONG_TY = '  ' WHERE CUMKHUVUCID = 2")));
    DialogHopDong d(QStringLiteral("NV000101"));
    QCOMPARE(w<QLineEdit>(&d, "lineEditTenCongTy")->text(), QStringLiteral("CÔNG TY CỔ PHẦN VELMAR"));
    // init() does not touch the area table, so the blank name is taken out here for the tests that
    // follow.
    QVERIFY(chay(QStringLiteral("UPDATE CUM_KHU_VUC SET TEN_CONG_TY = NULL")));
}

// An indefinite contract has no end date anywhere: DEN_NGAY is stored as NULL although the
// disabled date field still holds a day, and HET_HAN_HD in the employee's row is NULL while
// CO_HOP_DONG is set. That NULL also keeps the employee off the expiry list.
void tst_hopdong::khongXacDinh()
{
    QVERIFY(themNhanVien("NV000101", "Nguyễn Văn An"));
    DialogHopDong d(QStringLiteral("NV000101"));
    d.show();
    // click() and not setChecked(), so that handlers tied to the user's click run as well as those
    // tied to the state change.
    w<QCheckBox>(&d, "checkBoxKhongXacDinh")->click();
    QVERIFY(!w<QComboBox>(&d, "comboBoxLoaiHDThang")->isEnabled());
    QVERIFY(!w<QDateEdit>(&d, "dateEditDen")->isEnabled());
    w<QRadioButton>(&d, "radioKhacThoiGio")->click();
    QVERIFY(w<QLineEdit>(&d, "lineEditKhacThoiGioLV")->isVisible());
    QVERIFY(datText(&d, "lineEditKhacThoiGioLV", "Ca đêm 22h-6h"));
    // The number is typed whole into its own field, without the prefix, and must be stored as
    // typed.
    QVERIFY(datText(&d, "lineEditSoHD", "KXD-01"));
    QVERIFY(bam(&d, "pushButtonLuu"));
    const QDate tu = w<QDateEdit>(&d, "dateEditTu")->date();
    QSqlQuery q;
    QVERIFY(q.exec(QStringLiteral("SELECT KHONG_XAC_DINH, DEN_NGAY IS NULL, LOAI_HOP_DONG, THOI_GIO_LAM_VIEC "
                                  "FROM HOP_DONG WHERE HOPDONGID = 'KXD-01'")));
    QVERIFY(q.next());
    QVERIFY(q.value(0).toBool());
    QVERIFY(q.value(1).toBool());
    QCOMPARE(q.value(2).toString(),
             QStringLiteral("Hợp đồng không xác định thời hạn: Từ ngày ") + tu.toString("dd/MM/yyyy"));
    QCOMPARE(q.value(3).toString(), QStringLiteral("Ca đêm 22h-6h"));
    const QVariantList nv = dongNhanVien(QStringLiteral("NV000101"));
    QVERIFY(nv.value(6).isNull());
    QVERIFY(nv.value(7).toBool());
}

// Covers three refusals at different depths: in the form, at the insert into HOP_DONG, and at the
// later update of NHAN_VIEN. After each one the tables must be as before.
void tst_hopdong::luuLoi()
{
    // The employee has one contract, so typing the prefix 12 makes the dialog propose 12/HĐLĐ2/KĐ.
    // The row stored next already has that number, though with order 1, which forces the
    // collision.
    QVERIFY(themNhanVien("NV000101", "Nguyễn Văn An", 1));
    QVERIFY(themHopDong("12/HĐLĐ2/KĐ", "NV000101", 1, "2024-01-01 00:00:00"));
    QVERIFY(chay(QStringLiteral("UPDATE NHAN_VIEN SET ID_HOP_DONG_HT = '12/HĐLĐ2/KĐ', HOP_DONG_1 = '2024-01-01', "
                                "CO_HOP_DONG = 1, HET_HAN_HD = '2024-12-31'")));
    const QVariantList truoc = dongNhanVien(QStringLiteral("NV000101"));
    DialogHopDong d(QStringLiteral("NV000101"));
    d.show();
    DialogResponder r;

    // An empty number is refused before anything is sent.
    QVERIFY(datText(&d, "lineEditSoHD", "  "));
    QVERIFY(bam(&d, "pushButtonLuu"));
    QVERIFY(r.waitFor(1));
    QCOMPARE(r.last().title, QStringLiteral("Lỗi tạo hợp đồng"));

    // A number already stored: the message, and the employee row as it was.
    QVERIFY(datText(&d, "lineEditTienToHD", "12"));
    QVERIFY(bam(&d, "pushButtonLuu"));
    // waitFor counts the windows seen since the responder was created, so 2 means one more after
    // the message about the empty number.
    QVERIFY(r.waitFor(2));
    QCOMPARE(r.last().title, QStringLiteral("Lỗi tạo hợp đồng"));
    QCOMPARE(r.last().text, QStringLiteral("Không thể tạo mới hợp đồng lúc này, xin kiểm tra lại kết nối hoặc "
                                           "thông tin nhập vào"));
    QCOMPARE(dongNhanVien(QStringLiteral("NV000101")), truoc);
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM HOP_DONG")).toInt(), 1);
    QVERIFY(d.isVisible());
    QVERIFY(w<QPushButton>(&d, "pushButtonXemHD")->isHidden());

    // The employee update failing rolls the insert back too.
    HopDong h;
    // No dialog is involved here. The number is new, so the insert itself has no reason to fail
    // and only the employee update can stop the save.
    h.nhanVienId = QStringLiteral("NV000101");
    h.thuTu = 3;
    // A MySQL trigger that raises an error on any update of NHAN_VIEN. It has to be dropped before
    // the other tests, whose updates of employees would fail too.
    QVERIFY(chay(QStringLiteral("CREATE TRIGGER TR_THU BEFORE UPDATE ON NHAN_VIEN FOR EACH ROW "
                                "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'thu'")));
    QVERIFY(!h.themMoi(QStringLiteral("moi")));
    QVERIFY(chay(QStringLiteral("DROP TRIGGER TR_THU")));
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM HOP_DONG")).toInt(), 1);
}

// Deletes contracts one by one, through HopDong and through the register, and checks that the
// employee's columns are worked out again from what remains. The current contract is the one
// created last, whatever its order number, and HOP_DONG_1 to HOP_DONG_3 are cleared for orders
// that no longer have a contract.
void tst_hopdong::xoa()
{
    QVERIFY(themNhanVien("NV000101", "Nguyễn Văn An", 3));
    // The older contract has the higher order; the newest remaining one still wins.
    QVERIFY(themHopDong("HD-3", "NV000101", 3, "2023-01-01 08:00:00", QDate(2023, 1, 1), QVariant(QVariant::Date)));
    QVERIFY(themHopDong("HD-1", "NV000101", 1, "2024-01-01 08:00:00", QDate(2024, 1, 1), QDate(2024, 12, 31)));
    QVERIFY(themHopDong("HD-2", "NV000101", 2, "2025-01-01 08:00:00", QDate(2025, 1, 1), QDate(2027, 12, 31)));
    QVERIFY(chay(QStringLiteral("UPDATE NHAN_VIEN SET HOP_DONG_1 = '2024-01-01', HOP_DONG_2 = '2025-01-01', "
                                "HOP_DONG_3 = '2023-01-01'")));
    HopDong h;
    // HD-2 is the newest. Of the remaining two, HD-1 from 2024 is newer than HD-3 from 2023, so it
    // becomes current and STT_HD falls to 1 although order 3 still exists.
    QVERIFY(h.xoa(QStringLiteral("HD-2"), QStringLiteral("NV000101")));
    QVariantList nv = dongNhanVien(QStringLiteral("NV000101"));
    QCOMPARE(nv.value(0).toDate(), QDate(2024, 1, 1));
    QVERIFY(nv.value(1).isNull());
    QCOMPARE(nv.value(2).toDate(), QDate(2023, 1, 1));
    QCOMPARE(nv.value(5).toString(), QStringLiteral("HD-1"));
    QCOMPARE(nv.value(6).toDate(), QDate(2024, 12, 31));
    QCOMPARE(nv.value(3).toDate(), QDate(2024, 1, 1));
    QCOMPARE(nv.value(4).toInt(), 1);

    // A number that does not exist deletes nothing and still recomputes.
    QVERIFY(chay(QStringLiteral("UPDATE NHAN_VIEN SET ID_HOP_DONG_HT = NULL")));
    // Returning true here matters: the pointer to the current contract was wiped just before, and
    // the call must restore HD-1 even though no row was removed.
    QVERIFY(h.xoa(QStringLiteral("khong-co"), QStringLiteral("NV000101")));
    QCOMPARE(dongNhanVien(QStringLiteral("NV000101")).value(5).toString(), QStringLiteral("HD-1"));

    // From the register: the newest remaining one (indefinite: no end date) becomes current.
    FormQuanLyHopDong f;
    f.show();
    auto *bang = w<QTableView>(&f, "tableView");
    // The row is looked up by number in model column 1, so the test does not depend on how the
    // register sorts. indexOf gives -1 when the number is missing, hence the check before the row
    // is used.
    const int dong = cotCuaMoHinh(f.danhSach(), 1).indexOf(QStringLiteral("HD-1"));
    QVERIFY(dong >= 0);
    DialogResponder r;
    // The answer is queued before the menu is used, because the confirmation blocks that call
    // until something presses a button.
    r.thenPressText(QStringLiteral("Yeah!"));
    QVERIFY(bamMenuDong(&f, "tableView", dong));
    QCOMPARE(bang->model()->rowCount(), 1);
    nv = dongNhanVien(QStringLiteral("NV000101"));
    // With HD-1 gone only HD-3 is left. It has no end date, so HET_HAN_HD becomes NULL while
    // CO_HOP_DONG stays set; a missing end date must not be taken for a missing contract.
    QCOMPARE(nv.value(5).toString(), QStringLiteral("HD-3"));
    QVERIFY(nv.value(6).isNull());
    QCOMPARE(nv.value(4).toInt(), 3);
    QVERIFY(nv.value(7).toBool());
    QVERIFY(nv.value(0).isNull() && nv.value(1).isNull());
    QCOMPARE(nv.value(2).toDate(), QDate(2023, 1, 1));

    // "Nope" keeps it; the last one deleted clears the current contract.
    r.thenPressText(QStringLiteral("Nope"));
    QVERIFY(bamMenuDong(&f, "tableView", 0));
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM HOP_DONG")).toInt(), 1);
    // Removing the last contract takes the row back to its state before any contract: dates and
    // current number NULL, STT_HD 0 and CO_HOP_DONG false.
    QVERIFY(h.xoa(QStringLiteral("HD-3"), QStringLiteral("NV000101")));
    nv = dongNhanVien(QStringLiteral("NV000101"));
    QVERIFY(nv.value(5).isNull() && nv.value(6).isNull() && nv.value(3).isNull());
    QCOMPARE(nv.value(4).toInt(), 0);
    QVERIFY(!nv.value(7).toBool());
    QVERIFY(nv.value(0).isNull() && nv.value(1).isNull() && nv.value(2).isNull());

    // A second first contract deleted from the register: the first one's start comes back,
    // which the leave seniority reads when there is no hiring date.
    QVERIFY(themHopDong("HD-A", "NV000101", 1, "2015-08-01 08:00:00", QDate(2015, 8, 1), QVariant(QVariant::Date)));
    QVERIFY(themHopDong("HD-B", "NV000101", 1, "2026-12-01 08:00:00", QDate(2026, 12, 15), QVariant(QVariant::Date)));
    QVERIFY(chay(QStringLiteral("UPDATE NHAN_VIEN SET HOP_DONG_1 = '2026-12-15', ID_HOP_DONG_HT = 'HD-B', STT_HD = 1")));
    // A new form is opened because the two contracts were inserted by SQL after the first form had
    // loaded its list.
    FormQuanLyHopDong f2;
    f2.show();
    r.thenPressText(QStringLiteral("Yeah!"));
    QVERIFY(bamMenuDong(&f2, "tableView", cotCuaMoHinh(f2.danhSach(), 1).indexOf(QStringLiteral("HD-B"))));
    QTRY_COMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM HOP_DONG")).toInt(), 1);
    nv = dongNhanVien(QStringLiteral("NV000101"));
    QCOMPARE(nv.value(0).toDate(), QDate(2015, 8, 1));
    QCOMPARE(nv.value(5).toString(), QStringLiteral("HD-A"));
}

// Walks through the register's filters one after another on the same form, so each step starts
// from the state the previous one left. The contract of the resigned employee NV000103 must not
// appear in any of the lists.
void tst_hopdong::soDangKy()
{
    QVERIFY(themNhanVien("NV000101", "Nguyễn Văn An"));
    QVERIFY(themNhanVien("NV000102", "Trần Thị Bình"));
    QVERIFY(themNhanVien("NV000103", "Đã nghỉ", 0, true));
    QVERIFY(themHopDong("A/HĐLĐ1/KĐ", "NV000101", 1, "2024-01-01 00:00:00", QDate(2024, 1, 10)));
    QVERIFY(themHopDong("A/HĐLĐ2/KĐ", "NV000101", 2, "2025-01-01 00:00:00", QDate(2025, 1, 10)));
    QVERIFY(themHopDong("B/HĐLĐ1/KĐ", "NV000102", 1, "2024-02-01 00:00:00", QDate(2024, 2, 10)));
    QVERIFY(themHopDong("C/HĐLĐ1/KĐ", "NV000103", 1, "2024-03-01 00:00:00", QDate(2024, 3, 10)));
    FormQuanLyHopDong f;
    QCOMPARE(f.windowTitle(), QStringLiteral("Quản lý hợp đồng"));
    QCOMPARE(w<QComboBox>(&f, "comboBox")->currentText(), QStringLiteral("Hợp đồng 1"));
    // Returns the contract numbers now shown, sorted, so the comparisons check which rows pass a
    // filter and not their order.
    auto ma = [&]() {
        QStringList s = cotCuaMoHinh(f.danhSach(), 1);
        s.sort();
        return s;
    };
    // On opening, contracts of both orders are listed although the combo box already reads as the
    // first one; the order filter takes effect when the selection changes.
    QCOMPARE(ma(), QStringList({"A/HĐLĐ1/KĐ", "A/HĐLĐ2/KĐ", "B/HĐLĐ1/KĐ"}));
    QCOMPARE(f.danhSach()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Mã HĐ"));
    // Row 0 can be used without knowing the sort order, since the seeded contracts share the
    // salary 8,000,000.
    QCOMPARE(f.danhSach()->index(0, 9).data().toString(), QStringLiteral("8,000,000"));

    w<QComboBox>(&f, "comboBox")->setCurrentIndex(1);
    QCOMPARE(ma(), QStringList({"A/HĐLĐ2/KĐ"}));
    // The fourth item lifts the order filter, so the three contracts of current employees return.
    w<QComboBox>(&f, "comboBox")->setCurrentIndex(3);
    QCOMPARE(ma().size(), 3);
    // Typing alone searches employee names. The button runs the same text against contract
    // numbers, which is why A/ finds nothing until it is pressed.
    QVERIFY(datText(&f, "lineEditTimHopDong", "Bình"));
    QCOMPARE(ma(), QStringList({"B/HĐLĐ1/KĐ"}));
    QVERIFY(datText(&f, "lineEditTimHopDong", "A/"));
    QCOMPARE(ma(), QStringList());           // a name search
    QVERIFY(bam(&f, "pushButtonTimHD"));
    QCOMPARE(ma(), QStringList({"A/HĐLĐ1/KĐ", "A/HĐLĐ2/KĐ"}));
    // A value that would change the statement is only a value.
    QVERIFY(datText(&f, "lineEditTimHopDong", "' or 1=1 -- "));
    QVERIFY(bam(&f, "pushButtonTimHD"));
    QCOMPARE(ma(), QStringList());

    QVERIFY(datText(&f, "lineEditTimHopDong", ""));
    // The range applies to the start date and includes both ends: the two hits start exactly on 10
    // January and 10 February 2024, while the contract starting in 2025 falls outside.
    w<QDateEdit>(&f, "dateEditTu")->setDate(QDate(2024, 1, 10));
    w<QDateEdit>(&f, "dateEditDen")->setDate(QDate(2024, 2, 10));
    QVERIFY(bam(&f, "pushButton"));
    QCOMPARE(ma(), QStringList({"A/HĐLĐ1/KĐ", "B/HĐLĐ1/KĐ"}));
    // The range now begins after it ends, 1 March to 10 February, and must give an empty list.
    w<QDateEdit>(&f, "dateEditTu")->setDate(QDate(2024, 3, 1));
    QVERIFY(bam(&f, "pushButton"));
    QCOMPARE(ma(), QStringList());

    // "Thanh ly" (in the row menu) runs the decision dialog of the row's employee, resignation ticked.
    QVERIFY(bam(&f, "pushButtonTimHD"));
    auto *bang = w<QTableView>(&f, "tableView");
    const int dong = cotCuaMoHinh(f.danhSach(), 1).indexOf(QStringLiteral("B/HĐLĐ1/KĐ"));
    // The action works on the current row, so it has to be set before the action is triggered.
    bang->setCurrentIndex(f.danhSach()->index(dong, 0));
    QVERIFY(f.menu()->actions().contains(w<QAction>(&f, "actionThanhLy")));
    DialogResponder r;
    bool nghiViec = false;
    // The tick is read while the dialog is still open and kept in a local variable, and the
    // handler closes the dialog so that the trigger call can return.
    r.then([&](QWidget *d) {
        nghiViec = w<QCheckBox>(d, "checkBoxNghiViec")->isChecked();
        d->close();
    });
    w<QAction>(&f, "actionThanhLy")->trigger();
    QVERIFY(r.waitFor(1));
    QCOMPARE(r.last().className, QStringLiteral("DialogQuyetDinhNhanSu"));
    QVERIFY(nghiViec);
}

// The expiry list holds current employees whose contract ends within 15 days from today, that day
// included, or has already ended. Dates are built from the current date: +7, +15 and one month ago
// are listed, +20, no date and a resigned employee are not.
void tst_hopdong::hetHan()
{
    const QDate homNay = QDate::currentDate();
    const QList<std::tuple<const char *, QVariant, bool>> ds = {
        {"NV000201", homNay.addDays(7), false},     // next week
        {"NV000202", homNay.addMonths(-1), false},  // ended last month
        {"NV000203", homNay.addDays(20), false},    // beyond the limit
        {"NV000204", QVariant(QVariant::Date), false},
        {"NV000205", homNay.addDays(15), false},    // the limit itself
        {"NV000206", homNay.addDays(3), true},      // resigned
    };
    for (const auto &x : ds) {
        QVERIFY(themNhanVien(QLatin1String(std::get<0>(x)), QStringLiteral("NV"), 1, std::get<2>(x)));
        QVERIFY(chay(QStringLiteral("UPDATE NHAN_VIEN SET HET_HAN_HD = ?, ID_HOP_DONG_HT = ? WHERE NHANVIENID = ?"),
                     {std::get<1>(x), QStringLiteral("HD-") + QLatin1String(std::get<0>(x)),
                      QLatin1String(std::get<0>(x))}));
    }
    DialogHopDongExpired d;
    QCOMPARE(d.windowTitle(), QStringLiteral("Những hợp đồng sắp hết hạn"));
    // The order is checked too: earliest end date first, so last month's contract comes before the
    // ones ending in 7 and 15 days.
    QCOMPARE(cotCuaMoHinh(d.danhSach(), 0), QStringList({"NV000202", "NV000201", "NV000205"}));
    QCOMPARE(d.danhSach()->index(0, 3).data().toString(), homNay.addMonths(-1).toString("dd/MM/yyyy"));
    QCOMPARE(d.danhSach()->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Ngày hết hạn HĐ"));
}

// Imports a three-sheet workbook, repeats it, then tries several that must fail. The three sheets
// lay out their columns differently, so the expected values below tie each column to its field.
// The import is all or nothing: a bad row on a later sheet also undoes rows read before it.
void tst_hopdong::importHopDong()
{
    QVERIFY(themNhanVien("NV000301", "Một"));
    QVERIFY(themNhanVien("NV000302", "Hai"));
    QVERIFY(themNhanVien("123", "Mã số"));
    // Marker values that the workbook does not supply; they show later whether an empty cell
    // leaves the employee's column alone.
    QVERIFY(chay(QStringLiteral("UPDATE NHAN_VIEN SET LUONG_THU_VIEC = 777, THU_VIEC_DEN = '2015-12-31'")));
    QVERIFY(themHopDong("DA-CO", "NV000302", 1, "2020-01-01 00:00:00"));

    const QString tep = m_tmp.filePath(QStringLiteral("hopdong.xlsx"));
    {
        QXlsx::Document doc;
        doc.addSheet(QStringLiteral("2016"));
        doc.write(1, 2, QStringLiteral("Mã NV"));               // header row, never read
        doc.write(2, 2, QStringLiteral("NV000301"));
        doc.write(2, 6, QStringLiteral("01/HĐLĐ1/KĐ"));
        doc.write(2, 7, QStringLiteral("5/3/2016"));
        doc.write(2, 11, QStringLiteral("1/6/2016"));
        doc.write(2, 12, QStringLiteral("31/5/2017"));
        doc.write(2, 17, QStringLiteral("Trung cấp"));
        // On this sheet column 20 goes to LUONG_THOI_GIAN, column 21 to LUONG_CO_BAN and column 22
        // to BH_NLD_NOP. The amounts are written once as a number, once with dots and once as
        // plain digits, and each must be read as the same kind of amount.
        doc.write(2, 20, 9000000);
        doc.write(2, 21, QStringLiteral("8.500.000"));
        doc.write(2, 22, QStringLiteral("892500"));
        // row 3 empty
        doc.write(4, 2, QStringLiteral("NV000302"));
        doc.write(4, 6, QStringLiteral("DA-CO"));                // already stored: skipped
        // An odd salary on the row that is skipped: if it reached the employee's LUONG_THOI_GIAN,
        // the check for NV000302 near the end of the first import would find 1 and not 0.
        doc.write(4, 20, 1);
        doc.write(5, 2, 123);                                   // a code typed as a number
        doc.write(5, 6, QStringLiteral("02/HĐLĐ1/KĐ"));
        doc.write(5, 7, QDate(2016, 3, 7));                     // a date cell
        doc.write(34, 2, QStringLiteral("NV000302"));           // beyond the range
        doc.write(34, 6, QStringLiteral("NGOAI"));
        doc.addSheet(QStringLiteral("HD2"));
        doc.write(3, 1, QStringLiteral("NV000301"));
        doc.write(3, 2, QStringLiteral("01/HĐLĐ2/KĐ"));
        doc.write(3, 4, QStringLiteral("Kỹ thuật viên"));
        doc.write(3, 10, QStringLiteral("12 Lê Lợi"));
        doc.write(3, 11, QStringLiteral("1/6/2017"));
        doc.write(3, 12, QStringLiteral("31/5/2020"));
        doc.write(3, 13, 11000000);
        doc.write(3, 14, 9500000);
        doc.write(3, 16, 997500);
        doc.addSheet(QStringLiteral("HD3"));
        doc.write(3, 1, QStringLiteral("NV000301"));
        doc.write(3, 2, QStringLiteral("01/HĐLĐ3/KĐ"));
        doc.write(3, 11, QStringLiteral("1/6/2020"));
        // The third sheet has no end-date column, so its amounts begin one column earlier than on
        // the second: column 12 is a salary here and a date there.
        doc.write(3, 12, 12000000);
        doc.write(3, 13, 10000000);
        QVERIFY(doc.saveAs(tep));
    }

    // The first pass adds four contracts and skips DA-CO. The second finds all five stored and
    // adds nothing, so repeating an import is harmless. Row 34 appears in neither count, and the
    // empty row 3 does not end the reading.
    for (int lan = 0; lan < 2; ++lan) {
        HopDong h;
        QVERIFY2(h.importHopDong(tep), qPrintable(h.loi));
        QCOMPARE(h.soNhap, lan == 0 ? 4 : 0);
        QCOMPARE(h.soDaCo, lan == 0 ? 1 : 5);
    }
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM HOP_DONG")).toInt(), 5);
    QSqlQuery q;
    QVERIFY(q.exec(QStringLiteral("SELECT HOPDONGID, NHANVIENID, THU_TU_HOP_DONG, TU_NGAY, DEN_NGAY, CHUC_VU, "
                                  "DIA_CHI_NLD, LUONG_CO_BAN, LUONG_THOI_GIAN, BH_NLD_NOP FROM HOP_DONG "
                                  "WHERE HOPDONGID <> 'DA-CO' ORDER BY HOPDONGID")));
    // The four contracts are flattened into one list of ten values each, in the order of the
    // SELECT. In a failure message, index 17 therefore means the second contract (17 / 10 = 1) and
    // its eighth column, LUONG_CO_BAN.
    QVariantList hd;
    while (q.next())
        for (int i = 0; i < 10; ++i)
            hd << q.value(i);
    const QVariant khong;
    const QVariantList mong = {
        "01/HĐLĐ1/KĐ", "NV000301", 1, QDate(2016, 6, 1), QDate(2017, 5, 31), khong, khong, 8500000, 9000000, 892500,
        "01/HĐLĐ2/KĐ", "NV000301", 2, QDate(2017, 6, 1), QDate(2020, 5, 31), "Kỹ thuật viên", "12 Lê Lợi", 9500000,
        11000000, 997500,
        "01/HĐLĐ3/KĐ", "NV000301", 3, QDate(2020, 6, 1), khong, khong, khong, 10000000, 12000000, khong,
        "02/HĐLĐ1/KĐ", "123", 1, khong, khong, khong, khong, khong, khong, khong};
    QCOMPARE(hd.size(), mong.size());
    for (int i = 0; i < mong.size(); ++i)
        QVERIFY2(mong.at(i).isNull() ? hd.at(i).isNull() : hd.at(i).toString() == mong.at(i).toString(),
                 qPrintable(QStringLiteral("%1: %2").arg(i).arg(hd.at(i).toString())));
    QVERIFY(q.exec(QStringLiteral("SELECT HOC_VIEC_TU, THU_VIEC_DEN, LUONG_THU_VIEC, LUONG_CO_BAN, LUONG_THOI_GIAN "
                                  "FROM NHAN_VIEN WHERE NHANVIENID = 'NV000301'")));
    QVERIFY(q.next());
    // Text dates are read day first: 5/3/2016 is 5 March.
    QCOMPARE(q.value(0).toDate(), QDate(2016, 3, 5));
    QCOMPARE(q.value(1).toDate(), QDate(2015, 12, 31));     // empty cell: kept
    QCOMPARE(q.value(2).toLongLong(), 777LL);
    QCOMPARE(q.value(3).toLongLong(), 10000000LL);          // the last sheet's value
    QCOMPARE(q.value(4).toLongLong(), 12000000LL);
    QCOMPARE(giaTri(QStringLiteral("SELECT LUONG_THOI_GIAN FROM NHAN_VIEN WHERE NHANVIENID = 'NV000302'")).toInt(), 0);
    QCOMPARE(giaTri(QStringLiteral("SELECT HOC_VIEC_TU FROM NHAN_VIEN WHERE NHANVIENID = '123'")).toDate(),
             QDate(2016, 3, 7));

    // An unknown employee stops the import with its sheet and row, and nothing is written.
    {
        QXlsx::Document doc(tep);
        doc.selectSheet(QStringLiteral("HD2"));
        doc.write(5, 1, QStringLiteral("NV999999"));
        doc.write(5, 2, QStringLiteral("MOI"));
        doc.selectSheet(QStringLiteral("2016"));
        // A valid new row on the first sheet, read before the bad one on HD2. The count staying at
        // 5 shows that it was rolled back as well.
        doc.write(6, 2, QStringLiteral("NV000302"));
        doc.write(6, 6, QStringLiteral("TRUOC"));
        QVERIFY(doc.save());
    }
    HopDong h;
    QVERIFY(!h.importHopDong(tep));
    QCOMPARE(h.loi, QStringLiteral("Sheet HD2, dòng 5: không có nhân viên mã NV999999"));
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM HOP_DONG")).toInt(), 5);
    // A code that is a formula the workbook never calculated is not read as a code.
    {
        QXlsx::Document doc(tep);
        doc.selectSheet(QStringLiteral("HD2"));
        // Replaces the unknown code in A5 with a formula that has no stored result. The import
        // must name the cell instead of treating it as empty or using the formula text as a code.
        QVERIFY(doc.writeFormula(5, 1, QStringLiteral("=A3")));
        QVERIFY(doc.save());
    }
    QVERIFY(!h.importHopDong(tep));
    QCOMPARE(h.loi, QStringLiteral("Sheet HD2, dòng 5: ô A5 là công thức chưa có giá trị đã tính"));
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM HOP_DONG")).toInt(), 5);
    // A workbook without the sheets, and cancelling, change nothing either.
    {
        QXlsx::Document doc;
        doc.addSheet(QStringLiteral("2016"));
        QVERIFY(doc.saveAs(m_tmp.filePath(QStringLiteral("thieu.xlsx"))));
    }
    QVERIFY(!h.importHopDong(m_tmp.filePath(QStringLiteral("thieu.xlsx"))));
    QCOMPARE(h.loi, QStringLiteral("Tệp không có sheet HD2"));
    // Renaming the stored contract makes its number new again to the import, so a row kept after
    // the cancellation would show in the count below.
    QVERIFY(chay(QStringLiteral("UPDATE HOP_DONG SET HOPDONGID = 'X' WHERE HOPDONGID = '02/HĐLĐ1/KĐ'")));
    // The callback is asked for permission as the rows advance and answers false from a progress
    // value of 10 on, which cancels the import.
    QVERIFY(!h.importHopDong(tep, [](int xong, int) { return xong < 10; }));
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM HOP_DONG WHERE HOPDONGID = '02/HĐLĐ1/KĐ'")).toInt(), 0);
}

// "Import hop dong" from the HR window refuses a date cell that names no day with its sheet,
// row and column, and stores nothing of the workbook.
void tst_hopdong::nhapNgaySai_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<int>("cot");
    QTest::addColumn<QVariant>("o");
    QTest::addColumn<QString>("loi");
    // The column number in each row and the letter in its message belong together: 7 is G, 11 is
    // K, 12 is L. The values cover a day that February lacks, words, a five-digit year, day 32, a
    // bare number in a date column and 29 February in 2027, which is no leap year.
    QTest::newRow("31/2/2028") << "2016" << 12 << QVariant("31/2/2028")
                               << "Sheet 2016, dòng 3: cột L (đến ngày) ghi \"31/2/2028\"";
    QTest::newRow("hai năm") << "2016" << 12 << QVariant(QStringLiteral("hai năm"))
                             << "Sheet 2016, dòng 3: cột L (đến ngày) ghi \"hai năm\"";
    QTest::newRow("1/1/10000") << "2016" << 12 << QVariant("1/1/10000")
                               << "Sheet 2016, dòng 3: cột L (đến ngày) ghi \"1/1/10000\"";
    QTest::newRow("32/1/2027") << "2016" << 11 << QVariant("32/1/2027")
                               << "Sheet 2016, dòng 3: cột K (từ ngày) ghi \"32/1/2027\"";
    QTest::newRow("học việc 42") << "2016" << 7 << QVariant(42)
                                 << "Sheet 2016, dòng 3: cột G (học việc từ) ghi \"42\"";
    QTest::newRow("hd2 29/2/2027") << "HD2" << 12 << QVariant("29/2/2027")
                                   << "Sheet HD2, dòng 3: cột L (đến ngày) ghi \"29/2/2027\"";
}

void tst_hopdong::nhapNgaySai()
{
    QFETCH(QString, sheet);
    QFETCH(int, cot);
    QFETCH(QVariant, o);
    QFETCH(QString, loi);
    QVERIFY(themNhanVien("NV000301", "Một"));
    QVERIFY(themNhanVien("NV000302", "Hai"));
    // Known values for both employees, so a single query at the end can show that neither row was
    // changed.
    QVERIFY(chay(QStringLiteral("UPDATE NHAN_VIEN SET LUONG_CO_BAN = 777, HOC_VIEC_TU = '2015-01-02'")));
    const QString tep = m_tmp.filePath(QStringLiteral("ngaysai.xlsx"));
    {
        QXlsx::Document doc;
        for (const char *s : {"2016", "HD2", "HD3"})
            doc.addSheet(QLatin1String(s));
        doc.selectSheet(QStringLiteral("2016"));
        // Row 2 is sound: it goes with the rest.
        doc.write(2, 2, QStringLiteral("NV000301"));
        doc.write(2, 6, QStringLiteral("HD-TOT"));
        doc.write(2, 11, QStringLiteral("1/3/2026"));
        doc.write(2, 12, QStringLiteral("28/2/2028"));
        doc.write(2, 21, 9000000);
        doc.selectSheet(sheet);
        // The employee code is in column 2 on the first sheet and in column 1 on the others; the
        // contract number follows 4 columns later on the first, in column 6, and 1 column later on
        // the others.
        const int ma = sheet == QLatin1String("2016") ? 2 : 1;
        doc.write(3, ma, QStringLiteral("NV000302"));
        doc.write(3, ma + (sheet == QLatin1String("2016") ? 4 : 1), QStringLiteral("HD-SAI"));
        doc.write(3, 11, QStringLiteral("1/3/2026"));
        // Must come after the valid start date: when cot is 11 this overwrites it with the bad
        // value, otherwise the start date stays good and the tested cell is the only wrong one.
        doc.write(3, cot, o);
        QVERIFY(doc.saveAs(tep));
    }
    MainWindow cua;
    cua.ensurePolished();
    // The import action is enabled by the contract-management permission, so the login and the
    // refresh of the window's permissions come before the action is looked up and triggered.
    QVERIFY(dangNhapVoiQuyen(QStringLiteral("hd-nhap"), {QUYEN_QL_HD}));
    cua.capnhatPhanQuyen(QStringLiteral("hd-nhap"));
    DialogResponder r;
    // Fills in Qt's own file dialog through its inner widgets, which exist only when the native
    // dialog is not used.
    r.then([&](QWidget *d) {
        d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(tep);
        d->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Open)->click();
    });
    QString thongBao;
    // The same handler is queued twice because two windows may follow the file dialog, the
    // progress window and the message. It ignores whatever is not a message box, so it does not
    // matter which one comes first.
    const auto traLoi = [&](QWidget *d) {
        if (auto *mb = qobject_cast<QMessageBox *>(d)) {
            thongBao = mb->text();
            mb->accept();
        }
    };
    r.then(traLoi);
    r.then(traLoi);
    QAction *nhap = cua.findChild<QAction *>(QStringLiteral("actionImport_hop_dong"));
    QVERIFY(nhap && nhap->isEnabled());
    nhap->trigger();
    QTRY_VERIFY(!thongBao.isEmpty());
    // Only the start of the message is compared, so text after the explanation of the date format
    // does not break the test.
    QVERIFY2(thongBao.startsWith(QStringLiteral("Không nhập được hợp đồng, dữ liệu không thay đổi.\n") + loi
                                 + QStringLiteral(", không phải là một ngày có thật (ngày/tháng/năm)")),
             qPrintable(thongBao));
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM HOP_DONG")).toInt(), 0);
    // Joins both employees into one string of code, salary and training start. NV000301 had a
    // sound row, so its salary staying 777 and not 9000000 shows that good rows are dropped
    // together with the bad one.
    QCOMPARE(giaTri(QStringLiteral("SELECT GROUP_CONCAT(CONCAT_WS('|', NHANVIENID, LUONG_CO_BAN, HOC_VIEC_TU) "
                                   "ORDER BY NHANVIENID) FROM NHAN_VIEN")).toString(),
             QStringLiteral("NV000301|777|2015-01-02,NV000302|777|2015-01-02"));
}

// Dots and commas both work as thousands separators when they form groups of three digits. A comma
// followed by one digit marks a fraction, which is refused as not whole, with a different message
// from plain words or a negative amount.
void tst_hopdong::importHopDongSoTien_data()
{
    QTest::addColumn<QVariant>("luong");   // cell U of the first contract
    QTest::addColumn<QString>("ketQua");   // LUONG_CO_BAN stored, or why the import stopped
    QTest::newRow("nghin cham") << QVariant("8.500.000") << "8500000";
    QTest::newRow("nghin phay") << QVariant("8,500,000") << "8500000";
    QTest::newRow("chu") << QVariant("tám triệu")
                         << "Sheet 2016, dòng 2: cột U (lương cơ bản): \"tám triệu\" không phải là số";
    QTest::newRow("le") << QVariant("8500000,5")
                        << "Sheet 2016, dòng 2: cột U (lương cơ bản): \"8500000,5\" không phải là số nguyên";
    QTest::newRow("am") << QVariant("-5") << "Sheet 2016, dòng 2: cột U (lương cơ bản): -5 là số âm";
}

// The contract import reads amounts written as text as the salary imports do; text that is no
// whole amount stops it with its sheet, row and column, never stored as 0.
void tst_hopdong::importHopDongSoTien()
{
    QFETCH(QVariant, luong);
    QFETCH(QString, ketQua);
    QVERIFY(giaTri(QStringLiteral("SELECT COUNT(*) FROM NHAN_VIEN WHERE NHANVIENID = 'NV000401'")).toInt() == 1
            || themNhanVien("NV000401", "Bốn"));
    // A salary of 1 as a marker: after a refused import it must still be there, which shows the
    // employee's row was not overwritten.
    QVERIFY(chay(QStringLiteral("UPDATE NHAN_VIEN SET LUONG_CO_BAN = 1 WHERE NHANVIENID = 'NV000401'")));
    QVERIFY(chay(QStringLiteral("DELETE FROM HOP_DONG WHERE HOPDONGID = 'SO-TIEN'")));
    const QString tep = m_tmp.filePath(QStringLiteral("sotien.xlsx"));
    {
        QXlsx::Document doc;
        doc.addSheet(QStringLiteral("2016"));
        doc.write(2, 2, QStringLiteral("NV000401"));
        doc.write(2, 6, QStringLiteral("SO-TIEN"));
        doc.write(2, 21, luong);
        doc.addSheet(QStringLiteral("HD2"));
        doc.addSheet(QStringLiteral("HD3"));
        QVERIFY(doc.saveAs(tep));
    }
    HopDong h;
    const bool ok = h.importHopDong(tep);
    const QString luu = giaTri(QStringLiteral("SELECT LUONG_CO_BAN FROM HOP_DONG WHERE HOPDONGID = 'SO-TIEN'")).toString();
    // The expected value itself selects the branch: an error text starts with the sheet name, a
    // stored amount with a digit.
    if (ketQua.startsWith(QStringLiteral("Sheet"))) {
        QVERIFY(!ok);
        QCOMPARE(h.loi, ketQua);
        // With no contract stored the query yields no value and the string is empty; a 0 here
        // would mean the unreadable amount had been saved.
        QCOMPARE(luu, QString());
        QCOMPARE(giaTri(QStringLiteral("SELECT LUONG_CO_BAN FROM NHAN_VIEN WHERE NHANVIENID = 'NV000401'")).toInt(), 1);
    } else {
        QVERIFY2(ok, qPrintable(h.loi));
        QCOMPARE(luu, ketQua);
    }
}

// Saves a contract and prints it, with the report engine writing its result to a folder so the
// text can be checked without a preview window.
void tst_hopdong::inHopDong()
{
    QVERIFY(themNhanVien("NV000101", "Nguyễn Văn An"));
    HopDong h;
    h.nhanVienId = QStringLiteral("NV000101");
    h.tenNld = QStringLiteral("Nguyễn Văn An");
    h.thuTu = 1;
    h.tienLuong = 10000000;
    h.tienChuLuong = Common::docso(10000000);
    h.tuNgay = QDate(2025, 3, 1);
    h.denNgay = QDate(2026, 2, 28);
    // Builds the sentence about the contract's term from the two dates. It has to run before
    // themMoi, because printing starts from the stored contract and is given only its number.
    h.thoiHanToString();
    QVERIFY(h.themMoi(QStringLiteral("12/HĐLĐ1/KĐ")));

    const QString thuMuc = m_tmp.filePath(QStringLiteral("in"));
    QVERIFY(QDir().mkpath(thuMuc));
    // The test folder is switched on just for this call and reset to an empty string afterwards,
    // so later reports do not write into it.
    LimeReport::ReportEngine::datThuMucThu(thuMuc);
    HopDong::inHopDong(QStringLiteral("12/HĐLĐ1/KĐ"));
    LimeReport::ReportEngine::datThuMucThu(QString());
    const QStringList json = QDir(thuMuc).entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
    QCOMPARE(json.size(), 1);
    QFile f(thuMuc + QLatin1Char('/') + json.first());
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QJsonObject js = QJsonDocument::fromJson(f.readAll()).object();
    QVERIFY2(js.value(QStringLiteral("error")).toString().isEmpty(), qPrintable(js.value("error").toString()));
    QCOMPARE(js.value(QStringLiteral("action")).toString(), QStringLiteral("preview"));
    QString tenTxt = json.first();
    // replace() changes tenTxt in place and returns it; the text output has the same base name as
    // the JSON description.
    QFile txt(thuMuc + QLatin1Char('/') + tenTxt.replace(QLatin1String(".json"), QLatin1String(".txt")));
    QVERIFY(txt.open(QIODevice::ReadOnly));
    const QString vb = QString::fromUtf8(txt.readAll());
    // The texts come from different places: the title from the report itself, the number, name,
    // term and amounts from the contract, and the director's name from the employee's area, as the
    // test does not set it on the record.
    for (const QString &s : {QStringLiteral("HỢP ĐỒNG LAO ĐỘNG"), QStringLiteral("Số: 12/HĐLĐ1/KĐ"),
                             QStringLiteral("Nguyễn Văn An"), QStringLiteral("Lê Thị Hồng Nhung"),
                             QStringLiteral("10.000.000"), QStringLiteral("Mười triệu đồng"),
                             QStringLiteral("đến hết ngày 28/02/2026")})
        QVERIFY2(vb.contains(s), qPrintable(s));
}

// Checks the ways into these windows from the employee list and ends with a successful import, the
// counterpart of the refusals in nhapNgaySai.
void tst_hopdong::moTuDanhSach()
{
    QVERIFY(themNhanVien("NV000101", "Nguyễn Văn An"));
    // An end date of today lies within the 15-day limit, so this employee has to be the single row
    // of the expiry list opened below.
    QVERIFY(chay(QStringLiteral("UPDATE NHAN_VIEN SET ID_HOP_DONG_HT = 'X', HET_HAN_HD = CURDATE()")));
    QVERIFY(dangNhapVoiQuyen(QStringLiteral("hd-ds"), {QStringLiteral("taoHD"), QStringLiteral("HDGanHetHan"),
                                                       QUYEN_TIM_VA_XEM}));
    FormNhanVien f;
    f.show();
    w<QCheckBox>(&f, "checkBoxtatca")->click();
    auto *bang = w<QTableView>(&f, "tableView");
    QCOMPARE(bang->model()->rowCount(), 1);
    bamPhaiDauDong(bang, 0);

    // "Hợp đồng" runs the contract dialog of the chosen employee modally.
    DialogResponder r;
    QString ma;
    // The dialog runs inside the trigger call, so the handler has to copy the employee code and
    // close it; afterwards its widgets can no longer be asked.
    r.then([&](QWidget *d) {
        ma = w<QLineEdit>(d, "lineEditMaNV")->text();
        d->close();
    });
    w<QAction>(f.menu(), "actionHopDong")->trigger();
    QVERIFY(r.waitFor(1));
    QCOMPARE(r.last().className, QStringLiteral("DialogHopDong"));
    QCOMPARE(ma, QStringLiteral("NV000101"));

    // "HĐ gần hết hạn" shows the expiry list without waiting.
    QVERIFY(bam(&f, "pushButtonHopDongGanHetHan"));
    // A QPointer becomes null when its object is destroyed, which lets the wait after close() show
    // that the list is deleted and not merely hidden.
    QPointer<DialogHopDongExpired> ds;
    for (QWidget *t : QApplication::topLevelWidgets())
        if (auto *x = qobject_cast<DialogHopDongExpired *>(t))
            ds = x;
    QVERIFY(ds && ds->isVisible() && !ds->isModal());
    QCOMPARE(ds->danhSach()->rowCount(), 1);
    ds->close();
    QTRY_VERIFY(!ds);

    // The HR window's contract import: the summary after the file dialog.
    const QString tep = m_tmp.filePath(QStringLiteral("mot.xlsx"));
    {
        QXlsx::Document doc;
        // All three sheets must exist even when two are empty, because a missing one makes the
        // import refuse the workbook.
        for (const char *s : {"2016", "HD2", "HD3"})
            doc.addSheet(QLatin1String(s));
        doc.selectSheet(QStringLiteral("2016"));
        doc.write(2, 2, QStringLiteral("NV000101"));
        doc.write(2, 6, QStringLiteral("NK-1"));
        QVERIFY(doc.saveAs(tep));
    }
    QWidget cha;
    r.then([&](QWidget *d) {
        d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(tep);
        d->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Open)->click();
    });
    QString thongBao;
    const auto traLoi = [&](QWidget *d) {
        if (auto *mb = qobject_cast<QMessageBox *>(d)) {   // the progress dialog closes by itself
            thongBao = mb->text();
            mb->accept();
        }
    };
    r.then(traLoi);
    r.then(traLoi);
    NhapHopDong::chay(&cha);
    // Polls until the message box handler has filled the text, since the summary may appear only
    // after the event loop has run on.
    QTRY_VERIFY(!thongBao.isEmpty());
    QCOMPARE(thongBao, QStringLiteral("Đã nhập 1 hợp đồng, bỏ qua 0 hợp đồng đã có."));
    QCOMPARE(giaTri(QStringLiteral("SELECT NHANVIENID FROM HOP_DONG WHERE HOPDONGID = 'NK-1'")).toString(),
             QStringLiteral("NV000101"));
}

// The class carries Q_OBJECT and is defined in a source file, so the moc output has to be included
// here, after the class definition, for the test to link.
QELVO_TEST_MAIN(tst_hopdong)
#include "tst_hopdong.moc"
