/*
 * Alignment and background are answered here from the index's column and row number alone; other
 * roles go to the source model through the base class.
 */
#include "cutomhosobaogiaproxy.h"

#include <QBrush>
#include <QColor>

CutomHoSoBaoGiaProxy::CutomHoSoBaoGiaProxy(QObject *parent) : QIdentityProxyModel(parent) {}

QVariant CutomHoSoBaoGiaProxy::data(const QModelIndex &index, int role) const
{
    if (role == Qt::TextAlignmentRole)
        return index.column() == 2 ? int(Qt::AlignLeft) : int(Qt::AlignCenter);
    if (role == Qt::BackgroundRole)
        return QBrush(index.row() % 2 ? QColor(241, 241, 241, 255) : QColor(Qt::white));
    return QAbstractProxyModel::data(index, role);
}
