#ifndef CHOVE_H
#define CHOVE_H

// What the two start-up children of bench_khoidong share: an application that prints the
// monotonic clock (ns) once the first window it exposes has been painted, then ends its loop.

#include <QApplication>
#include <QEvent>
#include <QWindow>
#include <cstdio>
#include <time.h>

namespace ChoVe {

inline qint64 bayGioNs()
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

class UngDung : public QApplication
{
public:
    using QApplication::QApplication;

    // A widget window paints its backing store and flushes it while it handles its expose
    // event, so the window is on screen when that event returns.
    bool notify(QObject *o, QEvent *e) override
    {
        const bool r = QApplication::notify(o, e);
        if (!m_xong && e->type() == QEvent::Expose) {
            auto *w = qobject_cast<QWindow *>(o);
            if (w && w->isExposed()) {
                m_xong = true;
                printf("%lld\n", bayGioNs());
                fflush(stdout);
                exit(0);
            }
        }
        return r;
    }

private:
    bool m_xong = false;
};

} // namespace ChoVe

#endif
