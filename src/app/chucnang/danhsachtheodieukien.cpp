/*
 * Joins a base query, a condition and a tail into one statement, runs it and hands the result to
 * the model.
 */
#include "danhsachtheodieukien.h"

#include <QDebug>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>

bool chayDanhSach(QSqlQueryModel *model, const QString &cauGoc, const DQWhere &dieuKien, const QString &duoi,
                  const char *tenDanhSach)
{
    QString sql = cauGoc;
    QVariantList giaTri;
    QString loi;
    if (!dieuKien.isNull() && !dieuKien.toSql(QSqlDatabase::database().driver(), &sql, &giaTri, &loi)) {
        qWarning() << tenDanhSach << loi;
        return false;
    }
    QSqlQuery q(QSqlDatabase::database());
    q.prepare(sql + duoi);
    // Placeholders are filled by position, so the values must keep the order in which toSql lists
    // them.
    for (const QVariant &v : qAsConst(giaTri))
        q.addBindValue(v);
    const bool ok = q.exec();
    if (!ok)
        qWarning() << tenDanhSach << q.lastError().text();
    // Handed over after a failure too, so the previous list does not stay on screen.
    model->setQuery(q);
    return ok;
}
