// The HR main window, the employee list and report, the birthday list and the employee
// workbooks.
#include "testsupport.h"

#include "baocaonhanvien.h"
#include "chamcong.h"
#include "common.h"
#include "dialogsinhnhat.h"
#include "formnhanvien.h"
#include "about.h"
#include "mainwindow.h"
#include "nhanvien.h"
#include "reportengine.h"
#include "xlsxdocument.h"

#include <QFile>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QInputDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableView>
#include <QToolBar>
#include <QTreeView>
#include <QDialogButtonBox>
#include <memory>

using namespace TestSupport;

namespace {

// Logs user in with the codes and the staff-list departments.
bool dangNhapNhanSu(const QString &user, const QStringList &codes, const QList<int> &danhSach = {})
{
    // The department list travels as the one "danhSach" entry of the third argument. With the
    // default argument the entry is still passed, only without departments.
    return dangNhapVoiPhong(user, codes, {{QStringLiteral("danhSach"), danhSach}});
}

// Inserts one employee. coHopDong decides which grid the row belongs to: true fills ID_HOP_DONG_HT
// with "HD-" and the code, false leaves it NULL. Further columns come as comma-separated names in
// them, with their values in the same order in giaTriThem; the caller must keep the two in step,
// as nothing here compares them.
bool them(const QString &id, const QString &ten, const QVariant &phongBan, bool coHopDong,
          const QString &them = QString(), const QVariantList &giaTriThem = {})
{
    // QVariant(QVariant::String) is a null that still has a type, so it is bound as SQL NULL and
    // not as a text.
    QVariantList v{id, ten, phongBan, coHopDong ? QVariant(QStringLiteral("HD-") + id) : QVariant(QVariant::String)};
    v += giaTriThem;
    // With them = "NGAY_SINH, CHUCVUID" and two values, the column list grows by ",NGAY_SINH,
    // CHUCVUID" and the four placeholders by ", ?, ?". Names are pasted into the statement, values
    // are bound, so a name such as O'Neil needs no escaping.
    return chay(QStringLiteral("INSERT INTO NHAN_VIEN (NHANVIENID, HO_VA_TEN, PHONGBANID, ID_HOP_DONG_HT%1) "
                               "VALUES (?, ?, ?, ?%2)")
                    .arg(them.isEmpty() ? QString() : QLatin1Char(',') + them,
                         QString(", ?").repeated(giaTriThem.size())),
                v);
}

// The texts of one column, sorted, so that a test compares which rows are there and not the order
// the query gave them. The sort is by text: "10" would come before "2".
QStringList cot(const QAbstractItemModel *m, int c)
{
    QStringList ds;
    for (int r = 0; r < m->rowCount(); ++r)
        ds << m->index(r, c).data().toString();
    ds.sort();
    return ds;
}

// The server's seniority from the day to today.
QString thamNienTu(const QDate &tu)
{
    // The derived table gives the bound day a column name, x.d, so the date is passed once however
    // often the expression mentions it. The expected text comes from the same SQL expression that
    // the tests check elsewhere; what a comparison with it shows is which date a list counts from,
    // while the arithmetic itself is checked by the rows of thamNien_data.
    return giaTri(QStringLiteral("SELECT %1 FROM (SELECT DATE(?) AS d) x").arg(NhanVien::sqlThamNien(QStringLiteral("x.d"))),
                  {tu}).toString();
}

// Finds a row by the employee code in column 1, where the grids of FormNhanVien have it; the
// report's grids have it in column 0. A missing code gives -1, which bamPhaiDauDong takes as a
// place below the last row, so callers compare the code chosen afterwards.
int dongCuaMa(const QTableView *v, const QString &ma)
{
    for (int r = 0; r < v->model()->rowCount(); ++r)
        if (v->model()->index(r, 1).data().toString() == ma)
            return r;
    return -1;
}

// Clicks a cell of the row as a user does (the grid takes the focus).
void bamO(QTableView *v, int row, int col = 2)
{
    // The rectangle is in viewport coordinates, so the cell has to be scrolled into view for the
    // click to hit it. Column 2 holds the employee's name.
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(v->model()->index(row, col)).center());
}

// Types a file name into Qt's own file dialog and accepts it.
DialogResponder::Handler chonTep(const QString &path, QDialogButtonBox::StandardButton nut)
{
    // Path and button are captured by value because the handler runs after chonTep has returned.
    // The two object names belong to Qt's own dialog; a platform dialog has no such children. nut
    // must be the button the dialog offers: Save when writing, Open when reading.
    return [path, nut](QWidget *d) {
        d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(path);
        d->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(nut)->click();
    };
}

// openpyxl's view of some cells: value and whether the left border is thin.
QJsonObject docBangPython(const QString &tep, const QStringList &o)
{
    // Reads the active sheet and prints one JSON object keyed by cell reference. An empty cell
    // gives null. A cell holding a date cannot be dumped by json and would end the script with an
    // error.
    const char *kichBan = R"(
import sys, json, openpyxl
ws = openpyxl.load_workbook(sys.argv[1]).active
out = {}
for ref in sys.argv[2:]:
    c = ws[ref]
    out[ref] = {"v": c.value, "vien": c.border.left.style == "thin"}
print(json.dumps(out))
)";
    QProcess p;
    // After -c Python sets sys.argv[0] to "-c", so the workbook is argv[1] and the cell references
    // follow it.
    p.start(QStringLiteral("/usr/bin/python3"), QStringList{QStringLiteral("-c"), QString::fromUtf8(kichBan), tep} + o);
    // waitForFinished is also false when the program did not start. The caller then gets an empty
    // object, which sinhNhat checks first, so a missing openpyxl shows as one clear failure and
    // not as a wrong cell.
    if (!p.waitForFinished(30000) || p.exitCode() != 0) {
        qWarning() << "openpyxl:" << p.readAllStandardError();
        return {};
    }
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

} // namespace

// The tests share one database and the static values of Common. Employees are cleared by init,
// while the departments 901 and 902 and the area rows of initTestCase stay for the whole run. Rows
// a test puts into other tables are its own to remove when a later test could meet them. Tests
// that depend on rights log in under a user name of their own.
class tst_dsnhanvien : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void quyenCuaSo();
    void kyHienTai_data();
    void kyHienTai();
    void motDanhSach();
    void gioiThieuVaInThu();
    void luoiNhanVien();
    void moDocMotLan();
    void cotDoTheoManHinh();
    void timKiemVaQuyen();
    void thamNien_data();
    void thamNien();
    void baoCao();
    void xoaNhanVien();
    void doiViTriVaQuyetDinh();
    void sinhNhat();
    void xuatDanhSach();
    void nhapTangLuong();
    void baoTriBangCong();
    void moTamUngThuong();

private:
    // Shared by the tests and removed together with the test object. File names therefore have to
    // differ from test to test.
    QTemporaryDir m_tmp;
};

// Runs once before the tests; if a check fails here, Qt Test runs none of them.
void tst_dsnhanvien::initTestCase()
{
    QVERIFY(m_tmp.isValid());
    QVERIFY(chay(QStringLiteral("INSERT INTO PHONG_BAN (PHONGBANID, TEN_PHONG_BAN) VALUES "
                                "(901, 'Kinh doanh'), (902, 'Dịch vụ')")));
    // Two area rows, so that the director's name in the birthday workbook is seen to come from row
    // 5 and is not merely the one name there is.
    QVERIFY(chay(QStringLiteral("INSERT INTO CUM_KHU_VUC (CUMKHUVUCID, TEN_GIAM_DOC) VALUES "
                                "(5, 'Nguyễn Văn Giám'), (9, 'Người thứ hai')")));
}

// Qt Test calls this before each test function and also before each data row. Tests can thus reuse
// codes: NV300001 is inserted by both moDocMotLan and timKiemVaQuyen.
void tst_dsnhanvien::init()
{
    QVERIFY(chay(QStringLiteral("DELETE FROM NHAN_VIEN")));
}

