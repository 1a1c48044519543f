/*
 * Builds foldable groups of action buttons, each group a header above a body. Both group
 * constructors store the expandable flag and hand over to dung(), which creates the widgets;
 * entries become children of the body, so folding only has to hide that one frame. The entry
 * button does its own measuring and painting: le() works out the room around the text, and the
 * size, wrapping and paint code all start from it.
 */
#include "actiongroup.h"
#include "../vantor/bolocsukien.h"

#include <QAction>
#include <QActionEvent>
#include <QBoxLayout>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QStyleOptionToolButton>
#include <QStylePainter>

namespace QSint {

ActionLabel::ActionLabel(QAction *action, QWidget *parent) : QToolButton(parent)
{
    setDefaultAction(action);
    setAutoRaise(true);
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    // Preferred, unlike a tool button's usual fixed policy, lets a narrow panel squeeze the entry
    // down to minimumSizeHint(), which is when its text wraps.
    QSizePolicy chinh(QSizePolicy::Preferred, QSizePolicy::Preferred);
    chinh.setHeightForWidth(true);
    setSizePolicy(chinh);
    // actionEvent() only hears of later changes, so an action that is already hidden has to be
    // handled here.
    if (action && !action->isVisible())
        setVisible(false);
}

// The difference between the stock hint and the bare text: a hint 120 wide around a text of 90
// gives 30. It is cut off at 0, so callers never subtract a negative room.
QSize ActionLabel::le() const
{
    const QSize mot = QToolButton::sizeHint();
    return {qMax(0, mot.width() - fontMetrics().horizontalAdvance(text())), qMax(0, mot.height() - fontMetrics().height())};
}

QSize ActionLabel::minimumSizeHint() const
{
    // The longest word on a line of its own.
    int tu = 0;
    for (const QString &t : text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
        tu = qMax(tu, fontMetrics().horizontalAdvance(t));
    return {tu + le().width(), QToolButton::sizeHint().height()};
}

// A text that fits beside le() takes the stock height. Otherwise it is measured word-wrapped in
// what is left: with a room of 30 and a width of 130, a text of 200 is wrapped at 100. The 100000
// only leaves the height unbounded, and qMax keeps the wrapping width at 1 or more.
int ActionLabel::heightForWidth(int width) const
{
    const QSize l = le();
    if (fontMetrics().horizontalAdvance(text()) <= width - l.width())
        return QToolButton::sizeHint().height();
    const QRect r = fontMetrics().boundingRect(QRect(0, 0, qMax(1, width - l.width()), 100000), Qt::TextWordWrap, text());
    return qMax(QToolButton::sizeHint().height(), r.height() + l.height());
}

void ActionLabel::paintEvent(QPaintEvent *)
{
    QStylePainter p(this);
    QStyleOptionToolButton o;
    initStyleOption(&o);
    const QString chu = o.text;
    // Emptied so that the style paints no text of its own beneath the wrapped one drawn last.
    o.text.clear();
    p.drawComplexControl(QStyle::CC_ToolButton, o);
    const QSize l = le();
    QRect r = rect().adjusted(l.width() / 2, l.height() / 2, -(l.width() - l.width() / 2), -(l.height() - l.height() / 2));
    if (!o.icon.isNull()) {
        const int rong = o.iconSize.width() + 4;
        // Moves the left edge from half the room to exactly rong: a 16 wide icon gives 20, so the
        // icon starts at 0 and the text at 20.
        r.adjust(rong - l.width() / 2, 0, 0, 0);
        o.icon.paint(&p, QRect(r.left() - rong, r.top(), o.iconSize.width(), r.height()), Qt::AlignCenter,
                     isEnabled() ? QIcon::Normal : QIcon::Disabled);
    }
    p.setPen(o.palette.color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    const bool motDong = fontMetrics().horizontalAdvance(chu) <= r.width();
    p.drawText(r, (motDong ? Qt::TextSingleLine : Qt::TextWordWrap) | Qt::AlignLeft | Qt::AlignVCenter, chu);
}

void ActionLabel::actionEvent(QActionEvent *event)
{
    QToolButton::actionEvent(event);
    // The tool button follows every state of its action but whether it is shown.
    if (event->type() == QEvent::ActionChanged && event->action() == defaultAction())
        setVisible(defaultAction()->isVisible());
}

ActionGroup::ActionGroup(const QString &title, bool expandable, QWidget *parent) : QWidget(parent)
{
    // Set before dung(), which reads it for the fold button and the cursor.
    m_moRong = expandable;
    dung(QPixmap(), title);
}

ActionGroup::ActionGroup(const QPixmap &icon, const QString &title, bool expandable, QWidget *parent)
    : QWidget(parent)
{
    m_moRong = expandable;
    dung(icon, title);
}

void ActionGroup::dung(const QPixmap &icon, const QString &title)
{
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 4);
    l->setSpacing(0);

    m_dau = new QWidget(this);
    m_dau->setObjectName(QStringLiteral("ActionGroupHeader"));
    auto *ld = new QHBoxLayout(m_dau);
    ld->setContentsMargins(4, 4, 4, 4);
    m_bieuTuong = new QLabel(m_dau);
    m_bieuTuong->setPixmap(icon);
    m_bieuTuong->setVisible(!icon.isNull());
    m_tieuDe = new QLabel(title, m_dau);
    QFont f = m_tieuDe->font();
    f.setBold(true);
    m_tieuDe->setFont(f);
    // A long title wraps rather than pushing the fold button out of a narrow panel.
    m_tieuDe->setWordWrap(true);
    m_tieuDe->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_nutGap = new QToolButton(m_dau);
    m_nutGap->setAutoRaise(true);
    // Up stands for unfolded, the state a new group starts in; setExpanded() changes arrow and
    // body together.
    m_nutGap->setArrowType(Qt::UpArrow);
    m_nutGap->setVisible(m_moRong);
    connect(m_nutGap, &QToolButton::clicked, this, &ActionGroup::showHide);
    ld->addWidget(m_bieuTuong);
    ld->addWidget(m_tieuDe, 1);
    ld->addWidget(m_nutGap);
    // A left click on the header folds or unfolds the group.
    QPointer<ActionGroup> nhom(this);
    // Clicks on the icon and title labels pass up to the header, while the fold button takes its
    // own, so one click does not toggle twice. The guarded pointer covers events that come when
    // the group is already gone.
    m_dau->installEventFilter(new BoLocHam(m_dau, {QEvent::MouseButtonRelease}, [nhom](QObject *, QEvent *e) {
        if (!nhom || static_cast<QMouseEvent *>(e)->button() != Qt::LeftButton)
            return false;
        nhom->showHide();
        return true;
    }));
    m_dau->setCursor(m_moRong ? Qt::PointingHandCursor : Qt::ArrowCursor);

    m_than = new QFrame(this);
    m_than->setObjectName(QStringLiteral("ActionGroupBody"));
    m_bo = new QVBoxLayout(m_than);
    m_bo->setContentsMargins(8, 2, 4, 2);
    m_bo->setSpacing(0);

    l->addWidget(m_dau);
    l->addWidget(m_than);
}

ActionLabel *ActionGroup::addAction(QAction *action, bool addToLayout, bool addStretch)
{
    if (!action)
        return nullptr;
    // The body is the parent even without a layout place, so the entry is owned by the group and
    // folds with it until the caller moves it elsewhere.
    auto *nhan = new ActionLabel(action, m_than);
    if (addToLayout)
        themVaoThan(nhan, addStretch);
    return nhan;
}

bool ActionGroup::addWidget(QWidget *widget, bool addToLayout, bool addStretch)
{
    if (!widget)
        return false;
    widget->setParent(m_than);
    if (addToLayout)
        themVaoThan(widget, addStretch);
    return true;
}

// Without a stretch the widget goes straight into the body's column and may use its full width;
// with one it gets a row of its own, whose spare space goes to the stretch.
void ActionGroup::themVaoThan(QWidget *widget, bool addStretch)
{
    if (!addStretch) {
        m_bo->addWidget(widget);
        return;
    }
    auto *hang = new QHBoxLayout;
    hang->setContentsMargins(0, 0, 0, 0);
    hang->addWidget(widget);
    hang->addStretch();
    m_bo->addLayout(hang);
}

QBoxLayout *ActionGroup::groupLayout() const { return m_bo; }
QString ActionGroup::headerText() const { return m_tieuDe->text(); }
void ActionGroup::setHeaderText(const QString &text) { m_tieuDe->setText(text); }

QPixmap ActionGroup::headerIcon() const
{
    return m_bieuTuong->pixmap(Qt::ReturnByValue);
}

void ActionGroup::setExpandable(bool expandable)
{
    m_moRong = expandable;
    m_nutGap->setVisible(expandable);
    m_dau->setCursor(expandable ? Qt::PointingHandCursor : Qt::ArrowCursor);
    // Without the button and the header click a folded group could not be opened by the user, so
    // it is unfolded first.
    if (!expandable)
        setExpanded(true);
}

// Asks isHidden() rather than isVisible(), because the body of an unfolded group is not visible
// either while its window is not shown.
bool ActionGroup::isExpanded() const { return !m_than->isHidden(); }

void ActionGroup::setExpanded(bool expanded)
{
    m_than->setVisible(expanded);
    m_nutGap->setArrowType(expanded ? Qt::UpArrow : Qt::DownArrow);
}

void ActionGroup::showHide()
{
    if (m_moRong)
        setExpanded(!isExpanded());
}

} // namespace QSint
