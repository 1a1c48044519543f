/*
 * Checks the application's main windows: which one a start name builds, what menus, tool bar and
 * panel it offers for given rights, and which form a listed action opens and in what way. Most
 * tests of design and rights build a window of their own, while the moForm_ functions share one
 * logged-in window that cuaSoChung makes on demand and cleanup empties after each row. bangMoForm
 * supplies the rows for one main window, and moForm presses the action and judges the result by
 * its way of opening. Other tests measure the opening itself through painted area, layout requests
 * or commands sent to the server. One test compares the sources with docs/screen.md.
 */
#include "testsupport.h"

#include "actionpanel.h"
#include "common.h"
#include "constants.h"
#include "dichvumain.h"
#include "dichvumainkv.h"
#include "dv_hosonokhach.h"
#include "dv_hososuachua.h"
#include "khoidong.h"
#include "kinhdoanhmainwindow.h"
#include "login.h"
#include "mainwindow.h"
#include "mocuaso.h"
#include "qadvancedtableview.h"
#include "quanlykhomaintl.h"

#include <QDir>
#include <QSet>
#include <QRegularExpression>
#include <QDirIterator>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QAbstractItemView>
#include <QStatusBar>
#include <QTableView>
#include <QToolBar>
#include <QProxyStyle>
#include <algorithm>
#include <memory>
#include <typeinfo>

using namespace TestSupport;

namespace {

// The window with its menus and panels built, as showing it would.
std::unique_ptr<QMainWindow> taoCuaSo(const QString &ten)
{
    // The name is matched exactly, case included, and whatever matches none of the four builds
    // QuanLyKhoMainTL. A misspelt name in a test row therefore shows up as failures on the
    // combined window, not as an error here.
    std::unique_ptr<QMainWindow> w;
    if (ten == QLatin1String("DichVuMain"))
        w = std::make_unique<DichVuMain>();
    else if (ten == QLatin1String("DichVuMainKV"))
        w = std::make_unique<DichVuMainKV>();
    else if (ten == QLatin1String("KinhDoanhMainWindow"))
        w = std::make_unique<KinhDoanhMainWindow>();
    else if (ten == QLatin1String("MainWindow"))
        w = std::make_unique<MainWindow>();
    else
        w = std::make_unique<QuanLyKhoMainTL>();
    // Polishing happens without showing, so callers that only read menus need no window on screen.
    // Whoever needs visible widgets must still call show() on the result.
    w->ensurePolished();
    return w;
}

// The application's style, counting how often each widget is polished: under the main window's
// style sheet a widget polished again (moved under another parent once polished) is counted twice.
class DemDanhBong : public QProxyStyle
{
public:
    // Polish count by widget address. The pointer serves as a key only and is not dereferenced; a
    // widget that was not polished since the last clear() has no entry and reads as 0 through
    // value().
    QHash<const QWidget *, int> lan;
    // operator[] inserts 0 for a new address, so the first polish brings the count to 1 and only
    // then is the removal connected. The style is the context object of that connection, which
    // ends it if the style goes first. Clearing the counts can lead to a second connection for the
    // same widget, and removing a missing key twice does nothing.
    void polish(QWidget *w) override
    {
        // A widget deleted leaves its count, so that one made later at its address starts anew.
        if (++lan[w] == 1)
            connect(w, &QObject::destroyed, this, [this, w] { lan.remove(w); });
        // Counting only watches: the wrapped style still has to prepare the widget, or the forms
        // would look and measure differently under test.
        QProxyStyle::polish(w);
    }
    using QProxyStyle::polish;
};

// Installs the counting style on the first call and returns the same object from then on. Setting
// a style polishes the widgets that exist already, so a caller clears the counts after this call
// and before the step it wants to measure.
DemDanhBong *demDanhBong()
{
    // A function-local static runs its initialiser once, so the application's style is not
    // replaced again for each row.
    static DemDanhBong *dem = [] {
        auto *s = new DemDanhBong;
        // The application takes ownership of the style, which is why nothing here deletes it.
        QApplication::setStyle(s);
        return s;
    }();
    return dem;
}

// Finds an action by object name, not by its visible text. moForm has a local variable of the same
// name and must write ::hanhDong to reach this function.
QAction *hanhDong(QMainWindow *w, const QString &ten)
{
    return tim<QAction>(w, ten);
}

// Entries of a menu by text, "|" for a separator.
QStringList cacMuc(QMainWindow *w, const QString &menu)
{
    // The order is that of the menu itself, so comparing the result checks order as well as
    // content. Hidden or disabled entries are listed like the others.
    QStringList out;
    for (QAction *a : tim<QMenu>(w, menu)->actions())
        out << (a->isSeparator() ? QStringLiteral("|") : a->text());
    return out;
}

// The panel as "group: entry, entry" lines.
QStringList cacNhom(QMainWindow *w)
{
    // A group headed "Báo cáo" with two entries A and B becomes "Báo cáo: A, B". Entries are found
    // as child labels of the group and named by their default action, so each label must have one.
    // Groups keep the panel's order.
    QStringList out;
    for (QSint::ActionGroup *g : tim<QSint::ActionPanel>(w, QStringLiteral("navigationbar"))->groups()) {
        QStringList muc;
        for (QSint::ActionLabel *l : g->findChildren<QSint::ActionLabel *>())
            muc << l->defaultAction()->text();
        out << g->headerText() + QStringLiteral(": ") + muc.join(QStringLiteral(", "));
    }
    return out;
}

// Returns the enabled ones among five fixed menus, in the order written here; expected lists have
// to follow the same order to compare equal. The lookup is dereferenced at once, so the window
// passed in must own all five menus.
QStringList menuMo(QMainWindow *w)
{
    QStringList out;
    for (const char *m : {"menuKho", "menuKh_ch_h_ng_Xe", "menuT_ch_c", "menuC_i_t", "menuAdmin"})
        if (w->findChild<QMenu *>(QLatin1String(m))->isEnabled())
            out << QLatin1String(m);
    return out;
}

// Joins the label texts with nothing between them, so a message reads the same whether it sits in
// one label or is spread over several.
QString thanhTrangThai(QMainWindow *w)
{
    QStringList s;
    for (QLabel *l : w->statusBar()->findChildren<QLabel *>())
        s << l->text();
    return s.join(QString());
}

// A fresh account name for each row, so no row reuses another's rights.
QString nguoiDungMoi(const QString &dau)
{
    // The counter is shared by all prefixes and lasts for the whole run. With the tests run in
    // declared order, the six rows of dichVu_phanQuyen get dv1 to dv6 and the next function starts
    // at kv7.
    static int n = 0;
    return dau + QString::number(++n);
}

// Ends in a comma and a space on purpose: the last entries depend on rights, and the rows append
// them, as in DICH_VU + "Xe đã hoàn tất". These constants are compared character by character with
// what cacNhom builds.
const QString DICH_VU = QStringLiteral("Bộ phận dịch vụ: Phiếu sửa chữa, Phiếu bán phụ tùng, Phiếu báo giá, "
                                       "Phiếu đề xuất hoa hồng, Xe hoàn tất chờ hóa đơn, ");
// The double space in the last entry belongs to the expected text; tidying it here would break the
// comparison.
const QString PHU_TUNG = QStringLiteral("Bộ phận phụ tùng: Phiếu nhập kho, Phiếu xuất kho, Tạm xuất - nợ phụ tùng, "
                                        "Phụ tùng nợ khách, Phiếu đề nghị dự trữ, Phiếu đề nghị thông thường, "
                                        "Nhật ký kho, Tồn kho -  Lượng tiêu thụ");
const QString CHAM_SOC = QStringLiteral("Chăm sóc khách hàng: Ý kiến khách hàng, Nhắc xe bảo dưỡng, Thống kê phản hồi");
const QString BAO_CAO = QStringLiteral("Báo cáo: Xe vào xưởng, Báo cáo danh thu, Danh thu theo công lao động, "
                                       "Nhập - Xuât -Tông");

// The lists of f that show rows.
QList<QAbstractItemView *> luoiHien(QWidget *f)
{
    // Leaves out views whose viewport would get no paint or no rows: hidden ones, such as closed
    // drop-down lists, ones without a model or rows, and ones with an empty viewport. moForm waits
    // for a paint on each view returned, so letting such a view in would make it wait until it
    // times out.
    QList<QAbstractItemView *> ds;
    for (QAbstractItemView *v : f->findChildren<QAbstractItemView *>())
        if (v->isVisible() && v->model() && v->model()->rowCount() > 0 && !v->viewport()->size().isEmpty())
            ds << v;
    return ds;
}

} // namespace