// Takes one window from the logged-out state through several logins. capnhatPhanQuyen is called
// again on the same window, because the point is that nothing stays enabled from the user before.
void tst_dsnhanvien::quyenCuaSo()
{
    // The user and the flag are static and outlive a window. Clearing the flag here makes the
    // later check show that the login steps set it.
    Common::xoaNguoiDung();
    Common::isAdminNhanSu = false;
    MainWindow w;
    w.ensurePolished();   // builds its menus and panels, as showing it would
    QCOMPARE(w.windowTitle(), QStringLiteral("Nhân Sự"));
    QCOMPARE(w.nhanChao()->text(), QStringLiteral("Bạn chưa đăng nhập"));
    // Actions are looked up by object name. For an unknown one the warning is written before the
    // caller uses the null pointer, so the log names the missing action.
    auto a = [&](const char *ten) {
        QAction *x = w.findChild<QAction *>(QLatin1String(ten));
        if (!x)
            qWarning() << "no action" << ten;
        return x;
    };
    QVERIFY(!a("actionQuan_Ly_Luong")->isEnabled());
    QVERIFY(a("actionNhanVien")->isEnabled());
    QVERIFY(!a("actionH_a_n")->isVisible());
    QVERIFY(!a("actionChuc_vu")->isVisible());

    // One code, xemTinhLuong, is expected to set isAdminNhanSu and to open the whole payroll
    // group, the report menu included, while the actions listed after it stay disabled.
    QVERIFY(dangNhapNhanSu(QStringLiteral("u1"), {QStringLiteral("xemTinhLuong")}));
    w.capnhatPhanQuyen(QStringLiteral("u1"));
    QCOMPARE(w.nhanChao()->text(), QStringLiteral("Xin chào! u1"));
    QVERIFY(Common::isAdminNhanSu);
    for (const char *bat : {"actionQuan_Ly_Luong", "actionC_m_khu_v_c1", "actionT_m_ng_t_1", "actionDan_nhap",
                            "actionNhapHang", "actionTh_ng_l", "actionAbout", "actionAbout_Qt"})
        QVERIFY2(a(bat)->isEnabled(), bat);
    QVERIFY(w.findChild<QMenu *>(QStringLiteral("menuB_o_c_o"))->isEnabled());
    // actionNhanVien is among them: it is enabled before a login, disabled for u1, and enabled
    // again for u2, whose codes include xemChiTietNV.
    for (const char *tat : {"actionTai_Khoan", "actionQuyen", "actionHop_dong", "actionImport_hop_dong",
                            "actionT_m_ng", "actionNgh_l_u",
                            "actionTuy_n_nh_n_vi_n", "actionThuong", "actionSQL", "actionHoc_thu_viec",
                            "actionTh_ng_n_h_ng", "actionS_a_m_u_b_o_c_o", "actionNhanVien", "actionNgay_phep"})
        QVERIFY2(!a(tat)->isEnabled(), tat);

    // Another user's login sets every gated action anew.
    QVERIFY(dangNhapNhanSu(QStringLiteral("u2"), {QStringLiteral("taoTK"), QStringLiteral("xemChiTietNV")}));
    w.capnhatPhanQuyen(QStringLiteral("u2"));
    QVERIFY(!Common::isAdminNhanSu);
    QVERIFY(!a("actionQuan_Ly_Luong")->isEnabled() && !a("actionC_m_khu_v_c1")->isEnabled());
    QVERIFY(!w.findChild<QMenu *>(QStringLiteral("menuB_o_c_o"))->isEnabled());
    QVERIFY(a("actionTai_Khoan")->isEnabled() && a("actionNhanVien")->isEnabled());

    // The contract import stands under "Hợp đồng" and follows its right; the two maintenance
    // actions stand in no menu.
    QList<QAction *> quanLy = w.findChild<QMenu *>(QStringLiteral("menuQu_n_l"))->actions();
    // The +1 asks for the place directly below "Hợp đồng". If both actions were absent, indexOf
    // would give -1 for each and the check would compare -1 with 0 and fail as well.
    QCOMPARE(quanLy.indexOf(a("actionImport_hop_dong")), quanLy.indexOf(a("actionHop_dong")) + 1);
    // An action can stand in a menu, in a toolbar or in both, so both kinds of widget are gathered
    // before the search.
    QList<QWidget *> cho;
    for (QMenu *m : w.findChildren<QMenu *>())
        cho << m;
    for (QToolBar *t : w.findChildren<QToolBar *>())
        cho << t;
    for (QWidget *c : qAsConst(cho))
        for (const char *an : {"actionB_o_tr", "actionMo_form_bao_tri"})
            QVERIFY2(!c->actions().contains(a(an)), an);
    QVERIFY(dangNhapNhanSu(QStringLiteral("u3"), {QStringLiteral("qlHD")}));
    w.capnhatPhanQuyen(QStringLiteral("u3"));
    QVERIFY(a("actionImport_hop_dong")->isEnabled() && a("actionHop_dong")->isEnabled());
    // The answer is queued before the action is triggered: a modal dialog would hold the test
    // inside trigger() until something closes it.
    DialogResponder r;
    r.then([](QWidget *d) { d->close(); });
    a("actionImport_hop_dong")->trigger();
    QVERIFY(r.waitFor(1));
    QCOMPARE(r.last().className, QStringLiteral("QFileDialog"));
    // The right withdrawn after login: the handler asks again and opens nothing.
    QVERIFY(dangNhapNhanSu(QStringLiteral("u4"), {QStringLiteral("taoTK")}));
    // capnhatPhanQuyen is left out after u4's login, so the action is still enabled from u3 and
    // trigger() reaches the handler. On a disabled action trigger() does nothing, and the check
    // would say nothing about the handler.
    a("actionImport_hop_dong")->trigger();
    QVERIFY(r.choXuLyXong());
    // Still the one file dialog from u3's turn.
    QCOMPARE(r.seen.size(), 1);
}

// Each row gives a day and the start day of the pay period, then whether a period is found and the
// three globals expected. A period number is year * 100 + month, so 202412 is December 2024.
void tst_dsnhanvien::kyHienTai_data()
{
    QTest::addColumn<QDate>("ngay");
    QTest::addColumn<int>("batDau");
    QTest::addColumn<bool>("coKy");
    QTest::addColumn<int>("ky");
    QTest::addColumn<int>("thang");
    QTest::addColumn<int>("nam");
    // The start day itself still belongs to the period before: 25 January 2025 gives 202412, which
    // also takes the step back over the new year. One day later, in the next row, it is 202501.
    QTest::newRow("start day: previous month, December") << QDate(2025, 1, 25) << 25 << true << 202412 << 12 << 2024;
    QTest::newRow("day after") << QDate(2025, 1, 26) << 25 << true << 202501 << 1 << 2025;
    // April has no day 31. 10 April is expected in April's own period, although 10 is less than
    // 31, which under start day 25 would mean the month before.
    QTest::newRow("day 31 of a 30-day month") << QDate(2025, 4, 10) << 31 << true << 202504 << 4 << 2025;
    // The expected numbers are the ones kyHienTai puts into the globals beforehand, so the row
    // shows that a failed call changes none of the three.
    QTest::newRow("no KY row keeps the globals") << QDate(2045, 6, 1) << 25 << false << 777 << 7 << 1977;
}

void tst_dsnhanvien::kyHienTai()
{
    QFETCH(QDate, ngay);
    QFETCH(int, batDau);
    QFETCH(bool, coKy);
    // Values that belong to no expected period and do not fit together, so a global left untouched
    // can be recognised.
    Common::kyHienTai = 777;
    Common::kyHienTai_thang = 7;
    Common::kyHienTai_nam = 1977;
    Common::NGAY_BAT_DAU_TINH_LUONG = batDau;
    QCOMPARE(Common::capNhatKyHienTai(ngay), coKy);
    // QTEST compares with the column of that name in the current data row.
    QTEST(Common::kyHienTai, "ky");
    QTEST(Common::kyHienTai_thang, "thang");
    QTEST(Common::kyHienTai_nam, "nam");
    // Later tests need the usual start day again. A failing check returns before this line, but
    // the next data row sets its own start day and the last one uses 25.
    Common::NGAY_BAT_DAU_TINH_LUONG = 25;
}

// Triggering the employee command twice must lead to one list inside the MDI area, not to two.
void tst_dsnhanvien::motDanhSach()
{
    QVERIFY(dangNhapNhanSu(QStringLiteral("u_mot"), {QStringLiteral("xemChiTietNV")}, {901}));
    MainWindow w;
    w.capnhatPhanQuyen(QStringLiteral("u_mot"));
    auto *mdi = w.findChild<QMdiArea *>(QStringLiteral("mdiArea"));
    QAction *ds = w.findChild<QAction *>(QStringLiteral("actionNhanVien"));
    ds->trigger();
    // A QPointer becomes null when the form is destroyed, which is how the test sees the closing
    // further down; a plain pointer would be left dangling.
    QPointer<FormNhanVien> dau = w.findChild<FormNhanVien *>();
    QVERIFY(dau);
    ds->trigger();
    QCOMPARE(mdi->subWindowList().size(), 1);
    QCOMPARE(w.findChildren<FormNhanVien *>().size(), 1);
    QVERIFY(mdi->subWindowList().first()->isMaximized());
    QVERIFY(ds->font().bold());
    QVERIFY(!w.findChild<QAction *>(QStringLiteral("actionNhapHang"))->font().bold());
    QCOMPARE(dau->windowTitle(), QStringLiteral("Danh sách nhân viên"));

    // Closed, it is rebuilt on the next use.
    mdi->subWindowList().first()->close();
    // The deletion may need another turn of the event loop after close(), so the check is repeated
    // for a while.
    QTRY_VERIFY(!dau);
    ds->trigger();
    QCOMPARE(w.findChildren<FormNhanVien *>().size(), 1);
}

