#ifndef TABVTDSMODELSC_H
#define TABVTDSMODELSC_H

#include "tabvtdsmodel.h"

// Body or paint material lines of a repair order (PHIEU_SUA_CHUA_VT_DS), priced as on the
// quotation; a line marked for temporary issue or owed to the customer is locked, and the
// body/paint flag (17) is a check box.
class TabVtDSModelSC : public TabVtDSModel
{
    Q_OBJECT
public:
    explicit TabVtDSModelSC(QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

protected:
    float giamDong(int row) const override;
};

#endif
