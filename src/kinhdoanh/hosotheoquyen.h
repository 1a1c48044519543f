#ifndef HOSOTHEOQUYEN_H
#define HOSOTHEOQUYEN_H

#include <QString>

class QHeaderView;
class QSqlQueryModel;

// What the quotation list and the proposal list share: the query of the documents a user may
// see and the one header layout both keep.
namespace HoSoTheoQuyen {

// cauChon (SELECT ... FROM bang ... JOINs) with the documents whose code column contains
// timKiem, newest first by the date column. Without the admin right only those the user made
// (creator column) or of customers assigned to the user. Every value is bound. The connection
// is made sure of first; a failed read leaves the model without rows (a MoHinhDanhSach keeps
// its columns) and tells the user why.
bool chay(QSqlQueryModel *model, const QString &cauChon, const QString &bang, const QString &cotMa,
          const QString &cotNguoiTao, const QString &cotNgay, const QString &timKiem, bool admin);

// The layout under TRHSBAOGIASTATE / FHSBAOGIASTATE.
void napBoCuc(QHeaderView *h);
void luuBoCuc(QHeaderView *h);

} // namespace HoSoTheoQuyen

#endif