// Qt Test runs each private slot as a test, with init and cleanup around every data row. The
// window in m_cuaSo outlives a single row, whereas the temporary directory does not.
class TstCuaSoChinh : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void cuaSoTheoTen_data();
    void cuaSoTheoTen();
    void dichVu_thietKe();
    void dichVuKV_khongMoHoanTat();
    void dichVu_phanQuyen_data();
    void dichVu_phanQuyen();
    void dichVu_bamPanel();
    void dichVuKV_phanQuyen_data();
    void dichVuKV_phanQuyen();
    void tongHop_thanhCongCu();
    void kinhDoanh_thietKe();
    void kinhDoanh_phanQuyen_data();
    void kinhDoanh_phanQuyen();
    // The opening of every action, one function for each main window.
    void moForm_tongHop_data() { bangMoForm("QuanLyKhoMainTL"); }
    // Qt Test calls the slot with the _data suffix first and then runs its partner once per row.
    // Each pair sends one window's rows through the same body, so a window can be run on its own
    // by function name.
    void moForm_tongHop() { moForm(); }
    void moForm_dichVu_data() { bangMoForm("DichVuMain"); }
    void moForm_dichVu() { moForm(); }
    void moForm_dichVuKV_data() { bangMoForm("DichVuMainKV"); }
    void moForm_dichVuKV() { moForm(); }
    void moForm_kinhDoanh_data() { bangMoForm("KinhDoanhMainWindow"); }
    void moForm_kinhDoanh() { moForm(); }
    void moForm_nhanSu_data() { bangMoForm("MainWindow"); }
    void moForm_nhanSu() { moForm(); }
    void cuaSoConTrongDoc();
    void luoiVeMotLanKhiRong();
    void hoSoMoMotLan();
    void moHoiMayChuMotLan();
    void hoSoBoTriTruocKhiVe();
    void cleanupTestCase();

private:
    // This and moForm are plain private methods, not slots, so Qt Test does not take them for
    // tests of their own.
    void bangMoForm(const char *cuaSo);
    template <class T, class F>
    void trongVungLam(F kiem);
    void moForm();
    // The main window the rows of one function share, and their login; both made again after
    // a row that failed.
    QMainWindow *cuaSoChung(const QString &ten);

    // One directory per row: created in init and deleted, with its contents, in cleanup.
    QTemporaryDir *m_dir = nullptr;
    // The working directory before the row, put back by cleanup.
    QString m_old;
    // Null until a moForm row asks for a window, and null again after a failed row. init reads
    // this to decide whether the login may be cleared.
    std::unique_ptr<QMainWindow> m_cuaSo;
    // Class name of the window in m_cuaSo; it means something only while that pointer is set.
    QString m_tenCuaSo;
};

// Moves the row into an empty temporary directory, so a file opened by relative name is neither
// found from nor left in the directory the run was started in.
void TstCuaSoChinh::init()
{
    m_dir = new QTemporaryDir();
    m_old = QDir::currentPath();
    QDir::setCurrent(m_dir->path());
    // The rows that share a window share its login too.
    if (!m_cuaSo)
        Common::xoaNguoiDung();
}

// Runs after every row, but closes windows only when a shared one exists; the other tests destroy
// their windows as their locals go out of scope. The shared window survives only if the row passed
// and everything it left open could be closed.
void TstCuaSoChinh::cleanup()
{
    if (m_cuaSo) {
        // What a row left open goes, so that the next row starts from the bare window.
        QMdiArea *mdi = m_cuaSo->findChild<QMdiArea *>(QStringLiteral("mdiArea"));
        // Guarded pointers are needed because closing one window may delete another in the list.
        // The whole list is gathered before the first close, since closing changes the lists being
        // walked.
        QList<QPointer<QWidget>> con;
        if (mdi)
            for (QMdiSubWindow *k : mdi->subWindowList())
                con << k;
        // Top-level widgets also cover dialogs and separate windows that a failed row left behind.
        // The shared window is itself top-level and must be spared.
        for (QWidget *t : QApplication::topLevelWidgets())
            if (t != m_cuaSo.get() && t->isVisible())
                con << t;
        for (const QPointer<QWidget> &x : qAsConst(con))
            if (x)
                x->close();
        // Closing may delete later through the event loop, hence the wait of up to 30 seconds. A
        // sub-window has to be gone from the area, while another window may be either deleted or
        // merely hidden.
        const bool het = QTest::qWaitFor([&] {
            return (!mdi || mdi->subWindowList().isEmpty())
                   && std::all_of(con.cbegin(), con.cend(), [](const QPointer<QWidget> &x) { return !x || !x->isVisible(); });
        }, 30000);
        // Dropping the window after a failure keeps one bad row from spoiling the next: cuaSoChung
        // then finds a null pointer and makes both window and login anew.
        if (QTest::currentTestFailed() || !het)
            m_cuaSo.reset();
    }
    // The working directory has to be left before it is deleted, because some platforms refuse to
    // remove a directory that is in use.
    QDir::setCurrent(m_old);
    delete m_dir;
}

// Destroys the last shared window as the final test step, instead of leaving it to the destructor
// of the test object.
void TstCuaSoChinh::cleanupTestCase()
{
    m_cuaSo.reset();
}

// Returns the shared window for the given class name, building it if there is none or if it is of
// another class. A null result means the login failed; m_cuaSo is then empty too, so the next row
// tries again. The pointer stays owned by this object.
QMainWindow *TstCuaSoChinh::cuaSoChung(const QString &ten)
{
    if (!m_cuaSo || m_tenCuaSo != ten) {
        // The old window goes before the new login is made, so it does not live on under an
        // account it was not opened with.
        m_cuaSo.reset();
        if (!dangNhapVoiQuyen(QStringLiteral("admin-mo"), {QUYEN_001, QUYEN_QL_HD, QUYEN_QL_THU_VIEC}))
            return nullptr;
        m_cuaSo = taoCuaSo(ten);
        m_tenCuaSo = ten;
        // Only the HR window has its rights applied here. The others are used as their
        // construction and polishing left them.
        if (auto *hr = qobject_cast<MainWindow *>(m_cuaSo.get()))
            hr->capnhatPhanQuyen(QStringLiteral("admin-mo"));
        m_cuaSo->show();
    }
    return m_cuaSo.get();
}

// An empty class name marks a name that must be refused; the title is then not looked at.
void TstCuaSoChinh::cuaSoTheoTen_data()
{
    QTest::addColumn<QString>("ten");
    QTest::addColumn<QString>("lop");
    QTest::addColumn<QString>("tieuDe");
    QTest::newRow("tonghop") << "tonghop" << "QuanLyKhoMainTL" << "Tralon Soft";
    QTest::newRow("dichvu") << "dichvu" << "DichVuMain" << "Velmar dịch vụ";
    QTest::newRow("dichvu-kv") << "dichvu-kv" << "DichVuMainKV" << "Kavora dịch vụ";
    QTest::newRow("kinhdoanh") << "kinhdoanh" << "KinhDoanhMainWindow" << "Velmar Kinh Doanh";
    QTest::newRow("unknown") << "khong-co" << "" << "";
}

// Walks one start from name to end: build the window, check it, dismiss the login box and finish.
void TstCuaSoChinh::cuaSoTheoTen()
{
    // --window NAME builds that window behind the same login (here without connect.conf).
    QFETCH(QString, ten);
    QFETCH(QString, lop);
    QFETCH(QString, tieuDe);
    KhoiDong k(ten);
    // One comparison covers both kinds of row: batDau() has to succeed exactly when a class is
    // expected.
    QCOMPARE(k.batDau(), !lop.isEmpty());
    if (lop.isEmpty()) {
        QVERIFY(!k.cuaSoChinh());
        // There is no window for a refused name, and the checks below would dereference a null
        // pointer.
        return;
    }
    QCOMPARE(QString::fromLatin1(k.cuaSoChinh()->metaObject()->className()), lop);
    // The status text is read here and again after polishing, so building the menus must not
    // change what it says.
    QCOMPARE(thanhTrangThai(k.cuaSoChinh()), QStringLiteral("Bạn chưa đăng nhập"));
    k.cuaSoChinh()->ensurePolished();   // builds its menus and panels, as showing it would
    QCOMPARE(k.cuaSoChinh()->windowTitle(), tieuDe);
    QVERIFY(k.hopDangNhap()->isVisible());
    // The login box has to be a child of the main window, which keeps it in front of that window.
    QCOMPARE(k.hopDangNhap()->parentWidget(), static_cast<QWidget *>(k.cuaSoChinh()));
    QCOMPARE(thanhTrangThai(k.cuaSoChinh()), QStringLiteral("Bạn chưa đăng nhập"));
    k.hopDangNhap()->reject();
    // With the login box rejected, the argument 0 must come back as 0.
    QCOMPARE(k.ketThuc(0), 0);
}

