/*
 * Turns a workbook cell into a calendar day, or words why it could not. tuO takes typed date
 * values directly and matches text against two patterns, and both routes pass the same year check
 * before *ngay is set. lyDo quotes the cell's content for the message.
 */
#include "docngay.h"

#include "xlsxcellrange.h"

#include <QDateTime>
#include <QRegularExpression>

namespace DocNgay {

namespace {

// The database holds the years 1 to 9999.
bool trongLich(const QDate &d)
{
    return d.isValid() && d.year() >= 1 && d.year() <= 9999;
}

} // namespace

KetQua tuO(const QVariant &o, QDate *ngay)
{
    *ngay = QDate();
    // *ngay is already a null date here, so a caller sees no stale day after Trong or Sai.
    if (!o.isValid() || o.isNull())
        return Trong;
    if (o.userType() == QMetaType::QDate || o.userType() == QMetaType::QDateTime) {
        const QDate d = o.toDate();
        if (!trongLich(d))
            return Sai;
        *ngay = d;
        return CoNgay;
    }
    if (o.userType() != QMetaType::QString)
        return Sai;   // a bare number or a truth value names no day for sure
    const QString t = o.toString().trimmed();
    if (t.isEmpty())
        return Trong;
    // \2 demands the same separator twice: "5/3/2024" matches, "5/3.2024" does not.
    static const QRegularExpression ngayThangNam(QStringLiteral("^(\\d{1,2})([/.-])(\\d{1,2})\\2(\\d{4})$"));
    static const QRegularExpression namThangNgay(QStringLiteral("^(\\d{4})-(\\d{1,2})-(\\d{1,2})$"));
    QDate d;
    QRegularExpressionMatch m = ngayThangNam.match(t);
    if (m.hasMatch()) {
        d = QDate(m.captured(4).toInt(), m.captured(3).toInt(), m.captured(1).toInt());
    } else {
        m = namThangNgay.match(t);
        if (m.hasMatch())
            d = QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    }
    // Text matching neither pattern leaves d invalid, as does an impossible day such as 30/2/2024,
    // so both end here.
    if (!trongLich(d))
        return Sai;
    *ngay = d;
    return CoNgay;
}

QString lyDo(const QVariant &o, int cot, const QString &tenCot)
{
    const QString chu = o.userType() == QMetaType::QDate || o.userType() == QMetaType::QDateTime
                            ? o.toDate().toString(QStringLiteral("d/M/yyyy"))
                            : o.toString().trimmed();
    // One arg call with three strings fills all places in a single pass, so a "%1" inside the
    // cell's text stays as typed.
    return QStringLiteral("cột %1 (%2) ghi \"%3\", không phải là một ngày có thật (ngày/tháng/năm)")
        .arg(QXlsx::CellRange::tenCot(cot), tenCot, chu);
}

} // namespace DocNgay
