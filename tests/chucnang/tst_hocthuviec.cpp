/*
 * Checks the apprenticeship and probation contracts from end to end: the dialogs that propose a
 * period and a salary, the rows they store, the prints made from them, and the form that lists,
 * prints and deletes them. A test puts employees or old contracts straight into the database,
 * drives the real widgets by object name, then reads the tables or the captured print back. The
 * two contract kinds have separate dialogs, so much of the code takes a thuViec flag and lets
 * taoDialog and tenO pick the class and widget names. The tables are emptied before each test row,
 * while the two areas inserted at the start are shared by the whole run. The last test uses no
 * database and compares the .ui files and sources with a documented table of date boxes.
 */
#include "testsupport.h"

#include "common.h"
#include "constants.h"
#include "dialoghocthuviec.h"
#include "dialoghopdong.h"
#include "dialogthuviec.h"
#include "formnhanvien.h"
#include "formquanlyhocthuviec.h"
#include "hocthuviec.h"
#include "qdateeditex.h"
#include "reportengine.h"

#include <QAction>
#include <QDirIterator>
#include <QRegularExpression>
#include <QCheckBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTableView>

#include <algorithm>
#include <memory>

using namespace TestSupport;

namespace {

// The fixed particulars are the values moDialog later expects in the boxes, so changing them here
// means changing them there. A cumKhuVuc of 0 or less is bound as a typed NULL, which gives an
// employee without an area.
bool themNhanVien(const QString &id, const QString &ten, int cumKhuVuc = 2)
{
    return chay(QStringLiteral("INSERT INTO NHAN_VIEN (NHANVIENID, HO_VA_TEN, CUMKHUVUCID, SO_CMND, NGAY_CAP, NOI_CAP, "
                               "DIA_CHI_LD, TRINH_DO, NGAY_SINH) VALUES (?, ?, ?, '079123456789', '2018-05-03', "
                               "'Công an Bình Dương', '12 Lê Lợi, Thủ Dầu Một', '12/12', '1998-04-11')"),
                {id, ten, cumKhuVuc > 0 ? QVariant(cumKhuVuc) : QVariant(QVariant::Int)});
}

// A stored contract created n days ago.
bool themHopDongCu(const QString &so, const QString &nv, const QString &ten, bool thuViec, int ngayTruoc)
{
    // The time is the last second of the chosen day. With 0 days the row is stamped 23:59:59
    // today, so a list ending today must take in the whole day. With 61 days it lies one second
    // before a window that starts 60 days ago, the closest a row can come without belonging to it.
    return chay(QStringLiteral("INSERT INTO HOC_THU_VIEC (HOCTHUVIECID, NHANVIENID, TEN_NLD, LA_THU_VIEC, NGAY_TAO) "
                               "VALUES (?, ?, ?, ?, TIMESTAMP(DATE_SUB(CURDATE(), INTERVAL ? DAY), '23:59:59'))"),
                {so, nv, ten, thuViec, ngayTruoc});
}

// Returns the first cot columns of the first row. A failed query and an empty result both give an
// empty list, so callers either check the size before at() or use value(), which yields an invalid
// QVariant past the end.
QVariantList dong(const QString &sql, const QVariantList &binds, int cot)
{
    QSqlQuery q;
    q.prepare(sql);
    for (const QVariant &v : binds)
        q.addBindValue(v);
    QVariantList out;
    if (q.exec() && q.next())
        for (int i = 0; i < cot; ++i)
            out << q.value(i);
    return out;
}

template <class T>
T *w(QObject *root, const char *ten)
{
    return tim<T>(root, QLatin1String(ten));
}

// The dialogs' widgets by their kind: the period and percentage boxes are named apart.
struct TenO
{
    // These point at string literals, which live as long as the program, so a TenO can be returned
    // by value and owns nothing.
    const char *tu, *den, *phanTram;
};
TenO tenO(bool thuViec)
{
    return thuViec ? TenO{"dateEditBatDauThuViec", "dateEditThuViecDen", "doubleSpinBox"}
                   : TenO{"dateEditTuNgay", "dateEditDenNgay", "doubleSpinBoxPhanTramLuongCb"};
}

// Callers hold the dialog as a QDialog. Whoever needs a method of the concrete class must cast
// with the same thuViec value that was passed here, as kyMacDinh does.
std::unique_ptr<QDialog> taoDialog(bool thuViec, const QString &nv)
{
    if (thuViec)
        return std::make_unique<DialogThuViec>(nv);
    return std::make_unique<DialogHocThuViec>(nv);
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot ending in _data supplies
// the rows for the slot of the same name, initTestCase runs once, and init runs before every test
// and again before every data row.
class tst_hocthuviec : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void docNgay_data();
    void docNgay();
    void moDialog_data();
    void moDialog();
    void kyMacDinh_data();
    void kyMacDinh();
    void deXuatLuong_data();
    void deXuatLuong();
    void themThuViec();
    void themHocViec();
    void themLoi_data();
    void themLoi();
    void inSauKhiThem_data();
    void inSauKhiThem();
    void danhSach();
    void xoaVaIn();
    void moTuDanhSachNhanVien();
    void ngayKhongChon();
    void danhSachONgay();

private:
    // Runs f with the report engine in test mode; the json of each print, in order.
    QList<QJsonObject> inThu(const std::function<void()> &f);
    // Holds the folders that inThu prints into and removes them together with the test object.
    QTemporaryDir m_tmp;
    // Numbers the print folders. Every call of inThu gets a fresh one, otherwise the json files of
    // an earlier print would be counted again.
    int m_lanIn = 0;
};

void tst_hocthuviec::initTestCase()
{
    // Area 2 is the default of themNhanVien, and area 1 is the one an employee without an area
    // falls back to. init does not restore this table, so a test that changes it has to put it
    // back itself.
    QVERIFY(chay(QStringLiteral(
        "INSERT INTO CUM_KHU_VUC (CUMKHUVUCID, TEN_GIAM_DOC, TEN_CHUC_VU, DIEN_THOAI_CONG_TY, DIA_CHI_CONG_TY) VALUES "
        "(1, 'Giám đốc thứ nhất', 'Giám đốc', '0274 1', 'Địa chỉ một'), "
        "(2, 'Lê Thị Hồng Nhung', 'Giám đốc chi nhánh', '0251 3890 200', 'Số 25 Quốc lộ 1A, Biên Hòa')")));
}

// Makes the data rows independent of each other, even when the previous one stopped at a failed
// check.
void tst_hocthuviec::init()
{
    // The trigger goes first: one left behind by a failed xoaVaIn refuses deletes on HOC_THU_VIEC,
    // and the next statement would then fail.
    QVERIFY(chay(QStringLiteral("DROP TRIGGER IF EXISTS TR_THU")));
    QVERIFY(chay(QStringLiteral("DELETE FROM HOC_THU_VIEC")));
    // Both contract tables are emptied before NHAN_VIEN, whose ids their rows carry.
    QVERIFY(chay(QStringLiteral("DELETE FROM HOP_DONG")));
    QVERIFY(chay(QStringLiteral("DELETE FROM NHAN_VIEN")));
}

// The print folder is set just before f and cleared just after it, so f must finish its printing
// before it returns. A json file that cannot be opened is left out, and one that cannot be parsed
// still counts as an empty object, so callers check both the number of prints and their contents.
QList<QJsonObject> tst_hocthuviec::inThu(const std::function<void()> &f)
{
    const QString thuMuc = m_tmp.filePath(QStringLiteral("in%1").arg(++m_lanIn));
    // QTemporaryDir creates only its own root, so the numbered folder below it has to be made
    // here.
    QDir().mkpath(thuMuc);
    LimeReport::ReportEngine::datThuMucThu(thuMuc);
    f();
    LimeReport::ReportEngine::datThuMucThu(QString());
    QList<QJsonObject> out;
    // The order of the result is the order of the file names, not of their time stamps.
    for (const QString &ten : QDir(thuMuc).entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
        QFile t(thuMuc + QLatin1Char('/') + ten);
        if (t.open(QIODevice::ReadOnly))
            out << QJsonDocument::fromJson(t.readAll()).object();
    }
    return out;
}

namespace {

// Returns the value of the first variable with this name. A missing variable gives a marker text
// instead of an empty string, so a failed comparison shows whether the variable was absent or
// merely empty.
QString bien(const QJsonObject &js, const QString &ten)
{
    for (const QJsonValue &v : js.value(QStringLiteral("variables")).toArray())
        if (v.toObject().value(QStringLiteral("name")).toString() == ten)
            return v.toObject().value(QStringLiteral("value")).toString();
    return QStringLiteral("<none>");
}

// The json holds the path of a text file, not the text itself. An unreadable file gives an empty
// string, and the searches for expected phrases then fail.
QString vanBan(const QJsonObject &js)
{
    QFile t(js.value(QStringLiteral("text")).toString());
    return t.open(QIODevice::ReadOnly) ? QString::fromUtf8(t.readAll()) : QString();
}

} // namespace

void tst_hocthuviec::docNgay_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("ngay");
    // The stored form has no leading zeros, so month and day must be accepted with one digit as
    // well as with two.
    QTest::newRow("yyyy-M-d") << "2018-5-3" << QDate(2018, 5, 3);
    QTest::newRow("yyyy-MM-dd") << "2018-05-03" << QDate(2018, 5, 3);
    QTest::newRow("two-digit day") << "2018-12-31" << QDate(2018, 12, 31);
    // QDate() is the invalid date, and two invalid dates compare equal. These rows therefore
    // demand an invalid result for text in another order or with no content.
    QTest::newRow("not a date") << "3/5/2018" << QDate();
    QTest::newRow("empty") << "" << QDate();
}

