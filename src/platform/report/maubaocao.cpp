/*
 * Turns the XML of a report template into a MauBaoCao: its data sources, and its pages with their
 * bands and items. phanTichXml makes the DOM tree, then docMau walks it twice, sources first and
 * pages second, because docTrang checks the source names that bands and expressions use against
 * those already read. The content of each text item and the key of a group header go through
 * tachBieuThuc, which splits them into literal pieces and placeholders. Reading stops at the first
 * error, which travels back as false with a message in *loi, mostly with the tag and line. No SQL
 * is run here; queries are only stored.
 */
#include "maubaocao.h"

#include <QDir>
#include <QDomDocument>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

namespace LimeReport {

// QPageSize gives the size upright, so landscape swaps the sides: A4 is 210 x 297 mm, and 297 x
// 210 when turned. Both kho and huong must be set before the result means anything; docTrang
// relies on this when it checks margins.
QSizeF TrangMau::khoMm() const
{
    const QSizeF s = QPageSize::size(kho, QPageSize::Millimeter);
    return huong == QPageLayout::Landscape ? s.transposed() : s;
}

// Compares names exactly, case included, and gives nullptr when none matches. The pointer goes
// into the nguon list itself, so it must not be kept across a change to that list.
const NguonDuLieu *MauBaoCao::timNguon(const QString &ten) const
{
    for (const NguonDuLieu &n : nguon)
        if (n.ten == ten)
            return &n;
    return nullptr;
}

namespace {

// Accepts no format, "number", "number:N" with N from 0 to 10, and "date:" followed by at least
// one character. What follows "date:" is not examined. Matching is case sensitive.
bool docDinhDang(const QString &f, QString *loi)
{
    if (f.isEmpty() || f == QLatin1String("number"))
        return true;
    if (f.startsWith(QLatin1String("number:"))) {
        bool ok = false;
        const int n = f.mid(7).toInt(&ok);
        // "number:2" leaves "2" and passes; "number:", "number:x" and "number:11" fall through to
        // the error below.
        if (ok && n >= 0 && n <= 10)
            return true;
    } else if (f.startsWith(QLatin1String("date:")) && f.size() > 5) {
        return true;
    }
    *loi = QStringLiteral("định dạng không hợp lệ \"%1\" (dùng number:N hoặc date:MẪU)").arg(f);
    return false;
}

// The rule for data source names, compiled once on first use. It admits no dot, which lets
// $D{nguon.TRUONG} be split at its first dot without doubt.
const QRegularExpression &reTen()
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return re;
}

// Reads one placeholder, given its letter and the text between its braces. For
// $D{hd.TIEN|number:2} the result is nguon "hd", chu "TIEN" and dinhDang "number:2". On failure *d
// may be half filled, and the caller drops it.
bool docChoTrong(QChar loai, const QString &trong, DoanBieuThuc *d, QString *loi)
{
    QString than = trong;
    // The first bar ends the name, so later bars belong to the format: "ngay|date:dd|MM" has the
    // format "date:dd|MM".
    const int gach = than.indexOf(QLatin1Char('|'));
    if (gach >= 0) {
        d->dinhDang = than.mid(gach + 1).trimmed();
        than = than.left(gach);
        if (!docDinhDang(d->dinhDang, loi))
            return false;
    }
    than = than.trimmed();
    // Rebuilt from the untouched text, format included, so that messages quote the placeholder as
    // the template spells it.
    const QString nguyen = QStringLiteral("$%1{%2}").arg(loai).arg(trong);
    switch (loai.unicode()) {
    case 'V':
        if (than.isEmpty()) {
            *loi = QStringLiteral("thiếu tên biến trong %1").arg(nguyen);
            return false;
        }
        d->loai = DoanBieuThuc::Bien;
        d->chu = than;
        return true;
    case 'D': {
        const int cham = than.indexOf(QLatin1Char('.'));
        // Covers a missing dot (-1), a dot in front (no source) and a dot at the end (no field).
        // Only the first dot splits, so "a.b.c" is field "b.c" of source "a".
        if (cham <= 0 || cham == than.size() - 1) {
            *loi = QStringLiteral("%1 phải có dạng $D{nguon.TRUONG}").arg(nguyen);
            return false;
        }
        d->loai = DoanBieuThuc::Truong;
        d->nguon = than.left(cham);
        d->chu = than.mid(cham + 1);
        return true;
    }
    case 'P':
        if (than == QLatin1String("page")) {
            d->loai = DoanBieuThuc::SoTrang;
            return true;
        }
        if (than == QLatin1String("pages")) {
            d->loai = DoanBieuThuc::TongSoTrang;
            return true;
        }
        *loi = QStringLiteral("%1: chỉ có $P{page} và $P{pages}").arg(nguyen);
        return false;
    case 'S': {
        static const QRegularExpression re(
            QStringLiteral("^(SUM|COUNT|ROW)\\(\\s*([A-Za-z_][A-Za-z0-9_]*)(?:\\.([^)\\s]+))?\\s*\\)$"),
            QRegularExpression::CaseInsensitiveOption);
        // The function name may be in either case, and spaces are allowed just inside the
        // parentheses but not around the dot. The field ends at a space or a closing parenthesis;
        // when it is left out, the third capture is empty.
        const QRegularExpressionMatch m = re.match(than);
        if (!m.hasMatch()) {
            *loi = QStringLiteral("%1: dùng SUM(nguon.TRUONG), COUNT(nguon) hoặc ROW(nguon)").arg(nguyen);
            return false;
        }
        const QString ham = m.captured(1).toUpper();
        d->nguon = m.captured(2);
        d->chu = m.captured(3);
        if (ham == QLatin1String("SUM")) {
            if (d->chu.isEmpty()) {
                *loi = QStringLiteral("%1: SUM cần nguon.TRUONG").arg(nguyen);
                return false;
            }
            d->loai = DoanBieuThuc::Tong;
        } else {
            // COUNT and ROW need only a source. A field given with them is accepted and stays in
            // chu.
            d->loai = ham == QLatin1String("COUNT") ? DoanBieuThuc::Dem : DoanBieuThuc::SoDong;
        }
        return true;
    }
    }
    // Reached only with a letter outside V, D, P and S, and then *loi is not written. tachBieuThuc
    // lets just these four through, so a new letter has to be added in both places.
    return false;
}

} // namespace

