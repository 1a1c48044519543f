#ifndef DANHSACHKY_H
#define DANHSACHKY_H

#include <QString>
#include <QVariantList>

class QSqlQueryModel;

// Lists of a pay period: the model runs a prepared statement with its values bound, and a
// refresh runs that statement again with the same values.
namespace DanhSachKy {

bool chay(QSqlQueryModel *model, const QString &sql, const QVariantList &binds);
bool chayLai(QSqlQueryModel *model);

} // namespace DanhSachKy

#endif
