#include "danhsachky.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>

namespace DanhSachKy {

bool chay(QSqlQueryModel *model, const QString &sql, const QVariantList &binds)
{
    QSqlQuery q;
    q.prepare(sql);
    for (const QVariant &v : binds)
        q.addBindValue(v);
    if (!q.exec()) {
        qWarning() << "Loi doc danh sach:" << q.lastError().text();
        model->setQuery(QSqlQuery());
        return false;
    }
    model->setQuery(q);
    return true;
}

bool chayLai(QSqlQueryModel *model)
{
    QSqlQuery q = model->query();
    if (q.lastQuery().isEmpty())
        return false;
    if (!q.exec()) {
        qWarning() << "Loi doc lai danh sach:" << q.lastError().text();
        return false;
    }
    model->setQuery(q);
    return true;
}

} // namespace DanhSachKy