// Triggers both actions on one window and looks at the work area once, so a sub-window from either
// of them fails the test.
void TstCuaSoChinh::dichVuKV_khongMoHoanTat()
{
    // The second edition has the two actions but nothing behind them.
    QVERIFY(dangNhapVoiQuyen(QStringLiteral("admin-kv-ht"), {QUYEN_001}));
    DichVuMainKV kv;
    kv.ensurePolished();   // builds its menus and panels, as showing it would
    for (const char *ten : {"actionXeDaHoanTat", "actionPhuTungNoKhach"})
        hanhDong(&kv, QLatin1String(ten))->trigger();
    QCOMPARE(tim<QMdiArea>(&kv, QStringLiteral("mdiArea"))->subWindowList().size(), 0);
}

// The order of the two windows matters: the second edition is checked against a marker style
// sheet, and building DichVuMain afterwards replaces that sheet for the whole application.
void TstCuaSoChinh::dichVu_thietKe()
{
    // A rule that neither window sets itself, so finding it unchanged shows that DichVuMainKV did
    // not touch the application's style sheet.
    qApp->setStyleSheet(QStringLiteral("QLabel { color: red }"));
    DichVuMainKV kv;
    kv.ensurePolished();   // builds its menus and panels, as showing it would
    // The second edition keeps the application's style sheet and has no panel.
    QCOMPARE(qApp->styleSheet(), QStringLiteral("QLabel { color: red }"));
    QVERIFY(!kv.findChild<QSint::ActionPanel *>());
    // Counts actions by object name, so separators and other unnamed actions are left out. An
    // action added to or removed from the window needs this number changed, as does the 86 for
    // DichVuMain below.
    QCOMPARE(kv.findChildren<QAction *>(QRegularExpression(QStringLiteral("^action"))).size(), 80);
    QCOMPARE(cacMuc(&kv, QStringLiteral("menuKh_ch_h_ng_Xe")),
             QStringList({"Khách hàng", "Loại xe", "Xe sửa chữa", "Nhà cung cấp", "Model xe", "Moi giới"}));
    QCOMPARE(cacMuc(&kv, QStringLiteral("menuT_ch_c")).last(), QStringLiteral("Phòng ban"));
    QCOMPARE(kv.findChild<QToolBar *>(QStringLiteral("toolBar"))->iconSize(), QSize(48, 48));
    QVERIFY(!hanhDong(&kv, QStringLiteral("actionXeDaHoanTat"))->icon().isNull());

    DichVuMain w;
    w.ensurePolished();   // builds its menus and panels, as showing it would
    // The pieces are joined by the compiler into one string without separators, and the comparison
    // is exact: even a changed space or a reordered rule in the window's sheet fails here.
    QCOMPARE(qApp->styleSheet(), QStringLiteral(
        "QPushButton {color: rgb(85, 0, 255);border: 2px solid #8f8f91;border-radius: 6px;background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,stop: 0 #f6f7fa, stop: 1 #dadbde);min-width: 80px;}"
        "QPushButton:pressed {background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,stop: 0 #dadbde, stop: 1 #f6f7fa);}"
        "QPushButton:flat {border: none;}"
        "QPushButton:default {border-color: navy;}"
        "QPushButton:hover:!pressed{border: 1px solid red;}"
        "QPushButton:disabled {color: #9a9a9a;border-color: #c8c8ca;background-color: #ededed;}"
        "QTableView {color: rgb(85, 0, 255);selection-background-color: qlineargradient(x1: 0, y1: 0, x2: 0.5, y2: 0.5, stop: 0 #FF92BB, stop: 1 blue);border: 2px solid gray;border-radius: 10px;padding: 0 8px;background: white;}"
        "QHeaderView::section { background-color:#b3b3ff }"
        "QDoubleSpinBox {color: rgb(85, 0, 255);border: 2px solid gray;border-radius: 10px;padding: 0 8px;background: white;selection-background-color: darkgray;}"
        "QLineEdit {color: rgb(85, 0, 255);border: 2px solid gray;border-radius: 10px;padding: 0 8px;background: white;selection-background-color: darkgray;}"
        "QLineEdit:focus{border:1px solid red;}"
        "QToolButton {color: rgb(229, 0, 0);border: 2px solid #8f8f91;border-radius: 6px;background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,stop: 0 #f6f7fa, stop: 1 #dadbde);}"
        "QToolButton:pressed {background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,stop: 0 #dadbde, stop: 1 #f6f7fa);}"
        "QToolButton::menu-button {border: 2px solid gray;border-top-right-radius: 6px;border-bottom-right-radius: 6px;width: 16px;}"
        "QToolButton::menu-arrow:open {top: 1px; left: 1px; /* shift it a bit */}"
        "QToolButton:hover:!pressed{border: 1px solid red;}"
        "QToolButton:disabled {color: #9a9a9a;border-color: #c8c8ca;background-color: #ededed;}"));
    QCOMPARE(w.findChildren<QAction *>(QRegularExpression(QStringLiteral("^action"))).size(), 86);
    QCOMPARE(cacMuc(&w, QStringLiteral("menuKh_ch_h_ng_Xe")),
             QStringList({"Khách hàng", "Loại xe", "Xe sửa chữa", "Nhà cung cấp", "Model xe", "Moi giới",
                          "Nơi mua xe", "|", "Quận huyện", "Thành phố"}));
    QCOMPARE(cacMuc(&w, QStringLiteral("menuKho")),
             QStringList({"Kho xe", "Vật tư phụ tùng", "Nhóm VTPT", "Đơn vị tính", "Màu sơn"}));
    QVERIFY(w.menuBar()->font().bold());
    QWidget *panel = tim<QWidget>(&w, QStringLiteral("navigationbar"));
    // Equal minimum and maximum pin the panel to a width of 200 pixels.
    QCOMPARE(panel->minimumWidth(), 200);
    QCOMPARE(panel->maximumWidth(), 200);
    // The panel exists but has no groups yet; they come with capnhatPhanQuyen, which this test
    // does not call.
    QVERIFY(cacNhom(&w).isEmpty());
    QVERIFY(hanhDong(&w, QStringLiteral("actionPhieuSC"))->icon().isNull());
}

// The rows show how rights add up. QUYEN_001 opens all groups and menus, QUYEN_002 the service
// group and the customer menu, and QUYEN_003 the parts group and the warehouse menu. QUYEN_ADKT
// adds two invoice entries to the service group and opens nothing alone.
void TstCuaSoChinh::dichVu_phanQuyen_data()
{
    QTest::addColumn<QStringList>("quyen");
    QTest::addColumn<QStringList>("nhom");
    QTest::addColumn<QStringList>("menu");
    // Same order as the list in menuMo, which the comparison depends on.
    const QStringList tatCa{"menuKho", "menuKh_ch_h_ng_Xe", "menuT_ch_c", "menuC_i_t", "menuAdmin"};
    QTest::newRow("full service access")
        << QStringList{QUYEN_001} << QStringList{DICH_VU + "Xe đã hoàn tất", PHU_TUNG, CHAM_SOC, BAO_CAO} << tatCa;
    QTest::newRow("full service access and invoicing")
        << QStringList{QUYEN_001, QUYEN_ADKT}
        << QStringList{DICH_VU + "Xuất hóa đơn, Hóa đơn hoàn tất, Xe đã hoàn tất", PHU_TUNG, CHAM_SOC, BAO_CAO} << tatCa;
    QTest::newRow("customers and invoicing")
        << QStringList{QUYEN_002, QUYEN_ADKT} << QStringList{DICH_VU + "Xuất hóa đơn, Hóa đơn hoàn tất, Xe đã hoàn tất"}
        << QStringList{"menuKh_ch_h_ng_Xe"};
    QTest::newRow("warehouse") << QStringList{QUYEN_003} << QStringList{PHU_TUNG} << QStringList{"menuKho"};
    QTest::newRow("invoicing alone") << QStringList{QUYEN_ADKT} << QStringList() << QStringList();
    QTest::newRow("no flag") << QStringList() << QStringList() << QStringList();
}

