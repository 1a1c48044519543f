#ifndef DUNGLANDAU_H
#define DUNGLANDAU_H

#include "common.h"

#include <QDate>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>

// What the program's main windows share before their designer part exists: the two permanent
// status labels (the connection's, then the user's "Bạn chưa đăng nhập"), which the login may
// write first, and the building of that part when the window is first polished.
class DungLanDau
{
    // First: building the labels below already sends the window events that suKien reads.
    bool m_daDung = false;
    QMainWindow *const m_w;

public:
    explicit DungLanDau(QMainWindow *w) : m_w(w), phu(new QLabel(w)), chinh(new QLabel(w))
    {
        Common::NAM_HIEN_TAI = QDate::currentDate().year();
        chinh->setText(QStringLiteral("Bạn chưa đăng nhập"));
        w->statusBar()->addPermanentWidget(phu, 0);
        w->statusBar()->addPermanentWidget(chinh, 0);
    }

    // From the window's event(): true for a polish request to drop (every new widget posts
    // one; the window waits to be shown instead). At the first polish dung() builds the part
    // once, and the labels go onto the status bar it made.
    template <class F>
    bool suKien(QEvent *e, F dung)
    {
        if (m_daDung)
            return false;
        if (e->type() == QEvent::PolishRequest)
            return true;
        if (e->type() == QEvent::Polish) {
            m_daDung = true;
            // setupUi replaces the status bar, and the old one takes its children with it.
            phu->setParent(m_w);
            chinh->setParent(m_w);
            dung();
            m_w->statusBar()->addPermanentWidget(phu, 0);
            m_w->statusBar()->addPermanentWidget(chinh, 0);
        }
        return false;
    }

    QLabel *const phu;
    QLabel *const chinh;
};

#endif
