#include "testsupport.h"

#include "caidatcsdl.h"
#include "chuoitab.h"
#include "common.h"
#include "config_sqlconnect.h"
#include "constants.h"
#include "khoidong.h"
#include "login.h"
#include "phknhapxuatmodel.h"

#include <QAbstractItemView>
#include <QAction>
#include <QDirIterator>
#include <QFileInfo>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollArea>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <memory>

using namespace TestSupport;

// The main windows after a login typed at the keyboard, driven by keys alone: their bars, the
// registers they open and the lists of those.
namespace {

const QString kNguoiDung = QStringLiteral("bp.cuaso");

QWidget *tieuDiem() { return QApplication::focusWidget(); }

void phim(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(tieuDiem(), k, m); }

// The button of a tool bar or the panel that has the focus, standing for its action.
QToolButton *nutThanh()
{
    auto *b = qobject_cast<QToolButton *>(tieuDiem());
    if (!b || !b->defaultAction())
        return nullptr;
    for (QWidget *c = b->parentWidget(); c; c = c->parentWidget())
        if (qobject_cast<QMdiArea *>(c) || qobject_cast<QStatusBar *>(c))
            return nullptr;
    return b;
}

QString chuNut() { return nutThanh() ? nutThanh()->defaultAction()->text() : QString(); }

// From the focused bar button along the bar by the arrow until the action's button; the texts
// of the buttons passed. Stops when the focus leaves the bars.
QStringList denNut(const QString &chu, Qt::Key muiTen)
{
    QStringList qua;
    for (int i = 0; i < 60 && qobject_cast<QToolButton *>(tieuDiem()); ++i) {
        if (nutThanh())
            qua << chuNut();
        if (chuNut() == chu)
            break;
        phim(muiTen);
    }
    return qua;
}

// Tab stopped on a scroll area itself, which shows nothing focused.
bool dungOCuon() { return qobject_cast<QScrollArea *>(tieuDiem()) != nullptr; }

// The focus is in the named widget, or in a part of it (the inner grid of a filtered table).
bool trong(const QString &ten)
{
    for (QWidget *w = tieuDiem(); w; w = w->parentWidget())
        if (w->objectName() == ten)
            return true;
    return false;
}

QString docTep(const QString &duong)
{
    QFile f(duong);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

QString goc() { return QStringLiteral(QELVO_NGUON) + QLatin1Char('/'); }

// The rows of a table of docs/keyboard.md under the heading, cells trimmed.
QList<QStringList> bangTaiLieu(const QString &tieuDe)
{
    const QString doc = docTep(goc() + QStringLiteral("docs/keyboard.md"));
    QList<QStringList> ra;
    const int dau = doc.indexOf(QStringLiteral("## ") + tieuDe);
    if (dau < 0)
        return ra;
    const int cuoi = doc.indexOf(QStringLiteral("\n## "), dau + 1);
    for (const QString &dong : doc.mid(dau, cuoi < 0 ? -1 : cuoi - dau).split(QLatin1Char('\n'))) {
        if (!dong.startsWith(QLatin1String("| ")) || dong.startsWith(QLatin1String("|---")))
            continue;
        QStringList o = dong.split(QLatin1Char('|'));
        o = o.mid(1, o.size() - 2);
        for (QString &x : o)
            x = x.trimmed();
        ra << o;
    }
    return ra.mid(1);   // without the header
}

} // namespace

class tst_banphimcuaso : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void vaoThanh_data();
    void vaoThanh();
    void thanhDu_data();
    void thanhDu();
    void hoSo_data();
    void hoSo();
    void menuDong_data();
    void menuDong();
    void giuaCacKhung();
    void phieuNhapThuong();
    void maKhongCo_data();
    void maKhongCo();
    void danhSachTheoNguon();
    void cuonKhongLaDiemDung();

private:
    // Builds the window of that --window name and logs in by keys; the window active after.
    bool dangNhap(const QString &ten);
    // Window cuaSo logged in by keys, along its bars by the arrow to the action nut, triggered
    // by Return: the sub-window it opened once the focus is in it, else null.
    QMdiSubWindow *moTuThanh(const QString &cuaSo, const QString &nut, Qt::Key muiTen);
    QMdiArea *mdi() const { return m_khoiDong->cuaSoChinh()->findChild<QMdiArea *>(); }

    QTemporaryDir m_thuMuc;
    QString m_cu;
    std::unique_ptr<KhoiDong> m_khoiDong;
};

void tst_banphimcuaso::initTestCase()
{
    CaiDatCsdl c(QSqlDatabase::database());
    QVERIFY2(c.apDung(CaiDatCsdl::thuMucMacDinh(), true), qPrintable(c.loi()));
    const QList<int> phong{1, 2, 3, 4, 5, 6};
    QVERIFY(dangNhapVoiPhong(kNguoiDung,
                             {QUYEN_001, QUYEN_002, QUYEN_003, QStringLiteral("adkt"), QUYEN_ADKD, QUYEN_XEM_CHI_TIET_NV,
                              QUYEN_XEM_TINH_LUONG},
                             {{QStringLiteral("danhSach"), phong}, {QStringLiteral("chamCong"), phong},
                              {QStringLiteral("tinhLuong"), phong}},
                             QStringLiteral("Trần Bàn Phím")));
    m_cu = QDir::currentPath();
    QDir::setCurrent(m_thuMuc.path());
    const MayChu m = CsdlThu::hienTai()->mayChu();
    QVERIFY(config_sqlconnect().luuCauHinh(QStringLiteral("connect.conf"), m.ip(), m.user, m.pass,
                                           CsdlThu::hienTai()->ten()));
}

