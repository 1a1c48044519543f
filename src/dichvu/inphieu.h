#ifndef INPHIEU_H
#define INPHIEU_H

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

class QDate;

// Report variables, set in this order.
using BienBaoCao = QList<QPair<QString, QVariant>>;

// The print of a service document: the template of the report folder (Common::thamSo), the
// one variable "maphieuuuid", progress on and the preview with the user's bars.
void xemPhieuDichVu(const QString &tepMau, const QString &maPhieu);
// The same print from a template given by its full path.
void xemPhieuTheoDuongDan(const QString &duongDan, const QString &maPhieu);
// A report of the report folder over a range of days: "tungay" and "denngay" as yyyy-MM-dd.
void xemBaoCaoKhoangNgay(const QString &tepMau, const QDate &tuNgay, const QDate &denNgay);
// A register-wide report of the report folder with its variables, progress on, the preview.
void xemBaoCaoDichVu(const QString &tepMau, const BienBaoCao &bien);

#endif
