// The payroll form: list, department totals, missing payslips, recompute and deletes.
#include "testsupport.h"

#include "chamcong.h"
#include "common.h"
#include "baocaoluong.h"
#include "formquanlyhopdong.h"
#include "formquanlyquyetdinh.h"
#include "formthuongle.h"
#include "formquanlyluong.h"
#include "tong_hop_luong_phong_ban.h"
#include "quanlyluong.h"
#include "phieuluong.h"
#include "thamso.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QHeaderView>
#include <QTableView>
#include <QProgressBar>
#include <QRegularExpression>
#include <memory>

using namespace TestSupport;

namespace {

// Periods are integers of year times 100 plus month, so 202603 is the one the forms label "Tháng
// 3/2026" and later periods compare greater.
const int kThang3 = 202603;
const int kThang4 = 202604;

// The raise goes to its own column and defaults to 0; base pay (5,000,000) and time pay
// (8,000,000) are fixed, and later checks rely on them. Position 1 and departments 1 and 2 are the
// rows that initTestCase() inserts.
bool themNV(const QString &id, int phong, qlonglong tang = 0)
{
    return chay(QStringLiteral("INSERT INTO NHAN_VIEN (NHANVIENID, HO_VA_TEN, PHONGBANID, CHUCVUID, NGAY_VAO_LAM, "
                               "LUONG_CO_BAN, LUONG_CO_BAN_TANG_THEO_TG, LUONG_THOI_GIAN) "
                               "VALUES (?, ?, ?, 1, '2020-01-01', 5000000, ?, 8000000)"),
                {id, QStringLiteral("Tên ") + id, phong, tang});
}

// The timesheet is filled in and totalled by ChamCong itself before it is committed, so a payslip
// computed from it starts from figures the program produced and not from hand-written ones.
bool themCong(const QString &nv, int ky)
{
    ChamCong c(ky);
    c.tuCham();
    c.nhanVienId = nv;
    c.tinhCong();
    return c.commit();
}

// A stored payslip with the figures the totals read.
bool themPhieu(const QString &nv, int ky, qlonglong coBan, qlonglong tang, qlonglong thoiGian, qlonglong thucTe,
               qlonglong duocLanh)
{
    // The figures go in exactly as given, with nothing computed, so they need not agree with each
    // other. Values such as 1 or 42 mark a payslip that a recompute has not touched.
    return chay(QStringLiteral("INSERT INTO PHIEU_LUONG (NHANVIENID, KYID, LUONG_CO_BAN, LUONG_CO_BAN_DC_TANG, "
                               "LUONG_THOI_GIAN, LUONG_THUC_TE, DUOC_LANH) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                {nv, ky, coBan, tang, thoiGian, thucTe, duocLanh});
}

// Counts the payslips of every department in the period, so a test also notices rows written or
// deleted outside the department on screen.
int soPhieu(int ky)
{
    return giaTri(QStringLiteral("SELECT COUNT(*) FROM PHIEU_LUONG WHERE KYID = ?"), {ky}).toInt();
}

// Column 0 holds the employee code. The codes come in the model's order, which is why callers can
// use a position in this list as a row number.
QStringList nhanVienTrongDs(FormQuanLyLuong &f)
{
    return cotCuaMoHinh(tim<QTableView>(&f, "tableView")->model(), 0);
}

// The spin box holds a double, which is exact for whole numbers up to 2^53, so the cast loses
// nothing for totals of a few billion.
qlonglong tong(FormQuanLyLuong &f, const char *ten)
{
    return qlonglong(tim<QDoubleSpinBox>(&f, ten)->value());
}

// An employee who is not in the list gives row -1 and so an invalid index, never some other
// employee's row.
void chonDong(FormQuanLyLuong &f, const QString &nv)
{
    QTableView *v = tim<QTableView>(&f, "tableView");
    const int r = nhanVienTrongDs(f).indexOf(nv);
    v->setCurrentIndex(v->model()->index(r, 0));
}

} // namespace

// Qt Test runs the private slots in declaration order, apart from the special ones: initTestCase()
// runs once before everything, init() before each test and each data row, and a slot ending in
// _data only supplies rows for the test it is named after.
class tst_quanlyluong : public QObject
{
    Q_OBJECT
private slots:
    void maNhanSuConNguyen_data();
    void maNhanSuConNguyen();
    void initTestCase();
    void init();
    void danhSachVaTong();
    void tongAm();
    void moDocMotLan();
    void cotDoTheoManHinh();
    void tinhLaiLuongChiPhieuThieu();
    void tinhLaiMotPhieu();
    void tinhLaiLoiGiuPhieuCu();
    void phieuThieuTheoLoNhuTungPhieu();
    void loHongGiuPhieuTruoc_data();
    void loHongGiuPhieuTruoc();
    void xoaMotVaXoaPhongBan();
    void tongTheoDanhSach();
    void chiTietKhiNhapDup();
    void tongHopMotDong();
    void baoCaoLuong();
};

// These departments and the position stay for the whole run, since init() does not delete them.
// The period set here is the one the forms open on, so it has to be in place before a form is
// constructed.
void tst_quanlyluong::initTestCase()
{
    QVERIFY(chay(QStringLiteral("INSERT INTO PHONG_BAN (PHONGBANID, TEN_PHONG_BAN) VALUES (1, 'Phòng A'), (2, 'Phòng B')")));
    QVERIFY(chay(QStringLiteral("INSERT INTO CHUC_VU (CHUCVUID, TEN_CHUC_VU) VALUES (1, 'Kế toán')")));
    Common::NAM_HIEN_TAI = 2026;
    Common::kyHienTai = kThang3;
}

// Puts back all that one test could leave to the next: the two rates, the trigger and the rows.
// The trigger has to go here because a test that fails half way, or tinhLaiLoiGiuPhieuCu(), ends
// with it still in place and later inserts of payslips would be refused.
void tst_quanlyluong::init()
{
    Common::thamSo.tyLeDongBaoHiem.set(10.5);
    Common::thamSo.tyLeTncnTamTinh.set(10.5);
    QVERIFY(chay(QStringLiteral("DROP TRIGGER IF EXISTS TR_THU")));
    // Employees are deleted last, after the rows that refer to them by NHANVIENID.
    for (const char *t : {"PHIEU_LUONG", "CHAMCONG", "HOP_DONG", "TAM_UNG", "THUONG", "THUONG_LE", "NHAN_VIEN"})
        QVERIFY(chay(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t))));
}