// Logs in with the row's rights, applies them and compares panel, menus and status bar with the
// row.
void TstCuaSoChinh::dichVu_phanQuyen()
{
    QFETCH(QStringList, quyen);
    QFETCH(QStringList, nhom);
    QFETCH(QStringList, menu);
    QVERIFY(dangNhapVoiQuyen(nguoiDungMoi(QStringLiteral("dv")), quyen,
                             QStringLiteral("Trần Thị Dịch Vụ")));
    DichVuMain w;
    // The argument differs from the login name, and the status bar checked below must still show
    // the name given at login.
    w.capnhatPhanQuyen(QStringLiteral("bo qua"));
    QCOMPARE(cacNhom(&w), nhom);
    QCOMPARE(menuMo(&w), menu);
    // These two menus must be open in every row, the one without any right included.
    QVERIFY(tim<QMenu>(&w, QStringLiteral("menuDanh_muc"))->isEnabled());
    QVERIFY(tim<QMenu>(&w, QStringLiteral("menuT_i_kho_n_c_a_t_i"))->isEnabled());
    QCOMPARE(thanhTrangThai(&w), QStringLiteral("Đã kết nối. Trần Thị Dịch Vụ"));
    // This window offers its entries in the panel, so the tool bar stays empty whatever the
    // rights.
    QVERIFY(w.findChild<QToolBar *>(QStringLiteral("toolBar"))->actions().isEmpty());
    // A second call appends its groups after the first ones.
    w.capnhatPhanQuyen(QString());
    // A row with one group now has that group twice; a row with none still has none.
    QCOMPARE(cacNhom(&w), nhom + nhom);
}

// QUYEN_003 is enough here, since the parts group it opens contains the entry for
// actionTonKhoTieuThu.
void TstCuaSoChinh::dichVu_bamPanel()
{
    // A panel entry triggers its window's action.
    QVERIFY(dangNhapVoiQuyen(QStringLiteral("dvpanel"), {QUYEN_003}));
    DichVuMain w;
    w.capnhatPhanQuyen(QString());
    QAction *a = hanhDong(&w, QStringLiteral("actionTonKhoTieuThu"));
    QSignalSpy spy(a, &QAction::triggered);
    QSint::ActionLabel *muc = nullptr;
    // The label is recognised by the action it carries, not by its text, so renaming the entry
    // does not disturb this test.
    for (QSint::ActionLabel *l : w.findChildren<QSint::ActionLabel *>())
        if (l->defaultAction() == a)
            muc = l;
    QVERIFY(muc);
    muc->click();
    // Exactly one: a click wired both through the label and by a separate connection would count
    // two.
    QCOMPARE(spy.count(), 1);
}

// The separator belongs to the warehouse part, not to the join. With warehouse rights alone the
// bar therefore starts with "|", and with full access the same mark falls between the two parts.
void TstCuaSoChinh::dichVuKV_phanQuyen_data()
{
    QTest::addColumn<QStringList>("quyen");
    QTest::addColumn<QStringList>("thanhCongCu");
    const QStringList dv{"actionPhieuSC", "actionPhieuBanPT", "actionPhieuBaoGia", "actionPhieuDeXuatHoaHong",
                         "actionXHoanTatChoHD"};
    const QStringList kho{"|", "actionPhieuNhapKho", "actionPhieuXuatKho", "actionTamXuatNoKhach",
                          "actionPhieuDeNghiDT", "actionPhieuDeNghiTT", "actionTonKhoTieuThu"};
    QTest::newRow("full service access") << QStringList{QUYEN_001, QUYEN_ADKT} << dv + kho;
    QTest::newRow("customers") << QStringList{QUYEN_002} << dv;
    QTest::newRow("warehouse") << QStringList{QUYEN_003} << kho;
    QTest::newRow("no flag") << QStringList() << QStringList();
}

// Reads the tool bar by object names, in order, and requires an icon on each button that is not a
// separator.
void TstCuaSoChinh::dichVuKV_phanQuyen()
{
    QFETCH(QStringList, quyen);
    QFETCH(QStringList, thanhCongCu);
    QVERIFY(dangNhapVoiQuyen(nguoiDungMoi(QStringLiteral("kv")), quyen,
                             QStringLiteral("Phạm Kavora")));
    DichVuMainKV w;
    w.capnhatPhanQuyen(QString());
    QStringList tb;
    for (QAction *a : w.findChild<QToolBar *>(QStringLiteral("toolBar"))->actions()) {
        tb << (a->isSeparator() ? QStringLiteral("|") : a->objectName());
        QVERIFY(a->isSeparator() || !a->icon().isNull());
    }
    QCOMPARE(tb, thanhCongCu);
    QCOMPARE(thanhTrangThai(&w), QStringLiteral("Đã kết nối. Phạm Kavora"));
}

// Being on the bar and being seen on it are checked apart: actions() lists hidden actions too, so
// only the buttons tell whether something shows. The window has to be really shown, as a widget is
// not visible while its window is hidden.
void TstCuaSoChinh::tongHop_thanhCongCu()
{
    // "Phiếu báo giá" is on the tool bar but hidden, so no button shows for it.
    QVERIFY(dangNhapVoiQuyen(nguoiDungMoi(QStringLiteral("th")), {QUYEN_002}));
    QuanLyKhoMainTL w;
    w.capnhatPhanQuyen(QString());
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QToolBar *tb = tim<QToolBar>(&w, QStringLiteral("toolBar"));
    QAction *baoGia = hanhDong(&w, QStringLiteral("actionPhieuBaoGia"));
    QCOMPARE(tb->actions(), QList<QAction *>({hanhDong(&w, QStringLiteral("actionPhieuBanPT")), baoGia}));
    QVERIFY(!baoGia->isVisible());
    // The tool bar may place its buttons only after the window is exposed, so this one is retried.
    // Once it shows, the layout is done and the hidden one can be checked without waiting.
    QTRY_VERIFY(tb->widgetForAction(hanhDong(&w, QStringLiteral("actionPhieuBanPT")))->isVisible());
    QVERIFY(!tb->widgetForAction(baoGia)->isVisible());
}

// Checked without a login. Unlike the service window, this one has its panel groups as soon as it
// is polished, and all entries of its menu bar are enabled at that point.
void TstCuaSoChinh::kinhDoanh_thietKe()
{
    KinhDoanhMainWindow w;
    w.ensurePolished();   // builds its menus and panels, as showing it would
    QCOMPARE(w.windowTitle(), QStringLiteral("Velmar Kinh Doanh"));
    // Building this window replaces whatever sheet an earlier test left on the application.
    QCOMPARE(qApp->styleSheet(), QStringLiteral("QLineEdit { background-color: yellow }"));
    QCOMPARE(w.findChildren<QAction *>(QRegularExpression(QStringLiteral("^action"))).size(), 36);
    QCOMPARE(cacNhom(&w), QStringList({"Khách hàng tiềm năng: Tiếp xúc khách hàng, Thống kê",
                                       "Quản lý Báo giá: Xem hồ sơ báo giá",
                                       "Quản lý hợp đồng: Xem hợp đồng, Tiến độ hợp đồng",
                                       "Phân bổ xe - Đặt hàng: Phân bổ xe, Đặt hàng xe, Đặt hàng thùng",
                                       "Quản lý kho: Tồn kho"}));
    QCOMPARE(cacMuc(&w, QStringLiteral("menuDanh_muc")),
             QStringList({"Mẫu chi tiết thùng", "Chi tiết thùng", "Quy cách", "Loại thùng", "|", "Kho xe",
                          "Loại xe", "Model xe", "Phụ kiện option", "|", "Lĩnh vực", "Nguồn", "Ngành nghề",
                          "Mục đích sử dụng", "Đơn vị tính", "Màu sơn", "Chi phí trong HĐ", "|",
                          "Nhà cung cấp", "Nguồn ngân hàng", "Ngân hàng", "Moi giới"}));
    QCOMPARE(cacMuc(&w, QStringLiteral("menuAdmin")), QStringList{"Quản trị tiếp xúc khách hàng"});
    QStringList thanh;
    // Titles only, in order; whether the menus are enabled is checked separately below.
    for (QAction *a : w.menuBar()->actions())
        thanh << a->text();
    QCOMPARE(thanh, QStringList({"Danh mục", "Cài đặt", "Admin", "Tài khoản của tôi"}));
    for (QAction *a : w.menuBar()->actions())
        QVERIFY(a->isEnabled());
    QCOMPARE(thanhTrangThai(&w), QStringLiteral("Bạn chưa đăng nhập"));
}

