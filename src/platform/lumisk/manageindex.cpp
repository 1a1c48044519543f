/*
 * Draws the next key of a table through common::getIndex: the two-argument call finds the column
 * of a one-column primary key and passes it to the three-argument one, which does the draw.
 */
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
    return getNextIndexCode(table, prefix, khoa.fieldName(0));
}

QString ManageIndex::getNextIndexCode(const QString &table, const QString &prefix, const QString &column)
{
    const QString ma = common::getIndex(table, prefix, column, true);
    // Success clears m_loi, so an earlier error is not reported again.
    m_loi = ma.isEmpty() ? common::lastError() : QString();
    return ma;
}
