// Writing a SoTinh as an .xlsx package.

#include "xlsxdocument_p.h"
#include "xlsxstream.h"

#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QLocale>
#include <QSaveFile>
#include <QScopedPointer>
#include <QXmlStreamWriter>
#include <cmath>

namespace QXlsx {

namespace {

const QString kNsChinh = QStringLiteral("http://schemas.openxmlformats.org/spreadsheetml/2006/main");
const QString kNsQh = QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");
const QString kNsGoiQh = QStringLiteral("http://schemas.openxmlformats.org/package/2006/relationships");
// Ends in a slash because ghiQuanHe() appends the last word of the type, such as "styles".
const QString kLoaiQh = QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/");

// Gives each distinct text one index, in order of first use. Adding "a", "b", "a" returns 0, 1, 0
// and leaves tong at 3 with two entries in ds. An index is a position in ds, so ds must not be
// reordered once cells have been written.
class BangChuoi
{
public:
    int them(const QString &s)
    {
        ++tong;
        const auto it = m_chiSo.constFind(s);
        if (it != m_chiSo.constEnd())
            return it.value();
        const int i = ds.size();
        ds.append(s);
        m_chiSo.insert(s, i);
        return i;
    }
    QVector<QString> ds;
    int tong = 0;

private:
    QHash<QString, int> m_chiSo;
};

// Whole numbers below 1e15 are written as plain digits, so a million gives "1000000" and not
// "1e+06"; the limit also keeps the cast within qint64. Other values get the shortest text that
// reads back as the same double. Callers with a value that may be infinite or NaN must test it
// first, as ghiO() does.
QString soThanhChu(double d)
{
    if (d == std::floor(d) && std::fabs(d) < 1e15)
        return QString::number(qint64(d));
    return QString::number(d, 'g', QLocale::FloatingPointShortest);
}

// XML readers may drop or fold such white space unless the element asks for it to be preserved.
// The empty test comes first because at(0) needs a character.
bool canGiuKhoangTrang(const QString &s)
{
    return !s.isEmpty()
           && (s.at(0).isSpace() || s.at(s.size() - 1).isSpace() || s.contains(QLatin1Char('\n'))
               || s.contains(QLatin1Char('\t')));
}

// The large parts (cells and strings) are written straight into bytes: markup we make
// ourselves, text escaped here.
void themChu(QByteArray &out, const QString &s)
{
    // The "_xHHHH_" escapes are made first; they hold none of the characters replaced below.
    // Scanning bytes is sound in UTF-8, since the bytes of a multi-byte character are all above
    // the ASCII range.
    const QByteArray u = maHoaChuoi(s).toUtf8();
    const char *p = u.constData();
    const int n = u.size();
    // Start of the run not copied yet. For "a<b" the loop appends "a" and "&lt;" and moves dau to
    // 2, and the last append brings "b".
    int dau = 0;
    for (int i = 0; i < n; ++i) {
        const char *thay;
        switch (p[i]) {
        case '&': thay = "&amp;"; break;
        case '<': thay = "&lt;"; break;
        case '>': thay = "&gt;"; break;
        case '"': thay = "&quot;"; break;
        // A raw carriage return would be turned into a line feed by the XML reader; the character
        // reference survives.
        case '\r': thay = "&#13;"; break;
        default: continue;
        }
        out.append(p + dau, i - dau);
        out.append(thay);
        dau = i + 1;
    }
    out.append(p + dau, n - dau);
}

void themT(QByteArray &out, const QString &s)
{
    out += canGiuKhoangTrang(s) ? "<t xml:space=\"preserve\">" : "<t>";
    themChu(out, s);
    out += "</t>";
}

// Starts with a space so that it can be appended right after a tag name or another attribute.
QByteArray thuocTinh(const char *ten, const QString &giaTri)
{
    QByteArray b(" ");
    b += ten;
    b += "=\"";
    themChu(b, giaTri);
    b += '"';
    return b;
}

// Drops the "#" of Qt's form: opaque red goes from "#ffff0000" to "FFFF0000".
QString mauArgb(const QColor &c) { return c.name(QColor::HexArgb).mid(1).toUpper(); }

// A small part written through QXmlStreamWriter: the root element in its namespace, filled
// by noiDung.
template<typename F>
QByteArray ghiXml(const QString &goc, const QString &ns, F noiDung)
{
    // The buffer writes straight into this array, so it is complete once writeEndDocument() has
    // run. noiDung may still add namespaces or attributes to the root, as long as it does so
    // before its first child.
    QByteArray out;
    QBuffer buf(&out);
    buf.open(QIODevice::WriteOnly);
    QXmlStreamWriter w(&buf);
    w.writeStartDocument(QStringLiteral("1.0"), true);
    w.writeStartElement(goc);
    w.writeDefaultNamespace(ns);
    noiDung(w);
    w.writeEndElement();
    w.writeEndDocument();
    return out;
}

const char kDauXml[] = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";

const char kDauTrang[] =
    "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
    "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">";

// The sheet's start, up to and with <sheetData>: its range when known, view and widths.
void ghiDauTrang(QByteArray &out, const CellRange &vung, bool dangChon, double doRongMacDinh,
                 const QMap<int, double> &doRongCot)
{
    out += kDauXml;
    out += kDauTrang;
    // A caller that streams its cells does not know the range yet and passes an invalid one; the
    // element is then left out. The order of the elements from here to sheetData is fixed by the
    // format.
    if (vung.isValid())
        out += "<dimension ref=\"" + vung.toString().toLatin1() + "\"/>";
    out += "<sheetViews><sheetView";
    if (dangChon)
        out += " tabSelected=\"1\"";
    out += " workbookViewId=\"0\"/></sheetViews><sheetFormatPr";
    if (doRongMacDinh != 8.43)
        out += " defaultColWidth=\"" + soThanhChu(doRongMacDinh).toLatin1() + '"';
    out += " defaultRowHeight=\"15\"/>";

    if (!doRongCot.isEmpty()) {
        out += "<cols>";
        auto it = doRongCot.constBegin();
        while (it != doRongCot.constEnd()) {
            const int dau = it.key();
            const double rong = it.value();
            // Neighbouring columns of equal width share one entry: widths of 10 for columns 1, 2
            // and 4 give the spans 1 to 2 and 4 to 4. This relies on QMap handing out its keys in
            // ascending order.
            int cuoi = dau;
            ++it;
            while (it != doRongCot.constEnd() && it.key() == cuoi + 1 && it.value() == rong) {
                cuoi = it.key();
                ++it;
            }
            out += "<col min=\"" + QByteArray::number(dau) + "\" max=\"" + QByteArray::number(cuoi)
                   + "\" width=\"" + soThanhChu(rong).toLatin1() + "\" customWidth=\"1\"/>";
        }
        out += "</cols>";
    }
    out += "<sheetData>";
}

// The sheet's end, after </sheetData>.
void ghiCuoiTrang(QByteArray &out, const QList<CellRange> &gop)
{
    // Merged ranges have their place after the cells, which lets RowWriter collect them while rows
    // are already going out.
    out += "</sheetData>";
    if (!gop.isEmpty()) {
        out += "<mergeCells count=\"" + QByteArray::number(gop.size()) + "\">";
        for (const CellRange &g : gop)
            out += "<mergeCell ref=\"" + g.toString().toLatin1() + "\"/>";
        out += "</mergeCells>";
    }
    out += "<pageMargins left=\"0.7\" right=\"0.7\" top=\"0.75\" bottom=\"0.75\" header=\"0.3\" footer=\"0.3\"/>"
           "</worksheet>";
}

// One cell at column tenCot of row soHang; a text goes into the strings table bc, or inline
// without one.
void ghiO(QByteArray &out, const QByteArray &tenCot, const QByteArray &soHang, const O &o, const CongThuc *ct,
          BangChuoi *bc)
{
    // The start tag stays open until the type of the value is known: each case below adds its own
    // t attribute and the closing bracket. The caller must have opened the row with the same
    // number.
    out += "<c r=\"";
    out += tenCot;
    out += soHang;
    out += '"';
    // Style 0 is the default and needs no attribute.
    if (o.kieu) {
        out += " s=\"";
        out += QByteArray::number(o.kieu);
        out += '"';
    }
    const auto giaTri = [&out](const QByteArray &v) {
        out += "<v>";
        out += v;
        out += "</v>";
    };
    // Each case calls this before it writes the value, because f must come before v. A formula
    // without text but with a group, as the members of a shared formula have, becomes an empty f
    // element carrying only its attributes.
    const auto congThuc = [&out, ct]() {
        if (!ct)
            return;
        out += "<f";
        if (!ct->loai.isEmpty())
            out += thuocTinh("t", ct->loai);
        if (!ct->vung.isEmpty())
            out += thuocTinh("ref", ct->vung);
        if (!ct->nhom.isEmpty())
            out += thuocTinh("si", ct->nhom);
        if (ct->ma.isEmpty()) {
            out += "/>";
        } else {
            out += '>';
            themChu(out, ct->ma);
            out += "</f>";
        }
    };
    switch (o.giaTri.userType()) {
    case QMetaType::Double: {
        const double d = o.giaTri.toDouble();
        // XML numbers have no infinity or NaN, so such a value is stored as the error #NUM!.
        out += std::isfinite(d) ? ">" : " t=\"e\">";
        congThuc();
        giaTri(std::isfinite(d) ? soThanhChu(d).toLatin1() : QByteArray("#NUM!"));
        break;
    }
    case QMetaType::QDate:
    case QMetaType::QDateTime: {
        // A date cell read as t="d" goes back as it came.
        const QDateTime dt = o.giaTri.userType() == QMetaType::QDate ? QDateTime(o.giaTri.toDate(), QTime(0, 0))
                                                                      : o.giaTri.toDateTime();
        out += " t=\"d\">";
        congThuc();
        giaTri(dt.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")).toLatin1());
        break;
    }
    case QMetaType::Bool:
        out += " t=\"b\">";
        congThuc();
        giaTri(o.giaTri.toBool() ? "1" : "0");
        break;
    case QMetaType::QString:
        // Text has three forms: the result of a formula is kept in the cell itself as "str", a
        // plain text becomes an index into bc, and without a table it is written inline. The
        // formula test must come first, since a shared string is not a formula result.
        if (ct) {
            out += " t=\"str\">";
            congThuc();
            out += "<v>";
            themChu(out, o.giaTri.toString());
            out += "</v>";
        } else if (bc) {
            out += " t=\"s\">";
            giaTri(QByteArray::number(bc->them(o.giaTri.toString())));
        } else {
            out += " t=\"inlineStr\"><is>";
            themT(out, o.giaTri.toString());
            out += "</is>";
        }
        break;
    default:
        // A cell without value or formula still carries its style, as in <c r="B2" s="3"/>. With a
        // formula it gets the f element and no value.
        if (!ct) {
            out += "/>";
            return;
        }
        out += '>';
        congThuc();
        break;
    }
    out += "</c>";
}

// Writes the sheet part through xa, a piece at a time; false when xa fails.
template<typename Xa>
bool ghiTrang(const Trang &t, bool dangChon, BangChuoi *bc, Xa xa)
{
    const int kManh = 1 << 20;
    QByteArray out;
    // Room for a full piece plus a row of up to 64 KiB, because the size is tested only between
    // rows. Having reserved it also makes resize(0) below keep the memory.
    out.reserve(kManh + 64 * 1024);
    const CellRange vung = t.vung();
    ghiDauTrang(out, vung.isValid() ? vung : CellRange(1, 1, 1, 1), dangChon, t.doRongMacDinh, t.doRongCot);

    // Column names are worked out once per sheet and looked up by column number, so slot 0 stays
    // unused. This needs vung to cover every cell held; with no cells the list is empty and the
    // row loop never reads it.
    QVector<QByteArray> tenCot(vung.isValid() ? vung.lastColumn() + 1 : 0);
    for (int c = qMax(1, vung.firstColumn()); c < tenCot.size(); ++c)
        tenCot[c] = CellRange::tenCot(c).toLatin1();
    for (const Dong &h : t.hang) {
        if (h.o.empty())
            continue;
        if (out.size() > kManh) {
            if (!xa(out))
                return false;
            out.resize(0);
        }
        const QByteArray soHang = QByteArray::number(h.so);
        out += "<row r=\"" + soHang + "\">";
        for (const O &o : h.o) {
            const CongThuc *ct = nullptr;
            // The test for an empty table saves a hash lookup per cell on sheets without formulas.
            if (!t.congThuc.isEmpty()) {
                const auto f = t.congThuc.constFind(Trang::khoa(h.so, o.cot));
                if (f != t.congThuc.constEnd())
                    ct = &f.value();
            }
            ghiO(out, tenCot.at(o.cot), soHang, o, ct, bc);
        }
        out += "</row>";
    }
    ghiCuoiTrang(out, t.gop);
    // The last piece holds at least the end of the sheet, so xa runs at least once.
    return xa(out);
}

QByteArray ghiChuoiChung(const BangChuoi &bc)
{
    QByteArray out;
    out.reserve(32 * 1024);
    out += kDauXml;
    // count is the number of cells that use a string, uniqueCount the number of entries. Entries
    // go out in index order, which is what the cells refer to. An empty table still gives a valid
    // part, needed because the package lists name it.
    out += "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" count=\""
           + QByteArray::number(bc.tong) + "\" uniqueCount=\"" + QByteArray::number(bc.ds.size()) + "\">";
    for (const QString &s : bc.ds) {
        out += "<si>";
        themT(out, s);
        out += "</si>";
    }
    out += "</sst>";
    return out;
}

// Index of the entry with this key, adding it when new.
int chiSo(QVector<QByteArray> *ds, const QByteArray &khoa)
{
    const int i = ds->indexOf(khoa);
    if (i >= 0)
        return i;
    ds->append(khoa);
    return ds->size() - 1;
}

QByteArray ghiKieu(const SoTinh &sach)
{
    struct Xf
    {
        int so, chu, nen, vien;
        Format f;
    };
    QVector<QByteArray> khoaChu, khoaNen, khoaVien;
    QVector<Format> mauChu, mauNen, mauVien;
    QMap<QString, int> maSoRieng;
    QVector<Xf> xfs;

    const auto themChu = [&](const Format &f) {
        const QByteArray k = QByteArray::number(int(f.fontBold())) + QByteArray::number(int(f.fontItalic()))
                             + '|' + QByteArray::number(f.fontSize(), 'g', 10) + '|' + f.fontName().toUtf8()
                             + '|' + (f.fontColor().isValid() ? mauArgb(f.fontColor()).toLatin1() : QByteArray());
        const int n = khoaChu.size();
        const int i = chiSo(&khoaChu, k);
        // An index equal to the old size means the key is new. Only then is a sample format kept,
        // so mauChu stays parallel to khoaChu; fills and borders work the same way.
        if (i == n)
            mauChu.append(f);
        return i;
    };
    const auto themNen = [&](const Format &f) {
        if (!f.patternBackgroundColor().isValid())
            return 0;
        const QByteArray k = mauArgb(f.patternBackgroundColor()).toLatin1();
        const int n = khoaNen.size();
        const int i = chiSo(&khoaNen, k);
        if (i == n)
            mauNen.append(f);
        return i + 2; // after the two fills every workbook starts with
    };
    const auto themVien = [&](const Format &f) {
        const QByteArray k = QByteArray::number(f.leftBorderStyle()) + ',' + QByteArray::number(f.rightBorderStyle())
                             + ',' + QByteArray::number(f.topBorderStyle()) + ','
                             + QByteArray::number(f.bottomBorderStyle());
        const int n = khoaVien.size();
        const int i = chiSo(&khoaVien, k);
        if (i == n)
            mauVien.append(f);
        return i;
    };
    // Makes the default font and border entry 0, which the base style refers to and which the
    // apply flags below take to mean "nothing special".
    themChu(Format());
    themVien(Format());
    for (const Format &f : sach.kieu) {
        Xf x;
        x.f = f;
        x.so = f.numberFormatIndex();
        if (x.so < 0) {
            auto it = maSoRieng.find(f.numberFormat());
            // Codes outside the built-in table get numbers from 164 up, the range left to custom
            // formats, one per distinct code. The map later lists them in order of code rather
            // than number, which does no harm because each entry states its number.
            if (it == maSoRieng.end())
                it = maSoRieng.insert(f.numberFormat(), 164 + maSoRieng.size());
            x.so = it.value();
        }
        x.chu = themChu(f);
        x.nen = themNen(f);
        x.vien = themVien(f);
        xfs.append(x);
    }

    // The sections must follow the order of the schema: number formats, fonts, fills, borders,
    // base styles, cell styles, named styles.
    return ghiXml(QStringLiteral("styleSheet"), kNsChinh, [&](QXmlStreamWriter &w) {
        if (!maSoRieng.isEmpty()) {
            w.writeStartElement(QStringLiteral("numFmts"));
            w.writeAttribute(QStringLiteral("count"), QString::number(maSoRieng.size()));
            for (auto it = maSoRieng.constBegin(); it != maSoRieng.constEnd(); ++it) {
                w.writeEmptyElement(QStringLiteral("numFmt"));
                w.writeAttribute(QStringLiteral("numFmtId"), QString::number(it.value()));
                w.writeAttribute(QStringLiteral("formatCode"), it.key());
            }
            w.writeEndElement();
        }
        w.writeStartElement(QStringLiteral("fonts"));
        w.writeAttribute(QStringLiteral("count"), QString::number(mauChu.size()));
        for (const Format &f : qAsConst(mauChu)) {
            w.writeStartElement(QStringLiteral("font"));
            if (f.fontBold())
                w.writeEmptyElement(QStringLiteral("b"));
            if (f.fontItalic())
                w.writeEmptyElement(QStringLiteral("i"));
            w.writeEmptyElement(QStringLiteral("sz"));
            w.writeAttribute(QStringLiteral("val"), soThanhChu(f.fontSize()));
            if (f.fontColor().isValid()) {
                w.writeEmptyElement(QStringLiteral("color"));
                w.writeAttribute(QStringLiteral("rgb"), mauArgb(f.fontColor()));
            }
            w.writeEmptyElement(QStringLiteral("name"));
            w.writeAttribute(QStringLiteral("val"), f.fontName());
            w.writeEndElement();
        }
        w.writeEndElement();

        w.writeStartElement(QStringLiteral("fills"));
        w.writeAttribute(QStringLiteral("count"), QString::number(mauNen.size() + 2));
        // These two fills are reserved places 0 and 1, so the first colour fill has index 2, as
        // themNen() returned.
        for (const char *loai : {"none", "gray125"}) {
            w.writeStartElement(QStringLiteral("fill"));
            w.writeEmptyElement(QStringLiteral("patternFill"));
            w.writeAttribute(QStringLiteral("patternType"), QLatin1String(loai));
            w.writeEndElement();
        }
        for (const Format &f : qAsConst(mauNen)) {
            w.writeStartElement(QStringLiteral("fill"));
            w.writeStartElement(QStringLiteral("patternFill"));
            w.writeAttribute(QStringLiteral("patternType"), QStringLiteral("solid"));
            w.writeEmptyElement(QStringLiteral("fgColor"));
            w.writeAttribute(QStringLiteral("rgb"), mauArgb(f.patternBackgroundColor()));
            w.writeEmptyElement(QStringLiteral("bgColor"));
            w.writeAttribute(QStringLiteral("indexed"), QStringLiteral("64"));
            w.writeEndElement();
            w.writeEndElement();
        }
        w.writeEndElement();

        w.writeStartElement(QStringLiteral("borders"));
        w.writeAttribute(QStringLiteral("count"), QString::number(mauVien.size()));
        for (const Format &f : qAsConst(mauVien)) {
            w.writeStartElement(QStringLiteral("border"));
            const int canh[4] = {f.leftBorderStyle(), f.rightBorderStyle(), f.topBorderStyle(), f.bottomBorderStyle()};
            const char *const ten[4] = {"left", "right", "top", "bottom"};
            for (int i = 0; i < 4; ++i) {
                // The upper limit guards the lookup in kVien, which has 14 names. A side without a
                // line, or with a value outside the list, is written as an empty element.
                if (canh[i] <= 0 || canh[i] > 13) {
                    w.writeEmptyElement(QLatin1String(ten[i]));
                    continue;
                }
                w.writeStartElement(QLatin1String(ten[i]));
                w.writeAttribute(QStringLiteral("style"), QLatin1String(kVien[canh[i]]));
                w.writeEmptyElement(QStringLiteral("color"));
                w.writeAttribute(QStringLiteral("indexed"), QStringLiteral("64"));
                w.writeEndElement();
            }
            w.writeEmptyElement(QStringLiteral("diagonal"));
            w.writeEndElement();
        }
        w.writeEndElement();

        // Must run right after the xf element is started, since attributes can be added only
        // before its first child.
        const auto dauXf = [&w](int so, int chu, int nen, int vien) {
            w.writeAttribute(QStringLiteral("numFmtId"), QString::number(so));
            w.writeAttribute(QStringLiteral("fontId"), QString::number(chu));
            w.writeAttribute(QStringLiteral("fillId"), QString::number(nen));
            w.writeAttribute(QStringLiteral("borderId"), QString::number(vien));
        };
        w.writeStartElement(QStringLiteral("cellStyleXfs"));
        w.writeAttribute(QStringLiteral("count"), QStringLiteral("1"));
        w.writeEmptyElement(QStringLiteral("xf"));
        dauXf(0, 0, 0, 0);
        w.writeEndElement();

        w.writeStartElement(QStringLiteral("cellXfs"));
        w.writeAttribute(QStringLiteral("count"), QString::number(xfs.size()));
        for (const Xf &x : qAsConst(xfs)) {
            const Format &f = x.f;
            // General and bottom are the defaults of the format, so the alignment element is
            // written only for a cell that departs from them or wraps its text.
            const bool canLe = f.horizontalAlignment() != Format::AlignHGeneral
                               || f.verticalAlignment() != Format::AlignBottom || f.textWrap();
            w.writeStartElement(QStringLiteral("xf"));
            dauXf(x.so, x.chu, x.nen, x.vien);
            w.writeAttribute(QStringLiteral("xfId"), QStringLiteral("0"));
            if (x.so)
                w.writeAttribute(QStringLiteral("applyNumberFormat"), QStringLiteral("1"));
            if (x.chu)
                w.writeAttribute(QStringLiteral("applyFont"), QStringLiteral("1"));
            if (x.nen)
                w.writeAttribute(QStringLiteral("applyFill"), QStringLiteral("1"));
            if (x.vien)
                w.writeAttribute(QStringLiteral("applyBorder"), QStringLiteral("1"));
            if (canLe) {
                w.writeAttribute(QStringLiteral("applyAlignment"), QStringLiteral("1"));
                w.writeEmptyElement(QStringLiteral("alignment"));
                // qBound keeps an alignment cast from an arbitrary number inside the table of
                // names.
                if (f.horizontalAlignment() != Format::AlignHGeneral)
                    w.writeAttribute(QStringLiteral("horizontal"),
                                     QLatin1String(kCanNgang[qBound(0, int(f.horizontalAlignment()), 7)]));
                if (f.verticalAlignment() != Format::AlignBottom)
                    w.writeAttribute(QStringLiteral("vertical"),
                                     QLatin1String(kCanDoc[qBound(0, int(f.verticalAlignment()), 4)]));
                if (f.textWrap())
                    w.writeAttribute(QStringLiteral("wrapText"), QStringLiteral("1"));
            }
            w.writeEndElement();
        }
        w.writeEndElement();

        w.writeStartElement(QStringLiteral("cellStyles"));
        w.writeAttribute(QStringLiteral("count"), QStringLiteral("1"));
        w.writeEmptyElement(QStringLiteral("cellStyle"));
        w.writeAttribute(QStringLiteral("name"), QStringLiteral("Normal"));
        w.writeAttribute(QStringLiteral("xfId"), QStringLiteral("0"));
        w.writeAttribute(QStringLiteral("builtinId"), QStringLiteral("0"));
        w.writeEndElement();

    });
}

QByteArray ghiSo(const SoTinh &sach)
{
    return ghiXml(QStringLiteral("workbook"), kNsChinh, [&](QXmlStreamWriter &w) {
        // Declared on the root before any child, so that the r:id attributes of the sheets use
        // this prefix.
        w.writeNamespace(kNsQh, QStringLiteral("r"));
        w.writeEmptyElement(QStringLiteral("workbookPr"));
        if (sach.date1904)
            w.writeAttribute(QStringLiteral("date1904"), QStringLiteral("1"));
        w.writeStartElement(QStringLiteral("bookViews"));
        w.writeEmptyElement(QStringLiteral("workbookView"));
        // Counts from 0, while sheetId and the relationship ids below count from 1.
        w.writeAttribute(QStringLiteral("activeTab"), QString::number(sach.trangHienTai));
        w.writeEndElement();
        w.writeStartElement(QStringLiteral("sheets"));
        for (int i = 0; i < sach.trang.size(); ++i) {
            w.writeEmptyElement(QStringLiteral("sheet"));
            w.writeAttribute(QStringLiteral("name"), sach.trang.at(i).ten);
            w.writeAttribute(QStringLiteral("sheetId"), QString::number(i + 1));
            // Must match ghiQuanHe(), which numbers by position. ghiPhanCuoi() puts the sheets
            // first in that list, so sheet index 0 is rId1 in both.
            w.writeAttribute(kNsQh, QStringLiteral("id"), QStringLiteral("rId%1").arg(i + 1));
        }
        w.writeEndElement();
        // We keep no computed values for formulas: let the spreadsheet work them out.
        w.writeEmptyElement(QStringLiteral("calcPr"));
        w.writeAttribute(QStringLiteral("calcId"), QStringLiteral("124519"));
        w.writeAttribute(QStringLiteral("fullCalcOnLoad"), QStringLiteral("1"));
    });
}

// The id comes from the position in ds, so the order of the list is part of its meaning. A target
// is relative to the folder of the part that owns the list.
QByteArray ghiQuanHe(const QVector<QPair<QString, QString>> &ds)
{
    return ghiXml(QStringLiteral("Relationships"), kNsGoiQh, [&](QXmlStreamWriter &w) {
        for (int i = 0; i < ds.size(); ++i) {
            w.writeEmptyElement(QStringLiteral("Relationship"));
            w.writeAttribute(QStringLiteral("Id"), QStringLiteral("rId%1").arg(i + 1));
            w.writeAttribute(QStringLiteral("Type"), kLoaiQh + ds.at(i).first);
            w.writeAttribute(QStringLiteral("Target"), ds.at(i).second);
        }
    });
}

QByteArray ghiLoaiNoiDung(int soTrang)
{
    const QString kOx = QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.");
    return ghiXml(QStringLiteral("Types"), QStringLiteral("http://schemas.openxmlformats.org/package/2006/content-types"), [&](QXmlStreamWriter &w) {
        const auto macDinh = [&](const char *duoi, const QString &loai) {
            w.writeEmptyElement(QStringLiteral("Default"));
            w.writeAttribute(QStringLiteral("Extension"), QLatin1String(duoi));
            w.writeAttribute(QStringLiteral("ContentType"), loai);
        };
        const auto rieng = [&](const QString &phan, const QString &loai) {
            w.writeEmptyElement(QStringLiteral("Override"));
            w.writeAttribute(QStringLiteral("PartName"), phan);
            w.writeAttribute(QStringLiteral("ContentType"), loai);
        };
        macDinh("rels", QStringLiteral("application/vnd.openxmlformats-package.relationships+xml"));
        macDinh("xml", QStringLiteral("application/xml"));
        rieng(QStringLiteral("/xl/workbook.xml"), kOx + QStringLiteral("sheet.main+xml"));
        // The names must be those under which the sheet parts were written: sheet1.xml up to the
        // sheet count, with no gaps.
        for (int i = 1; i <= soTrang; ++i)
            rieng(QStringLiteral("/xl/worksheets/sheet%1.xml").arg(i), kOx + QStringLiteral("worksheet+xml"));
        rieng(QStringLiteral("/xl/styles.xml"), kOx + QStringLiteral("styles+xml"));
        rieng(QStringLiteral("/xl/sharedStrings.xml"), kOx + QStringLiteral("sharedStrings+xml"));
    });
}

// A package being written into its file: parts one after another, the file replaced only
// on xacNhan.
class GoiGhi
{
public:
    // m_zip holds a pointer to m_f, and a part writes through m_zip. The members are declared in
    // that order so that they are destroyed in the reverse one.
    explicit GoiGhi(const QString &tep) : m_tep(tep), m_f(tep), m_zip(&m_f) {}
    // A package that never reached xacNhan() is dropped here, and a file already at that path
    // stays as it was.
    ~GoiGhi() { huy(); }

    bool mo(QString *loi)
    {
        if (!m_f.open(QIODevice::WriteOnly)) {
            *loi = tr("Không ghi được tệp %1: %2").arg(m_tep, m_f.errorString());
            return false;
        }
        // QSaveFile must be finished with commit() and does not permit close(), so QuaZip may not
        // close the device when the archive is closed.
        m_zip.setAutoClose(false);
        if (!m_zip.open(QuaZip::mdCreate)) {
            *loi = tr("Không tạo được sổ tính %1 (mã lỗi %2)").arg(m_tep).arg(m_zip.getZipError());
            m_f.cancelWriting();
            return false;
        }
        return true;
    }

    // Starts a part; its bytes then go through ghi() until dongPhan().
    bool moPhan(const QString &ten)
    {
        // Set before opening, so that loiPhan() names this part even when the open fails. The
        // previous part must have been closed with dongPhan(), as the archive takes one part at a
        // time.
        m_phan = ten;
        m_zf.reset(new QuaZipFile(&m_zip));
        // The fastest deflate level: a slightly larger file, written three times faster.
        return m_zf->open(QIODevice::WriteOnly, QuaZipNewInfo(ten), nullptr, 0, Z_DEFLATED, Z_BEST_SPEED);
    }
    // A short write counts as a failure, as does a call with no part started.
    bool ghi(const QByteArray &b) { return m_zf && m_zf->write(b) == b.size(); }
    bool dongPhan()
    {
        if (!m_zf)
            return false;
        // Closing flushes the compressed data and completes the entry, so the error is read only
        // afterwards.
        m_zf->close();
        const bool ok = m_zf->getZipError() == ZIP_OK;
        m_zf.reset();
        return ok;
    }
    bool ghiMot(const QString &ten, const QByteArray &noiDung)
    {
        const bool ok = moPhan(ten) && ghi(noiDung);
        // dongPhan() stands first so that the part is closed even after a failed write.
        return dongPhan() && ok;
    }

    // What follows the sheets: styles, strings, the workbook and the package's lists.
    bool ghiPhanCuoi(const SoTinh &sach, const BangChuoi &bc)
    {
        QVector<QPair<QString, QString>> qhSo;
        for (int i = 0; i < sach.trang.size(); ++i)
            qhSo.append({QStringLiteral("worksheet"), QStringLiteral("worksheets/sheet%1.xml").arg(i + 1)});
        qhSo.append({QStringLiteral("styles"), QStringLiteral("styles.xml")});
        qhSo.append({QStringLiteral("sharedStrings"), QStringLiteral("sharedStrings.xml")});
        // All six parts are built in memory before the first is written. bc must be final by now,
        // which is why the sheets, whose cells fill it, have to be written before this call.
        const QVector<QPair<QString, QByteArray>> phan = {
            {QStringLiteral("xl/styles.xml"), ghiKieu(sach)},
            {QStringLiteral("xl/sharedStrings.xml"), ghiChuoiChung(bc)},
            {QStringLiteral("xl/workbook.xml"), ghiSo(sach)},
            {QStringLiteral("xl/_rels/workbook.xml.rels"), ghiQuanHe(qhSo)},
            {QStringLiteral("_rels/.rels"),
             ghiQuanHe({{QStringLiteral("officeDocument"), QStringLiteral("xl/workbook.xml")}})},
            {QStringLiteral("[Content_Types].xml"), ghiLoaiNoiDung(sach.trang.size())}};
        for (const auto &p : phan)
            if (!ghiMot(p.first, p.second))
                return false;
        return true;
    }

    // The text for a part that could not be written: the last one started.
    QString loiPhan() const { return tr("Không ghi được phần %1 vào %2").arg(m_phan, m_tep); }

    bool xacNhan(QString *loi)
    {
        // Closing the archive writes its directory, so it has to succeed before commit() puts the
        // new file in place of the old one.
        m_zip.close();
        if (m_zip.getZipError() != ZIP_OK) {
            *loi = tr("Không ghi được sổ tính %1 (mã lỗi %2)").arg(m_tep).arg(m_zip.getZipError());
            m_f.cancelWriting();
            return false;
        }
        if (!m_f.commit()) {
            *loi = tr("Không ghi được tệp %1: %2").arg(m_tep, m_f.errorString());
            return false;
        }
        return true;
    }

    void huy()
    {
        // Goes from the inside out: part, archive, file. After a successful xacNhan() both tests
        // below are false, so the destructor's call changes nothing.
        m_zf.reset();
        if (m_zip.isOpen())
            m_zip.close();
        if (m_f.isOpen())
            m_f.cancelWriting();
    }

private:
    QString m_tep;
    QSaveFile m_f;
    QuaZip m_zip;
    QScopedPointer<QuaZipFile> m_zf;
    QString m_phan;
};

} // namespace

bool DocumentPrivate::ghiGoi(const QString &tep, const SoTinh &sach, QString *loi)
{
    GoiGhi goi(tep);
    if (!goi.mo(loi))
        return false;
    // Sheets go straight into the archive; the strings they use follow them.
    BangChuoi bc;
    for (int i = 0; i < sach.trang.size(); ++i) {
        bool ok = goi.moPhan(QStringLiteral("xl/worksheets/sheet%1.xml").arg(i + 1));
        // The pieces of ghiTrang() go straight into the open part, so memory holds about one piece
        // of sheet text at a time.
        ok = ok && ghiTrang(sach.trang.at(i), i == sach.trangHienTai, &bc, [&goi](const QByteArray &b) {
                 return goi.ghi(b);
             });
        // The part is closed whatever ok says. On the early return goi goes out of scope and
        // discards the unfinished file.
        if (!goi.dongPhan() || !ok) {
            *loi = goi.loiPhan();
            return false;
        }
    }
    if (!goi.ghiPhanCuoi(sach, bc)) {
        *loi = goi.loiPhan();
        return false;
    }
    return goi.xacNhan(loi);
}

// ---- RowWriter ---------------------------------------------------------------------------

class RowWriterPrivate
{
public:
    // Writes a workbook cell by cell without keeping the cells. moTrang() opens a sheet part,
    // batDau() puts its head out before the first cell, ghiMotO() adds cells in ascending order,
    // and dongTrang() ends the sheet. Markup gathers in out and xa() hands it to the archive.
    explicit RowWriterPrivate(const QString &tep) : tep(tep), goi(tep) {}