void tst_dsnhanvien::gioiThieuVaInThu()
{
    QVERIFY(them("NV100001", "Lê Thị Hoa", 901, true));
    MainWindow w;
    w.ensurePolished();   // builds its menus and panels, as showing it would
    w.findChild<QAction *>(QStringLiteral("actionAbout"))->trigger();
    // The about window is a top-level widget, so it is searched among the application's windows
    // and not among the children of w. The QPointer then tells when its button has destroyed it.
    QPointer<about> a;
    for (QWidget *t : QApplication::topLevelWidgets())
        if (auto *x = qobject_cast<about *>(t))
            a = x;
    QVERIFY(a);
    QCOMPARE(a->windowTitle(), QStringLiteral("Thông tin phần mềm"));
    QVERIFY(bam(a, "pushButton"));
    QTRY_VERIFY(!a);

    // The demo print renders the active staff.
    const QString thuMuc = m_tmp.filePath(QStringLiteral("in"));
    QVERIFY(QDir().mkpath(thuMuc));
    // Must come before the print command: the files examined below are looked for in this folder.
    LimeReport::ReportEngine::datThuMucThu(thuMuc);
    w.findChild<QAction *>(QStringLiteral("actionQuan_ly_NKH"))->trigger();
    const QStringList json = QDir(thuMuc).entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
    QCOMPARE(json.size(), 2);   // preview, then print
    QFile f(thuMuc + QLatin1Char('/') + json.first());
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The engine's JSON carries an error text and a page count. The error is checked first and
    // printed on failure, since it explains a wrong page count.
    const QJsonObject js = QJsonDocument::fromJson(f.readAll()).object();
    QVERIFY2(js.value(QStringLiteral("error")).toString().isEmpty(), qPrintable(js.value("error").toString()));
    QVERIFY(js.value(QStringLiteral("pages")).toInt() >= 1);
    QString tenTxt = json.first();
    // replace() changes tenTxt itself, which is why a copy of the name is taken. The .json and the
    // .txt of one output differ in their ending alone.
    QFile txt(thuMuc + QLatin1Char('/') + tenTxt.replace(QLatin1String(".json"), QLatin1String(".txt")));
    QVERIFY(txt.open(QIODevice::ReadOnly));
    QVERIFY(QString::fromUtf8(txt.readAll()).contains(QStringLiteral("Lê Thị Hoa")));
    // The folder was set by a static call and would otherwise hold for the tests that follow.
    LimeReport::ReportEngine::datThuMucThu(QString());
}

// One form is taken from opening through a department change to "Tất cả" and back, and both grids
// are compared at each stage.
void tst_dsnhanvien::luoiNhanVien()
{
    // Sixty rows without a contract, more than the 50 that are read at opening. The codes run from
    // NV100001 to NV100060.
    for (int i = 1; i <= 60; ++i)
        QVERIFY(them(QStringLiteral("NV1%1").arg(i, 5, 10, QLatin1Char('0')), QStringLiteral("Chưa HĐ %1").arg(i), 901, false));
    QVERIFY(them("NV200001", "Có HĐ A", 901, true));
    QVERIFY(them("NV200002", "Có HĐ B", 901, true));
    // This row and the next two have one reason each to be left out of department 901: the
    // employee has left, is in 902, or has no department.
    QVERIFY(them("NV200003", "Đã nghỉ", 901, true, "DA_NGHI", {true}));
    QVERIFY(them("NV200004", "Dịch vụ", 902, true));
    QVERIFY(them("NV200005", "Không phòng", QVariant(QVariant::Int), true));
    QVERIFY(dangNhapNhanSu(QStringLiteral("u_luoi"), {QStringLiteral("timvaxem")}, {901, 902}));

    FormNhanVien f;
    auto *coHD = tim<QTableView>(&f, "tableView");
    auto *chuaHD = tim<QTableView>(&f, "tableViewChuaHD");
    auto *pb = tim<QComboBox>(&f, "comboBoxPhongBan");
    QCOMPARE(pb->currentData().toInt(), 901);
    QCOMPARE(cot(coHD->model(), 1), QStringList({"NV200001", "NV200002"}));
    // 50 of the 60, since the statement run at opening has a limit.
    QCOMPARE(chuaHD->model()->rowCount(), 50);
    // Both grids have the same number of columns to the left of 23, yet the heading at 23 differs,
    // so code that reads a column by number must know which grid it has.
    QCOMPARE(coHD->model()->headerData(23, Qt::Horizontal).toString(), QStringLiteral("Ngày Ký HĐ"));
    QCOMPARE(chuaHD->model()->headerData(23, Qt::Horizontal).toString(), QStringLiteral("Mã HĐ Hiện Tại"));
    QCOMPARE(chuaHD->model()->headerData(10, Qt::Horizontal).toString(), QStringLiteral("Ngày bắt đầu"));
    QVERIFY(coHD->isColumnHidden(26) && chuaHD->isColumnHidden(26));
    // Column 0 is a running number starting at 1.
    QCOMPARE(cot(coHD->model(), 0), QStringList({"1", "2"}));

    // A reload by the department shows every row.
    pb->setCurrentIndex(1);
    QCOMPARE(cot(coHD->model(), 1), QStringList({"NV200004"}));
    // The 60 employees without a contract are all in 901.
    QCOMPARE(chuaHD->model()->rowCount(), 0);
    pb->setCurrentIndex(0);
    // The same department as at opening, now without the limit.
    QCOMPARE(chuaHD->model()->rowCount(), 60);

    // "Tất cả": every department, also an employee without one; the combo is disabled.
    auto *tatCa = tim<QCheckBox>(&f, "checkBoxtatca");
    QVERIFY(tatCa->isEnabled());
    QTest::mouseClick(tatCa, Qt::LeftButton);
    QVERIFY(!pb->isEnabled());
    // NV200005, who has no department, appears here and in no department's list. NV200003 has left
    // and stays out even now.
    QCOMPARE(cot(coHD->model(), 1), QStringList({"NV200001", "NV200002", "NV200004", "NV200005"}));
    QCOMPARE(chuaHD->model()->rowCount(), 60);
    // Unticking goes back to the department the combo kept while it was disabled.
    QTest::mouseClick(tatCa, Qt::LeftButton);
    QVERIFY(pb->isEnabled());
    QCOMPARE(cot(coHD->model(), 1), QStringList({"NV200001", "NV200002"}));
}

void tst_dsnhanvien::moDocMotLan()
{
    // Opening reads each list once, for the department the combo ends on.
    QVERIFY(them("NV300001", "Có HĐ", 902, true));
    QVERIFY(them("NV300002", "Chưa HĐ", 902, false));
    QVERIFY(dangNhapNhanSu(QStringLiteral("u_motlan"), {}, {902}));
    // The pointer lets the form be built inside the lambda whose statements are recorded and still
    // live for the checks after it.
    std::unique_ptr<FormNhanVien> f;
    const QStringList lenh = lenhDaGui([&f] { f = std::make_unique<FormNhanVien>(); });
    // The join with CHUC_VU picks the list statements out of everything sent while opening. More
    // than two would mean that a list was read for a department the combo merely passed through,
    // or was read twice.
    const QStringList ds = lenh.filter(QStringLiteral("left join CHUC_VU"), Qt::CaseInsensitive);
    QVERIFY2(ds.size() == 2, qPrintable(lenh.join(QLatin1Char('\n'))));
    // The order is fixed too: the employees with a contract first, then those without, the latter
    // with the limit of 50.
    QVERIFY2(ds.at(0).contains(QLatin1String("ID_HOP_DONG_HT is not null")), qPrintable(ds.at(0)));
    QVERIFY2(ds.at(1).contains(QLatin1String("ID_HOP_DONG_HT is null limit 50")), qPrintable(ds.at(1)));
    QCOMPARE(cot(tim<QTableView>(f.get(), "tableView")->model(), 1), QStringList{"NV300001"});
    QCOMPARE(cot(tim<QTableView>(f.get(), "tableViewChuaHD")->model(), 1), QStringList{"NV300002"});
}

