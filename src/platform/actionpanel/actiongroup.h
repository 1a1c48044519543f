#ifndef ACTIONGROUP_H
#define ACTIONGROUP_H

#include <QPixmap>
#include <QToolButton>
#include <QWidget>

class QAction;
class QBoxLayout;
class QFrame;
class QLabel;

namespace QSint {

// One entry of a group: a flat button that shows its action (text, icon, tool tip, enabled
// and visible state follow it) and triggers it when clicked. A text wider than the panel
// wraps at its spaces onto further lines.
class ActionLabel : public QToolButton
{
    Q_OBJECT
public:
    explicit ActionLabel(QAction *action, QWidget *parent = nullptr);

    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void actionEvent(QActionEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // The room the button takes beside its text: frame, padding and icon.
    QSize le() const;
};

// A titled group of entries under a header with an optional icon. An expandable group
// folds and unfolds when its header is clicked.
class ActionGroup : public QWidget
{
    Q_OBJECT
public:
    explicit ActionGroup(const QString &title, bool expandable = true, QWidget *parent = nullptr);
    ActionGroup(const QPixmap &icon, const QString &title, bool expandable = true, QWidget *parent = nullptr);

    // The entry for the action. addToLayout false: the caller places the returned entry
    // itself. addStretch: the entry keeps its own width, with space after it.
    ActionLabel *addAction(QAction *action, bool addToLayout = true, bool addStretch = true);
    // A label or any other widget in the group's body.
    bool addWidget(QWidget *widget, bool addToLayout = true, bool addStretch = true);
    QBoxLayout *groupLayout() const;

    QString headerText() const;
    void setHeaderText(const QString &text);
    QPixmap headerIcon() const;

    bool isExpandable() const { return m_moRong; }
    void setExpandable(bool expandable);
    bool isExpanded() const;

public slots:
    void setExpanded(bool expanded);
    // Folds an unfolded group and unfolds a folded one (expandable groups only).
    void showHide();

private:
    void dung(const QPixmap &icon, const QString &title);
    void themVaoThan(QWidget *widget, bool addStretch);

    QWidget *m_dau = nullptr;
    QLabel *m_bieuTuong = nullptr;
    QLabel *m_tieuDe = nullptr;
    QToolButton *m_nutGap = nullptr;
    QFrame *m_than = nullptr;
    QBoxLayout *m_bo = nullptr;
    bool m_moRong = true;
};

} // namespace QSint

#endif
