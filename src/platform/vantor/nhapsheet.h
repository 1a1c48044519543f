#ifndef NHAPSHEET_H
#define NHAPSHEET_H

#include <QString>
#include <QVariantList>

#include <functional>

namespace QXlsx {
class Document;
class RowReader;
}

// A workbook import of employee rows: every row is read and checked before anything is
// written, then all are written in one transaction; the first bad row stops it with its sheet
// and row, changing nothing.
namespace NhapSheet {

struct CachNhap {
    QString tep;
    QString sheet;     // empty: the first sheet
    int dongDau = 2;
    int dongCuoi = -1; // -1: the last row of the sheet
    int cotMa = 1;     // the employee code's column; a row without a code is skipped
    QString sqlGhi;    // bound with each row's values, in order
};

// One row read into the values sqlGhi binds, or the reason it is refused.
using DocDong = std::function<bool(const QXlsx::Document &doc, int row, const QString &ma,
                                   QVariantList *giaTri, QString *ly)>;
using TienDo = std::function<bool(int, int)>;

// Why a row cannot be read when one of its cells from cotDau to cotCuoi is a formula with no
// value stored (a workbook saved without calculating); empty when there is none.
QString congThucChuaTinh(const QXlsx::Document &doc, int row, int cotDau, int cotCuoi);
// The same for the row a reader stands on.
QString congThucChuaTinh(const QXlsx::RowReader &dong, int cotDau, int cotCuoi);

bool nhap(const CachNhap &cach, const DocDong &docDong, const TienDo &tienDo, int *soDong, QString *loi);

} // namespace NhapSheet

#endif
