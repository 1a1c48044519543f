#ifndef DOCSO_H
#define DOCSO_H

#include <QString>
#include <QVariant>

// Reading amounts and employee codes typed by users or read from workbook cells.
namespace DocSo {

// A whole, non-negative amount typed as digits, optionally with "." or "," between groups
// of three ("1.500.000", "1,500,000", "1500000"); false for anything else.
bool soTien(const QString &text, qint64 *soTien);
// The same from a cell: a whole number, or text as above.
bool soTien(const QVariant &cell, qint64 *soTien);
// An employee code from a cell: whole numbers without ".0", text trimmed.
QString maNhanVien(const QVariant &cell);

} // namespace DocSo

#endif
