#include "vuamanhinh.h"
#include "bolocsukien.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTextDocument>
#include <QVBoxLayout>
#include <QTimer>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

#include <xcb/xcb.h>
#include <cstdlib>

namespace VuaManHinh {

namespace {

// A usual title bar and border, for a window whose frame is not known yet.
const QMargins kVienThuong(8, 32, 8, 8);

QMargins vienCua(const QWidget *w)
{
    if (!w || !w->isVisible())
        return {};
    const QRect g = w->geometry();
    const QRect k = w->frameGeometry();
    return {g.left() - k.left(), g.top() - k.top(), k.right() - g.right(), k.bottom() - g.bottom()};
}

// The smallest size w's content needs: its layout's minimum, or where it has none the
// rectangle its children were placed in.
QSize canToiThieu(QWidget *w)
{
    QSize can = w->minimumSize();
    if (QLayout *l = w->layout()) {
        // Measured, not laid out: the form is laid out once, at the size it is given.
        can = can.expandedTo(l->totalMinimumSize());
    } else {
        const QRect con = w->childrenRect();
        if (!con.isEmpty())
            can = can.expandedTo(QSize(con.right() + 1, con.bottom() + 1));
    }
    return can;
}

// Moves w's body into a scroll area that fills w, keeping the body's layout and positions.
void datThanCuon(QWidget *w, const QSize &can)
{
    auto *cuon = new QScrollArea;
    cuon->setObjectName(QStringLiteral("vungCuonManHinh"));
    cuon->setFocusPolicy(Qt::NoFocus);   // no Tab stop of its own: it follows the focus
    cuon->setFrameShape(QFrame::NoFrame);
    cuon->setWidgetResizable(true);
    if (auto *mw = qobject_cast<QMainWindow *>(w)) {
        QWidget *giua = mw->takeCentralWidget();
        if (!giua) {
            delete cuon;
            return;
        }
        cuon->setWidget(giua);
        mw->setCentralWidget(cuon);
        giua->show();
        mw->setMinimumSize(0, 0);
        return;
    }
    // The area is made inside w and the body inside the area before the body takes w's widgets:
    // each move of a styled widget polishes it again under the application's style sheet.
    cuon->setParent(w);
    auto *than = new QWidget;
    than->setObjectName(QStringLiteral("thanCuonManHinh"));
    cuon->setWidget(than);
    QLayout *cu = w->layout();
    if (cu)
        than->setLayout(cu);   // takes the layout and the widgets it holds from w
    // The body keeps the form's least size; the form itself may now be smaller.
    than->setMinimumSize(can);
    w->setMinimumSize(0, 0);
    // Children no layout holds keep their place on the body.
    for (QWidget *c : w->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (c->isWindow() || c == cuon)
            continue;
        const bool hien = !c->isHidden();
        const QPoint o = c->pos();
        c->setParent(than);
        c->move(o);
        c->setVisible(hien);
    }
    auto *l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(cuon);
}

} // namespace

bool cuonKhiCan(QWidget *w, const QSize &cho)
{
    if (!w || w->findChild<QScrollArea *>(QStringLiteral("vungCuonManHinh"), Qt::FindDirectChildrenOnly))
        return false;
    const QSize can = canToiThieu(w);
    if (can.width() <= cho.width() && can.height() <= cho.height())
        return false;
    datThanCuon(w, can);
    return true;
}

namespace {

// Qt breaks a message at its words only: a word longer than a line (a key in a refusal, a path)
// runs past the box. Zero-width spaces give it places to break, and show nothing.
void ngatTuDai(QLabel *nhan)
{
    const int kDaiNhat = 40;
    if (!nhan || nhan->textFormat() == Qt::RichText
        || (nhan->textFormat() == Qt::AutoText && Qt::mightBeRichText(nhan->text())))
        return;
    const QString chu = nhan->text();
    QString ra;
    ra.reserve(chu.size() + chu.size() / kDaiNhat);
    int lienTiep = 0;
    for (const QChar c : chu) {
        if (c.isSpace() || c == QChar(0x200B) || c == QLatin1Char('-'))
            lienTiep = 0;
        else if (++lienTiep > kDaiNhat && !c.isLowSurrogate() && !c.isMark()) {
            ra += QChar(0x200B);
            lienTiep = 1;
        }
        ra += c;
    }
    if (ra.size() != chu.size())
        nhan->setText(ra);
}

// r moved the least way that puts it inside vung (r no larger than vung).
QRect trongVung(QRect r, const QRect &vung)
{
    r.moveLeft(qBound(vung.left(), r.left(), vung.right() + 1 - r.width()));
    r.moveTop(qBound(vung.top(), r.top(), vung.bottom() + 1 - r.height()));
    return r;
}

// How often a window is put back inside the screen after the window manager framed or placed it
// (a manager that keeps moving it wins after that).
const char *const kLanSuaKhung = "qelvo_lanSuaKhung";
const int kSuaKhungToiDa = 5;
// A look is already queued: the manager's events of one placement come in a burst.
const char *const kHenSuaKhung = "qelvo_henSuaKhung";

// Where X has window h on the screen, into *vi; false off X. Qt's own idea of it can miss the
// manager's last move of the frame (seen under openbox, beside a busy machine).
bool viTriTrenX(QWindow *h, QPoint *vi)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return false;
    QPlatformNativeInterface *ni = QGuiApplication::platformNativeInterface();
    auto *c = ni ? static_cast<xcb_connection_t *>(ni->nativeResourceForIntegration("connection")) : nullptr;
    const xcb_setup_t *dat = c ? xcb_get_setup(c) : nullptr;
    if (!dat)
        return false;
    const xcb_window_t goc = xcb_setup_roots_iterator(dat).data->root;
    xcb_translate_coordinates_reply_t *tl = xcb_translate_coordinates_reply(
        c, xcb_translate_coordinates(c, xcb_window_t(h->winId()), goc, 0, 0), nullptr);
    if (!tl)
        return false;
    *vi = QPoint(tl->dst_x, tl->dst_y);
    std::free(tl);
    return true;
}

// Once the window manager has framed w, its frame as the manager reports it is kept inside the
// available area: a title bar above the screen, a frame taller than it, a task bar over it.
void giuKhungTrong(QWidget *w)
{
    QWindow *h = w->windowHandle();
    const int lan = w->property(kLanSuaKhung).toInt();
    // Until the manager maps it inside its frame, Qt's frame margins are a guess (with no frame
    // to read, the distances to the screen's edges): its first exposure looks again.
    if (!h || !w->isVisible() || !h->isExposed() || lan >= kSuaKhungToiDa
        || (w->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)))
        return;
    const QMargins vien = h->frameMargins();
    if (vien.isNull())
        return;   // no window manager
    QScreen *man = h->screen();
    const QRect vung = man ? man->availableGeometry() : QRect();
    QRect cua = w->geometry();
    QPoint thuc;
    if (viTriTrenX(h, &thuc))
        cua.moveTopLeft(thuc);
    const QRect khung = cua.marginsAdded(vien);
    if (vung.isEmpty() || vung.contains(khung))
        return;
    QRect moi(khung.topLeft(), khung.size().boundedTo(vung.size()));
    moi = trongVung(moi, vung);
    w->setProperty(kLanSuaKhung, lan + 1);
    if (moi.size() != khung.size())
        cuonKhiCan(w, moi.marginsRemoved(vien).size());
    const QRect dich = moi.marginsRemoved(vien);
    // Qt sends nothing for the place it thinks the window already has.
    if (dich == w->geometry() && cua != w->geometry())
        w->setGeometry(dich.translated(0, 1));
    w->setGeometry(dich);
}