void tst_hocthuviec::docNgay()
{
    QFETCH(QString, text);
    QTEST(HocThuViec::docNgay(text), "ngay");
}

void tst_hocthuviec::moDialog_data()
{
    QTest::addColumn<bool>("thuViec");
    QTest::addColumn<int>("luongCoBan");
    QTest::addColumn<double>("phanTram");
    // The opening values differ by kind, but one factor is zero in both: 0 at 85 % and 3,320,000
    // at 0 %. This fits the salary of 0 that moDialog expects for either dialog.
    QTest::newRow("apprenticeship") << false << 0 << 85.0;
    QTest::newRow("probation") << true << 3320000 << 0.0;
}

// Opens each dialog twice: once for an employee with an area and once for one without, to cover
// the fallback to the first area.
void tst_hocthuviec::moDialog()
{
    QFETCH(bool, thuViec);
    QVERIFY(themNhanVien("NV000101", "Nguyễn Văn An"));
    auto d = taoDialog(thuViec, QStringLiteral("NV000101"));
    QCOMPARE(d->windowTitle(), thuViec ? QStringLiteral("Thử Việc") : QStringLiteral("Dialog"));
    QTEST(w<QSpinBox>(d.get(), "spinBoxLuongCoBan")->value(), "luongCoBan");
    QTEST(w<QDoubleSpinBox>(d.get(), tenO(thuViec).phanTram)->value(), "phanTram");
    // Opening proposes no salary and no words.
    QCOMPARE(w<QSpinBox>(d.get(), "spinBoxLuong")->value(), 0);
    QVERIFY(w<QLineEdit>(d.get(), "lineEditTienChuCong")->text().isEmpty());
    QVERIFY(w<QPushButton>(d.get(), "pushButtonIn")->isHidden());

    // The employee's particulars; the issue date is read from its stored form "2018-5-3".
    QCOMPARE(w<QLineEdit>(d.get(), "lineEditMaNV")->text(), QStringLiteral("NV000101"));
    QCOMPARE(w<QLineEdit>(d.get(), "lineEditTenNV")->text(), QStringLiteral("Nguyễn Văn An"));
    QCOMPARE(w<QLineEdit>(d.get(), "lineEditSOCMND")->text(), QStringLiteral("079123456789"));
    QCOMPARE(w<QLineEdit>(d.get(), "lineEditNoiCap")->text(), QStringLiteral("Công an Bình Dương"));
    QCOMPARE(w<QDateEdit>(d.get(), "dateEditNgayCap")->date(), QDate(2018, 5, 3));
    QCOMPARE(w<QLineEdit>(d.get(), "lineEditTrinhDo")->text(), QStringLiteral("12/12"));
    // The birth date is shown with the day first: the stored 1998-04-11 becomes 11/04/1998.
    QCOMPARE(w<QLineEdit>(d.get(), "lineEditNgaySinh")->text(), QStringLiteral("11/04/1998"));
    // The company block: the area's director, address and telephone.
    QCOMPARE(w<QLineEdit>(d.get(), "lineEditTenGiamDoc")->text(), QStringLiteral("Lê Thị Hồng Nhung"));
    QCOMPARE(w<QLineEdit>(d.get(), "lineEditDiaChiCty")->text(), QStringLiteral("Số 25 Quốc lộ 1A, Biên Hòa"));
    QCOMPARE(w<QLineEdit>(d.get(), "lineEditDienThoaiCty")->text(), QStringLiteral("0251 3890 200"));
    // Area 2 stores "Giám đốc chi nhánh" as its title, yet the box is expected to read "Giám đốc",
    // so this box is not a copy of TEN_CHUC_VU.
    QCOMPARE(w<QLineEdit>(d.get(), "lineEditChucVu")->text(), QStringLiteral("Giám đốc"));
    // Area 2 was inserted without a TEN_CONG_TY, so this is the name expected when the area
    // supplies none. The second dialog below covers an area that has its own.
    QCOMPARE(w<QLineEdit>(d.get(), "lineEditTenCongTy")->text(), QStringLiteral("CÔNG TY CỔ PHẦN VELMAR"));

    // An employee without an area gets the first one, and its company's name.
    QVERIFY(themNhanVien("NV000102", "Trần Thị Bình", 0));
    QVERIFY(chay(QStringLiteral("UPDATE CUM_KHU_VUC SET TEN_CONG_TY = 'Công ty TNHH Xe tải Qelvo' WHERE CUMKHUVUCID = 1")));
    auto d2 = taoDialog(thuViec, QStringLiteral("NV000102"));
    // The name is cleared before the comparisons, because a failed QCOMPARE leaves the function at
    // once and init would not undo the change for later tests. The dialog must therefore have read
    // the name while it was being built.
    QVERIFY(chay(QStringLiteral("UPDATE CUM_KHU_VUC SET TEN_CONG_TY = NULL")));
    QCOMPARE(w<QLineEdit>(d2.get(), "lineEditTenGiamDoc")->text(), QStringLiteral("Giám đốc thứ nhất"));
    QCOMPARE(w<QLineEdit>(d2.get(), "lineEditTenCongTy")->text(), QStringLiteral("Công ty TNHH Xe tải Qelvo"));
}

