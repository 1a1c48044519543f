#include "docso.h"

#include <QLocale>
#include <QStringList>
#include <cmath>

namespace DocSo {

namespace {

bool laChuSo(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// A first group of thousands: one to three digits, no leading zero.
bool laNhomDau(const QString &p) { return p.size() <= 3 && p.at(0) != QLatin1Char('0'); }

// The text split at its separators: the digit runs, and the separators between them.
// False when anything but digits, "." and "," stands after an optional sign, or a
// separator does not stand between two digits.
bool tach(QString s, bool *am, QStringList *phan, QString *dau)
{
    *am = false;
    if (s.startsWith(QLatin1Char('-')) || s.startsWith(QLatin1Char('+'))) {
        *am = s.at(0) == QLatin1Char('-');
        s.remove(0, 1);
    }
    QString run;
    for (const QChar c : qAsConst(s)) {
        if (laChuSo(c)) {
            run += c;
        } else if (c == QLatin1Char('.') || c == QLatin1Char(',')) {
            if (run.isEmpty())
                return false;
            *phan << run;
            run.clear();
            *dau += c;
        } else {
            return false;
        }
    }
    if (run.isEmpty())
        return false;
    *phan << run;
    return true;
}

// The whole and the decimal digits of a text. A single separator followed by three digits
// sets *laNghin, *nguyen then holding the thousands reading and *le the decimal one's part.
bool phanTich(const QString &s, QString *nguyen, QString *le, bool *am, bool *laNghin)
{
    QStringList phan;
    QString dau;
    *laNghin = false;
    if (!tach(s, am, &phan, &dau))
        return false;
    const int n = dau.size();
    if (n == 0) {
        *nguyen = phan.at(0);
        return true;
    }
    const QChar cuoi = dau.at(n - 1);
    if (dau.count(cuoi) == n) {
        if (n == 1) {
            if (phan.at(1).size() == 3 && laNhomDau(phan.at(0))) {
                *laNghin = true;
                *nguyen = phan.at(0) + phan.at(1);
                *le = phan.at(1);
                return true;
            }
            *nguyen = phan.at(0);
            *le = phan.at(1);
            return true;
        }
        // Two or more of one kind: groups of thousands only.
        if (!laNhomDau(phan.at(0)))
            return false;
        for (int i = 1; i <= n; ++i)
            if (phan.at(i).size() != 3)
                return false;
        *nguyen = phan.join(QString());
        return true;
    }
    // Both kinds: the last separator, the only one of its kind, before the decimal part;
    // the others group thousands. Three decimals there ("1.000,000") mix two groupings.
    if (dau.count(cuoi) != 1 || !laNhomDau(phan.at(0)) || phan.at(n).size() == 3)
        return false;
    for (int i = 1; i < n; ++i)
        if (phan.at(i).size() != 3)
            return false;
    *nguyen = phan.mid(0, n).join(QString());
    *le = phan.at(n);
    return true;
}

QString chuCua(const QVariant &o)
{
    if (o.userType() == QMetaType::Double || o.userType() == QMetaType::Float)
        return QString::number(o.toDouble(), 'g', 17);
    return QLatin1Char('"') + o.toString().trimmed() + QLatin1Char('"');
}

} // namespace

bool laKieuSo(int userType)
{
    switch (userType) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return true;
    default:
        return false;
    }
}

Loi doc(const QVariant &o, Cot cot, double *so)
{
    if (!o.isValid() || o.isNull())
        return Loi::Trong;
    double d = 0;
    if (laKieuSo(o.userType())) {
        d = o.toDouble();
        if (!std::isfinite(d))
            return Loi::KhongPhaiSo;
    } else switch (o.userType()) {
    case QMetaType::QString:
    case QMetaType::QByteArray: {
        const QString s = o.toString().trimmed();
        if (s.isEmpty())
            return Loi::Trong;
        QString nguyen, le;
        bool am = false, laNghin = false;
        if (!phanTich(s, &nguyen, &le, &am, &laNghin))
            return Loi::KhongPhaiSo;
        if (laNghin) {
            if (cot == Cot::PhanLe)
                return Loi::HaiNghia;
            le.clear();
        }
        bool ok = false;
        d = (nguyen + (le.isEmpty() ? QString() : QLatin1Char('.') + le)).toDouble(&ok);
        if (!ok)
            return Loi::KhongPhaiSo;
        if (am)
            d = -d;
        break;
    }
    default:
        return Loi::KhongPhaiSo;
    }
    if (std::fabs(d) > kSoNguyenToiDa)
        return Loi::QuaLon;
    if (cot == Cot::Nguyen) {
        if (std::fabs(d - std::round(d)) > 1e-9)
            return Loi::KhongNguyen;
        d = std::round(d);
    }
    *so = d;
    return Loi::Khong;
}

QString lyDo(Loi loi, const QVariant &o)
{
    switch (loi) {
    case Loi::Khong:
        return QString();
    case Loi::Trong:
        return QStringLiteral("trống");
    case Loi::HaiNghia: {
        const QString s = o.toString().trimmed();
        QString nghin = s, le = s;
        nghin.remove(QLatin1Char('.')).remove(QLatin1Char(','));
        while (le.endsWith(QLatin1Char('0')))
            le.chop(1);
        if (le.endsWith(QLatin1Char('.')) || le.endsWith(QLatin1Char(',')))
            le.chop(1);
        return QStringLiteral("\"%1\" đọc được hai cách, %2 hoặc %3: hãy ghi một trong hai cách đó").arg(s, nghin, le);
    }
    case Loi::KhongNguyen:
        return QStringLiteral("%1 không phải là số nguyên").arg(chuCua(o));
    case Loi::QuaLon:
        return QStringLiteral("%1 quá lớn (lớn nhất %2)")
            .arg(chuCua(o), QLocale(QLocale::English).toString(qint64(kSoNguyenToiDa)));
    case Loi::KhongPhaiSo:
        break;
    }
    return QStringLiteral("%1 không phải là số").arg(chuCua(o));
}

bool soTien(const QString &text, qint64 *soTien) { return DocSo::soTien(QVariant(text), soTien); }

bool soTien(const QVariant &cell, qint64 *soTien)
{
    double d = 0;
    if (doc(cell, Cot::Nguyen, &d) != Loi::Khong || d < 0)
        return false;
    *soTien = qint64(d);
    return true;
}

QString maNhanVien(const QVariant &cell)
{
    if (cell.userType() == QMetaType::Double) {
        const double d = cell.toDouble();
        if (std::fabs(d - std::round(d)) < 1e-9 && std::fabs(d) < 1e15)
            return QString::number(qint64(std::llround(d)));
    }
    return cell.toString().trimmed();
}

} // namespace DocSo
