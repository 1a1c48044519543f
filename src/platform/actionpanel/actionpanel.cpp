/*
 * Stacks groups and other widgets in one column inside a scroll area that scrolls only vertically.
 * Everything added goes through addWidget(), whose counter m_soMuc is the next insert position in
 * the column.
 */
#include "actionpanel.h"
#include "actiongroup.h"

#include <QScrollArea>
#include <QVBoxLayout>

namespace QSint {

ActionPanel::ActionPanel(QWidget *parent) : QFrame(parent)
{
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    m_cuon = new QScrollArea(this);
    // The content follows the panel's width, so long entries wrap instead of running out of sight
    // with the horizontal bar off.
    m_cuon->setWidgetResizable(true);
    m_cuon->setFocusPolicy(Qt::NoFocus);   // its buttons are the stops; it follows them
    m_cuon->setFrameShape(QFrame::NoFrame);
    m_cuon->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *noiDung = new QWidget;
    noiDung->setObjectName(QStringLiteral("ActionPanelContent"));
    m_dan = new QVBoxLayout(noiDung);
    m_dan->setContentsMargins(4, 4, 4, 4);
    m_dan->setSpacing(6);
    m_cuon->setWidget(noiDung);
    l->addWidget(m_cuon);
}

ActionGroup *ActionPanel::createGroup(const QString &title, bool expandable)
{
    return createGroup(QPixmap(), title, expandable);
}

ActionGroup *ActionPanel::createGroup(const QPixmap &icon, const QString &title, bool expandable)
{
    auto *g = new ActionGroup(icon, title, expandable);
    addWidget(g);
    return g;
}

void ActionPanel::addWidget(QWidget *widget)
{
    // After two widgets and a stretch the counter is 2, so a third widget goes in at 2 and the
    // stretch moves to 3.
    if (widget)
        m_dan->insertWidget(m_soMuc++, widget);
}

void ActionPanel::addStretch(int stretch) { m_dan->addStretch(stretch); }

QList<ActionGroup *> ActionPanel::groups() const
{
    QList<ActionGroup *> ds;
    // A stretch item has no widget, and other widgets fail the cast, so both are passed over.
    for (int i = 0; i < m_dan->count(); ++i)
        if (auto *g = qobject_cast<ActionGroup *>(m_dan->itemAt(i)->widget()))
            ds << g;
    return ds;
}

} // namespace QSint
