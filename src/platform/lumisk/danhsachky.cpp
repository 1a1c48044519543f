#include "danhsachky.h"
#include "config_sqlconnect.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>

namespace DanhSachKy {

namespace {
const char kLenh[] = "danhSachKy_lenh";
const char kGiaTri[] = "danhSachKy_giaTri";
}

bool chay(QSqlQueryModel *model, const QString &sql, const QVariantList &binds)
{
    // Kept with the model, also when it fails, so that a refresh runs it again.
    model->setProperty(kLenh, sql);
    model->setProperty(kGiaTri, binds);
    QSqlQuery q;
    QString loi;
    const bool ok = config_sqlconnect::chayLai(QSqlDatabase::database(), &q, sql, binds, &loi);
    if (!ok)
        qWarning().noquote() << "Loi doc danh sach:" << loi;
    model->setQuery(q);
    return ok;
}

bool chayLai(QSqlQueryModel *model)
{
    // Prepared again: a statement kept from an earlier opening of the connection is gone.
    const QString sql = model->property(kLenh).toString();
    if (sql.isEmpty())
        return false;
    return chay(model, sql, model->property(kGiaTri).toList());
}

} // namespace DanhSachKy
