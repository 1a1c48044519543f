// Timesheets: the day rules, storage, the employee month, the timekeeping form, the timesheet
// workbook and the leave balances.
#include "testsupport.h"

#include "chamcong.h"
#include "chamcongabtractmodel.h"
#include "common.h"
#include "constants.h"
#include "dialogchitietchamcongnv.h"
#include "dialogxemngaynghiconlai.h"
#include "formchamcong.h"
#include "phieuluong.h"
#include "xlsxdocument.h"

#include <QAction>
#include <QBrush>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTableView>
#include <QTextEdit>
#include <QDialogButtonBox>

using namespace TestSupport;

namespace {

// A period is year * 100 + month, so 202603 is March 2026; macDinh() takes it apart again with ky
// / 100 and ky % 100. The month begins on a Sunday and has five of them, which leaves 31 - 5 = 26
// working days, the figure many expected values below start from.
const int kThang3 = 202603;

// Logs user in with the codes and the timekeeping departments.
bool dangNhapChamCong(const QString &user, const QStringList &codes, const QList<int> &phongBan)
{
    // The departments are filed under the key "chamCong", so the login grants them for
    // timekeeping. The tests log in again in mid-run to change rights, and forms built after that
    // login work under the new ones.
    return dangNhapVoiPhong(user, codes, {{QStringLiteral("chamCong"), phongBan}});
}

// Adds an employee named "Tên " plus the code, the text the window title checks look for. By
// default the person still works there and started on 2020-01-01; the tests on generated
// timesheets and leave pass other values for these two.
bool themNV(const QString &id, int phongBan, bool daNghi = false, const QString &vaoLam = QStringLiteral("2020-01-01"))
{
    return chay(QStringLiteral("INSERT INTO NHAN_VIEN (NHANVIENID, HO_VA_TEN, PHONGBANID, DA_NGHI, NGAY_VAO_LAM) "
                               "VALUES (?, ?, ?, ?, ?)"),
                {id, QStringLiteral("Tên ") + id, phongBan, daNghi, vaoLam});
}

// Writes straight into the stored cells of a day counted from 1, past the parsing the grid and the
// workbook import do. Neither the "L" holiday flag nor the totals follow, so callers set the flag
// themselves where they need it and run tinhCong() afterwards. dsNgay must already hold the month,
// or the index is out of range.
void datMa(ChamCong &c, int ngay, const QString &chinh, const QString &ng = QString())
{
    QJsonObject &o = c.dsNgay[ngay - 1];
    o.insert(QStringLiteral("CONGCHINH"), chinh);
    // A null string leaves the day's overtime as it was, while an empty but non-null one would
    // overwrite it. Testing isEmpty() here would take away that difference.
    if (!ng.isNull())
        o.insert(QStringLiteral("NG"), ng);
}

// The March 2026 example of docs/payroll.md §4.
void thang3ViDu(ChamCong &c)
{
    // The order matters: the period decides which days tuCham() lays out, the marks need those
    // days to exist, and tinhCong() can total the month only once the marks are in. The 8th is a
    // Sunday, so its 8 hours are Sunday overtime without a main code.
    c.setKyid(kThang3);
    c.tuCham();
    datMa(c, 2, QStringLiteral("P"));
    datMa(c, 3, QStringLiteral("P"));
    datMa(c, 10, QStringLiteral("KP"));
    datMa(c, 12, QStringLiteral("X/R"));
    datMa(c, 17, QStringLiteral("CT"));
    datMa(c, 5, QStringLiteral("X"), QStringLiteral("4"));
    datMa(c, 8, QString(), QStringLiteral("8"));
    c.tinhCong();
}

// Stores the March example for nv with the leave balances given.
bool luuThang3(const QString &nv, float mo = 5, float chuyen = 2, float theoTN = 1, bool khoa = false)
{
    // Stores through commit(), which inserts and refuses a second timesheet for the same employee
    // and period, so a test can call this once per employee. The employee has to be in NHAN_VIEN
    // for the lists that join the two tables to show the row.
    ChamCong c(kThang3);
    thang3ViDu(c);
    c.nhanVienId = nv;
    c.mNgayNghiCuaThang = mo;
    c.mNgayNghiChuyenNamTruoc = chuyen;
    c.mNgayNghiTheoTN = theoTN;
    c.phieuGao = true;
    // The totals were worked out before the leave balances were set, so they are worked out again.
    // With the default opening balance of 5 and the two "P" days of the example,
    // NGAY_NGHI_CUA_THANG is stored as 5 - 2 = 3.
    c.tinhCong();
    if (!c.commit())
        return false;
    // commit() stores DA_CHAM as 0, so a locked timesheet is made by updating the row afterwards.
    return !khoa || chay(QStringLiteral("UPDATE CHAMCONG SET DA_CHAM = 1 WHERE NHANVIENID = ? AND KYID = ?"), {nv, kThang3});
}

// Reads one column of a stored timesheet. The column name is put into the text because SQL
// placeholders stand for values and not for identifiers. Tests ask for KYID and look at isValid()
// to learn whether the timesheet exists at all.
QVariant cot(const QString &c, const QString &nv, int ky = kThang3)
{
    return giaTri(QStringLiteral("SELECT %1 FROM CHAMCONG WHERE NHANVIENID = ? AND KYID = ?").arg(c), {nv, ky});
}

int demCong(int ky)
{
    return giaTri(QStringLiteral("SELECT COUNT(*) FROM CHAMCONG WHERE KYID = ?"), {ky}).toInt();
}

// Every stored column of the period's timesheets, row by row.
QStringList anhChup(int ky)
{
    QSqlQuery q;
    // Sorting by employee code lets two snapshots be compared line by line, and puts the lowest
    // code first, which the locked-row tests rely on. SELECT * also brings in columns added to the
    // table later. A NULL and an empty text both come out as "", so a change between those two
    // does not show.
    q.prepare(QStringLiteral("SELECT * FROM CHAMCONG WHERE KYID = ? ORDER BY NHANVIENID"));
    q.addBindValue(ky);
    q.exec();
    QStringList ds;
    while (q.next()) {
        QStringList dong;
        for (int c = 0; c < q.record().count(); ++c)
            dong << q.value(c).toString();
        ds << dong.join(QLatin1Char('|'));
    }
    return ds;
}

// Finds the row by the employee code in column 1 of the list. The row has to be looked up again
// after a reload or a deletion, since positions shift; -1 means the list does not show the
// employee.
int hangCua(QAbstractItemModel *m, const QString &nv)
{
    for (int r = 0; r < m->rowCount(); ++r)
        if (m->index(r, 1).data().toString() == nv)
            return r;
    return -1;
}

// Types a file name into Qt's own file dialog and accepts it.
DialogResponder::Handler chonTep(const QString &path)
{
    // The handler runs later, when the dialog opens, so it keeps its own copy of the path. The two
    // object names belong to the widgets of Qt's own QFileDialog; a native dialog has no such
    // children to find.
    return [path](QWidget *d) {
        d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(path);
        d->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Open)->click();
    };
}

// A workbook of the §6 layout: rows from row 3, code then a cell per day.
bool taoSoCong(const QString &tep, const QList<QStringList> &dong)
{
    // Entry c of a row goes to column 1 when it is the code and to column c + 2 otherwise, so
    // column 2 stays free and day 5 lands in column 7. Row r of the list is sheet row r + 3, and
    // an empty list leaves a blank row in the sheet.
    QXlsx::Document doc;
    doc.write(1, 1, QStringLiteral("Bảng chấm công"));
    doc.write(2, 1, QStringLiteral("Mã NV"));
    for (int r = 0; r < dong.size(); ++r)
        for (int c = 0; c < dong.at(r).size(); ++c)
            doc.write(r + 3, c == 0 ? 1 : c + 2, dong.at(r).at(c));
    // Tests save several workbooks one after another under the same name, so a later call replaces
    // what the earlier one wrote.
    return doc.saveAs(tep);
}

} // namespace

// Qt Test runs the private slots in the order declared: initTestCase() once, then init() before
// each test and again before each data row, so no test can count on rows another one stored. The
// database and the globals in Common are shared by the whole class, which is why init() puts them
// back.
class tst_chamcong : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    // A slot named after a test with "_data" added is not a test itself: Qt Test calls it first
    // and then runs the test once for each row it built.
    void macDinh_data();
    void macDinh();
    void viDuThang3();
    void commitMotLan();
    void mauNgay_data();
    void mauNgay();
    void goMaChinh();
    void goMaSai_data();
    void goMaSai();
    void goLeTayTraGioLe();
    void keTiepVaHetDanhSach();
    void khoaChiAdmin();
    void xuLyTho();
    void kyDaQua();
    void cotVuaNoiDung();
    void hanSua();
    void xoaCongDaKhoa();
    void soCongXuatNhap();
    void nhapDungODongSai();
    void nhapTrungNhanVien();
    void nhapTheoLo_data();
    void nhapTheoLo();
    void nhapCuoiThang();
    void nhapBoQuaDaKhoa();
    void ngayNghi_data();
    void ngayNghi();
    void danhSachNgayNghiVaSua();
};

// The two departments last for the whole run, because init() clears only timesheets and employees.
// The current year is also set once here, so the expected values do not move with the date of the
// run.
void tst_chamcong::initTestCase()
{
    QVERIFY(chay(QStringLiteral("INSERT INTO PHONG_BAN (PHONGBANID, TEN_PHONG_BAN) VALUES (1, 'Phòng A'), (2, 'Phòng B')")));
    Common::NAM_HIEN_TAI = 2026;
}

