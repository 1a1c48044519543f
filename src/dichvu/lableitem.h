#ifndef LABLEITEM_H
#define LABLEITEM_H

#include <QWidget>

namespace Ui {
class LableItem;
}

// A row of the checkable list popup: a left and a right text.
class LableItem : public QWidget
{
    Q_OBJECT
public:
    explicit LableItem(QWidget *parent = nullptr);
    ~LableItem() override;

    void setLeftText(const QString &text);
    void setRightText(const QString &text);
    QString leftText() const;
    QString rightText() const;

private:
    Ui::LableItem *ui;
};

#endif