// One pass from left to right, keeping the order of the pieces: "A $V{x} B" becomes literal "A ",
// variable x, literal " B". Literal pieces keep the default loai of DoanBieuThuc. Empty text gives
// an empty list and true; after a failure *ra holds only the pieces before the bad one.
bool tachBieuThuc(const QString &text, BieuThuc *ra, QString *loi)
{
    ra->clear();
    QString chu;
    int i = 0;
    const int n = text.size();
    while (i < n) {
        const QChar c = text.at(i);
        // The length test comes first because at(i + 2) must not run past the end. A "$" that does
        // not open a known placeholder is ordinary text, so "$5" and "$X{a}" stay as written.
        if (c == QLatin1Char('$') && i + 2 < n && text.at(i + 2) == QLatin1Char('{')
            && QStringLiteral("VDPS").contains(text.at(i + 1))) {
            // The first closing brace ends the placeholder, so neither a name nor a date pattern
            // can contain one. In "$V{a}" the brace is at 4, and one character is taken from
            // position 3.
            const int dong = text.indexOf(QLatin1Char('}'), i + 3);
            if (dong < 0) {
                *loi = QStringLiteral("thiếu dấu } sau \"%1\"").arg(text.mid(i, 20));
                return false;
            }
            DoanBieuThuc d;
            if (!docChoTrong(text.at(i + 1), text.mid(i + 3, dong - i - 3), &d, loi))
                return false;
            // The literal text gathered so far has to go in before the placeholder to keep the
            // order. Skipping it when empty avoids blank pieces between adjacent placeholders.
            if (!chu.isEmpty()) {
                DoanBieuThuc t;
                t.chu = chu;
                ra->append(t);
                chu.clear();
            }
            ra->append(d);
            i = dong + 1;
            continue;
        }
        chu += c;
        ++i;
    }
    if (!chu.isEmpty()) {
        DoanBieuThuc t;
        t.chu = chu;
        ra->append(t);
    }
    return true;
}