void tst_quanlyluong::danhSachVaTong()
{
    QVERIFY(themNV("A1", 1) && themNV("A2", 1) && themNV("B1", 2));
    // Over 2^31 in every total.
    QVERIFY(themPhieu("A1", kThang3, 2000000000, 100, 1500000000, 2100000000, 1900000000));
    // With A1 the department's sums are 3,000,000,000 base, 2,500,000,150 time pay with raises,
    // 3,200,000,000 actual and 3,100,000,000 to receive.
    QVERIFY(themPhieu("A2", kThang3, 1000000000, 50, 1000000000, 1100000000, 1200000000));
    // The 7s of the other department and the 1 to 5 of April are there to show up: one of them
    // leaking into a March total of department 1 would spoil its last digit.
    QVERIFY(themPhieu("B1", kThang3, 7, 0, 7, 7, 7));
    QVERIFY(themPhieu("A1", kThang4, 1, 2, 3, 4, 5));

    FormQuanLyLuong f;
    QCOMPARE(f.windowTitle(), QStringLiteral("Quản lý lương"));
    QCOMPARE(tim<QComboBox>(&f, "comboBoxPhongBan")->currentText(), QStringLiteral("Phòng A"));
    QAbstractItemModel *m = tim<QTableView>(&f, "tableView")->model();
    QCOMPARE(m->columnCount(), 35);
    QCOMPARE(m->headerData(0, Qt::Horizontal).toString(), QStringLiteral("MS"));
    // The percentage in this heading follows the rate that init() sets to 10.5.
    QCOMPARE(m->headerData(28, Qt::Horizontal).toString(), QStringLiteral("TNCN\ntạm tính 10.5%"));
    QCOMPARE(m->headerData(34, Qt::Horizontal).toString(), QStringLiteral("TNCN phải đóng"));
    QCOMPARE(m->headerData(9, Qt::Horizontal, Qt::BackgroundRole).value<QBrush>().color(), QColor("#7AFFAF"));
    // Sorted first, so that the check is about which employees are listed and not about their
    // order.
    QStringList ds = nhanVienTrongDs(f);
    ds.sort();
    QCOMPARE(ds, QStringList({"A1", "A2"}));
    // The list's base includes the raise.
    QCOMPARE(m->index(nhanVienTrongDs(f).indexOf("A1"), 2).data().toString(), QStringLiteral("2,000,000,100"));

    // Sums the same column straight from the tables. The expression is put into the text because a
    // bound value can't stand for a column. Each literal beside it guards against the form and
    // this query agreeing on a wrong figure.
    const auto tong1 = [](const char *bt) {
        return giaTri(QStringLiteral("SELECT SUM(%1) FROM PHIEU_LUONG p JOIN NHAN_VIEN n ON n.NHANVIENID = p.NHANVIENID "
                                     "WHERE p.KYID = ? AND n.PHONGBANID = 1").arg(QLatin1String(bt)), {kThang3}).toLongLong();
    };
    QCOMPARE(tong(f, "spinBoxLuongCoBan"), tong1("p.LUONG_CO_BAN"));
    QCOMPARE(tong(f, "spinBoxLuongCoBan"), 3000000000LL);
    // The raise counts towards the time-pay total (2,500,000,000 + 150) and not towards the base
    // total, although the list's base column does include it.
    QCOMPARE(tong(f, "spinBoxLuongTG"), tong1("p.LUONG_THOI_GIAN + p.LUONG_CO_BAN_DC_TANG"));
    QCOMPARE(tong(f, "spinBoxLuongTG"), 2500000150LL);
    QCOMPARE(tong(f, "spinBoxLuongThucTe"), 3200000000LL);
    QCOMPARE(tong(f, "spinBoxDuocLanh"), 3100000000LL);
    QVERIFY(tim<QDoubleSpinBox>(&f, "spinBoxDuocLanh")->isReadOnly());

    // Choosing another period reloads the list and totals at once, without a button. April holds
    // only A1, whose time pay 3 plus raise 2 gives 5.
    QComboBox *ky = tim<QComboBox>(&f, "comboBoxKy");
    ky->setCurrentText(QStringLiteral("Tháng 4/2026"));
    QCOMPARE(nhanVienTrongDs(f), QStringList({"A1"}));
    QCOMPARE(tong(f, "spinBoxDuocLanh"), 5LL);
    QCOMPARE(tong(f, "spinBoxLuongTG"), 5LL);
    // Department B has no payslip in April, so the totals must drop to 0. A sum over no rows is
    // NULL in SQL, and the 5 of department A must not stay on screen.
    tim<QComboBox>(&f, "comboBoxPhongBan")->setCurrentIndex(1);
    QCOMPARE(nhanVienTrongDs(f), QStringList());
    QCOMPARE(tong(f, "spinBoxDuocLanh"), 0LL);
}

// A department whose payslips net to less than nothing shows its true "Được lãnh", as typed
// into view and as the list sums it.
void tst_quanlyluong::tongAm()
{
    // B1 and B2 add up to -2,500,000 + 500,000 = -2,000,000. A spin box clamps a value to its
    // range, so the minimum has to lie below zero or the total would be shown as something larger.
    QVERIFY(themNV("A1", 1) && themNV("B1", 2) && themNV("B2", 2));
    QVERIFY(themPhieu("A1", kThang3, 1, 0, 1, 1, 500000));
    QVERIFY(themPhieu("B1", kThang3, 0, 0, 0, 0, -2500000));   // no days worked, an advance
    QVERIFY(themPhieu("B2", kThang3, 0, 0, 0, 0, 500000));
    FormQuanLyLuong f;
    f.show();
    QComboBox *phong = tim<QComboBox>(&f, "comboBoxPhongBan");
    QCOMPARE(phong->currentText(), QStringLiteral("Phòng A"));
    QCOMPARE(tong(f, "spinBoxDuocLanh"), 500000LL);
    // The user picks "Phòng B" from the box's list.
    phong->setFocus();
    // A key press moves the box the way a user does and also emits the signals that
    // setCurrentIndex() does not, such as activated().
    QTest::keyClick(phong, Qt::Key_Down);
    QCOMPARE(phong->currentText(), QStringLiteral("Phòng B"));
    QCOMPARE(tong(f, "spinBoxDuocLanh"), -2000000LL);
    QCOMPARE(tim<QDoubleSpinBox>(&f, "spinBoxDuocLanh")->text(), QStringLiteral("-2,000,000"));
}

