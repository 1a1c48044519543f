#include "dungbaocao.h"

#include "nguondulieu.h"

#include <QDebug>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QRegularExpression>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <QSet>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <QDateTime>

namespace LimeReport {

namespace {

// Layout and painting share one virtual resolution so that text wraps the same on screen,
// on paper and in PDF.
constexpr qreal kDpi = 1200.0;
// Layout units in a millimetre: 1200 / 25.4 is about 47.24, so a 10 mm box is about 472 units
// wide.
constexpr qreal kMoiMm = kDpi / 25.4;
const QChar kTongTrang(0xE000);   // stands for the page count until it is known

// One font per item style; the key is cheap to build for every drawn item.
struct KhoaFont
{
    QString ten;
    int px;
    // Bits: 1 bold, 2 italic, 4 underlined.
    int kieu;
    bool operator==(const KhoaFont &o) const { return px == o.px && kieu == o.kieu && ten == o.ten; }
};

// Multiplying px by 8 leaves the low three bits free for kieu, so sizes and styles do not overlap.
uint qHash(const KhoaFont &k, uint seed = 0)
{
    return ::qHash(k.ten, seed) ^ uint(k.px * 8 + k.kieu);
}

// Points become pixels at kDpi: 10 pt gives 10 * 1200 / 72, rounded to 167. A coChuRieng above 0
// replaces the template's size, and the lower bound of 1 keeps the pixel size valid for QFont.
KhoaFont khoaCua(const MucIn &m, qreal coChuRieng = 0)
{
    const int px = qMax(1, qRound((coChuRieng > 0 ? coChuRieng : m.coChu) * kDpi / 72.0));
    return KhoaFont{m.font, px, (m.dam ? 1 : 0) | (m.nghieng ? 2 : 0) | (m.gachChan ? 4 : 0)};
}

// The cache is a static shared by all calls and has no lock, so calls must not overlap between
// threads. Every property set on the font below must also be part of KhoaFont, or two styles would
// share one entry; hinting and kerning are the same for all fonts and need no place there.
QFont fontCua(const MucIn &m, qreal coChuRieng = 0)
{
    static QHash<KhoaFont, QFont> bo;
    const KhoaFont khoa = khoaCua(m, coChuRieng);
    auto it = bo.constFind(khoa);
    if (it != bo.constEnd())
        return *it;
    QFont f(m.font);
    f.setPixelSize(khoa.px);
    f.setBold(m.dam);
    f.setItalic(m.nghieng);
    f.setUnderline(m.gachChan);
    // Unhinted glyphs scale evenly, so widths measured at kDpi also hold on devices of another
    // resolution.
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(false);
    bo.insert(khoa, f);
    return f;
}

// The advances of a font's characters, read once: the fonts are set without kerning, so a
// text of simple characters is about as wide as their sum.
struct BeRongKyTu
{
    QFontMetricsF fm;
    QHash<ushort, qreal> rong;
    explicit BeRongKyTu(const QFont &f) : fm(f) {}
};

// The sum of the advances of chu's characters in m's font, or -1 where one is not a plain
// character (a surrogate, a combining mark) and only a layout can tell.
qreal tongBeRong(const MucIn &m, const QString &chu)
{
    static QHash<KhoaFont, BeRongKyTu *> bo;
    // For a font not met before, operator[] inserts a null pointer; the table is then built once
    // and kept for later calls.
    BeRongKyTu *&b = bo[khoaCua(m)];
    if (!b)
        b = new BeRongKyTu(fontCua(m));
    qreal tong = 0;
    for (const QChar c : chu) {
        if (c.isSurrogate() || c.isMark())
            return -1;
        auto it = b->rong.constFind(c.unicode());
        if (it == b->rong.constEnd())
            it = b->rong.insert(c.unicode(), b->fm.horizontalAdvance(c));
        tong += *it;
    }
    return tong;
}

// The alignment flags with word wrap added where the item asks for it. Measuring and painting must
// take their flags from here, or lines would break in different places.
int coChu(const MucIn &m)
{
    return m.canLe | (m.xuongDong ? Qt::TextWordWrap : 0);
}

// A one-line figure loses the wrap flag, so it cannot break at the space between its digits and
// its unit.
int coChu(const VeMuc &v)
{
    return v.motDong ? v.kieu->canLe : coChu(*v.kieu);
}

QFont fontCua(const VeMuc &v) { return fontCua(*v.kieu, v.coChu); }

QRectF doiRa(const QRectF &mm)
{
    return QRectF(mm.x() * kMoiMm, mm.y() * kMoiMm, mm.width() * kMoiMm, mm.height() * kMoiMm);
}

// Height in mm that the text needs inside the item's width.
qreal doCao(const MucIn &m, const QString &chu)
{
    // Padding wider than the item would give a negative width, so at least one unit is kept. The
    // height of 1e7 below is only room for the text to grow downwards; the padding taken off here
    // is put back in the result.
    const qreal rong = qMax<qreal>(1, (m.hop.width() - 2 * m.dem) * kMoiMm);
    const QFontMetricsF fm(fontCua(m));
    const QRectF r = fm.boundingRect(QRectF(0, 0, rong, 1e7), coChu(m), chu);
    return r.height() / kMoiMm + 2 * m.dem;
}

} // namespace

// A figure is an optional sign, digits with dots, commas or spaces, and at most one percent sign
// or unit of up to 8 letters. "1.456.789", "-5 %" and "12 kg" are figures; "01/02/2024" and "abc"
// are not.
bool laConSo(const QString &chu)
{
    static const QRegularExpression so(QStringLiteral("^\\s*[-+\\x{2212}]?\\s*\\d[\\d.,\\x{00A0} ]*(\\s*(%|\\p{L}{1,8}))?\\s*$"));
    // Most texts are told without the match: one without a digit, or with a character no
    // figure has (a date's slash), is none; one of digits and separators alone, a digit
    // first, is one.
    bool coSo = false, chiSo = true;
    for (const QChar c : chu) {
        const ushort u = c.unicode();
        if (c.isDigit()) {
            coSo = true;
        } else if (u != '.' && u != ',' && u != ' ' && u != 0xA0) {
            chiSo = false;
            if (!c.isSpace() && !c.isLetter() && u != '%' && u != '-' && u != '+' && u != 0x2212)
                return false;
        }
    }
    if (!coSo)
        return false;
    if (chiSo) {
        // Leading spaces are skipped to find the first real character. A text such as ".5" starts
        // with a separator, so it goes on to the pattern, which refuses it because a digit must
        // come first.
        const auto dau = std::find_if(chu.cbegin(), chu.cend(), [](QChar c) { return c != QLatin1Char(' ') && c.unicode() != 0xA0; });
        if (dau != chu.cend() && dau->isDigit())
            return true;
    }
    return so.match(chu).hasMatch();
}

// Makes a figure print whole on one line, by setting motDong and, where the width is too small, a
// reduced coChu (0 means the template's size). Anything that is not a figure is left alone and
// gives true. False means that no size tried down to kCoChuSoNhoNhat fits; loi may be null,
// otherwise it gets the message.
bool khopConSo(VeMuc *v, QString *loi)
{
    if (!v->kieu || v->kieu->loai != MucIn::Chu || v->chu.isEmpty() || !laConSo(v->chu))
        return true;
    const MucIn &m = *v->kieu;
    v->motDong = true;
    v->coChu = 0;
    const qreal rong = (v->hop.width() - 2 * m.dem) * kMoiMm;
    // Most figures fit with room to spare: their characters' advances say so without a layout.
    const qreal tong = tongBeRong(m, v->chu);
    // The sum is an estimate, so 2 % of spare room is asked for. In a width of 1000 units a sum of
    // 980 passes (999.6), while 990 (1009.8) goes on to the exact measure, as does the -1 of a
    // text that cannot be summed.
    if (tong >= 0 && tong * 1.02 <= rong)
        return true;
    // The box is far wider than a figure and the flags hold no word wrap, so this is the width of
    // the unbroken line.
    const qreal can = QFontMetricsF(fontCua(m)).boundingRect(QRectF(0, 0, 1e7, 1e7), m.canLe, v->chu).width();
    // A twentieth of a millimetre for layout rounding, as chuVuaHop allows.
    if (can <= rong + 0.05 * kMoiMm)
        return true;
    // Narrowed in tenths of a point until the figure holds.
    qreal co = std::floor(m.coChu * rong / can * 10) / 10;
    // The start is the template's size scaled by the width ratio and cut to a tenth: 10 pt in 800
    // units where 1000 are needed starts at 8.0, then tries 7.9 if chuVuaHop refuses. A start
    // already below the smallest size skips the loop, and the figure is refused.
    for (; co >= kCoChuSoNhoNhat; co -= 0.1) {
        v->coChu = co;
        if (chuVuaHop(*v))
            return true;
    }
    // Without this the refused figure would keep the last size tried.
    v->coChu = 0;
    if (loi)
        *loi = QStringLiteral("Số \"%1\" không vừa ô rộng %2 mm của mẫu (cần %3 mm ở cỡ chữ %4): bản in không được "
                              "in, để không in số bị cắt; hãy nới rộng cột trong mẫu.")
                   .arg(v->chu.trimmed(), QString::number(v->hop.width(), 'f', 1),
                        QString::number(can / kMoiMm + 2 * m.dem, 'f', 1), QString::number(m.coChu));
    return false;
}

namespace {

// The lines text breaks into in a width, as painting breaks them.
QStringList cacDong(const QFont &f, qreal rong, int co, const QString &chu)
{
    QString t = chu;
    // QTextLayout breaks at a line separator, not at a newline. One character replaces one, so the
    // positions of the lines still match t.
    t.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout l(t, f);
    QTextOption o;
    o.setWrapMode(co & Qt::TextWordWrap ? QTextOption::WordWrap : QTextOption::ManualWrap);
    l.setTextOption(o);
    QStringList ra;
    l.beginLayout();
    for (QTextLine d = l.createLine(); d.isValid(); d = l.createLine()) {
        d.setLineWidth(rong);
        ra << t.mid(d.textStart(), d.textLength());
    }
    l.endLayout();
    return ra;
}

} // namespace

// Tells whether the text, with the font and flags that painting will use, shows whole inside the
// padded box. The width is checked first. If the line boxes are too high, the glyphs themselves
// decide, so blank space above or below them is not taken for overflow. Empty texts and items that
// are not text fit.
bool chuVuaHop(const VeMuc &v)
{
    if (!v.kieu || v.kieu->loai != MucIn::Chu || v.chu.isEmpty())
        return true;
    const MucIn &m = *v.kieu;
    const qreal dem = m.dem * kMoiMm;
    const QRectF trong = doiRa(v.hop).adjusted(dem, dem, -dem, -dem);
    const QFont f = fontCua(v);
    const QFontMetricsF fm(f);
    const QRectF can = fm.boundingRect(trong, coChu(v), v.chu);
    // A twentieth of a millimetre for layout rounding.
    const qreal sai = 0.05 * kMoiMm;
    if (can.width() > trong.width() + sai)
        return false;
    // Lines inside the padding are painted whole, marks above the capitals too.
    if (can.top() >= trong.top() - sai && can.bottom() <= trong.bottom() + sai)
        return true;
    // Lines past it are clipped there: what the first and last lines' glyphs reach (the hook
    // of "Ổ", a descender) must lie inside.
    const QStringList dong = cacDong(f, trong.width(), coChu(v), v.chu);
    if (dong.isEmpty())
        return true;
    // The top of the first line plus the ascent is its baseline, and the tight rectangle's top is
    // negative above it. With the box starting at 0, a line top of -20, an ascent of 100 and
    // glyphs reaching 70 up give -20 + 100 - 70 = 10: inside, although the line box starts 20
    // above. The last line is treated the same way from its descent.
    const qreal tren = can.top() + fm.ascent() + fm.tightBoundingRect(dong.first()).top();
    const qreal duoi = can.bottom() - fm.descent() + fm.tightBoundingRect(dong.last()).bottom();
    return tren >= trong.top() - sai && duoi <= trong.bottom() + sai;
}

QSizeF TrangIn::khoMm() const
{
    // This size knows no orientation, so landscape swaps the sides: A4's 210 x 297 becomes 297 x
    // 210.
    const QSizeF s = QPageSize::size(kho, QPageSize::Millimeter);
    return huong == QPageLayout::Landscape ? s.transposed() : s;
}

// The margins are zero because the item positions already include the template's margins.
QPageLayout TrangIn::bo() const
{
    return QPageLayout(QPageSize(kho), huong, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

// Gives the document as plain text: cells separated by tabs, rows ended by newlines, pages
// separated by form feeds. Items are ordered by top, cut into rows, and each row is ordered by
// left edge. Both sorts are stable, so items at the same position keep their order on the page.
QString TaiLieuIn::vanBan() const
{
    QStringList cacTrang;
    for (const TrangIn &t : trang) {
        QVector<const VeMuc *> chu;
        for (const VeMuc &v : t.muc)
            if (v.kieu->loai == MucIn::Chu && !v.chu.trimmed().isEmpty())
                chu.append(&v);
        std::stable_sort(chu.begin(), chu.end(), [](const VeMuc *a, const VeMuc *b) {
            return a->hop.top() < b->hop.top();
        });
        QString ra;
        int i = 0;
        while (i < chu.size()) {
            // Items whose tops lie within 1 mm of each other read as one row.
            const qreal dinh = chu[i]->hop.top();
            int j = i;
            // Tops are compared with the first item of the row, not with the neighbour: 10.0, 10.6
            // and 11.2 make two rows, since 11.2 is 1.2 below the first.
            while (j < chu.size() && chu[j]->hop.top() - dinh < 1.0)
                ++j;
            QVector<const VeMuc *> hang(chu.begin() + i, chu.begin() + j);
            std::stable_sort(hang.begin(), hang.end(), [](const VeMuc *a, const VeMuc *b) {
                return a->hop.left() < b->hop.left();
            });
            // A line break inside a cell becomes a space, otherwise it would read as the start of
            // a new row.
            QStringList o;
            for (const VeMuc *v : hang)
                o << QString(v->chu).replace(QLatin1Char('\n'), QLatin1Char(' ')).trimmed();
            ra += o.join(QLatin1Char('\t')) + QLatin1Char('\n');
            i = j;
        }
        cacTrang << ra;
    }
    return cacTrang.join(QLatin1Char('\f'));
}

void TaiLieuIn::veTrang(QPainter *p, int i, qreal dpi) const
{
    if (i >= 0 && i < trang.size())
        trang.at(i).ve(p, dpi);
}

// Items are drawn in layout units and the scale maps them to the device: at 300 dpi one unit is a
// quarter of a pixel. They are painted in list order, later ones over earlier ones. Save and
// restore give the painter back as it came, which matters when a caller draws several pages with
// one painter.
void TrangIn::ve(QPainter *p, qreal dpi) const
{
    p->save();
    p->scale(dpi / kDpi, dpi / kDpi);
    p->setRenderHint(QPainter::Antialiasing);
    p->setRenderHint(QPainter::TextAntialiasing);
    p->setRenderHint(QPainter::SmoothPixmapTransform);
    // The font the painter holds: items of one font follow each other (a row's columns, a
    // column's rows), and a font set anew is resolved for the device again.
    KhoaFont fontDang{QString(), -1, -1};
    for (const VeMuc &v : muc) {
        const MucIn &m = *v.kieu;
        // In Qt a pen of width 0 is a hairline one pixel wide, not an invisible one. Frames and
        // borders therefore test netVien before they use this pen, while a Duong of width 0 is
        // drawn as that hairline.
        QPen but(m.mau, m.netVien * kMoiMm, m.kieuNet, Qt::FlatCap, Qt::MiterJoin);
        switch (m.loai) {
        case MucIn::Duong:
            p->setPen(but);
            p->drawLine(QLineF(v.duong.p1() * kMoiMm, v.duong.p2() * kMoiMm));
            break;
        case MucIn::Khung:
            p->setPen(m.netVien > 0 ? but : QPen(Qt::NoPen));
            p->setBrush(m.mauNen.isValid() ? QBrush(m.mauNen) : QBrush(Qt::NoBrush));
            p->drawRect(doiRa(v.hop));
            p->setBrush(Qt::NoBrush);
            break;
        case MucIn::Anh: {
            if (m.anh.isNull())
                break;
            QRectF dich = doiRa(v.hop);
            if (m.giuTiLe) {
                // The largest size with the image's proportions that fits the box, centred below:
                // a 200 x 100 image in a 400 x 400 box is drawn 400 x 200, with 100 free above and
                // below.
                const QSizeF s = QSizeF(m.anh.size()).scaled(dich.size(), Qt::KeepAspectRatio);
                dich = QRectF(dich.center() - QPointF(s.width() / 2, s.height() / 2), s);
            }
            p->drawImage(dich, m.anh);
            break;
        }
        case MucIn::Chu: {
            const QRectF hop = doiRa(v.hop);
            if (m.mauNen.isValid())
                p->fillRect(hop, m.mauNen);
            if (!v.chu.isEmpty()) {
                const KhoaFont k = khoaCua(m, v.coChu);
                // The starting key has px -1, which khoaCua cannot give, so the first text of a
                // page sets its font.
                if (!(k == fontDang)) {
                    p->setFont(fontCua(v));
                    fontDang = k;
                }
                // Text takes only its pen's colour: a border pen of that colour, set for the
                // item before, draws it as well and is not set again for this item's border.
                const QPen &dang = p->pen();
                if (dang.style() == Qt::NoPen || dang.brush().style() != Qt::SolidPattern || dang.color() != m.mau)
                    p->setPen(m.mau);
                const qreal dem = m.dem * kMoiMm;
                p->drawText(hop.adjusted(dem, dem, -dem, -dem), coChu(v), v.chu);
            }
            // Four edges are drawn as one rectangle so that the pen's miter join closes the
            // corners; separate lines with flat caps would leave a notch at each.
            if (m.vien == (Qt::TopEdge | Qt::BottomEdge | Qt::LeftEdge | Qt::RightEdge) && m.netVien > 0) {
                p->setPen(but);
                p->drawRect(hop);
            } else if (m.vien && m.netVien > 0) {
                p->setPen(but);
                if (m.vien & Qt::TopEdge)
                    p->drawLine(hop.topLeft(), hop.topRight());
                if (m.vien & Qt::BottomEdge)
                    p->drawLine(hop.bottomLeft(), hop.bottomRight());
                if (m.vien & Qt::LeftEdge)
                    p->drawLine(hop.topLeft(), hop.bottomLeft());
                if (m.vien & Qt::RightEdge)
                    p->drawLine(hop.topRight(), hop.bottomRight());
            }
            break;
        }
        }
    }
    p->restore();
}

// The device is kept by pointer and must outlive this object. The painter is not opened here but
// by the first page.
VeTungTrang::VeTungTrang(QPagedPaintDevice *thietBi, qreal dpi) : m_tb(thietBi), m_dpi(dpi) {}

// Deleting an active painter also ends it, which covers a run that stopped before ketThuc.
VeTungTrang::~VeTungTrang()
{
    delete m_p;
}

// The layout is set before the painter begins or the device moves on, because it must apply to the
// page about to be drawn; this lets sections differ in size and orientation. The first call opens
// the painter on the device's first page, later calls ask for a new page. After a false result loi
// holds the reason, so it must not be null.
bool VeTungTrang::ve(const TrangIn &t, QString *loi)
{
    m_tb->setPageLayout(t.bo());
    if (!m_p) {
        m_p = new QPainter;
        if (!m_p->begin(m_tb)) {
            *loi = QStringLiteral("Không mở được thiết bị in");
            return false;
        }
    } else if (!m_tb->newPage()) {
        *loi = QStringLiteral("Không sang được trang mới của thiết bị in");
        return false;
    }
    t.ve(m_p, m_dpi);
    ++m_so;
    return true;
}

// Ending the painter completes the document on the device. If no page was drawn the painter does
// not exist, and the empty report counts as a failure.
bool VeTungTrang::ketThuc(QString *loi)
{
    if (!m_p) {
        *loi = QStringLiteral("Báo cáo không có trang nào");
        return false;
    }
    return m_p->end();
}

// A failing page stops the run at once; the destructor of ve then closes the painter.
bool TaiLieuIn::veLen(QPagedPaintDevice *thietBi, qreal dpi, QString *loi) const
{
    VeTungTrang ve(thietBi, dpi);
    for (const TrangIn &t : trang)
        if (!ve.ve(t, loi))
            return false;
    return ve.ketThuc(loi);
}

// QSaveFile writes to a temporary file and replaces the target only at the commit in xong. If the
// file cannot be opened, m_may stays empty, and xuatPdf tests for that before it paints.
TepPdf::TepPdf(const QString &tenTep, const QString &ten) : m_ten(tenTep), m_tep(new QSaveFile(tenTep))
{
    if (!m_tep->open(QIODevice::WriteOnly))
        return;
    m_may.reset(new QPdfWriter(m_tep.get()));
    m_may->setResolution(int(kDpi));
    m_may->setCreator(QStringLiteral("Qelvo"));
    m_may->setTitle(ten);
}

// Not finished: the partial file goes, the earlier one stays.
TepPdf::~TepPdf()
{
    // The writer uses the file, so it has to go before the file is cancelled.
    m_may.reset();
    if (m_tep->isOpen())
        m_tep->cancelWriting();
}

// Puts the finished PDF in place of the target; call it after painting has ended. The writer is
// destroyed first so that nothing is written after the commit. The commit closes the file, so the
// destructor then has nothing to cancel.
bool TepPdf::xong(QString *loi)
{
    m_may.reset();
    if (m_tep->isOpen() && m_tep->commit())
        return true;
    *loi = QStringLiteral("Không ghi được tệp PDF %1").arg(m_ten);
    if (!m_tep->errorString().isEmpty())
        *loi += QStringLiteral(": ") + m_tep->errorString();
    return false;
}

qreal TaiLieuIn::dpiBoCuc()
{
    return kDpi;
}

// A painter that does not open is reported as a file error, and it is recognised by the exact
// message that VeTungTrang::ve sets: the two strings must be changed together. On a failed
// painting the destructor of tep drops the partial file, so an earlier PDF of that name survives.
bool TaiLieuIn::xuatPdf(const QString &tenTep, QString *loi) const
{
    TepPdf tep(tenTep, ten);
    QString l;
    if (!tep.may() || !veLen(tep.may(), kDpi, &l)) {
        *loi = !tep.may() || l == QLatin1String("Không mở được thiết bị in")
                   ? QStringLiteral("Không ghi được tệp PDF %1").arg(tenTep)
                   : l;
        return false;
    }
    return tep.xong(loi);
}

bool TaiLieuIn::in(QPrinter *mayIn, QString *loi) const
{
    // With the full page the origin is the corner of the paper rather than of the printable area,
    // as the item positions expect.
    mayIn->setFullPage(true);
    if (!ten.isEmpty() && mayIn->docName().isEmpty())
        mayIn->setDocName(ten);
    return veLen(mayIn, mayIn->resolution(), loi);
}

// ---------------------------------------------------------------------------------------

struct BoDung::Impl
{
    std::shared_ptr<const MauBaoCao> giu;   // the items drawn point into this copy
    // Refers to the copy in giu and must stay declared after it, since members are initialised in
    // the order of declaration.
    const MauBaoCao &mau;
    LayBien layBien;
    QSqlDatabase db;
    TienDo tienDo;

    QHash<QString, BangDuLieu> bang;
    // The current row of each source; a source without an entry is at row 0.
    QHash<QString, int> dongHienTai;
    QHash<QString, QPair<int, int>> phamVi;   // rows an aggregate covers inside a group band
    // Missing fields already warned about, so a long report logs each once and not for every row.
    QSet<QString> daBaoThieu;

    NhanTrang nhan;
    TrangIn trangHt;
    int soTrang = 0;
    int tongTrang = -1;        // the page count once known, else a stand-in is printed
    bool chiDem = false;       // a counting pass: only what decides the page breaks
    // Heights the counting pass measured, in the order the texts came, with a hash of each
    // text; the painting pass meets the same texts in the same order and measures no more.
    QVector<QPair<uint, qreal>> daDo;
    int viTriDo = -1;          // next entry to read, -1 when not reading
    const TrangMau *tm = nullptr;
    const BangIn *tieuDe = nullptr, *chan = nullptr;
    // Where the next band goes and the lowest point the body may reach, both in mm from the top of
    // the paper.
    qreal y = 0, dayMax = 0;
    // Whether the page has a body band yet. While it is false no band causes a page break.
    bool coThan = false;
    int soDongXong = 0, tongSoDong = 0;
    // Set when the page receiver or the progress callback returns false.
    bool huy = false;
    QString loiSo;             // the first figure that fits nowhere: the layout stops

    Impl(const MauBaoCao &m, LayBien l, QSqlDatabase d)
        : giu(std::make_shared<const MauBaoCao>(m)), mau(*giu), layBien(std::move(l)), db(d)
    {
    }

    QString dinhDang(const QVariant &v, const QString &f) const;
    QString giaTri(const DoanBieuThuc &d);
    QString tinh(const BieuThuc &bt);
    QPair<int, int> phamViCua(const QString &nguon) const;
    QVector<VeMuc> dungBang(const BangIn &b, qreal *cao);
    qreal doCaoNho(const MucIn &m, const QString &chu);
    void datBang(const BangIn &b);
    void batDauTrang();
    void ketThucTrang();
    void chayChiTiet(const BangIn &ct);
    bool docNguon(QString *loi);
    bool boCuc(QString *loi);
    bool dungTongSoTrang() const;
};

// Without a format the value's type decides. Otherwise the format is "number" with an optional
// count of decimals, or a date pattern after a five-character prefix. A null gives empty text, and
// a value that cannot be read in the form asked for is printed as its own text.
QString BoDung::Impl::dinhDang(const QVariant &v, const QString &f) const
{
    if (!v.isValid() || v.isNull())
        return QString();
    if (f.isEmpty()) {
        switch (v.userType()) {
        case QMetaType::QDate:
            return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
        case QMetaType::QDateTime:
            return v.toDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm"));
        case QMetaType::Double:
        case QMetaType::Float:
            // In the template's locale, as its money is: "2,5" beside "1.456.789".
            return mau.locale.toString(v.toDouble(), 'g', 15);
        default:
            return v.toString();
        }
    }
    if (f.startsWith(QLatin1String("number"))) {
        // The decimals start after seven characters: "number:2" gives 2, plain "number" gives 0.
        const int soLe = f.size() > 7 ? f.mid(7).toInt() : 0;
        const int kieu = v.userType();
        // Integers do not go through a double, which holds whole numbers exactly only up to 2^53.
        if (soLe == 0 && (kieu == QMetaType::LongLong || kieu == QMetaType::Int || kieu == QMetaType::UInt
                          || kieu == QMetaType::ULongLong || kieu == QMetaType::Long))
            return mau.locale.toString(v.toLongLong());
        bool ok = false;
        const double d = v.toString().trimmed().toDouble(&ok);
        if (!ok)
            return v.toString();
        return mau.locale.toString(d, 'f', soLe);
    }
    const QString mauNgay = f.mid(5);
    if (v.userType() == QMetaType::QDate)
        return mau.locale.toString(v.toDate(), mauNgay);
    if (v.userType() == QMetaType::QDateTime)
        return mau.locale.toString(v.toDateTime(), mauNgay);
    // Text is tried as an ISO date and time, then with a space between the two, then as a bare
    // date; what none of them reads is printed trimmed.
    const QString s = v.toString().trimmed();
    QDateTime dt = QDateTime::fromString(s, Qt::ISODate);
    if (!dt.isValid())
        dt = QDateTime::fromString(s, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (dt.isValid())
        return mau.locale.toString(dt, mauNgay);
    const QDate ngay = QDate::fromString(s, Qt::ISODate);
    return ngay.isValid() ? mau.locale.toString(ngay, mauNgay) : s;
}

// Inside a group band this is the range that datNhom set, elsewhere the whole source. An empty or
// unknown source gives 0 to -1, a range without rows.
QPair<int, int> BoDung::Impl::phamViCua(const QString &nguon) const
{
    auto it = phamVi.constFind(nguon);
    if (it != phamVi.constEnd())
        return *it;
    return qMakePair(0, bang.value(nguon).dong.size() - 1);
}

// The result depends on the moment of the call: it reads the current row, the page number and the
// aggregate range, so chayChiTiet and batDauTrang must have set these before the band is built.
QString BoDung::Impl::giaTri(const DoanBieuThuc &d)
{
    switch (d.loai) {
    case DoanBieuThuc::Chu:
        return d.chu;
    case DoanBieuThuc::Bien:
        return dinhDang(layBien(d.chu), d.dinhDang);
    case DoanBieuThuc::SoTrang:
        return QString::number(soTrang);
    case DoanBieuThuc::TongSoTrang:
        return tongTrang >= 0 ? QString::number(tongTrang) : QString(kTongTrang);
    case DoanBieuThuc::SoDong:
        return QString::number(dongHienTai.value(d.nguon) + 1);
    case DoanBieuThuc::Dem: {
        // Both ends are included: rows 4 to 6 count as 3, and the empty range 0 to -1 counts as 0.
        const QPair<int, int> p = phamViCua(d.nguon);
        return dinhDang(qMax(0, p.second - p.first + 1), d.dinhDang);
    }
    case DoanBieuThuc::Truong:
    case DoanBieuThuc::Tong: {
        auto it = bang.constFind(d.nguon);
        if (it == bang.constEnd())
            return QString();
        const int cot = it->cotCua(d.chu);
        if (cot < 0) {
            const QString khoa = d.nguon + QLatin1Char('.') + d.chu;
            if (!daBaoThieu.contains(khoa)) {
                daBaoThieu.insert(khoa);
                qWarning().noquote() << "report: data source" << d.nguon << "has no field" << d.chu;
            }
            return QString();
        }
        if (d.loai == DoanBieuThuc::Truong) {
            const int dong = dongHienTai.value(d.nguon);
            // The current row may be 0 in a source that has no rows.
            if (dong >= it->dong.size())
                return QString();
            return dinhDang(it->dong.at(dong).at(cot), d.dinhDang);
        }
        const QPair<int, int> p = phamViCua(d.nguon);
        double tong = 0;
        bool nguyen = true;
        for (int r = qMax(0, p.first); r <= p.second && r < it->dong.size(); ++r) {
            const QVariant &v = it->dong.at(r).at(cot);
            // A null or a text that is no number adds 0.
            const double x = v.toString().toDouble();
            tong += x;
            nguyen = nguyen && std::floor(x) == x;
        }
        // A sum of whole values is formatted as an integer, so that all its digits are printed.
        // The bound lies just under 2^53, about 9.007e15, beyond which a double no longer holds
        // every whole number.
        if (nguyen && std::fabs(tong) < 9.0e15)
            return dinhDang(qlonglong(tong), d.dinhDang);
        return dinhDang(tong, d.dinhDang);
    }
    }
    return QString();
}

QString BoDung::Impl::tinh(const BieuThuc &bt)
{
    if (bt.size() == 1 && bt.first().loai == DoanBieuThuc::Chu)
        return bt.first().chu;
    QString s;
    for (const DoanBieuThuc &d : bt)
        s += giaTri(d);
    return s;
}

qreal BoDung::Impl::doCaoNho(const MucIn &m, const QString &chu)
{
    if (viTriDo >= 0 && viTriDo < daDo.size()) {
        const QPair<uint, qreal> &o = daDo.at(viTriDo++);
        if (o.first == qHash(chu))
            return o.second;
    }
    const qreal can = doCao(m, chu);
    if (chiDem)
        daDo.append(qMakePair(qHash(chu), can));
    return can;
}

// Evaluates a band's items and returns them placed relative to the band's own corner, with the
// height needed in *cao. Texts grow first, then the items below them move down, then the band
// itself stretches. Nothing is put on a page here, so datBang can build the same band twice.
QVector<VeMuc> BoDung::Impl::dungBang(const BangIn &b, qreal *cao)
{
    const int n = b.muc.size();
    QVector<VeMuc> ra(n);
    QVector<qreal> tang(n, 0);   // how much each item grew
    bool coTang = false;
    for (int i = 0; i < n; ++i) {
        const MucIn &m = b.muc.at(i);
        VeMuc &v = ra[i];
        v.kieu = &m;
        v.hop = m.hop;
        v.duong = m.duong;
        // Counting pages needs only the heights of the stretching texts.
        if (m.loai == MucIn::Chu && (m.gian || !chiDem)) {
            v.chu = tinh(m.noiDung);
            // A figure keeps its one line: no growth, and the print stops at one that cannot.
            if (!khopConSo(&v, loiSo.isEmpty() ? &loiSo : nullptr))
                continue;
            if (m.gian && !v.chu.isEmpty() && !v.motDong) {
                const qreal can = doCaoNho(m, v.chu);
                if (can > v.hop.height()) {
                    tang[i] = can - v.hop.height();
                    v.hop.setHeight(can);
                    coTang = true;
                }
            }
        }
    }
    // A text that grew pushes down the items below it that share some of its width, and
    // those push the ones below them.
    if (coTang) {
        QVector<int> thuTu(n);
        for (int i = 0; i < n; ++i)
            thuTu[i] = i;
        // Ordered by top, so the shift of each item above is final before the items below read it.
        std::stable_sort(thuTu.begin(), thuTu.end(), [&b](int x, int y) {
            const QRectF &p = b.muc.at(x).hop, &q = b.muc.at(y).hop;
            return p.top() < q.top() || (p.top() == q.top() && p.bottom() < q.bottom());
        });
        QVector<qreal> day(n, 0);
        for (int k = 0; k < n; ++k) {
            const int i = thuTu.at(k);
            const QRectF &duoi = b.muc.at(i).hop;
            // An item moves by the largest push from above, not by the sum of pushes side by side.
            // If A grows by 4, B under it moves 4; if B also grew by 2, C under B moves 4 + 2 = 6.
            // Template positions are compared, and 0.01 mm allows for rounding in them.
            for (int t = 0; t < k; ++t) {
                const int j = thuTu.at(t);
                const QRectF &tren = b.muc.at(j).hop;
                if (tren.bottom() <= duoi.top() + 0.01 && tren.left() < duoi.right() && duoi.left() < tren.right())
                    day[i] = qMax(day[i], day[j] + tang[j]);
            }
        }
        for (int i = 0; i < n; ++i)
            if (day[i] > 0) {
                ra[i].hop.translate(0, day[i]);
                ra[i].duong.translate(0, day[i]);
            }
    }
    // The band keeps the space it had below its lowest item.
    qreal dayCu = 0, dayMoi = 0;
    for (int i = 0; i < n; ++i) {
        dayCu = qMax(dayCu, b.muc.at(i).hop.bottom());
        dayMoi = qMax(dayMoi, ra.at(i).hop.bottom());
    }
    // With a band of 12 and its lowest item ending at 10, growth to 14 gives 14 + 2 = 16. The band
    // does not shrink below the template's height.
    const qreal h = qMax(b.cao, dayMoi + qMax<qreal>(0, b.cao - dayCu));
    // Stretching cells that reached the band's bottom follow it, so a table row stays even.
    if (h > b.cao)
        for (VeMuc &v : ra)
            if (v.kieu->gian && std::fabs(v.kieu->hop.bottom() - b.cao) < 0.01)
                v.hop.setBottom(h);
    *cao = h;
    return ra;
}

// Places a band at y and moves y past it. If the band does not fit, the page is finished first,
// but only when it already has a body band: a band taller than the page is placed on a fresh page
// as it is, where breaking again would never end. The 1e-6 absorbs the rounding of heights added
// up.
void BoDung::Impl::datBang(const BangIn &b)
{
    qreal cao = 0;
    QVector<VeMuc> muc = dungBang(b, &cao);
    if (y + cao > dayMax + 1e-6 && coThan) {
        ketThucTrang();
        batDauTrang();
        // Both passes build such a band twice, so the heights in daDo still come back in the order
        // they were recorded.
        muc = dungBang(b, &cao);   // the page number changed
    }
    // The counting pass drops the items but still moves y, which is all the page breaks depend on.
    if (!chiDem) {
        const QPointF goc(tm->le.left(), y);
        for (VeMuc &v : muc) {
            v.hop.translate(goc);
            v.duong.translate(goc);
            trangHt.muc.append(std::move(v));
        }
    }
    y += cao;
    // This is also set for page headers and footers; batDauTrang and ketThucTrang put it back.
    coThan = true;
}

void BoDung::Impl::batDauTrang()
{
    trangHt = TrangIn();
    trangHt.kho = tm->kho;
    trangHt.huong = tm->huong;
    trangHt.mau = giu;
    ++soTrang;
    const QSizeF giay = tm->khoMm();
    y = tm->le.top();
    // Room for the footer is kept from the start: paper 297 high with a bottom margin of 15 and a
    // footer of 10 leaves the body down to 272.
    dayMax = giay.height() - tm->le.bottom() - (chan ? chan->cao : 0);
    // False before the header is placed, so that it cannot break the page and start another one,
    // and false again afterwards, so that the header alone does not count as body.
    coThan = false;
    if (tieuDe) {
        datBang(*tieuDe);
        coThan = false;
    }
}

// Places the footer and gives the page away. The limit is moved to the paper's edge and coThan is
// cleared so that the footer cannot cause a page break, which would call this method again.
void BoDung::Impl::ketThucTrang()
{
    if (chan) {
        const QSizeF giay = tm->khoMm();
        y = giay.height() - tm->le.bottom() - chan->cao;
        const bool truoc = coThan;
        dayMax = giay.height();
        coThan = false;
        datBang(*chan);
        coThan = truoc;
    }
    // During the counting pass nhan is empty and the page is only counted. A receiver may move the
    // items out of trangHt, which is emptied next anyway.
    if (nhan && !nhan(trangHt))
        huy = true;
    trangHt.muc.clear();
}

// Runs a detail band over the rows of its source, with the group bands around it. For each row the
// footers of the groups that ended come first, inner to outer, then the headers of the new groups,
// outer to inner, then the row itself. The order of the header bands in the template sets the
// levels, the first being the outermost.
void BoDung::Impl::chayChiTiet(const BangIn &ct)
{
    const BangDuLieu &bd = bang[ct.nguon];
    const int n = bd.dong.size();
    QVector<const BangIn *> dau, cuoi;
    for (const BangIn &b : tm->bang)
        if (b.loai == LoaiBang::DauNhom && b.nguon == ct.nguon)
            dau.append(&b);
    // Each header is paired with the last footer of the same group text; with a single header, a
    // footer without a group text matches too. No match leaves a null, which datNhom skips.
    for (const BangIn *h : qAsConst(dau)) {
        const BangIn *f = nullptr;
        for (const BangIn &b : tm->bang)
            if (b.loai == LoaiBang::CuoiNhom && b.nguon == ct.nguon
                && (b.nhomText == h->nhomText || (dau.size() == 1 && b.nhomText.isEmpty())))
                f = &b;
        cuoi.append(f);
    }
    const int L = dau.size();
    // Group keys of every row, level by level; a level changes when it or an outer one does.
    QVector<QVector<QString>> khoa(L, QVector<QString>(n));
    // The keys of all rows are worked out before any band is placed, so that a header can see
    // where its group ends. The current row moves along because tinh reads it.
    for (int r = 0; r < n; ++r) {
        dongHienTai[ct.nguon] = r;
        for (int lv = 0; lv < L; ++lv)
            khoa[lv][r] = tinh(dau[lv]->nhom);
    }
    // Needs r of at least 1. Because outer levels are compared too, an inner key that repeats
    // across two outer groups still starts a new inner group.
    auto doi = [&](int lv, int r) {
        for (int k = 0; k <= lv; ++k)
            if (khoa[k][r] != khoa[k][r - 1])
                return true;
        return false;
    };
    // Fields in the band show row dongHien, while aggregates cover tu to den. The range is removed
    // afterwards, so that detail rows count over the whole source again.
    auto datNhom = [&](const BangIn *b, int tu, int den, int dongHien) {
        if (!b)
            return;
        dongHienTai[ct.nguon] = dongHien;
        phamVi[ct.nguon] = qMakePair(tu, den);
        datBang(*b);
        phamVi.remove(ct.nguon);
    };
    QVector<int> batDau(L, 0);
    for (int r = 0; r < n && !huy && loiSo.isEmpty(); ++r) {
        // The outermost level that changes at this row; L means none, and both loops below then do
        // nothing. With the keys A/1, A/2, B/2, row 1 gives 1, and row 2 gives 0: it closes levels
        // 1 and 0, then opens 0 and 1.
        int tuCap = L;
        if (r == 0) {
            tuCap = 0;
        } else {
            for (int lv = 0; lv < L; ++lv)
                if (doi(lv, r)) {
                    tuCap = lv;
                    break;
                }
            // batDau still holds the start of the group that ended, so this must come before the
            // headers overwrite it. The footer shows that group's last row, r - 1.
            for (int lv = L - 1; lv >= tuCap; --lv)
                datNhom(cuoi[lv], batDau[lv], r - 1, r - 1);
        }
        for (int lv = tuCap; lv < L; ++lv) {
            // Looks ahead to the group's last row, so a total in the header covers the whole
            // group.
            int den = r;
            while (den + 1 < n && !doi(lv, den + 1))
                ++den;
            batDau[lv] = r;
            datNhom(dau[lv], r, den, r);
        }
        // When no group changed, the row before is still the current one.
        dongHienTai[ct.nguon] = r;
        datBang(ct);
        ++soDongXong;
        if (tienDo && !tienDo(soDongXong, tongSoDong))
            huy = true;
    }
    if (huy)
        return;
    // After the last row all levels are still open. A source without rows opened none, hence the
    // test on n.
    for (int lv = L - 1; lv >= 0 && n > 0; --lv)
        datNhom(cuoi[lv], batDau[lv], n - 1, n - 1);
    dongHienTai[ct.nguon] = 0;
}

BoDung::BoDung(const MauBaoCao &mau, LayBien layBien, QSqlDatabase db)
    : d(new Impl(mau, std::move(layBien), db))
{
}

BoDung::~BoDung()
{
    delete d;
}

void BoDung::datTienDo(TienDo f)
{
    d->tienDo = std::move(f);
}

// Each source is read once before the layout, so the counting and the painting pass see the same
// rows. Progress counts a source for every detail band that uses it: 50 rows under two such bands
// make 100.
bool BoDung::Impl::docNguon(QString *loi)
{
    bang.clear();
    for (const NguonDuLieu &n : mau.nguon) {
        BangDuLieu b;
        if (!chayNguon(db, n.ten, n.sql, layBien, &b, loi))
            return false;
        bang.insert(n.ten, b);
    }
    tongSoDong = 0;
    for (const TrangMau &t : mau.trang)
        for (const BangIn &b : t.bang)
            if (b.loai == LoaiBang::ChiTiet)
                tongSoDong += bang.value(b.nguon).dong.size();
    return true;
}

// A template that prints no page total is spared the counting pass.
bool BoDung::Impl::dungTongSoTrang() const
{
    for (const TrangMau &t : mau.trang)
        for (const BangIn &b : t.bang)
            for (const MucIn &m : b.muc)
                for (const DoanBieuThuc &x : m.noiDung)
                    if (x.loai == DoanBieuThuc::TongSoTrang)
                        return true;
    return false;
}

// One pass over every section; pages go to nhan.
bool BoDung::Impl::boCuc(QString *loi)
{
    // Only the state of a single pass is reset here. tongTrang, chiDem, viTriDo and soDongXong are
    // left to the caller, because the painting pass builds on what the counting pass left. Page
    // numbers run on from section to section.
    soTrang = 0;
    huy = false;
    loiSo.clear();
    dongHienTai.clear();
    phamVi.clear();
    for (const TrangMau &t : mau.trang) {
        tm = &t;
        tieuDe = chan = nullptr;
        // Header and footer must be known before the first page starts: batDauTrang places the one
        // and keeps room for the other.
        for (const BangIn &b : t.bang) {
            if (b.loai == LoaiBang::TieuDeTrang)
                tieuDe = &b;
            else if (b.loai == LoaiBang::ChanTrang)
                chan = &b;
        }
        batDauTrang();
        for (const BangIn &b : t.bang) {
            if (huy || !loiSo.isEmpty())
                break;
            switch (b.loai) {
            case LoaiBang::TieuDeBaoCao:
            case LoaiBang::TongKet:
                datBang(b);
                break;
            case LoaiBang::ChiTiet:
                chayChiTiet(b);
                break;
            default:
                break;
            }
        }
        if (!loiSo.isEmpty()) {
            *loi = QStringLiteral("%1: %2").arg(mau.ten, loiSo);
            return false;
        }
        if (!huy)
            ketThucTrang();
        // Tested after ketThucTrang as well, since the receiver may refuse the section's last
        // page.
        if (huy) {
            *loi = QStringLiteral("Đã hủy tạo báo cáo");
            return false;
        }
    }
    trangHt = TrangIn();
    return true;
}

bool BoDung::dung(TaiLieuIn *ra, QString *loi)
{
    *ra = TaiLieuIn();
    ra->ten = d->mau.ten;
    if (!d->docNguon(loi))
        return false;
    d->tongTrang = -1;
    d->chiDem = false;
    d->soDongXong = 0;
    d->nhan = [ra](TrangIn &t) {
        ra->trang.append(std::move(t));
        return true;
    };
    const bool ok = d->boCuc(loi);
    d->nhan = nullptr;
    if (!ok) {
        *ra = TaiLieuIn();
        return false;
    }
    const QString tong = QString::number(ra->trang.size());
    for (TrangIn &t : ra->trang)
        for (VeMuc &v : t.muc)
            if (v.chu.contains(kTongTrang))
                v.chu.replace(kTongTrang, tong);
    return true;
}

// Hands each page over as soon as it is finished and keeps none. A page given away cannot be
// corrected later, so a template that prints the page total is first laid out once just to count.
// nhan returns false to cancel. *soTrang stays 0 if reading or counting fails; otherwise it is the
// number of pages started, even when the painting pass fails.
bool BoDung::dungTungTrang(const NhanTrang &nhan, int *soTrang, QString *loi)
{
    *soTrang = 0;
    if (!d->docNguon(loi))
        return false;
    d->soDongXong = 0;
    d->tongTrang = -1;
    if (d->dungTongSoTrang()) {
        // Both passes report their rows without a reset in between: for 100 rows the progress runs
        // from 1 to 200.
        d->tongSoDong *= 2;
        d->chiDem = true;
        const bool ok = d->boCuc(loi);
        d->chiDem = false;
        if (!ok)
            return false;
        d->tongTrang = d->soTrang;
        // From here doCaoNho reads the recorded heights; without a counting pass this stays -1 and
        // every text is measured.
        d->viTriDo = 0;
    }
    d->nhan = nhan;
    const bool ok = d->boCuc(loi);
    d->nhan = nullptr;
    // The recorded heights belong to this run's rows, so the next call must not find them.
    d->daDo = QVector<QPair<uint, qreal>>();
    d->viTriDo = -1;
    *soTrang = d->soTrang;
    return ok;
}

} // namespace LimeReport
