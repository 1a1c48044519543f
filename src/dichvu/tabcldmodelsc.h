#ifndef TABCLDMODELSC_H
#define TABCLDMODELSC_H

#include "tabcldmodelbg.h"

// Labour lines of a repair order (PHIEU_SUA_CHUA_CONG_LD): the quotation's labour lines in
// the same column order, priced alike, except that a quantity or discount keeps the line's unit
// price; the technician's name is typed in too.
class TabCldModelSC : public TabCldModelBG
{
    Q_OBJECT
public:
    explicit TabCldModelSC(QObject *parent = nullptr);
    Qt::ItemFlags flags(const QModelIndex &index) const override;
};

#endif
