/*
 * Builds the table's SELECT from the database's own column list, so one column can be blanked
 * while positions stay fixed, and refuses edits to two columns.
 */
#include "bangtaikhoan.h"

#include <QSqlDriver>
#include <QSqlField>
#include <QSqlRecord>

BangTaiKhoan::BangTaiKhoan(QObject *parent, const QSqlDatabase &db) : MoHinhBang(parent, db) {}

Qt::ItemFlags BangTaiKhoan::flags(const QModelIndex &index) const
{
    Qt::ItemFlags f = QSqlTableModel::flags(index);
    if (index.column() == COT_USERNAME || index.column() == COT_MAT_KHAU)
        f &= ~Qt::ItemIsEditable;
    return f;
}

bool BangTaiKhoan::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // The flags only keep views from opening an editor; a direct call from code is stopped here.
    if (role == Qt::EditRole && (index.column() == COT_USERNAME || index.column() == COT_MAT_KHAU))
        return false;
    return QSqlTableModel::setData(index, value, role);
}

bool BangTaiKhoan::selectRow(int)
{
    return true;
}

QString BangTaiKhoan::selectStatement() const
{
    // With an empty statement, select() fails without running a query.
    if (tableName().isEmpty())
        return {};
    QSqlDriver *drv = database().driver();
    const QSqlRecord rec = database().record(tableName());
    QStringList cols;
    for (int i = 0; i < rec.count(); ++i) {
        const QString ten = drv->escapeIdentifier(rec.fieldName(i), QSqlDriver::FieldName);
        // The alias keeps the column's name and place, so index 1 still means this column.
        cols << (i == COT_MAT_KHAU ? QStringLiteral("NULL AS ") + ten : ten);
    }
    QString sql = QStringLiteral("SELECT ") + cols.join(QStringLiteral(", ")) + QStringLiteral(" FROM ")
                  + drv->escapeIdentifier(tableName(), QSqlDriver::TableName);
    if (!filter().isEmpty())
        sql += QStringLiteral(" WHERE ") + filter();
    // The clause already contains its ORDER BY keywords, unlike the filter, which lacks WHERE.
    const QString order = orderByClause();
    if (!order.isEmpty())
        sql += QLatin1Char(' ') + order;
    return sql;
}