// Timesheets are deleted before the employees they name. The period globals and the administrator
// flag are put back because kyDaQua(), hanSua(), khoaChiAdmin() and xoaCongDaKhoa() change them
// and leave them changed. The login is a plain user of department 1 who may neither edit past the
// window nor change leave balances.
void tst_chamcong::init()
{
    QVERIFY(chay(QStringLiteral("DELETE FROM CHAMCONG")));
    QVERIFY(chay(QStringLiteral("DELETE FROM NHAN_VIEN")));
    // The period is held three times, as a number and as its month and year. Tests that move it
    // set the number and the month together; the year can stay because they keep within 2026.
    Common::kyHienTai = kThang3;
    Common::kyHienTai_thang = 3;
    Common::kyHienTai_nam = 2026;
    Common::isAdminNhanSu = false;
    QVERIFY(dangNhapChamCong(QStringLiteral("nhansu"), {QUYEN_XEM_NP_CON_LAI}, {1}));
}

void tst_chamcong::macDinh_data()
{
    QTest::addColumn<int>("ky");
    QTest::addColumn<int>("soNgay");
    QTest::addColumn<float>("quyDinh");
    QTest::addColumn<QList<int>>("ngayLe");
    QTest::addColumn<float>("tong");
    // The standard days are the days of the month less its Sundays, with holidays still counted:
    // 31 - 5 = 26 in March 2026, 30 - 4 = 26 in September 2026 and 31 - 4 = 27 in May 2023. The
    // totals equal them because a holiday in the default month is paid like a day worked.
    QTest::newRow("thang 3/2026") << 202603 << 31 << 26.f << QList<int>{} << 26.f;
    QTest::newRow("thang 9/2026: 2/9 thu tu") << 202609 << 30 << 26.f << QList<int>{2} << 26.f;
    // 1 January 2023 is a Sunday: the 2nd is the day in lieu.
    QTest::newRow("thang 1/2023: nghi bu") << 202301 << 31 << 26.f << QList<int>{2} << 26.f;
    // 30 April 2023 is a Sunday; 1 May is a holiday itself, so the 2nd is the day in lieu.
    QTest::newRow("thang 5/2023: nghi bu sau 1/5") << 202305 << 31 << 27.f << QList<int>{1, 2} << 27.f;
}

void tst_chamcong::macDinh()
{
    QFETCH(int, ky);
    QFETCH(int, soNgay);
    QFETCH(float, quyDinh);
    QFETCH(QList<int>, ngayLe);
    QFETCH(float, tong);
    ChamCong c(ky);
    // The constructor alone already gives the standard days; tuCham() is called only after this
    // check.
    QCOMPARE(c.soNgayQuyDinh, quyDinh);
    c.tuCham();
    QCOMPARE(c.dsNgay.size(), soNgay);
    for (int d = 1; d <= soNgay; ++d) {
        const QJsonObject &o = c.dsNgay.at(d - 1);
        const QDate ngay(ky / 100, ky % 100, d);
        QCOMPARE(o.value("NGAY").toString(), ngay.toString("d/M"));
        QCOMPARE(o.value("THU").toInt(), ngay.dayOfWeek());
        // The holiday test comes first, so a listed day expects "L" whatever its weekday. Sunday 1
        // January 2023 is not in its row's list and must stay empty, with the holiday on the 2nd.
        // Weekday 7 is Sunday, as QDate counts.
        const QString ma = ngayLe.contains(d) ? "L" : ngay.dayOfWeek() == 7 ? "" : "X";
        QCOMPARE(o.value("CONGCHINH").toString(), ma);
        QCOMPARE(o.value("L").toInt(), ngayLe.contains(d) ? 1 : 0);
    }
    c.tinhCong();
    QCOMPARE(c.tongSoNgayCong, tong);
}

void tst_chamcong::viDuThang3()
{
    ChamCong c(kThang3);
    thang3ViDu(c);
    QCOMPARE(c.soNgayQuyDinh, 26.f);
    // 26 working days less two of leave, one absent, one on duty travel and half of the 12th give
    // 21.5. Leave and travel are added back for the total of 24.5, and the absence and the half
    // day make the 1.5 unpaid days, so the two totals come to 26 again.
    QCOMPARE(c.ngayCong, 21.5f);
    QCOMPARE(c.soNgayNghiPhep, 2.f);
    QCOMPARE(c.soNgayCongTac, 1.f);
    QCOMPARE(c.khongPhep, 1.f);
    QCOMPARE(c.viecRieng, 0.5f);
    QCOMPARE(c.tongSoNgayCong, 24.5f);
    QCOMPARE(c.tongNgayKhongHuongCong, 1.5f);
    QCOMPARE(c.soNgayHuongComTrua, 22.f);
    // Overtime is kept in days of 8 hours: 4 hours on Thursday the 5th are 0.5, and 8 on Sunday
    // the 8th are 1. The untaxed part is the premium above normal pay, half of a weekday's
    // overtime and the whole of a Sunday's: 0.5 * 0.5 + 1 * 1 = 1.25.
    QCOMPARE(c.ngoaiGioNgayThuong, 0.5f);
    QCOMPARE(c.ngoaiGioChuNhat, 1.f);
    QCOMPARE(c.ngoaiGioLe, 0.f);
    QCOMPARE(c.tongNgoaiGio, 1.5f);
    QCOMPARE(c.ngChiuThue, 1.5f);
    QCOMPARE(c.ngoaiGioKhongChiuThue, 1.25f);

    // Duties, decimal commas, holidays, insurance days and an unknown code.
    datMa(c, 6, QStringLiteral("X"), QStringLiteral("T1,5"));
    // A "T" counts one duty for the day, and hours written after it are overtime as well: "T1,5"
    // adds one weekday duty and 1.5 / 8 of a day. The bare "T" on Sunday the 15th adds a duty and
    // no hours.
    datMa(c, 15, QString(), QStringLiteral("T"));
    // datMa() writes only the code cells, so the holiday flag is set by hand. It is this flag that
    // sends the duty and the 8 hours of the 19th to the holiday totals.
    c.dsNgay[18].insert("L", 1);
    datMa(c, 19, QStringLiteral("L"), QStringLiteral("T8"));
    datMa(c, 20, QStringLiteral("O"));
    datMa(c, 21, QStringLiteral("TS"));
    datMa(c, 23, QStringLiteral("ZZ"));
    c.tinhCong();
    QCOMPARE(c.trucNoiBoNgayThuong, 1.f);
    QCOMPARE(c.trucNoiBoChuNhat, 1.f);
    QCOMPARE(c.trucNoiBoLe, 1.f);
    QCOMPARE(c.tongTrucNoiBo, 3.f);
    QCOMPARE(c.ngoaiGioNgayThuong, 0.5f + 1.5f / 8);
    QCOMPARE(c.ngoaiGioLe, 1.f);
    QCOMPARE(c.soNgayLeTet, 1.f);
    QCOMPARE(c.nghiOm, 1.f);
    QCOMPARE(c.huongCheDoBH, 2.f);
    // The 19th, 20th, 21st and 23rd were ordinary working days before, so four days leave the
    // 21.5. Three of them turn up in other totals; the 23rd does not, which leaves 25 of the 26
    // standard days.
    QCOMPARE(c.ngayCong, 21.5f - 4);
    QCOMPARE(c.tongSoNgayCong + c.tongNgayKhongHuongCong, 25.f);   // the unknown code counts nowhere
}

void tst_chamcong::commitMotLan()
{
    QVERIFY(themNV("NV1", 1));
    ChamCong c(kThang3);
    c.tuCham();
    c.tinhCong();
    c.nhanVienId = "NV1";
    c.phieuGao = true;
    QVERIFY(c.commit());
    QCOMPARE(demCong(kThang3), 1);
    QCOMPARE(cot("DA_CHAM", "NV1").toInt(), 0);
    QCOMPARE(cot("PHIEU_GAO", "NV1").toInt(), 1);
    QCOMPARE(cot("NGAY_CONG", "NV1").toDouble(), 26.0);
    QCOMPARE(cot("SO_NGAY_QUY_DINH", "NV1").toDouble(), 26.0);
    // commit() only creates: with a timesheet already stored for the employee and period it
    // returns false and the row count stays at 1. Changing a stored month goes through the dialog
    // or the import instead.
    QVERIFY(!c.commit());
    QCOMPARE(demCong(kThang3), 1);

    // What is stored loads back.
    ChamCong d(kThang3);
    QVERIFY(d.layThongTin("NV1", kThang3));
    QCOMPARE(d.dsNgay, c.dsNgay);
    QVERIFY(d.phieuGao);
    QVERIFY(!d.layThongTin("NV9", kThang3));
}

void tst_chamcong::mauNgay_data()
{
    QTest::addColumn<int>("l");
    QTest::addColumn<int>("thu");
    QTest::addColumn<QColor>("mau");
    // The flag L is 2 for Tet, 1 for another holiday and 0 otherwise. Both holiday values are
    // tried on a Sunday too, so the rows fix the precedence: Tet first, then holiday, then Sunday,
    // then white.
    QTest::newRow("tet") << 2 << 3 << QColor(204, 153, 255);
    QTest::newRow("tet chu nhat") << 2 << 7 << QColor(204, 153, 255);
    QTest::newRow("le") << 1 << 7 << QColor(102, 153, 255);
    QTest::newRow("chu nhat") << 0 << 7 << QColor(240, 168, 204);
    QTest::newRow("ngay thuong") << 0 << 3 << QColor(Qt::white);
}

void tst_chamcong::mauNgay()
{
    QFETCH(int, l);
    QFETCH(int, thu);
    QFETCH(QColor, mau);
    ChamCong c(kThang3);
    c.tuCham();
    // Flag and weekday are overwritten in the first day, so the colour is tested for pairs that
    // March 2026 does not have. The model reads the timesheet through a pointer, and c is declared
    // before it so that it outlives it.
    c.dsNgay[0].insert("L", l);
    c.dsNgay[0].insert("THU", thu);
    ChamCongAbtractModel m(&c);
    QCOMPARE(m.columnCount(), 3);
    QCOMPARE(m.rowCount(), 31);
    QCOMPARE(m.headerData(1, Qt::Horizontal).toString(), QStringLiteral("CHÍNH"));
    QCOMPARE(m.data(m.index(0, 2), Qt::BackgroundRole).value<QBrush>().color(), mau);
    QVERIFY(!m.data(m.index(0, 1), Qt::EditRole).isValid());
}

