#ifndef ACTIONPANEL_H
#define ACTIONPANEL_H

#include <QFrame>
#include <QList>

#include "actiongroup.h"

class QScrollArea;
class QVBoxLayout;

namespace QSint {

class ActionGroup;

// A scrollable navigation panel of titled groups of actions, laid out top to bottom.
class ActionPanel : public QFrame
{
    Q_OBJECT
public:
    explicit ActionPanel(QWidget *parent = nullptr);

    // A new group, owned by the panel, placed after the groups already there (and before
    // any stretch added at the end).
    ActionGroup *createGroup(const QString &title, bool expandable = true);
    ActionGroup *createGroup(const QPixmap &icon, const QString &title, bool expandable = true);
    // Any other widget, placed the same way.
    void addWidget(QWidget *widget);
    // A stretch at the end, so that the groups keep to the top.
    void addStretch(int stretch = 0);

    QList<ActionGroup *> groups() const;

private:
    QScrollArea *m_cuon;
    QVBoxLayout *m_dan;
    int m_soMuc = 0;
};

} // namespace QSint

#endif
