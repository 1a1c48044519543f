#ifndef XLSXCELLRANGE_H
#define XLSXCELLRANGE_H

#include <QString>

namespace QXlsx {

// A rectangle of cells, rows and columns counted from 1 ("A1:C3").
class CellRange
{
public:
    CellRange() = default;
    CellRange(int firstRow, int firstColumn, int lastRow, int lastColumn);
    // "B2:D4" or a single cell "B2"; an unreadable text gives an invalid range.
    CellRange(const QString &range);
    CellRange(const char *range) : CellRange(QString::fromLatin1(range)) {}

    bool isValid() const;
    int firstRow() const { return m_top; }
    int firstColumn() const { return m_left; }
    int lastRow() const { return m_bottom; }
    int lastColumn() const { return m_right; }
    int rowCount() const { return m_bottom - m_top + 1; }
    int columnCount() const { return m_right - m_left + 1; }
    bool contains(int row, int column) const;
    bool intersects(const CellRange &other) const;
    QString toString() const;

    bool operator==(const CellRange &o) const
    {
        return m_top == o.m_top && m_left == o.m_left && m_bottom == o.m_bottom && m_right == o.m_right;
    }
    bool operator!=(const CellRange &o) const { return !(*this == o); }

    static constexpr int soHangToiDa = 1048576;
    static constexpr int soCotToiDa = 16384;
    // "A" for 1, "AA" for 27.
    static QString tenCot(int column);
    // "C5" for (5, 3).
    static QString thamChieu(int row, int column);
    // Reads "C5"; false when it is not a cell inside the sheet's limits.
    static bool docThamChieu(const QString &ref, int *row, int *column);
    static bool docThamChieu(const QChar *p, int n, int *row, int *column);

private:
    int m_top = -1;
    int m_left = -1;
    int m_bottom = -2;
    int m_right = -2;
};

} // namespace QXlsx

#endif