void tst_quanlyluong::moDocMotLan()
{
    // Opening reads the list and its totals once, for the period and the department it shows.
    QVERIFY(themNV("A1", 1) && themNV("B1", 2));
    QVERIFY(themPhieu("A1", kThang3, 1, 0, 1, 1, 1));
    QVERIFY(themPhieu("B1", kThang3, 2, 0, 2, 2, 2));
    std::unique_ptr<FormQuanLyLuong> f;
    // The form is held by a pointer outside the lambda, so that it outlives the recording and its
    // contents can be checked afterwards.
    const QStringList lenh = lenhDaGui([&f] { f = std::make_unique<FormQuanLyLuong>(); });
    const QStringList phieu = lenh.filter(QStringLiteral("PHIEU_LUONG"), Qt::CaseInsensitive);
    // One statement reads the list and one the totals. A third would mean that filling the combo
    // boxes during construction had set off a read of its own.
    QVERIFY2(phieu.size() == 2, qPrintable(lenh.join(QLatin1Char('\n'))));
    // Both statements must carry the period and department finally shown, so a first read with an
    // unset department can't pass as one of the two.
    for (const QString &l : phieu)
        QVERIFY2(l.contains(QString::number(kThang3)) && l.contains(QLatin1String("'1'")), qPrintable(l));
    QCOMPARE(nhanVienTrongDs(*f), QStringList{"A1"});
    QCOMPARE(tong(*f, "spinBoxDuocLanh"), 1LL);
    QCOMPARE(tim<QTableView>(f.get(), "tableView")->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("MS"));
}

void tst_quanlyluong::cotDoTheoManHinh()
{
    // A department of a thousand payslips: the 35 columns are fitted to what a screen of rows
    // shows, not to every row, each time a department is chosen.
    QVERIFY(chay(QStringLiteral("INSERT INTO NHAN_VIEN (NHANVIENID, HO_VA_TEN, PHONGBANID, CHUCVUID) "
                                "SELECT CONCAT('L', LPAD(seq, 5, '0')), CONCAT('Nhân viên số ', seq), 1, 1 FROM seq_1_to_1000")));
    // The payslips are made from the employees present at this moment. B1 is added afterwards and
    // gets none, which leaves department B empty for the comparison below.
    QVERIFY(chay(QStringLiteral("INSERT INTO PHIEU_LUONG (NHANVIENID, KYID, LUONG_CO_BAN, LUONG_THUC_TE, DUOC_LANH) "
                                "SELECT NHANVIENID, ?, 5000000, 7000000, 6500000 FROM NHAN_VIEN"), {kThang3}));
    QVERIFY(themNV("B1", 2));
    FormQuanLyLuong f;
    auto *v = tim<QTableView>(&f, "tableView");
    DemKichThuoc *dem = hienVaDem(&f, v);
    auto *pb = tim<QComboBox>(&f, "comboBoxPhongBan");
    QCOMPARE(pb->currentIndex(), 0);
    // Goes to the empty department first and then back to the thousand rows, so both emptying and
    // refilling the list are measured, each from a counter set to 0.
    for (const int r : {1, 0}) {
        dem->dem = 0;
        pb->setFocus();
        QTest::keyClick(pb, r == 1 ? Qt::Key_Down : Qt::Key_Up);
        QCOMPARE(pb->currentIndex(), r);
        QVERIFY(choXuLyXong());
        QCOMPARE(v->model()->rowCount(), r == 0 ? 1000 : 0);
        // The limit grows with the rows on screen and not with the rows in the list. If 30 rows
        // fit, it is 8 * 35 * 30 = 8,400, while a single pass over all the cells would already
        // take 35,000.
        QVERIFY2(dem->dem <= 8 * 35 * dongMotManHinh(v), qPrintable(QString::number(dem->dem)));
    }
    // The low count must not be bought by giving up automatic widths: each column still has to
    // size itself to its contents.
    for (int c = 0; c < 35; ++c)
        QCOMPARE(v->horizontalHeader()->sectionResizeMode(c), QHeaderView::ResizeToContents);
    // Names in the top rows must fit their column with 6 pixels to spare, which shows that
    // sampling a screenful still gives usable widths.
    for (int r = 0; r < 20; ++r) {
        const QString ten = v->model()->index(r, 1).data().toString();
        QVERIFY2(v->fontMetrics().horizontalAdvance(ten) + 6 <= v->columnWidth(1), qPrintable(ten));
    }
}

void tst_quanlyluong::tinhLaiLuongChiPhieuThieu()
{
    // Of the four employees, A1 and B1 have a March timesheet and no payslip, A2 has both, and B2
    // has a timesheet for April only. The run should therefore add exactly two payslips, making
    // three for March.
    QVERIFY(themNV("A1", 1) && themNV("A2", 1) && themNV("B1", 2) && themNV("B2", 2));
    for (const char *nv : {"A1", "A2", "B1"})
        QVERIFY(themCong(nv, kThang3));
    QVERIFY(themCong("B2", kThang4));
    QVERIFY(themPhieu("A2", kThang3, 1, 0, 1, 1, 42));

    FormQuanLyLuong f;
    QVERIFY(bam(&f, "pushButtonTinhLaiLuong"));
    QCOMPARE(soPhieu(kThang3), 3);
    QCOMPARE(soPhieu(kThang4), 0);
    // B1 belongs to the department that is not on screen: the run covers the whole period,
    // whatever department is chosen.
    QVERIFY(giaTri("SELECT COUNT(*) FROM PHIEU_LUONG WHERE NHANVIENID = 'B1' AND KYID = ? AND LUONG_THOI_GIAN = 8000000",
                   {kThang3}).toInt() == 1);
    // A2's 42 can't come from a computation on 8,000,000, so finding it again proves that the
    // existing payslip was left alone.
    QCOMPARE(giaTri("SELECT DUOC_LANH FROM PHIEU_LUONG WHERE NHANVIENID = 'A2' AND KYID = ?", {kThang3}).toInt(), 42);
    QVERIFY(tim<QProgressBar>(&f, "progressBar")->isVisible() || !f.isVisible());
    // The bar counts payslips stored in this run, 2, and not the 3 that the period now has.
    QCOMPARE(tim<QProgressBar>(&f, "progressBar")->value(), 2);

    // The list is not re-read until "Làm mới".
    QCOMPARE(nhanVienTrongDs(f), QStringList({"A2"}));
    QVERIFY(bam(&f, "pushButtonLamMoi"));
    QCOMPARE(nhanVienTrongDs(f).size(), 2);

    // A second run finds nothing missing. It must end quietly, with no payslip added and no
    // dialog.
    DialogResponder r;
    QVERIFY(bam(&f, "pushButtonTinhLaiLuong"));
    QCOMPARE(soPhieu(kThang3), 3);
    QVERIFY(r.seen.isEmpty());
}

