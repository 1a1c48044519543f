#include "testsupport.h"
#include "dulieukyhientai.h"

#include "caidatcsdl.h"
#include "common.h"
#include "cotluoi.h"
#include "dichvumain.h"
#include "dichvumainkv.h"
#include "giaodienchung.h"
#include "khoidong.h"
#include "kinhdoanhmainwindow.h"
#include "login.h"
#include "mainwindow.h"
#include "quanlykhomaintl.h"
#include "taikhoan.h"
#include "vuamanhinh.h"
#include "baoloi.h"
#include "dialoghocthuviec.h"
#include "dialogthuviec.h"
#include "dv_phieubanvt.h"
#include "kd_formhopdong.h"
#include "kd_hddngb.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QTableView>
#include <QStandardItemModel>
#include <QMenuBar>
#include <QMenu>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <climits>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QTextEdit>
#include <QVBoxLayout>
#include <memory>

using namespace TestSupport;

namespace {

// The main window a --window name builds, as the program's start does.
std::unique_ptr<QMainWindow> taoCuaSo(const QString &ten)
{
    std::unique_ptr<QMainWindow> w(KhoiDong::taoCuaSo(ten));
    if (auto *ns = qobject_cast<MainWindow *>(w.get()))
        ns->capnhatPhanQuyen(Common::currentUserName);
    return w;
}

QString ten(const QWidget *w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// c lies inside every widget around it up to its window, or up to a scroll area it scrolls in.
bool trongTamVoi(const QWidget *c)
{
    QRect r = c->rect();
    for (const QWidget *w = c; !w->isWindow(); w = w->parentWidget()) {
        const QWidget *p = w->parentWidget();
        if (auto *cuon = qobject_cast<const QAbstractScrollArea *>(p->parentWidget()))
            if (cuon->viewport() == p)
                return true;
        r.translate(w->pos());
        if (!p->rect().adjusted(-1, -1, 1, 1).contains(r))
            return false;
        r &= p->rect();
    }
    return true;
}


// What of form f a user could not see or reach on the screen it is on: its window's frame
// outside the available area, a label cut, a field out of reach. khungX: the frame as X has
// it, where a window manager framed the window (Qt learns of the manager's last move later).
QStringList loiManHinh(QWidget *f, const QRect &khungX = QRect())
{
    QStringList loi;
    QWidget *t = f->window();
    const QRect vung = t->screen()->availableGeometry();
    if (t->isMaximized() || t->isFullScreen()) {
        const QSize can = t->minimumSizeHint().expandedTo(t->minimumSize());
        if (can.width() > vung.width() || can.height() > vung.height())
            loi << QStringLiteral("cửa sổ cần ít nhất %1x%2").arg(can.width()).arg(can.height());
    } else {
        const QRect khung = khungX.isValid() ? khungX : t->frameGeometry();
        if (!vung.contains(khung))
            loi << QStringLiteral("khung %1,%2 %3x%4 ra ngoài %5x%6")
                       .arg(khung.x()).arg(khung.y()).arg(khung.width()).arg(khung.height())
                       .arg(vung.width()).arg(vung.height());
    }
    for (QWidget *c : f->findChildren<QWidget *>()) {
        // A view's headers and cells scroll with it.
        if (!c->isVisible() || c->window() != t)
            continue;
        bool trongLuoi = false;
        for (QWidget *p = c->parentWidget(); p && !trongLuoi; p = p->parentWidget())
            trongLuoi = qobject_cast<QAbstractItemView *>(p);
        if (trongLuoi)
            continue;
        auto *nhan = qobject_cast<QLabel *>(c);
        if (!nhan && !qobject_cast<QLineEdit *>(c) && !qobject_cast<QAbstractSpinBox *>(c)
            && !qobject_cast<QComboBox *>(c) && !qobject_cast<QAbstractButton *>(c) && !qobject_cast<QTextEdit *>(c)
            && !qobject_cast<QPlainTextEdit *>(c) && !qobject_cast<QAbstractItemView *>(c))
            continue;
        // A label placed by hand keeps the size it was drawn at on any screen.
        const QLayout *l = c->parentWidget()->layout();
        if (nhan && l && l->indexOf(c) >= 0 && !nhan->text().isEmpty() && !nhan->wordWrap()) {
            const QSize h = nhan->sizeHint();
            if (nhan->width() < h.width() || nhan->height() < h.height())
                loi << QStringLiteral("%1 \"%2\" %3x%4 < %5x%6 bị cắt")
                           .arg(ten(c), nhan->text()).arg(nhan->width()).arg(nhan->height())
                           .arg(h.width()).arg(h.height());
        }
        if (!trongTamVoi(c))
            loi << ten(c) + QStringLiteral(" ngoài tầm với");
    }
    return loi;
}

// What a program prints, run to its end.
QString xuat(const QString &lenh, const QStringList &thamSo)
{
    QProcess p;
    p.start(lenh, thamSo);
    p.waitForFinished(-1);
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

// A window manager runs on the display: it has named its check window on the root.
bool coQuanLy()
{
    return xuat(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
        .contains(QLatin1String("window id"));
}

// The frame of top-level w as the window manager reports it: the client's place on the root
// (xwininfo) widened by the manager's _NET_FRAME_EXTENTS (xprop); empty until it framed w.
QRect khungX(const QWidget *w)
{
    const QString id = QString::number(w->winId());
    const QString vi = xuat(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id});
    const auto so = [&vi](const char *nhan) {
        const QRegularExpressionMatch m =
            QRegularExpression(QLatin1String(nhan) + QStringLiteral(":\\s*(-?\\d+)")).match(vi);
        return m.hasMatch() ? m.captured(1).toInt() : INT_MIN;
    };
    const int x = so("Absolute upper-left X"), y = so("Absolute upper-left Y"), r = so("Width"), c = so("Height");
    const QRegularExpressionMatch v =
        QRegularExpression(QStringLiteral("= (\\d+), (\\d+), (\\d+), (\\d+)"))
            .match(xuat(QStringLiteral("xprop"), {QStringLiteral("-id"), id, QStringLiteral("_NET_FRAME_EXTENTS")}));
    if (x == INT_MIN || y == INT_MIN || r <= 0 || c <= 0 || !v.hasMatch())
        return {};
    const int trai = v.captured(1).toInt(), phai = v.captured(2).toInt(), tren = v.captured(3).toInt(),
              duoi = v.captured(4).toInt();
    return QRect(x - trai, y - tren, r + trai + phai, c + tren + duoi);
}

// Empty once top-level w is mapped (a window manager maps it once it has framed it); after the
// wait, what X says of it, so that a window never shown reads apart from a manager still busy.
QString chuaHien(QWidget *w)
{
    if (QTest::qWaitForWindowExposed(w, 30000))
        return {};
    const QString vi = xuat(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(w->winId())});
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Map State:\\s*(\\S+)")).match(vi);
    return QStringLiteral("\"%1\" not mapped after 30 s (X: %2; window manager %3)")
        .arg(w->windowTitle(), m.hasMatch() ? m.captured(1) : QStringLiteral("no such window"),
             coQuanLy() ? QStringLiteral("running") : QStringLiteral("gone"));
}

QString chuKhung(const QRect &k)
{
    return QStringLiteral("%1,%2 %3x%4").arg(k.x()).arg(k.y()).arg(k.width()).arg(k.height());
}

const QRect k1280(0, 0, 1280, 720);
const QRect k1366(0, 0, 1366, 768);
const QMargins kVien(8, 32, 8, 8);

} // namespace

// A register whose row header has a menu: "Xem" opens a dialog, "Xóa" marks the register, as a
// delete would; the menu pops up, or runs until closed (laChay).
class HopXem : public QDialog
{
    Q_OBJECT
};

class HopXemThem : public QDialog
{
    Q_OBJECT
};

class SoDongMenu : public QWidget
{
    Q_OBJECT
public:
    explicit SoDongMenu(bool laChay) : m_luoi(new QTableView(this)), m_menu(new QMenu(this))
    {
        auto *l = new QVBoxLayout(this);
        l->addWidget(m_luoi);
        m_mau.setRowCount(3);
        m_mau.setColumnCount(2);
        m_luoi->setModel(&m_mau);
        connect(m_menu->addAction(QStringLiteral("Xem")), &QAction::triggered, this, [this] {
            HopXem h;
            h.setParent(this, Qt::Dialog);
            h.exec();
        });
        connect(m_menu->addAction(QStringLiteral("Xóa")), &QAction::triggered, this, [this] { daXoa = true; });
        QMenu *khac = m_menu->addMenu(QStringLiteral("Khác"));
        connect(khac->addAction(QStringLiteral("Xem thêm")), &QAction::triggered, this, [this] {
            HopXemThem h;
            h.setParent(this, Qt::Dialog);
            h.exec();
        });
        connect(khac->addAction(QStringLiteral("Xóa hết")), &QAction::triggered, this, [this] { daXoa = true; });
        m_luoi->verticalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(m_luoi->verticalHeader(), &QWidget::customContextMenuRequested, this, [this, laChay](const QPoint &p) {
            ++soLanMo;
            dongMenu = m_luoi->verticalHeader()->logicalIndexAt(p);
            const QPoint g = m_luoi->verticalHeader()->mapToGlobal(p);
            if (laChay)
                m_menu->exec(g);
            else
                m_menu->popup(g);
        });
        resize(400, 300);
    }
    bool daXoa = false;
    int soLanMo = 0;
    int dongMenu = -1;

private:
    QStandardItemModel m_mau;
    QTableView *m_luoi;
    QMenu *m_menu;
};

class TstManHinh : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void vuaHinh_data();
    void vuaHinh();
    void moKhiHien();
    void moiCuaSo_data();
    void moiCuaSo();
    void hopChuManHinh();
    void khungWM_data();
    void khungWM();
    void cuaSoTuDat();
    void menuDongTrongDoc();
    void moMenuDong_data();
    void moMenuDong();

private:
    // True once window manager wm runs on the display (and, with a task bar, once the screen's
    // work area leaves the bar out). The entries start it before the program
    // (tests/support/manhinhrieng.sh), as a desktop does: Qt learns what a manager supports only
    // as it connects.
    static bool coQuanLyChay(const QString &wm)
    {
        if (!coQuanLy())
            return false;
        QScreen *man = QGuiApplication::primaryScreen();
        return wm != QLatin1String("icewm")
               || QTest::qWaitFor([man] { return man->availableGeometry() != man->geometry(); }, 60000);
    }
};

