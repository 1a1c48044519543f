#ifndef DOCSO_H
#define DOCSO_H

#include <QString>
#include <QVariant>

// Reading numbers typed by users or read from workbook cells: the one reader of numbers
// written as text, for every import and every typed amount or quantity.
namespace DocSo {

// How a column reads text. Dots or commas between groups of three digits group thousands
// ("7.000.003", "1,500,000"); with both kinds, the last one alone marks a decimal part
// ("1.500.000,5", "1,500.5"), never three of them ("1.000,000" is no number); a separator
// not followed by exactly three digits marks one ("1,5", "150000.5"). What stays is a single
// separator followed by three digits ("1.300").
enum class Cot {
    Nguyen,  // a whole number: "1.300" is 1300; a fraction is refused
    Gia,     // a price in đồng, which may keep a fraction: "150.000" is 150000
    PhanLe,  // a quantity that may be fractional: "1.300" could be 1.3 or 1300 and is refused
};

enum class Loi {
    Khong,        // read
    Trong,        // an empty cell or text
    KhongPhaiSo,
    HaiNghia,     // could be read two ways
    KhongNguyen,  // a fraction in a whole-number column
    QuaLon,       // more than kSoNguyenToiDa
};

// The largest number read: past it a double no longer holds every whole number, so amounts
// and quantities beyond it could not be stored, added and shown exactly.
constexpr double kSoNguyenToiDa = 9007199254740991.0;   // 2^53 - 1

// Reads a number cell or text (a cell's text, a typed text) as column cot reads it.
// A value of one of the number types a model or a driver hands over.
bool laKieuSo(int userType);

Loi doc(const QVariant &o, Cot cot, double *so);
// Why o could not be read, for a message ("\"1.300\" đọc được hai cách: ...").
QString lyDo(Loi loi, const QVariant &o);

// A whole, non-negative amount: a whole number cell, or text read as Cot::Nguyen; false for
// anything else.
bool soTien(const QString &text, qint64 *soTien);
bool soTien(const QVariant &cell, qint64 *soTien);
// An employee code from a cell: whole numbers without ".0", text trimmed.
QString maNhanVien(const QVariant &cell);

} // namespace DocSo

#endif