// seq_1_to_1000 is a virtual table of MariaDB's Sequence engine, so one statement creates the
// codes NV400001 to NV401000.
void tst_dsnhanvien::cotDoTheoManHinh()
{
    // A department of a thousand: the columns are fitted to what a screen of rows shows, not
    // to every row, each time a department is chosen.
    QVERIFY(chay(QStringLiteral("INSERT INTO NHAN_VIEN (NHANVIENID, HO_VA_TEN, PHONGBANID, ID_HOP_DONG_HT) "
                                "SELECT CONCAT('NV4', LPAD(seq, 5, '0')), CONCAT('Nhân viên số ', seq), 901, "
                                "CONCAT('HD-', seq) FROM seq_1_to_1000")));
    QVERIFY(them("NV500001", "Dịch vụ", 902, true));
    QVERIFY(dangNhapNhanSu(QStringLiteral("u_do"), {}, {901, 902}));
    FormNhanVien f;
    auto *v = tim<QTableView>(&f, "tableView");
    DemKichThuoc *dem = hienVaDem(&f, v);
    auto *pb = tim<QComboBox>(&f, "comboBoxPhongBan");
    QCOMPARE(pb->currentData().toInt(), 901);
    // 902 comes first because 901 is already selected; the way back then loads the thousand rows.
    // The keys move the combo as a user would.
    for (const int phong : {902, 901}) {
        // Reset for each choice, so that the ceiling below applies to one reload.
        dem->dem = 0;
        pb->setFocus();
        QTest::keyClick(pb, phong == 902 ? Qt::Key_Down : Qt::Key_Up);
        QCOMPARE(pb->currentData().toInt(), phong);
        QVERIFY(choXuLyXong());
        QCOMPARE(v->model()->rowCount(), phong == 901 ? 1000 : 1);
        const int cot = v->model()->columnCount();
        // The ceiling allows eight passes over one screen. With 27 columns and 30 visible rows,
        // for example, that is 8 * 27 * 30 = 6480, while a single pass over 1000 rows would
        // already take 27000.
        QVERIFY2(dem->dem <= 8 * cot * dongMotManHinh(v), qPrintable(QString::number(dem->dem)));
        // The low count must not come from fitting being switched off, so the resize mode of each
        // column is checked as well.
        for (int c = 0; c < cot; ++c)
            QCOMPARE(v->horizontalHeader()->sectionResizeMode(c), QHeaderView::ResizeToContents);
    }
    // The rows on the screen fit their column.
    for (int r = 0; r < 20; ++r) {
        // The loop above ended on 901, so there are 1000 rows and the indexes 0 to 19 exist.
        const QString ten = v->model()->index(r, 2).data().toString();
        QVERIFY2(v->fontMetrics().horizontalAdvance(ten) + 6 <= v->columnWidth(2), qPrintable(ten));
    }
}

// The search text contains an apostrophe, which would end a text literal if it were put into the
// statement unescaped.
void tst_dsnhanvien::timKiemVaQuyen()
{
    // The two matches differ in department and in contract, and the user has 901 alone. The search
    // must cross both limits to find them.
    QVERIFY(them("NV300001", "Brian O'Neil", 902, false));
    QVERIFY(them("NV300002", "Ông O'Nam", 901, true));
    QVERIFY(them("NV300003", "Trần Văn Tâm", 901, true));
    QVERIFY(dangNhapNhanSu(QStringLiteral("u_tim"), {QStringLiteral("timvaxem")}, {901}));
    {
        // The block destroys the first form before another user logs in.
        FormNhanVien f;
        auto *coHD = tim<QTableView>(&f, "tableView");
        QVERIFY(tim<QLineEdit>(&f, "lineEdit")->isEnabled());
        QVERIFY(datText(&f, "lineEdit", "O'N"));
        // Every department, with or without a contract.
        QCOMPARE(cot(coHD->model(), 1), QStringList({"NV300001", "NV300002"}));
        QVERIFY(datText(&f, "lineEdit", ""));
        // Again everyone is listed, the contractless NV300001 included: three rows where
        // department 901 alone has two with a contract.
        QCOMPARE(coHD->model()->rowCount(), 3);
    }
    // Without "timvaxem" neither "Tất cả" nor the search; the menu follows its codes.
    QVERIFY(dangNhapNhanSu(QStringLiteral("u_khong"), {QStringLiteral("taoHDThuViec")}, {901}));
    FormNhanVien f;
    QVERIFY(!tim<QCheckBox>(&f, "checkBoxtatca")->isEnabled());
    QVERIFY(!tim<QLineEdit>(&f, "lineEdit")->isEnabled());
    QVERIFY(!tim<QPushButton>(&f, "pushButtonSinhNhat")->isEnabled());
    QVERIFY(!tim<QPushButton>(&f, "pushButtEXportThamNien")->isEnabled());
    // Exporting the list needs no extra code, unlike the seniority export and the birthday button
    // checked above.
    QVERIFY(tim<QPushButton>(&f, "pushButtonExportDs")->isEnabled());
    // taoHDThuViec alone opens both trial commands, but not the contract command and not the
    // general information menu.
    QVERIFY(f.menu()->findChild<QAction *>(QStringLiteral("actionHocThuViec"))->isEnabled());
    QVERIFY(f.menu()->findChild<QAction *>(QStringLiteral("actionThuViec"))->isEnabled());
    QVERIFY(!f.menu()->findChild<QAction *>(QStringLiteral("actionHopDong"))->isEnabled());
    QVERIFY(!f.menu()->findChild<QMenu *>(QStringLiteral("menuThongTinChung"))->menuAction()->isEnabled());
}

void tst_dsnhanvien::thamNien_data()
{
    QTest::addColumn<QString>("tu");
    QTest::addColumn<QString>("den");
    QTest::addColumn<QString>("mongDoi");
    QTest::newRow("one month") << "2026-11-15" << "2026-12-15" << QStringLiteral("0 năm 1 tháng 0 ngày");
    // Traced: 1 February 2016 plus 10 years is 1 February 2026, plus 10 months is 1 December, and
    // 14 days remain to the 15th.
    QTest::newRow("ten years") << "2016-02-01" << "2026-12-15" << QStringLiteral("10 năm 10 tháng 14 ngày");
    QTest::newRow("one year") << "2025-12-15" << "2026-12-15" << QStringLiteral("1 năm 0 tháng 0 ngày");
    QTest::newRow("same day") << "2025-02-10" << "2025-02-10" << QStringLiteral("0 năm 0 tháng 0 ngày");
    // 31 January plus one month is cut to 28 February, since 2026 is no leap year; one day remains
    // to 1 March.
    QTest::newRow("end of a long month") << "2026-01-31" << "2026-03-01" << QStringLiteral("0 năm 1 tháng 1 ngày");
}

// Seniority by the calendar: whole years, whole months after them, days after those.
void tst_dsnhanvien::thamNien()
{
    QFETCH(QString, tu);
    QFETCH(QString, den);
    // The second argument sets the end day in place of today, which keeps the expected texts
    // constant. Both arguments are SQL expressions and not values, hence DATE('...').
    const QString sql = QStringLiteral("SELECT ")
                        + NhanVien::sqlThamNien(QStringLiteral("DATE('%1')").arg(tu), QStringLiteral("DATE('%1')").arg(den));
    QTEST(giaTri(sql).toString(), "mongDoi");
    // What follows does not depend on the data row, so it runs for one of them.
    if (QByteArray(QTest::currentDataTag()) != "ten years")
        return;
    // A start day in the future gives NULL, not a negative seniority.
    QVERIFY(giaTri(QStringLiteral("SELECT ") + NhanVien::sqlThamNien(QStringLiteral("DATE('2999-01-01')"))).isNull());

    // The list counts from the contract date, the report from the start of apprenticeship.
    const QDate homNay = giaTri(QStringLiteral("SELECT CURDATE()")).toDate();
    // The dates are reckoned from the server's day, because the server also computes the
    // seniority; the client's clock could stand on another date.
    QVERIFY(them("NV400001", "Lâu năm", 901, true, "NGAY_KY_HD", {homNay.addYears(-10).addMonths(-10).addDays(-14)}));
    // The two dates lie eleven months apart, so a list that counted from the wrong column would
    // show it.
    QVERIFY(them("NV400002", "Mới vào", 901, true, "NGAY_KY_HD, HOC_VIEC_TU", {homNay.addMonths(-1), homNay.addYears(-1)}));
    const auto mong = thamNienTu;
    QVERIFY(dangNhapNhanSu(QStringLiteral("u_tn"), {}, {901}));
    FormNhanVien f;
    auto *m = tim<QTableView>(&f, "tableView")->model();
    QMap<QString, QString> tn;
    for (int r = 0; r < m->rowCount(); ++r)
        tn[m->index(r, 1).data().toString()] = m->index(r, 25).data().toString();
    QCOMPARE(tn.value("NV400001"), mong(homNay.addYears(-10).addMonths(-10).addDays(-14)));
    // Only the years are written out here. The months and days depend on the lengths of the months
    // involved, so the whole text is compared with the server's answer in the line before.
    QVERIFY(tn.value("NV400001").startsWith(QStringLiteral("10 năm ")));
    QCOMPARE(tn.value("NV400002"), mong(homNay.addMonths(-1)));
    QVERIFY(tn.value("NV400002").startsWith(QStringLiteral("0 năm 1 tháng ")));
    QCOMPARE(m->headerData(25, Qt::Horizontal).toString(), QStringLiteral("Thâm niên"));

    BaoCaoNhanVien b;
    auto *bm = tim<QTableView>(&b, "tableView")->model();
    // The values are kept as QVariant because a text would not tell NULL from an empty cell. The
    // columns differ from the list's: code 0 and seniority 24 here, 1 and 25 there.
    QMap<QString, QVariant> btn;
    for (int r = 0; r < bm->rowCount(); ++r)
        btn[bm->index(r, 0).data().toString()] = bm->index(r, 24).data();
    QCOMPARE(btn.value("NV400002").toString(), mong(homNay.addYears(-1)));
    QVERIFY(btn.value("NV400002").toString().startsWith(QStringLiteral("1 năm 0 tháng ")));
    // NV400001 has a contract date but no HOC_VIEC_TU. The report does not fall back on the
    // contract date and leaves the cell NULL.
    QVERIFY(btn.value("NV400001").isNull());

    QVERIFY(chay(QStringLiteral("DELETE FROM NHAN_VIEN")));
}