void tst_hocthuviec::kyMacDinh_data()
{
    QTest::addColumn<bool>("thuViec");
    QTest::addColumn<QDate>("homNay");
    QTest::addColumn<QDate>("den");
    // The end is the same day one month later for an apprenticeship and two months later for a
    // probation, cut back to the last day of a shorter month. So 31 January gives 28 February, or
    // 29 in a leap year, and 31 December plus two months also gives 28 February.
    QTest::newRow("apprenticeship 31 January") << false << QDate(2019, 1, 31) << QDate(2019, 2, 28);
    QTest::newRow("apprenticeship, leap year") << false << QDate(2024, 1, 31) << QDate(2024, 2, 29);
    QTest::newRow("probation 31 December") << true << QDate(2018, 12, 31) << QDate(2019, 2, 28);
    // Where the day exists in the target month it is kept: 15 March leads to 15 May, not 14 May.
    QTest::newRow("probation 15 March") << true << QDate(2018, 3, 15) << QDate(2018, 5, 15);
}

// The dialog fills in a period from today's date when it is built. The month-end cases need a
// chosen "today", so they go through datKyMacDinh.
void tst_hocthuviec::kyMacDinh()
{
    QFETCH(bool, thuViec);
    QFETCH(QDate, homNay);
    QVERIFY(themNhanVien("NV000101", "Nguyễn Văn An"));
    auto d = taoDialog(thuViec, QStringLiteral("NV000101"));
    // Built today.
    QCOMPARE(w<QDateEdit>(d.get(), tenO(thuViec).tu)->date(), QDate::currentDate());
    QCOMPARE(w<QDateEdit>(d.get(), tenO(thuViec).den)->date(), QDate::currentDate().addMonths(thuViec ? 2 : 1));
    // datKyMacDinh is not part of QDialog. The cast is valid because taoDialog chose the class
    // from the same flag.
    if (thuViec)
        static_cast<DialogThuViec *>(d.get())->datKyMacDinh(homNay);
    else
        static_cast<DialogHocThuViec *>(d.get())->datKyMacDinh(homNay);
    QCOMPARE(w<QDateEdit>(d.get(), tenO(thuViec).tu)->date(), homNay);
    QTEST(w<QDateEdit>(d.get(), tenO(thuViec).den)->date(), "den");
    // Moving the start leaves the end where it is.
    w<QDateEdit>(d.get(), tenO(thuViec).tu)->setDate(homNay.addDays(3));
    QTEST(w<QDateEdit>(d.get(), tenO(thuViec).den)->date(), "den");
}

void tst_hocthuviec::deXuatLuong_data()
{
    QTest::addColumn<bool>("thuViec");
    QTest::addColumn<int>("luongCoBan");
    QTest::addColumn<double>("phanTram");
    QTest::addColumn<int>("luong");
    QTest::addColumn<QString>("chu");
    // Both dialogs must propose the same salary for the same input, so the four cases are added
    // once for each kind, eight rows in all. addRow takes a printf format, hence the doubled
    // percent signs.
    for (bool tv : {false, true}) {
        const char *k = tv ? "probation" : "apprenticeship";
        QTest::addRow("%s 5,000,000 at 85 %%", k) << tv << 5000000 << 85.0 << 4250000
                                                 << "Bốn triệu hai trăm năm mươi nghìn đồng";
        QTest::addRow("%s 3,000,000 at 85.5 %%", k) << tv << 3000000 << 85.5 << 2565000
                                                   << "Hai triệu năm trăm sáu mươi lăm nghìn đồng";
        // 85.5 % of 3,333,333 is 2,849,999.715. The fraction is dropped, giving 2,849,999, where
        // rounding would give 2,850,000.
        QTest::addRow("%s truncated", k) << tv << 3333333 << 85.5 << 2849999
                                        << "Hai triệu tám trăm bốn mươi chín nghìn chín trăm chín mươi chín đồng";
        // 8.3 has no exact binary form. If the product came out a hair below 83,000, dropping the
        // fraction would lose a whole đồng and give 82,999, so this row pins the exact result.
        QTest::addRow("%s 8.3 %% of 1,000,000", k) << tv << 1000000 << 8.3 << 83000 << "Tám mươi ba nghìn đồng";
    }
}

// Checks the calculation alone first and then through the widgets, so a failure shows whether the
// formula or the wiring of the boxes is at fault.
void tst_hocthuviec::deXuatLuong()
{
    QFETCH(bool, thuViec);
    QFETCH(int, luongCoBan);
    QFETCH(double, phanTram);
    QFETCH(int, luong);
    QCOMPARE(HocThuViec::deXuatLuong(luongCoBan, phanTram), qint64(luong));

    QVERIFY(themNhanVien("NV000101", "Nguyễn Văn An"));
    auto d = taoDialog(thuViec, QStringLiteral("NV000101"));
    auto *coBan = w<QSpinBox>(d.get(), "spinBoxLuongCoBan");
    auto *pct = w<QDoubleSpinBox>(d.get(), tenO(thuViec).phanTram);
    auto *o = w<QSpinBox>(d.get(), "spinBoxLuong");
    auto *chu = w<QLineEdit>(d.get(), "lineEditTienChuCong");
    // The percentage is set before the base, so the change of the base is the last one and the
    // proposal is worked out from both expected values.
    pct->setValue(phanTram);
    coBan->setValue(luongCoBan);
    QCOMPARE(o->value(), luong);
    QTEST(chu->text(), "chu");

    // A typed salary writes its own words and stands until the base or percentage moves.
    o->setValue(1000000);
    QCOMPARE(chu->text(), QStringLiteral("Một triệu đồng"));
    // The words are altered by hand to show that a new proposal overwrites them. In the first case
    // the base becomes 5,001,000, the salary 4,250,850, and the words follow.
    chu->setText(QStringLiteral("sửa tay"));
    coBan->setValue(luongCoBan + 1000);
    QCOMPARE(o->value(), int(HocThuViec::deXuatLuong(luongCoBan + 1000, phanTram)));
    QCOMPARE(chu->text(), Common::docso(quint64(o->value())));
    // A proposal equal to the salary shown changes nothing, so hand-edited words stay.
    const int sau = int(HocThuViec::deXuatLuong(luongCoBan + 2000, phanTram));
    o->setValue(sau);
    chu->setText(QStringLiteral("sửa tay"));
    coBan->setValue(luongCoBan + 2000);
    QCOMPARE(o->value(), sau);
    QCOMPARE(chu->text(), QStringLiteral("sửa tay"));
}

