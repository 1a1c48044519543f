/*
 * Forwards the two texts of a list row to the labels of its designer form, which keep them, so the
 * class holds no copy.
 */
#include "lableitem.h"
#include "ui_lableitem.h"

LableItem::LableItem(QWidget *parent) : QWidget(parent), ui(new Ui::LableItem)
{
    ui->setupUi(this);
}

LableItem::~LableItem() { delete ui; }

void LableItem::setLeftText(const QString &text) { ui->lableLeft->setText(text); }
void LableItem::setRightText(const QString &text) { ui->labelRight->setText(text); }
QString LableItem::leftText() const { return ui->lableLeft->text(); }
QString LableItem::rightText() const { return ui->labelRight->text(); }
