/*
 * Turns the raw value of a model cell into the text and alignment a grid shows, column by column.
 * apDungDinhDang carries the flow: alignment comes from mapAlign, then dates are rewritten, then
 * columns to be shown as stored leave early, and only what remains is formatted as a number. An
 * unmapped column is tested by laCotMa, which recognises columns of codes by caption or by SQL
 * field name through laTenCotMa. Both remember earlier answers: names in a cache shared by the
 * whole program, field names per object until quenTenCot clears them.
 */
#include "dinhdangcot.h"

#include <QAbstractItemModel>
#include <QDateTime>
#include <QIdentityProxyModel>
#include <QSortFilterProxyModel>
#include <QLocale>
#include <QRegularExpression>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <cmath>

const QString DINH_DANG_NGAY = QStringLiteral("dd/MM/yyyy");
const QString DINH_DANG_NGAY_GIO = QStringLiteral("dd/MM/yyyy HH:mm");

QLocale localeChuongTrinh()
{
    // English (United Kingdom): "," between thousands, "." before decimals, "dd/MM/yyyy".
    return QLocale(QLocale::English, QLocale::UnitedKingdom);
}

void datLocaleChuongTrinh()
{
    QLocale::setDefault(localeChuongTrinh());
}

bool DinhDangCot::laTenCotMa(const QString &ten)
{
    // Keyed by the exact name and shared by all instances; entries never go stale because the
    // answer depends on the name alone.
    static QHash<QString, bool> daXet;
    const auto it = daXet.constFind(ten);
    if (it != daXet.constEnd())
        return it.value();
    // Field names: words between "_" and "."; captions: words between spaces and marks.
    static const QStringList tu = {QStringLiteral("mst"), QStringLiteral("cmnd"), QStringLiteral("cccd"),
                                   QStringLiteral("tel"), QStringLiteral("sdt"), QStringLiteral("sđt"),
                                   QStringLiteral("mobile"), QStringLiteral("fax"), QStringLiteral("stk"),
                                   QStringLiteral("dienthoai"), QStringLiteral("masothue")};
    // Phrases match anywhere in the name, while the short words above must match a whole word;
    // otherwise "tel" would also catch "hotel".
    static const QStringList cum = {QStringLiteral("dien_thoai"), QStringLiteral("ma_so_thue"),
                                    QStringLiteral("so_tai_khoan"), QStringLiteral("so_tk"),
                                    QStringLiteral("so_bhxh"), QStringLiteral("so_bao_hiem"),
                                    QStringLiteral("điện thoại"), QStringLiteral("mã số thuế"),
                                    QStringLiteral("căn cước"), QStringLiteral("số tài khoản"),
                                    QStringLiteral("số tk"), QStringLiteral("di động"), QStringLiteral("sổ bhxh"),
                                    QStringLiteral("số bhxh"), QStringLiteral("số bảo hiểm")};
    // With Unicode properties "đ" counts as a letter, so "sđt" stays one word instead of being
    // split.
    static const QRegularExpression ngat(QStringLiteral("[^\\w]+"), QRegularExpression::UseUnicodePropertiesOption);
    const QString thuong = ten.toLower();
    bool la = false;
    for (const QString &c : cum)
        la = la || thuong.contains(c);
    if (!la) {
        // "_" belongs to \w and would not split, so it becomes a space first: "khach_tel" gives
        // "khach" and "tel".
        const QStringList cac = QString(thuong).replace(QLatin1Char('_'), QLatin1Char(' ')).split(ngat, Qt::SkipEmptyParts);
        for (const QString &t : cac)
            la = la || tu.contains(t);
    }
    daXet.insert(ten, la);
    return la;
}

bool DinhDangCot::laCotMa(const QAbstractItemModel *nguon, int column) const
{
    if (!nguon)
        return false;
    // The caption is asked for on each call, so a caption set later takes effect; only the field
    // name is kept per column.
    if (laTenCotMa(nguon->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString()))
        return true;
    auto it = m_tenTruong.find(column);
    if (it == m_tenTruong.end()) {
        // Through proxies that keep the columns as they are, to the query's field names.
        const QAbstractItemModel *m = nguon;
        // A proxy without a source ends the loop with null, since qobject_cast of null gives null.
        while (qobject_cast<const QIdentityProxyModel *>(m) || qobject_cast<const QSortFilterProxyModel *>(m))
            m = static_cast<const QAbstractProxyModel *>(m)->sourceModel();
        const auto *sql = qobject_cast<const QSqlQueryModel *>(m);
        // A model that is not an SQL query stores an empty name, so the chain of proxies is not
        // walked again for that column.
        it = m_tenTruong.insert(column, sql ? sql->record().fieldName(column) : QString());
    }
    return !it.value().isEmpty() && laTenCotMa(it.value());
}