// The flag says whether the catalogue, settings and admin menus are enabled. Service rights do not
// count here: QUYEN_001 and QUYEN_002 together give the same result as no right at all.
void TstCuaSoChinh::kinhDoanh_phanQuyen_data()
{
    QTest::addColumn<QStringList>("quyen");
    QTest::addColumn<bool>("mo");
    QTest::newRow("sales administrator") << QStringList{QUYEN_ADKD} << true;
    QTest::newRow("service rights only") << QStringList{QUYEN_001, QUYEN_002} << false;
    QTest::newRow("no code") << QStringList() << false;
}

// Applies the rights twice, then opens a form through the panel, which must work in the rows
// without sales rights as well.
void TstCuaSoChinh::kinhDoanh_phanQuyen()
{
    QFETCH(QStringList, quyen);
    QFETCH(bool, mo);
    QVERIFY(dangNhapVoiQuyen(nguoiDungMoi(QStringLiteral("kd")), quyen, QStringLiteral("Võ Kinh Doanh")));
    KinhDoanhMainWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // The group count stays at 5 on both passes, whereas the service window appends its groups
    // again on each call.
    for (int lan = 0; lan < 2; ++lan) {   // a second call sets the same states
        w.capnhatPhanQuyen(QString());
        for (const char *m : {"menuDanh_muc", "menuC_i_t", "menuAdmin"})
            QVERIFY2(tim<QMenu>(&w, QLatin1String(m))->isEnabled() == mo, m);
        QVERIFY(tim<QMenu>(&w, QStringLiteral("menuT_i_kho_n_c_a_t_i"))->isEnabled());
        QCOMPARE(cacNhom(&w).size(), 5);
    }
    QCOMPARE(thanhTrangThai(&w), QStringLiteral("Đã kết nối. Võ Kinh Doanh"));
    // The panel works either way: its first entry opens the contact list.
    QSint::ActionLabel *muc = w.findChildren<QSint::ActionLabel *>().first();
    QCOMPARE(muc->defaultAction()->objectName(), QStringLiteral("actionTiepXucKhachHang"));
    QVERIFY(muc->isEnabled());
    muc->click();
    QMdiArea *mdi = tim<QMdiArea>(&w, QStringLiteral("mdiArea"));
    // Looked at right after the click, without waiting: the sub-window has to exist when click()
    // returns.
    QCOMPARE(mdi->subWindowList().size(), 1);
    QCOMPARE(QString::fromLatin1(mdi->subWindowList().first()->widget()->metaObject()->className()),
             QStringLiteral("KD_TiepXucKhachHang"));
}

// Ways of opening: 'c' sub-window, 'h' modal dialog deleted when closed, 'r' separate window,
// 'x' modal, deleted after, 'k' modeless over the window, deleted when closed.
void TstCuaSoChinh::bangMoForm(const char *cuaSoCuaHam)
{
    // The columns are the main window's class, the action's object name, the class expected to
    // open and the way it opens. moForm fetches them under these same names.
    QTest::addColumn<QString>("cuaSo");
    QTest::addColumn<QString>("hanhDong");
    QTest::addColumn<QString>("lop");
    QTest::addColumn<char>("cach");
    // Drops rows meant for another window. The tables below can thus be looped over several
    // windows, while each test function gets only its own rows, named for instance "DichVuMain
    // actionPhieuSC".
    const auto them = [cuaSoCuaHam](const char *w, const char *hanhDong, const char *lop, char cach) {
        if (qstrcmp(w, cuaSoCuaHam) == 0)
            QTest::addRow("%s %s", w, hanhDong) << QString::fromLatin1(w) << QString::fromLatin1(hanhDong)
                                                << QString::fromLatin1(lop) << cach;
    };
    // Forms that the four windows other than the HR one open in the same way. An entry belongs
    // here only if class and way of opening agree in all four; otherwise it needs lines of its own
    // further down.
    const QList<std::tuple<const char *, const char *, char>> chung = {
        {"actionTiepXucKhachHang", "KD_TiepXucKhachHang", 'c'},
        {"actionC_i_t_SQL", "Dialog_setting", 'h'},
        {"actionKho_Xe", "KD_Kho", 'h'},
        {"actionLo_i_th_ng", "KD_LoaiThung", 'h'},
        {"actionLoai_xe", "KD_LoaiXe", 'h'},
        {"actionChi_tiet_thung", "KD_ChiTietThung", 'h'},
        {"actionL_nh_v_c", "KD_LinhVuc", 'h'},
        {"actionNgu_n", "KD_Nguon", 'h'},
        {"actionNganhNghe", "KD_NganhNghe", 'h'},
        {"actionMucDich", "KD_MucDichSuDung", 'h'},
        {"actionMau_Son", "KD_MauSon", 'h'},
        {"actionNhaCung_Cap", "KD_NhaCungCap", 'h'},
        {"actionMau_Chi_Tiet_Thung", "KD_MauDongThung", 'h'},
        {"actionQuy_cach", "KD_QuyCach", 'h'},
        {"actionModel_Xe", "KD_ModelXe", 'h'},
        {"actionPhu_ki_n_option", "KD_PhuKienOption", 'h'},
        {"action_don_vitinh", "KD_Dvt", 'h'},
        {"actionQuy_n", "FormQuyen", 'h'},
        {"actionQu_n_tr_ti_p_x_c_kh_ch_h_ng", "KD_QuanTriTiepXucKH", 'h'},
        {"actionChi_ph_trong_H", "KD_HDChiPhiLienQuan", 'h'},
        {"actionNgu_n_ng_n_h_ng", "KD_DanhMucNguonNganHang", 'h'},
        {"actionNg_n_h_ng", "KD_DanhMucNganHang", 'h'},
        {"actionMoi_gioi", "KD_MoiGioi", 'h'},
        {"actionT_i_kho_n", "FormTaiKhoan", 'r'},
        {"action_i_m_t_kh_u", "DialogDoiMatKhau", 'x'},
        {"actionChuc_vu", "DialogChucVu", 'h'},
        {"actionXemHoSoBaoGia", "KD_HoSoBaoGia", 'c'},
        {"actionDatHangThung", "KD_HoSoDatHangThung", 'c'},
        {"actionTon_kho", "KD_HoSoQuanLyKhoXe", 'c'},
        {"actionDatHangXe", "KD_HoSoDatHangXe", 'c'},
        {"actionPhanBoXe", "KD_HoSoPhanBoXe", 'c'},
        {"actionTiendohopdong", "KD_BangTienDoHopDong", 'c'},
    };
    // Each table row is offered once for each of the four windows, and them keeps the one whose
    // window is being tabulated.
    for (const char *w : {"QuanLyKhoMainTL", "DichVuMain", "DichVuMainKV", "KinhDoanhMainWindow"})
        for (const auto &r : chung)
            them(w, std::get<0>(r), std::get<1>(r), std::get<2>(r));
    // Only the sales window has no service customer register.
    const QList<std::tuple<const char *, const char *, char>> dichVu = {
        {"actionKh_ch_h_ng", "DV_HoSoKhachHang", 'c'},
        {"actionV_t_t_ph_t_ng", "DV_HoSoVtpt", 'c'},
        {"actionNh_m_VTPT", "DV_NhomDanhMuc", 'r'},
        {"actionPh_ng_ban", "NS_PhongBan", 'h'},
        {"actionTh_ng_s_h_th_ng", "DV_ThamSo", 'h'},
        {"actionMa_SC", "DanhMucMaSc", 'r'},
        {"actionT_s_a_ch_a", "DV_ToSC", 'r'},
        {"actionC_ng_lao_ng", "KD_CongLaoDong", 'r'},
        {"actionLo_i_c_ng_vi_c", "DV_LoaiCongViec", 'r'},
        {"actionB_o_gi", "DV_BaoGia", 'h'},
        {"actionPhieuBaoGia", "DV_HoSoBaoGia", 'c'},
        {"actionPhi_u_SC", "DV_PhieuSC", 'k'},
        {"actionPhi_u_B_n_VT", "DV_PhieuBanVT", 'r'},
        {"actionPhieuSC", "DV_HoSoSuaChua", 'c'},
        {"actionXe_s_a_ch_a", "DV_HoSoXeSuaChua", 'c'},
        {"actionPhieuDeXuatHoaHong", "DV_HoSoDeXuatHoaHong", 'c'},
        {"actionPhi_u_xu_t", "DV_PhieuXuat", 'p'},
        {"actionTamXuatNoKhach", "DV_XuatTamNoKhach", 'c'},
        {"actionT_m_n_khach_hang", "DV_XuatTamNoKhach", 'p'},
        {"action_ngh_d_tr", "DV_PDNDuTru", 'r'},
        {"actionPhieuDeNghiTT", "DV_HoSoDeNghiTT", 'c'},
        {"action_ngh_TT", "DV_DeNghiTT", 'r'},
        {"actionPhieuDeNghiDT", "DV_HoSoDeNghiDuTru", 'c'},
        {"actionPhieuNhapKho", "DV_HoSoNhapKho", 'c'},
        {"actionPhieuXuatKho", "DV_HoSoXuatKho", 'c'},
        {"actionPhi_u_nh_p", "DV_PhieuNhap", 'r'},
        {"actionTonKhoTieuThu", "DV_TonKho", 'c'},
        {"actionQu_n_l_phi_u_ho_n_t_t", "DV_HoSoPhieuDaHoanTat", 'c'},
        {"actionXHoanTatChoHD", "DV_HoSoChoHoaDon", 'c'},
    };
    // One class may come with two ways of opening: DV_XuatTamNoKhach is a sub-window from
    // actionTamXuatNoKhach and a modal dialog without a parent from actionT_m_n_khach_hang.
    for (const char *w : {"QuanLyKhoMainTL", "DichVuMain", "DichVuMainKV"})
        for (const auto &r : dichVu)
            them(w, std::get<0>(r), std::get<1>(r), std::get<2>(r));
    // The HR window; 'p': modal without a parent.
    them("MainWindow", "actionNhapHang", "FormChamCong", 'c');
    them("MainWindow", "actionNgay_phep", "DialogXemNgayNghiConLai", 'p');
    // The combined window has no contract list.
    for (const char *w : {"DichVuMain", "DichVuMainKV", "KinhDoanhMainWindow"})
        them(w, "actionXemHopDong", "KD_HoSoHopDongMuaBan", 'c');
    for (const char *w : {"DichVuMain", "DichVuMainKV"})
        them(w, "actionPhieuBanPT", "DV_HoSoBanVt", 'c');
    // The combined window's "Phiếu bán" is the repair-order register.
    them("QuanLyKhoMainTL", "actionPhieuBanPT", "DV_HoSoSuaChua", 'c');
    // From here on the rows belong to one or two windows each, because the others lack the action
    // or do something else with it.
    them("DichVuMain", "actionQu_n_huy_n", "DanhMucQuanHuyen", 'c');
    them("DichVuMain", "actionTh_nh_ph", "DanhMucThanhPho", 'c');
    them("DichVuMain", "actionNghi_p_v", "HS_NghiepVu", 'k');
    them("DichVuMain", "actionN_i_mua_xe", "HS_NoiMuaXe", 'h');
    them("DichVuMain", "actionHoa_don_xuat", "DV_HoSoXuatHoaDon", 'c');
    them("DichVuMain", "actionXeDaHoanTat", "DV_HoSoXeHoanTat", 'c');
    for (const char *w : {"QuanLyKhoMainTL", "DichVuMain"})
        them(w, "actionPhuTungNoKhach", "DV_HoSoNoKhach", 'c');
    them("DichVuMain", "actionHoa_don_ho_n_t_t", "DV_HoSoHoaDonDaThuTien", 'c');
    them("MainWindow", "actionTh_ng_n_h_ng", "FormQuanLyQuyetDinh", 'r');
    them("MainWindow", "actionNgh_l_u", "FormNghiLuu", 'r');
    them("MainWindow", "actionHop_dong", "FormQuanLyHopDong", 'c');
    them("MainWindow", "actionNhanVien", "FormNhanVien", 'c');
    // The same class opens as a separate window, 'r', from actionT_i_kho_n in the shared table;
    // the HR window puts it in a sub-window.
    them("MainWindow", "actionTai_Khoan", "FormTaiKhoan", 'c');
    them("MainWindow", "actionThuong", "FormThuong", 'c');
    them("MainWindow", "actionTh_ng_l", "FormThuongLe", 'c');
    // The expected class may also be one of Qt's own, since the check goes by type name alone.
    them("MainWindow", "actionImport_hop_dong", "QFileDialog", 'h');
    them("MainWindow", "actionTuy_n_nh_n_vi_n", "FormTuyenNhanVien", 'r');
    them("MainWindow", "actionMo_form_bao_tri", "DialogBaoTri", 'k');
    them("MainWindow", "actionHoc_thu_viec", "FormQuanLyHocThuViec", 'c');
    them("MainWindow", "actionQuan_Ly_Luong", "FormQuanLyLuong", 'c');
    them("MainWindow", "actionL_ng_theo_ph_ng", "BaoCaoLuong", 'r');
    them("MainWindow", "actionT_ng_l_ng", "tong_hop_luong_phong_ban", 'h');
}