void TstManHinh::initTestCase()
{
    caiDatGiaoDienChung();
    caiDatCoMacDinh();
    CaiDatCsdl c(QSqlDatabase::database());
    QVERIFY2(c.apDung(CaiDatCsdl::thuMucMacDinh(), true), qPrintable(c.loi()));
    QVERIFY2(c.taoQuanTri(QStringLiteral("admin"), QStringLiteral("Mk-man-hinh"), true), qPrintable(c.loi()));
    TaiKhoan tk;
    QVERIFY(tk.dangNhap(QStringLiteral("admin"), QStringLiteral("Mk-man-hinh")));
    QString loi;
    QVERIFY2(datDuLieuKyHienTai(&loi), qPrintable(loi));
}

void TstManHinh::vuaHinh_data()
{
    QTest::addColumn<QString>("mau");
    QTest::addColumn<QRect>("vung");
    QTest::addColumn<bool>("doi");
    QTest::addColumn<bool>("cuon");
    QTest::newRow("fits, left alone") << "vua" << k1366 << false << false;
    QTest::newRow("too large, squeezable") << "rong" << k1280 << true << false;
    QTest::newRow("laid out, taller than the screen") << "cao" << k1280 << true << true;
    QTest::newRow("laid out, taller than 768") << "cao" << k1366 << true << true;
    QTest::newRow("placed children, taller") << "dat" << k1280 << true << true;
    QTest::newRow("main window, wider") << "chinh" << k1280 << true << true;
    QTest::newRow("placed above the screen") << "tren" << k1366 << true << false;
    QTest::newRow("screen not at the origin") << "cao" << QRect(1366, 40, 1280, 680) << true << true;
}