// Counterpart of luoiNhanVien for the report form. Here the surplus rows are those with a
// contract, so it is the upper grid that shows the limit.
void tst_dsnhanvien::baoCao()
{
    for (int i = 1; i <= 60; ++i)
        QVERIFY(them(QStringLiteral("NV5%1").arg(i, 5, 10, QLatin1Char('0')), QStringLiteral("Có HĐ %1").arg(i), 901, true));
    QVERIFY(them("NV600001", "Chưa HĐ", 901, false));
    QVERIFY(them("NV600002", "Brian O'Neil", 902, false));
    QVERIFY(them("NV600003", "Không phòng", QVariant(QVariant::Int), false));
    QVERIFY(dangNhapNhanSu(QStringLiteral("u_bc"), {QStringLiteral("timvaxem")}, {901, 902}));
    BaoCaoNhanVien b;
    QCOMPARE(b.windowTitle(), QStringLiteral("Danh sách nhân viên"));
    auto *coHD = tim<QTableView>(&b, "tableView");
    auto *chuaHD = tim<QTableView>(&b, "tableViewChuaHD");
    auto *pb = tim<QComboBox>(&b, "comboBoxPhongBan");
    // The limited first read: 50 of 60.
    QCOMPARE(coHD->model()->rowCount(), 50);
    QCOMPARE(cot(chuaHD->model(), 0), QStringList({"NV600001"}));
    QCOMPARE(coHD->model()->headerData(24, Qt::Horizontal).toString(), QStringLiteral("Thâm niên"));
    // Index 0 is selected already, and Qt signals nothing when the same index is set again. The
    // detour through index 1 makes the report read 901 anew, this time without the limit.
    pb->setCurrentIndex(1);
    pb->setCurrentIndex(0);
    QCOMPARE(coHD->model()->rowCount(), 60);
    QTest::mouseClick(tim<QCheckBox>(&b, "checkBoxtatca"), Qt::LeftButton);
    QVERIFY(!pb->isEnabled());
    // NV600003 has no department and shows up under "Tất cả" alone.
    QCOMPARE(cot(chuaHD->model(), 0), QStringList({"NV600001", "NV600002", "NV600003"}));
    QTest::mouseClick(tim<QCheckBox>(&b, "checkBoxtatca"), Qt::LeftButton);
    QCOMPARE(cot(chuaHD->model(), 0), QStringList({"NV600001"}));
    // The search works as the list's, through every department.
    QVERIFY(datText(&b, "lineEdit", "O'N"));
    // The result is shown in the upper grid although NV600002 has no contract, and although the
    // combo stands on 901 while the employee is in 902.
    QCOMPARE(cot(coHD->model(), 0), QStringList({"NV600002"}));

    // A user with 902 alone and no search right: the tick box is disabled and the report opens on
    // that department.
    QVERIFY(dangNhapNhanSu(QStringLiteral("u_bc2"), {}, {902}));
    BaoCaoNhanVien b2;
    QVERIFY(!tim<QCheckBox>(&b2, "checkBoxtatca")->isEnabled());
    QCOMPARE(cot(tim<QTableView>(&b2, "tableViewChuaHD")->model(), 0), QStringList({"NV600002"}));
}

// "Đổi vị trí" and the entry-less decision slot open their dialogs modally for the row whose
// header was right-clicked, whatever grid has the focus afterwards.
void tst_dsnhanvien::doiViTriVaQuyetDinh()
{
    QVERIFY(them("NV700011", "Đỗ Văn Hải", 901, true));
    QVERIFY(them("NV700012", "Chưa hợp đồng", 901, false));
    QVERIFY(dangNhapNhanSu(QStringLiteral("u_vitri"), {QStringLiteral("xemChiTietNV")}, {901}));
    FormNhanVien f;
    f.show();
    // Keyboard focus needs an active window.
    QApplication::setActiveWindow(&f);
    QVERIFY(QTest::qWaitForWindowActive(&f));
    auto *v = tim<QTableView>(&f, "tableView");
    auto *chuaHD = tim<QTableView>(&f, "tableViewChuaHD");
    // The lower grid gets the focus first and the right click then goes to the upper one. A form
    // that asked the focused grid would name NV700012.
    bamO(chuaHD, 0);
    bamPhaiDauDong(v, 0);
    QCOMPARE(f.maNhanVienChon(), QStringLiteral("NV700011"));
    QAction *doi = f.menu()->findChild<QAction *>(QStringLiteral("actionDoiViTri"));
    QVERIFY(doi && doi->isEnabled());
    DialogResponder r;
    doi->trigger();
    // The slot is called by name, since no menu entry leads to it. invokeMethod returns false if
    // the name or the argument type no longer matches.
    QVERIFY(QMetaObject::invokeMethod(&f, "moFormQuyetDinh", Q_ARG(bool, false)));
    QVERIFY(r.waitFor(2));
    // The dialogs are recorded in the order they opened, and the title shows that the employee
    // chosen by the right click reached the first one.
    QCOMPARE(r.seen.at(0).className, QStringLiteral("DialogChucVuPhongBan"));
    QCOMPARE(r.seen.at(0).title, QStringLiteral("Thay đổi vị trí làm việc cho: Đỗ Văn Hải"));
    QCOMPARE(r.seen.at(1).className, QStringLiteral("DialogQuyetDinhNhanSu"));
}

