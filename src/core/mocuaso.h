#ifndef MOCUASO_H
#define MOCUASO_H

#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QWidget>

// The ways a main window opens a form.
namespace MoCuaSo {

// A register or list: at most one per main window, built on first use, destroyed when its
// sub-window closes (the guarded pointer then reads null). Every use shows its sub-window
// maximised and active, also after the user restored or minimised it.
template <class T, class... Args>
T *cuaSoCon(QMdiArea *mdi, QPointer<T> &p, Args &&... args)
{
    QMdiSubWindow *khung = nullptr;
    if (!p) {
        p = new T(std::forward<Args>(args)...);
        p->setAttribute(Qt::WA_DeleteOnClose);
        khung = mdi->addSubWindow(p);
    } else {
        khung = qobject_cast<QMdiSubWindow *>(p->parentWidget());
    }
    p->show();
    if (khung) {
        khung->showMaximized();
        mdi->setActiveSubWindow(khung);
    }
    return p;
}

// A catalogue or document run modally, deleted when it closes. Its closing never ends the
// program: the window that ran it is still there (the login, say, whose parent is hidden).
template <class T, class... Args>
int hopThoai(Args &&... args)
{
    T *d = new T(std::forward<Args>(args)...);
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->setAttribute(Qt::WA_QuitOnClose, false);
    return d->exec();
}

// A separate top-level window, a new one on each use.
template <class T, class... Args>
T *cuaSoRieng(Args &&... args)
{
    QPointer<T> w = new T(std::forward<Args>(args)...);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    return w;
}

// A modeless dialog over the main window.
template <class T, class... Args>
T *hopThoaiKhongChan(Args &&... args)
{
    T *d = new T(std::forward<Args>(args)...);
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->show();
    return d;
}

// Run modally, then deleted (no delete-on-close mark).
template <class T, class... Args>
int hopThoaiXoaSau(Args &&... args)
{
    T *d = new T(std::forward<Args>(args)...);
    const int rc = d->exec();
    delete d;
    return rc;
}

} // namespace MoCuaSo

#endif
