/*
 * Answers the background role from the row number alone, ignoring the source's own background;
 * rows without a colour turn white.
 */
#include "chamcongproxybackground.h"

#include <QBrush>
#include <QColor>

ChamCongProxyBackground::ChamCongProxyBackground(QObject *parent) : QIdentityProxyModel(parent) {}

QVariant ChamCongProxyBackground::data(const QModelIndex &index, int role) const
{
    if (role != Qt::BackgroundRole)
        return QIdentityProxyModel::data(index, role);
    // Rows count from 0: case 1 is the second row.
    switch (index.row()) {
    case 1:
        return QBrush(QColor(102, 153, 255));
    case 7:
        return QBrush(QColor(240, 168, 204));
    case 12:
        return QBrush(QColor(204, 153, 255));
    default:
        return QBrush(Qt::white);
    }
}
