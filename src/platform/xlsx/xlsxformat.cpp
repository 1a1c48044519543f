/*
 * Keeps the look of one cell in shared copy-on-write data: copies of a Format point at one
 * FormatData until a setter writes through d and detaches. A setter that takes its argument also
 * raises daDat, which is how isValid() tells a touched format from a default one. The number
 * format is held both as code and as index, and both of its setters consult one table to keep the
 * pair in step. Comparison goes through the text key of khoa(), while isDateTimeFormat() scans the
 * code letter by letter.
 */
#include "xlsxformat.h"

#include <QStringList>

namespace QXlsx {

class FormatData : public QSharedData
{
public:
    // No setter lowers it, and khoa() leaves it out: a Format with bold set to false equals
    // Format(), yet only the first is valid.
    bool daDat = false;
    bool dam = false;
    bool nghieng = false;
    double coChu = 11;
    QString phongChu = QStringLiteral("Calibri");
    QColor mauChu;
    int canNgang = Format::AlignHGeneral;
    int canDoc = Format::AlignBottom;
    bool xuongDong = false;
    int vien[4] = {0, 0, 0, 0}; // left, right, top, bottom
    QString maSo = QStringLiteral("General");
    // Index of maSo in kDinhDangSan, or -1 for a code not listed there. Change it only together
    // with maSo: the writer trusts an index of 0 or more and ignores the code then.
    int chiSoSo = 0;
    QColor mauNen;
};

namespace {

struct DinhDangSan
{
    int id;
    const char *ma;
};

// Number formats every workbook knows by index.
const DinhDangSan kDinhDangSan[] = {
    {0, "General"},      {1, "0"},          {2, "0.00"},
    {3, "#,##0"},        {4, "#,##0.00"},   {9, "0%"},
    {10, "0.00%"},       {11, "0.00E+00"},  {12, "# ?/?"},
    {13, "# ?\?/??"},    {14, "mm-dd-yy"},  {15, "d-mmm-yy"},
    {16, "d-mmm"},       {17, "mmm-yy"},    {18, "h:mm AM/PM"},
    {19, "h:mm:ss AM/PM"}, {20, "h:mm"},    {21, "h:mm:ss"},
    {22, "m/d/yy h:mm"}, {37, "#,##0 ;(#,##0)"}, {38, "#,##0 ;[Red](#,##0)"},
    {39, "#,##0.00;(#,##0.00)"}, {40, "#,##0.00;[Red](#,##0.00)"},
    {45, "mm:ss"},       {46, "[h]:mm:ss"}, {47, "mmss.0"},
    {48, "##0.0E+0"},    {49, "@"},
};

} // namespace

Format::Format() : d(new FormatData) {}
// Defaulted here and not in the header, where FormatData is only declared and QSharedDataPointer
// could not copy or free it.
Format::Format(const Format &other) = default;
Format &Format::operator=(const Format &other) = default;
Format::~Format() = default;

bool Format::isValid() const { return d->daDat; }

bool Format::fontBold() const { return d->dam; }
void Format::setFontBold(bool bold) { d->daDat = true; d->dam = bold; }
bool Format::fontItalic() const { return d->nghieng; }
void Format::setFontItalic(bool italic) { d->daDat = true; d->nghieng = italic; }
double Format::fontSize() const { return d->coChu; }
void Format::setFontSize(double size)
{
    // A size of zero or less is ignored altogether, so it does not make the format valid either.
    if (size > 0) {
        d->daDat = true;
        d->coChu = size;
    }
}
QString Format::fontName() const { return d->phongChu; }
void Format::setFontName(const QString &name)
{
    if (!name.isEmpty()) {
        d->daDat = true;
        d->phongChu = name;
    }
}
QColor Format::fontColor() const { return d->mauChu; }
void Format::setFontColor(const QColor &color) { d->daDat = true; d->mauChu = color; }

Format::HorizontalAlignment Format::horizontalAlignment() const
{
    return HorizontalAlignment(d->canNgang);
}
void Format::setHorizontalAlignment(HorizontalAlignment align) { d->daDat = true; d->canNgang = align; }
Format::VerticalAlignment Format::verticalAlignment() const { return VerticalAlignment(d->canDoc); }
void Format::setVerticalAlignment(VerticalAlignment align) { d->daDat = true; d->canDoc = align; }
bool Format::textWrap() const { return d->xuongDong; }
void Format::setTextWrap(bool wrap) { d->daDat = true; d->xuongDong = wrap; }

void Format::setBorderStyle(BorderStyle style)
{
    d->daDat = true;
    for (int &v : d->vien)
        v = style;
}
Format::BorderStyle Format::leftBorderStyle() const { return BorderStyle(d->vien[0]); }
void Format::setLeftBorderStyle(BorderStyle style) { d->daDat = true; d->vien[0] = style; }
Format::BorderStyle Format::rightBorderStyle() const { return BorderStyle(d->vien[1]); }
void Format::setRightBorderStyle(BorderStyle style) { d->daDat = true; d->vien[1] = style; }
Format::BorderStyle Format::topBorderStyle() const { return BorderStyle(d->vien[2]); }
void Format::setTopBorderStyle(BorderStyle style) { d->daDat = true; d->vien[2] = style; }
Format::BorderStyle Format::bottomBorderStyle() const { return BorderStyle(d->vien[3]); }
void Format::setBottomBorderStyle(BorderStyle style) { d->daDat = true; d->vien[3] = style; }

QString Format::numberFormat() const { return d->maSo; }
void Format::setNumberFormat(const QString &code)
{
    d->daDat = true;
    const QString ma = code.isEmpty() ? QStringLiteral("General") : code;
    d->maSo = ma;
    // Stands unless the table has exactly this text: "0.00" ends with 2, "dd/mm/yyyy" keeps -1.
    // The comparison is case-sensitive.
    d->chiSoSo = -1;
    for (const DinhDangSan &s : kDinhDangSan) {
        if (ma == QLatin1String(s.ma)) {
            d->chiSoSo = s.id;
            break;
        }
    }
}
int Format::numberFormatIndex() const { return d->chiSoSo; }
void Format::setNumberFormatIndex(int index)
{
    // An index without a code here is replaced, not kept: 30 becomes "mm-dd-yy" with 14, and 5
    // becomes "General" with 0.
    const QString ma = maDinhSan(index);
    d->daDat = true;
    if (!ma.isEmpty()) {
        d->maSo = ma;
        d->chiSoSo = index;
    } else if ((index >= 14 && index <= 22) || (index >= 27 && index <= 36) || (index >= 50 && index <= 58)) {
        // Locale-dependent date formats: shown here as the plain date format.
        d->maSo = QStringLiteral("mm-dd-yy");
        d->chiSoSo = 14;
    } else {
        d->maSo = QStringLiteral("General");
        d->chiSoSo = 0;
    }
}

bool Format::isDateTimeFormat() const
{
    bool ngay = false, gio = false;
    phanTichMaSo(d->maSo, &ngay, &gio);
    return ngay || gio;
}

QColor Format::patternBackgroundColor() const { return d->mauNen; }
void Format::setPatternBackgroundColor(const QColor &color) { d->daDat = true; d->mauNen = color; }

bool Format::operator==(const Format &other) const { return khoa() == other.khoa(); }

// The number format index is left out because it follows from maSo. An invalid colour gives an
// empty field, which differs from black, "#ff000000". The separator keeps neighbours apart:
// without it left border 1 with right 13 and left 11 with right 3 would both read "113".
QByteArray Format::khoa() const
{
    const auto mau = [](const QColor &c) { return c.isValid() ? c.name(QColor::HexArgb) : QString(); };
    const QStringList phan = {
        QString::number(int(d->dam)),       QString::number(int(d->nghieng)),
        QString::number(d->coChu, 'g', 10), d->phongChu,
        mau(d->mauChu),                     QString::number(d->canNgang),
        QString::number(d->canDoc),         QString::number(int(d->xuongDong)),
        mau(d->mauNen),                     QString::number(d->vien[0]),
        QString::number(d->vien[1]),        QString::number(d->vien[2]),
        QString::number(d->vien[3]),        d->maSo,
    };
    return phan.join(QChar(0x1f)).toUtf8();
}

QString Format::maDinhSan(int index)
{
    for (const DinhDangSan &s : kDinhDangSan)
        if (s.id == index)
            return QLatin1String(s.ma);
    return QString();
}

void Format::phanTichMaSo(const QString &code, bool *laNgay, bool *laGio)
{
    bool y = false, dd = false, m = false, h = false, s = false;
    // Only the first section decides (positive numbers).
    for (int i = 0; i < code.size(); ++i) {
        const QChar c = code.at(i);
        if (c == QLatin1Char(';'))
            break;
        if (c == QLatin1Char('"')) {
            // Quoted text is skipped, so a letter in it does not count; an unclosed quote ends the
            // scan with what was found so far.
            const int j = code.indexOf(QLatin1Char('"'), i + 1);
            if (j < 0)
                break;
            i = j;
            continue;
        }
        // Each of these takes the next character as its operand, so the d of "0\d" is no day.
        if (c == QLatin1Char('\\') || c == QLatin1Char('_') || c == QLatin1Char('*')) {
            ++i;
            continue;
        }
        if (c == QLatin1Char('[')) {
            const int j = code.indexOf(QLatin1Char(']'), i + 1);
            if (j < 0)
                break;
            // [h], [mm], [ss]: elapsed time; anything else is a colour or a locale.
            const QString ben = code.mid(i + 1, j - i - 1).toLower();
            // One letter repeated: "[hh]" passes, "[Red]" does not. "[mm]" raises h rather than m,
            // so it counts as a time.
            if (!ben.isEmpty() && (ben.count(ben.at(0)) == ben.size())
                && (ben.at(0) == QLatin1Char('h') || ben.at(0) == QLatin1Char('m')
                    || ben.at(0) == QLatin1Char('s')))
                h = true;
            i = j;
            continue;
        }
        switch (c.toLower().unicode()) {
        case 'y': y = true; break;
        case 'd': dd = true; break;
        // Month or minute is settled after the loop: "mm:ss" has an s, so it is a time only, while
        // "mmm-yy" is a date only.
        case 'm': m = true; break;
        case 'h': h = true; break;
        case 's': s = true; break;
        default: break;
        }
    }
    *laGio = h || s;
    *laNgay = y || dd || (m && !*laGio);
}

} // namespace QXlsx