void tst_quanlyluong::tinhLaiMotPhieu()
{
    // The raise of 100 makes rounding visible: at the rate of 10.5 percent it gives 10.5, which is
    // stored as 11.
    QVERIFY(themNV("A1", 1, 100) && themCong("A1", kThang3));
    QVERIFY(themPhieu("A1", kThang3, 1, 0, 1, 1, 42));
    FormQuanLyLuong f;
    // Recomputing one row replaces its payslip: the figures change from the planted 1s, and the
    // count stays at 1.
    QVERIFY(bamMenuDong(&f, "tableView", 0));
    QCOMPARE(giaTri("SELECT BH_NLD_TANG_LUONG FROM PHIEU_LUONG WHERE NHANVIENID = 'A1' AND KYID = ?", {kThang3}).toInt(), 11);
    QCOMPARE(giaTri("SELECT LUONG_THOI_GIAN FROM PHIEU_LUONG WHERE NHANVIENID = 'A1' AND KYID = ?", {kThang3}).toInt(),
             8000000);
    QCOMPARE(soPhieu(kThang3), 1);
    // The list shows the recomputed row.
    QCOMPARE(tim<QTableView>(&f, "tableView")->model()->index(0, 3).data().toString(), QStringLiteral("8,000,000"));

    // Below the last row: no employee, no timesheet, nothing changes.
    QVERIFY(bamMenuDong(&f, "tableView", -1));
    QCOMPARE(soPhieu(kThang3), 1);
}

void tst_quanlyluong::tinhLaiLoiGiuPhieuCu()
{
    QVERIFY(themNV("A1", 1, 100) && themCong("A1", kThang3));
    QVERIFY(themPhieu("A1", kThang3, 1, 0, 1, 1, 42));
    FormQuanLyLuong f;
    // Refuses every insert into the payslip table from here on. A recompute that removed the old
    // row and then failed to insert the new one would lose the payslip, so the old 42 has to be
    // there afterwards.
    QVERIFY(chay(QStringLiteral("CREATE TRIGGER TR_THU BEFORE INSERT ON PHIEU_LUONG FOR EACH ROW "
                                "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'thu'")));
    DialogResponder r;
    QVERIFY(bamMenuDong(&f, "tableView", 0));
    QVERIFY(r.waitFor(1));
    QCOMPARE(r.last().title, QStringLiteral("Loi"));
    QCOMPARE(r.last().text, QStringLiteral("Khong the them moi phieu luong."));
    QCOMPARE(giaTri("SELECT DUOC_LANH FROM PHIEU_LUONG WHERE NHANVIENID = 'A1' AND KYID = ?", {kThang3}).toInt(), 42);

    // A failing insert in the missing-payslip run stops it with the employee's name.
    QVERIFY(themNV("A2", 1) && themCong("A2", kThang3));
    // A1 still has its old payslip, so A2 is the only one missing and the name in the message can
    // only come from A2.
    QVERIFY(bam(&f, "pushButtonTinhLaiLuong"));
    // The responder counts the dialogs since it was created, so the second one is awaited here.
    QVERIFY(r.waitFor(2));
    QCOMPARE(r.last().title, QStringLiteral("Lỗi không thể thêm mới"));
    // The first line of the message names the employee and the text of the database error follows
    // it, hence the separate check for "thu".
    QVERIFY2(r.last().text.startsWith(QStringLiteral("Lỗi không thể thêm dữ liệu cho nhân viên Tên A2\n")), qPrintable(r.last().text));
    QVERIFY2(r.last().text.contains(QStringLiteral("thu")), qPrintable(r.last().text));
    QCOMPARE(soPhieu(kThang3), 1);
}

namespace {

// Every stored payslip of the period, each row as one text, in key order.
QStringList phieuDaLuu(int ky)
{
    QSqlQuery q;
    q.prepare(QStringLiteral("SELECT * FROM PHIEU_LUONG WHERE KYID = ? ORDER BY NHANVIENID"));
    q.addBindValue(ky);
    QStringList ds;
    // A failed read returns its error as the only entry, so a comparison shows the reason and does
    // not mistake it for a period without payslips.
    if (!q.exec())
        return {q.lastError().text()};
    while (q.next()) {
        // Takes every column the table has, so a column added later is compared too. NULL turns
        // into empty text here and can't be told from an empty string.
        QStringList dong;
        for (int c = 0; c < q.record().count(); ++c)
            dong << q.value(c).toString();
        ds << dong.join(QLatin1Char('|'));
    }
    return ds;
}

// Timesheets of n employees "L001"... of department 1, with a few days each.
bool themNhieuNV(int n)
{
    // Raises cycle through 0, 100 and 200 and days worked through 20 to 25: employee 4 gets 100
    // and 24 days. Codes are padded to three digits only, so above 999 text order and number order
    // part: "L1150" sorts between "L115" and "L116".
    for (int i = 1; i <= n; ++i) {
        const QString id = QStringLiteral("L%1").arg(i, 3, 10, QLatin1Char('0'));
        if (!themNV(id, 1, i % 3 * 100)
            || !chay(QStringLiteral("INSERT INTO CHAMCONG (KYID, NHANVIENID, SO_NGAY_QUY_DINH, TONG_SO_NGAY_CONG) "
                                    "VALUES (?, ?, 26, ?)"), {kThang3, id, 20 + i % 6}))
            return false;
    }
    return true;
}

} // namespace