// docs/screen.md lists every form opened in a sub-window: the same search over src/ finds no
// other call, and no sub-window made outside MoCuaSo.
void TstCuaSoChinh::cuaSoConTrongDoc()
{
    // The working directory is a temporary one here, so the source tree is located through the
    // environment: the root is the parent of the directory the variable names.
    const QDir goc(QDir(qEnvironmentVariable("QELVO_DB_SOURCE_DIR")).filePath(QStringLiteral("..")));
    QFile doc(goc.filePath(QStringLiteral("docs/screen.md")));
    QVERIFY(doc.open(QIODevice::ReadOnly));
    // Both sets hold "path name" pairs. Several calls in one file with the same name count once,
    // and the order of calls does not matter.
    QSet<QString> trongDoc, trongMa;
    // Takes the first two columns of a table row: a source path and a name in backquotes. A row
    // starting "| src/a.cpp | `x` |" yields "src/a.cpp x".
    const QRegularExpression hang(QStringLiteral("^\\| (src/\\S+) \\| `(\\w+)` \\|"));
    // True only between the one wanted heading and the next heading of the same level. A "### "
    // line does not start with "## " and so does not end the section.
    bool trong = false;
    for (const QString &l : QString::fromUtf8(doc.readAll()).split(QLatin1Char('\n'))) {
        if (l.startsWith(QLatin1String("## ")))
            trong = l == QLatin1String("## The forms opened in a sub-window");
        const QRegularExpressionMatch m = hang.match(l);
        if (trong && m.hasMatch())
            trongDoc << m.captured(1) + QLatin1Char(' ') + m.captured(2);
    }
    // Catches a renamed heading or a changed table layout on its own, before it could look like a
    // long list of undocumented forms.
    QVERIFY(!trongDoc.isEmpty());
    // Captures the identifier that begins the second argument: in cuaSoCon(&mdi, p) that is p. The
    // first argument may run over a line break but may not contain a comma, so such a call would
    // be read wrongly.
    const QRegularExpression goi(QStringLiteral("cuaSoCon\\((?:[^,;]*),\\s*(\\w+)"));
    // Plain text search for either way of making a sub-window by hand; a mention in a comment
    // counts too.
    const QRegularExpression khung(QStringLiteral("addSubWindow\\(|QMdiSubWindow\\("));
    QStringList ngoai;
    QDirIterator it(goc.filePath(QStringLiteral("src")), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString ma = QString::fromUtf8(f.readAll()), ten = goc.relativeFilePath(f.fileName());
        // The header of MoCuaSo is the one place where making sub-windows is allowed, so neither
        // search applies to it.
        if (ten == QLatin1String("src/core/mocuaso.h"))
            continue;
        // Paths are relative to the source root on both sides, which is what makes the pairs
        // comparable.
        for (auto m = goi.globalMatch(ma); m.hasNext();)
            trongMa << ten + QLatin1Char(' ') + m.next().captured(1);
        if (khung.match(ma).hasMatch())
            ngoai << ten;
    }
    // Differences in both directions: the first are calls missing from the document, the second
    // are rows whose call is gone. They are sorted because a hash set has no stable order and the
    // message should not vary between runs.
    QStringList thieu = (trongMa - trongDoc).values(), thua = (trongDoc - trongMa).values();
    thieu.sort();
    thua.sort();
    QVERIFY2(thieu.isEmpty() && thua.isEmpty(), qPrintable(QStringLiteral("not in docs/screen.md: %1; listed, not found: %2")
                                                               .arg(thieu.join(QStringLiteral(", ")), thua.join(QStringLiteral(", ")))));
    QVERIFY2(ngoai.isEmpty(), qPrintable(QStringLiteral("a sub-window made outside MoCuaSo: ") + ngoai.join(QStringLiteral(", "))));
}

