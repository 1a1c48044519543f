/*
 * Slides a push button out to the left while a list panel slides in over the same 1400 ms. The
 * constructor builds two unparented animations and an empty group; the click slot sets the list's
 * final target and rectangles, hands both animations to the group and starts it. Because a group
 * owns what it is given, the destructor has to undo that before deleting.
 */
#include "dialognhanvienhieuung.h"
#include "ui_dialognhanvienhieuung.h"

#include "formdanhsachtuyen.h"

#include <QParallelAnimationGroup>
#include <QPropertyAnimation>

DialogNhanVienHieuUng::DialogNhanVienHieuUng(const QString &text, QWidget *parent)
    : QDialog(parent), ui(new Ui::DialogNhanVienHieuUng)
{
    ui->setupUi(this);
    m_text = text;
    listAnimation = new QPropertyAnimation;
    buttonAnimation = new QPropertyAnimation;
    animationGroup = new QParallelAnimationGroup;
    listForm = new FormDanhSachTuyen(ui->widget);
    listForm->setAttribute(Qt::WA_DeleteOnClose);

    buttonAnimation->setTargetObject(ui->pushButton);
    buttonAnimation->setPropertyName("geometry");
    buttonAnimation->setDuration(1400);
    // From x 200 to -200, the 100-wide button ends with its right edge at -100, wholly outside its
    // parent.
    buttonAnimation->setStartValue(QRect(200, 250, 100, 30));
    buttonAnimation->setEndValue(QRect(-200, 250, 100, 30));
    buttonAnimation->setEasingCurve(QEasingCurve::InExpo);

    // The button is only a first target here: the click slot points this animation at listForm and
    // replaces both rectangles.
    listAnimation->setTargetObject(ui->pushButton);
    listAnimation->setPropertyName("geometry");
    listAnimation->setDuration(1400);
    listAnimation->setStartValue(QRect(200, 0, 100, 150));
    listAnimation->setEndValue(QRect(0, 0, 100, 150));
    listAnimation->setEasingCurve(QEasingCurve::InExpo);
}

DialogNhanVienHieuUng::~DialogNhanVienHieuUng()
{
    // The group owns what it holds; take them back so that each is deleted once.
    for (QPropertyAnimation *a : {listAnimation.data(), buttonAnimation.data()})
        if (a && animationGroup->indexOfAnimation(a) >= 0)
            animationGroup->takeAnimation(animationGroup->indexOfAnimation(a));
    delete buttonAnimation.data();
    delete listAnimation.data();
    delete animationGroup;
}

void DialogNhanVienHieuUng::on_pushButton_clicked()
{
    if (!buttonAnimation || !listAnimation)
        return;
    buttonAnimation->setTargetObject(ui->pushButton);
    listForm->show();
    // The size is read at click time, so the panel fills ui->widget as it currently stands once x
    // reaches 0.
    const int w = ui->widget->width();
    const int h = ui->widget->height();
    listAnimation->setStartValue(QRect(200, 0, w, h));
    listAnimation->setEndValue(QRect(0, 0, w, h));
    listAnimation->setTargetObject(listForm);
    // An animation goes into the group once; later clicks find its index at 0 or above and just
    // start the group again.
    for (QPropertyAnimation *a : {listAnimation.data(), buttonAnimation.data()})
        if (animationGroup->indexOfAnimation(a) < 0)
            animationGroup->addAnimation(a);
    animationGroup->start(QAbstractAnimation::KeepWhenStopped);
}