void tst_quanlyluong::phieuThieuTheoLoNhuTungPhieu()
{
    // Contracts in, before and after the period; bonuses, holiday bonuses paid in cash or not,
    // advances of both rounds, some in another period.
    QVERIFY(themNV("A1", 1, 100) && themNV("A2", 1) && themNV("B1", 2, 3000) && themNV("B2", 2) && themNV("C1", 1));
    // Every employee has a March timesheet, so all five payslips are due and differ only by the
    // contracts, bonuses and advances below.
    for (const char *nv : {"A1", "A2", "B1", "B2", "C1"})
        QVERIFY(themCong(nv, kThang3));
    // The dates sit on the edges of March: H2 ends the day before it, H3 starts on its last day
    // and H5 the day after it. B1 has two contracts that overlap, which must not yield two
    // payslips.
    QVERIFY(chay(QStringLiteral("INSERT INTO HOP_DONG (HOPDONGID, NHANVIENID, TU_NGAY, DEN_NGAY) VALUES "
                                "('H1', 'A1', '2025-01-01', NULL), ('H2', 'A2', '2025-01-01', '2026-02-28'), "
                                "('H3', 'B1', '2026-03-31', '2026-12-31'), ('H4', 'B1', '2024-01-01', NULL), "
                                "('H5', 'B2', '2026-04-01', NULL)")));
    // A1's two bonuses must be added up to 500,000, while B2's lies in April and must not reach
    // the March payslip.
    QVERIFY(chay(QStringLiteral("INSERT INTO THUONG (NHANVIENID, KYID, SO_TIEN) VALUES ('A1', ?, 300000), "
                                "('A1', ?, 200000), ('B1', ?, 50000), ('B2', ?, 999999)"),
                 {kThang3, kThang3, kThang3, kThang4}));
    QVERIFY(chay(QStringLiteral("INSERT INTO THUONG_LE (NHANVIENID, KYID, SO_TIEN, TIEN_MAT) VALUES ('A1', ?, 400000, 1), "
                                "('A1', ?, 100000, 0), ('A2', ?, 250000, 0), ('C1', ?, 70000, 1)"),
                 {kThang3, kThang3, kThang3, kThang3}));
    // A1 has one advance of each round, B2 only one with LA_DOT_1 at 0, and C1's falls in April
    // and must be ignored.
    QVERIFY(chay(QStringLiteral("INSERT INTO TAM_UNG (NHANVIENID, KYID, SO_TIEN, LA_DOT_1) VALUES ('A1', ?, 1000000, 1), "
                                "('A1', ?, 500000, 0), ('B2', ?, 2000000, 0), ('C1', ?, 800000, 1)"),
                 {kThang3, kThang3, kThang3, kThang4}));

    // One payslip at a time through the per-employee reads.
    QVector<QuanLyLuong::ChamCongCanTinh> ds;
    QString loi;
    // Lists the timesheets that have no payslip yet, so it has to be called while the payslip
    // table is still empty to return all five.
    QVERIFY(QuanLyLuong::chuaTinhLuong(kThang3, &ds, &loi));
    QCOMPARE(ds.size(), 5);
    // One object computes all five in turn, so anything tinh() left over from the previous
    // employee would end up in the next payslip and break the comparison.
    PhieuLuong p;
    for (const QuanLyLuong::ChamCongCanTinh &d : ds)
        QVERIFY2(QuanLyLuong::tinh(&p, d, kThang3) && p.themMoi(), qPrintable(p.loi));
    const QStringList tungPhieu = phieuDaLuu(kThang3);
    // With the reference rows read into memory, the table is emptied so that the button again
    // finds all five missing.
    QVERIFY(chay(QStringLiteral("DELETE FROM PHIEU_LUONG")));

    FormQuanLyLuong f;
    DialogResponder r;
    QVERIFY(bam(&f, "pushButtonTinhLaiLuong"));
    // The two ways of computing must agree in every column: a rule changed in the per-employee
    // reads has to be changed in the batch as well.
    QCOMPARE(phieuDaLuu(kThang3), tungPhieu);
    QCOMPARE(tim<QProgressBar>(&f, "progressBar")->value(), 5);
    QVERIFY(r.seen.isEmpty());
}

void tst_quanlyluong::loHongGiuPhieuTruoc_data()
{
    // viTriHong counts from 0, so it is also the number of payslips that come before the failing
    // one: with 1100, exactly 1,100 have to survive.
    QTest::addColumn<int>("soNV");
    QTest::addColumn<int>("viTriHong");
    QTest::newRow("the only batch") << 230 << 149;
    QTest::newRow("the second batch, the first stored") << 1150 << 1100;
}

void tst_quanlyluong::loHongGiuPhieuTruoc()
{
    // A batch fails on one payslip, which the run names.
    QFETCH(int, soNV);
    QFETCH(int, viTriHong);
    QVERIFY(themNhieuNV(soNV));
    QVector<QuanLyLuong::ChamCongCanTinh> ds;
    QString loi;
    QVERIFY(QuanLyLuong::chuaTinhLuong(kThang3, &ds, &loi));
    QCOMPARE(ds.size(), soNV);
    // The failing employee is picked by position in the list of missing payslips, not by code,
    // because the checks below depend on the order in which the run stores them.
    const QString hong = ds.at(viTriHong).nhanVienId;
    // The code is written into the text because a trigger definition takes no bound values. Only
    // this employee's insert is refused.
    QVERIFY(chay(QStringLiteral("CREATE TRIGGER TR_THU BEFORE INSERT ON PHIEU_LUONG FOR EACH ROW "
                                "IF NEW.NHANVIENID = '%1' THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'thu'; END IF")
                     .arg(hong)));
    FormQuanLyLuong f;
    DialogResponder r;
    QVERIFY(bam(&f, "pushButtonTinhLaiLuong"));
    QVERIFY(r.waitFor(1));
    QCOMPARE(r.last().title, QStringLiteral("Lỗi không thể thêm mới"));
    QVERIFY2(r.last().text.startsWith(QStringLiteral("Lỗi không thể thêm dữ liệu cho nhân viên Tên ") + hong + QLatin1Char('\n')),
             qPrintable(r.last().text));
    // Everything before the failing payslip stays stored, including the part of its own batch that
    // precedes it, and nothing after it is. The bar must report the same number.
    QCOMPARE(soPhieu(kThang3), viTriHong);
    QCOMPARE(tim<QProgressBar>(&f, "progressBar")->value(), viTriHong);
    QStringList truoc;
    for (int i = 0; i < viTriHong; ++i)
        truoc << ds.at(i).nhanVienId;
    // Codes are an "L" and digits, so sorting them here gives the same order as ORDER BY in the
    // query.
    truoc.sort();
    QStringList daLuu;
    QSqlQuery q(QStringLiteral("SELECT NHANVIENID FROM PHIEU_LUONG ORDER BY NHANVIENID"));
    while (q.next())
        daLuu << q.value(0).toString();
    QCOMPARE(daLuu, truoc);

    // Once the fault is gone the next run stores the rest.
    QVERIFY(chay(QStringLiteral("DROP TRIGGER TR_THU")));
    QVERIFY(bam(&f, "pushButtonTinhLaiLuong"));
    QCOMPARE(soPhieu(kThang3), soNV);
    // Only what was missing is computed: 230 - 149 = 81 payslips in the first case and 1150 - 1100
    // = 50 in the second.
    QCOMPARE(tim<QProgressBar>(&f, "progressBar")->value(), soNV - viTriHong);
}