// One look at w's frame once the events now queued are handled: the manager's frame, placement
// and mapping come as a burst of events.
void henXemKhung(QWidget *w)
{
    if (w->property(kHenSuaKhung).toBool())
        return;
    w->setProperty(kHenSuaKhung, true);
    QTimer::singleShot(0, w, [w] {
        w->setProperty(kHenSuaKhung, false);
        giuKhungTrong(w);
    });
}

bool laCuaSo(const QWidget *w)
{
    const Qt::WindowType loai = w->windowType();
    return w->isWindow() && (loai == Qt::Window || loai == Qt::Dialog);
}

class BoLocManHinh : public BoLocSuKien
{
public:
    explicit BoLocManHinh(QObject *cha)
        : BoLocSuKien(cha, {QEvent::Show, QEvent::Move, QEvent::Resize, QEvent::WindowActivate, QEvent::Expose})
    {
    }

protected:
    bool loc(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Expose) {
            // The native window's: mapped, so framed, when it is exposed.
            auto *h = qobject_cast<QWindow *>(o);
            QWidget *t = h && h->isExposed() ? QWidget::find(h->winId()) : nullptr;
            if (t && t->windowHandle() == h && laCuaSo(t) && t->isVisible())
                henXemKhung(t);
            return false;
        }
        if (!o->isWidgetType())
            return false;
        auto *w = static_cast<QWidget *>(o);
        if (!laCuaSo(w))
            return false;
        if (e->type() != QEvent::Show) {
            if (e->spontaneous())
                henXemKhung(w);
            return false;
        }
        if (e->spontaneous())
            return false;
        w->setProperty(kLanSuaKhung, 0);
        // A message box sizes itself as it shows, its text wrapped to the screen: a scroll area
        // put around its body would leave it a box too small for the text.
        if (qobject_cast<QMessageBox *>(w)) {
            for (const char *ten : {"qt_msgbox_label", "qt_msgbox_informativelabel"})
                ngatTuDai(w->findChild<QLabel *>(QLatin1String(ten)));
            return false;
        }
        vua(w, vungCho(w), vienKhung(w));
        return false;
    }
};

} // namespace