void tst_chamcong::goMaChinh()
{
    QVERIFY(themNV("NV1", 1));
    QVERIFY(luuThang3("NV1"));
    FormChamCong f;
    const int hang = hangCua(f.danhSach(), "NV1");
    QVERIFY(hang >= 0);
    // The dialog is given a row number and the period; the list handed over next tells it which
    // employee stands in that row. The row must therefore come from this same list.
    DialogChiTietChamCongNV d(hang, kThang3);
    d.setDanhSach(f.danhSach());
    d.show();
    QCOMPARE(d.windowTitle(), QStringLiteral("Chấm công cho nhân viên: Tên NV1 cho kyid: 202603"));
    auto *ngayCong = tim<QLineEdit>(&d, "lineEditNgayCong");
    QCOMPARE(ngayCong->text(), QStringLiteral("21.5"));
    auto *luoi = tim<QTableView>(&d, "tableViewNgay");
    // Row 3 is 4 March, a worked day. The typed text is trimmed and put in capitals, so " p "
    // becomes "P". One day moves from work to leave: 21.5 falls to 20.5, leave rises to 3 and the
    // total stays 24.5.
    QVERIFY(luoi->model()->setData(luoi->model()->index(3, 1), " p ", Qt::EditRole));
    QCOMPARE(d.chamCongHienTai()->dsNgay.at(3).value("CONGCHINH").toString(), QStringLiteral("P"));
    QCOMPARE(ngayCong->text(), QStringLiteral("20.5"));
    QCOMPARE(tim<QDoubleSpinBox>(&d, "doubleSpinBoxNghiPhep")->value(), 3.0);
    QCOMPARE(tim<QLineEdit>(&d, "lineEditTongNgayCong")->text(), QStringLiteral("24.5"));
    // The remaining leave adds up the month's balance, what came over from last year and the
    // seniority days: 5 - 3 = 2, then 2 and 1, so 5 days.
    QCOMPARE(tim<QDoubleSpinBox>(&d, "doubleSpinBoxNgayNghiConLai")->value(), 2.0 + 2 + 1);
    // Overtime shows its decimals: half an hour is 0.0625 of a day.
    QVERIFY(luoi->model()->setData(luoi->model()->index(6, 1), "X+0,5", Qt::EditRole));
    // Row 6 is Saturday 7 March, an ordinary working day: 0.5 / 8 = 0.0625 joins the 0.5 already
    // there. With Sunday's day the sum is 1.5625, and the untaxed part is 0.5625 / 2 + 1 =
    // 1.28125. A box rounding to two decimals would fail here.
    QCOMPARE(tim<QDoubleSpinBox>(&d, "ngNgayThuong")->value(), 0.5625);
    QCOMPARE(tim<QDoubleSpinBox>(&d, "ngTong")->value(), 1.5625);
    QCOMPARE(tim<QDoubleSpinBox>(&d, "ngTongKhongChiuThue")->value(), 1.28125);
    QVERIFY(luoi->model()->setData(luoi->model()->index(6, 1), "X+", Qt::EditRole));
    // The day label is stored as typed and recomputes nothing.
    QSignalSpy doi(luoi->model(), SIGNAL(thayDoiHeSo(int)));
    // The spy names its signal as text because the view hands out a plain QAbstractItemModel,
    // which does not declare thayDoiHeSo. Column 0 keeps even the spaces around the label, unlike
    // the code cell, where they are trimmed.
    QVERIFY(luoi->model()->setData(luoi->model()->index(4, 0), " ngày 5 ", Qt::EditRole));
    QCOMPARE(doi.count(), 0);
    QCOMPARE(d.chamCongHienTai()->dsNgay.at(4).value("NGAY").toString(), QStringLiteral(" ngày 5 "));
    // The standard days recompute at once.
    tim<QDoubleSpinBox>(&d, "doubleSpinBoxNgayCongQuyDinh")->setValue(25);
    QCOMPARE(d.chamCongHienTai()->soNgayQuyDinh, 25.f);

    tim<QTextEdit>(&d, "textEditGhiChu")->setPlainText("ghi chú");
    QVERIFY(bam(&d, "pushButtonUpAndClose"));
    // The button stores codes, totals, note and standard days in one go. The opening balance of 5
    // less the now three leave days leaves 2 in NGAY_NGHI_CUA_THANG.
    QCOMPARE(cot("NGAY_CONG", "NV1").toDouble(), 20.5);
    QCOMPARE(cot("SO_NGAY_NGHI_PHEP", "NV1").toDouble(), 3.0);
    QCOMPARE(cot("SO_NGAY_QUY_DINH", "NV1").toDouble(), 25.0);
    QCOMPARE(cot("GHI_CHU_CHAM_CONG", "NV1").toString(), QStringLiteral("ghi chú"));
    QCOMPARE(cot("NGAY_NGHI_CUA_THANG", "NV1").toDouble(), 2.0);
}

void tst_chamcong::goMaSai_data()
{
    QTest::addColumn<int>("cot");
    QTest::addColumn<QString>("go");
    QTest::addColumn<QString>("chinh");   // the day's cells afterwards
    QTest::addColumn<QString>("ng");
    QTest::addColumn<QString>("loi");     // part of the refusal, empty when taken
    const QString cacMa = QStringLiteral("X, L, P, NB, CT, CD, O, TS, R, KP, XB");
    // The cell typed in belongs to 4 March, which holds "X" and no overtime, so a refused row
    // expects exactly those two back. This row checks the whole list of valid codes in the
    // message; the other refusals check just the part naming the bad input.
    QTest::newRow("unknown code") << 1 << "ZZ" << "X" << "" << QStringLiteral("Mã công \"ZZ\" không hợp lệ. Mã hợp lệ: ") + cacMa;
    QTest::newRow("unknown half") << 1 << "X/Q" << "X" << "" << "Mã công \"X/Q\"";
    QTest::newRow("bad overtime after +") << 1 << "X+abc" << "X" << "" << "Ngoài giờ \"ABC\" không hợp lệ";
    QTest::newRow("bad overtime") << 2 << "4h" << "X" << "" << "Ngoài giờ \"4H\" không hợp lệ";
    // 1.5 hours or 1500: read as the imports read a fractional quantity, it is refused.
    QTest::newRow("overtime read two ways") << 2 << "1.500" << "X" << "" << "Ngoài giờ \"1.500\" không hợp lệ";
    // One text in the main cell can fill both cells: it is split at the plus, put in capitals, and
    // the overtime keeps its decimal comma as typed. An overtime typed in column 2 leaves the main
    // code alone, and an empty main cell is accepted and clears the code.
    QTest::newRow("code and overtime") << 1 << "r+1,5" << "R" << "1,5" << "";
    QTest::newRow("half days") << 1 << "x/r" << "X/R" << "" << "";
    QTest::newRow("duty") << 2 << "t4" << "X" << "T4" << "";
    QTest::newRow("empty") << 1 << "" << "" << "" << "";
}

// Typed in the month grid: a code outside docs/payroll.md's table or an overtime outside its
// grammar is refused with the valid codes named, and the day keeps its cells and totals.
void tst_chamcong::goMaSai()
{
    QFETCH(int, cot);
    QFETCH(QString, go);
    QFETCH(QString, chinh);
    QFETCH(QString, ng);
    QFETCH(QString, loi);
    QVERIFY(themNV("NV1", 1));
    QVERIFY(luuThang3("NV1"));
    FormChamCong f;
    DialogChiTietChamCongNV d(hangCua(f.danhSach(), "NV1"), kThang3);
    d.setDanhSach(f.danhSach());
    d.show();
    // The editor is found as the application's focus widget, and focus arrives only once the
    // window is really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    auto *luoi = tim<QTableView>(&d, "tableViewNgay");
    const QString truoc = tim<QLineEdit>(&d, "lineEditNgayCong")->text();
    // 4 March, a Wednesday worked ("X").
    QVERIFY(nhapDupO(luoi, luoi->model()->index(3, cot)));
    auto *o = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    QVERIFY(o);
    o->setText(go);
    // The responder has to exist before Return is pressed, as the refusal may open a dialog
    // straight from the commit.
    DialogResponder r;
    QPointer<QLineEdit> dangSua = o;
    QTest::keyClick(o, Qt::Key_Return);
    // The QPointer turns null when the grid deletes its editor. Reading the day before that could
    // still find the old cells.
    QTRY_VERIFY(!dangSua);   // the grid commits and closes its editor after the key
    const QJsonObject ngay = d.chamCongHienTai()->dsNgay.at(3);
    QCOMPARE(ngay.value("CONGCHINH").toString(), chinh);
    QCOMPARE(ngay.value("NG").toString(), ng);
    if (loi.isEmpty()) {
        // An accepted entry has no dialog to wait for, so the test waits until the work is done
        // and then checks that none appeared. A refused one waits for exactly one message.
        QVERIFY(r.choXuLyXong());
        QVERIFY2(r.seen.isEmpty(), qPrintable(r.last().text));
        return;
    }
    QVERIFY(r.waitFor(1));
    QVERIFY2(r.last().text.contains(loi), qPrintable(r.last().text));
    QCOMPARE(tim<QLineEdit>(&d, "lineEditNgayCong")->text(), truoc);
}

