#ifndef SECTION_H
#define SECTION_H

#include <QWidget>

class QFrame;
class QGridLayout;
class QLayout;
class QParallelAnimationGroup;
class QScrollArea;
class QToolButton;

// A title row whose button folds a content area open and shut with an animation.
class Section : public QWidget
{
    Q_OBJECT
public:
    explicit Section(const QString &title = QString(), int animationDuration = 100,
                     QWidget *parent = nullptr);

    // The section takes the layout over; a previous one is deleted.
    void setContentLayout(QLayout *contentLayout);

private:
    QGridLayout *mainLayout;
    QToolButton *toggleButton;
    QFrame *headerLine;
    QParallelAnimationGroup *toggleAnimation;
    QScrollArea *contentArea;
    int animationDuration;
};

#endif