void tst_banphimcuaso::cleanup()
{
    if (m_khoiDong)
        m_khoiDong->ketThuc(0);
    m_khoiDong.reset();
    QSqlDatabase db = QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false);
    if (!db.isOpen() || db.databaseName() != CsdlThu::hienTai()->ten())
        CsdlThu::hienTai()->ketNoiKhac(QLatin1String(QSqlDatabase::defaultConnection));
}

bool tst_banphimcuaso::dangNhap(const QString &ten)
{
    Common::xoaNguoiDung();
    m_khoiDong.reset(new KhoiDong(ten));
    if (!m_khoiDong->batDau() || !m_khoiDong->daKetNoi())
        return false;
    login *dlg = m_khoiDong->hopDangNhap();
    if (!QTest::qWaitForWindowActive(dlg))
        return false;
    QTest::keyClicks(tim<QLineEdit>(dlg, QStringLiteral("user")), kNguoiDung);
    QTest::keyClick(tim<QLineEdit>(dlg, QStringLiteral("user")), Qt::Key_Tab);
    QTest::keyClicks(tieuDiem(), QStringLiteral("matkhau-thu"));
    QTest::keyClick(tieuDiem(), Qt::Key_Return);
    return QTest::qWaitForWindowActive(m_khoiDong->cuaSoChinh());
}

QMdiSubWindow *tst_banphimcuaso::moTuThanh(const QString &cuaSo, const QString &nut, Qt::Key muiTen)
{
    if (!dangNhap(cuaSo) || !QTest::qWaitFor([] { return nutThanh() != nullptr; })
        || denNut(nut, muiTen).value(0).isEmpty() || chuNut() != nut)
        return nullptr;
    phim(Qt::Key_Return);
    QMdiSubWindow *khung = nullptr;
    const bool trongKhung = QTest::qWaitFor([&] {
        khung = mdi()->activeSubWindow();
        return khung && khung->isAncestorOf(tieuDiem());
    });
    return trongKhung ? khung : nullptr;
}

void tst_banphimcuaso::vaoThanh_data()
{
    QTest::addColumn<QString>("cuaSo");
    QTest::addColumn<int>("muiTen");    // along the bar
    QTest::addColumn<int>("kichHoat");  // the key that triggers
    QTest::addColumn<QString>("nut");   // the action gone to
    QTest::addColumn<QString>("moRa");  // the register it opens
    QTest::addColumn<QStringList>("truoc");   // the buttons passed on the way
    QTest::newRow("tong hop") << "tonghop" << int(Qt::Key_Right) << int(Qt::Key_Space) << "Hóa Đơn Xuất"
                              << "DV_HoSoXuatKho" << QStringList{"Phiếu bán", "Hóa Đơn Nhập", "Hóa Đơn Xuất"};
    QTest::newRow("dich vu") << "dichvu" << int(Qt::Key_Down) << int(Qt::Key_Return) << "Phiếu bán phụ tùng"
                             << "DV_HoSoBanVt" << QStringList{"Phiếu sửa chữa", "Phiếu bán phụ tùng"};
    QTest::newRow("dich vu kv") << "dichvu-kv" << int(Qt::Key_Right) << int(Qt::Key_Return) << "Phiếu báo giá"
                                << "DV_HoSoBaoGia" << QStringList{"Phiếu sửa chữa", "Phiếu bán phụ tùng", "Phiếu báo giá"};
    QTest::newRow("kinh doanh") << "kinhdoanh" << int(Qt::Key_Down) << int(Qt::Key_Space) << "Xem hồ sơ báo giá"
                                << "KD_HoSoBaoGia"
                                << QStringList{"Tiếp xúc khách hàng", "Thống kê", "Xem hồ sơ báo giá"};
    QTest::newRow("nhan su") << "nhansu" << int(Qt::Key_Right) << int(Qt::Key_Return) << "DS Nhân viên" << "FormNhanVien"
                             << QStringList{"Đổi mật khâu", "DS Nhân viên"};
}