// "Xóa Thông tin NV" deletes the employee of the right-clicked row, from either grid; a delete
// that meets no row, or one the database refuses, is a failure.
void tst_dsnhanvien::xoaNhanVien()
{
    // The RESTRICT key makes the database itself refuse the deletion of an employee named here. It
    // needs InnoDB, as an engine without foreign keys would let the deletion through.
    QVERIFY(chay(QStringLiteral("CREATE TABLE IF NOT EXISTS TST_PHU_THUOC (NHANVIENID VARCHAR(20) NOT NULL, "
                                "FOREIGN KEY (NHANVIENID) REFERENCES NHAN_VIEN (NHANVIENID) ON DELETE RESTRICT) "
                                "ENGINE=InnoDB")));
    QVERIFY(chay(QStringLiteral("DELETE FROM TST_PHU_THUOC")));
    QVERIFY(them("NV700001", "Có phụ thuộc", 901, true));
    QVERIFY(them("NV700002", "Xóa được", 901, true));
    QVERIFY(them("NV700003", "Chưa HĐ", 901, false));
    QVERIFY(them("NV700004", "Chưa HĐ khác", 902, false));
    // NV700001 alone is held by a dependent row; the other three can be deleted.
    QVERIFY(chay(QStringLiteral("INSERT INTO TST_PHU_THUOC VALUES ('NV700001')")));
    QVERIFY(dangNhapNhanSu(QStringLiteral("u_xoa"), {QStringLiteral("xemChiTietNV"), QStringLiteral("timvaxem")}, {901}));
    FormNhanVien f;
    f.show();
    // Keyboard focus needs an active window.
    QApplication::setActiveWindow(&f);
    QVERIFY(QTest::qWaitForWindowActive(&f));
    auto *v = tim<QTableView>(&f, "tableView");
    auto *chuaHD = tim<QTableView>(&f, "tableViewChuaHD");
    // The user's department is 901. "Tất cả" brings in NV700004 of 902, so the lower grid has two
    // rows to tell apart.
    QTest::mouseClick(tim<QCheckBox>(&f, "checkBoxtatca"), Qt::LeftButton);
    QAction *xoa = f.menu()->findChild<QAction *>(QStringLiteral("actionXoaThongTin"));
    QVERIFY(xoa && xoa->isEnabled());
    // The row is looked up by code at each use, because a deletion reloads the lists and moves the
    // rows. The result says whether the form now names that employee, which also catches a code
    // that is not in the grid.
    auto chon = [&](QTableView *bang, const QString &ma) {
        bamPhaiDauDong(bang, dongCuaMa(bang, ma));
        return f.maNhanVienChon() == ma;
    };

    // The responder counts dialogs over the whole test, and waitFor is given the running total:
    // the refused question makes 1, the first deletion 2, the two failures a question and an error
    // box each, thus 4 and 6, and the last deletion 7.
    DialogResponder r;
    QVERIFY(chon(v, "NV700002"));
    r.thenPressText(QStringLiteral("Nope"));
    xoa->trigger();
    QCOMPARE(r.seen.size(), 1);
    QCOMPARE(r.last().text, QStringLiteral("Bạn có chắc xóa thông tin nhân viên này không?"));
    // "Nope" leaves the four rows as they were.
    QCOMPARE(giaTri("SELECT COUNT(*) FROM NHAN_VIEN").toInt(), 4);

    // A cell of the upper grid, then a cell and the row header of the lower one: the lower
    // grid's employee goes, though the question box took the focus away.
    QApplication::setActiveWindow(&f);
    QVERIFY(QTest::qWaitForWindowActive(&f));
    bamO(v, dongCuaMa(v, "NV700002"));
    bamO(chuaHD, dongCuaMa(chuaHD, "NV700004"));
    // Confirms the starting point: the click on a cell has moved the focus to the lower grid.
    QVERIFY(chuaHD->hasFocus());
    QVERIFY(chon(chuaHD, "NV700003"));
    // The right click on the row header also moves the current row, from NV700004 to NV700003.
    QCOMPARE(chuaHD->currentIndex().row(), dongCuaMa(chuaHD, "NV700003"));
    r.thenPressText(QStringLiteral("Yeah!"));
    xoa->trigger();
    QVERIFY(r.waitFor(2));
    QCOMPARE(r.seen.size(), 2);
    QVERIFY(!giaTri("SELECT 1 FROM NHAN_VIEN WHERE NHANVIENID = 'NV700003'").isValid());
    // NV700002 was clicked in the upper grid a moment before and must not be the one deleted.
    QVERIFY(giaTri("SELECT 1 FROM NHAN_VIEN WHERE NHANVIENID = 'NV700002'").isValid());
    // Both lists run their statements again.
    QCOMPARE(cot(chuaHD->model(), 1), QStringList({"NV700004"}));

    // Refused by a row that names the employee.
    QVERIFY(chon(v, "NV700001"));
    r.thenPressText(QStringLiteral("Yeah!"));
    xoa->trigger();
    // The question and then the error box, hence two more than before.
    QVERIFY(r.waitFor(4));
    QCOMPARE(r.last().title, QStringLiteral("Lỗi xóa"));
    QVERIFY(r.last().text.startsWith(QStringLiteral("Không thể xóa nhân viên này kiểm tra lỗi \n")));
    QVERIFY(r.last().text.contains(QStringLiteral("foreign key"), Qt::CaseInsensitive));
    QCOMPARE(giaTri("SELECT COUNT(*) FROM NHAN_VIEN").toInt(), 3);

    // Below the last row no employee is named: nothing is deleted and that is a failure.
    bamPhaiDauDong(chuaHD, -1);
    // The click outside the rows has to clear the choice. If the code from the step before stayed,
    // the command would still aim at NV700001.
    QVERIFY(f.maNhanVienChon().isEmpty());
    r.thenPressText(QStringLiteral("Yeah!"));
    xoa->trigger();
    QVERIFY(r.waitFor(6));
    QCOMPARE(r.last().title, QStringLiteral("Lỗi xóa"));
    QVERIFY(r.last().text.contains(QStringLiteral("Không có nhân viên")));
    QCOMPARE(giaTri("SELECT COUNT(*) FROM NHAN_VIEN").toInt(), 3);

    // The upper grid's employee, then its list is read again too.
    QVERIFY(chon(v, "NV700002"));
    r.thenPressText(QStringLiteral("Yeah!"));
    xoa->trigger();
    QVERIFY(r.waitFor(7));
    // Exactly one more dialog: a successful deletion shows the question and no message afterwards.
    QCOMPARE(r.seen.size(), 7);
    QCOMPARE(cot(v->model(), 1), QStringList({"NV700001"}));
    // Must go before the next init: while a row here names NV700001, the key would refuse its
    // DELETE FROM NHAN_VIEN.
    QVERIFY(chay(QStringLiteral("DROP TABLE TST_PHU_THUOC")));
}

