#include "danhsachchamcongabstractmodel.h"

#include <QBrush>
#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

DanhSachChamCongAbstractModel::DanhSachChamCongAbstractModel(int kyId)
    : m_kyId(kyId), m_query(new QSqlQuery)
{
    m_query->prepare(QStringLiteral("select * from CHAMCONG where KYID = ?"));
    m_query->addBindValue(kyId);
    m_ok = m_query->exec();
    if (!m_ok)
        qWarning() << "Loi danh sach cham cong:" << m_query->lastError().text();
}

DanhSachChamCongAbstractModel::~DanhSachChamCongAbstractModel()
{
    m_query->clear();
    delete m_query;
}

int DanhSachChamCongAbstractModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid() || !m_ok)
        return 0;
    return qMax(0, m_query->size());
}

int DanhSachChamCongAbstractModel::columnCount(const QModelIndex &parent) const
{
    if (parent.isValid() || !m_ok)
        return 0;
    return m_query->record().count();
}

QVariant DanhSachChamCongAbstractModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    if (role == Qt::BackgroundRole)
        return QBrush(Qt::white);
    if (role != Qt::DisplayRole || !m_query->seek(index.row()))
        return QVariant();
    return m_query->value(index.column());
}

QVariant DanhSachChamCongAbstractModel::headerData(int, Qt::Orientation, int) const
{
    return QVariant();
}
