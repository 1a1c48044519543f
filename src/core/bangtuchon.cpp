/*
 * Replaces the table model's SELECT with a given statement, adding the filter and sort order, and
 * falls back to the table's own when none is set.
 */
#include "bangtuchon.h"

#include "sqlrelationaltablemodel.h"

#include <QSqlDriver>
#include <QSqlField>

BangTuChon::BangTuChon(QObject *parent, QSqlDatabase db) : MoHinhBang(parent, db)
{
    ghiVanBanDungHop(this);
}

QString BangTuChon::selectStatement() const
{
    if (m_cauChon.isEmpty())
        return QSqlTableModel::selectStatement();
    QString sql = m_cauChon;
    // The statement set must not end in a WHERE clause of its own, as this adds one.
    if (!filter().isEmpty())
        sql += QStringLiteral(" WHERE (") + filter() + QLatin1Char(')');
    const QString order = orderByClause();
    if (!order.isEmpty())
        sql += QLatin1Char(' ') + order;
    return sql;
}

QString BangTuChon::dieuKienBang(const QString &column, const QString &value, QSqlDatabase db)
{
    QSqlField f(QString(), QVariant::String);
    f.setValue(value);
    return column + QStringLiteral(" = ") + db.driver()->formatValue(f);
}