// "L+8" typed on a day no default holiday covers (4 March, in the grid; 5 March, in the
// workbook) makes it a holiday: 8 hours go to NGOAI_GIO_LE and are paid at 300 %.
void tst_chamcong::goLeTayTraGioLe()
{
    QVERIFY(themNV("NV1", 1));
    QVERIFY(themNV("NV2", 1));
    // The March standard is 26 days, so 26,000,000 a month makes a day worth 1,000,000 and the
    // overtime pay below can be read off at once.
    QVERIFY(chay("UPDATE NHAN_VIEN SET LUONG_THOI_GIAN = 26000000"));   // 1,000,000 a day
    ChamCong tho(kThang3);
    tho.tuCham();
    tho.nhanVienId = "NV1";
    tho.tinhCong();
    QVERIFY(tho.commit());
    FormChamCong f;
    DialogChiTietChamCongNV d(hangCua(f.danhSach(), "NV1"), kThang3);
    d.setDanhSach(f.danhSach());
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    auto *luoi = tim<QTableView>(&d, "tableViewNgay");
    // Goes through the real editor rather than setData(), so the double click, the key and the
    // grid's own commit are covered. The lambda returns nothing because QVERIFY leaves its
    // enclosing function with a bare return.
    const auto go = [&](int hang, const QString &chu) {
        QVERIFY(nhapDupO(luoi, luoi->model()->index(hang, 1)));
        auto *o = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        QVERIFY(o);
        o->setText(chu);
        QPointer<QLineEdit> dangSua = o;
        QTest::keyClick(o, Qt::Key_Return);
        QTRY_VERIFY(!dangSua);
    };
    // A mistaken "L" typed over again is an ordinary day once more.
    go(5, QStringLiteral("l"));
    // Row 5 is Friday 6 March. Typing "l" raises the holiday flag and the row takes the holiday
    // colour; typing "X" over it lowers the flag again, as no default holiday stands behind it.
    QCOMPARE(d.chamCongHienTai()->dsNgay.at(5).value("L").toInt(), 1);
    QCOMPARE(luoi->model()->index(5, 0).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(102, 153, 255));
    go(5, QStringLiteral("X"));
    QCOMPARE(d.chamCongHienTai()->dsNgay.at(5).value("L").toInt(), 0);
    go(3, QStringLiteral("L+8"));
    // 8 hours are 8 / 8 = 1 day, and because the "L" before the plus made the day a holiday, it
    // goes to the holiday overtime with nothing left under weekdays.
    QCOMPARE(tim<QDoubleSpinBox>(&d, "ngLe")->value(), 1.0);
    QCOMPARE(tim<QDoubleSpinBox>(&d, "ngNgayThuong")->value(), 0.0);
    QVERIFY(bam(&d, "pushButtonUpAndClose"));
    QCOMPARE(cot("NGOAI_GIO_LE", "NV1").toDouble(), 1.0);
    QCOMPARE(cot("NGOAI_GIO_NGAY_THUONG", "NV1").toDouble(), 0.0);
    QCOMPARE(cot("SO_NGAY_LE_TET", "NV1").toDouble(), 1.0);

    QTemporaryDir thuMuc;
    const QString tep = thuMuc.filePath("le.xlsx");
    QVERIFY(taoSoCong(tep, {{"NV2", "X", "X", "X", "X", "L+8"}}));
    ChamCong c(kThang3);
    // The third argument is the last row to read and 0 sets no limit, since row 3 is read here.
    // The fourth is the last day; CA_THANG stands where other calls give a number.
    QVERIFY2(c.importChamCongTuExcel(tep, kThang3, 0, ChamCong::CA_THANG), qPrintable(c.loi));
    QCOMPARE(cot("NGOAI_GIO_LE", "NV2").toDouble(), 1.0);
    QCOMPARE(cot("NGOAI_GIO_NGAY_THUONG", "NV2").toDouble(), 0.0);

    for (const char *nv : {"NV1", "NV2"}) {
        PhieuLuong p;
        QVERIFY2(p.layThongTinChamCong(nv, kThang3), qPrintable(p.loi));
        p.tuTinh();
        // One day of holiday overtime at 300 % of 1,000,000 is 3,000,000. The premium above normal
        // pay, 3 - 1 = 2 days, is the untaxed part. Both employees must agree, whether the code
        // came from the grid or from the workbook.
        QCOMPARE(p.ngTongLuong, 3000000.0);
        QCOMPARE(p.ngSoNgayKhongTinhThue, 2.0);
    }

    // A fixed holiday of the default month stays one whatever is typed over it.
    ChamCong thang4(202604);
    thang4.tuCham();
    // datMaChinh() takes an index from 0, so 29 is 30 April. The flag set by the default month
    // survives here, while the one raised by typing "L" on 6 March above was cleared.
    thang4.datMaChinh(29, QStringLiteral("X"));
    QCOMPARE(thang4.dsNgay.at(29).value("L").toInt(), 1);
}

void tst_chamcong::keTiepVaHetDanhSach()
{
    QVERIFY(themNV("NV1", 1));
    QVERIFY(themNV("NV2", 1));
    QVERIFY(luuThang3("NV1"));
    QVERIFY(luuThang3("NV2"));
    QSqlQueryModel ds;
    // A plain query takes the place of the form's list, so its column order has to match: the lock
    // state first, then the employee code, then the name.
    ds.setQuery("SELECT DA_CHAM, CHAMCONG.NHANVIENID, HO_VA_TEN FROM CHAMCONG JOIN NHAN_VIEN USING (NHANVIENID) "
                "WHERE KYID = 202603 ORDER BY NHANVIENID");
    DialogChiTietChamCongNV d(0, kThang3);
    d.setDanhSach(&ds);
    d.show();
    auto sua = [&d](int ngay, const char *ma) {
        // The model is looked up on each call instead of being kept, because the dialog takes it
        // off the grid at the end of the list.
        auto *m = tim<QTableView>(&d, "tableViewNgay")->model();
        m->setData(m->index(ngay - 1, 1), ma, Qt::EditRole);
    };
    sua(4, "KP");
    QVERIFY(bam(&d, "pushButtonKeTiep"));
    // The example month already has one absence, on the 10th, so the typed one makes 2. Moving on
    // is what stored it.
    QCOMPARE(cot("KHONG_PHEP", "NV1").toDouble(), 2.0);
    QCOMPARE(d.hangHienTai(), 1);
    QVERIFY(d.windowTitle().contains("Tên NV2"));
    sua(4, "KP");
    DialogResponder r;
    QVERIFY(bam(&d, "pushButtonKeTiep"));
    QVERIFY(r.waitFor(1));
    QCOMPARE(r.last().title, QStringLiteral("Het danh sach"));
    QCOMPARE(r.last().text, QStringLiteral("Ban da duyet den het danh sach, xin hay dong form va kiem tra lai"));
    // On the last row ">" shows the message and stores nothing: the row stays at 1 absence and the
    // dialog stays on the employee. The edit is not lost, though; the save button writes it
    // afterwards although the grid is already empty.
    QCOMPARE(cot("KHONG_PHEP", "NV2").toDouble(), 1.0);
    QCOMPARE(d.hangHienTai(), 1);
    QVERIFY(!tim<QTableView>(&d, "tableViewNgay")->model());
    // Saving afterwards still stores the month shown.
    QVERIFY(bam(&d, "pushButtonUpAndClose"));
    QCOMPARE(cot("KHONG_PHEP", "NV2").toDouble(), 2.0);
    // Going back stores without locking, and "Dau danh sach" at the top.
    DialogChiTietChamCongNV d2(0, kThang3);
    d2.setDanhSach(&ds);
    QVERIFY(bam(&d2, "pushButtonLui"));
    // The responder counts dialogs over the whole test, so the numbers given to waitFor() go on
    // rising: this is the second message and the failed store brings the third.
    QVERIFY(r.waitFor(2));
    QCOMPARE(r.last().title, QStringLiteral("Dau danh sach"));
    // A store that fails says so and keeps the dialog open.
    QVERIFY(chay("DELETE FROM CHAMCONG WHERE NHANVIENID = 'NV1'"));
    d2.show();
    QVERIFY(bam(&d2, "pushButtonUpAndClose"));
    QVERIFY(r.waitFor(3));
    QVERIFY(r.last().text.startsWith(QStringLiteral("Không thể cập nhật bảng công lúc này.")));
    QVERIFY(d2.isVisible());
    // The row was deleted behind the open dialog, so its save finds nothing to update. It must not
    // create the timesheet again; what is left is NV2's.
    QCOMPARE(demCong(kThang3), 1);
}

void tst_chamcong::khoaChiAdmin()
{
    QVERIFY(themNV("NV1", 1));
    QVERIFY(themNV("NV2", 1));
    QVERIFY(luuThang3("NV1"));
    QVERIFY(luuThang3("NV2"));
    QSqlQueryModel ds;
    ds.setQuery("SELECT DA_CHAM, NHANVIENID, NHANVIENID FROM CHAMCONG WHERE KYID = 202603 ORDER BY NHANVIENID");
    {
        DialogChiTietChamCongNV d(0, kThang3);
        d.setDanhSach(&ds);
        // The dialog is never shown here, so isVisible() would be false for everything in it;
        // isHidden() tells whether the box was hidden on purpose. It is ticked all the same, to
        // prove that the tick locks nothing for a user who is not the administrator.
        QVERIFY(tim<QCheckBox>(&d, "checkBox_lock")->isHidden());
        tim<QCheckBox>(&d, "checkBox_lock")->setChecked(true);
        QVERIFY(bam(&d, "pushButtonKeTiep"));
        QVERIFY(bam(&d, "pushButtonUpAndClose"));
        QCOMPARE(cot("DA_CHAM", "NV1").toInt(), 0);
        QCOMPARE(cot("DA_CHAM", "NV2").toInt(), 0);
    }
    Common::isAdminNhanSu = true;
    DialogChiTietChamCongNV d(0, kThang3);
    d.setDanhSach(&ds);
    QVERIFY(!tim<QCheckBox>(&d, "checkBox_lock")->isHidden());
    // ">" locks only with "Lock" ticked; closing by the administrator always locks.
    QVERIFY(bam(&d, "pushButtonKeTiep"));
    QCOMPARE(cot("DA_CHAM", "NV1").toInt(), 0);
    QVERIFY(bam(&d, "pushButtonUpAndClose"));
    QCOMPARE(cot("DA_CHAM", "NV2").toInt(), 1);
    DialogChiTietChamCongNV d2(0, kThang3);
    d2.setDanhSach(&ds);
    tim<QCheckBox>(&d2, "checkBox_lock")->setChecked(true);
    QVERIFY(bam(&d2, "pushButtonKeTiep"));
    QCOMPARE(cot("DA_CHAM", "NV1").toInt(), 1);
}