// Stores a probation contract through the dialog and checks both places it writes to: the contract
// row and the employee's own probation dates.
void tst_hocthuviec::themThuViec()
{
    QVERIFY(themNhanVien("NV000101", "Nguyễn Văn An"));
    DialogThuViec d(QStringLiteral("NV000101"));
    // The dialog has to be shown, because a child widget counts as visible only while its window
    // is, and the check on the print button below relies on that.
    d.show();
    QVERIFY(datText(&d, "lineEditSoHD", "01/HĐTV"));
    w<QDateEdit>(&d, "dateEditBatDauThuViec")->setDate(QDate(2018, 5, 3));
    w<QDateEdit>(&d, "dateEditThuViecDen")->setDate(QDate(2018, 7, 2));
    w<QSpinBox>(&d, "spinBoxLuongCoBan")->setValue(5000000);
    w<QDoubleSpinBox>(&d, "doubleSpinBox")->setValue(85);
    QVERIFY(datText(&d, "lineEditThoiGianString", "02 tháng"));
    QVERIFY(datText(&d, "lineEditChucDanh", "Nhân viên kinh doanh"));
    QVERIFY(datText(&d, "lineEditNoiPhuongTienDiLai", "Xe máy cá nhân"));
    QVERIFY(bam(&d, "pushButtonThem"));
    QVERIFY(w<QPushButton>(&d, "pushButtonIn")->isVisible());

    // The checks below go by position, so a column added to or moved in this SELECT shifts every
    // index after it. The IS NULL and IS NOT NULL columns arrive as 1 or 0.
    const QVariantList r = dong(
        QStringLiteral("SELECT THU_VIEC_TU, THU_VIEC_DEN, LA_THU_VIEC, HOC_VIEC_TU_NGAY IS NULL, HOC_VIEC_DEN_NGAY IS NULL, "
                       "TIEN_LUONG, MUC_LUONG, QUY_DINH_LUONG_CB_HT, PHAN_TRAM_CUA_LUONG_CB, TIEN_CHU_CONG, NGANH_NLD IS NULL, "
                       "NGAY_CAP_CMND_NLD, TEN_NLD, CHUC_DANH, TEN_GIAM_DOC, GHI_CHU IS NULL, NGAY_TAO IS NOT NULL, "
                       "NHANVIENID FROM HOC_THU_VIEC WHERE HOCTHUVIECID = ?"),
        {QStringLiteral("01/HĐTV")}, 18);
    // Stops here when no row was found, since at() on a list that is too short aborts the program.
    QCOMPARE(r.size(), 18);
    // A probation period is stored as text with the day first and leading zeros, unlike the
    // apprenticeship period, which themHocViec expects as "2018-5-3".
    QCOMPARE(r.at(0).toString(), QStringLiteral("03/05/2018"));
    QCOMPARE(r.at(1).toString(), QStringLiteral("02/07/2018"));
    QCOMPARE(r.at(2).toBool(), true);
    QCOMPARE(r.at(3).toBool(), true);
    QCOMPARE(r.at(4).toBool(), true);
    // The same amount goes into TIEN_LUONG and MUC_LUONG: 85 % of 5,000,000 is 4,250,000.
    QCOMPARE(r.at(5).toLongLong(), 4250000);
    QCOMPARE(r.at(6).toLongLong(), 4250000);
    QCOMPARE(r.at(7).toLongLong(), 5000000);
    QCOMPARE(r.at(8).toDouble(), 85.0);
    QCOMPARE(r.at(9).toString(), QStringLiteral("Bốn triệu hai trăm năm mươi nghìn đồng"));
    QCOMPARE(r.at(10).toBool(), true);
    // The issue date is text without leading zeros, one of the forms that docNgay reads back.
    QCOMPARE(r.at(11).toString(), QStringLiteral("2018-5-3"));
    QCOMPARE(r.at(12).toString(), QStringLiteral("Nguyễn Văn An"));
    QCOMPARE(r.at(13).toString(), QStringLiteral("Nhân viên kinh doanh"));
    QCOMPARE(r.at(14).toString(), QStringLiteral("Lê Thị Hồng Nhung"));
    QCOMPARE(r.at(15).toBool(), true);
    QCOMPARE(r.at(16).toBool(), true);
    QCOMPARE(r.at(17).toString(), QStringLiteral("NV000101"));
    const QVariantList nv = dong(QStringLiteral("SELECT THU_VIEC_TU, THU_VIEC_DEN, HOC_VIEC_TU FROM NHAN_VIEN "
                                                "WHERE NHANVIENID = ?"),
                                 {QStringLiteral("NV000101")}, 3);
    // In the employee's row the dates are compared as dates, not as text, and the apprenticeship
    // start must stay empty for a probation contract.
    QCOMPARE(nv.value(0).toDate(), QDate(2018, 5, 3));
    QCOMPARE(nv.value(1).toDate(), QDate(2018, 7, 2));
    QVERIFY(nv.value(2).isNull());
}

// Opens the dialog for one employee and then types the code of another, so it can tell whether the
// saved data follows the box or the code passed to the constructor.
void tst_hocthuviec::themHocViec()
{
    QVERIFY(themNhanVien("NV000101", "Nguyễn Văn An"));
    QVERIFY(themNhanVien("NV000102", "Trần Thị Bình"));
    DialogHocThuViec d(QStringLiteral("NV000101"));
    d.show();
    // The typed code is the one the contract and the dates go to.
    QVERIFY(datText(&d, "lineEditMaNV", "NV000102"));
    QVERIFY(datText(&d, "lineEditSoHD", "01/HĐHV"));
    w<QDateEdit>(&d, "dateEditTuNgay")->setDate(QDate(2018, 5, 3));
    w<QDateEdit>(&d, "dateEditDenNgay")->setDate(QDate(2018, 6, 2));
    w<QSpinBox>(&d, "spinBoxLuongCoBan")->setValue(3000000);
    w<QDoubleSpinBox>(&d, "doubleSpinBoxPhanTramLuongCb")->setValue(85.5);
    QVERIFY(bam(&d, "pushButtonThem"));
    QVERIFY(w<QPushButton>(&d, "pushButtonIn")->isVisible());

    // No WHERE is needed, because init emptied the table and this dialog has stored the only
    // contract.
    const QVariantList r = dong(QStringLiteral("SELECT NHANVIENID, LA_THU_VIEC, HOC_VIEC_TU_NGAY, HOC_VIEC_DEN_NGAY, "
                                               "THU_VIEC_TU IS NULL, THU_VIEC_DEN IS NULL, TIEN_LUONG, "
                                               "PHAN_TRAM_CUA_LUONG_CB, TIEN_CHU_CONG FROM HOC_THU_VIEC"),
                                {}, 9);
    QCOMPARE(r.value(0).toString(), QStringLiteral("NV000102"));
    QCOMPARE(r.value(1).toBool(), false);
    // The apprenticeship period is stored year first without leading zeros, and the two probation
    // columns stay empty.
    QCOMPARE(r.value(2).toString(), QStringLiteral("2018-5-3"));
    QCOMPARE(r.value(3).toString(), QStringLiteral("2018-6-2"));
    QCOMPARE(r.value(4).toBool(), true);
    QCOMPARE(r.value(5).toBool(), true);
    QCOMPARE(r.value(6).toLongLong(), 2565000);
    QCOMPARE(r.value(7).toDouble(), 85.5);
    QCOMPARE(r.value(8).toString(), QStringLiteral("Hai triệu năm trăm sáu mươi lăm nghìn đồng"));
    const QVariantList nv = dong(QStringLiteral("SELECT HOC_VIEC_TU, HOC_VIEC_DEN, THU_VIEC_TU FROM NHAN_VIEN "
                                                "WHERE NHANVIENID = ?"),
                                 {QStringLiteral("NV000102")}, 3);
    QCOMPARE(nv.value(0).toDate(), QDate(2018, 5, 3));
    QCOMPARE(nv.value(1).toDate(), QDate(2018, 6, 2));
    QVERIFY(nv.value(2).isNull());
    // The employee the dialog was opened for must remain untouched.
    QVERIFY(giaTri(QStringLiteral("SELECT HOC_VIEC_TU FROM NHAN_VIEN WHERE NHANVIENID = 'NV000101'")).isNull());
}

