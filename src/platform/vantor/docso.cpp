#include "docso.h"

#include <QRegularExpression>
#include <cmath>

namespace DocSo {

bool soTien(const QString &text, qint64 *soTien)
{
    static const QRegularExpression mau(QStringLiteral("^(\\d+|\\d{1,3}(\\.\\d{3})+|\\d{1,3}(,\\d{3})+)$"));
    const QString s = text.trimmed();
    if (!mau.match(s).hasMatch())
        return false;
    QString so = s;
    so.remove(QLatin1Char('.')).remove(QLatin1Char(','));
    bool ok = false;
    const qint64 v = so.toLongLong(&ok);
    if (!ok)
        return false;
    *soTien = v;
    return true;
}

bool soTien(const QVariant &cell, qint64 *soTien)
{
    if (cell.userType() == QMetaType::Double) {
        const double d = cell.toDouble();
        if (!std::isfinite(d) || d < 0 || std::fabs(d - std::round(d)) > 1e-9 || d > 9e15)
            return false;
        *soTien = qint64(std::llround(d));
        return true;
    }
    return DocSo::soTien(cell.toString(), soTien);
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