void tst_chamcong::xuLyTho()
{
    // Of these five, only NV1 and NV5 should get a timesheet: NV2 has a locked one already, NV3
    // has left and NV4 is in department 2, which this user may not handle.
    QVERIFY(themNV("NV1", 1));
    QVERIFY(themNV("NV2", 1));
    QVERIFY(themNV("NV3", 1, true));
    QVERIFY(themNV("NV4", 2));
    QVERIFY(themNV("NV5", 1, false, "2014-06-01"));
    QVERIFY(luuThang3("NV2", 7, 0, 0, true));
    const QStringList truoc = anhChup(kThang3);
    FormChamCong f;
    QCOMPARE(f.danhSach()->rowCount(), 1);
    QVERIFY(bam(&f, "pushButtonXuLyTho"));
    QCOMPARE(demCong(kThang3), 3);
    QCOMPARE(f.danhSach()->rowCount(), 3);
    QVERIFY(cot("KYID", "NV1").isValid());
    QVERIFY(cot("KYID", "NV5").isValid());
    QVERIFY(!cot("KYID", "NV3").isValid());
    QVERIFY(!cot("KYID", "NV4").isValid());
    QVERIFY(anhChup(kThang3).contains(truoc.first()));   // the existing one is untouched
    QCOMPARE(cot("NGAY_CONG", "NV1").toDouble(), 26.0);
    QCOMPARE(cot("PHIEU_GAO", "NV1").toInt(), 1);
    QCOMPARE(cot("DA_CHAM", "NV1").toInt(), 0);
    // Without a February timesheet: 13 - 3 = 10 days, seniority 11 years gives 2.
    QCOMPARE(cot("M_NGAY_NGHI_CUA_THANG", "NV5").toDouble(), 10.0);
    QCOMPARE(cot("NGAY_NGHI_CUA_THANG", "NV5").toDouble(), 10.0);
    // One extra day for each five full years of service: 11 / 5 gives 2. The start in June 2014
    // makes 11 years in March 2026, as the twelfth is not complete yet.
    QCOMPARE(cot("M_NGAY_NGHI_THEO_TN", "NV5").toDouble(), 2.0);
    QCOMPARE(cot("THAM_NIEN", "NV5").toInt(), 11);
    const QStringList sau = anhChup(kThang3);
    // A second press finds a timesheet for everybody it would handle and must leave the stored
    // rows exactly as they are.
    QVERIFY(bam(&f, "pushButtonXuLyTho"));
    QCOMPARE(anhChup(kThang3), sau);
}

void tst_chamcong::kyDaQua()
{
    Common::kyHienTai = 202604;
    Common::kyHienTai_thang = 4;
    FormChamCong f;
    auto *ky = tim<QComboBox>(&f, "comboBoxKy");
    QCOMPARE(ky->currentText(), QStringLiteral("Tháng 4/2026"));
    QVERIFY(tim<QPushButton>(&f, "pushButtonXuLyTho")->isEnabled());
    // Selecting an entry makes the form change period and set its buttons again. Months before the
    // current one shut generating and deleting; the current month and later ones keep them open.
    const auto chon = [ky](const QString &ten) { ky->setCurrentIndex(ky->findText(ten)); };
    chon("Tháng 3/2026");
    QVERIFY(!tim<QPushButton>(&f, "pushButtonXuLyTho")->isEnabled());
    QVERIFY(!tim<QPushButton>(&f, "pushButtonXoaDuLieuChamCong")->isEnabled());
    QVERIFY(!f.hanhDongXoa()->isEnabled());
    QCOMPARE(tim<QDoubleSpinBox>(&f, "doubleSpinBoxNgayCongQuiDinh")->value(), 26.0);
    chon("Tháng 5/2026");
    QVERIFY(tim<QPushButton>(&f, "pushButtonXuLyTho")->isEnabled());
    QVERIFY(tim<QPushButton>(&f, "pushButtonXoaDuLieuChamCong")->isEnabled());
    QVERIFY(f.hanhDongXoa()->isEnabled());
}

// Each load of a shown list sizes the columns as Qt's own pass over the same rows would, and
// leaves them to the user.
void tst_chamcong::cotVuaNoiDung()
{
    // This login covers both departments, so the list can be switched from the short name to the
    // long one, and it carries no extra rights.
    QVERIFY(dangNhapChamCong(QStringLiteral("nhansu2"), {}, {1, 2}));
    QVERIFY(themNV("NV1", 1));
    QVERIFY(themNV("NV2", 2));
    QVERIFY(chay(QStringLiteral("UPDATE NHAN_VIEN SET HO_VA_TEN = ? WHERE NHANVIENID = 'NV2'"),
                 {QStringLiteral("Nguyễn Thị Hoàng Phương Thảo Nguyên Ngọc")}));
    QVERIFY(luuThang3("NV1"));
    QVERIFY(luuThang3("NV2"));
    FormChamCong f;
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    auto *bang = tim<QTableView>(&f, "tableViewdanhSach");
    QHeaderView *h = bang->horizontalHeader();
    const auto doRong = [h] {
        QList<int> ds;
        for (int c = 0; c < h->count(); ++c)
            ds << h->sectionSize(c);
        return ds;
    };
    // Compares the widths the form set with those after Qt's own pass. The pass itself changes the
    // columns, so a later call tests something only after the list has been loaded again, as the
    // change of department below does.
    const auto nhuQt = [&] {
        const QList<int> cua = doRong();
        bang->resizeColumnsToContents();
        return cua == doRong();
    };
    QCOMPARE(h->count(), 27);
    QVERIFY(nhuQt());
    const int tenNgan = h->sectionSize(2);
    auto *phong = tim<QComboBox>(&f, "comboBoxPhongBan");
    phong->setCurrentIndex(phong->findData(2, Qt::UserRole));
    QCOMPARE(f.danhSach()->index(0, 1).data().toString(), QStringLiteral("NV2"));
    QVERIFY(h->sectionSize(2) > tenNgan);
    QVERIFY(nhuQt());
    for (int c = 0; c < h->count(); ++c)
        QCOMPARE(h->sectionResizeMode(c), QHeaderView::Interactive);
}

void tst_chamcong::hanSua()
{
    QVERIFY(themNV("NV1", 1));
    QVERIFY(luuThang3("NV1"));
    FormChamCong f;
    auto *bang = tim<QTableView>(&f, "tableViewdanhSach");
    const QModelIndex o = bang->model()->index(0, 1);
    DialogResponder r;
    // The window closes on the 29th day counted from the first of the month: 29 March is still
    // open and 30 March is not, and for February with its 28 days that day falls on 1 March.
    // setHomNay() replaces today's date, so the test gives the same answer on whatever day it
    // runs.
    f.setHomNay(QDate(2026, 3, 29));
    QVERIFY(f.choPhepSua());
    QString lop;
    // The class name is taken while the dialog is open, because it is the only sign that the
    // editing dialog and not a message came up.
    r.then([&lop](QWidget *d) {
        lop = QString::fromLatin1(d->metaObject()->className());
        d->close();
    });
    emit bang->doubleClicked(o);
    QVERIFY(r.waitFor(1));
    QCOMPARE(lop, QStringLiteral("DialogChiTietChamCongNV"));
    f.setHomNay(QDate(2026, 3, 30));
    emit bang->doubleClicked(o);
    QVERIFY(r.waitFor(2));
    QCOMPARE(r.last().title, QStringLiteral("Đã chốt"));
    // The import stands behind the same date check as the double click, and is refused before a
    // file is asked for.
    QVERIFY(bam(&f, "pushButtonExcelImport"));
    QVERIFY(r.waitFor(3));
    QCOMPARE(r.last().title, QStringLiteral("Đã chốt"));
    // February 2026 has 28 days: 1 March is the last day.
    Common::kyHienTai = 202602;
    Common::kyHienTai_thang = 2;
    FormChamCong g;
    g.setHomNay(QDate(2026, 3, 1));
    QVERIFY(g.choPhepSua());
    g.setHomNay(QDate(2026, 3, 2));
    QVERIFY(!g.choPhepSua());
    // A locked row opens for nobody but the HR administrator.
    Common::kyHienTai = kThang3;
    Common::kyHienTai_thang = 3;
    QVERIFY(chay("UPDATE CHAMCONG SET DA_CHAM = 1"));
    FormChamCong h;
    // The date lies inside the window, so the refusal that follows can come only from the lock.
    h.setHomNay(QDate(2026, 3, 1));
    auto *bangH = tim<QTableView>(&h, "tableViewdanhSach");
    emit bangH->doubleClicked(bangH->model()->index(0, 1));
    QVERIFY(r.waitFor(4));
    QCOMPARE(r.last().title, QStringLiteral("Trưởng phòng nhân sự đã duyệt"));
    // "xemTinhLuong" always edits.
    QVERIFY(dangNhapChamCong("truongphong", {QUYEN_XEM_TINH_LUONG}, {1}));
    FormChamCong k;
    k.setHomNay(QDate(2027, 1, 1));
    QVERIFY(k.choPhepSua());
    QVERIFY(!tim<QPushButton>(&k, "pushButtonXoaDuLieuChamCong")->isHidden());
    // f was built under the earlier login, and its button stays hidden after the new one: the
    // rights are applied when a form is built.
    QVERIFY(tim<QPushButton>(&f, "pushButtonXoaDuLieuChamCong")->isHidden());
}

