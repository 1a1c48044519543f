/*
 * Copies the CHAMCONG rows of one period into memory in the constructor and then answers the view
 * from that copy. Later changes in the table show only in a newly built model.
 */
#include "danhsachchamcongabstractmodel.h"

#include <QBrush>
#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

DanhSachChamCongAbstractModel::DanhSachChamCongAbstractModel(int kyId) : m_kyId(kyId)
{
    QSqlQuery q;
    // Each row is read once and in order, so the driver need not cache the result.
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("select * from CHAMCONG where KYID = ?"));
    q.addBindValue(kyId);
    if (!q.exec()) {
        qWarning() << "Loi danh sach cham cong:" << q.lastError().text();
        return;
    }
    // Taken from the result itself, so an empty period still has its columns. After a failed query
    // it stays 0.
    m_soCot = q.record().count();
    while (q.next()) {
        QVector<QVariant> d(m_soCot);
        for (int c = 0; c < m_soCot; ++c)
            d[c] = q.value(c);
        m_dong.append(std::move(d));
    }
}

DanhSachChamCongAbstractModel::~DanhSachChamCongAbstractModel() = default;

int DanhSachChamCongAbstractModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_dong.size();
}

int DanhSachChamCongAbstractModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_soCot;
}

QVariant DanhSachChamCongAbstractModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_dong.size() || index.column() >= m_soCot)
        return QVariant();
    if (role == Qt::BackgroundRole)
        return QBrush(Qt::white);
    if (role != Qt::DisplayRole)
        return QVariant();
    return m_dong.at(index.row()).at(index.column());
}

QVariant DanhSachChamCongAbstractModel::headerData(int, Qt::Orientation, int) const
{
    return QVariant();
}