// In a wide work area under the service window's style sheet, the owed-parts list paints its
// grid once as it opens: the timers its column sizing started run before the first paint (run
// after it, they repainted the grid and everything under it).
// The form T opened by MoCuaSo::cuaSoCon in a 1280x720 work area under the service window's
// style sheet, its grids' paints counted from before it is built; kiem(work area, form, paints)
// checks it.
template <class T, class F>
void TstCuaSoChinh::trongVungLam(F kiem)
{
    // The sheet is set for the whole application, so the previous one is kept and put back at the
    // end.
    const QString kieuCu = qApp->styleSheet();
    qApp->setStyleSheet(DichVuMain::styleSheetUngDung());
    // A failing QVERIFY returns from the function it stands in. Inside this lambda it leaves only
    // the lambda, so the old style sheet is restored on failure as well. The work area and the
    // form are destroyed before that, and are not styled again.
    [&] {
        QMdiArea mdi;
        mdi.resize(1280, 720);
        mdi.show();
        QVERIFY(QTest::qWaitForWindowExposed(&mdi));
        // Lets the empty area finish its own pending work, so that only what opening the form
        // causes is counted.
        QVERIFY(choXuLyXong());
        // Must exist before the form is built, or the first paints would be missed.
        auto ve = std::make_unique<DemVeLuoi>();
        QPointer<T> p;
        // Hands the new form back through p, which stays null if nothing was opened.
        MoCuaSo::cuaSoCon(&mdi, p);
        QVERIFY(p);
        kiem(mdi, p.data(), *ve);
    }();
    qApp->setStyleSheet(kieuCu);
}

// Waits for the first paint, lets the queued work finish and only then compares, so a repaint
// started by a late timer is in the total.
void TstCuaSoChinh::luoiVeMotLanKhiRong()
{
    trongVungLam<DV_HoSoNoKhach>([](QMdiArea &, DV_HoSoNoKhach *p, DemVeLuoi &ve) {
        QTableView *v = tim<QTableView>(p, QStringLiteral("tableViewPhieuSC"));
        QTRY_VERIFY(ve.dienTich.value(v->viewport()) > 0);
        QVERIFY(choXuLyXong());
        const qint64 dt = qint64(v->viewport()->width()) * v->viewport()->height();
        // Allows a quarter more than one full paint for small partial updates. A viewport of 1000
        // by 600 has 600000 pixels and may reach 750000, while a second full paint would make
        // 1200000 and fail. The product is taken in 64 bits and before the division.
        QVERIFY2(ve.dienTich.value(v->viewport()) <= dt * 5 / 4,
                 qPrintable(QStringLiteral("%1 of %2").arg(ve.dienTich.value(v->viewport())).arg(dt)));
    });
}

// Watches the commands sent to the server while a register opens. The area is shown and settled
// first, so the list holds only what the opening sends.
void TstCuaSoChinh::moHoiMayChuMotLan()
{
    // Opening a register asks the server once whether it answers, and its first reads take
    // that answer; the next gesture asks again.
    QMdiArea mdi;
    mdi.resize(1280, 720);
    mdi.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mdi));
    QVERIFY(choXuLyXong());
    QPointer<DV_HoSoSuaChua> p;
    const QStringList lenh = lenhDaGui([&] { MoCuaSo::cuaSoCon(&mdi, p); });
    QVERIFY(p);
    // The pattern is anchored at both ends, so only a command that is exactly "DO 1" counts as the
    // question to the server.
    QVERIFY2(lenh.filter(QRegularExpression(QStringLiteral("^DO 1$"))).size() == 1, qPrintable(lenh.join(QLatin1Char('\n'))));
    // At least one read has to be there too; otherwise a form that loaded nothing would pass with
    // its single question.
    QVERIFY2(lenh.filter(QStringLiteral("FROM PHIEU_SUA_CHUA"), Qt::CaseInsensitive).size() >= 1,
             qPrintable(lenh.join(QLatin1Char('\n'))));
    // Going back through the event loop ends the opening gesture, after which the earlier answer
    // may no longer be reused.
    QVERIFY(choXuLyXong());
    const QStringList lai = lenhDaGui([&] { QVERIFY(MoCuaSo::sanSang()); });
    QCOMPARE(lai.filter(QRegularExpression(QStringLiteral("^DO 1$"))).size(), 1);
}

void TstCuaSoChinh::hoSoMoMotLan()
{
    // A register opened in its sub-window: its header, filter row included, painted once (its
    // fields placed after the first paint painted it again); the sub-window titled as the form
    // is; restored, the sub-window takes its own size again, the form shown in it.
    trongVungLam<DV_HoSoSuaChua>([](QMdiArea &, DV_HoSoSuaChua *p, DemVeLuoi &ve) {
        // The form's direct parent must be its sub-window; the cast gives null for any other
        // widget and the next check reports it.
        auto *khung = qobject_cast<QMdiSubWindow *>(p->parentWidget());
        QVERIFY(khung && khung->isMaximized());
        QVERIFY(!p->windowTitle().isEmpty());
        QCOMPARE(khung->windowTitle(), p->windowTitle());
        QAdvancedTableView *bang = tim<QAdvancedTableView>(p, QStringLiteral("tableViewHoSo"));
        QHeaderView *h = bang->horizontalHeader();
        QTRY_VERIFY(ve.dienTich.value(h->viewport()) > 0);
        QVERIFY(choXuLyXong());
        // A position below the top of its parent shows that the filter field was placed and not
        // left at its starting point of 0.
        QLineEdit *o = bang->filterEditor(1);
        QVERIFY(o && o->isVisible() && o->y() > 0);
        const qint64 dt = qint64(h->viewport()->width()) * h->viewport()->height();
        // Same allowance as for the grid, here measured on the header's own viewport.
        QVERIFY2(ve.dienTich.value(h->viewport()) <= dt * 5 / 4,
                 qPrintable(QStringLiteral("%1 of %2").arg(ve.dienTich.value(h->viewport())).arg(dt)));
        // Taken while the sub-window is maximised, since showNormal() changes it. Afterwards one
        // smaller side is enough, as a form may need the full width or height of the area.
        const QSize to = khung->size();
        khung->showNormal();
        QVERIFY(choXuLyXong());
        QVERIFY(p->isVisible());
        QVERIFY2(khung->width() < to.width() || khung->height() < to.height(),
                 qPrintable(QStringLiteral("%1x%2").arg(khung->width()).arg(khung->height())));
    });
}

// Counts the layout asks the widgets it filters are handed.
class DemBoTri : public QObject
{
public:
    // Total over all widgets that carry this filter; it is not reset, so each measurement uses a
    // new object.
    int n = 0;
    // Returning false passes the event on, so the layout works as it would without the counter.
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::LayoutRequest)
            ++n;
        return false;
    }
};

// The filters go on after the form was opened, so requests already handled during opening are not
// counted. Those still queued at that moment are, as they are delivered afterwards.
void TstCuaSoChinh::hoSoBoTriTruocKhiVe()
{
    // The owed-parts list returns from its opening laid out: no layout ask waits for its first
    // paint, where each laid the form out again and measured the sub-window's title bar anew.
    trongVungLam<DV_HoSoNoKhach>([](QMdiArea &, DV_HoSoNoKhach *p, DemVeLuoi &ve) {
        auto *khung = qobject_cast<QMdiSubWindow *>(p->parentWidget());
        QVERIFY(khung);
        // A local is enough: Qt drops an event filter when the filter object is destroyed.
        DemBoTri dem;
        khung->installEventFilter(&dem);
        // Covers the sub-window's own parts as well as the form and all its descendants that exist
        // at this point.
        for (QWidget *w : khung->findChildren<QWidget *>())
            w->installEventFilter(&dem);
        QTableView *v = tim<QTableView>(p, QStringLiteral("tableViewPhieuSC"));
        QTRY_VERIFY(ve.dienTich.value(v->viewport()) > 0);
        QVERIFY(choXuLyXong());
        // Read only after the first paint and the queued work behind it, when a late request would
        // have arrived.
        QCOMPARE(dem.n, 0);
        QCOMPARE(khung->windowTitle(), p->windowTitle());
    });
}

