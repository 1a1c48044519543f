#ifndef KHUNGCON_H
#define KHUNGCON_H

#include <QMdiSubWindow>

// A register's sub-window: Tab past its last field (Shift+Tab before its first) goes on to the
// main window's tool bar or panel instead of round the sub-window again.
class KhungCon : public QMdiSubWindow
{
    Q_OBJECT
public:
    explicit KhungCon(QWidget *parent = nullptr);

protected:
    bool focusNextPrevChild(bool next) override;
};

#endif