void tst_chamcong::xoaCongDaKhoa()
{
    QVERIFY(themNV("NV1", 1));
    QVERIFY(themNV("NV2", 1));
    QVERIFY(luuThang3("NV1", 5, 2, 1, true));
    QVERIFY(luuThang3("NV2"));
    // A past edit window would disable "Xóa": this user always edits.
    QVERIFY(dangNhapChamCong("truongphong", {QUYEN_XEM_TINH_LUONG}, {1}));
    FormChamCong f;
    DialogResponder r;
    // A deletion first asks, and the handler presses the confirming button. For the locked row a
    // refusal follows, so the count reaches 2; the unlocked one adds just its question. The row is
    // looked up on each call because the list shrinks.
    const auto xoa = [&](const QString &nv) {
        r.thenPressText(QStringLiteral("Đồng ý xóa!"));
        QVERIFY(bamMenuDong(&f, "tableViewdanhSach", hangCua(f.danhSach(), nv)));
    };
    xoa("NV1");
    QVERIFY(r.waitFor(2));
    QCOMPARE(r.last().title, QStringLiteral("Trưởng phòng nhân sự đã duyệt"));
    QVERIFY(cot("KYID", "NV1").isValid());
    xoa("NV2");
    QVERIFY(r.waitFor(3));
    QVERIFY(!cot("KYID", "NV2").isValid());
    // The form is already open when the flag changes, so the lock is judged at the moment of
    // deleting.
    Common::isAdminNhanSu = true;
    xoa("NV1");
    QVERIFY(r.waitFor(4));
    QCOMPARE(demCong(kThang3), 0);
}

void tst_chamcong::soCongXuatNhap()
{
    QVERIFY(themNV("NV1", 1));
    QVERIFY(themNV("NV2", 2));
    QVERIFY(luuThang3("NV1"));
    {
        ChamCong c(kThang3);
        c.tuCham();
        datMa(c, 30, QStringLiteral("X/P"), QStringLiteral("T2"));
        datMa(c, 31, QStringLiteral("O"));
        c.tinhCong();
        c.nhanVienId = "NV2";
        QVERIFY(c.commit());
    }
    QTemporaryDir thuMuc;
    const QString tep = thuMuc.filePath("cong.xlsx");
    const QStringList truoc = anhChup(kThang3);
    ChamCong c(kThang3);
    QSignalSpy maxSpy(&c, &ChamCong::setMaxSoDong);
    QSignalSpy xongSpy(&c, &ChamCong::ketThucDongExcel);
    // 99999 stands for all departments: both employees are written although they belong to
    // different ones.
    QVERIFY2(c.exportChiTietCong(kThang3, tep, 99999), qPrintable(c.loi));
    QCOMPARE(c.soDong, 2);
    QCOMPARE(maxSpy.first().first().toInt(), 2);
    QCOMPARE(xongSpy.count(), 1);
    {
        QXlsx::Document doc(tep);
        // Day d is in column 2 + d and the totals follow day 31 in column 33, so they begin at 34.
        // Main code and overtime share a cell joined by a plus, which is why the Sunday without a
        // code reads "+8".
        QCOMPARE(doc.read(2, 3).toInt(), 1);
        QCOMPARE(doc.read(3, 1).toString(), QStringLiteral("NV1"));
        QCOMPARE(doc.read(3, 2 + 5).toString(), QStringLiteral("X+4"));
        QCOMPARE(doc.read(3, 2 + 8).toString(), QStringLiteral("+8"));
        QCOMPARE(doc.read(4, 2 + 30).toString(), QStringLiteral("X/P+T2"));
        QCOMPARE(doc.read(2, 34).toString(), QStringLiteral("Số ngày hưởng cơm"));
        QCOMPARE(doc.read(3, 36).toDouble(), 21.5);
    }
    // Importing the exported file must leave every stored column as it was, leave balances
    // included, which shows that the two cell formats agree.
    QVERIFY2(c.importChamCongTuExcel(tep, kThang3, 100, 31), qPrintable(c.loi));
    QCOMPARE(c.soDong, 2);
    QCOMPARE(anhChup(kThang3), truoc);
    // One department only; an empty name writes nothing.
    QVERIFY(c.exportChiTietCong(kThang3, tep, 2));
    QCOMPARE(c.soDong, 1);
    QVERIFY(!c.exportChiTietCong(kThang3, QString(), 2));

    // Through the form: a cancelled save name writes nothing, the progress bar follows.
    FormChamCong f;
    DialogResponder r;
    // The earlier export left this file behind; without removing it, the check after the cancelled
    // dialog would prove nothing.
    QFile::remove(tep);
    r.then([](QWidget *d) { d->close(); });
    QVERIFY(bam(&f, "pushButtonExportChiTiet"));
    QVERIFY(r.waitFor(1));
    QVERIFY(!QFile::exists(tep));
}

void tst_chamcong::nhapDungODongSai()
{
    QVERIFY(themNV("NV1", 1));
    QVERIFY(themNV("NV2", 1));
    QTemporaryDir thuMuc;
    const QString tep = thuMuc.filePath("nhap.xlsx");
    // The blank second entry leaves sheet row 4 empty, so NV9, who is not an employee, is in row
    // 5: a blank row does not end the reading, and it still counts in the row numbers of the
    // messages.
    QVERIFY(taoSoCong(tep, {{"NV1", "X+2", "p", "", "X/R"}, {}, {"NV9", "X"}}));
    ChamCong c(kThang3);
    QVERIFY(!c.importChamCongTuExcel(tep, kThang3, 100, 27));
    QVERIFY2(c.loi.contains("dòng 5") && c.loi.contains("NV9"), qPrintable(c.loi));
    // NV1's row was good, yet it is not stored either: one bad row refuses the workbook as a
    // whole.
    QCOMPARE(demCong(kThang3), 0);
    QVERIFY(taoSoCong(tep, {{"NV1", "X"}, {"NV2", "X", "Q"}}));
    QVERIFY(!c.importChamCongTuExcel(tep, kThang3, 100, 27));
    QVERIFY2(c.loi.contains("dòng 4") && c.loi.contains("ngày 2"), qPrintable(c.loi));
    QCOMPARE(demCong(kThang3), 0);
    QVERIFY(taoSoCong(tep, {{"NV1", "X+2", "p", "", "X/R"}, {"NV2", "+T", "X+1,5"}}));
    QVERIFY2(c.importChamCongTuExcel(tep, kThang3, 100, 27), qPrintable(c.loi));
    QCOMPARE(c.soDong, 2);
    ChamCong d(kThang3);
    QVERIFY(d.layThongTin("NV1", kThang3));
    QCOMPARE(d.dsNgay.at(1).value("CONGCHINH").toString(), QStringLiteral("P"));
    QCOMPARE(d.dsNgay.at(2).value("CONGCHINH").toString(), QString());
    QCOMPARE(d.dsNgay.at(30).value("CONGCHINH").toString(), QStringLiteral("X"));   // after day 27: default
    // Days 1 to 27 as read (empty cells empty: Sunday the 1st worked, half the 4th), 28 to 31
    // the default month.
    QCOMPARE(cot("NGAY_CONG", "NV1").toDouble(), 1 + 0.5 + 3);
    QCOMPARE(cot("NGOAI_GIO_NGAY_THUONG", "NV2").toDouble(), 1.5 / 8);
    QCOMPARE(cot("TRUC_NOI_BO_CHU_NHAT", "NV2").toDouble(), 1.0);
    QCOMPARE(cot("PHIEU_GAO", "NV2").toInt(), 1);
    // Only to day 1: day 2 keeps what is stored.
    QVERIFY(taoSoCong(tep, {{"NV1", "CT", "KP"}}));
    // With the last day set to 1, the "KP" in the second cell is ignored and the stored "P" from
    // the import before stays.
    QVERIFY(c.importChamCongTuExcel(tep, kThang3, 100, 1));
    QVERIFY(d.layThongTin("NV1", kThang3));
    QCOMPARE(d.dsNgay.at(0).value("CONGCHINH").toString(), QStringLiteral("CT"));
    QCOMPARE(d.dsNgay.at(1).value("CONGCHINH").toString(), QStringLiteral("P"));
    // Only to row 3: a code after it is refused, not dropped.
    QVERIFY(taoSoCong(tep, {{"NV1", "X"}, {"NV9", "X"}}));
    QVERIFY(!c.importChamCongTuExcel(tep, kThang3, 3, 27));
    QCOMPARE(c.loi, QStringLiteral("Sheet Sheet1, dòng 4: nhân viên mã NV9 nằm sau dòng 3, dòng cuối được nhập"));
    QVERIFY(!c.importChamCongTuExcel(thuMuc.filePath("khong-co.xlsx"), kThang3, 100, 27));

    // A damaged workbook, or a code that is a formula never calculated, changes nothing.
    QVERIFY(chay("DELETE FROM CHAMCONG WHERE KYID = ?", {kThang3}));
    QVERIFY(taoSoCong(tep, {{"NV1", "X"}, {"NV2", "X"}}));
    // Points cell A4 at entry 77 of the workbook's string table, which has no such entry. The
    // reader has to report the cell rather than take the row for an empty one, which would drop
    // NV2 without a word.
    QVERIFY(doiChiSoChuoi(tep, "xl/worksheets/sheet1.xml", "A4", "77"));
    QVERIFY(!c.importChamCongTuExcel(tep, kThang3, 100, 27));
    QVERIFY2(c.loi.contains("Trang tính Sheet1, ô A4: chỉ số chuỗi 77 nằm ngoài bảng chuỗi"), qPrintable(c.loi));
    QCOMPARE(demCong(kThang3), 0);
    {
        QXlsx::Document doc;
        doc.write(3, 1, QStringLiteral("NV1"));
        doc.write(3, 3, QStringLiteral("X"));
        doc.writeFormula(4, 1, QStringLiteral("=A3"));
        doc.write(4, 3, QStringLiteral("X"));
        QVERIFY(doc.saveAs(tep));
    }
    QVERIFY(!c.importChamCongTuExcel(tep, kThang3, 100, 27));
    QCOMPARE(c.loi, QStringLiteral("Sheet Sheet1, dòng 4: ô A4 là công thức chưa có giá trị đã tính"));
    QCOMPARE(demCong(kThang3), 0);
}