void tst_quanlyluong::xoaMotVaXoaPhongBan()
{
    QVERIFY(themNV("A1", 1) && themNV("A2", 1) && themNV("B1", 2));
    QVERIFY(themPhieu("A1", kThang3, 1, 0, 1, 1, 1));
    QVERIFY(themPhieu("A2", kThang3, 1, 0, 1, 1, 1));
    QVERIFY(themPhieu("B1", kThang3, 1, 0, 1, 1, 1));
    QVERIFY(themPhieu("A1", kThang4, 1, 0, 1, 1, 1));
    FormQuanLyLuong f;

    // The delete slot works on the list's current row, so a row has to be chosen before it is
    // called.
    chonDong(f, "A2");
    QVERIFY(QMetaObject::invokeMethod(&f, "xoaMotPhieuLuong"));
    QCOMPARE(nhanVienTrongDs(f), QStringList({"A1"}));
    // A1 and B1 are left for March; A1's payslip for April is not counted here.
    QCOMPARE(soPhieu(kThang3), 2);
    DialogResponder r;
    QVERIFY(QMetaObject::invokeMethod(&f, "xoaMotPhieuLuong"));   // the row is gone
    QVERIFY(r.waitFor(1));
    QCOMPARE(r.last().title, QStringLiteral("Lỗi khi xóa"));

    // B1 moves to department 1: "Xóa DL" follows the current membership.
    QVERIFY(chay(QStringLiteral("UPDATE NHAN_VIEN SET PHONGBANID = 1 WHERE NHANVIENID = 'B1'")));
    // The answer is queued before the click, because the question is asked while the click is
    // being handled. Refusing must leave both March payslips, which also shows that the failed
    // delete above did not take A1's instead.
    r.thenPressText(QStringLiteral("Không"));
    QVERIFY(bam(&f, "pushButtonDLTRongThangDLTRongThang"));
    QCOMPARE(soPhieu(kThang3), 2);
    r.thenPressText(QStringLiteral("Đồng ý xóa!"));
    QVERIFY(bam(&f, "pushButtonDLTRongThangDLTRongThang"));
    QCOMPARE(r.last().text, QStringLiteral("Bạn có chắc xóa dữ liệu lương tháng này không?"));
    // B1's payslip goes too, although it was stored while B1 was in department 2. The April
    // payslip stays, since the delete is limited to the period on screen.
    QCOMPARE(soPhieu(kThang3), 0);
    QCOMPARE(soPhieu(kThang4), 1);
    QCOMPARE(nhanVienTrongDs(f), QStringList());

    // A department id that would change the statement is only a value.
    QVERIFY(themPhieu("A2", kThang3, 1, 0, 1, 1, 1));
    QString loi;
    // Matching no department deletes nothing and still counts as success. As part of the
    // statement, the '1'='1' would be true for every row and A2's payslip would be gone.
    QVERIFY(QuanLyLuong::xoaPhongBan(kThang3, QStringLiteral("9' or '1'='1"), &loi));
    QCOMPARE(soPhieu(kThang3), 1);
}

// The four totals beside the list are those of the list after every read of it: "Làm mới" after
// "Tính lại lương", a row's "Tính lại", and "Xóa DL".
void tst_quanlyluong::tongTheoDanhSach()
{
    QVERIFY(themNV("A1", 1, 100) && themNV("A2", 1) && themNV("B1", 2));
    for (const char *nv : {"A1", "A2", "B1"})
        QVERIFY(themCong(nv, kThang3));
    FormQuanLyLuong f;
    f.show();
    // Compares the four totals and the row count with SQL and returns empty text when they agree.
    // Otherwise it names the step and both sets of figures, so the failing QCOMPARE shows what
    // differs. COALESCE turns the NULL sum of an empty list into the 0 that the form shows.
    const auto soVoiSql = [&f](const char *buoc) {
        QSqlQuery q;
        q.prepare(QStringLiteral("SELECT COALESCE(SUM(p.LUONG_CO_BAN), 0), COALESCE(SUM(p.LUONG_THOI_GIAN + "
                                 "p.LUONG_CO_BAN_DC_TANG), 0), COALESCE(SUM(p.LUONG_THUC_TE), 0), "
                                 "COALESCE(SUM(p.DUOC_LANH), 0), COUNT(*) FROM PHIEU_LUONG p JOIN NHAN_VIEN n "
                                 "ON n.NHANVIENID = p.NHANVIENID WHERE p.KYID = ? AND n.PHONGBANID = 1"));
        q.addBindValue(kThang3);
        if (!q.exec() || !q.next())
            return QStringLiteral("%1: %2").arg(QLatin1String(buoc), q.lastError().text());
        const QString sql = QStringLiteral("%1|%2|%3|%4|%5")
                                .arg(q.value(0).toLongLong()).arg(q.value(1).toLongLong())
                                .arg(q.value(2).toLongLong()).arg(q.value(3).toLongLong()).arg(q.value(4).toInt());
        const QString form = QStringLiteral("%1|%2|%3|%4|%5")
                                 .arg(tong(f, "spinBoxLuongCoBan")).arg(tong(f, "spinBoxLuongTG"))
                                 .arg(tong(f, "spinBoxLuongThucTe")).arg(tong(f, "spinBoxDuocLanh"))
                                 .arg(nhanVienTrongDs(f).size());
        return sql == form ? QString() : QStringLiteral("%1: form %2, SQL %3").arg(QLatin1String(buoc), form, sql);
    };
    // No payslip exists yet, so this first comparison covers the all-zero case.
    QCOMPARE(soVoiSql("mở"), QString());

    QVERIFY(bam(&f, "pushButtonTinhLaiLuong"));
    QVERIFY(bam(&f, "pushButtonLamMoi"));
    QCOMPARE(nhanVienTrongDs(f).size(), 2);
    QVERIFY(tong(f, "spinBoxDuocLanh") > 0);
    QCOMPARE(soVoiSql("Tính lại lương, Làm mới"), QString());

    // A1's time-based salary changes; its row is computed again from the row's menu.
    QVERIFY(chay(QStringLiteral("UPDATE NHAN_VIEN SET LUONG_THOI_GIAN = 9100000 WHERE NHANVIENID = 'A1'")));
    // Kept so that the next check can tell a total that was really read again from one that merely
    // stayed as it was.
    const qlonglong truoc = tong(f, "spinBoxDuocLanh");
    QVERIFY(bamMenuDong(&f, "tableView", nhanVienTrongDs(f).indexOf("A1")));
    QVERIFY(tong(f, "spinBoxDuocLanh") != truoc);
    QCOMPARE(soVoiSql("Tính lại một dòng"), QString());

    DialogResponder r;
    // Queued before the click for the confirmation that "Xóa DL" opens.
    r.thenPressText(QStringLiteral("Đồng ý xóa!"));
    QVERIFY(bam(&f, "pushButtonDLTRongThangDLTRongThang"));
    QVERIFY(r.waitFor(1));
    QCOMPARE(nhanVienTrongDs(f), QStringList());
    QCOMPARE(soVoiSql("Xóa DL"), QString());
    // The delete took only department 1's payslips, so this run computes A1 and A2 again and the
    // list fills up from empty.
    QVERIFY(bam(&f, "pushButtonTinhLaiLuong"));
    QVERIFY(bam(&f, "pushButtonLamMoi"));
    QCOMPARE(soVoiSql("Xóa DL, Tính lại lương, Làm mới"), QString());
}