void tst_dsnhanvien::sinhNhat()
{
    const QDate homNay = QDate::currentDate();
    // Day 3 exists in each month, so the date is valid whenever the test runs.
    const QDate sinh(1990, homNay.month(), 3);
    // The following month, with December going to January: 5 % 12 + 1 = 6, and 12 % 12 + 1 = 1.
    const QDate khac(1990, homNay.month() % 12 + 1, 3);
    // CHUC_VU is not cleared between tests or runs, so an existing row 71 is updated and does not
    // fail the insert.
    QVERIFY(chay(QStringLiteral("INSERT INTO CHUC_VU (CHUCVUID, TEN_CHUC_VU) VALUES (71, 'Kế toán') "
                                "ON DUPLICATE KEY UPDATE TEN_CHUC_VU = 'Kế toán'")));
    QVERIFY(them("NV800001", "Trong tháng", 901, true, "NGAY_SINH, CHUCVUID", {sinh, 71}));
    // Neither a position nor a contract is required to be listed.
    QVERIFY(them("NV800002", "Không chức vụ", 902, false, "NGAY_SINH", {sinh}));
    QVERIFY(them("NV800003", "Đã nghỉ", 901, true, "NGAY_SINH, DA_NGHI", {sinh, true}));
    QVERIFY(them("NV800004", "Tháng khác", 901, true, "NGAY_SINH", {khac}));
    // Born in this month like the first two, but with NAM_SINH 1800, and expected to be left out.
    QVERIFY(them("NV800005", "Năm 1800", 901, true, "NGAY_SINH, NAM_SINH", {sinh, 1800}));
    // Stored as 1 January 1985, so it matches in January and in no other month; the expected list
    // below allows for that.
    QVERIFY(them("NV800006", "Chỉ năm", 901, true, "NGAY_SINH, NAM_SINH", {QDate(1985, 1, 1), 1985}));

    const QString tep = m_tmp.filePath(QStringLiteral("sinh_nhat.xlsx"));
    {
        DialogSinhNhat d;
        QCOMPARE(d.windowTitle(), QStringLiteral("Sinh nhật trong tháng"));
        auto *m = tim<QTreeView>(&d, "treeViewSinhNhat")->model();
        QStringList mong = {"NV800001", "NV800002"};
        // The server's month decides, since the list is selected there.
        if (giaTri(QStringLiteral("SELECT MONTH(CURRENT_DATE())")).toInt() == 1)
            mong << "NV800006";
        QCOMPARE(cot(m, 0), mong);
        QCOMPARE(m->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Họ Tên"));

        // Cancelled: nothing is written.
        DialogResponder r;
        QVERIFY(bam(&d, "pushButtonExportExCel"));
        QVERIFY(r.waitFor(1));
        QVERIFY(!QFile::exists(tep));
        r.then(chonTep(tep, QDialogButtonBox::Save));
        QVERIFY(bam(&d, "pushButtonExportExCel"));
        QVERIFY(r.waitFor(2));
        QTRY_VERIFY(QFile::exists(tep));
    }
    // Rows 5 and 6 hold the two employees. The captions stand five rows below the last one, in row
    // 11, and the director's name eleven below, in row 17.
    const int cuoi = 6;   // two employees from row 5
    const QJsonObject o = docBangPython(tep, {"G1", "A2", "A4", "A5", "B5", "D5", "F6", "G6", "A7",
                                              QStringLiteral("B%1").arg(cuoi + 5), QStringLiteral("F%1").arg(cuoi + 5),
                                              QStringLiteral("F%1").arg(cuoi + 11)});
    QVERIFY(!o.isEmpty());
    auto v = [&](const QString &ref) { return o.value(ref).toObject().value("v").toVariant(); };
    auto vien = [&](const QString &ref) { return o.value(ref).toObject().value("vien").toBool(); };
    // d/M/yyyy has no leading zeros, and the title below uses M/yyyy in the same way.
    QCOMPARE(v("G1").toString(), QStringLiteral("Ngày lập: ") + homNay.toString("d/M/yyyy"));
    QCOMPARE(v("A2").toString(), QStringLiteral("DANH SÁCH CBNV HƯỞNG CHẾ ĐỘ SINH NHẬT - THÁNG ") + homNay.toString("M/yyyy"));
    QCOMPARE(v("A4").toString(), QStringLiteral("STT"));   // the template's header row
    QCOMPARE(v("A5").toInt(), 1);
    // Both birthdays fall on the same day, so either employee may come first.
    QVERIFY(QStringList({"NV800001", "NV800002"}).contains(v("B5").toString()));
    // The border covers the rows of the list from column A to G and ends with the last employee;
    // row 7 has none.
    QVERIFY(vien("A5") && vien("F6") && vien("G6"));
    QVERIFY(!vien("A7"));
    QCOMPARE(v(QStringLiteral("B%1").arg(cuoi + 5)).toString(), QStringLiteral("Người lập"));
    QCOMPARE(v(QStringLiteral("F%1").arg(cuoi + 5)).toString(), QStringLiteral("Giám đốc"));
    QCOMPARE(v(QStringLiteral("F%1").arg(cuoi + 11)).toString(), QStringLiteral("Nguyễn Văn Giám"));

    // An empty list: the captions go to rows 21 and 27.
    QVERIFY(chay(QStringLiteral("DELETE FROM NHAN_VIEN")));
    const QString rong = m_tmp.filePath(QStringLiteral("sinh_nhat_rong.xlsx"));
    {
        DialogSinhNhat d;
        DialogResponder r;
        r.then(chonTep(rong, QDialogButtonBox::Save));
        QVERIFY(bam(&d, "pushButtonExportExCel"));
        QVERIFY(r.waitFor(1));
        QTRY_VERIFY(QFile::exists(rong));
    }
    const QJsonObject e = docBangPython(rong, {"A5", "B21", "F21", "F27"});
    QVERIFY(e.value("A5").toObject().value("v").isNull());
    QCOMPARE(e.value("B21").toObject().value("v").toString(), QStringLiteral("Người lập"));
    QCOMPARE(e.value("F21").toObject().value("v").toString(), QStringLiteral("Giám đốc"));
    QCOMPARE(e.value("F27").toObject().value("v").toString(), QStringLiteral("Nguyễn Văn Giám"));
}

// Calls the exports of NhanVien directly and reads the workbooks back. The form is used at the end
// for the cancelled choice.
void tst_dsnhanvien::xuatDanhSach()
{
    const QDate homNay = giaTri(QStringLiteral("SELECT CURDATE()")).toDate();
    QVERIFY(them("NV900001", "Trần Thị Lan", 901, true, "NGAY_KY_HD", {homNay.addMonths(-1)}));
    QVERIFY(them("NV900002", "Đã nghỉ", 901, true, "DA_NGHI", {true}));
    NhanVien nv;
    // Without a file name the export reports failure.
    QVERIFY(!nv.exportDanhSachNhanVien(QString()));
    const QString tep = m_tmp.filePath(QStringLiteral("ds.xlsx"));
    // The progress callback returns true to go on. Counting its calls shows that progress is
    // reported even for a single row.
    int goi = 0;
    QVERIFY2(nv.exportDanhSachNhanVien(tep, [&](int, int) { ++goi; return true; }), qPrintable(nv.loi));
    QVERIFY(goi > 0);
    // NV900002 has left and is not exported. The headings are in row 1 and the data starts in row
    // 2, so row 3 must be empty, as checked below.
    QCOMPARE(nv.soDong, 1);
    QXlsx::Document d(tep);
    QCOMPARE(d.read(1, 2).toString(), QStringLiteral("Mã NV"));
    QCOMPARE(d.read(2, 2).toString(), QStringLiteral("NV900001"));
    QCOMPARE(d.read(1, 21).toString(), QStringLiteral("Thâm niên"));
    const QString thamNien = thamNienTu(homNay.addMonths(-1));
    QVERIFY(thamNien.startsWith(QStringLiteral("0 năm 1 tháng ")));
    QCOMPARE(d.read(2, 21).toString(), thamNien);
    QVERIFY(!d.read(3, 2).isValid());

    const QString tn = m_tmp.filePath(QStringLiteral("tn.xlsx"));
    QVERIFY(nv.exportThamNien(QStringLiteral("sd"), tn));
    QXlsx::Document t(tn);
    // In this workbook the seniority is in column 8, in the employee list it is in column 21.
    QCOMPARE(t.read(2, 8).toString(), thamNien);

    // A cancelled file choice of the form writes nothing and says nothing.
    QVERIFY(dangNhapNhanSu(QStringLiteral("u_xuat"), {}, {901}));
    FormNhanVien f;
    DialogResponder r;
    QVERIFY(bam(&f, "pushButtonExportDs"));
    QVERIFY(r.waitFor(1));
    // Waiting before the count lets a message box that opens late still be seen.
    QVERIFY(r.choXuLyXong());
    QCOMPARE(r.seen.size(), 1);
    QCOMPARE(r.last().className, QStringLiteral("QFileDialog"));
}

void tst_dsnhanvien::nhapTangLuong()
{
    // The salaries add up to 18000000. The refused imports below are checked against this sum,
    // since a change to one salary would show in it.
    QVERIFY(them("NV910001", "A", 901, true, "LUONG_CO_BAN", {5000000}));
    QVERIFY(them("NV910002", "B", 901, true, "LUONG_CO_BAN", {6000000}));
    QVERIFY(them("NV910003", "C", 902, false, "LUONG_CO_BAN", {7000000}));
    // Builds a workbook as the import expects it: sheet TANG, heading in row 7, data from row 8,
    // the code in column B and the new salary in column D. The result is the path, or an empty one
    // if saving failed.
    auto soTang = [&](const QString &ten, const QList<QVariantList> &dong) {
        QXlsx::Document d;
        d.addSheet(QStringLiteral("TANG"));
        d.write(7, 2, QStringLiteral("Mã NV"));
        for (int i = 0; i < dong.size(); ++i)
            for (int c = 0; c < dong.at(i).size(); ++c) {
                const QVariant v = dong.at(i).at(c);
                // A text beginning with "=" is written as a formula. No result is stored with it,
                // which is what the case cong-thuc.xlsx needs.
                if (v.toString().startsWith(QLatin1Char('=')))
                    d.writeFormula(8 + i, c + 1, v.toString());
                else
                    d.write(8 + i, c + 1, v);
            }
        const QString tep = m_tmp.filePath(ten);
        return d.saveAs(tep) ? tep : QString();
    };
    // The second salary is a text with dots between the thousands and must be read as 6600000. The
    // new sum is 5500000 + 6600000 + 7700000 = 19800000.
    const QString tot = soTang("tang.xlsx", {{1, "NV910001", "A", 5500000},
                                             {2, "NV910002", "B", "6.600.000"},
                                             {3, "NV910003", "C", 7700000}});
    QVERIFY(!tot.isEmpty());

    // Bad rows change nothing and name their sheet and row.
    struct Ca { const char *ten; QList<QVariantList> dong; QString loi; };
    // In the first and the third case row 8 is good and row 9 is bad. The unchanged sum shows that
    // the good row is not kept either: the import takes the whole sheet or nothing.
    for (const Ca &ca : {Ca{"ma.xlsx", {{1, "NV910001", "A", 1}, {2, "NV999999", "X", 2}}, "Sheet TANG, dòng 9: không có nhân viên mã NV999999"},
                         Ca{"so.xlsx", {{1, "NV910001", "A", "năm triệu"}}, "Sheet TANG, dòng 8: lương cơ bản không phải là số nguyên"},
                         Ca{"cong-thuc.xlsx", {{1, "NV910001", "A", 5500000}, {2, "=B8", "B", 6600000}},
                            "Sheet TANG, dòng 9: ô B9 là công thức chưa có giá trị đã tính"}}) {
        NhanVien nv;
        // 97 is the last row to read. The data ends long before it, so the blank rows after the
        // data must not count as bad.
        QVERIFY(!nv.importTangLuong(soTang(ca.ten, ca.dong), 97));
        QCOMPARE(nv.loi, ca.loi);
        QCOMPARE(giaTri("SELECT SUM(LUONG_CO_BAN) FROM NHAN_VIEN").toLongLong(), 18000000LL);
    }
    // A code whose shared-string index is past the strings table refuses the workbook.
    const QString hong = m_tmp.filePath("chuoi-hong.xlsx");
    QVERIFY(QFile::copy(tot, hong));
    // The copy is altered so that the good workbook remains for the imports below. sheet2.xml is
    // the part of TANG, as the sheet name in the expected message shows.
    QVERIFY(doiChiSoChuoi(hong, "xl/worksheets/sheet2.xml", "B8", "50"));
    {
        NhanVien nv;
        QVERIFY(!nv.importTangLuong(hong, 97));
        QVERIFY2(nv.loi.contains("Trang tính TANG, ô B8: chỉ số chuỗi 50 nằm ngoài bảng chuỗi"), qPrintable(nv.loi));
        QCOMPARE(giaTri("SELECT SUM(LUONG_CO_BAN) FROM NHAN_VIEN").toLongLong(), 18000000LL);
    }
    NhanVien nv;
    // A new document with no sheet called TANG.
    QXlsx::Document khongSheet;
    QVERIFY(khongSheet.saveAs(m_tmp.filePath("khong.xlsx")));
    QVERIFY(!nv.importTangLuong(m_tmp.filePath("khong.xlsx"), 97));
    QCOMPARE(nv.loi, QStringLiteral("Tệp không có sheet TANG"));
    // Cancelled in its progress: nothing changes.
    QVERIFY(!nv.importTangLuong(tot, 97, [](int xong, int) { return xong < 2; }));
    // The callback agrees at 1 and refuses from 2 on, so the import is stopped partway through the
    // three rows. The sum shows that nothing done by then was kept.
    QCOMPARE(giaTri("SELECT SUM(LUONG_CO_BAN) FROM NHAN_VIEN").toLongLong(), 18000000LL);

    // From the form: file, last row, progress, result.
    QVERIFY(dangNhapNhanSu(QStringLiteral("u_tang"), {}, {901}));
    FormNhanVien f;
    DialogResponder r;
    // -1 marks values that were not read, so a progress dialog that was not found cannot pass for
    // a finished one.
    int tienDo = -1, toiDa = -1;
    QString thongBao;
    // Queued twice below, since the progress dialog uses up one answer and the result box the
    // other. The progress is read when the result box is open, while the dialog can still be found
    // as a child of the form.
    auto traLoi = [&](QWidget *w) {
        if (qobject_cast<QProgressDialog *>(w))
            return;   // it closes by itself
        if (auto *mb = qobject_cast<QMessageBox *>(w)) {
            auto *p = f.findChild<QProgressDialog *>(QStringLiteral("tienTrinh"));
            if (p) {
                tienDo = p->value();
                toiDa = p->maximum();
            }
            thongBao = mb->text();
            mb->accept();
        }
    };
    r.then(chonTep(tot, QDialogButtonBox::Open));
    r.then([](QWidget *w) {
        auto *d = qobject_cast<QInputDialog *>(w);
        // Inside a lambda a failing QVERIFY returns from the lambda alone, not from the test.
        QVERIFY(d);
        // 97 is the row the form suggests. Row 10 is enough here, as the three employees are in
        // rows 8 to 10.
        QCOMPARE(d->textValue(), QStringLiteral("97"));
        d->setTextValue(QStringLiteral("10"));
        d->accept();
    });
    r.then(traLoi);
    r.then(traLoi);
    QVERIFY(bam(&f, "pushButtonImportTangLuongCB"));
    QTRY_VERIFY(!thongBao.isEmpty());
    QCOMPARE(thongBao, QStringLiteral("Đã cập nhật lương cơ bản của 3 nhân viên."));
    // The maximum counts the data rows up to the one entered: 10 - 8 + 1 = 3.
    QCOMPARE(toiDa, 3);
    QCOMPARE(tienDo, 3);
    QCOMPARE(giaTri("SELECT LUONG_CO_BAN FROM NHAN_VIEN WHERE NHANVIENID = 'NV910002'").toLongLong(), 6600000LL);
    QCOMPARE(giaTri("SELECT SUM(LUONG_CO_BAN) FROM NHAN_VIEN").toLongLong(), 19800000LL);
}

void tst_dsnhanvien::baoTriBangCong()
{
    // "Bảo trì": timesheets of the current period from a workbook, every day of the month.
    QVERIFY(them(QStringLiteral("NV1"), QStringLiteral("Một"), 901, false));
    // The import goes into the current period, here April 2026, a month of 30 days.
    Common::kyHienTai = 202604;
    const QString tep = m_tmp.filePath(QStringLiteral("baotri.xlsx"));
    {
        QXlsx::Document doc;
        // Employees start in row 3 with the code in column 1, and day d stands in column d + 2:
        // day 1 in column 3, day 30 in column 32.
        doc.write(3, 1, QStringLiteral("NV1"));
        for (int d = 1; d <= 30; ++d)
            doc.write(3, d + 2, QStringLiteral("P"));
        QVERIFY(doc.saveAs(tep));
    }
    MainWindow w;
    w.ensurePolished();   // builds its menus and panels, as showing it would
    DialogResponder r;
    QString thongBao;
    r.then(chonTep(tep, QDialogButtonBox::Open));
    // Besides the result box a progress dialog may appear, so several answers are queued. The text
    // of the latest message box is the one kept.
    for (int i = 0; i < 4; ++i)
        r.then([&thongBao](QWidget *d) {
            if (auto *mb = qobject_cast<QMessageBox *>(d)) {
                thongBao = mb->text();
                mb->accept();
            }   // the progress dialog closes by itself
        });
    // The action stands in no menu, as quyenCuaSo checks, so it is found by name and triggered
    // directly.
    tim<QAction>(&w, QStringLiteral("actionB_o_tr"))->trigger();
    QTRY_VERIFY(!thongBao.isEmpty());
    QCOMPARE(thongBao, QStringLiteral("Đã nhập 1 bảng công; 0 bảng công đã khóa được giữ nguyên."));
    // A new object reads the timesheet back from the database, and the totals are compared after
    // tinhCong.
    ChamCong c(202604);
    QVERIFY(c.layThongTin(QStringLiteral("NV1"), 202604));
    c.tinhCong();
    // Every day of the month is read, 26 to 30 April too.
    QCOMPARE(c.soNgayNghiPhep, 30.f);
    // With "P" on all 30 days everything counts as leave. 30 April is a public holiday in Vietnam,
    // yet the mark in the workbook decides and soNgayLeTet stays 0.
    QCOMPARE(c.ngayCong, 0.f);
    QCOMPARE(c.soNgayLeTet, 0.f);
    // init clears the employees only, so the timesheet is removed here.
    QVERIFY(chay(QStringLiteral("DELETE FROM CHAMCONG")));
}

// The advances, bonus, holiday-bonus and first-instalment commands of the HR window.
void tst_dsnhanvien::moTamUngThuong()
{
    QVERIFY(dangNhapNhanSu(QStringLiteral("u_tamung"), {QStringLiteral("xemTinhLuong"), QStringLiteral("qlTamUng"),
                                                        QStringLiteral("qlthuong")}));
    MainWindow w;
    w.show();
    w.capnhatPhanQuyen(QStringLiteral("u_tamung"));
    auto *mdi = tim<QMdiArea>(&w, "mdiArea");
    // Windows are found by class name, so the test needs no header for them. Hidden ones are
    // skipped, because a closed window may still wait for its deletion.
    const auto cacCuaSo = [](const char *lop) {
        QList<QWidget *> ds;
        for (QWidget *x : QApplication::topLevelWidgets())
            if (x->inherits(lop) && x->isVisible())
                ds << x;
        return ds;
    };
    // Two triggers give two independent windows for the advances, unlike the bonus forms below.
    for (int i = 0; i < 2; ++i)
        tim<QAction>(&w, "actionT_m_ng")->trigger();
    QCOMPARE(cacCuaSo("FormTamUng").size(), 2);
    for (QWidget *x : cacCuaSo("FormTamUng")) {
        // Without a parent nobody else deletes the window, so it has to delete itself when closed.
        QVERIFY(x->parentWidget() == nullptr && x->testAttribute(Qt::WA_DeleteOnClose));
        x->close();
    }
    // Each command is triggered twice, yet two sub-windows are expected and not four: the second
    // trigger must find the form that is already open.
    for (const char *a : {"actionThuong", "actionTh_ng_l"}) {
        tim<QAction>(&w, a)->trigger();
        tim<QAction>(&w, a)->trigger();
    }
    QCOMPARE(mdi->subWindowList().size(), 2);
    QVERIFY(mdi->subWindowList().at(0)->widget()->inherits("FormThuong"));
    QVERIFY(mdi->subWindowList().at(1)->widget()->inherits("FormThuongLe"));
    // The form opened last is the one shown maximized.
    QVERIFY(mdi->subWindowList().at(1)->isMaximized());

    DialogResponder r;
    tim<QAction>(&w, "actionT_m_ng_t_1")->trigger();
    QVERIFY(r.waitFor(1));
    QCOMPARE(r.last().className, QStringLiteral("TamUngDot1Dialog"));
    QCOMPARE(r.last().title, QStringLiteral("Tạm ứng đợt 1"));
}

// The class with Q_OBJECT is defined in a .cpp file, so moc's output has to be included below;
// without it the meta-object would be missing at link time.
QELVO_TEST_MAIN(tst_dsnhanvien)
#include "tst_dsnhanvien.moc"