// A workbook naming an employee twice is refused with the employee and both rows; nothing
// is stored.
void tst_chamcong::nhapTrungNhanVien()
{
    QVERIFY(themNV("NV1", 1));
    QVERIFY(themNV("NV2", 1));
    QTemporaryDir thuMuc;
    const QString tep = thuMuc.filePath("trung.xlsx");
    QVERIFY(taoSoCong(tep, {{"NV1", "X"}, {"NV2", "X"}, {"NV1", "P"}}));
    // This user may edit at whatever date the test runs. The form is given no date here, so
    // another user's import could be refused once the window for March has closed.
    QVERIFY(dangNhapChamCong("truongphong", {QUYEN_XEM_TINH_LUONG}, {1}));
    FormChamCong f;
    DialogResponder r;
    r.then(chonTep(tep));
    QVERIFY(bam(&f, "pushButtonExcelImport"));
    // The first dialog is the file dialog, the second is the import's answer.
    QVERIFY(r.waitFor(2));
    QCOMPARE(r.last().title, QStringLiteral("Import từ excel"));
    QVERIFY2(r.last().text.contains(QStringLiteral("Sheet Sheet1, dòng 5: nhân viên mã NV1 đã có ở dòng 3")),
             qPrintable(r.last().text));
    // The server's own wording must not show: the repeated code is found in the workbook, before
    // the rows reach the table's key.
    QVERIFY(!r.last().text.contains(QStringLiteral("Duplicate")));
    QCOMPARE(demCong(kThang3), 0);
}

void tst_chamcong::nhapTheoLo_data()
{
    QTest::addColumn<int>("soNhanVien");
    QTest::addColumn<QString>("tuChoi");   // the employee whose row the server refuses
    QTest::addColumn<int>("soLenh");       // INSERTs of new timesheets sent
    QTest::newRow("250 new, in batches of 100") << 250 << QString() << 3;
    QTest::newRow("one batch") << 100 << QString() << 1;
    // The refused batch is sent again a row at a time up to the refused row, which is named.
    QTest::newRow("row 172 refused") << 250 << QStringLiteral("NV0170") << 2 + 70;
}

// New timesheets go to the server in multi-row INSERTs, in the import's one transaction; a
// row the server refuses is named and nothing is stored.
void tst_chamcong::nhapTheoLo()
{
    QFETCH(int, soNhanVien);
    QFETCH(QString, tuChoi);
    QFETCH(int, soLenh);
    // seq_1_to_N is a MariaDB sequence table, so one statement creates all the employees with
    // codes padded to four digits, the same form the workbook rows use below.
    QVERIFY(chay(QStringLiteral("INSERT INTO NHAN_VIEN (NHANVIENID, HO_VA_TEN, PHONGBANID, NGAY_VAO_LAM) "
                                "SELECT CONCAT('NV', LPAD(seq, 4, '0')), CONCAT('Tên ', seq), 1, '2020-01-01' "
                                "FROM seq_1_to_%1").arg(soNhanVien)));
    // A run broken off half way may have left the trigger in the database, where it would refuse
    // rows in this one.
    QVERIFY(chay(QStringLiteral("DROP TRIGGER IF EXISTS TR_THU_CHAMCONG")));
    if (!tuChoi.isEmpty())
        QVERIFY(chay(QStringLiteral("CREATE TRIGGER TR_THU_CHAMCONG BEFORE INSERT ON CHAMCONG FOR EACH ROW "
                                    "BEGIN IF NEW.NHANVIENID = '%1' THEN "
                                    "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'tu choi thu'; END IF; END")
                         .arg(tuChoi)));
    // Every seventh employee has "P" on day 2 and the others "X", so a mix-up of rows between
    // batches shows: NV0007 must load back with "P" and NV0100, as 100 is not a multiple of 7,
    // with "X".
    QList<QStringList> dong;
    for (int i = 1; i <= soNhanVien; ++i)
        dong << QStringList{QStringLiteral("NV%1").arg(i, 4, 10, QLatin1Char('0')), QStringLiteral("X"),
                            i % 7 ? QStringLiteral("X") : QStringLiteral("P")};
    QTemporaryDir thuMuc;
    const QString tep = thuMuc.filePath("lo.xlsx");
    QVERIFY(taoSoCong(tep, dong));
    QVERIFY(dangNhapChamCong("truongphong", {QUYEN_XEM_TINH_LUONG}, {1}));
    FormChamCong f;
    DialogResponder r;
    r.then(chonTep(tep));
    bool thay = false;
    // Only the statements sent while the import runs are recorded. The outcome is carried out in a
    // variable so that it can be checked after the trigger is gone.
    const QStringList lenh = lenhDaGui([&] {
        bam(&f, "pushButtonExcelImport");
        // The import's own answer, whatever else a loaded machine showed before it.
        thay = QTest::qWaitFor([&r] { return r.seen.size() >= 2 && r.last().title == QStringLiteral("Import từ excel"); },
                               30000);
    });
    // Dropped before the first check: a failing QVERIFY leaves the function at once and the
    // trigger would then stay for the tests that follow.
    chay(QStringLiteral("DROP TRIGGER IF EXISTS TR_THU_CHAMCONG"));
    QVERIFY(thay);
    QCOMPARE(r.last().title, QStringLiteral("Import từ excel"));
    QCOMPARE(lenh.filter(QStringLiteral("INSERT INTO CHAMCONG")).size(), soLenh);
    if (tuChoi.isEmpty()) {
        QCOMPARE(r.last().text, QStringLiteral("Đã nhập %1 bảng công; 0 bảng công đã khóa được giữ nguyên.").arg(soNhanVien));
        QCOMPARE(demCong(kThang3), soNhanVien);
        for (const char *nv : {"NV0007", "NV0100"}) {
            ChamCong d(kThang3);
            QVERIFY(d.layThongTin(QLatin1String(nv), kThang3));
            QCOMPARE(d.dsNgay.at(1).value("CONGCHINH").toString(), qstrcmp(nv, "NV0007") == 0 ? QStringLiteral("P") : QStringLiteral("X"));
        }
    } else {
        QVERIFY2(r.last().text.contains(QStringLiteral("Sheet Sheet1, dòng 172: ")), qPrintable(r.last().text));
        QVERIFY2(r.last().text.contains(QStringLiteral("tu choi thu")), qPrintable(r.last().text));
        QCOMPARE(demCong(kThang3), 0);
    }
}

// The form's import reads every day of the month: codes on days 28-31 are kept, and a
// leaver's empty days stay empty, in a new timesheet and over a stored one.
void tst_chamcong::nhapCuoiThang()
{
    QVERIFY(themNV("NV1", 1));
    QVERIFY(themNV("NV2", 1));
    QVERIFY(luuThang3("NV2"));
    QStringList du{"NV1"}, nghi{"NV2"};
    for (int d = 1; d <= 31; ++d) {
        // NV1 has a code on all 26 working days, with leave on the 30th and 4 hours of overtime on
        // the 31st: 25 worked, 1 of leave, 26 in total. NV2 stops after the 14th, which leaves 14
        // days less the Sundays 1 and 8, so 12.
        const bool chuNhat = QDate(2026, 3, d).dayOfWeek() == 7;
        du << (chuNhat ? QString() : d == 30 ? QStringLiteral("P") : d == 31 ? QStringLiteral("X+4") : QStringLiteral("X"));
        nghi << (chuNhat || d > 14 ? QString() : QStringLiteral("X"));
    }
    QTemporaryDir thuMuc;
    const QString tep = thuMuc.filePath("cuoithang.xlsx");
    QVERIFY(taoSoCong(tep, {du, nghi}));
    QVERIFY(dangNhapChamCong("truongphong", {QUYEN_XEM_TINH_LUONG}, {1}));
    FormChamCong f;
    DialogResponder r;
    r.then(chonTep(tep));
    QVERIFY(bam(&f, "pushButtonExcelImport"));
    QVERIFY(r.waitFor(2));
    QCOMPARE(r.last().text, QStringLiteral("Đã nhập 2 bảng công; 0 bảng công đã khóa được giữ nguyên."));
    QCOMPARE(cot("NGAY_CONG", "NV1").toDouble(), 25.0);
    QCOMPARE(cot("SO_NGAY_NGHI_PHEP", "NV1").toDouble(), 1.0);
    QCOMPARE(cot("NGOAI_GIO_NGAY_THUONG", "NV1").toDouble(), 0.5);
    QCOMPARE(cot("TONG_SO_NGAY_CONG", "NV1").toDouble(), 26.0);
    QCOMPARE(cot("NGAY_CONG", "NV2").toDouble(), 12.0);
    // NV2 had the March example stored with leave on the 2nd and 3rd; a 0 shows that the import
    // replaced those days and did not add to them.
    QCOMPARE(cot("SO_NGAY_NGHI_PHEP", "NV2").toDouble(), 0.0);
    QCOMPARE(cot("TONG_SO_NGAY_CONG", "NV2").toDouble(), 12.0);
    ChamCong d(kThang3);
    QVERIFY(d.layThongTin("NV2", kThang3));
    // Empty cells within the days read clear what was stored. The default codes appear only for
    // days after the last one read, as in nhapDungODongSai(), and the form reads to the end of the
    // month.
    for (int ngay = 15; ngay <= 31; ++ngay)
        QCOMPARE(d.dsNgay.at(ngay - 1).value("CONGCHINH").toString(), QString());
}