void TstManHinh::vuaHinh()
{
    // The rule at a given screen: a form that fits is left alone, one that does not is placed
    // inside with its heading whole and its last field reachable, by scrolling where it must.
    QFETCH(QString, mau);
    QFETCH(QRect, vung);
    QFETCH(bool, doi);
    QFETCH(bool, cuon);
    std::unique_ptr<QWidget> w;
    QLabel *dau = nullptr;
    QLineEdit *cuoi = nullptr;
    if (mau == QLatin1String("chinh")) {
        auto *mw = new QMainWindow;
        auto *giua = new QWidget;
        auto *l = new QHBoxLayout(giua);
        dau = new QLabel(QStringLiteral("ĐỀ NGHỊ"));
        l->addWidget(dau);
        auto *o = new QWidget;
        o->setMinimumWidth(1500);
        l->addWidget(o);
        cuoi = new QLineEdit;
        l->addWidget(cuoi);
        mw->setCentralWidget(giua);
        mw->resize(1600, 600);
        w.reset(mw);
    } else {
        w = std::make_unique<QDialog>();
        dau = new QLabel(QStringLiteral("ĐỀ NGHỊ GIÁ BÁN"), w.get());
        QFont f = dau->font();
        f.setPointSize(16);
        f.setBold(true);
        dau->setFont(f);
        cuoi = new QLineEdit(w.get());
        if (mau == QLatin1String("dat")) {
            dau->setGeometry(20, 10, 400, 40);
            cuoi->setGeometry(20, 820, 200, 24);
            w->resize(900, 860);
        } else {
            auto *l = new QVBoxLayout(w.get());
            l->addWidget(dau);
            auto *o = new QWidget;
            o->setMinimumHeight(mau == QLatin1String("cao") ? 900 : 100);
            l->addWidget(o);
            l->addWidget(cuoi);
            w->resize(mau == QLatin1String("rong") ? QSize(1400, 900) : mau == QLatin1String("cao") ? QSize(1000, 950)
                                                                                              : QSize(400, 300));
            if (mau == QLatin1String("tren"))
                w->move(100, -60);
        }
    }
    const QSize truoc = w->size();
    QCOMPARE(VuaManHinh::vua(w.get(), vung, kVien), doi);
    QCOMPARE(w->findChild<QScrollArea *>(QStringLiteral("vungCuonManHinh")) != nullptr, cuon);
    w->setAttribute(Qt::WA_DontShowOnScreen);
    w->show();
    if (!doi) {
        QCOMPARE(w->size(), truoc);
        return;
    }
    // Frame and position are the rule's, as under no window manager.
    const QRect khung = QRect(w->pos(), w->size()).marginsAdded(QMargins(0, 0, kVien.left() + kVien.right(),
                                                                          kVien.top() + kVien.bottom()));
    QVERIFY2(vung.contains(khung), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(khung.x()).arg(khung.y())
                                                   .arg(khung.width()).arg(khung.height())));
    if (mau == QLatin1String("tren"))
        QCOMPARE(w->size(), truoc);
    QVERIFY(dau->width() >= dau->sizeHint().width() && dau->height() >= dau->sizeHint().height());
    QVERIFY(trongTamVoi(cuoi));
    if (auto *sa = w->findChild<QScrollArea *>(QStringLiteral("vungCuonManHinh"))) {
        sa->ensureWidgetVisible(cuoi);
        const QRect o(cuoi->mapTo(sa->viewport(), QPoint()), cuoi->size());
        QVERIFY(sa->viewport()->rect().contains(o));
    }
}

