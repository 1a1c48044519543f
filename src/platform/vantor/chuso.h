#ifndef CHUSO_H
#define CHUSO_H

#include <QFont>
#include <QFontMetrics>
#include <QString>

// Whether the digits of f are all one width: texts that differ only in their digits (amounts,
// dates, row numbers) then take one width, and are measured once.
inline bool soCungRong(const QFont &f)
{
    const QFontMetrics fm(f);
    const int khong = fm.horizontalAdvance(QLatin1Char('0'));
    for (char c = '1'; c <= '9'; ++c)
        if (fm.horizontalAdvance(QLatin1Char(c)) != khong)
            return false;
    return true;
}

// t with each digit 1-9 written 0: the shape its width goes by while the digits are one width.
inline QString dangChuSo(QString t)
{
    for (QChar &c : t)
        if (c >= QLatin1Char('1') && c <= QLatin1Char('9'))
            c = QLatin1Char('0');
    return t;
}

#endif
