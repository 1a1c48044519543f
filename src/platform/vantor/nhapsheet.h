#ifndef NHAPSHEET_H
#define NHAPSHEET_H

#include "xlsxstream.h"

#include <QString>
#include <QVariantList>
#include <QVector>

#include <functional>


// A workbook import of employee rows, read a row at a time through the row reader, only the
// columns it names: each row is checked and written in one transaction as it is read; the
// first bad row stops it with its sheet and row, changing nothing.
namespace NhapSheet {

// A workbook column an import reads and the table column it fills; a column with no table
// (bang null) holds a number, a date or a code of a few characters.
struct CotNhap {
    int cot;
    const char *ten;    // how a refusal names it
    const char *bang = nullptr;
    const char *cotBang = nullptr;
};

// The most characters a cell of a number, a date or a day code may hold.
constexpr int kDoDaiSo = 64;

// The reader's columns for ds, each as long as its table column is on the server (a column
// of no text type: kDoDaiSo); false with *loi when the server cannot say.
bool cotDoc(const QVector<CotNhap> &ds, QVector<QXlsx::ReadColumn> *ra, QString *loi);

struct CachNhap {
    QString tep;
    QString sheet;     // empty: the first sheet
    int dongDau = 2;
    int dongCuoi = -1; // -1: the last row of the sheet
    int cotMa = 1;     // the employee code's column; a row without a code is skipped
    QString sqlGhi;    // bound with each row's values, in order
    QVector<CotNhap> cot;   // the columns read besides the code's (NHAN_VIEN.NHANVIENID)
};

// One row read into the values sqlGhi binds, or the reason it is refused.
using DocDong = std::function<bool(const QXlsx::RowReader &dong, const QString &ma, QVariantList *giaTri,
                                   QString *ly)>;
using TienDo = std::function<bool(int, int)>;

// Why the row a reader stands on cannot be read when one of its cells from cotDau to cotCuoi
// is a formula with no value stored (a workbook saved without calculating); empty when there
// is none.
QString congThucChuaTinh(const QXlsx::RowReader &dong, int cotDau, int cotCuoi);

bool nhap(const CachNhap &cach, const DocDong &docDong, const TienDo &tienDo, int *soDong, QString *loi);

} // namespace NhapSheet

#endif