QString DinhDangCot::dinhDangSo(double value, int decimals)
{
    static const QLocale loc = localeChuongTrinh();
    if (decimals < 0) {
        // The tolerance absorbs floating-point residue: 2.9999999999 shows as "3".
        if (std::fabs(value - std::round(value)) < 1e-9)
            return loc.toString(value, 'f', 0);
        QString s = loc.toString(value, 'f', 2);
        while (s.endsWith(QLatin1Char('0')))
            s.chop(1);
        return s;
    }
    return loc.toString(value, 'f', decimals);
}

// Bool and the char types are left out, so apDungDinhDang hands them back unchanged.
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

QVariant DinhDangCot::apDungDinhDang(const QAbstractItemModel *nguon, int column, int role,
                                     const QVariant &v) const
{
    if (role == Qt::TextAlignmentRole) {
        const auto it = mapAlign.constFind(column);
        return it != mapAlign.constEnd() ? QVariant(it.value()) : v;
    }
    // A null stays null; converted to a number it would show as 0 in an empty cell.
    if (role != Qt::DisplayRole || v.isNull())
        return v;

    // The flag computed here does not affect dates, which are handled before it is read: a column
    // mapped true still shows them as dd/MM/yyyy.
    const auto it = mapText.constFind(column);
    const bool format = m_autoDetect ? !(it != mapText.constEnd() && it.value())
                                     : (it != mapText.constEnd() && !it.value());
    if (v.userType() == QMetaType::QDate)
        return v.toDate().toString(DINH_DANG_NGAY);
    if (v.userType() == QMetaType::QDateTime)
        return v.toDateTime().toString(DINH_DANG_NGAY_GIO);
    // Points into v, so no copy is made. The shortest accepted date, "2023-4-7", has 8 characters,
    // and that length test also makes at(4) valid.
    const QString *chu = v.userType() == QMetaType::QString ? static_cast<const QString *>(v.constData()) : nullptr;
    // Dates kept as text ("2023-4-7") or sent as text ("2026-12-16T12:18:43.000"); other texts
    // (the amounts a DECIMAL column sends) skip the pattern.
    if (chu && chu->size() >= 8 && chu->at(4) == QLatin1Char('-')) {
        static const QRegularExpression ngay(QStringLiteral("^(\\d{4})-(\\d{1,2})-(\\d{1,2})"
                                                            "(?:[T ](\\d{2}):(\\d{2})(?::\\d{2}(?:\\.\\d+)?)?)?$"));
        const QRegularExpressionMatch m = ngay.match(*chu);
        if (m.hasMatch()) {
            const QDate d(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
            // An impossible date such as "2023-13-45" falls through and ends up shown as its
            // original text.
            if (d.isValid()) {
                if (m.captured(4).isEmpty())
                    return d.toString(DINH_DANG_NGAY);
                return QDateTime(d, QTime(m.captured(4).toInt(), m.captured(5).toInt())).toString(DINH_DANG_NGAY_GIO);
            }
        }
    }
    // Shown as stored: as text, so that the view's delegate does not group its digits either.
    if (!format || (it == mapText.constEnd() && laCotMa(nguon, column)))
        return laKieuSo(v.userType()) ? QVariant(v.toString()) : v;

    if (laKieuSoNguyen(v.userType())) {
        // Whole numbers keep every digit, even beyond what a double holds.
        if (m_decimals > 0)
            return dinhDangSo(v.toDouble(), m_decimals);
        static const QLocale loc = localeChuongTrinh();
        // Unsigned 64-bit values need their own conversion, as those above 9223372036854775807 do
        // not fit a qlonglong.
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
        // Index of the first character after an optional sign. "-05" is kept as text, while "0"
        // and "0.5" go on to be formatted.
        const int dau = s.startsWith(QLatin1Char('-')) || s.startsWith(QLatin1Char('+')) ? 1 : 0;
        if (s.size() > dau + 1 && s.at(dau) == QLatin1Char('0') && s.at(dau + 1).isDigit())
            return v;
        bool ok = false;
        const double d = s.toDouble(&ok);
        // Refuses "nan" and "inf", and codes that look like exponents: "12E4" would otherwise show
        // as 120,000.
        if (ok && !s.isEmpty() && std::isfinite(d) && !s.contains(QLatin1Char('e'), Qt::CaseInsensitive))
            return dinhDangSo(d, m_decimals);
        return v;
    }
    default:
        return v;
    }
}

void DinhDangCot::datCotTien(std::initializer_list<int> cot)
{
    for (int c : cot) {
        // An explicit false also overrides the code-name test and keeps the column formatted when
        // auto-detection is off.
        mapText.insert(c, false);
        mapAlign.insert(c, Qt::AlignRight | Qt::AlignVCenter);
    }
}