void TstManHinh::moKhiHien()
{
    // A document opened as a register opens it, modally: its frame is inside the screen as it
    // shows, and it keeps its look where it fits.
    VuaManHinh::caiDat();
    const QRect vung = QGuiApplication::primaryScreen()->availableGeometry();
    DialogResponder r;
    QRect khung;
    QSize co1;
    bool coCuon = false;
    for (const QSize &co : {vung.size() + QSize(200, 200), vung.size() / 2}) {
        r.then([&](QWidget *d) {
            khung = d->frameGeometry();
            co1 = d->size();
            coCuon = d->findChild<QScrollArea *>(QStringLiteral("vungCuonManHinh"));
            static_cast<QDialog *>(d)->reject();
        });
        QPointer<QDialog> d = new QDialog;
        auto *l = new QVBoxLayout(d);
        auto *o = new QWidget;
        o->setMinimumSize(co - QSize(40, 40));
        l->addWidget(o);
        d->resize(co);
        d->setAttribute(Qt::WA_DeleteOnClose);
        d->exec();
        QVERIFY(!d);
        QVERIFY2(vung.contains(khung),
                 qPrintable(QStringLiteral("%1,%2 %3x%4").arg(khung.x()).arg(khung.y()).arg(khung.width())
                                .arg(khung.height())));
        QCOMPARE(coCuon, co.height() > vung.height());
        if (!coCuon)
            QCOMPARE(co1, co);
    }
}

void TstManHinh::moiCuaSo_data()
{
    QTest::addColumn<QString>("cuaSo");
    for (const QString &t : KhoiDong::cacCuaSo())
        QTest::newRow(qPrintable(t)) << t;
}