void tst_hocthuviec::themLoi_data()
{
    QTest::addColumn<bool>("thuViec");
    QTest::newRow("apprenticeship") << false;
    QTest::newRow("probation") << true;
}

// Walks one dialog through three refusals and a final success, which also shows that it stays
// usable after each failure.
void tst_hocthuviec::themLoi()
{
    QFETCH(bool, thuViec);
    QVERIFY(themNhanVien("NV000101", "Nguyễn Văn An"));
    QVERIFY(themHopDongCu(QStringLiteral("DA-CO"), QStringLiteral("NV000101"), QStringLiteral("An"), false, 5));
    auto d = taoDialog(thuViec, QStringLiteral("NV000101"));
    d->show();
    // Must exist before the first press of the button, so that it sees the message boxes. Its
    // count runs on through the whole test, hence waitFor with 1, 2 and 3.
    DialogResponder r;
    const auto soDong = []() { return giaTri(QStringLiteral("SELECT COUNT(*) FROM HOC_THU_VIEC")).toInt(); };

    // An empty number is refused before anything is sent.
    QVERIFY(datText(d.get(), "lineEditSoHD", "  "));
    QVERIFY(bam(d.get(), "pushButtonThem"));
    QVERIFY(r.waitFor(1));
    QCOMPARE(r.last().title, QStringLiteral("Lỗi tạo hợp đồng"));
    QCOMPARE(r.last().text, QStringLiteral("Chưa nhập số hợp đồng"));

    // A number already stored: a warning, and the employee's dates stay empty.
    QVERIFY(datText(d.get(), "lineEditSoHD", "DA-CO"));
    QVERIFY(bam(d.get(), "pushButtonThem"));
    QVERIFY(r.waitFor(2));
    QCOMPARE(r.last().title, QStringLiteral("Lỗi tạo hợp đồng"));
    QVERIFY(r.last().text.startsWith(QStringLiteral("Không thể tạo hợp đồng lúc này")));
    // The table holds a single employee, so no WHERE is needed. COALESCE is null only if both
    // start dates are.
    QVERIFY(giaTri(QStringLiteral("SELECT COALESCE(HOC_VIEC_TU, THU_VIEC_TU) FROM NHAN_VIEN")).isNull());

    // The employee update failing leaves no contract row.
    QVERIFY(chay(QStringLiteral("CREATE TRIGGER TR_THU BEFORE UPDATE ON NHAN_VIEN FOR EACH ROW "
                                "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'thu'")));
    QVERIFY(datText(d.get(), "lineEditSoHD", "MOI"));
    QVERIFY(bam(d.get(), "pushButtonThem"));
    QVERIFY(r.waitFor(3));
    QCOMPARE(r.last().title, QStringLiteral("Lỗi tạo hợp đồng"));
    QCOMPARE(soDong(), 1);
    QVERIFY(w<QPushButton>(d.get(), "pushButtonIn")->isHidden());
    QVERIFY(d->isVisible());

    // Corrected, the same dialog stores it.
    QVERIFY(chay(QStringLiteral("DROP TRIGGER TR_THU")));
    // The number "MOI" is still in its box from the failed attempt, so pressing the button again
    // is enough.
    QVERIFY(bam(d.get(), "pushButtonThem"));
    QCOMPARE(soDong(), 2);
    QVERIFY(w<QPushButton>(d.get(), "pushButtonIn")->isVisible());
    // Still three, so the successful save opened no message box.
    QCOMPARE(r.seen.size(), 3);
}

void tst_hocthuviec::inSauKhiThem_data()
{
    QTest::addColumn<bool>("thuViec");
    QTest::addColumn<QString>("mau");
    QTest::addColumn<QString>("bien");
    QTest::addColumn<QStringList>("chu");
    // The period is expected in print with the day first for both kinds, although the two store it
    // in different text forms.
    QTest::newRow("apprenticeship") << false << "thu_hoc_viec.lrxml" << "hocthuviecid"
                                    << QStringList{"HỢP ĐỒNG HỌC VIỆC", "từ ngày 03/05/2018 đến hết ngày 02/06/2018",
                                                   "cấp ngày: 03/05/2018"};
    QTest::newRow("probation") << true << "thu_viec.lrxml" << "thuviecid"
                               << QStringList{"HỢP ĐỒNG THỬ VIỆC", "từ ngày 03/05/2018 đến hết ngày 02/06/2018",
                                              "cấp ngày: 03/05/2018"};
}

// Saves a contract and prints it with the button that appears afterwards, then checks the
// template, the variable handed to it and the finished text.
void tst_hocthuviec::inSauKhiThem()
{
    QFETCH(bool, thuViec);
    QFETCH(QString, mau);
    QVERIFY(themNhanVien("NV000101", "Nguyễn Văn An"));
    auto d = taoDialog(thuViec, QStringLiteral("NV000101"));
    d->show();
    QVERIFY(w<QPushButton>(d.get(), "pushButtonIn")->isHidden());
    QVERIFY(datText(d.get(), "lineEditSoHD", "05/HĐ"));
    w<QDateEdit>(d.get(), tenO(thuViec).tu)->setDate(QDate(2018, 5, 3));
    w<QDateEdit>(d.get(), tenO(thuViec).den)->setDate(QDate(2018, 6, 2));
    w<QSpinBox>(d.get(), "spinBoxLuongCoBan")->setValue(5000000);
    w<QDoubleSpinBox>(d.get(), tenO(thuViec).phanTram)->setValue(85);
    QVERIFY(bam(d.get(), "pushButtonThem"));
    auto *in = w<QPushButton>(d.get(), "pushButtonIn");
    QVERIFY(in->isVisible());

    const QList<QJsonObject> js = inThu([in]() { in->click(); });
    QCOMPARE(js.size(), 1);
    // The error text doubles as the failure message, so a broken template explains itself in the
    // test log.
    QVERIFY2(js.first().value(QStringLiteral("error")).toString().isEmpty(),
             qPrintable(js.first().value(QStringLiteral("error")).toString()));
    QCOMPARE(js.first().value(QStringLiteral("action")).toString(), QStringLiteral("preview"));
    QVERIFY(js.first().value(QStringLiteral("template")).toString().endsWith(QStringLiteral("/reports/") + mau));
    QFETCH(QString, bien);
    // The fetched column is also called bien and hides the helper function, so the function has to
    // be reached through the global scope.
    QCOMPARE(::bien(js.first(), bien), QStringLiteral("05/HĐ"));
    // simplified() turns line breaks and runs of blanks into single spaces, so a phrase that the
    // layout wraps over two lines is still found.
    const QString vb = vanBan(js.first()).simplified();
    QFETCH(QStringList, chu);
    for (const QString &s : chu + QStringList{QStringLiteral("Số: 05/HĐ"), QStringLiteral("Nguyễn Văn An"),
                                              QStringLiteral("Lê Thị Hồng Nhung"), QStringLiteral("4.250.000"),
                                              QStringLiteral("Bốn triệu hai trăm năm mươi nghìn đồng"),
                                              QStringLiteral("CÔNG TY CỔ PHẦN VELMAR")})
        QVERIFY2(vb.contains(s), qPrintable(s + QStringLiteral(" in ") + vb.left(600)));
}

