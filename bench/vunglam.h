#ifndef VUNGLAM_H
#define VUNGLAM_H

#include "benchsupport.h"
#include "mocuaso.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

// The lists' benchmarks: the program's side opened in a main window's work area.
namespace Bench {

// A main window's work area, shown once and kept: the program's side of a list opens its form
// there as the main windows open it (MoCuaSo::cuaSoCon), maximised in its sub-window.
inline QMdiArea *vungLam()
{
    static QMainWindow *cua = [] {
        auto *c = new QMainWindow;
        // A menu bar, as the main windows have: a maximised sub-window puts its buttons there
        // and draws neither its title bar nor its frame.
        for (const char *ten : {"Danh mục", "Cài đặt", "Admin", "Tài khoản của tôi"})
            c->menuBar()->addMenu(QString::fromUtf8(ten));
        c->setCentralWidget(new QMdiArea);
        c->resize(1280, 720);
        veXong(c);
        return c;
    }();
    return static_cast<QMdiArea *>(cua->centralWidget());
}

// The form T opened in the work area as a main window opens it, returned once painted.
template <class T, class... Args>
T *moHoSo(Args &&... args)
{
    // The user opens it from the main window, active: after a bare side's window closed, the
    // window system gives the activation back only later, and the form would repaint for it.
    QWidget *cua = vungLam()->window();
    if (!cua->isActiveWindow())
        QApplication::setActiveWindow(cua);
    QPointer<T> p;
    MoCuaSo::cuaSoCon(vungLam(), p, std::forward<Args>(args)...);
    if (p)
        veXong(vungLam()->window());
    return p;
}

// A form moHoSo opened, its sub-window closed and both deleted.
inline void dongHoSo(QWidget *f)
{
    if (!f)
        return;
    if (auto *khung = qobject_cast<QMdiSubWindow *>(f->parentWidget()))
        khung->close();
    else
        f->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // What the closing left (the work area's activation) is handled before the next side starts.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// soLan pairs: the register F built until painted against its statements bare (TranHoSo), in
// turn (luotCap), each side's timed span counted under callgrind as ten. Prints moTa, both medians and the rows, the
// goal line ten and the time line; false when the bare failed or the sides listed other rows.
// dem(form) gives the form's list models.
template <class F, class Dem>
bool soSanhHoSo(const char *moTa, const char *ten, const QVector<QPair<QString, int>> &lenh, Dem dem, int soLan,
                double mucTieu, bool coGioiHan)
{
    QVector<double> hoSo, tho;
    int demHs = 0, demTho = 0;
    bool ok = true;
    QSize co;
    vungLam();
    // Each side's instructions are counted over its timed span, as its time is taken: what is
    // put away after is neither timed nor counted.
    for (int lan = 0; lan < soLan && ok; ++lan)
        luotCap(
            lan,
            [&] {
                QElapsedTimer t;
                batDem();
                t.start();
                F *h = moHoSo<F>();
                hoSo << t.nsecsElapsed() / 1e6;
                ketDem(ten, true);
                ok = ok && h;
                if (!h)
                    return;
                co = coBang(h);
                demHs = dem(*h);
                dongHoSo(h);
            },
            [&] {
                QElapsedTimer t;
                batDem();
                t.start();
                TranHoSo b;
                ok = ok && b.ve(lenh, co);
                tho << t.nsecsElapsed() / 1e6;
                ketDem(ten, false);
                demTho = 0;
                for (const auto &m : b.m)
                    demTho += demHet({m.get()});
            });
    if (!ok)
        return false;
    printf("%s; %d runs a side\n", moTa, soLan);
    printf("register %.1f ms, plain view %.1f ms (medians); rows %d/%d\n", trungVi(hoSo), trungVi(tho), demHs,
           demTho);
    inMucTieu(ten, tyLeTrungVi(hoSo, tho), mucTieu);
    inThoiGian(ten, trungVi(hoSo), demHs, coGioiHan);
    return demHs == demTho;
}

} // namespace Bench

#endif
