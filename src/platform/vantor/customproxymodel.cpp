#include "customproxymodel.h"

CustomProxyModel::CustomProxyModel(QObject *parent) : QIdentityProxyModel(parent) {}

QVariant CustomProxyModel::data(const QModelIndex &index, int role) const
{
    return apDungDinhDang(index.column(), role, QIdentityProxyModel::data(index, role));
}
