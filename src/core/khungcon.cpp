/*
 * Lets Tab leave a sub-window at its ends for the button ChuoiTab finds in the main window;
 * without stops or such a button, Qt's own order applies.
 */
#include "khungcon.h"

#include "chuoitab.h"

#include <QApplication>

KhungCon::KhungCon(QWidget *parent) : QMdiSubWindow(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
}

bool KhungCon::focusNextPrevChild(bool next)
{
    const QWidgetList diem = ChuoiTab::diemDung(this);
    QWidget *f = QApplication::focusWidget();
    if (!diem.isEmpty() && f == (next ? diem.last() : diem.first()))
        if (QWidget *b = ChuoiTab::nutThanh(window(), next)) {
            b->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    return QMdiSubWindow::focusNextPrevChild(next);
}