void tst_chamcong::nhapBoQuaDaKhoa()
{
    QVERIFY(themNV("NV1", 1));
    QVERIFY(themNV("NV2", 1));
    QVERIFY(luuThang3("NV1", 5, 2, 1, true));
    const QStringList truoc = anhChup(kThang3);
    QTemporaryDir thuMuc;
    const QString tep = thuMuc.filePath("nhap.xlsx");
    // Well past a hundred rows: every one is read.
    QList<QStringList> dong{{"NV1", "KP", "KP"}, {"NV2", "X"}};
    for (int i = 1; i <= 148; ++i) {
        const QString nv = QStringLiteral("NVM%1").arg(i, 3, 10, QLatin1Char('0'));
        QVERIFY(themNV(nv, 1));
        dong.append({nv, i % 2 ? QStringLiteral("CT") : QStringLiteral("X+2")});
    }
    QVERIFY(taoSoCong(tep, dong));
    QVERIFY(dangNhapChamCong("truongphong", {QUYEN_XEM_TINH_LUONG}, {1}));
    FormChamCong f;
    f.resize(1000, 500);
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    // The bottom buttons keep their place while the bar shows.
    QList<QRect> cho;
    const char *const nut[] = {"pushButtonExcelImport", "pushButtonInDanhSachGao", "pushButtonIndanHCOm",
                               "pushButtonXemNgayNghi", "pushButtonExportChiTiet"};
    for (const char *n : nut)
        cho << tim<QPushButton>(&f, QLatin1String(n))->geometry();
    DialogResponder r;
    r.then(chonTep(tep));
    QVERIFY(bam(&f, "pushButtonExcelImport"));
    QVERIFY(r.waitFor(2));
    QCOMPARE(r.last().text, QStringLiteral("Đã nhập 149 bảng công; 1 bảng công đã khóa được giữ nguyên."));
    // NV1 sorts first, so the first line of the snapshot is the locked timesheet, and it must
    // equal the one taken before the import.
    QCOMPARE(anhChup(kThang3).first(), truoc.first());
    QCOMPARE(demCong(kThang3), 150);
    ChamCong d(kThang3);
    QVERIFY(d.layThongTin("NVM147", kThang3));
    QCOMPARE(d.dsNgay.at(0).value("CONGCHINH").toString(), QStringLiteral("CT"));
    QVERIFY(d.layThongTin("NVM148", kThang3));
    QCOMPARE(d.dsNgay.at(0).value("NG").toString(), QStringLiteral("2"));
    QVERIFY(tim<QProgressBar>(&f, "progressBar")->isVisible());
    // Layout changes are delivered as events, so these run first; otherwise the buttons could
    // still have their old places and the comparison would pass too early.
    QCoreApplication::processEvents();
    for (int i = 0; i < cho.size(); ++i)
        QCOMPARE(tim<QPushButton>(&f, QLatin1String(nut[i]))->geometry(), cho.at(i));
    QCOMPARE(tim<QProgressBar>(&f, "progressBar")->maximum(), 150);   // the workbook's rows
    QTRY_VERIFY_WITH_TIMEOUT(tim<QProgressBar>(&f, "progressBar")->isHidden(), 60000);
}

void tst_chamcong::ngayNghi_data()
{
    QTest::addColumn<int>("ky");
    QTest::addColumn<QString>("vaoLam");
    QTest::addColumn<QVariantList>("truoc");   // KYID, NGAY_NGHI_CUA_THANG, chuyen, theo TN
    QTest::addColumn<QList<float>>("ketQua");  // M cua thang, chuyen, theo TN, tham nien
    // The closing balance of the month before, 4.5, becomes the opening one. Without a previous
    // timesheet it is 13 less the month number, so 10 in March and 12 in January. Seniority adds a
    // day for each five full years: 15 gives 3.
    QTest::newRow("co thang truoc") << 202603 << "2010-05-01" << QVariantList{202602, 4.5, 2, 3}
                                    << QList<float>{4.5, 2, 3, 15};
    QTest::newRow("khong co thang truoc") << 202603 << "2010-05-01" << QVariantList{}
                                          << QList<float>{10, 0, 3, 15};
    // In January the December leftovers move to the carried-over balance, 3.5 + 1 = 4.5, and the
    // year starts again at 12. A start on 31 January 2020 already counts six years in this month,
    // whereas one on 1 February 2025, in the next row, still counts none.
    QTest::newRow("thang truoc khac nam") << 202601 << "2020-01-31" << QVariantList{202512, 3.5, 1, 1}
                                          << QList<float>{12, 4.5, 1, 6};
    QTest::newRow("thang mot khong co thang 12") << 202601 << "2025-02-01" << QVariantList{}
                                                 << QList<float>{12, 0, 0, 0};
}

void tst_chamcong::ngayNghi()
{
    QFETCH(int, ky);
    QFETCH(QString, vaoLam);
    QFETCH(QVariantList, truoc);
    QFETCH(QList<float>, ketQua);
    QVERIFY(themNV("NV1", 1, false, vaoLam));
    if (!truoc.isEmpty())
        QVERIFY(chay("INSERT INTO CHAMCONG (KYID, NHANVIENID, NGAY_NGHI_CUA_THANG, M_NGAY_NGHI_CHUYEN_NAM_TRUOC, "
                     "M_NGAY_NGHI_THEO_TN) VALUES (?, 'NV1', ?, ?, ?)",
                     truoc));
    ChamCong c(ky);
    // Nothing is stored for the month asked about; at most the month before has a row. Its values
    // are bound in the order of the columns in the INSERT, so the lists in the data rows must keep
    // that order.
    QVERIFY(c.layThongTinNgayNghi("NV1"));
    QCOMPARE(c.mNgayNghiCuaThang, ketQua.at(0));
    QCOMPARE(c.mNgayNghiChuyenNamTruoc, ketQua.at(1));
    QCOMPARE(c.mNgayNghiTheoTN, ketQua.at(2));
    QCOMPARE(float(c.thamNien), ketQua.at(3));
}

void tst_chamcong::danhSachNgayNghiVaSua()
{
    QVERIFY(themNV("NV1", 1));
    QVERIFY(themNV("NV2", 2));
    QVERIFY(luuThang3("NV1", 5, 2, 1));
    QVERIFY(luuThang3("NV2", 1, 0, 0));
    QCOMPARE(cot("NGAY_NGHI_CUA_THANG", "NV1").toDouble(), 3.0);
    {
        DialogXemNgayNghiConLai d(99999);
        QCOMPARE(d.danhSach()->rowCount(), 2);
        DialogXemNgayNghiConLai d1(2);
        QCOMPARE(d1.danhSach()->rowCount(), 1);
        // Seeing the balances and changing them are separate rights: the entry for editing is off
        // until a user with QUYEN_SUA_NGAY_PHEP logs in and opens a new dialog.
        QVERIFY(!d1.hanhDongSua()->isEnabled());
    }
    QVERIFY(dangNhapChamCong("suaphep", {QUYEN_SUA_NGAY_PHEP}, {1}));
    DialogXemNgayNghiConLai d(1);
    QVERIFY(d.hanhDongSua()->isEnabled());
    auto *m = d.danhSach();
    QCOMPARE(m->rowCount(), 1);
    QCOMPARE(m->index(0, 0).data().toString(), QStringLiteral("NV1"));
    // For NV1 the total is 5 + 2 + 1 = 8, and the two leave days of the month leave 6.
    QCOMPARE(m->index(0, 2).data().toDouble(), 8.0);
    QCOMPARE(m->index(0, 3).data().toDouble(), 2.0);
    QCOMPARE(m->index(0, 4).data().toDouble(), 6.0);
    QCOMPARE(m->index(0, 5).data().toDouble(), 2.0);
    QCOMPARE(m->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Tổng phép hiện tại"));

    DialogResponder r;
    // Starts at a value no balance has here, so the check on 5 below also proves that the handler
    // ran.
    double batDau = -1;
    r.then([&batDau](QWidget *w) {
        auto *hop = qobject_cast<QInputDialog *>(w);
        batDau = hop->textValue().toDouble();
        QVERIFY(goVaoHoi(hop, QStringLiteral("4,5")));
    });
    QVERIFY(bamMenuDong(&d, "tableView", 0));
    QVERIFY(r.waitFor(1));
    QCOMPARE(batDau, 5.0);
    // The question edits the opening balance, and the closing one is worked out again from it: 4.5
    // - 2 = 2.5. The list follows without being reopened: 4.5 + 2 + 1 - 2 = 5.5 days left.
    QCOMPARE(cot("M_NGAY_NGHI_CUA_THANG", "NV1").toDouble(), 4.5);
    QCOMPARE(cot("NGAY_NGHI_CUA_THANG", "NV1").toDouble(), 2.5);
    QCOMPARE(m->index(0, 4).data().toDouble(), 5.5);
    // Cancelled: nothing changes.
    r.then([](QWidget *w) { qobject_cast<QDialog *>(w)->reject(); });
    QVERIFY(bamMenuDong(&d, "tableView", 0));
    QVERIFY(r.waitFor(2));
    QCOMPARE(cot("M_NGAY_NGHI_CUA_THANG", "NV1").toDouble(), 4.5);
    // Another period reloads the list.
    auto *ky = tim<QComboBox>(&d, "comboBoxKy");
    ky->setCurrentIndex(ky->findText("Tháng 4/2026"));
    // April has no timesheets, so the list is empty. m is still the model the dialog uses, as a
    // new period refills it.
    QCOMPARE(m->rowCount(), 0);
}

// The class with Q_OBJECT is declared in this source and not in a header, so its generated moc
// code has to be included here, after the class.
QELVO_TEST_MAIN(tst_chamcong)
#include "tst_chamcong.moc"
