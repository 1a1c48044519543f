#ifndef DOCNGAY_H
#define DOCNGAY_H

#include <QDate>
#include <QString>
#include <QVariant>

// Reading dates from workbook cells: a cell either is empty, names one day for sure, or is
// refused with where it stands; it never turns into "no date".
namespace DocNgay {

enum KetQua { Trong, CoNgay, Sai };

// A date cell (a number with a date style, or an ISO date cell), or text "d/M/yyyy" (also with
// "-" or "." between) or "yyyy-M-d" naming a day of the years 1 to 9999.
KetQua tuO(const QVariant &o, QDate *ngay);

// Why the cell in column cot is refused, for a message after "Sheet …, dòng …: ".
QString lyDo(const QVariant &o, int cot, const QString &tenCot);

} // namespace DocNgay

#endif