void tst_quanlyluong::chiTietKhiNhapDup()
{
    QVERIFY(themNV("A1", 1) && themCong("A1", kThang3));
    QVERIFY(themPhieu("A1", kThang3, 1, 0, 1, 1, 1));
    FormQuanLyLuong f;
    QTableView *v = tim<QTableView>(&f, "tableView");
    DialogResponder r;
    // The action is set before the double click, so that the dialog is closed as soon as it
    // appears and does not hold up the test.
    r.then([](QWidget *d) { d->close(); });
    QMetaObject::invokeMethod(v, "doubleClicked", Q_ARG(QModelIndex, v->model()->index(0, 4)));
    QVERIFY(r.waitFor(1));
    QCOMPARE(r.last().className, QStringLiteral("DialogChiTietLuongNhanVien"));
    QCOMPARE(r.last().title, QStringLiteral("Chi tiết lương Tháng 3/2026 của Tên A1"));
}

void tst_quanlyluong::tongHopMotDong()
{
    QVERIFY(themNV("A1", 1) && themNV("A2", 1) && themNV("B1", 2));
    // Only A1 and B1 count, so the single row shows 2 employees, a base of 1,000 + 2,000 = 3,000
    // and time pay of 3,000,000,000 + 1,500. Including A2 would make the base 43,000.
    QVERIFY(themPhieu("A1", kThang3, 1000, 0, 3000000000, 1, 1));
    QVERIFY(themPhieu("B1", kThang3, 2000, 0, 1500, 1, 1));
    QVERIFY(themPhieu("A2", kThang3, 40000, 0, 0, 1, 1));   // no time pay: left out
    QVERIFY(themPhieu("A1", kThang4, 7, 0, 7, 7, 7));
    tong_hop_luong_phong_ban d;
    QComboBox *ky = tim<QComboBox>(&d, "comboBoxKy");
    QCOMPARE(ky->currentIndex(), 0);
    QAbstractItemModel *m = tim<QTableView>(&d, "tableView")->model();
    ky->setCurrentText(QStringLiteral("Tháng 3/2026"));
    QCOMPARE(m->rowCount(), 1);
    QCOMPARE(m->columnCount(), 34);
    QCOMPARE(m->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Tổng NV"));
    QCOMPARE(m->headerData(29, Qt::Horizontal).toString(), QStringLiteral("Tổng TNCN chưa giảm trừ"));
    QCOMPARE(m->index(0, 0).data().toInt(), 2);
    QCOMPARE(m->index(0, 1).data().toString(), QStringLiteral("3,000"));
    QCOMPARE(m->index(0, 2).data().toString(), QStringLiteral("3,000,001,500"));
    // Day counts keep their decimals.
    QVERIFY(chay(QStringLiteral("UPDATE PHIEU_LUONG SET TONG_SO_NGAY_CONG = 500.25, NG_SNTTNCT = 0.03125 "
                                "WHERE NHANVIENID = 'A1' AND KYID = ?"), {kThang3}));
    // Needs no period, because B1 has a payslip for March only. The two day counts add up to
    // 500.25 + 278.25 = 778.5.
    QVERIFY(chay(QStringLiteral("UPDATE PHIEU_LUONG SET TONG_SO_NGAY_CONG = 278.25 WHERE NHANVIENID = 'B1'")));
    // Setting the period that is already chosen emits no change, so the box goes to April and back
    // to make the dialog read the updated rows.
    ky->setCurrentText(QStringLiteral("Tháng 4/2026"));
    ky->setCurrentText(QStringLiteral("Tháng 3/2026"));
    QCOMPARE(m->index(0, 3).data().toString(), QStringLiteral("778.5"));
    QCOMPARE(m->index(0, 5).data().toString(), QStringLiteral("0"));
    QCOMPARE(m->index(0, 8).data().toString(), QStringLiteral("0.03125"));
    // A period without payslips gives no row at all, where an aggregate without grouping would
    // return one row of NULLs.
    ky->setCurrentText(QStringLiteral("Tháng 5/2026"));
    QCOMPARE(m->rowCount(), 0);
}

void tst_quanlyluong::baoCaoLuong()
{
    QVERIFY(themNV("A1", 1) && themNV("A2", 1) && themNV("B1", 2));
    QVERIFY(themPhieu("A1", kThang3, 3000000000, 5, 1, 1, 1));
    QVERIFY(themPhieu("B1", kThang3, 1, 0, 1, 1, 1));
    QVERIFY(themPhieu("A2", kThang4, 1, 0, 1, 1, 1));
    BaoCaoLuong b;
    QTableView *v = tim<QTableView>(&b, "tableView");
    QAbstractItemModel *m = v->model();
    QCOMPARE(m->columnCount(), 34);
    // The model keeps all 34 columns and the view hides all but 13, so column numbers below always
    // count the hidden ones too.
    QStringList hien;
    for (int c = 0; c < m->columnCount(); ++c)
        if (!v->isColumnHidden(c))
            hien << m->headerData(c, Qt::Horizontal).toString();
    QCOMPARE(hien, QStringList({"MS", "Họ tên", "Lương CB", "Lương TG", "Lương thực tế", "Số Ngày", "Tổng Thu Nhập",
                                "Thực Lãnh", "TNCN-Tổng chưa giảm trừ", "TNCN-Số người giảm trừ", "Số tiền giảm trừ",
                                "Số tiền tính thuế", "TNCN phải đóng"}));
    QCOMPARE(m->headerData(7, Qt::Horizontal).toString(), QStringLiteral("NG-Lương"));
    QCOMPARE(m->headerData(27, Qt::Horizontal).toString(), QStringLiteral("TNCN tạm tính 10.5%"));
    // B1 also has a March payslip but is missing here: the report opens on one department, not on
    // all of them.
    QCOMPARE(cotCuaMoHinh(m, 0), QStringList({"A1"}));
    // The base alone, without the raise.
    QCOMPARE(m->index(0, 2).data().toString(), QStringLiteral("3,000,000,000"));
    tim<QComboBox>(&b, "comboBoxKy")->setCurrentText(QStringLiteral("Tháng 4/2026"));
    QCOMPARE(cotCuaMoHinh(m, 0), QStringList({"A2"}));
    // Reading another period must not bring hidden columns back into view.
    QVERIFY(v->isColumnHidden(27));
}

// The HR lists fit their columns from a screenful of rows: a long code, contract number and
// name in them still show whole.
void tst_quanlyluong::maNhanSuConNguyen_data()
{
    // loai selects the form in the switch below, luoi is the object name of its table, and cot
    // lists the columns to measure. The first of these must hold the employee code or contract
    // number, because the row is found by it.
    QTest::addColumn<int>("loai");
    QTest::addColumn<QString>("luoi");
    QTest::addColumn<QList<int>>("cot");
    QTest::newRow("decisions") << 0 << QStringLiteral("tableViewNhanVien") << QList<int>{0, 1};
    QTest::newRow("contracts") << 1 << QStringLiteral("tableView") << QList<int>{0, 1, 2};
    QTest::newRow("holiday bonuses") << 2 << QStringLiteral("tableView") << QList<int>{1, 2};
    QTest::newRow("payroll report") << 3 << QStringLiteral("tableView") << QList<int>{0, 1};
}

void tst_quanlyluong::maNhanSuConNguyen()
{
    QFETCH(int, loai);
    QFETCH(QString, luoi);
    QFETCH(QList<int>, cot);
    // W is among the widest letters, so a width guessed from an average character would cut this
    // code short.
    const QString ma = QStringLiteral("NVWWWWWWWWWWWWWWWW01");
    QVERIFY(themNV(ma, 1));
    // Has no WHERE clause because the long code is the only employee at this point; the 80 others
    // must be added after it.
    QVERIFY(chay(QStringLiteral("UPDATE NHAN_VIEN SET HO_VA_TEN = 'Nguyễn Hoàng Trường Giang Wwwwwwwwwwww'")));
    for (int i = 0; i < 80; ++i)
        QVERIFY(themNV(QStringLiteral("Z%1").arg(i), 1));   // after the long code, in its screenful
    QVERIFY(chay(QStringLiteral("INSERT INTO HOP_DONG (HOPDONGID, NHANVIENID, TU_NGAY, DEN_NGAY) VALUES "
                                "('HDWWWWWWWWWWWWWWWWWWWWWW', ?, '2025-01-01', '2027-01-01')"),
                 {ma}));
    QVERIFY(chay(QStringLiteral("INSERT INTO THUONG_LE (NHANVIENID, KYID, SO_TIEN) VALUES (?, ?, 500000)"), {ma, kThang3}));
    QVERIFY(themPhieu(ma, kThang3, 1, 0, 1, 1, 1));
    // Set before the form is built, because the payroll report opens on this period and would
    // otherwise not find the payslip above.
    Common::kyHienTai = kThang3;

    std::unique_ptr<QWidget> f;
    switch (loai) {
    case 0: f.reset(new FormQuanLyQuyetDinh); break;
    case 1: f.reset(new FormQuanLyHopDong); break;
    case 2: f.reset(new FormThuongLe(kThang3)); break;
    default: f.reset(new BaoCaoLuong); break;
    }
    // A fixed size bounds how many rows make up a screenful, so the 80 extra employees reach
    // beyond it.
    f->resize(900, 600);
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.get()));
    auto *v = tim<QTableView>(f.get(), luoi);
    QVERIFY(v);
    QTRY_VERIFY(v->model()->rowCount() > 0);
    // A QStringList is searched by matching the whole entry, so the pattern needs its trailing
    // ".*". The second prefix is for the contract list, whose first column holds the contract
    // number.
    const int r = cotCuaMoHinh(v->model(), cot.first()).indexOf(QRegularExpression(QStringLiteral("(NVW|HDW).*")));
    QVERIFY(r >= 0);
    for (int c : cot) {
        const QString chu = v->model()->index(r, c).data().toString();
        // An empty cell would pass the width check below without proving anything.
        QVERIFY2(!chu.isEmpty(), qPrintable(QString::number(c)));
        // Retried, since the columns may get their final width only after further events have been
        // handled.
        QTRY_VERIFY2(v->fontMetrics().horizontalAdvance(chu) + 6 <= v->columnWidth(c), qPrintable(chu));
    }
}

// The class with Q_OBJECT is defined in this .cpp, so its generated .moc has to be included after
// it or the meta-object would be undefined at link time.
QELVO_TEST_MAIN(tst_quanlyluong)
#include "tst_quanlyluong.moc"