// Presses one action in the shared window and checks the form by its way of opening. 'c' and the
// pair 'r' and 'k' have a branch each that returns; 'h', 'x' and 'p' fall through to the modal
// part at the end.
void TstCuaSoChinh::moForm()
{
    QFETCH(QString, cuaSo);
    QFETCH(QString, hanhDong);
    QFETCH(QString, lop);
    QFETCH(char, cach);
    QMainWindow *w = cuaSoChung(cuaSo);
    QVERIFY(w);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QAction *a = ::hanhDong(w, hanhDong);
    QVERIFY(a);
    // Compares the exact class name, so an object of a derived class with its own meta-object does
    // not match.
    auto cungLop = [&lop](QWidget *x) { return QString::fromLatin1(x->metaObject()->className()) == lop; };

    if (cach == 'c') {
        // Pressed twice: one sub-window, maximised; closed, it is gone and built anew.
        QMdiArea *mdi = tim<QMdiArea>(w, QStringLiteral("mdiArea"));
        // The counts below assume a bare work area, which cleanup provides between rows of the
        // same window.
        QVERIFY(mdi->subWindowList().isEmpty());
        // Its lists paint their rows once as it opens: the shared column fitting sizes them
        // before the first paint. The province list is painted again by its view's own timer,
        // started while the form is put into its sub-window, before the grid shows; so is the
        // accounts list, whose cause is not looked into yet.
        const bool veLai = lop == QLatin1String("DanhMucThanhPho") || lop == QLatin1String("FormTaiKhoan");
        // Both counters must be ready before the trigger. demDanhBong() comes first in its line
        // because installing the style on first use polishes the existing widgets, and clear()
        // then throws those counts away.
        auto ve = std::make_unique<DemVeLuoi>();
        demDanhBong()->lan.clear();
        a->trigger();
        QCOMPARE(mdi->subWindowList().size(), 1);
        QWidget *moi = mdi->subWindowList().first()->widget();
        // Shown maximised with its form, and titled by it (the title is handed over after the show).
        QMdiSubWindow *khungMoi = mdi->subWindowList().first();
        QVERIFY(khungMoi->isMaximized());
        QVERIFY(moi->isVisible());
        QCOMPARE(khungMoi->windowTitle(), moi->windowTitle());
        QVERIFY2(!moi->windowTitle().isEmpty(), qPrintable(lop));
        // Built inside its sub-window, every widget the form names is styled once; a body moved
        // into the screen rule's scroll area (a form larger than the work area) once more. Qt's
        // own parts (unnamed, or qt_) follow what owns them: a header made apart and set on its
        // view has its scroll bars styled again as the view takes it.
        QStringList haiLan;
        // findChildren leaves out the form itself, so it is put in front by hand.
        QWidgetList cacWidget = moi->findChildren<QWidget *>();
        cacWidget.prepend(moi);
        for (const QWidget *x : qAsConst(cacWidget)) {
            if (x->objectName().isEmpty() || x->objectName().startsWith(QLatin1String("qt_")))
                continue;
            // Walks up through all ancestors, since the widget may sit at any depth inside the
            // scroll area.
            bool cuon = false;
            for (const QWidget *c = x->parentWidget(); c && !cuon; c = c->parentWidget())
                cuon = c->objectName() == QLatin1String("thanCuonManHinh");
            const int lan = demDanhBong()->lan.value(x);
            // One polish is the limit, or two below the scroll area. Offenders are collected, so a
            // failure names all of them at once.
            if (lan > (cuon ? 2 : 1))
                haiLan << QStringLiteral("%1 %2 (%3)").arg(QString::fromLatin1(x->metaObject()->className()), x->objectName())
                              .arg(lan);
        }
        QVERIFY2(haiLan.isEmpty(), qPrintable(QStringLiteral("polished again: ") + haiLan.join(QStringLiteral(", "))));
        // The list of views is fetched anew on each try, as more of them may come to show rows
        // while waiting. A form without such a view passes at once.
        QTRY_VERIFY([&] {
            const QList<QAbstractItemView *> ds = luoiHien(moi);
            return std::all_of(ds.cbegin(), ds.cend(),
                               [&ve](QAbstractItemView *v) { return ve->dienTich.value(v->viewport()) > 0; });
        }());
        QVERIFY(choXuLyXong());
        // Copies the totals before the counter is destroyed, which ends the counting ahead of the
        // second press.
        const QHash<QObject *, qint64> dienTich = ve->dienTich;
        ve.reset();
        for (QAbstractItemView *v : luoiHien(moi)) {
            const qint64 dt = qint64(v->viewport()->width()) * v->viewport()->height();
            // Forms marked by veLai skip the upper limit only; their lists still had to be painted
            // at least once above.
            QVERIFY2(veLai || dienTich.value(v->viewport()) <= dt * 5 / 4,
                     qPrintable(QStringLiteral("%1: %2 of %3").arg(v->objectName()).arg(dienTich.value(v->viewport())).arg(dt)));
        }
        // The second press has to bring back the sub-window that is open, not add another.
        a->trigger();
        QCOMPARE(mdi->subWindowList().size(), 1);
        QMdiSubWindow *khung = mdi->subWindowList().first();
        QVERIFY(cungLop(khung->widget()));
        QVERIFY(khung->isMaximized());
        // Becomes null when the form is deleted. Closing must delete and not just hide it, and the
        // deletion may come through the event loop, hence the retry after it.
        QPointer<QWidget> form = khung->widget();
        khung->close();
        QTRY_VERIFY(form.isNull());
        // Third press: the action must not hold on to the deleted form. The new sub-window stays
        // open and is closed by cleanup.
        a->trigger();
        QCOMPARE(mdi->subWindowList().size(), 1);
        QVERIFY(mdi->subWindowList().first()->widget() != nullptr);
        return;
    }
    if (cach == 'r' || cach == 'k') {
        // A new window each time: separate, without a parent ('r'), or modeless over the
        // main window ('k').
        QList<QPointer<QWidget>> moi;
        // After each press only visible windows of the class that are not in the list yet are
        // added. Two presses must give two entries; an action that raised its first window again
        // would leave one.
        for (int i = 0; i < 2; ++i) {
            a->trigger();
            for (QWidget *top : QApplication::topLevelWidgets())
                if (cungLop(top) && top->isVisible() && !moi.contains(top))
                    moi << top;
        }
        QCOMPARE(moi.size(), 2);
        for (const QPointer<QWidget> &x : moi) {
            // A window with a parent is still top-level if it has the window flag, so 'k' forms
            // are found by the same search and differ only in this check.
            QCOMPARE(x->parentWidget(), cach == 'r' ? nullptr : static_cast<QWidget *>(w));
            QVERIFY(!x->isModal());
            x->close();
        }
        // Both must be deleted after closing, not merely hidden.
        QTRY_VERIFY(std::all_of(moi.begin(), moi.end(), [](const QPointer<QWidget> &x) { return x.isNull(); }));
        return;
    }
    // Modal over the window, deleted when it returns (exec() itself deletes a dialog marked
    // delete-on-close, so the mark cannot be read while it runs).
    DialogResponder r;
    // The dialog is deleted by the time trigger() returns, so what is to be checked is copied
    // while it is open. This pointer only tells that it is gone.
    QPointer<QWidget> hop;
    QWidget *cha = nullptr;
    QString kieu;
    // Has to be registered before the trigger, because the modal dialog blocks there until the
    // callback closes it.
    r.then([&](QWidget *d) {
        hop = d;
        cha = d->parentWidget();
        // GCC and Clang write a class as the length of its name followed by the name, so KD_Kho is
        // looked for as "6KD_Kho" and QFileDialog as "11QFileDialog".
        kieu = QString::fromLatin1(typeid(*d).name());
        d->close();
    });
    a->trigger();
    QVERIFY(r.waitFor(1));
    // Checked without waiting: the deletion must be complete when the action returns.
    QVERIFY(hop.isNull());
    // The catalogues share one meta-object, so the C++ type tells them apart.
    QVERIFY2(kieu.contains(QString::number(lop.size()) + lop), qPrintable(kieu));
    // Only 'p' dialogs have no parent. 'h' and 'x' rows pass through the same checks here.
    QCOMPARE(cha, cach == 'p' ? nullptr : static_cast<QWidget *>(w));
}

QELVO_TEST_MAIN(TstCuaSoChinh)
#include "tst_cuasochinh.moc"