QMargins vienKhung(const QWidget *w)
{
    QList<const QWidget *> cac{w};
    if (w && w->parentWidget())
        cac << w->parentWidget()->window();
    cac << QApplication::activeWindow();
    for (const QWidget *t : QApplication::topLevelWidgets())
        cac << t;
    for (const QWidget *t : cac) {
        // A maximised window's frame is trimmed to its title bar: not another window's.
        if (t && (t->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
            continue;
        const QMargins m = vienCua(t);
        if (!m.isNull())
            return m;
    }
    return kVienThuong;
}

QRect vungCho(const QWidget *w)
{
    QScreen *man = nullptr;
    if (w && w->parentWidget())
        man = w->parentWidget()->window()->screen();
    if (!man)
        man = QGuiApplication::screenAt(QCursor::pos());
    if (!man)
        man = QGuiApplication::primaryScreen();
    return man ? man->availableGeometry() : QRect();
}

bool vua(QWidget *w, const QRect &vung, const QMargins &vien)
{
    if (!w || !w->isWindow() || vung.isEmpty())
        return false;
    const QRect cho = vung.marginsRemoved(vien);
    const QSize can = canToiThieu(w);
    const bool truotNgang = can.width() > cho.width();
    const bool truotDoc = can.height() > cho.height();
    const bool phongTo = w->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
    const QRect khung = w->geometry().marginsAdded(vien);
    // A window not placed yet is placed by Qt or the window manager; one that was, only if off the screen.
    const bool lech = w->testAttribute(Qt::WA_Moved) && !vung.contains(khung);
    const bool toQua = w->width() > cho.width() || w->height() > cho.height();
    if (!truotNgang && !truotDoc && (phongTo || (!toQua && !lech)))
        return false;

    QSize co = w->size();
    if (cuonKhiCan(w, cho.size())) {
        // A scroll bar takes its width from the side that still fits.
        const int thanh = w->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, w);
        co = co.expandedTo(can + QSize(truotDoc ? thanh : 0, truotNgang ? thanh : 0));
    }
    if (phongTo)
        return true;
    co = co.boundedTo(cho.size());
    // Over the parent's window as a dialog opens, else in the middle of the screen; then inside it.
    QRect r(QPoint(), co);
    const QWidget *cha = w->parentWidget() ? w->parentWidget()->window() : nullptr;
    r.moveCenter(cha && cha->isVisible() ? cha->geometry().center() : cho.center());
    r = trongVung(r, cho);
    if (w->testAttribute(Qt::WA_WState_Created)) {
        // Made but not framed yet, as it is shown: a move() would put the window itself where
        // its frame was meant to go, the title bar above the room. Its own place, then.
        w->setGeometry(r);
    } else {
        w->resize(r.size());
        w->move(r.topLeft() - QPoint(vien.left(), vien.top()));   // not made: its frame's place
    }
    return true;
}

void caiDat()
{
    static QPointer<BoLocManHinh> boLoc;
    if (!boLoc && qApp) {
        boLoc = new BoLocManHinh(qApp);
        qApp->installEventFilter(boLoc);
    }
}

} // namespace VuaManHinh