// The four contracts are 0, 60, 61 and 400 days old, placed around the edge of the default period
// so that an error of one day changes the list.
void tst_hocthuviec::danhSach()
{
    QVERIFY(themNhanVien("NV000101", "Nguyễn Văn An"));
    QVERIFY(themNhanVien("NV000102", "Trần Thị Bình"));
    QVERIFY(themHopDongCu(QStringLiteral("HV-HOMNAY"), QStringLiteral("NV000102"), QStringLiteral("Trần Thị Bình"), false, 0));
    QVERIFY(themHopDongCu(QStringLiteral("TV-60"), QStringLiteral("NV000101"), QStringLiteral("Nguyễn Văn An"), true, 60));
    QVERIFY(themHopDongCu(QStringLiteral("TV-61"), QStringLiteral("NV000101"), QStringLiteral("Nguyễn Văn An"), true, 61));
    // The name on this contract differs from the name in the employee's file. Finding it by "O'Ne"
    // shows that the search looks at the name stored with the contract.
    QVERIFY(themHopDongCu(QStringLiteral("HV-CU"), QStringLiteral("NV000101"), QStringLiteral("Lê Văn Bảy O'Neil"), false, 400));

    FormQuanLyHocThuViec f;
    f.show();
    QCOMPARE(f.windowTitle(), QStringLiteral("Học thử việc"));
    QSqlQueryModel *m = f.danhSach();
    // The last 60 days, today included, ordered by employee then number.
    QCOMPARE(w<QDateEdit>(&f, "dateEditDenNgay")->date(), QDate::currentDate());
    QCOMPARE(w<QDateEdit>(&f, "dateEditTuNgay")->date(), QDate::currentDate().addDays(-60));
    // TV-60 lies on the first day of the period and is included, while TV-61 is a day too old. It
    // stands before HV-HOMNAY because NV000101 sorts before NV000102.
    QCOMPARE(cotCuaMoHinh(m, 0), (QStringList{"TV-60", "HV-HOMNAY"}));
    QCOMPARE(m->columnCount(), 18);
    QCOMPARE(m->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Số HĐ"));
    QCOMPARE(m->headerData(10, Qt::Horizontal).toString(), QStringLiteral("Mức lương thử việc"));
    QCOMPARE(m->headerData(16, Qt::Horizontal).toString(), QStringLiteral("Ghi chú"));
    QCOMPARE(m->headerData(17, Qt::Horizontal).toString(), QStringLiteral("Thử việc"));

    // A start after the end lists nothing; the dates search as soon as editing ends.
    auto *tu = w<QDateEdit>(&f, "dateEditTuNgay");
    tu->setDate(QDate::currentDate().addDays(1));
    // setDate does not emit editingFinished, which normally follows Enter or a loss of focus, so
    // the signal is raised by name.
    QMetaObject::invokeMethod(tu, "editingFinished");
    QCOMPARE(m->rowCount(), 0);
    tu->setDate(QDate::currentDate().addDays(-61));
    QMetaObject::invokeMethod(tu, "editingFinished");
    QCOMPARE(cotCuaMoHinh(m, 0), (QStringList{"TV-60", "TV-61", "HV-HOMNAY"}));

    // The name search ignores the dates; a quote is just a character.
    QVERIFY(datText(&f, "lineEditTen", "Văn"));
    QVERIFY(bam(&f, "pushButtonTim"));
    // HV-CU is 400 days old and appears although the date boxes start 61 days ago. HV-HOMNAY drops
    // out because its name has no "Văn".
    QCOMPARE(cotCuaMoHinh(m, 0), (QStringList{"HV-CU", "TV-60", "TV-61"}));
    QVERIFY(datText(&f, "lineEditTen", "O'Ne"));
    QVERIFY(bam(&f, "pushButtonTim"));
    QCOMPARE(cotCuaMoHinh(m, 0), (QStringList{"HV-CU"}));
    // Leaving a date edit unchanged (a dialog taking the focus) keeps the name search.
    QMetaObject::invokeMethod(tu, "editingFinished");
    QCOMPARE(cotCuaMoHinh(m, 0), (QStringList{"HV-CU"}));
    // The headers stay for later searches.
    QCOMPARE(m->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Họ và tên"));
}

// Follows the row menu of the list: printing either kind, declining a deletion, confirming it, and
// having it refused by the database.
void tst_hocthuviec::xoaVaIn()
{
    QVERIFY(themNhanVien("NV000101", "Nguyễn Văn An"));
    QVERIFY(themHopDongCu(QStringLiteral("HV-1"), QStringLiteral("NV000101"), QStringLiteral("Nguyễn Văn An"), false, 1));
    QVERIFY(themHopDongCu(QStringLiteral("TV-1"), QStringLiteral("NV000101"), QStringLiteral("Nguyễn Văn An"), true, 2));
    // At 200 days this contract is outside the default period, so it is missing from the first
    // list and turns up only in the name search.
    QVERIFY(themHopDongCu(QStringLiteral("TV-2"), QStringLiteral("NV000101"), QStringLiteral("Nguyễn Văn An"), true, 200));
    // Gives the only employee a probation date, so the test can check further down that deleting a
    // contract leaves it alone.
    QVERIFY(chay(QStringLiteral("UPDATE NHAN_VIEN SET THU_VIEC_TU = '2018-05-03'")));
    FormQuanLyHocThuViec f;
    f.show();
    auto *bang = w<QTableView>(&f, "tableView");
    QSqlQueryModel *m = f.danhSach();
    QCOMPARE(cotCuaMoHinh(m, 0), (QStringList{"HV-1", "TV-1"}));

    // The row headers carry the menu: "Xóa" then "In".
    QCOMPARE(bang->verticalHeader()->contextMenuPolicy(), Qt::CustomContextMenu);
    QCOMPARE(f.menu()->actions().size(), 2);
    QCOMPARE(f.menu()->actions().at(0)->text(), QStringLiteral("Xóa"));
    QCOMPARE(f.menu()->actions().at(1)->text(), QStringLiteral("In"));
    QCOMPARE(bang->contextMenuPolicy(), Qt::DefaultContextMenu);

    // "In" picks the template by the row's kind.
    const auto inDong = [&](int row) {
        bang->setCurrentIndex(m->index(row, 0));
        return inThu([&]() { w<QAction>(&f, "actionIn")->trigger(); });
    };
    QList<QJsonObject> js = inDong(0);
    QCOMPARE(js.size(), 1);
    QVERIFY(js.first().value(QStringLiteral("template")).toString().endsWith(QStringLiteral("thu_hoc_viec.lrxml")));
    QCOMPARE(bien(js.first(), QStringLiteral("hocthuviecid")), QStringLiteral("HV-1"));
    js = inDong(1);
    QCOMPARE(js.size(), 1);
    // The kind of the row decides both the template and the name of the variable that carries the
    // contract number.
    QVERIFY(js.first().value(QStringLiteral("template")).toString().endsWith(QStringLiteral("/thu_viec.lrxml")));
    QCOMPARE(bien(js.first(), QStringLiteral("thuviecid")), QStringLiteral("TV-1"));

    // "Không" keeps the row; "Đồng ý xóa!" deletes it and runs the same search again.
    QVERIFY(datText(&f, "lineEditTen", "An"));
    QVERIFY(bam(&f, "pushButtonTim"));
    QCOMPARE(cotCuaMoHinh(m, 0), (QStringList{"HV-1", "TV-1", "TV-2"}));
    bang->setCurrentIndex(m->index(2, 0));
    DialogResponder r;
    // The answer is set before the action is triggered, because the question comes up in response
    // to it.
    r.thenPressText(QStringLiteral("Không"));
    w<QAction>(&f, "actionXoa")->trigger();
    QVERIFY(r.waitFor(1));
    QCOMPARE(r.last().text, QStringLiteral("Bạn có chắc xóa dữ liêu học thử việc này không?"));
    QCOMPARE(m->rowCount(), 3);
    r.thenPressText(QStringLiteral("Đồng ý xóa!"));
    // The declined attempt left row 2 selected, so the same contract is offered for deletion
    // again.
    w<QAction>(&f, "actionXoa")->trigger();
    QVERIFY(r.waitFor(2));
    QCOMPARE(cotCuaMoHinh(m, 0), (QStringList{"HV-1", "TV-1"}));
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM HOC_THU_VIEC")).toInt(), 2);
    // The employee's dates stay.
    QCOMPARE(giaTri(QStringLiteral("SELECT THU_VIEC_TU FROM NHAN_VIEN")).toDate(), QDate(2018, 5, 3));

    // A refused delete warns and leaves the list.
    QVERIFY(chay(QStringLiteral("CREATE TRIGGER TR_THU BEFORE DELETE ON HOC_THU_VIEC FOR EACH ROW "
                                "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'thu'")));
    // The list was loaded anew after the deletion, so a row has to be selected again.
    bang->setCurrentIndex(m->index(0, 0));
    r.thenPressText(QStringLiteral("Đồng ý xóa!"));
    w<QAction>(&f, "actionXoa")->trigger();
    // Waits for 4, not 3: the third box is the confirmation and the fourth is the warning that
    // follows the refused delete.
    QVERIFY(r.waitFor(4));
    QCOMPARE(r.last().title, QStringLiteral("Loi xoa"));
    QCOMPARE(r.last().text, QStringLiteral("Khong the xoa hoc thu viec nay. Xin thu lai sau"));
    QCOMPARE(m->rowCount(), 2);
}

void tst_hocthuviec::moTuDanhSachNhanVien()
{
    QVERIFY(themNhanVien("NV000101", "Nguyễn Văn An"));
    QVERIFY(chay(QStringLiteral("UPDATE NHAN_VIEN SET ID_HOP_DONG_HT = 'X'")));
    // The login comes before the form is built. The second half of the test repeats this order
    // with fewer rights and a new form.
    QVERIFY(dangNhapVoiQuyen(QStringLiteral("htv-ds"), {QUYEN_TAO_HD_THU_VIEC, QUYEN_TIM_VA_XEM}));
    FormNhanVien f;
    f.show();
    w<QCheckBox>(&f, "checkBoxtatca")->click();
    auto *bang = w<QTableView>(&f, "tableView");
    QCOMPARE(bang->model()->rowCount(), 1);
    bamPhaiDauDong(bang, 0);

    // Each entry opens a new modeless window for the chosen employee.
    const QList<std::pair<const char *, const char *>> muc = {{"actionHocThuViec", "DialogHocThuViec"},
                                                              {"actionThuViec", "DialogThuViec"}};
    for (const auto &p : muc) {
        QAction *a = w<QAction>(f.menu(), p.first);
        QVERIFY(a->isEnabled());
        a->trigger();
        // Triggering a second time shows that an open window neither blocks the action nor is
        // reused, so two windows are expected.
        a->trigger();
        // A QPointer becomes null when its object is destroyed, which is how the test later
        // notices that the windows are gone.
        QList<QPointer<QDialog>> mo;
        // The action hands back no pointer, so the windows are looked up among the top-level
        // widgets by class name. Hidden ones are passed over.
        for (QWidget *t : QApplication::topLevelWidgets())
            if (QLatin1String(t->metaObject()->className()) == QLatin1String(p.second) && t->isVisible())
                mo << qobject_cast<QDialog *>(t);
        QCOMPARE(mo.size(), 2);
        for (const QPointer<QDialog> &d : mo) {
            QVERIFY(!d->isModal());
            // Without a parent nobody else would delete the window, so it has to delete itself
            // when closed.
            QVERIFY(!d->parentWidget());
            QCOMPARE(w<QLineEdit>(d, "lineEditMaNV")->text(), QStringLiteral("NV000101"));
            d->close();
        }
        // Deletion on close happens later, from the event loop, so the check is repeated while
        // events are processed.
        QTRY_VERIFY(std::all_of(mo.begin(), mo.end(), [](const QPointer<QDialog> &d) { return d.isNull(); }));
    }

    // Without the right both entries are disabled.
    QVERIFY(dangNhapVoiQuyen(QStringLiteral("htv-khong"), {QUYEN_TIM_VA_XEM}));
    FormNhanVien f2;
    QVERIFY(!w<QAction>(f2.menu(), "actionHocThuViec")->isEnabled());
    QVERIFY(!w<QAction>(f2.menu(), "actionThuViec")->isEnabled());
}

// An employee whose file holds no identity-card issue date: the contract, apprenticeship and
// probation dialogs show "Null" for it and store none; one with a date shows and stores it.
void tst_hocthuviec::ngayKhongChon()
{
    QVERIFY(themNhanVien("NV000101", "Nguyễn Văn An"));
    QVERIFY(chay(QStringLiteral("UPDATE NHAN_VIEN SET NGAY_CAP = NULL WHERE NHANVIENID = 'NV000101'")));
    for (bool thuViec : {true, false}) {
        // Both contracts end up in the same table within one test, and a number may be used only
        // once there, whatever the kind.
        const QString so = thuViec ? QStringLiteral("NC/HĐTV") : QStringLiteral("NC/HĐHV");
        std::unique_ptr<QDialog> d = taoDialog(thuViec, QStringLiteral("NV000101"));
        d->show();
        auto *cap = w<QDateEditEx>(d.get(), "dateEditNgayCap");
        QVERIFY(cap);
        QCOMPARE(cap->text(), QStringLiteral("Null"));
        QVERIFY(datText(d.get(), "lineEditSoHD", so));
        QVERIFY(bam(d.get(), "pushButtonThem"));
        QVERIFY(w<QPushButton>(d.get(), "pushButtonIn")->isVisible());
        // A missing row would give an invalid value and so 0, which means the expected 1 proves
        // both that the contract was stored and that its issue date is empty.
        QCOMPARE(dong(QStringLiteral("SELECT NGAY_CAP_CMND_NLD IS NULL FROM HOC_THU_VIEC WHERE HOCTHUVIECID = ?"), {so}, 1)
                     .value(0)
                     .toInt(),
                 1);
    }
    {
        DialogHopDong d(QStringLiteral("NV000101"));
        d.show();
        QCOMPARE(w<QDateEditEx>(&d, "dateEditNgayCap")->text(), QStringLiteral("Null"));
        QVERIFY(datText(&d, "lineEditTienToHD", "31"));
        QVERIFY(bam(&d, "pushButtonLuu"));
        QVERIFY(w<QPushButton>(&d, "pushButtonXemHD")->isVisible());
        // The total is checked beside the count of empty dates, so together they say that the one
        // stored contract is the one without a date.
        QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM HOP_DONG WHERE NHANVIENID = 'NV000101'")).toInt(), 1);
        QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM HOP_DONG WHERE NHANVIENID = 'NV000101' AND NGAY_CAP_NLD IS NULL"))
                     .toInt(),
                 1);
    }
    // The file's own date is shown and stored as it is.
    QVERIFY(chay(QStringLiteral("UPDATE NHAN_VIEN SET NGAY_CAP = '2018-05-03' WHERE NHANVIENID = 'NV000101'")));
    // Built after the update, because the dialog takes the employee's particulars when it is
    // created.
    DialogHopDong d(QStringLiteral("NV000101"));
    d.show();
    QCOMPARE(w<QDateEditEx>(&d, "dateEditNgayCap")->nullDate(), QDate(2018, 5, 3));
    QVERIFY(datText(&d, "lineEditTienToHD", "32"));
    QVERIFY(bam(&d, "pushButtonLuu"));
    // The contract saved earlier in this test still has an empty date, so the condition leaves
    // just the new one. Its date is text without leading zeros.
    QCOMPARE(dong(QStringLiteral("SELECT NGAY_CAP_NLD FROM HOP_DONG WHERE NHANVIENID = 'NV000101' AND NGAY_CAP_NLD IS NOT NULL"),
                  {}, 1)
                 .value(0)
                 .toString(),
             QStringLiteral("2018-5-3"));
}

// docs/dates.md lists every date box of forms/ with its kind; a box marked "Null" is a
// QDateEditEx whose form's code never reads its date() (it reads nullDate()).
void tst_hocthuviec::danhSachONgay()
{
    // The environment variable names a folder directly below the project root, hence the step up.
    const QDir goc(QDir(qEnvironmentVariable("QELVO_DB_SOURCE_DIR")).filePath(QStringLiteral("..")));
    QFile doc(goc.filePath(QStringLiteral("docs/dates.md")));
    QVERIFY2(doc.open(QIODevice::ReadOnly), qPrintable(doc.fileName()));
    QMap<QString, QString> loai;   // "form box" -> kind
    // A table row such as "| hop | dateEditNgay | Null |" gives the key "hop dateEditNgay" and the
    // kind "Null". Headings, separators and rows with a kind outside these five do not match, so a
    // misspelt kind makes its box appear as not listed.
    const QRegularExpression hang(QStringLiteral("^\\| (\\w+) \\| (\\w+) \\| (Null|Ngày phiếu|Lọc|Xem|Khác) \\|"));
    for (const QString &l : QString::fromUtf8(doc.readAll()).split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch m = hang.match(l);
        if (m.hasMatch())
            loai.insert(m.captured(1) + QLatin1Char(' ') + m.captured(2), m.captured(3));
    }
    // Notices a change in the table's layout that would keep the pattern from matching most rows.
    QVERIFY(loai.size() > 50);
    // Takes any widget class starting with Q and containing Date, so QDateEdit, QDateTimeEdit and
    // QDateEditEx are all found. It relies on the class attribute standing before the name.
    const QRegularExpression hop(QStringLiteral("<widget class=\"(Q\\w*Date\\w*)\" name=\"(\\w+)\">"));
    // Problems are collected and reported together at the end, so one run shows every box to
    // correct. The set co remembers the boxes found, for the reverse check.
    QStringList thieu, sai;
    QSet<QString> co;
    const QDir forms(goc.filePath(QStringLiteral("forms")));
    for (const QString &tep : forms.entryList({QStringLiteral("*.ui")}, QDir::Files, QDir::Name)) {
        QFile f(forms.filePath(tep));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString ui = QString::fromUtf8(f.readAll());
        const QString form = QFileInfo(tep).completeBaseName();
        // The code of the form: the sources that include its ui header, and the templates they include.
        QString ma;
        QDirIterator it(goc.filePath(QStringLiteral("src")), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        QStringList kem;
        while (it.hasNext()) {
            QFile s(it.next());
            if (!s.open(QIODevice::ReadOnly))
                continue;
            const QString chu = QString::fromUtf8(s.readAll());
            // A source belongs to the form if it names the form's generated header in quotes, so a
            // file may count for several forms.
            if (!chu.contains(QStringLiteral("\"ui_%1.h\"").arg(form)))
                continue;
            ma += chu;
            // Form code can sit in a template header that the source includes. Its path is
            // resolved from the folder of the including file. The same header may be collected
            // twice, which only lengthens the text that is searched.
            const QRegularExpression khung(QStringLiteral("#include \"(khung\\w*\\.h)\""));
            for (auto k = khung.globalMatch(chu); k.hasNext();)
                kem << QFileInfo(s.fileName()).dir().filePath(k.next().captured(1));
        }
        for (const QString &k : kem) {
            QFile s(k);
            if (s.open(QIODevice::ReadOnly))
                ma += QString::fromUtf8(s.readAll());
        }
        for (auto m = hop.globalMatch(ui); m.hasNext();) {
            const QRegularExpressionMatch o = m.next();
            const QString khoa = form + QLatin1Char(' ') + o.captured(2);
            // Recorded before the table is consulted, so an unlisted box is reported once as
            // missing and does not disturb the reverse check.
            co.insert(khoa);
            if (!loai.contains(khoa)) {
                thieu << khoa;
                continue;
            }
            // The remaining rules concern only boxes that can be empty; for the other kinds being
            // listed is enough.
            if (loai.value(khoa) != QLatin1String("Null"))
                continue;
            if (o.captured(1) != QLatin1String("QDateEditEx"))
                sai << khoa + QStringLiteral(": ") + o.captured(1);
            // The search is for the exact text, for example ui->dateEditNgayCap->date(). A call of
            // nullDate() does not match, because the arrow must stand directly before date().
            if (ma.contains(QStringLiteral("ui->%1->date()").arg(o.captured(2))))
                sai << khoa + QStringLiteral(": date()");
        }
    }
    QVERIFY2(thieu.isEmpty(), qPrintable(QStringLiteral("not in docs/dates.md: ") + thieu.join(QStringLiteral(", "))));
    QVERIFY2(sai.isEmpty(), qPrintable(sai.join(QStringLiteral(", "))));
    // The reverse direction: a row whose box was renamed or removed from the forms must leave the
    // table as well.
    QStringList thua;
    for (auto it = loai.cbegin(); it != loai.cend(); ++it)
        if (!co.contains(it.key()))
            thua << it.key();
    QVERIFY2(thua.isEmpty(), qPrintable(QStringLiteral("no such box: ") + thua.join(QStringLiteral(", "))));
}

// The class with Q_OBJECT is defined in a .cpp file, so its moc output has to be included after
// it. Without that include the meta-object, through which Qt Test finds the slots, would be
// undefined at link time.
QELVO_TEST_MAIN(tst_hocthuviec)
#include "tst_hocthuviec.moc"