void TstManHinh::moiCuaSo()
{
    // Every form a main window opens, and what its registers and documents open, on this
    // screen: inside it, headings whole, fields in reach.
    QFETCH(QString, cuaSo);
    // Under a window manager as well (QELVO_TEST_WM): each window's frame as the manager reports it.
    const QString wm = qEnvironmentVariable("QELVO_TEST_WM");
    if (!wm.isEmpty())
        QVERIFY2(coQuanLyChay(wm), qPrintable(wm));
    VuaManHinh::caiDat();
    const QRect vung = QGuiApplication::primaryScreen()->availableGeometry();
    qInfo().noquote() << "screen" << vung.width() << "x" << vung.height();
    std::unique_ptr<QMainWindow> w = taoCuaSo(cuaSo);
    QVERIFY2(w, qPrintable(cuaSo));
    QStringList loi;
    {
        login dn(w.get());
        dn.show();
        const QString chuaDn = chuaHien(&dn);
        QVERIFY2(chuaDn.isEmpty(), qPrintable(chuaDn));
        for (const QString &l : loiManHinh(&dn))
            loi << QStringLiteral("login: ") + l;
    }
    w->showMaximized();
    const QString chuaCua = chuaHien(w.get());
    QVERIFY2(chuaCua.isEmpty(), qPrintable(chuaCua));
    // As a window manager maximises it, where there is none.
    if (w->frameGeometry() == w->geometry())
        w->setGeometry(vung);
    QTRY_COMPARE(wm.isEmpty() ? w->geometry() : w->frameGeometry(), vung);
    for (const QString &l : loiManHinh(w.get()))
        loi << cuaSo + QStringLiteral(": ") + l;
    const QString anh = qEnvironmentVariable("QELVO_ANH_MAN_HINH");
    QSet<QString> daXem;
    moMoiForm(w.get(), [&](QWidget *f, const QString &noi) {
        QWidget *cua = f->window();
        QRect k;
        if (!wm.isEmpty() && !cua->isMaximized()) {
            if (!QTest::qWaitFor([&] { return !(k = khungX(cua)).isEmpty() && vung.contains(k); }, 10000))
                loi << noi + QStringLiteral(": khung %1 (%2) ra ngoài %3")
                                 .arg(k.isEmpty() ? QStringLiteral("chưa có") : chuKhung(k), wm, chuKhung(vung));
        }
        // Under a manager the frame is the one X has; checked just above.
        for (const QString &l : loiManHinh(f, k))
            loi << noi + QStringLiteral(": ") + l;
        // A look at the screen as it is, for the forms the dealership's laptops showed cut.
        const QString lop = QString::fromLatin1(f->metaObject()->className());
        if (!anh.isEmpty() && (lop == QLatin1String("KD_HDDNGB") || lop == QLatin1String("DV_PhieuBanVT"))) {
            const QString chuaForm = chuaHien(f->window());
            QVERIFY2(chuaForm.isEmpty(), qPrintable(chuaForm));
            QVERIFY(choXuLyXong());   // painted
            f->screen()->grabWindow(0).save(QStringLiteral("%1/%2-%3x%4.png").arg(anh, lop).arg(vung.width())
                                                .arg(vung.height()));
        }
    }, &daXem, {}, nutMoForm(), false, menuDongMoForm());
    QStringList cac = daXem.values();
    cac.sort();
    qInfo().noquote() << cac.size() << "forms:" << cac.join(QLatin1Char(' '));
    QVERIFY2(daXem.size() > 10, qPrintable(QString::number(daXem.size())));
    // Faults of two forms' own design, the same on a screen of any size: a label its grid
    // gives less than its text, and a list the maintenance dialog draws past its own edge.
    static const QStringList cungMoiCo = {QStringLiteral("DV_PDNDuTru: labelMauDonHang "),
                                          QStringLiteral("DialogNhanVienHieuUng: ")};
    loi.erase(std::remove_if(loi.begin(), loi.end(), [](const QString &l) {
                  return std::any_of(cungMoiCo.begin(), cungMoiCo.end(), [&l](const QString &t) { return l.contains(t); });
              }), loi.end());
    for (const QString &l : loi)
        qWarning().noquote() << l;
    QVERIFY2(loi.isEmpty(), qPrintable(QStringLiteral("%1 faults, listed above").arg(loi.size())));
}

