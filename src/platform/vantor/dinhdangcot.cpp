#include "dinhdangcot.h"

#include <QLocale>
#include <cmath>

QString DinhDangCot::dinhDangSo(double value, int decimals)
{
    static const QLocale loc(QLocale::English, QLocale::UnitedStates);
    if (decimals < 0) {
        if (std::fabs(value - std::round(value)) < 1e-9)
            return loc.toString(value, 'f', 0);
        QString s = loc.toString(value, 'f', 2);
        while (s.endsWith(QLatin1Char('0')))
            s.chop(1);
        return s;
    }
    return loc.toString(value, 'f', decimals);
}

bool DinhDangCot::laKieuSoNguyen(int t)
{
    return t == QMetaType::Int || t == QMetaType::UInt || t == QMetaType::Long || t == QMetaType::ULong
           || t == QMetaType::LongLong || t == QMetaType::ULongLong || t == QMetaType::Short
           || t == QMetaType::UShort;
}

bool DinhDangCot::laKieuSo(int t)
{
    return laKieuSoNguyen(t) || t == QMetaType::Double || t == QMetaType::Float;
}

QVariant DinhDangCot::apDungDinhDang(int column, int role, const QVariant &v) const
{
    if (role == Qt::TextAlignmentRole) {
        const auto it = mapAlign.constFind(column);
        return it != mapAlign.constEnd() ? QVariant(it.value()) : v;
    }
    if (role != Qt::DisplayRole || v.isNull())
        return v;

    const auto it = mapText.constFind(column);
    const bool format = m_autoDetect ? !(it != mapText.constEnd() && it.value())
                                     : (it != mapText.constEnd() && !it.value());
    if (!format)
        return v;

    if (laKieuSoNguyen(v.userType())) {
        // Whole numbers keep every digit, even beyond what a double holds.
        if (m_decimals > 0)
            return dinhDangSo(v.toDouble(), m_decimals);
        static const QLocale loc(QLocale::English, QLocale::UnitedStates);
        return v.userType() == QMetaType::ULongLong ? loc.toString(v.toULongLong())
                                                    : loc.toString(v.toLongLong());
    }
    if (laKieuSo(v.userType()))
        return dinhDangSo(v.toDouble(), m_decimals);
    switch (v.userType()) {
    case QMetaType::QString:
    case QMetaType::QByteArray: {
        // Text that is a plain number (as DECIMAL columns arrive); never dates, codes with
        // letters, or digits after a leading zero ("0901234567", "007": phones and codes).
        const QString s = v.toString().trimmed();
        const int dau = s.startsWith(QLatin1Char('-')) || s.startsWith(QLatin1Char('+')) ? 1 : 0;
        if (s.size() > dau + 1 && s.at(dau) == QLatin1Char('0') && s.at(dau + 1).isDigit())
            return v;
        bool ok = false;
        const double d = s.toDouble(&ok);
        if (ok && !s.isEmpty() && std::isfinite(d) && !s.contains(QLatin1Char('e'), Qt::CaseInsensitive))
            return dinhDangSo(d, m_decimals);
        return v;
    }
    default:
        return v;
    }
}
