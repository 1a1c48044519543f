/*
 * Reads each value through the identity proxy first, then lets apDungDinhDang reshape it for its
 * column and role.
 */
#include "customproxymodel.h"

CustomProxyModel::CustomProxyModel(QObject *parent) : QIdentityProxyModel(parent)
{
    // Setting another source also ends in modelReset, so names remembered from the former model
    // are dropped too.
    connect(this, &QAbstractItemModel::modelReset, this, [this] { quenTenCot(); });
    connect(this, &QAbstractItemModel::columnsInserted, this, [this] { quenTenCot(); });
    connect(this, &QAbstractItemModel::columnsRemoved, this, [this] { quenTenCot(); });
}

QVariant CustomProxyModel::data(const QModelIndex &index, int role) const
{
    return apDungDinhDang(sourceModel(), index.column(), role, QIdentityProxyModel::data(index, role));
}

CustomProxyModel *CustomProxyModel::chiNgay(QAbstractItemModel *nguon, QObject *cha)
{
    auto *p = new CustomProxyModel(cha);
    p->setIsAutoDetectNumber(false);
    p->setSourceModel(nguon);
    return p;
}