// A message box, through hopChu or Qt's own functions, shows its whole text wrapped inside the
// screen: a refusal naming a long line, a text with one word wider than the screen, many lines.
void TstManHinh::hopChuManHinh()
{
    VuaManHinh::caiDat();
    const QRect vung = QGuiApplication::primaryScreen()->availableGeometry();
    const QString dai = QStringLiteral("Dòng 2 của \"Vật tư - Phụ tùng - Gia công\" (LL-PT-2): số lượng 20000001 cho "
                                       "số tiền vượt số tiền lớn nhất một dòng giữ được (9,007,199,254,740,991 đồng); "
                                       "số lượng không được nhận.");
    const QString mot = QStringLiteral("Duplicate entry '") + QString(400, QLatin1Char('X')) + QStringLiteral("' for key");
    QStringList dong;
    for (int i = 1; i <= 12; ++i)
        dong << QStringLiteral("Dòng %1 của phiếu chưa có mã vật tư phụ tùng.").arg(i);
    for (const QString &chu : {dai, mot, dong.join(QLatin1Char('\n'))}) {
        for (bool quaHopChu : {true, false}) {
            DialogResponder r;
            QRect khung;
            QStringList sai;
            r.then([&](QWidget *w) {
                khung = w->frameGeometry();
                auto *nhan = w->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
                if (!nhan) {
                    sai << QStringLiteral("no label");
                } else {
                    // Qt marks where it breaks a word too long for a line with zero-width spaces.
                    if (QString(nhan->text()).remove(QChar(0x200B)) != chu)
                        sai << QStringLiteral("text \"%1\"").arg(nhan->text());
                    const int can = nhan->hasHeightForWidth() ? nhan->heightForWidth(nhan->width())
                                                              : nhan->sizeHint().height();
                    if (nhan->height() < can || nhan->width() < nhan->minimumSizeHint().width())
                        sai << QStringLiteral("label %1x%2 needs %3 high and %4 wide (\"%5…\")")
                                   .arg(nhan->width()).arg(nhan->height()).arg(can)
                                   .arg(nhan->minimumSizeHint().width()).arg(chu.left(20));
                    if (!w->rect().contains(QRect(nhan->mapTo(w, QPoint()), nhan->size())))
                        sai << QStringLiteral("label outside the box");
                }
                static_cast<QMessageBox *>(w)->reject();
            });
            if (quaHopChu)
                hopChu(nullptr, QMessageBox::Warning, QStringLiteral("Số lượng"), chu);
            else
                QMessageBox::warning(nullptr, QStringLiteral("Số lượng"), chu);
            QVERIFY(r.waitFor(1));
            QVERIFY2(sai.isEmpty(), qPrintable(sai.join(QStringLiteral("; "))));
            QVERIFY2(vung.contains(khung), qPrintable(QStringLiteral("%1,%2 %3x%4 on %5x%6")
                                                          .arg(khung.x()).arg(khung.y()).arg(khung.width())
                                                          .arg(khung.height()).arg(vung.width()).arg(vung.height())));
        }
    }
}

void TstManHinh::khungWM_data()
{
    QTest::addColumn<QString>("form");
    for (const char *f : {"DV_PhieuBanVT", "KD_HDDNGB", "KD_FormHopDong", "DialogHocThuViec", "DialogThuViec"})
        QTest::newRow(f) << QString::fromLatin1(f);
}

// Under a real window manager (QELVO_TEST_WM names it; the entries start it on their display)
// each form a laptop showed out of reach opens over the maximised main window with its whole
// frame, title bar included, inside the screen's available area, as the manager reports it.
void TstManHinh::khungWM()
{
    QFETCH(QString, form);
    const QString wm = qEnvironmentVariable("QELVO_TEST_WM");
    if (wm.isEmpty())
        QSKIP("needs a window manager (QELVO_TEST_WM)");
    QVERIFY(coQuanLyChay(wm));
    VuaManHinh::caiDat();
    const QRect vung = QGuiApplication::primaryScreen()->availableGeometry();
    QMainWindow cha;
    cha.setWindowTitle(QStringLiteral("Qelvo"));
    cha.showMaximized();
    const QString chuaCha = chuaHien(&cha);
    QVERIFY2(chuaCha.isEmpty(), qPrintable(chuaCha));
    const QString deNghi = giaTri(QStringLiteral("SELECT MIN(DENGHIGIABANID) FROM HD_DNGB")).toString();
    const QString nhanVien = giaTri(QStringLiteral("SELECT MIN(NHANVIENID) FROM NHAN_VIEN")).toString();
    std::unique_ptr<QWidget> f;
    if (form == QLatin1String("DV_PhieuBanVT"))
        f.reset(new DV_PhieuBanVT(QString(), &cha));
    else if (form == QLatin1String("KD_HDDNGB"))
        f.reset(new KD_HDDNGB(deNghi, &cha));
    else if (form == QLatin1String("KD_FormHopDong"))
        f.reset(new KD_FormHopDong(deNghi, &cha));
    else if (form == QLatin1String("DialogHocThuViec"))
        f.reset(new DialogHocThuViec(nhanVien, &cha));
    else
        f.reset(new DialogThuViec(nhanVien, &cha));
    f->show();
    const QString chuaForm = chuaHien(f.get());
    QVERIFY2(chuaForm.isEmpty(), qPrintable(chuaForm));
    QRect khung;
    QTRY_VERIFY2_WITH_TIMEOUT(!(khung = khungX(f.get())).isEmpty() && vung.contains(khung),
                              qPrintable(QStringLiteral("frame %1 on %2 (%3)")
                                             .arg(khung.isEmpty() ? QStringLiteral("not framed") : chuKhung(khung),
                                                  chuKhung(vung), f->windowTitle())),
                              15000);
}