    QString tep;
    GoiGhi goi;
    // True from a successful open until close() finishes or the archive fails. A refused argument
    // leaves it true, so the caller can carry on with the next cell.
    bool mo = false;
    bool xong = false;
    QString loi;
    // The sheets' names and the styles; no cells.
    SoTinh sach;
    // A sheet part is open in the archive; daBatDau adds that its head, column widths included,
    // has already been put into out.
    bool dangTrang = false;
    bool daBatDau = false;
    QMap<int, double> doRongCot;
    QList<CellRange> gop;
    // The last cell written in this sheet. A hang of 0 means that no row element is open.
    int hang = 0, cot = 0;
    QByteArray soHang;
    QByteArray out;
    // Cells go out at once: a cell and, for a formula, its formula.
    O o;
    CongThuc ct;

    bool sai(const QString &ly)
    {
        loi = ly;
        return false;
    }
    // A part that broke off cannot be resumed, so the whole package is given up. With mo false,
    // later writes fail at once and repeat this message.
    bool hongGhi()
    {
        loi = goi.loiPhan();
        goi.huy();
        mo = false;
        return false;
    }
    bool xa()
    {
        if (!goi.ghi(out))
            return hongGhi();
        out.resize(0);
        return true;
    }
    bool batDau()
    {
        if (!mo)
            return sai(loi.isEmpty() ? tr("Sổ tính chưa mở để ghi") : loi);
        if (!dangTrang && !moTrang(QStringLiteral("Sheet1")))
            return false;
        if (!daBatDau) {
            // No range is given, since the cells are still to come. Only the first sheet is marked
            // as selected, which agrees with trangHienTai being 0.
            ghiDauTrang(out, CellRange(), sach.trang.size() == 1, 8.43, doRongCot);
            daBatDau = true;
        }
        return true;
    }
    bool moTrang(const QString &ten)
    {
        // The previous sheet is ended first: the archive takes one part at a time, and dongTrang()
        // still needs the widths and merged ranges cleared below.
        if (dangTrang && !dongTrang())
            return false;
        Trang t;
        t.ten = ten;
        sach.trang.append(t);
        dangTrang = true;
        daBatDau = false;
        doRongCot.clear();
        gop.clear();
        hang = cot = 0;
        // The sheet was appended just above, so size() is its number counted from 1, the same
        // numbering ghiPhanCuoi() uses.
        if (!goi.moPhan(QStringLiteral("xl/worksheets/sheet%1.xml").arg(sach.trang.size())))
            return hongGhi();
        return true;
    }
    bool dongTrang()
    {
        // A sheet that received no cell has no head yet; it is written now so that the part is
        // complete.
        if (!daBatDau)
            ghiDauTrang(out, CellRange(), sach.trang.size() == 1, 8.43, doRongCot);
        if (hang)
            out += "</row>";
        ghiCuoiTrang(out, gop);
        dangTrang = false;
        if (!xa())
            return false;
        if (!goi.dongPhan())
            return hongGhi();
        return true;
    }
    bool ghiMotO(int row, int column, const QVariant &value, const Format &format, const CongThuc *congThuc)
    {
        if (!trongTrang(row, column))
            return sai(tr("Ô (%1, %2) nằm ngoài trang tính").arg(row).arg(column));
        if (!batDau())
            return false;
        // Rows already sent cannot be changed, so cells must come by row and then by column. After
        // C5, the cells B5, C5 again and A4 are refused, while D5 and A6 are taken.
        if (row < hang || (row == hang && column <= cot))
            return sai(tr("Ô %1 đến sau ô %2: sổ tính ghi theo dòng thì ghi các ô theo thứ tự")
                           .arg(CellRange::thamChieu(row, column), CellRange::thamChieu(hang, cot)));
        QVariant giaTri;
        const char *maNgay = nullptr;
        // Done before anything goes into out, so a refused value leaves no half-written row or
        // cell behind.
        if (!giaTriO(value, false, row, column, &giaTri, &maNgay, &loi))
            return false;
        if (row != hang) {
            if (hang)
                out += "</row>";
            // Sending happens only between rows, once more than 256 KiB have gathered. The
            // constructor reserves twice that, which leaves room for the row that follows.
            if (out.size() > (1 << 18) && !xa())
                return false;
            soHang = QByteArray::number(row);
            out += "<row r=\"" + soHang + "\">";
            hang = row;
        }
        cot = column;
        o.cot = column;
        o.giaTri = giaTri;
        // May add a style to sach; the styles part is written at close(), when all of them are
        // known.
        o.kieu = kieuGhi(sach, 0, format, maNgay);
        // Without a strings table text is written inline, so no text has to be remembered until
        // the end.
        ghiO(out, CellRange::tenCot(column).toLatin1(), soHang, o, congThuc, nullptr);
        return true;
    }
};

RowWriter::RowWriter(const QString &name) : d(new RowWriterPrivate(name))
{
    // The constructor cannot return a failure: it leaves mo false and the reason in loi, and later
    // calls report it.
    if (name.trimmed().isEmpty())
        d->loi = tr("Chưa có tên tệp để lưu");
    else
        d->mo = d->goi.mo(&d->loi);
    d->out.reserve(1 << 19);
}

RowWriter::~RowWriter() = default;

QString RowWriter::lastError() const { return d->loi; }

bool RowWriter::addSheet(const QString &name)
{
    if (!d->mo)
        return d->sai(d->loi.isEmpty() ? tr("Sổ tính chưa mở để ghi") : d->loi);
    bool trung = false;
    // Names are compared without regard to case, so "Data" and "data" clash, as they do in
    // spreadsheet programs.
    for (const Trang &t : qAsConst(d->sach.trang))
        trung = trung || t.ten.compare(name, Qt::CaseInsensitive) == 0;
    if (!tenTrangHopLe(name) || trung)
        return d->sai(tr("Tên trang tính không hợp lệ hoặc đã có: %1").arg(name));
    return d->moTrang(name);
}

bool RowWriter::setColumnWidth(int column, double width) { return setColumnWidth(column, column, width); }

bool RowWriter::setColumnWidth(int firstColumn, int lastColumn, double width)
{
    if (firstColumn < 1 || lastColumn < firstColumn || lastColumn > CellRange::soCotToiDa || width < 0
        || width > 255)
        return d->sai(tr("Độ rộng cột không hợp lệ"));
    // Widths stand ahead of the cells in the sheet part, so they are fixed once its head has been
    // written.
    if (d->daBatDau)
        return d->sai(tr("Độ rộng cột phải đặt trước ô đầu tiên của trang tính"));
    if (!d->mo)
        return d->sai(d->loi);
    // Opens the sheet with moTrang() and not batDau(), which would write the head and shut out
    // further widths.
    if (!d->dangTrang && !d->moTrang(QStringLiteral("Sheet1")))
        return false;
    for (int c = firstColumn; c <= lastColumn; ++c)
        d->doRongCot.insert(c, width);
    return true;
}

bool RowWriter::write(int row, int column, const QVariant &value, const Format &format)
{
    return d->ghiMotO(row, column, value, format, nullptr);
}

bool RowWriter::writeFormula(int row, int column, const QString &formula, const Format &format)
{
    // The f element holds a formula without its equals sign: "=A1+B1" is stored as "A1+B1", and a
    // lone "=" is refused as empty.
    const QString ma = formula.startsWith(QLatin1Char('=')) ? formula.mid(1) : formula;
    if (ma.trimmed().isEmpty())
        return d->sai(tr("Công thức rỗng"));
    CongThuc ct;
    ct.ma = ma;
    return d->ghiMotO(row, column, QVariant(), format, &ct);
}

bool RowWriter::mergeCells(const CellRange &range)
{
    if (!range.isValid())
        return d->sai(tr("Vùng gộp không hợp lệ"));
    // Overlap is checked only within the current sheet, because moTrang() empties gop. A1:B2 and
    // B2:C3 share B2, so the second is refused.
    for (const CellRange &g : qAsConst(d->gop))
        if (g.intersects(range))
            return d->sai(tr("Vùng %1 chồng lên vùng đã gộp %2").arg(range.toString(), g.toString()));
    if (!d->mo)
        return d->sai(d->loi);
    // Has to come before the append, since opening a sheet clears gop. The range is only noted
    // here, so its cells may be written before or after this call.
    if (!d->dangTrang && !d->moTrang(QStringLiteral("Sheet1")))
        return false;
    d->gop.append(range);
    return true;
}

bool RowWriter::close()
{
    // A repeated close() writes nothing and answers from loi.
    if (d->xong)
        return d->loi.isEmpty();
    if (!d->mo)
        return d->sai(d->loi.isEmpty() ? tr("Sổ tính chưa mở để ghi") : d->loi);
    // A workbook needs at least one sheet, so one that received none gets an empty "Sheet1".
    if (d->sach.trang.isEmpty() && !d->moTrang(QStringLiteral("Sheet1")))
        return false;
    if (d->dangTrang && !d->dongTrang())
        return false;
    // The table is empty because all text went inline, but its part is still written, as the
    // package lists name it.
    if (!d->goi.ghiPhanCuoi(d->sach, BangChuoi()))
        return d->hongGhi();
    d->xong = true;
    d->mo = false;
    // An earlier refused cell may have left its message here; it must not make a finished file
    // look failed. xacNhan() fills loi again if putting the file in place goes wrong.
    d->loi.clear();
    if (!d->goi.xacNhan(&d->loi))
        return false;
    return true;
}

} // namespace QXlsx
