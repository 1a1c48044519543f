#ifndef INPHIEU_H
#define INPHIEU_H

#include <QString>
#include <QVariantMap>

// The print of a service document: the template of the report folder (Common::thamSo), the
// one variable "maphieuuuid", progress on and the preview with the user's bars.
void xemPhieuDichVu(const QString &tepMau, const QString &maPhieu);
// The same print from a template given by its full path.
void xemPhieuTheoDuongDan(const QString &duongDan, const QString &maPhieu);

// A register-wide report of the report folder with its variables, progress on, the preview.
void xemBaoCaoDichVu(const QString &tepMau, const QVariantMap &bien);

#endif
