#ifndef MOCUASO_H
#define MOCUASO_H

#include "baoloi.h"
#include "chuoitab.h"
#include "config_sqlconnect.h"
#include "mohinhsql.h"
#include "vuamanhinh.h"

#include <QAbstractEventDispatcher>
#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTimerEvent>
#include <QVector>
#include <QWidget>

#include <algorithm>
#include <type_traits>

// The ways a main window opens a form.
namespace MoCuaSo {

// Forms that read the database are built only once the server answers; a form that needs no
// database (the connection settings, say) sets this false for its class.
template <class T>
constexpr bool canCsdl = true;

// The default connection answers (opened again when it was lost); otherwise the user is told
// why, and the form is not built.
inline bool sanSang()
{
    QString loi;
    // Checked afresh, not by what an earlier read of this pass found; the form's first reads
    // take this answer rather than asking the server again.
    if (MoHinhSql::kiemTraMoi(QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false), &loi))
        return true;
    hopChu(QApplication::activeWindow(), QMessageBox::Warning, QStringLiteral("Kết nối cơ sở dữ liệu"),
           chuLoi(QStringLiteral("Chưa mở được cửa sổ này: không đọc được cơ sở dữ liệu."), loi));
    return false;
}

template <class T>
bool sanSangCho()
{
    return !canCsdl<T> || sanSang();
}

// What the sub-window's lists left for the event loop after the form was built and shown, done
// before its first paint: the polish each widget asked for as it was made, its layouts, and the
// lists' zero-time timers (a grid whose columns were sized starts one, which repaints the whole
// grid and what lies under it once it was painted). The polish goes first, as the event loop
// takes them: a button handling its own asks its layout again, and the form, laid out already,
// was laid out a second time and its sub-window measured its title bar again, title and all.
inline void datTruocKhiVe(QMdiSubWindow *khung)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::PolishRequest);
    // Each widget's layout after its children's: a layout whose least size changed asks its
    // parent's again, and an ask made while the others were handled waited for the first paint.
    QVector<QPair<int, QWidget *>> tang;
    for (QWidget *w : khung->findChildren<QWidget *>()) {
        int sau = 0;
        for (QWidget *c = w; c && c != khung; c = c->parentWidget())
            ++sau;
        tang.append({sau, w});
    }
    std::stable_sort(tang.begin(), tang.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    for (const auto &t : tang)
        QCoreApplication::sendPostedEvents(t.second, QEvent::LayoutRequest);
    for (QWidget *w = khung; w; w = w->parentWidget())
        QCoreApplication::sendPostedEvents(w, QEvent::LayoutRequest);
    const QAbstractEventDispatcher *dieuPhoi = QAbstractEventDispatcher::instance();
    for (QAbstractItemView *v : khung->findChildren<QAbstractItemView *>())
        for (const QAbstractEventDispatcher::TimerInfo &h : dieuPhoi->registeredTimers(v))
            if (h.interval == 0) {
                QTimerEvent e(h.timerId);
                QCoreApplication::sendEvent(v, &e);
            }
    // Then the calls its headers queued (a filter row placing its fields once the sections are
    // sized), and the repaint each widget shown meanwhile posted for itself: handled after the
    // first paint, they painted the fields and the header under them a second time.
    for (QHeaderView *h : khung->findChildren<QHeaderView *>())
        QCoreApplication::sendPostedEvents(h, QEvent::MetaCall);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
}

// A register or list: at most one per main window, built on first use, destroyed when its
// sub-window closes (the guarded pointer then reads null). Every use shows its sub-window
// maximised and active, also after the user restored or minimised it. The form is built with
// its sub-window, already in the work area, as its parent (the last argument of its
// constructor), so its widgets are styled once: a form built elsewhere had every widget
// polished again under the application's style sheet as the sub-window took it.
template <class T, class... Args>
T *cuaSoCon(QMdiArea *mdi, QPointer<T> &p, Args &&... args)
{
    static_assert(std::is_constructible<T, Args..., QWidget *>::value,
                  "a register's constructor takes its parent last; cuaSoCon gives the sub-window");
    QMdiSubWindow *khung = nullptr;
    QString tieuDe;
    if (!p) {
        if (!sanSangCho<T>())
            return nullptr;
        // The work area makes the sub-window in place, around a stand-in: one made apart and
        // handed to it is moved into the area, and its menu and parts styled over again.
        QWidget *tam = new QWidget;
        khung = mdi->addSubWindow(tam);
        khung->setAttribute(Qt::WA_DeleteOnClose);
        p = new T(std::forward<Args>(args)..., khung);
        p->setAttribute(Qt::WA_DeleteOnClose);
        // The sub-window takes the form's title once it is laid out: it elides its title again
        // at every update of its regions, some hundred and forty while a form is laid out and
        // maximised, each a shaping of the whole text.
        tieuDe = p->windowTitle();
        p->setWindowTitle(QString());
        // Maximised in a work area smaller than it needs, it scrolls rather than squeezes.
        VuaManHinh::cuonKhiCan(p, mdi->viewport()->size());
        khung->setWidget(p);
        delete tam;
        // Its normal size, as the work area gives one to a sub-window it is handed with its form.
        khung->resize(khung->sizeHint().boundedTo(mdi->viewport()->size()).expandedTo(khung->minimumSizeHint()));
        ChuoiTab::datChoKhungCon(khung);
        // A new form waits, hidden, until its sub-window is maximised: the sub-window is shown
        // at its normal size first, then hidden, resized and shown again, and the form was laid
        // out, its grids' columns fitted, at both sizes.
        p->hide();
    } else {
        khung = qobject_cast<QMdiSubWindow *>(p->parentWidget());
    }
    if (khung)
        khung->showMaximized();
    p->show();
    if (khung) {
        mdi->setActiveSubWindow(khung);
        datTruocKhiVe(khung);
    }
    if (!tieuDe.isEmpty())
        p->setWindowTitle(tieuDe);
    return p;
}

// A catalogue or document run modally, deleted when it closes. Its closing never ends the
// program: the window that ran it is still there (the login, say, whose parent is hidden).
template <class T, class... Args>
int hopThoai(Args &&... args)
{
    if (!sanSangCho<T>())
        return QDialog::Rejected;
    T *d = new T(std::forward<Args>(args)...);
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->setAttribute(Qt::WA_QuitOnClose, false);
    return d->exec();
}

// A separate top-level window, a new one on each use.
template <class T, class... Args>
T *cuaSoRieng(Args &&... args)
{
    if (!sanSangCho<T>())
        return nullptr;
    QPointer<T> w = new T(std::forward<Args>(args)...);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    return w;
}

// A modeless dialog over the main window.
template <class T, class... Args>
T *hopThoaiKhongChan(Args &&... args)
{
    if (!sanSangCho<T>())
        return nullptr;
    T *d = new T(std::forward<Args>(args)...);
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->show();
    return d;
}

// Run modally, then deleted (no delete-on-close mark).
template <class T, class... Args>
int hopThoaiXoaSau(Args &&... args)
{
    if (!sanSangCho<T>())
        return QDialog::Rejected;
    T *d = new T(std::forward<Args>(args)...);
    const int rc = d->exec();
    delete d;
    return rc;
}

} // namespace MoCuaSo

#endif