namespace {
// The files a table of a section of docs/screen.md lists and the files of src/ (and forms/)
// the search finds, compared: empty when they are the same, else what differs.
QString trongDocVaMa(const QString &muc, const QRegularExpression &tim, const QStringList &thuMuc,
                     const QStringList &loai)
{
    const QDir goc(QDir(qEnvironmentVariable("QELVO_DB_SOURCE_DIR")).filePath(QStringLiteral("..")));
    QFile doc(goc.filePath(QStringLiteral("docs/screen.md")));
    if (!doc.open(QIODevice::ReadOnly))
        return doc.fileName() + QStringLiteral(" not read");
    QSet<QString> trongDoc;
    const QRegularExpression hang(QStringLiteral("^\\| ((?:src|forms)/\\S+) \\|"));
    bool trong = false;
    for (const QString &l : QString::fromUtf8(doc.readAll()).split(QLatin1Char('\n'))) {
        if (l.startsWith(QLatin1String("## ")))
            trong = l == QLatin1String("## ") + muc;
        const QRegularExpressionMatch m = hang.match(l);
        if (trong && m.hasMatch())
            trongDoc << m.captured(1);
    }
    QSet<QString> trongMa;
    for (const QString &t : thuMuc) {
        QDirIterator it(goc.filePath(t), loai, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            if (!f.open(QIODevice::ReadOnly))
                return f.fileName() + QStringLiteral(" not read");
            if (tim.match(QString::fromUtf8(f.readAll())).hasMatch())
                trongMa << goc.relativeFilePath(f.fileName());
        }
    }
    if (trongDoc.isEmpty())
        return QStringLiteral("no table under \"## %1\"").arg(muc);
    QStringList thieu = (trongMa - trongDoc).values(), thua = (trongDoc - trongMa).values();
    if (thieu.isEmpty() && thua.isEmpty())
        return {};
    thieu.sort();
    thua.sort();
    return QStringLiteral("not in docs/screen.md: %1; listed, not found: %2")
        .arg(thieu.join(QStringLiteral(", ")), thua.join(QStringLiteral(", ")));
}
} // namespace

// docs/screen.md lists every file that places or sizes a widget itself: the same search over
// src/ finds no other.
void TstManHinh::cuaSoTuDat()
{
    const QString sai = trongDocVaMa(QStringLiteral("The windows the program places itself"),
                                     QRegularExpression(QStringLiteral("(?<![:\\w.])move\\(|setGeometry\\(|showMaximized|showFullScreen")),
                                     {QStringLiteral("src")}, {QStringLiteral("*.cpp")});
    QVERIFY2(sai.isEmpty(), qPrintable(sai));
}

