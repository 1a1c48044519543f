#ifndef TABCLDDONGMODELSC_H
#define TABCLDDONGMODELSC_H

#include "tabclddongmodelbg.h"

// Body or paint labour lines of a repair order (PHIEU_SUA_CHUA_CLD_DONG_SON): the
// quotation's lines with a group column at 1, priced alike.
class TabCldDongModelSC : public TabCldDongModelBG
{
    Q_OBJECT
public:
    explicit TabCldDongModelSC(QObject *parent = nullptr);
    Qt::ItemFlags flags(const QModelIndex &index) const override;
};

#endif
