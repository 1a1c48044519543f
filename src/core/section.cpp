/*
 * One animation group runs forwards to unfold the section and backwards to fold it, driven by the
 * button's checked state. The constructor creates the animations without heights;
 * setContentLayout() measures the content and gives them their durations and end points, so it has
 * to be called again when another layout is to be shown.
 */
#include "section.h"

#include <QFrame>
#include <QGridLayout>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QToolButton>

Section::Section(const QString &title, int animationDuration, QWidget *parent)
    : QWidget(parent), mainLayout(new QGridLayout(this)), toggleButton(new QToolButton(this)),
      headerLine(new QFrame(this)), toggleAnimation(new QParallelAnimationGroup(this)),
      contentArea(new QScrollArea(this)), animationDuration(animationDuration)
{
    toggleButton->setStyleSheet(QStringLiteral("QToolButton {border: none;}"));
    toggleButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    toggleButton->setArrowType(Qt::RightArrow);
    toggleButton->setText(title);
    toggleButton->setCheckable(true);
    toggleButton->setChecked(false);

    headerLine->setFrameShape(QFrame::HLine);
    headerLine->setFrameShadow(QFrame::Sunken);
    headerLine->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);

    contentArea->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    contentArea->setFocusPolicy(Qt::NoFocus);
    // A height limit of 0 starts the area folded, in step with the unchecked button and its right
    // arrow.
    contentArea->setMaximumHeight(0);
    contentArea->setMinimumHeight(0);

    // The order counts: setContentLayout() takes the last animation for the content area's and the
    // ones before it for the section's own height.
    toggleAnimation->addAnimation(new QPropertyAnimation(this, "minimumHeight"));
    toggleAnimation->addAnimation(new QPropertyAnimation(this, "maximumHeight"));
    toggleAnimation->addAnimation(new QPropertyAnimation(contentArea, "maximumHeight"));

    mainLayout->setVerticalSpacing(0);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->addWidget(toggleButton, 0, 0, 1, 1, Qt::AlignLeft);
    mainLayout->addWidget(headerLine, 0, 2, 1, 1);
    mainLayout->addWidget(contentArea, 1, 0, 1, 3);
    setLayout(mainLayout);

    connect(toggleButton, &QToolButton::clicked, this, [this](bool on) {
        toggleButton->setArrowType(on ? Qt::DownArrow : Qt::RightArrow);
        toggleAnimation->setDirection(on ? QAbstractAnimation::Forward : QAbstractAnimation::Backward);
        // A click during a run only reverses the direction, and the heights turn back from where
        // they are.
        toggleAnimation->start();
    });
}

void Section::setContentLayout(QLayout *contentLayout)
{
    // A widget that has a layout does not accept another, so the old one goes first. The new one
    // must not be null, as its size is read below.
    delete contentArea->layout();
    contentArea->setLayout(contentLayout);
    // The height without the content. Folded with a title row of 20 and a content of 100, shut is
    // 20 - 0: the section moves from 20 to 120 and the area from 0 to 100.
    const int shut = sizeHint().height() - contentArea->maximumHeight();
    const int contentHeight = contentLayout->sizeHint().height();
    for (int i = 0; i < toggleAnimation->animationCount() - 1; ++i) {
        auto *a = static_cast<QPropertyAnimation *>(toggleAnimation->animationAt(i));
        a->setDuration(animationDuration);
        a->setStartValue(shut);
        a->setEndValue(shut + contentHeight);
    }
    auto *last = static_cast<QPropertyAnimation *>(toggleAnimation->animationAt(toggleAnimation->animationCount() - 1));
    last->setDuration(animationDuration);
    last->setStartValue(0);
    last->setEndValue(contentHeight);
}