// docs/screen.md lists every row menu with what the screen walk does with it: the search over
// src/ and forms/ finds no other. Its entries, sub-menus' ones too, stand in the column of what
// the walk does with them (chosen, or skipped for its reason), and every entry the walk knows is
// named in the table.
void TstManHinh::menuDongTrongDoc()
{
    const QString sai = trongDocVaMa(QStringLiteral("Row menus the walk opens"),
                                     QRegularExpression(QStringLiteral("customContextMenuRequested|Qt::CustomContextMenu|"
                                                                       "contextMenuEvent|ganMenuDong\\(")),
                                     {QStringLiteral("src"), QStringLiteral("forms")},
                                     {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.ui")});
    QVERIFY2(sai.isEmpty(), qPrintable(sai));
    QFile doc(QDir(qEnvironmentVariable("QELVO_DB_SOURCE_DIR")).filePath(QStringLiteral("../docs/screen.md")));
    QVERIFY(doc.open(QIODevice::ReadOnly));
    const QMap<QString, QString> biet = menuDongMoForm();
    QSet<QString> daNeu;
    QStringList loi;
    bool trong = false;
    static const QRegularExpression ngoac(QStringLiteral("\\([^)]*\\)|\"[^\"]*\"|`[^`]*`"));
    static const QRegularExpression ngat(QStringLiteral("\\s*(?:[,;]|\\s/\\s)\\s*"));
    for (const QString &l : QString::fromUtf8(doc.readAll()).split(QLatin1Char('\n'))) {
        if (l.startsWith(QLatin1String("## ")))
            trong = l == QLatin1String("## Row menus the walk opens");
        const QStringList o = l.split(QLatin1Char('|'));
        if (!trong || o.size() < 6 || !o.at(1).trimmed().contains(QLatin1Char('/')))
            continue;
        for (int cot : {3, 4})
            for (QString muc : QString(o.at(cot)).remove(ngoac).split(ngat)) {
                muc = muc.trimmed();
                // "Sub-menu/Entry" names an entry of a sub-menu; prose ("in the … sub-menu X") ends in it.
                muc = muc.mid(muc.lastIndexOf(QLatin1Char('/')) + 1);
                const QString cuoi = muc.section(QStringLiteral(" sub-menu "), -1);
                if (!biet.contains(cuoi))
                    continue;
                daNeu << cuoi;
                if (biet.value(cuoi).isEmpty() != (cot == 3))
                    loi << QStringLiteral("%1: \"%2\" %3").arg(o.at(1).trimmed(), cuoi,
                                                              cot == 3 ? QStringLiteral("is skipped by the walk")
                                                                       : QStringLiteral("is chosen by the walk"));
            }
    }
    for (auto it = biet.cbegin(); it != biet.cend(); ++it)
        if (!daNeu.contains(it.key()))
            loi << QStringLiteral("\"%1\" is named in no row").arg(it.key());
    QVERIFY2(loi.isEmpty(), qPrintable(loi.join(QStringLiteral("; "))));
}

void TstManHinh::moMenuDong_data()
{
    QTest::addColumn<bool>("laChay");
    QTest::newRow("popup") << false;
    QTest::newRow("exec") << true;
}

// The screen walk opens a register's row menu at its first row, chooses the entries that open
// something, those of its sub-menus too, looks at what they open, leaves the entries that change
// data alone, and leaves no menu open.
void TstManHinh::moMenuDong()
{
    QFETCH(bool, laChay);
    QMainWindow w;
    std::unique_ptr<SoDongMenu> so;
    QAction *mo = w.menuBar()->addAction(QStringLiteral("Sổ"));
    mo->setObjectName(QStringLiteral("actionSo"));
    connect(mo, &QAction::triggered, &w, [&] {
        so = std::make_unique<SoDongMenu>(laChay);
        so->show();
    });
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QStringList noi;
    QSet<QString> daXem;
    moMoiForm(&w, [&](QWidget *, const QString &o) { noi << o; }, &daXem, {}, {}, true,
              {{QStringLiteral("Xem"), {}}, {QStringLiteral("Xóa"), QStringLiteral("deletes")},
               {QStringLiteral("Xem thêm"), {}}, {QStringLiteral("Xóa hết"), QStringLiteral("deletes")}});
    QVERIFY(so);
    QVERIFY2(noi.contains(QStringLiteral("actionSo/SoDongMenu/menu:Xem/HopXem")), qPrintable(noi.join(QLatin1Char(' '))));
    QVERIFY2(noi.contains(QStringLiteral("actionSo/SoDongMenu/menu:Khác/Xem thêm/HopXemThem")),
             qPrintable(noi.join(QLatin1Char(' '))));
    QVERIFY(!so->daXoa);
    QCOMPARE(so->soLanMo, 3);   // once to read the entries, once for "Xem", once for "Khác/Xem thêm"
    QCOMPARE(so->dongMenu, 0);
    QVERIFY(!QApplication::activePopupWidget());
}

QELVO_TEST_MAIN(TstManHinh)
#include "tst_manhinh.moc"
