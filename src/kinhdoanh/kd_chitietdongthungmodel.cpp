#include "kd_chitietdongthungmodel.h"

#include <QBrush>
#include <QSqlDatabase>

ChiTietDongThungModelCoSo::ChiTietDongThungModelCoSo(int cotMa, int cotTen, int cotQuyCach, int cotThayDoi,
                                                     QObject *parent)
    : QSqlTableModel(parent, QSqlDatabase::database()), m_cotMa(cotMa), m_cotTen(cotTen),
      m_cotQuyCach(cotQuyCach), m_cotThayDoi(cotThayDoi)
{
}

QVariant ChiTietDongThungModelCoSo::data(const QModelIndex &index, int role) const
{
    if (role == Qt::BackgroundRole)
        return QBrush(mauNen(index));
    return QSqlTableModel::data(index, role);
}

QVariant ChiTietDongThungModelCoSo::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole) {
        if (section == m_cotMa)
            return tr("Chi tiết thùng ID");
        if (section == m_cotTen)
            return tr("Tên chi tiết");
        if (section == m_cotQuyCach)
            return tr("Quy cách");
    }
    return QSqlTableModel::headerData(section, orientation, role);
}

QColor ChiTietDongThungModelCoSo::mauNen(const QModelIndex &index) const
{
    const QVariant co = QSqlTableModel::data(this->index(index.row(), m_cotThayDoi), Qt::DisplayRole);
    return co.toBool() ? QColor(76, 194, 255, 255) : QColor(Qt::white);
}

KD_ChiTietDongThungModel::KD_ChiTietDongThungModel(QObject *parent)
    : ChiTietDongThungModelCoSo(0, 5, 6, 9, parent)
{
}

KD_DNChiTietDongThungModel::KD_DNChiTietDongThungModel(QObject *parent)
    : ChiTietDongThungModelCoSo(1, 4, 5, 8, parent)
{
}