// After the login the focus is on the bar's first button; the arrows go along the bar and the
// key triggers the button the focus is on.
void tst_banphimcuaso::vaoThanh()
{
    QFETCH(QString, cuaSo);
    QFETCH(int, muiTen);
    QFETCH(int, kichHoat);
    QFETCH(QString, nut);
    QFETCH(QString, moRa);
    QFETCH(QStringList, truoc);
    QVERIFY(dangNhap(cuaSo));
    QTRY_VERIFY(nutThanh());
    QCOMPARE(denNut(nut, Qt::Key(muiTen)), truoc);
    phim(Qt::Key(kichHoat));
    QTRY_VERIFY(mdi()->activeSubWindow());
    QCOMPARE(mdi()->activeSubWindow()->widget()->metaObject()->className(), moRa.toLatin1());
    // F6 back to the bar's first button, and along it and back by the arrows.
    phim(Qt::Key_F6);
    QCOMPARE(chuNut(), truoc.first());
    phim(Qt::Key(muiTen));
    QCOMPARE(chuNut(), truoc.value(1));
    phim(muiTen == Qt::Key_Right ? Qt::Key_Left : Qt::Key_Up);
    QCOMPARE(chuNut(), truoc.first());
}

void tst_banphimcuaso::thanhDu_data()
{
    QTest::addColumn<QString>("cuaSo");
    QTest::addColumn<QString>("nut");   // a register open while the bars are walked
    QTest::newRow("tonghop") << "tonghop" << "Hóa Đơn Xuất";
    QTest::newRow("dichvu") << "dichvu" << "Phiếu bán phụ tùng";
    QTest::newRow("dichvu-kv") << "dichvu-kv" << "Phiếu báo giá";
    QTest::newRow("kinhdoanh") << "kinhdoanh" << "Xem hồ sơ báo giá";
    QTest::newRow("nhansu") << "nhansu" << "DS Nhân viên";
}

// With a register open, the arrows from the first bar button go round every action the tool
// bars and the panel show, each once, and back to the first, never into the register; the other
// arrow goes back.
void tst_banphimcuaso::thanhDu()
{
    QFETCH(QString, cuaSo);
    QFETCH(QString, nut);
    QVERIFY(moTuThanh(cuaSo, nut, Qt::Key_Right));
    phim(Qt::Key_F6);
    QVERIFY(nutThanh());
    QMainWindow *w = m_khoiDong->cuaSoChinh();
    QStringList coTren;
    for (QToolBar *t : w->findChildren<QToolBar *>())
        for (QAction *a : t->actions()) {
            QWidget *b = t->widgetForAction(a);
            if (t->isVisible() && !a->isSeparator() && !a->text().isEmpty() && b && b->isVisible() && b->isEnabled())
                coTren << a->text();
        }
    for (QToolButton *b : w->findChildren<QToolButton *>())
        if (b->inherits("QSint::ActionLabel") && b->isVisible() && b->isEnabled())
            coTren << b->defaultAction()->text();
    QVERIFY(!coTren.isEmpty());

    const QString dau = chuNut();
    QStringList qua{dau};
    for (int i = 0; i < 100; ++i) {
        phim(Qt::Key_Right);
        QVERIFY2(nutThanh(), qPrintable(tenTieuDiem()));
        if (chuNut() == dau)
            break;
        qua << chuNut();
    }
    QCOMPARE(chuNut(), dau);
    QCOMPARE(qua.size(), coTren.size());
    QCOMPARE(QSet<QString>(qua.begin(), qua.end()), QSet<QString>(coTren.begin(), coTren.end()));
    phim(Qt::Key_Up);
    QCOMPARE(chuNut(), qua.last());
}

void tst_banphimcuaso::hoSo_data()
{
    QTest::addColumn<QString>("cuaSo");
    QTest::addColumn<QString>("nut");
    QTest::addColumn<QString>("hoSo");
    QTest::addColumn<QString>("danhSach");
    QTest::addColumn<QString>("chungTu");
    const QList<QStringList> bang = bangTaiLieu(QStringLiteral("Registers walked from the main windows"));
    QVERIFY(!bang.isEmpty());
    for (const QStringList &o : bang) {
        QVERIFY2(o.size() == 5, qPrintable(o.join(QLatin1Char('|'))));
        QTest::newRow(qPrintable(o[0] + QLatin1Char(' ') + o[2])) << o[0] << o[1] << o[2] << o[3] << o[4];
    }
}