// Namespace processing is off, so tag names are compared as written, prefix included. The nodes
// keep their line numbers, which later messages quote.
bool phanTichXml(const QByteArray &xml, QDomDocument *doc, QString *loi)
{
    QString thongBao;
    int dong = 0, cot = 0;
    if (!doc->setContent(xml, false, &thongBao, &dong, &cot)) {
        *loi = QStringLiteral("XML lỗi ở dòng %1, cột %2: %3").arg(dong).arg(cot).arg(thongBao);
        return false;
    }
    return true;
}

namespace {

// Reads the attributes of one element, refusing those it does not know.
class DocThe
{
public:
    // A misspelt attribute is reported here instead of silently giving way to a default. The list
    // must therefore name each attribute the caller reads, and also those merely tolerated.
    DocThe(const QDomElement &e, QStringList biet, QString *loi) : m_e(e), m_loi(loi)
    {
        const QDomNamedNodeMap a = e.attributes();
        for (int i = 0; i < a.count(); ++i) {
            const QString ten = a.item(i).nodeName();
            if (!biet.contains(ten)) {
                baoLoi(QStringLiteral("thuộc tính không biết \"%1\"").arg(ten));
                return;
            }
        }
    }
    bool ok() const { return m_ok; }
    // Only the first error of the element is kept. Callers can thus read a run of attributes and
    // test ok() once, without a later message hiding the cause.
    void baoLoi(const QString &t)
    {
        if (!m_ok)
            return;
        m_ok = false;
        *m_loi = QStringLiteral("<%1> dòng %2: %3").arg(m_e.tagName()).arg(m_e.lineNumber()).arg(t);
    }
    QString chu(const QString &ten, const QString &macDinh = QString()) const
    {
        // The default serves only for an absent attribute; one present but empty gives an empty
        // string.
        return m_e.hasAttribute(ten) ? m_e.attribute(ten) : macDinh;
    }
    // Takes a decimal point whatever the system locale, so "12.5" is read and "12,5" refused.
    // After an error the default is returned just to let reading go on; ok() must be tested before
    // the value is trusted.
    qreal so(const QString &ten, qreal macDinh, bool batBuoc = false)
    {
        if (!m_e.hasAttribute(ten)) {
            if (batBuoc)
                baoLoi(QStringLiteral("thiếu thuộc tính \"%1\"").arg(ten));
            return macDinh;
        }
        bool ok = false;
        const qreal v = m_e.attribute(ten).trimmed().toDouble(&ok);
        if (!ok || v < -10000 || v > 10000) {
            baoLoi(QStringLiteral("\"%1\" phải là số: \"%2\"").arg(ten, m_e.attribute(ten)));
            return macDinh;
        }
        return v;
    }
    bool dung(const QString &ten, bool macDinh)
    {
        if (!m_e.hasAttribute(ten))
            return macDinh;
        const QString v = m_e.attribute(ten).trimmed().toLower();
        if (v == QLatin1String("true") || v == QLatin1String("1") || v == QLatin1String("yes"))
            return true;
        if (v == QLatin1String("false") || v == QLatin1String("0") || v == QLatin1String("no"))
            return false;
        baoLoi(QStringLiteral("\"%1\" phải là true hoặc false").arg(ten));
        return macDinh;
    }
    // Returns a position in giaTri, which callers use as an index into a parallel array or cast to
    // an enum. A wrong value still yields macDinh, so that index stays in range. Case matters
    // here, unlike in dung().
    int chon(const QString &ten, const QStringList &giaTri, int macDinh)
    {
        if (!m_e.hasAttribute(ten))
            return macDinh;
        const int i = giaTri.indexOf(m_e.attribute(ten).trimmed());
        if (i < 0)
            baoLoi(QStringLiteral("\"%1\" phải là một trong: %2").arg(ten, giaTri.join(QStringLiteral(", "))));
        return i < 0 ? macDinh : i;
    }
    // Takes what QColor understands, such as "red" or "#ff0000". The default may be an invalid
    // colour, which is how an absent background is passed on.
    QColor mau(const QString &ten, const QColor &macDinh)
    {
        if (!m_e.hasAttribute(ten))
            return macDinh;
        const QColor c(m_e.attribute(ten).trimmed());
        if (!c.isValid())
            baoLoi(QStringLiteral("\"%1\" không phải màu: \"%2\"").arg(ten, m_e.attribute(ten)));
        return c;
    }
    bool bieuThuc(const QString &text, BieuThuc *ra)
    {
        // The message is collected apart because tachBieuThuc overwrites its target; passing it
        // through baoLoi adds the tag and line and spares an earlier error.
        QString l;
        if (!tachBieuThuc(text, ra, &l)) {
            baoLoi(l);
            return false;
        }
        return true;
    }

private:
    QDomElement m_e;
    QString *m_loi;
    bool m_ok = true;
};

const QStringList kieuNet{QStringLiteral("solid"), QStringLiteral("dash"), QStringLiteral("dot")};
// Runs parallel to kieuNet: "dash" is position 1 in both. Change the two together.
const Qt::PenStyle kieuNetQt[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine};

// What a page hands down to its items: the folder for relative image paths, the default font and
// size, and where errors go. The string behind loi belongs to the caller.
struct NgCanh
{
    QString thuMuc;
    QString font;
    qreal coChu;
    QString *loi;
};

// Fills *m from one child of a band; false means *loi is set and *m is not to be used. Lines are
// dealt with first because they are placed by two end points, while the other kinds share x, y,
// width and height.
bool docMuc(const QDomElement &e, const NgCanh &nc, MucIn *m)
{
    const QString the = e.tagName();
    if (the == QLatin1String("line")) {
        DocThe d(e, {QStringLiteral("x1"), QStringLiteral("y1"), QStringLiteral("x2"), QStringLiteral("y2"),
                     QStringLiteral("width"), QStringLiteral("color"), QStringLiteral("style")}, nc.loi);
        m->loai = MucIn::Duong;
        m->duong = QLineF(d.so(QStringLiteral("x1"), 0, true), d.so(QStringLiteral("y1"), 0, true),
                          d.so(QStringLiteral("x2"), 0, true), d.so(QStringLiteral("y2"), 0, true));
        m->netVien = d.so(QStringLiteral("width"), 0.2);
        m->mau = d.mau(QStringLiteral("color"), Qt::black);
        m->kieuNet = kieuNetQt[d.chon(QStringLiteral("style"), kieuNet, 0)];
        // Normalizing keeps the box sides from going negative whichever way the line is drawn:
        // (50,10) to (20,30) gives a box at (20,10), 30 wide and 20 high. A level line has height
        // 0.
        m->hop = QRectF(m->duong.p1(), m->duong.p2()).normalized();
        return d.ok();
    }

    // The allowed names must be complete before the DocThe below is built, since its constructor
    // does the checking.
    QStringList biet{QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("width"), QStringLiteral("height")};
    if (the == QLatin1String("text"))
        biet << QStringLiteral("font") << QStringLiteral("fontSize") << QStringLiteral("bold")
             << QStringLiteral("italic") << QStringLiteral("underline") << QStringLiteral("align")
             << QStringLiteral("valign") << QStringLiteral("wrap") << QStringLiteral("stretch")
             << QStringLiteral("border") << QStringLiteral("borderWidth") << QStringLiteral("padding")
             << QStringLiteral("color") << QStringLiteral("background");
    else if (the == QLatin1String("rect"))
        biet << QStringLiteral("borderWidth") << QStringLiteral("color") << QStringLiteral("background")
             << QStringLiteral("style");
    else if (the == QLatin1String("image"))
        biet << QStringLiteral("src") << QStringLiteral("keepAspect");
    else {
        *nc.loi = QStringLiteral("<%1> dòng %2: phần tử không biết trong band").arg(the).arg(e.lineNumber());
        return false;
    }
    DocThe d(e, biet, nc.loi);
    m->hop = QRectF(d.so(QStringLiteral("x"), 0, true), d.so(QStringLiteral("y"), 0, true),
                    d.so(QStringLiteral("width"), 0, true), d.so(QStringLiteral("height"), 0, true));
    if (d.ok() && (m->hop.width() < 0 || m->hop.height() < 0))
        d.baoLoi(QStringLiteral("width và height không được âm"));

    if (the == QLatin1String("rect")) {
        m->loai = MucIn::Khung;
        m->netVien = d.so(QStringLiteral("borderWidth"), 0.2);
        m->mau = d.mau(QStringLiteral("color"), Qt::black);
        m->mauNen = d.mau(QStringLiteral("background"), QColor());
        m->kieuNet = kieuNetQt[d.chon(QStringLiteral("style"), kieuNet, 0)];
        return d.ok();
    }
    if (the == QLatin1String("image")) {
        m->loai = MucIn::Anh;
        m->giuTiLe = d.dung(QStringLiteral("keepAspect"), true);
        const QString src = d.chu(QStringLiteral("src"));
        const QString du = e.text().trimmed();
        // Stops before a file is read or data decoded for an item already refused.
        if (!d.ok())
            return false;
        if (!src.isEmpty()) {
            // A relative src is taken from the template's folder, an absolute one as it stands.
            // When src is given, data inside the element is ignored.
            const QString duong = QDir(nc.thuMuc).absoluteFilePath(src);
            if (!m->anh.load(duong))
                d.baoLoi(QStringLiteral("không đọc được ảnh \"%1\"").arg(duong));
        } else if (!du.isEmpty()) {
            // fromBase64 skips characters outside its alphabet, so the data may be broken over
            // several lines.
            if (!m->anh.loadFromData(QByteArray::fromBase64(du.toLatin1())))
                d.baoLoi(QStringLiteral("dữ liệu ảnh (base64) không đọc được"));
        } else {
            d.baoLoi(QStringLiteral("ảnh cần \"src\" hoặc dữ liệu base64"));
        }
        return d.ok();
    }

    // Only "text" gets this far: lines, rectangles and images have returned, and unknown tags were
    // refused.
    m->loai = MucIn::Chu;
    m->font = d.chu(QStringLiteral("font"), nc.font);
    m->coChu = d.so(QStringLiteral("fontSize"), nc.coChu);
    // The size may come from the page, whose own fontSize is not held to this range when read; a
    // bad one is reported at a text that inherits it.
    if (d.ok() && (m->coChu < 1 || m->coChu > 200))
        d.baoLoi(QStringLiteral("fontSize phải từ 1 đến 200"));
    m->dam = d.dung(QStringLiteral("bold"), false);
    m->nghieng = d.dung(QStringLiteral("italic"), false);
    m->gachChan = d.dung(QStringLiteral("underline"), false);
    static const QStringList ngang{QStringLiteral("left"), QStringLiteral("center"), QStringLiteral("right"),
                                   QStringLiteral("justify")};
    static const int ngangQt[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight, Qt::AlignJustify};
    static const QStringList doc{QStringLiteral("top"), QStringLiteral("middle"), QStringLiteral("bottom")};
    static const int docQt[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    // One horizontal and one vertical flag are joined: "right" with "middle" gives Qt::AlignRight
    // | Qt::AlignVCenter. Each Qt array must keep the order of its name list.
    m->canLe = ngangQt[d.chon(QStringLiteral("align"), ngang, 0)] | docQt[d.chon(QStringLiteral("valign"), doc, 0)];
    m->xuongDong = d.dung(QStringLiteral("wrap"), true);
    m->gian = d.dung(QStringLiteral("stretch"), false);
    m->netVien = d.so(QStringLiteral("borderWidth"), 0.2);
    m->dem = d.so(QStringLiteral("padding"), 0.5);
    m->mau = d.mau(QStringLiteral("color"), Qt::black);
    m->mauNen = d.mau(QStringLiteral("background"), QColor());
    const QString vien = d.chu(QStringLiteral("border")).trimmed();
    if (vien == QLatin1String("all")) {
        m->vien = Qt::TopEdge | Qt::LeftEdge | Qt::RightEdge | Qt::BottomEdge;
    } else if (!vien.isEmpty() && vien != QLatin1String("none")) {
        // Spaces around names are allowed and a repeated side changes nothing. An empty part is an
        // error, so "top," is refused, as is "none" or "all" inside a list.
        for (const QString &c : vien.split(QLatin1Char(','))) {
            const QString t = c.trimmed();
            if (t == QLatin1String("top"))
                m->vien |= Qt::TopEdge;
            else if (t == QLatin1String("bottom"))
                m->vien |= Qt::BottomEdge;
            else if (t == QLatin1String("left"))
                m->vien |= Qt::LeftEdge;
            else if (t == QLatin1String("right"))
                m->vien |= Qt::RightEdge;
            else
                d.baoLoi(QStringLiteral("\"border\" là none, all hoặc danh sách top,bottom,left,right"));
        }
    }
    // The text is not trimmed, so leading and trailing spaces count. The result needs no test here
    // because a failure is already recorded in d.
    d.bieuThuc(e.text(), &m->noiDung);
    return d.ok();
}

// docTrang casts a position in this list to LoaiBang, so the order must follow that enum.
const QStringList tenBang{QStringLiteral("reportHeader"), QStringLiteral("pageHeader"), QStringLiteral("pageFooter"),
                          QStringLiteral("detail"), QStringLiteral("groupHeader"), QStringLiteral("groupFooter"),
                          QStringLiteral("summary")};

// Checks that the source exists for the pieces that read one; literals, variables and page numbers
// pass. Field names are not checked. An empty expression passes, as for a band without a group.
bool kiemTraNguon(const BieuThuc &bt, const MauBaoCao &mau, QString *loi)
{
    for (const DoanBieuThuc &d : bt) {
        if (d.loai == DoanBieuThuc::Truong || d.loai == DoanBieuThuc::Tong || d.loai == DoanBieuThuc::Dem
            || d.loai == DoanBieuThuc::SoDong) {
            if (!mau.timNguon(d.nguon)) {
                *loi = QStringLiteral("không có nguồn dữ liệu \"%1\"").arg(d.nguon);
                return false;
            }
        }
    }
    return true;
}

// Needs mau->nguon complete beforehand. The page is built in a local and appended only at the end,
// so a refused page never enters the template.
bool docTrang(const QDomElement &e, const QString &thuMuc, MauBaoCao *mau, QString *loi)
{
    DocThe d(e, {QStringLiteral("size"), QStringLiteral("orientation"), QStringLiteral("marginLeft"),
                 QStringLiteral("marginTop"), QStringLiteral("marginRight"), QStringLiteral("marginBottom"),
                 QStringLiteral("font"), QStringLiteral("fontSize")}, loi);
    TrangMau t;
    static const QStringList kho{QStringLiteral("A4"), QStringLiteral("A5")};
    t.kho = d.chon(QStringLiteral("size"), kho, 0) == 0 ? QPageSize::A4 : QPageSize::A5;
    t.huong = d.chon(QStringLiteral("orientation"), {QStringLiteral("portrait"), QStringLiteral("landscape")}, 0) == 0
                  ? QPageLayout::Portrait
                  : QPageLayout::Landscape;
    t.le = QMarginsF(d.so(QStringLiteral("marginLeft"), 15), d.so(QStringLiteral("marginTop"), 15),
                     d.so(QStringLiteral("marginRight"), 15), d.so(QStringLiteral("marginBottom"), 15));
    NgCanh nc{thuMuc, d.chu(QStringLiteral("font"), QStringLiteral("DejaVu Sans")),
              d.so(QStringLiteral("fontSize"), 10), loi};
    // Past this point the values are real ones, not defaults standing in for unreadable
    // attributes.
    if (!d.ok())
        return false;
    const QSizeF giay = t.khoMm();
    // The margins must leave some paper in both directions. On upright A5, 148 mm wide, left 74
    // and right 74 already fail because nothing remains between them.
    if (t.le.left() < 0 || t.le.top() < 0 || t.le.right() < 0 || t.le.bottom() < 0
        || t.le.left() + t.le.right() >= giay.width() || t.le.top() + t.le.bottom() >= giay.height()) {
        d.baoLoi(QStringLiteral("lề trang không hợp lệ"));
        return false;
    }

    int soTieuDe = 0, soChan = 0;
    for (QDomElement b = e.firstChildElement(); !b.isNull(); b = b.nextSiblingElement()) {
        if (b.tagName() != QLatin1String("band")) {
            *loi = QStringLiteral("<%1> dòng %2: trong <page> chỉ có <band>").arg(b.tagName()).arg(b.lineNumber());
            return false;
        }
        DocThe db(b, {QStringLiteral("type"), QStringLiteral("height"), QStringLiteral("datasource"),
                      QStringLiteral("group")}, loi);
        BangIn bang;
        // Needed because chon() takes a missing attribute for its default, here position 3, and
        // the band would quietly become a detail.
        if (!b.hasAttribute(QStringLiteral("type")))
            db.baoLoi(QStringLiteral("thiếu thuộc tính \"type\""));
        bang.loai = static_cast<LoaiBang>(db.chon(QStringLiteral("type"), tenBang, 3));
        bang.cao = db.so(QStringLiteral("height"), 0, true);
        bang.nguon = db.chu(QStringLiteral("datasource"));
        bang.nhomText = db.chu(QStringLiteral("group"));
        if (!db.ok())
            return false;
        if (bang.cao < 0)
            db.baoLoi(QStringLiteral("height không được âm"));
        // Detail and group bands follow the rows of a source and must name a declared one; the
        // other bands must not name any.
        const bool canNguon = bang.loai == LoaiBang::ChiTiet || bang.loai == LoaiBang::DauNhom
                              || bang.loai == LoaiBang::CuoiNhom;
        if (canNguon && !mau->timNguon(bang.nguon))
            db.baoLoi(bang.nguon.isEmpty() ? QStringLiteral("band này cần \"datasource\"")
                                           : QStringLiteral("không có nguồn dữ liệu \"%1\"").arg(bang.nguon));
        if (!canNguon && !bang.nguon.isEmpty())
            db.baoLoi(QStringLiteral("chỉ band detail, groupHeader, groupFooter có \"datasource\""));
        // Only the header's key is parsed into an expression. A footer keeps just the raw text in
        // nhomText, which serves to pair it with its header below.
        if (bang.loai == LoaiBang::DauNhom) {
            if (bang.nhomText.trimmed().isEmpty())
                db.baoLoi(QStringLiteral("groupHeader cần \"group\""));
            else
                db.bieuThuc(bang.nhomText, &bang.nhom);
        }
        // Each comparison adds 0 or 1. The counters start afresh for each page, so the limit is
        // per page.
        soTieuDe += bang.loai == LoaiBang::TieuDeTrang;
        soChan += bang.loai == LoaiBang::ChanTrang;
        if (soTieuDe > 1 || soChan > 1)
            db.baoLoi(QStringLiteral("mỗi trang chỉ một pageHeader và một pageFooter"));
        if (!db.ok())
            return false;
        QString l;
        if (!kiemTraNguon(bang.nhom, *mau, &l)) {
            db.baoLoi(l);
            return false;
        }
        for (QDomElement m = b.firstChildElement(); !m.isNull(); m = m.nextSiblingElement()) {
            MucIn muc;
            // docMuc has already written the message, with the item's own tag and line.
            if (!docMuc(m, nc, &muc))
                return false;
            if (!kiemTraNguon(muc.noiDung, *mau, &l)) {
                *loi = QStringLiteral("<%1> dòng %2: %3").arg(m.tagName()).arg(m.lineNumber()).arg(l);
                return false;
            }
            bang.muc.append(muc);
        }
        t.bang.append(bang);
    }

    // Every group band must belong to a detail band of its source; footers pair with a header.
    for (const BangIn &b : qAsConst(t.bang)) {
        // Done after all bands are read, since a group band may stand before the detail or header
        // it depends on.
        if (b.loai != LoaiBang::DauNhom && b.loai != LoaiBang::CuoiNhom)
            continue;
        int soDau = 0;
        bool coChiTiet = false, khop = false;
        for (const BangIn &k : qAsConst(t.bang)) {
            if (k.nguon != b.nguon)
                continue;
            coChiTiet |= k.loai == LoaiBang::ChiTiet;
            if (k.loai == LoaiBang::DauNhom) {
                ++soDau;
                // The raw texts are compared, so spacing counts: "$D{hd.KH}" and "$D{ hd.KH }" do
                // not pair.
                khop |= k.nhomText == b.nhomText;
            }
        }
        if (!coChiTiet) {
            *loi = QStringLiteral("band nhóm của \"%1\" không có band detail cùng nguồn").arg(b.nguon);
            return false;
        }
        // A footer may leave out "group" only when its source has exactly one header on this page.
        // With two, an empty one would be ambiguous and is refused.
        if (b.loai == LoaiBang::CuoiNhom && !(khop || (b.nhomText.isEmpty() && soDau == 1))) {
            *loi = QStringLiteral("groupFooter của \"%1\" không khớp groupHeader nào (ghi cùng \"group\")")
                       .arg(b.nguon);
            return false;
        }
    }
    mau->trang.append(t);
    return true;
}

} // namespace

// Clears *ra first, so nothing of an earlier template survives. After a failure it may hold the
// sources and pages read up to then and should be discarded.
bool docMau(const QDomDocument &doc, const QString &thuMucMau, MauBaoCao *ra, QString *loi)
{
    *ra = MauBaoCao();
    const QDomElement goc = doc.documentElement();
    if (goc.tagName() != QLatin1String("report")) {
        *loi = QStringLiteral("phần tử gốc phải là <report>");
        return false;
    }
    // "version" is accepted but its value is not read.
    DocThe d(goc, {QStringLiteral("name"), QStringLiteral("locale"), QStringLiteral("version")}, loi);
    if (!d.ok())
        return false;
    ra->ten = d.chu(QStringLiteral("name"));
    // Without the attribute the locale that MauBaoCao starts with stays.
    if (goc.hasAttribute(QStringLiteral("locale")))
        ra->locale = QLocale(goc.attribute(QStringLiteral("locale")));

    // Shared by all <datasources> elements, so a name may not come back in a second one either.
    QSet<QString> daCo;
    for (QDomElement e = goc.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (e.tagName() == QLatin1String("datasources")) {
            for (QDomElement n = e.firstChildElement(); !n.isNull(); n = n.nextSiblingElement()) {
                // The connection entry is kept for the tools that rewrite it; the engine
                // always works on the application's default connection.
                if (n.tagName() == QLatin1String("connection"))
                    continue;
                if (n.tagName() != QLatin1String("datasource")) {
                    *loi = QStringLiteral("<%1> dòng %2: trong <datasources> chỉ có <connection> và <datasource>")
                               .arg(n.tagName()).arg(n.lineNumber());
                    return false;
                }
                DocThe dn(n, {QStringLiteral("name"), QStringLiteral("connection")}, loi);
                NguonDuLieu nd;
                nd.ten = dn.chu(QStringLiteral("name")).trimmed();
                // A missing <sql> gives a null element whose text is empty, so it ends in the same
                // error as a blank query.
                nd.sql = n.firstChildElement(QStringLiteral("sql")).text().trimmed();
                if (dn.ok() && !reTen().match(nd.ten).hasMatch())
                    dn.baoLoi(QStringLiteral("tên nguồn dữ liệu phải là chữ, số, _ : \"%1\"").arg(nd.ten));
                if (dn.ok() && daCo.contains(nd.ten))
                    dn.baoLoi(QStringLiteral("nguồn dữ liệu \"%1\" trùng tên").arg(nd.ten));
                if (dn.ok() && nd.sql.isEmpty())
                    dn.baoLoi(QStringLiteral("nguồn dữ liệu \"%1\" thiếu <sql>").arg(nd.ten));
                if (!dn.ok())
                    return false;
                daCo.insert(nd.ten);
                ra->nguon.append(nd);
            }
        }
    }
    // A separate pass, so that a <page> may stand before <datasources> in the template. Unknown
    // children of the root are refused here, as the first pass skips them.
    for (QDomElement e = goc.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (e.tagName() == QLatin1String("page")) {
            if (!docTrang(e, thuMucMau, ra, loi))
                return false;
        } else if (e.tagName() != QLatin1String("datasources")) {
            *loi = QStringLiteral("<%1> dòng %2: trong <report> chỉ có <datasources> và <page>")
                       .arg(e.tagName()).arg(e.lineNumber());
            return false;
        }
    }
    if (ra->trang.isEmpty()) {
        *loi = QStringLiteral("mẫu không có <page> nào");
        return false;
    }
    return true;
}

} // namespace LimeReport
