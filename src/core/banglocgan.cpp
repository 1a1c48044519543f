/*
 * Runs the table's SELECT as a prepared query when filter values are held, and through the base
 * class when there are none. datLoc and setFilter only set up the state; select() reads the rows.
 */
#include "banglocgan.h"

#include <QSqlError>
#include <QSqlQuery>

BangLocGan::BangLocGan(QObject *parent, QSqlDatabase db) : MoHinhBang(parent, db) {}

void BangLocGan::datLoc(const QString &dieuKien, const QVariantList &giaTri)
{
    QSqlTableModel::setFilter(dieuKien);
    m_giaTri = giaTri;
}

void BangLocGan::setFilter(const QString &filter)
{
    QSqlTableModel::setFilter(filter);
    m_giaTri.clear();
}

bool BangLocGan::select()
{
    if (m_giaTri.isEmpty())
        return MoHinhBang::select();
    MoHinhSql::kiemTraTruocKhiDoc(database());
    const QString sql = selectStatement();
    if (sql.isEmpty())
        return false;
    QSqlQuery q(database());
    bool ok = q.prepare(sql);
    // Binding is by position: the first value goes to the first "?", so list and filter must keep
    // the same order.
    for (const QVariant &v : qAsConst(m_giaTri))
        q.addBindValue(v);
    if (!ok || !q.exec()) {
        setLastError(q.lastError());
        return false;
    }
    // The rows read before go, with whatever was pending on them, as a select() drops them.
    revertAll();
    setQuery(q);
    return !lastError().isValid();
}