// From the bar by keys into the register, Tab into its list, Return on its first row opens
// the row's document; one Tab leaves the list, and Tab goes on out of the sub-window to the
// bar.
void tst_banphimcuaso::hoSo()
{
    QFETCH(QString, cuaSo);
    QFETCH(QString, nut);
    QFETCH(QString, hoSo);
    QFETCH(QString, danhSach);
    QFETCH(QString, chungTu);
    QVERIFY(dangNhap(cuaSo));
    QTRY_VERIFY(nutThanh());
    const bool doc = cuaSo == QLatin1String("dichvu") || cuaSo == QLatin1String("kinhdoanh");
    const QStringList qua = denNut(nut, doc ? Qt::Key_Down : Qt::Key_Right);
    QVERIFY(!qua.isEmpty());
    QCOMPARE(qua.last(), nut);
    phim(Qt::Key_Return);
    QTRY_VERIFY(mdi()->activeSubWindow());
    QMdiSubWindow *khung = mdi()->activeSubWindow();
    QCOMPARE(khung->widget()->metaObject()->className(), hoSo.toLatin1());

    for (int i = 0; i < 100 && !trong(danhSach); ++i) {
        phim(Qt::Key_Tab);
        QVERIFY2(!dungOCuon(), qPrintable(tenTieuDiem()));
    }
    QVERIFY2(trong(danhSach), qPrintable(tenTieuDiem()));
    auto *luoi = qobject_cast<QAbstractItemView *>(tieuDiem());
    QVERIFY(luoi);
    QVERIFY2(luoi->model()->rowCount() > 0, "the demo has no row in this register");
    phim(Qt::Key_Home, Qt::ControlModifier);
    QVERIFY(luoi->currentIndex().isValid());

    DialogResponder r;
    // A question is answered No: the walk changes nothing.
    r.then([](QWidget *w) {
        auto *mb = qobject_cast<QMessageBox *>(w);
        for (QAbstractButton *b : mb ? mb->buttons() : QList<QAbstractButton *>())
            if (mb->buttonRole(b) == QMessageBox::NoRole || mb->buttonRole(b) == QMessageBox::RejectRole)
                return b->click();
        QMetaObject::invokeMethod(w, "reject", Qt::QueuedConnection);
    });
    phim(Qt::Key_Return);
    QVERIFY(r.waitFor(1, 15000));
    QCOMPARE(r.seen.first().className, chungTu);
    QVERIFY(r.choXuLyXong());
    khung->activateWindow();
    QTRY_COMPARE(tieuDiem(), static_cast<QWidget *>(luoi));

    phim(Qt::Key_Tab);
    QVERIFY2(!trong(danhSach), qPrintable(tenTieuDiem() + QLatin1Char(' ') + QLatin1String(tieuDiem()->metaObject()->className()) + QLatin1Char(' ') + QLatin1String(tieuDiem()->parentWidget()->metaObject()->className())));
    QVERIFY(khung->isAncestorOf(tieuDiem()) || nutThanh());
    int lan = 0;
    for (; lan < 100 && !nutThanh(); ++lan) {
        phim(Qt::Key_Tab);
        QVERIFY2(!dungOCuon(), qPrintable(tenTieuDiem()));
    }
    QVERIFY2(nutThanh(), qPrintable(tenTieuDiem() + QLatin1Char(' ') + QLatin1String(tieuDiem() ? tieuDiem()->metaObject()->className() : "-")));
    // Tab on from the bar comes into the register again.
    for (lan = 0; lan < 80 && !khung->isAncestorOf(tieuDiem()); ++lan)
        phim(Qt::Key_Tab);
    QVERIFY2(khung->isAncestorOf(tieuDiem()), qPrintable(tenTieuDiem()));
}

void tst_banphimcuaso::menuDong_data()
{
    QTest::addColumn<QString>("cuaSo");
    QTest::addColumn<QString>("nut");
    QTest::addColumn<QString>("danhSach");
    QTest::addColumn<int>("phimMenu");
    QTest::addColumn<QString>("muc");       // the entry picked from the row menu
    QTest::addColumn<QString>("tieuDe");    // the title of what it opens
    QTest::newRow("hop dong, phim menu") << "kinhdoanh" << "Xem hợp đồng" << "tableView" << int(Qt::Key_Menu) << "Xem HĐ"
                                         << "KD_FormHopDong";
    QTest::newRow("hop dong, shift f10") << "kinhdoanh" << "Xem hợp đồng" << "tableView" << int(Qt::Key_F10) << "Xem HĐ"
                                         << "KD_FormHopDong";
    QTest::newRow("phu tung no khach") << "dichvu" << "Phụ tùng nợ khách" << "tableViewPhieuSC" << int(Qt::Key_Menu)
                                       << "Xem chi tiết" << "Hàng hóa nợ khách";
}

// The menu key (or Shift+F10) on a register's row pops up the row's menu, as a right click on
// its row header does; an entry is picked by the arrows and Return.
void tst_banphimcuaso::menuDong()
{
    QFETCH(QString, cuaSo);
    QFETCH(QString, nut);
    QFETCH(QString, danhSach);
    QFETCH(int, phimMenu);
    QFETCH(QString, muc);
    QFETCH(QString, tieuDe);
    // A second proposal, so that the menu's row is not simply the first.
    QVERIFY(chay(QStringLiteral("INSERT IGNORE INTO HD_DNGB (DENGHIGIABANID, TEN_KHACH_HANG, NGAY_LAM_DE_NGHI, "
                                "NGUOITAO_USERNAME, TEN_NGUOI_DE_NGHI) VALUES ('HD900001', 'Nhà xe Phím', CURDATE(), ?, "
                                "'Trần Bàn Phím')"),
                 {kNguoiDung}));
    QVERIFY(moTuThanh(cuaSo, nut, Qt::Key_Down));
    for (int i = 0; i < 100 && !trong(danhSach); ++i)
        phim(Qt::Key_Tab);
    auto *luoi = qobject_cast<QAbstractItemView *>(tieuDiem());
    QVERIFY2(luoi && trong(danhSach), qPrintable(tenTieuDiem()));
    QVERIFY(luoi->model()->rowCount() > 0);
    // The last row: past the first wherever the list has more.
    phim(Qt::Key_End, Qt::ControlModifier);
    const int hang = luoi->currentIndex().row();
    QCOMPARE(hang, luoi->model()->rowCount() - 1);
    phim(Qt::Key(phimMenu), phimMenu == Qt::Key_F10 ? Qt::ShiftModifier : Qt::NoModifier);
    QMenu *menu = nullptr;
    QTRY_VERIFY((menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())));
    // The row the menu is for stays the current one.
    QCOMPARE(luoi->currentIndex().row(), hang);
    for (int i = 0; i < 8 && !(menu->activeAction() && menu->activeAction()->text() == muc); ++i)
        QTest::keyClick(menu, Qt::Key_Down);
    QVERIFY(menu->activeAction());
    QCOMPARE(menu->activeAction()->text(), muc);
    DialogResponder r;
    QTest::keyClick(menu, Qt::Key_Return);
    QVERIFY(r.waitFor(1, 15000));
    QVERIFY(r.seen.first().className == tieuDe || r.seen.first().title == tieuDe);
    QVERIFY(r.choXuLyXong());
}

