#include "manageindex.h"

#include "common.h"

#include <QDebug>
#include <QSqlDatabase>
#include <QSqlIndex>

ManageIndex::ManageIndex() = default;

ManageIndex::~ManageIndex() = default;

QString ManageIndex::getNextIndexCode(const QString &table, const QString &prefix)
{
    const QSqlIndex khoa = QSqlDatabase::database().primaryIndex(table);
    if (khoa.count() != 1) {
        m_loi = QStringLiteral("Bảng %1 không có khóa chính một cột").arg(table);
        qWarning() << "getNextIndexCode:" << m_loi;
        return {};
    }
    const QString ma = common::getIndex(table, prefix, khoa.fieldName(0), true);
    m_loi = ma.isEmpty() ? common::lastError() : QString();
    return ma;
}
