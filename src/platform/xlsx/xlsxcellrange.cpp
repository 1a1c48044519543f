/*
 * Converts between cell addresses as text and row and column numbers, and compares rectangles of
 * cells. Text is split into corners, each read by docThamChieu(), and the corners are then put in
 * order; toString() goes the other way through thamChieu() and tenCot(). A failed parse leaves the
 * default bounds, which isValid() rejects.
 */
#include "xlsxcellrange.h"

#include <QStringList>

namespace QXlsx {

// Stores the bounds unchecked and unsorted; isValid() judges them later.
CellRange::CellRange(int firstRow, int firstColumn, int lastRow, int lastColumn)
    : m_top(firstRow), m_left(firstColumn), m_bottom(lastRow), m_right(lastColumn)
{
}

CellRange::CellRange(const QString &range)
{
    const QStringList phan = range.trimmed().remove(QLatin1Char('$')).split(QLatin1Char(':'));
    if (phan.size() > 2)
        return;
    int r1, c1, r2, c2;
    if (!docThamChieu(phan.first(), &r1, &c1))
        return;
    if (phan.size() == 2) {
        if (!docThamChieu(phan.last(), &r2, &c2))
            return;
    } else {
        r2 = r1;
        c2 = c1;
    }
    // Corners may come in any order: "D4:B2" becomes rows 2 to 4, columns 2 to 4.
    m_top = qMin(r1, r2);
    m_bottom = qMax(r1, r2);
    m_left = qMin(c1, c2);
    m_right = qMax(c1, c2);
}

bool CellRange::isValid() const
{
    return m_top >= 1 && m_left >= 1 && m_bottom >= m_top && m_right >= m_left
           && m_bottom <= soHangToiDa && m_right <= soCotToiDa;
}

bool CellRange::contains(int row, int column) const
{
    return row >= m_top && row <= m_bottom && column >= m_left && column <= m_right;
}

bool CellRange::intersects(const CellRange &o) const
{
    return m_top <= o.m_bottom && o.m_top <= m_bottom && m_left <= o.m_right && o.m_left <= m_right;
}

QString CellRange::toString() const
{
    if (!isValid())
        return QString();
    const QString a = thamChieu(m_top, m_left);
    if (m_top == m_bottom && m_left == m_right)
        return a;
    return a + QLatin1Char(':') + thamChieu(m_bottom, m_right);
}

// Base 26 without a zero digit, hence the minus one: 28 gives "B", then 27 / 26 = 1 gives "A", so
// "AB". Zero or less gives an empty text.
QString CellRange::tenCot(int column)
{
    QString s;
    while (column > 0) {
        const int r = (column - 1) % 26;
        s.prepend(QChar('A' + r));
        column = (column - 1) / 26;
    }
    return s;
}

QString CellRange::thamChieu(int row, int column)
{
    return tenCot(column) + QString::number(row);
}

bool CellRange::docThamChieu(const QString &ref, int *row, int *column)
{
    return docThamChieu(ref.constData(), ref.size(), row, column);
}

bool CellRange::docThamChieu(const QChar *p, int n, int *row, int *column)
{
    int i = 0;
    int c = 0;
    while (i < n) {
        const ushort u = p[i].unicode();
        int v;
        if (u >= 'A' && u <= 'Z')
            v = u - 'A' + 1;
        else if (u >= 'a' && u <= 'z')
            v = u - 'a' + 1;
        else
            break;
        c = c * 26 + v;
        // Checked at each letter, so a long run cannot overflow c; "XFD" is exactly 16384 and
        // passes.
        if (c > soCotToiDa)
            return false;
        ++i;
    }
    // Refuses empty text, digits alone and letters alone.
    if (i == 0 || i == n)
        return false;
    int r = 0;
    for (; i < n; ++i) {
        const ushort u = p[i].unicode();
        if (u < '0' || u > '9')
            return false;
        r = r * 10 + (u - '0');
        if (r > soHangToiDa)
            return false;
    }
    if (r < 1)
        return false;
    *row = r;
    *column = c;
    return true;
}

} // namespace QXlsx