// Ctrl+Tab and Ctrl+Shift+Tab go between open registers, F6 between the work area and the
// panel.
void tst_banphimcuaso::giuaCacKhung()
{
    QVERIFY(dangNhap(QStringLiteral("dichvu")));
    QTRY_VERIFY(nutThanh());
    QCOMPARE(denNut(QStringLiteral("Phiếu sửa chữa"), Qt::Key_Down).last(), QStringLiteral("Phiếu sửa chữa"));
    phim(Qt::Key_Return);
    QTRY_VERIFY(mdi()->activeSubWindow());
    QMdiSubWindow *suaChua = mdi()->activeSubWindow();
    // Shift+Tab before the register's first field goes to the panel, not round the register.
    QTRY_VERIFY(suaChua->isAncestorOf(tieuDiem()));
    QWidget *o = tieuDiem();
    for (int i = 0; i < 40 && suaChua->isAncestorOf(tieuDiem()); ++i)
        phim(Qt::Key_Backtab, Qt::ShiftModifier);
    QVERIFY2(nutThanh(), qPrintable(tenTieuDiem()));
    QCOMPARE(tieuDiem(), ChuoiTab::nutThanh(m_khoiDong->cuaSoChinh(), false));
    phim(Qt::Key_Tab);
    QVERIFY2(suaChua->isAncestorOf(tieuDiem()), qPrintable(tenTieuDiem()));
    QCOMPARE(tieuDiem(), o);
    // F6: to the panel, and back to the register's field.
    phim(Qt::Key_F6);
    QCOMPARE(chuNut(), QStringLiteral("Phiếu sửa chữa"));
    QCOMPARE(denNut(QStringLiteral("Phiếu nhập kho"), Qt::Key_Down).last(), QStringLiteral("Phiếu nhập kho"));
    phim(Qt::Key_Space);
    QTRY_VERIFY(mdi()->activeSubWindow() != suaChua);
    QMdiSubWindow *nhapKho = mdi()->activeSubWindow();
    QCOMPARE(nhapKho->widget()->metaObject()->className(), "DV_HoSoNhapKho");
    // Its first field, not the frame.
    QTRY_VERIFY2(nhapKho->isAncestorOf(tieuDiem()) && tieuDiem() != nhapKho, qPrintable(tenTieuDiem()));
    QWidget *o2 = tieuDiem();
    phim(Qt::Key_F6);
    QCOMPARE(chuNut(), QStringLiteral("Phiếu sửa chữa"));
    phim(Qt::Key_F6);
    QCOMPARE(tieuDiem(), o2);
    // Escape that the field leaves goes to the panel too.
    phim(Qt::Key_Escape);
    QCOMPARE(chuNut(), QStringLiteral("Phiếu sửa chữa"));
    phim(Qt::Key_F6);
    QCOMPARE(tieuDiem(), o2);

    phim(Qt::Key_Tab, Qt::ControlModifier);
    QTRY_COMPARE(mdi()->activeSubWindow(), suaChua);
    QTRY_VERIFY(suaChua->isAncestorOf(tieuDiem()));
    phim(Qt::Key_Tab, Qt::ControlModifier);
    QTRY_COMPARE(mdi()->activeSubWindow(), nhapKho);
    phim(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_COMPARE(mdi()->activeSubWindow(), suaChua);
    phim(Qt::Key_F6, Qt::ControlModifier);
    QTRY_COMPARE(mdi()->activeSubWindow(), nhapKho);
    QTRY_VERIFY(nhapKho->isAncestorOf(tieuDiem()));
}

// The receipt against an ordinary request filled from the keyboard: the request found by Ctrl+F,
// its repair order taken from "Phiếu mua sửa chữa" by Return, its lines ticked by Space.
void tst_banphimcuaso::phieuNhapThuong()
{
    QVERIFY(moTuThanh(QStringLiteral("dichvu"), QStringLiteral("Phiếu nhập kho"), Qt::Key_Down));
    QStringList dong;
    bool xong = false;
    DialogResponder r;
    r.then([&](QWidget *phieu) {
        auto dong_ = qScopeGuard([phieu] { QMetaObject::invokeMethod(phieu, "reject", Qt::QueuedConnection); });
        QTRY_COMPARE(QApplication::activeWindow(), phieu);
        QCOMPARE(phieu->metaObject()->className(), "DV_PhieuNhapThongThuong");
        QCOMPARE(diToi(QStringLiteral("lineEditTimSoPhieuDNNhap")).last(), QStringLiteral("lineEditTimSoPhieuDNNhap"));
        phim(Qt::Key_F, Qt::ControlModifier);
        auto *trai = tim<QAbstractItemView>(phieu, QStringLiteral("tableViewLeftList"));
        QTRY_VERIFY(trai->model()->rowCount() > 0);
        phieu->activateWindow();
        QTRY_COMPARE(tenTieuDiem(), QStringLiteral("lineEditTimSoPhieuDNNhap"));
        QCOMPARE(diToi(QStringLiteral("tableViewLeftList")).last(), QStringLiteral("tableViewLeftList"));
        phim(Qt::Key_Home, Qt::ControlModifier);
        phim(Qt::Key_Return);
        QAbstractItemModel *m = tim<QAbstractItemView>(phieu, QStringLiteral("tableView"))->model();
        QTRY_VERIFY(m->rowCount() > 0);
        for (int i = 0; i < m->rowCount(); ++i)
            dong << m->index(i, PHKNhapXuatModel::cVtpt).data().toString();
        xong = true;
    });
    // The finder: the request's number, then its row by Return.
    r.then([](QWidget *f) {
        QTRY_COMPARE(QApplication::activeWindow(), f);
        QTest::keyClicks(tieuDiem(), QStringLiteral("MSC.000001"));
        phim(Qt::Key_Return);
        QCOMPARE(diToi(QStringLiteral("tableViewDs"), true, 5).last(), QStringLiteral("tableViewDs"));
        phim(Qt::Key_Home, Qt::ControlModifier);
        phim(Qt::Key_Return);
    });
    // The request's lines: the first ticked by Space, the second by Return, then OK.
    r.then([](QWidget *hop) {
        QTRY_COMPARE(QApplication::activeWindow(), hop);
        auto *ds = tim<QAbstractItemView>(hop, QStringLiteral("listWidget"));
        for (int i = 0; i < 5 && tieuDiem() != ds; ++i)
            phim(Qt::Key_Tab);
        QCOMPARE(tieuDiem(), static_cast<QWidget *>(ds));
        phim(Qt::Key_Home, Qt::ControlModifier);
        phim(Qt::Key_Space);
        phim(Qt::Key_Down);
        phim(Qt::Key_Return);
        QCOMPARE(diToi(QStringLiteral("OK")).last(), QStringLiteral("OK"));
        phim(Qt::Key_Space);
    });
    QCOMPARE(diToi(QStringLiteral("pushButtonTaoPhieuNhapThongThuong")).last(), QStringLiteral("pushButtonTaoPhieuNhapThongThuong"));
    phim(Qt::Key_Space);
    QTRY_VERIFY(r.seen.size() >= 3);
    QVERIFY(r.choXuLyXong());
    QVERIFY(xong);
    QCOMPARE(r.seen.value(1).className, QStringLiteral("TimPhieuDeNghiThongThuong"));
    QCOMPARE(r.seen.value(2).className, QStringLiteral("ListCheckBox"));
    QCOMPARE(dong, (QStringList{QStringLiteral("ACQUY-12V-150"), QStringLiteral("LOC-SAY-KHI")}));
}

void tst_banphimcuaso::maKhongCo_data()
{
    QTest::addColumn<QString>("nut");    // the panel's register
    QTest::addColumn<QString>("tao");    // its button for a new document
    QTest::addColumn<int>("cotVtpt");
    QTest::addColumn<int>("xacNhan");    // the key that ends the typing
    QTest::addColumn<QString>("ly");     // what the box says of the code
    QTest::addColumn<QString>("cu");     // the code the cell held before, typed first
    const QString khongCoKho = QStringLiteral("Không có hàng hóa KHONG-CO-MA");
    const QString khongThay = QStringLiteral("Không tìm thấy dữ liệu");
    const QString acQuy = QStringLiteral("ACQUY-12V-150");
    QTest::newRow("phieu sua chua, Enter") << "Phiếu sửa chữa" << "pushButtonTaoPhieuBg" << 2 << int(Qt::Key_Return)
                                           << khongCoKho << QString();
    QTest::newRow("phieu sua chua, Tab") << "Phiếu sửa chữa" << "pushButtonTaoPhieuBg" << 2 << int(Qt::Key_Tab)
                                         << khongCoKho << QString();
    QTest::newRow("phieu sua chua, thay ma") << "Phiếu sửa chữa" << "pushButtonTaoPhieuBg" << 2 << int(Qt::Key_Return)
                                             << khongCoKho << acQuy;
    QTest::newRow("bao gia, Enter") << "Phiếu báo giá" << "pushButtonTaoPhieuBg" << 2 << int(Qt::Key_Return) << khongThay
                                    << QString();
    QTest::newRow("bao gia, Tab") << "Phiếu báo giá" << "pushButtonTaoPhieuBg" << 2 << int(Qt::Key_Tab) << khongThay
                                  << QString();
    QTest::newRow("bao gia, thay ma") << "Phiếu báo giá" << "pushButtonTaoPhieuBg" << 2 << int(Qt::Key_Tab) << khongThay
                                      << acQuy;
}

// An unknown part code typed into a line: after the "Không tìm thấy dữ liệu" box the focus is
// back in the cell typed into, which keeps its old value.
void tst_banphimcuaso::maKhongCo()
{
    QFETCH(QString, nut);
    QFETCH(QString, tao);
    QFETCH(int, cotVtpt);
    QFETCH(int, xacNhan);
    QFETCH(QString, ly);
    QFETCH(QString, cu);
    QVERIFY(moTuThanh(QStringLiteral("dichvu"), nut, Qt::Key_Down));
    QString loi, tieuDiemSau, oSau, giaTriSau;
    DialogResponder r;
    r.then([&](QWidget *phieu) {
        auto dong = qScopeGuard([phieu] { QMetaObject::invokeMethod(phieu, "reject", Qt::QueuedConnection); });
        QTRY_COMPARE(QApplication::activeWindow(), phieu);
        QCOMPARE(diToi(QStringLiteral("tableViewVTPTGC")).last(), QStringLiteral("tableViewVTPTGC"));
        phim(Qt::Key_I, Qt::ControlModifier);
        auto *v = qobject_cast<QAbstractItemView *>(tieuDiem());
        QVERIFY(v);
        for (int i = 0; i < 20 && v->currentIndex().column() != cotVtpt; ++i)
            phim(Qt::Key_Tab);
        QCOMPARE(v->currentIndex().column(), cotVtpt);
        if (!cu.isEmpty()) {
            phim(Qt::Key_F2);
            QTRY_VERIFY(tieuDiem() != v);
            QTest::keyClicks(tieuDiem(), cu);
            phim(Qt::Key_Return);
            QTRY_COMPARE(v->currentIndex().data().toString(), cu);
            QTRY_COMPARE(tieuDiem(), static_cast<QWidget *>(v));
        }
        phim(Qt::Key_F2);
        QTRY_VERIFY(tieuDiem() != v);
        // The editor opens on the old code: replaced by the new one.
        phim(Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(tieuDiem(), QStringLiteral("KHONG-CO-MA"));
        phim(Qt::Key(xacNhan));
        QTRY_COMPARE(QApplication::activeWindow(), phieu);
        QTRY_COMPARE(tieuDiem(), static_cast<QWidget *>(v));
        QVERIFY(choXuLyXong());
        tieuDiemSau = tenTieuDiem();
        oSau = QStringLiteral("%1,%2").arg(v->currentIndex().row()).arg(v->currentIndex().column());
        giaTriSau = v->currentIndex().data().toString();
    });
    QCOMPARE(diToi(tao).last(), tao);
    phim(Qt::Key_Space);
    QTRY_VERIFY(r.seen.size() >= 2);
    QVERIFY(r.choXuLyXong());
    QCOMPARE(r.seen.size(), 2);
    QCOMPARE(r.seen.value(1).title, QStringLiteral("Lỗi lấy dữ liệu "));
    QVERIFY2(r.seen.value(1).text.contains(ly), qPrintable(r.seen.value(1).text));
    QCOMPARE(tieuDiemSau, QStringLiteral("tableViewVTPTGC"));
    QCOMPARE(oSau, QStringLiteral("0,%1").arg(cotVtpt));
    QCOMPARE(giaTriSau, cu);
}

// Every list of src/ whose row is taken by a click, a double-click or an activation stands in
// docs/keyboard.md, and a row said to be handled by a call makes it.
void tst_banphimcuaso::danhSachTheoNguon()
{
    QSet<QString> doc;
    QMap<QString, QString> cach;
    for (const QStringList &o : bangTaiLieu(QStringLiteral("Every list whose row is taken"))) {
        QVERIFY2(o.size() == 4, qPrintable(o.join(QLatin1Char('|'))));
        doc << o[0] + QLatin1Char(' ') + o[1];
        cach[o[0] + QLatin1Char(' ') + o[1]] = o[3];
    }
    QVERIFY(!doc.isEmpty());

    const QRegularExpression khe(QStringLiteral("void \\w+::on_(\\w+)_(clicked|doubleClicked|activated|pressed)\\(const QModelIndex"));
    const QRegularExpression noi(QStringLiteral("connect\\((?:ui->)?(\\w+), &(Q\\w*View|Q\\w*(List|Table|Tree)Widget|QAdvancedTableView)::"
                                                "(clicked|doubleClicked|activated|pressed)\\b"));
    // Kinds that have no place today: each new one is named by its file and what matched.
    const QString hang = QStringLiteral("(?:item|cell)(?:Clicked|DoubleClicked|Activated|Pressed)");
    const QRegularExpression khac(QStringLiteral("(on_\\w+_%1\\(|::%1\\b|SIGNAL\\(\\s*(?:clicked|doubleClicked|activated|pressed|%1)"
                                                 "\\(\\s*(?:const )?Q\\w*(?:ModelIndex|Item)|(?:mouseDoubleClickEvent|mousePressEvent|"
                                                 "mouseReleaseEvent)\\(QMouseEvent)")
                                      .arg(hang));
    const QRegularExpression ui(QStringLiteral("<signal>((?:clicked|doubleClicked|activated|pressed)\\(QModelIndex\\)|%1\\()").arg(hang));
    // The patterns of the kinds without a place find what they are meant to.
    for (const char *mau : {"void A::on_listWidget_itemDoubleClicked(QListWidgetItem *i)",
                            "connect(w, &QTreeWidget::itemActivated, this, &A::b);", "SIGNAL(doubleClicked(QModelIndex))",
                            "void mouseDoubleClickEvent(QMouseEvent *e) override;"})
        QVERIFY2(khac.match(QLatin1String(mau)).hasMatch(), mau);
    QVERIFY(ui.match(QStringLiteral("<signal>doubleClicked(QModelIndex)</signal>")).hasMatch());
    QVERIFY(!ui.match(QStringLiteral("<signal>clicked()</signal>")).hasMatch());
    QSet<QString> nguon;
    const QString src = goc() + QStringLiteral("src");
    for (QDirIterator it(src, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
         it.hasNext();) {
        const QString duong = it.next();
        const QString ten = duong.mid(goc().size());
        const QString chu = docTep(duong);
        for (auto i = khac.globalMatch(chu); i.hasNext();)
            nguon << ten + QLatin1Char(' ') + i.next().captured(1);
        if (!duong.endsWith(QLatin1String(".cpp")))
            continue;
        for (const QRegularExpression &re : {khe, noi})
            for (auto i = re.globalMatch(chu); i.hasNext();) {
                const QString muc = ten + QLatin1Char(' ') + i.next().captured(1);
                nguon << muc;
                const QString c = cach.value(muc);
                for (const char *ham : {"chonBangPhim", "nhanBangPhim"})
                    if (c.startsWith(QLatin1String(ham)))
                        QVERIFY2(chu.contains(QStringLiteral("ChuoiTab::%1(").arg(QLatin1String(ham))), qPrintable(muc));
            }
    }
    for (QDirIterator it(goc() + QStringLiteral("forms"), {QStringLiteral("*.ui")}, QDir::Files); it.hasNext();) {
        const QString duong = it.next();
        for (auto i = ui.globalMatch(docTep(duong)); i.hasNext();)
            nguon << duong.mid(goc().size()) + QLatin1Char(' ') + i.next().captured(1);
    }
    QCOMPARE(nguon, doc);
}

// Every scroll area of the sources is in docs/keyboard.md, and one listed as no stop is made so.
void tst_banphimcuaso::cuonKhongLaDiemDung()
{
    QMap<QString, QString> doc;
    for (const QStringList &o : bangTaiLieu(QStringLiteral("Scroll areas"))) {
        QVERIFY2(o.size() == 4, qPrintable(o.join(QLatin1Char('|'))));
        doc[o[0]] = o[2];
    }
    QVERIFY(!doc.isEmpty());
    const QRegularExpression tim(QStringLiteral("new QScrollArea|public QScrollArea|class=\"QScrollArea\""));
    QSet<QString> nguon;
    for (const QString &thuMuc : {QStringLiteral("src"), QStringLiteral("forms")})
        for (QDirIterator it(goc() + thuMuc, {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.ui")},
                             QDir::Files, QDirIterator::Subdirectories);
             it.hasNext();) {
            const QString duong = it.next();
            const QString chu = docTep(duong);
            if (!tim.match(chu).hasMatch())
                continue;
            const QString ten = duong.mid(goc().size());
            nguon << ten;
            if (doc.value(ten) != QLatin1String("no"))
                continue;
            // Taken away where it is made, or by the form's Tab chain.
            QString cpp;
            if (duong.endsWith(QLatin1String(".ui")))
                for (QDirIterator f(goc() + QStringLiteral("src"), {QFileInfo(duong).baseName() + QStringLiteral(".cpp")},
                                    QDir::Files, QDirIterator::Subdirectories);
                     f.hasNext();)
                    cpp += docTep(f.next());
            QVERIFY2(chu.contains(QLatin1String("setFocusPolicy(Qt::NoFocus)"))
                         || chu.contains(QLatin1String("<enum>Qt::NoFocus</enum>"))
                         || cpp.contains(QLatin1String("ChuoiTab::datChoPhieu(")),
                     qPrintable(ten));
        }
    QCOMPARE(nguon, QSet<QString>(doc.keyBegin(), doc.keyEnd()));
}

QELVO_TEST_MAIN(tst_banphimcuaso)
#include "tst_banphimcuaso.moc"
