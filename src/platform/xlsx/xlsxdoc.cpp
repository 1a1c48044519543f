// Reading an .xlsx package into a SoTinh.

#include "xlsxdocument_p.h"
#include "xlsxdocument.h"
#include "xlsxstream.h"

#include <quazip.h>
#include <quazipfile.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QScopedPointer>
#include <QSet>
#include <QXmlStreamReader>
#include <algorithm>
#include <cstring>
#include <iterator>
#include <limits>
#include <vector>

namespace QXlsx {

namespace {

// How a refusal names a part: a sheet by its name, any other part by its place in the package.
QString nhanPhan(const QString &phan, const QString &tenTrang)
{
    return tenTrang.isNull() ? tr("Phần %1 của sổ tính").arg(phan) : tr("Trang tính %1").arg(tenTrang);
}

bool loiXml(const QXmlStreamReader &r, const QString &nhan, QString *loi)
{
    if (!r.hasError())
        return false;
    *loi = tr("%1 bị hỏng (dòng %2 của XML): %3").arg(nhan).arg(r.lineNumber()).arg(r.errorString());
    return true;
}

struct QuanHe
{
    QString loai;
    QString dich;
};

// The most bytes of XML between one "<" and the next that a part may hold: a cell's text of
// Document::maxTextLength characters, each written as a character reference of ten bytes at
// most, with room to spare. A longer run is no cell a workbook holds, and the XML parser would
// keep it whole before any check could see it.
constexpr qint64 kChayToiDa = qint64(1) << 20;

// A zip entry read as it inflates: reading fails once more than gioiHan bytes came out,
// whatever size the archive claims for it, or once a run of kChayToiDa bytes holds no "<".
class PhanGioiHan : public QIODevice
{
public:
    PhanGioiHan(QIODevice *nguon, qint64 gioiHan) : m_nguon(nguon), m_conLai(gioiHan) {}
    bool isSequential() const override { return true; }
    bool vuot() const { return m_vuot; }
    bool hong() const { return m_hong; }
    bool chayDai() const { return m_chayDai; }
    qint64 daRa() const { return m_daRa; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        if (m_vuot || m_hong || m_chayDai)
            return -1;
        // One byte past the limit tells an entry of exactly the limit from a larger one.
        const qint64 n = m_nguon->read(data, qMin(maxSize, m_conLai + 1));
        if (n < 0) {
            m_hong = true;
            return -1;
        }
        m_conLai -= n;
        m_daRa += n;
        if (m_conLai < 0) {
            m_vuot = true;
            return -1;
        }
        const char *p = data;
        const char *const het = data + n;
        while (const char *mo = static_cast<const char *>(std::memchr(p, '<', size_t(het - p)))) {
            if (m_chay + (mo - p) > kChayToiDa)
                break;
            m_chay = 0;
            p = mo + 1;
        }
        m_chay += het - p;
        if (m_chay > kChayToiDa) {
            m_chayDai = true;
            return -1;
        }
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QIODevice *m_nguon;
    qint64 m_conLai;
    qint64 m_daRa = 0;
    qint64 m_chay = 0;   // bytes since the last "<"
    bool m_vuot = false;
    bool m_hong = false;
    bool m_chayDai = false;
};

// An encoding a part may declare: none (UTF-8), UTF-8 or UTF-16.
bool bangMaDoc(const QStringRef &ma)
{
    if (ma.isEmpty())
        return true;
    for (const char *ten : {"UTF-8", "UTF-16", "UTF-16LE", "UTF-16BE"})
        if (ma.compare(QLatin1String(ten), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// One part of the package open for parsing as it inflates.
class PhanMo
{
public:
    PhanMo(QuaZip *zip, qint64 gioiHan) : m_f(zip), m_gioiHan(gioiHan) {}
    ~PhanMo()
    {
        if (m_f.isOpen())
            m_f.close();
    }

    // Opens the zip's current entry ten (the sheet tenTrang, if it is one); false with *loi
    // when it says it is larger than the limit or cannot be opened.
    bool mo(const QString &ten, const QString &tenTrang, QString *loi)
    {
        m_nhan = nhanPhan(ten, tenTrang);
        QuaZipFileInfo64 tt;
        if (m_f.getZip()->getCurrentFileInfo(&tt)) {
            if (tt.uncompressedSize > quint64(m_gioiHan)) {
                *loi = loiLon();
                return false;
            }
            m_coThat = qint64(tt.uncompressedSize);
        }
        if (!m_f.open(QIODevice::ReadOnly)) {
            *loi = tr("%1 không đọc được").arg(m_nhan);
            return false;
        }
        m_phan.reset(new PhanGioiHan(&m_f, m_gioiHan));
        m_phan->open(QIODevice::ReadOnly);
        r.setDevice(m_phan.data());
        // Spreadsheet programs write UTF-8 or UTF-16; a part declared otherwise would be
        // decoded into other letters than those it holds.
        if (r.readNext() == QXmlStreamReader::StartDocument && !bangMaDoc(r.documentEncoding())) {
            *loi = tr("%1 khai báo bảng mã %2; sổ tính chỉ đọc được khi ghi bằng UTF-8 hoặc UTF-16, "
                      "hãy lưu lại nó bằng Excel")
                       .arg(m_nhan, r.documentEncoding().toString());
            return false;
        }
        return true;
    }

    // After parsing (ok: the parser took it): the rest of the entry is read so that its
    // checksum is tested; false with *loi for a part past the limit, damaged or not
    // well-formed.
    bool dong(bool ok, QString *loi)
    {
        char bo[16384];
        while (ok && !r.hasError() && m_phan->read(bo, sizeof bo) > 0) {
        }
        m_f.close();
        if (m_phan->vuot()) {
            *loi = loiLon();
            return false;
        }
        if (m_phan->chayDai()) {
            *loi = tr("%1 có một đoạn dài hơn %2 byte liền một mạch, dài hơn mọi ô một sổ tính giữ được "
                      "(%3 ký tự); sổ tính bị hỏng hoặc không do một chương trình bảng tính ghi ra")
                       .arg(m_nhan).arg(kChayToiDa).arg(Document::maxTextLength);
            return false;
        }
        if (m_phan->hong() || m_f.getZipError() != UNZ_OK) {
            *loi = tr("%1 bị hỏng").arg(m_nhan);
            return false;
        }
        return ok && !loiXml(r, m_nhan, loi);
    }

    // How much of the part came out, 0 to 1, by the size the archive states.
    double daDoc() const
    {
        return m_coThat > 0 && m_phan ? qMin(1.0, double(m_phan->daRa()) / double(m_coThat)) : 0;
    }

    QXmlStreamReader r;

private:
    QString loiLon() const
    {
        return tr("%1 lớn hơn giới hạn %2 byte khi giải nén").arg(m_nhan).arg(m_gioiHan);
    }

    QuaZipFile m_f;
    QScopedPointer<PhanGioiHan> m_phan;
    qint64 m_gioiHan;
    qint64 m_coThat = 0;
    QString m_nhan;
};

class Goi
{
public:
    Goi(const QString &tep, qint64 gioiHan) : m_zip(tep), m_gioiHan(gioiHan) {}
    bool mo() { return m_zip.open(QuaZip::mdUnzip); }
    bool co(const QString &ten) { return m_zip.setCurrentFile(ten, QuaZip::csInsensitive); }
    // The entries whose name (in any case, as parts are looked up) the package holds more than
    // once, by their name in lower case: readers differ in which of them they take.
    QMap<QString, QString> phanLap()
    {
        QSet<QString> daCo;
        QMap<QString, QString> lap;
        for (const QString &ten : m_zip.getFileNameList()) {
            const QString k = ten.toLower();
            if (daCo.contains(k))
                lap.insert(k, ten);
            else
                daCo.insert(k);
        }
        return lap;
    }

    // Opens the part (the sheet tenTrang, if it is one) for parsing into *phan; false with
    // *loi when it is missing or cannot be opened.
    bool moPhan(const QString &ten, QScopedPointer<PhanMo> *phan, QString *loi, const QString &tenTrang = QString())
    {
        if (!co(ten)) {
            *loi = tenTrang.isNull() ? tr("Sổ tính thiếu phần %1").arg(ten)
                                     : tr("Sổ tính thiếu trang tính %1").arg(tenTrang);
            return false;
        }
        phan->reset(new PhanMo(&m_zip, m_gioiHan));
        return (*phan)->mo(ten, tenTrang, loi);
    }

    // Parses the part with docXml(reader) as it inflates; false with *loi when the part is
    // missing, larger than the limit, damaged, not well-formed XML, or docXml refused it.
    template<typename F>
    bool doc(const QString &ten, F docXml, QString *loi, const QString &tenTrang = QString())
    {
        QScopedPointer<PhanMo> phan;
        if (!moPhan(ten, &phan, loi, tenTrang))
            return false;
        const bool ok = docXml(phan->r);
        return phan->dong(ok, loi);
    }

    qint64 gioiHan() const { return m_gioiHan; }

private:
    QuaZip m_zip;
    qint64 m_gioiHan;
};

bool laTen(const QXmlStreamReader &r, const char *ten) { return r.name() == QLatin1String(ten); }

bool giaTriDung(const QStringRef &v, bool macDinh)
{
    if (v.isNull())
        return macDinh;
    return v == QLatin1String("1") || v == QLatin1String("true");
}

QString thuMuc(const QString &phan)
{
    const int i = phan.lastIndexOf(QLatin1Char('/'));
    return i < 0 ? QString() : phan.left(i);
}

QString giaiDuong(const QString &goc, const QString &dich)
{
    if (dich.startsWith(QLatin1Char('/')))
        return dich.mid(1);
    if (goc.isEmpty())
        return QDir::cleanPath(dich);
    return QDir::cleanPath(goc + QLatin1Char('/') + dich);
}

bool docQuanHe(QXmlStreamReader &r, const QString &goc, QHash<QString, QuanHe> *out)
{
    while (!r.atEnd()) {
        if (r.readNext() == QXmlStreamReader::StartElement && laTen(r, "Relationship")) {
            const QXmlStreamAttributes a = r.attributes();
            if (a.value(QLatin1String("TargetMode")) == QLatin1String("External"))
                continue;
            QuanHe q;
            q.loai = a.value(QLatin1String("Type")).toString();
            q.dich = giaiDuong(goc, a.value(QLatin1String("Target")).toString());
            out->insert(a.value(QLatin1String("Id")).toString(), q);
        }
    }
    return true;
}

// True when s holds more than doDai characters, counted as the database counts them (a
// character outside the BMP is one, not two).
bool quaDai(const QString &s, int doDai)
{
    return s.size() > doDai && s.toUcs4().size() > doDai;
}

// The text of a string item (<si>, <is>): its <t> runs, without phonetic hints. *dai is set
// for a text longer than doDai characters, of which no more than a run past the bound is kept.
QString docChuoi(QXmlStreamReader &r, bool *dai, int doDai = Document::maxTextLength)
{
    QString s;
    int sau = 1;
    while (sau > 0 && !r.atEnd()) {
        switch (r.readNext()) {
        case QXmlStreamReader::StartElement:
            if (laTen(r, "t")) {
                const QString t = r.readElementText(QXmlStreamReader::IncludeChildElements);
                if (!*dai)
                    s += t;
                if (s.size() > 2 * doDai) {   // escapes shrink as they are undone
                    *dai = true;
                    s.clear();
                }
            } else if (laTen(r, "rPh")) {
                r.skipCurrentElement();
            } else {
                ++sau;
            }
            break;
        case QXmlStreamReader::EndElement:
            --sau;
            break;
        default:
            break;
        }
    }
    if (*dai)
        return QString();
    s = giaiMaChuoi(s);
    *dai = quaDai(s, doDai);
    return *dai ? QString() : s;
}

// The shared strings as the row reader holds them: one UTF-8 buffer and where each string
// ends, so that a table of many short strings takes little more than its text.
class ChuoiGon
{
public:
    int size() const { return int(m_cuoi.size()); }
    QString at(int i) const
    {
        const quint32 dau = i > 0 ? m_cuoi[size_t(i) - 1] : 0;
        return QString::fromUtf8(m_chu.constData() + dau, int(m_cuoi[size_t(i)] - dau));
    }
    // Each string is charged at least kPhanToiThieu bytes of nganSach, however short it is,
    // so that a part of many empty strings holds no more than a part of short ones.
    void datNganSach(qint64 nganSach) { m_conLai = nganSach; }
    // False once the budget is spent or the text passes what the offsets can address.
    bool append(const QString &s)
    {
        const QByteArray u = s.toUtf8();
        if (qint64(m_chu.size()) + u.size() > qint64(std::numeric_limits<int>::max()) - 1)
            return false;
        m_conLai -= qMax<qint64>(kPhanToiThieu, u.size() + qint64(sizeof(quint32)));
        if (m_conLai < 0)
            return false;
        m_chu += u;
        m_cuoi.push_back(quint32(m_chu.size()));
        return true;
    }
    void squeeze()
    {
        m_chu.squeeze();
        m_cuoi.shrink_to_fit();
    }
    qint64 conLai() const { return m_conLai; }

private:
    static constexpr qint64 kPhanToiThieu = 16;
    QByteArray m_chu;
    std::vector<quint32> m_cuoi;
    qint64 m_conLai = std::numeric_limits<qint64>::max();
};

bool themChuoi(ChuoiGon *out, const QString &s) { return out->append(s); }

template<typename Bang>
bool docChuoiChung(QXmlStreamReader &r, Bang *out)
{
    while (!r.atEnd()) {
        if (r.readNext() == QXmlStreamReader::StartElement && laTen(r, "si")) {
            bool dai = false;
            const QString c = docChuoi(r, &dai);
            if (dai || !themChuoi(out, c))
                return false;
        }
    }
    return true;
}

QColor docMau(const QXmlStreamReader &r)
{
    const QStringRef rgb = r.attributes().value(QLatin1String("rgb"));
    if (rgb.size() == 8 || rgb.size() == 6) {
        bool ok = false;
        const uint v = rgb.toUInt(&ok, 16);
        if (ok)
            return rgb.size() == 8 ? QColor::fromRgba(v) : QColor::fromRgb(v);
    }
    return QColor();
}

int chiSoTen(const QStringRef &ten, const char *const *ds, int n, int macDinh)
{
    for (int i = 0; i < n; ++i)
        if (ten == QLatin1String(ds[i]))
            return i;
    return macDinh;
}

struct PhongChu
{
    bool dam = false, nghieng = false;
    double co = 11;
    QString ten = QStringLiteral("Calibri");
    QColor mau;
};

struct VienO
{
    int canh[4] = {0, 0, 0, 0};
};

// Reads styles.xml into one Format per cellXfs entry.
bool docKieu(QXmlStreamReader &r, QVector<Format> *out)
{
    QHash<int, QString> maSo;
    QVector<PhongChu> phongChu;
    QVector<QColor> nen;
    QVector<VienO> vien;
    enum { Khac, Fonts, Fills, Borders, CellXfs } vung = Khac;
    Format *xf = nullptr;
    PhongChu *pc = nullptr;
    VienO *vo = nullptr;
    int canh = -1;
    while (!r.atEnd()) {
        const auto tok = r.readNext();
        if (tok == QXmlStreamReader::EndElement) {
            if (laTen(r, "fonts") || laTen(r, "fills") || laTen(r, "borders") || laTen(r, "cellXfs"))
                vung = Khac;
            else if (laTen(r, "left") || laTen(r, "right") || laTen(r, "top") || laTen(r, "bottom"))
                canh = -1;
            continue;
        }
        if (tok != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes a = r.attributes();
        if (laTen(r, "numFmt")) {
            maSo.insert(a.value(QLatin1String("numFmtId")).toInt(),
                        a.value(QLatin1String("formatCode")).toString());
        } else if (laTen(r, "fonts")) {
            vung = Fonts;
        } else if (laTen(r, "fills")) {
            vung = Fills;
        } else if (laTen(r, "borders")) {
            vung = Borders;
        } else if (laTen(r, "cellXfs")) {
            vung = CellXfs;
        } else if (vung == Fonts) {
            if (laTen(r, "font")) {
                phongChu.append(PhongChu());
                pc = &phongChu.last();
            } else if (pc && laTen(r, "b")) {
                pc->dam = giaTriDung(a.value(QLatin1String("val")), true);
            } else if (pc && laTen(r, "i")) {
                pc->nghieng = giaTriDung(a.value(QLatin1String("val")), true);
            } else if (pc && laTen(r, "sz")) {
                pc->co = a.value(QLatin1String("val")).toDouble();
            } else if (pc && laTen(r, "name")) {
                pc->ten = a.value(QLatin1String("val")).toString();
            } else if (pc && laTen(r, "color")) {
                pc->mau = docMau(r);
            }
        } else if (vung == Fills) {
            if (laTen(r, "fill")) {
                nen.append(QColor());
            } else if (!nen.isEmpty() && laTen(r, "patternFill")) {
                if (a.value(QLatin1String("patternType")) != QLatin1String("solid"))
                    r.skipCurrentElement();
            } else if (!nen.isEmpty() && laTen(r, "fgColor")) {
                nen.last() = docMau(r);
            }
        } else if (vung == Borders) {
            if (laTen(r, "border")) {
                vien.append(VienO());
                vo = &vien.last();
            } else if (vo) {
                canh = laTen(r, "left") || laTen(r, "start")  ? 0
                       : laTen(r, "right") || laTen(r, "end") ? 1
                       : laTen(r, "top")                      ? 2
                       : laTen(r, "bottom")                   ? 3
                                                              : -1;
                if (canh >= 0)
                    vo->canh[canh] = chiSoTen(a.value(QLatin1String("style")), kVien, 14, 0);
            }
        } else if (vung == CellXfs) {
            if (laTen(r, "xf")) {
                out->append(Format());
                xf = &out->last();
                const int so = a.value(QLatin1String("numFmtId")).toInt();
                if (maSo.contains(so))
                    xf->setNumberFormat(maSo.value(so));
                else if (so != 0)
                    xf->setNumberFormatIndex(so);
                const int fi = a.value(QLatin1String("fontId")).toInt();
                if (fi >= 0 && fi < phongChu.size()) {
                    const PhongChu &p = phongChu.at(fi);
                    if (p.dam)
                        xf->setFontBold(true);
                    if (p.nghieng)
                        xf->setFontItalic(true);
                    if (p.co > 0 && p.co != xf->fontSize())
                        xf->setFontSize(p.co);
                    if (!p.ten.isEmpty() && p.ten != xf->fontName())
                        xf->setFontName(p.ten);
                    if (p.mau.isValid())
                        xf->setFontColor(p.mau);
                }
                const int ni = a.value(QLatin1String("fillId")).toInt();
                if (ni >= 0 && ni < nen.size() && nen.at(ni).isValid())
                    xf->setPatternBackgroundColor(nen.at(ni));
                const int vi = a.value(QLatin1String("borderId")).toInt();
                if (vi >= 0 && vi < vien.size()) {
                    const VienO &v = vien.at(vi);
                    if (v.canh[0])
                        xf->setLeftBorderStyle(Format::BorderStyle(v.canh[0]));
                    if (v.canh[1])
                        xf->setRightBorderStyle(Format::BorderStyle(v.canh[1]));
                    if (v.canh[2])
                        xf->setTopBorderStyle(Format::BorderStyle(v.canh[2]));
                    if (v.canh[3])
                        xf->setBottomBorderStyle(Format::BorderStyle(v.canh[3]));
                }
            } else if (xf && laTen(r, "alignment")) {
                const QStringRef h = a.value(QLatin1String("horizontal"));
                if (!h.isNull())
                    xf->setHorizontalAlignment(
                        Format::HorizontalAlignment(chiSoTen(h, kCanNgang, 8, 0)));
                const QStringRef v = a.value(QLatin1String("vertical"));
                if (!v.isNull())
                    xf->setVerticalAlignment(Format::VerticalAlignment(chiSoTen(v, kCanDoc, 5, 2)));
                if (giaTriDung(a.value(QLatin1String("wrapText")), false))
                    xf->setTextWrap(true);
            }
        }
    }
    return true;
}

// One cell as the sheet part holds it.
struct ODoc
{
    int hang = 0, cot = 0;
    int xf = 0;
    QVariant giaTri;
    bool coF = false;
    CongThuc ct;
};

// A row number that a sheet cannot hold, or that does not follow the rows before it.
QString loiSoHang(const QString &tenTrang, const QString &chiTiet)
{
    return tr("Trang tính %1 có số hàng sai: %2").arg(tenTrang, chiTiet);
}

QString loiHaiLan(const QString &tenTrang, int hang)
{
    return loiSoHang(tenTrang, tr("hàng %1 được ghi hai lần").arg(hang));
}

// One cell address given to two cells: one would hide the other.
QString loiOHaiLan(const QString &tenTrang, int hang, int cot)
{
    return tr("Trang tính %1 có ô %2 được ghi hai lần").arg(tenTrang, CellRange::thamChieu(hang, cot));
}

QString loiHangNgoai(const QString &tenTrang, const QString &so)
{
    return loiSoHang(tenTrang, tr("hàng %1 nằm ngoài các hàng 1 đến %2 của một trang tính")
                                   .arg(so)
                                   .arg(CellRange::soHangToiDa));
}

// The number of the <row> element r stands on: its "r", else the row after truoc; false with
// *loi when no sheet has that row.
bool soHangCua(const QXmlStreamReader &r, const QString &tenTrang, int truoc, int *hang, QString *loi)
{
    const QStringRef so = r.attributes().value(QLatin1String("r"));
    bool ok = true;
    *hang = so.isNull() ? truoc + 1 : so.trimmed().toInt(&ok);
    if (ok && *hang >= 1 && *hang <= CellRange::soHangToiDa)
        return true;
    *loi = loiHangNgoai(tenTrang, so.isNull() ? QString::number(qint64(truoc) + 1) : so.toString());
    return false;
}

// The columns a reader keeps and how long a text each may hold; by default every column, to
// what a cell holds.
class KeHoachCot
{
public:
    void dat(const QVector<ReadColumn> &cot)
    {
        m_tatCa = cot.isEmpty();
        m_doDai.clear();
        m_ten.clear();
        for (const ReadColumn &c : cot) {
            if (c.column < 1 || c.column > CellRange::soCotToiDa)
                continue;
            if (size_t(c.column) >= m_doDai.size())
                m_doDai.resize(size_t(c.column) + 1, -1);
            m_doDai[size_t(c.column)] = qBound(0, c.maxLength, int(Document::maxTextLength));
            m_ten.insert(c.column, c.caption);
        }
    }
    // -1 for a column not read.
    int doDai(int cot) const
    {
        if (m_tatCa)
            return Document::maxTextLength;
        return size_t(cot) < m_doDai.size() ? m_doDai[size_t(cot)] : -1;
    }
    QString loiDai(const QString &tenTrang, int hang, int cot) const
    {
        if (m_tatCa)
            return tr("Trang tính %1, ô %2 dài hơn %3 ký tự, dài hơn một ô sổ tính giữ được")
                .arg(tenTrang, CellRange::thamChieu(hang, cot))
                .arg(Document::maxTextLength);
        const QString ten = m_ten.value(cot);
        return tr("Trang tính %1, dòng %2, cột %3%4: dài hơn %5 ký tự, dài hơn cột đó giữ được")
            .arg(tenTrang)
            .arg(hang)
            .arg(CellRange::tenCot(cot), ten.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(ten))
            .arg(doDai(cot));
    }

private:
    bool m_tatCa = true;
    std::vector<int> m_doDai;
    QHash<int, QString> m_ten;
};

// Reads the <c> element r stands on, to its end, in row hang after column cotTruoc; false
// with *loi for a bad address, a shared-string index outside the table, a bad number or a
// text longer than its column (ke) holds. A cell of a column ke does not read is skipped and
// left empty.
template<typename Bang>
bool docO(QXmlStreamReader &r, const QString &tenTrang, const Bang &chuoi, bool date1904, int hang,
          int cotTruoc, ODoc *o, QString *loi, const KeHoachCot &ke = KeHoachCot())
{
    const QXmlStreamAttributes a = r.attributes();
    int hr = hang, cc = cotTruoc + 1;
    const QStringRef ref = a.value(QLatin1String("r"));
    if ((!ref.isNull() && !CellRange::docThamChieu(ref.constData(), ref.size(), &hr, &cc))
        || cc > CellRange::soCotToiDa) {
        *loi = tr("Trang tính %1 có địa chỉ ô sai: %2").arg(tenTrang, ref.toString());
        return false;
    }
    if (hr < 1 || hr > CellRange::soHangToiDa) {
        *loi = ref.isNull() ? loiHangNgoai(tenTrang, QString::number(hr))
                            : tr("Trang tính %1 có địa chỉ ô sai: %2").arg(tenTrang, ref.toString());
        return false;
    }
    o->hang = hr;
    o->cot = cc;
    o->giaTri = QVariant();
    o->coF = false;
    const int doDai = ke.doDai(cc);
    if (doDai < 0) {
        o->xf = 0;
        r.skipCurrentElement();
        return true;
    }
    o->xf = a.value(QLatin1String("s")).toInt();
    const auto dai = [&]() {
        *loi = ke.loiDai(tenTrang, hr, cc);
        return false;
    };
    const QStringRef loai = a.value(QLatin1String("t"));
    QString v;
    bool coV = false;
    bool daGiaiMa = false;
    while (!r.atEnd()) {
        const auto tok = r.readNext();
        if (tok == QXmlStreamReader::EndElement && laTen(r, "c"))
            break;
        if (tok != QXmlStreamReader::StartElement)
            continue;
        if (laTen(r, "v")) {
            v = r.readElementText();
            coV = true;
        } else if (laTen(r, "f")) {
            const QXmlStreamAttributes fa = r.attributes();
            o->ct.loai = fa.value(QLatin1String("t")).toString();
            o->ct.vung = fa.value(QLatin1String("ref")).toString();
            o->ct.nhom = fa.value(QLatin1String("si")).toString();
            o->ct.ma = giaiMaChuoi(r.readElementText());
            o->coF = true;
        } else if (laTen(r, "is")) {
            // Already unescaped: an inline string is one string item.
            bool qua = false;
            v = docChuoi(r, &qua, doDai);
            if (qua)
                return dai();
            coV = true;
            daGiaiMa = true;
        } else {
            r.skipCurrentElement();
        }
    }
    if (!coV)
        return true;
    if (loai == QLatin1String("s")) {
        bool ok = false;
        const int i = v.trimmed().toInt(&ok);
        if (!ok || i < 0 || i >= chuoi.size()) {
            *loi = tr("Trang tính %1, ô %2: chỉ số chuỗi %3 nằm ngoài bảng chuỗi của sổ tính "
                      "(%4 chuỗi); sổ tính bị hỏng, hãy lưu lại nó bằng Excel")
                       .arg(tenTrang, CellRange::thamChieu(hr, cc), v.trimmed())
                       .arg(chuoi.size());
            return false;
        }
        const auto &c = chuoi.at(i);
        if (quaDai(c, doDai))
            return dai();
        if (!c.isEmpty())
            o->giaTri = c;
    } else if (loai == QLatin1String("b")) {
        o->giaTri = v.trimmed() == QLatin1String("1") || v.trimmed() == QLatin1String("true");
    } else if (loai == QLatin1String("str") || loai == QLatin1String("inlineStr") || loai == QLatin1String("e")) {
        if (!daGiaiMa && loai != QLatin1String("e"))
            v = giaiMaChuoi(v);
        if (quaDai(v, doDai))
            return dai();
        if (!v.isEmpty())
            o->giaTri = v;
    } else if (loai == QLatin1String("d")) {
        // A date whatever the cell's style, as spreadsheet programs read it: midnight is a day.
        const QDateTime dt = QDateTime::fromString(v.trimmed(), Qt::ISODateWithMs);
        if (dt.isValid())
            o->giaTri = dt.time() == QTime(0, 0) ? QVariant(dt.date()) : QVariant(dt);
        else if (!v.trimmed().isEmpty())
            o->giaTri = v;   // a date no calendar holds ("10000-01-01") stays the text it is, not an empty cell
    } else if (!v.trimmed().isEmpty()) {
        bool ok = false;
        const double so = v.toDouble(&ok);
        if (!ok) {
            *loi = tr("Trang tính %1 có số sai ở ô %2").arg(tenTrang, CellRange::thamChieu(hr, cc));
            return false;
        }
        o->giaTri = so;
    }
    return true;
}

// Keys in any order, found again in logarithmic time and kept in 8 bytes each: sorted runs of
// 1, 2, 4 … keys (a binary counter), a new key merged into them as they fill, so that keys
// coming in order or in reverse cost the same.
class TapKhoa
{
public:
    void them(quint64 k)
    {
        std::vector<quint64> moi{k};
        for (std::vector<quint64> &lop : m_lop) {
            if (lop.empty()) {
                lop.swap(moi);
                return;
            }
            std::vector<quint64> gop;
            gop.reserve(lop.size() + moi.size());
            std::merge(lop.begin(), lop.end(), moi.begin(), moi.end(), std::back_inserter(gop));
            std::vector<quint64>().swap(lop);
            moi.swap(gop);
        }
        m_lop.push_back(std::move(moi));
    }
    bool co(quint64 k) const
    {
        for (const std::vector<quint64> &lop : m_lop)
            if (std::binary_search(lop.begin(), lop.end(), k))
                return true;
        return false;
    }

private:
    std::vector<std::vector<quint64>> m_lop;
};

// What a cell costs the whole-workbook reader: its address, looked up later, and, kept, the
// cell and its text.
qint64 giaO(const QVariant &v)
{
    const qint64 chu = v.userType() == QMetaType::QString ? 2 * qint64(v.toString().size()) + 24 : 0;
    // Twice the cell: the rows' vectors grow by doubling.
    return 2 * qint64(sizeof(O)) + 2 * qint64(sizeof(quint64)) + chu;
}

bool docTrang(QXmlStreamReader &r, const ChuoiGon &chuoi, const QVector<int> &kieuTuXf, bool date1904,
              Trang *t, qint64 *nganSach, QString *loi)
{
    qint64 soO = 0;
    int hangTruoc = 0;
    int hang = 0, cotTruoc = 0;
    // Rows may come out of order, but a row written twice would let one hide the other.
    std::vector<bool> daCo(size_t(CellRange::soHangToiDa) + 1);
    // So may cells: one after the furthest address so far is new; another is looked up among
    // the addresses that came in order and those that did not, kept or not.
    quint64 khoaXaNhat = 0;
    std::vector<quint64> xuoi;
    TapKhoa lui;
    const auto daThay = [&](quint64 k) {
        return k <= khoaXaNhat && (std::binary_search(xuoi.begin(), xuoi.end(), k) || lui.co(k));
    };
    // The cells kept go to their rows while they come in order; once one does not, all are
    // gathered and laid out by row and column when the sheet is read, so that rows written in
    // any order cost the same.
    std::vector<std::pair<quint64, O>> giu;
    bool giuXuoi = true;
    quint64 khoaGiuCuoi = 0;
    const auto dat = [](Trang *t, quint64 khoa, O &&c) {
        const int so = int(khoa >> 16);
        if (t->hang.empty() || t->hang.back().so != so) {
            t->hang.emplace_back();
            t->hang.back().so = so;
        }
        t->hang.back().o.push_back(std::move(c));
    };
    ODoc o;
    while (!r.atEnd()) {
        if (r.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (laTen(r, "row")) {
            if (!soHangCua(r, t->ten, hangTruoc, &hang, loi))
                return false;
            if (daCo[size_t(hang)]) {
                *loi = loiHaiLan(t->ten, hang);
                return false;
            }
            daCo[size_t(hang)] = true;
            hangTruoc = hang;
            cotTruoc = 0;
        } else if (laTen(r, "c")) {
            if (!docO(r, t->ten, chuoi, date1904, hang, cotTruoc, &o, loi))
                return false;
            cotTruoc = o.cot;
            ++soO;
            const int kieu = kieuTuXf.value(o.xf, 0);
            *nganSach -= o.giaTri.isValid() || o.coF || kieu ? giaO(o.giaTri) : qint64(sizeof(quint64));
            if (*nganSach < 0) {
                *loi = tr("Trang tính %1 có hơn %2 ô, nhiều hơn sổ tính đọc được một lần; hãy chia nó ra nhiều tệp")
                           .arg(t->ten)
                           .arg(soO - 1);
                return false;
            }
            const quint64 khoa = Trang::khoa(o.hang, o.cot);
            if (daThay(khoa)) {
                *loi = loiOHaiLan(t->ten, o.hang, o.cot);
                return false;
            }
            if (khoa > khoaXaNhat) {
                xuoi.push_back(khoa);
                khoaXaNhat = khoa;
            } else {
                lui.them(khoa);
            }
            // A cell with no value, formula or format is not kept.
            if (!o.giaTri.isValid() && !o.coF && !kieu)
                continue;
            O dich;
            dich.giaTri = o.giaTri;
            dich.kieu = kieu;
            dich.cot = o.cot;
            if (giuXuoi && khoa > khoaGiuCuoi) {
                khoaGiuCuoi = khoa;
                dat(t, khoa, std::move(dich));
            } else {
                if (giuXuoi) {
                    giuXuoi = false;
                    for (Dong &d : t->hang)
                        for (O &c : d.o)
                            giu.emplace_back(Trang::khoa(d.so, c.cot), std::move(c));
                    std::vector<Dong>().swap(t->hang);
                }
                giu.emplace_back(khoa, std::move(dich));
            }
            if (o.coF)
                t->congThuc.insert(khoa, o.ct);
        } else if (laTen(r, "col")) {
            const QXmlStreamAttributes a = r.attributes();
            const int c1 = a.value(QLatin1String("min")).toInt();
            const int c2 = qMin(a.value(QLatin1String("max")).toInt(), CellRange::soCotToiDa);
            const QStringRef w = a.value(QLatin1String("width"));
            if (c1 >= 1 && c2 >= c1 && !w.isNull())
                for (int c = c1; c <= c2; ++c)
                    t->doRongCot.insert(c, w.toDouble());
        } else if (laTen(r, "sheetFormatPr")) {
            const QStringRef w = r.attributes().value(QLatin1String("defaultColWidth"));
            if (!w.isNull() && w.toDouble() > 0)
                t->doRongMacDinh = w.toDouble();
        } else if (laTen(r, "mergeCell")) {
            const CellRange g(r.attributes().value(QLatin1String("ref")).toString());
            if (g.isValid())
                t->gop.append(g);
        }
    }
    std::vector<quint64>().swap(xuoi);
    if (!giuXuoi) {
        std::sort(giu.begin(), giu.end(),
                  [](const std::pair<quint64, O> &a, const std::pair<quint64, O> &b) { return a.first < b.first; });
        for (std::pair<quint64, O> &c : giu)
            dat(t, c.first, std::move(c.second));
        std::vector<std::pair<quint64, O>>().swap(giu);
    }
    for (Dong &d : t->hang)
        d.o.shrink_to_fit();
    t->hang.shrink_to_fit();
    return true;
}

// What the package says before its sheets: the worksheets, the strings and the styles.
struct MucLuc
{
    struct TrangGoi
    {
        QString ten;
        QString phan;
    };
    QVector<TrangGoi> trang;
    int trangMo = 0;
    bool date1904 = false;
    // The shared strings, compact.
    ChuoiGon chuoiGon;
    QVector<Format> xfs;
};

// What the whole-workbook reader may hold of a workbook, its shared strings and cells together,
// as they are charged, and the row reader of its shared strings (it keeps one row besides):
// the rest of the program's memory stays for the work, whatever the file.
constexpr qint64 kNganSachSo = qint64(160) * 1024 * 1024;

// nganSach: what the shared strings may take.
bool docMucLuc(Goi &goi, const QString &tep, MucLuc *m, QString *loi, qint64 nganSach)
{
    if (!goi.mo()) {
        *loi = tr("Tệp %1 không phải là sổ tính Excel (.xlsx)").arg(tep);
        return false;
    }
    const QMap<QString, QString> lap = goi.phanLap();

    // The workbook part, as the package's relationships name it.
    QString phanSo = QStringLiteral("xl/workbook.xml");
    if (goi.co(QStringLiteral("_rels/.rels"))) {
        QHash<QString, QuanHe> qh;
        if (!goi.doc(QStringLiteral("_rels/.rels"),
                     [&](QXmlStreamReader &r) { return docQuanHe(r, QString(), &qh); }, loi))
            return false;
        for (const QuanHe &q : qAsConst(qh))
            if (q.loai.endsWith(QLatin1String("/officeDocument")))
                phanSo = q.dich;
    }
    if (!goi.co(phanSo)) {
        *loi = tr("Tệp %1 không phải là sổ tính Excel (.xlsx)").arg(tep);
        return false;
    }

    struct TenTrang
    {
        QString ten;
        QString id;
    };
    QVector<TenTrang> dsTrang;
    int trangMo = 0;
    const auto docSo = [&](QXmlStreamReader &r) {
        while (!r.atEnd()) {
            if (r.readNext() != QXmlStreamReader::StartElement)
                continue;
            const QXmlStreamAttributes a = r.attributes();
            if (laTen(r, "sheet")) {
                QString id;
                for (const QXmlStreamAttribute &x : a)
                    if (x.name() == QLatin1String("id"))
                        id = x.value().toString();
                dsTrang.append({a.value(QLatin1String("name")).toString(), id});
            } else if (laTen(r, "workbookPr")) {
                m->date1904 = giaTriDung(a.value(QLatin1String("date1904")), false);
            } else if (laTen(r, "workbookView")) {
                trangMo = a.value(QLatin1String("activeTab")).toInt();
            }
        }
        return true;
    };
    if (!goi.doc(phanSo, docSo, loi))
        return false;

    const QString goc = thuMuc(phanSo);
    const QString phanQh = (goc.isEmpty() ? QString() : goc + QLatin1Char('/')) + QStringLiteral("_rels/")
                           + phanSo.mid(goc.isEmpty() ? 0 : goc.size() + 1) + QStringLiteral(".rels");
    QHash<QString, QuanHe> qh;
    if (!goi.doc(phanQh, [&](QXmlStreamReader &r) { return docQuanHe(r, goc, &qh); }, loi))
        return false;

    for (const QuanHe &q : qAsConst(qh)) {
        if (q.loai.endsWith(QLatin1String("/sharedStrings"))) {
            m->chuoiGon.datNganSach(nganSach);
            const auto docBang = [&](QXmlStreamReader &r) {
                if (docChuoiChung(r, &m->chuoiGon))
                    return true;
                *loi = tr("Phần %1 của sổ tính chứa nhiều chữ hơn mức đọc được: hơn %2 chuỗi, quá %3 MB")
                           .arg(q.dich)
                           .arg(m->chuoiGon.size())
                           .arg(nganSach / (1024 * 1024));
                return false;
            };
            if (!goi.doc(q.dich, docBang, loi))
                return false;
            m->chuoiGon.squeeze();
        } else if (q.loai.endsWith(QLatin1String("/styles"))) {
            if (!goi.doc(q.dich, [&](QXmlStreamReader &r) { return docKieu(r, &m->xfs); }, loi))
                return false;
        }
    }

    for (int i = 0; i < dsTrang.size(); ++i) {
        const QuanHe q = qh.value(dsTrang.at(i).id);
        // Chart sheets and dialog sheets hold no cells.
        if (!q.loai.endsWith(QLatin1String("/worksheet"))) {
            if (i < trangMo)
                --trangMo;
            continue;
        }
        m->trang.append({dsTrang.at(i).ten, q.dich});
    }
    if (m->trang.isEmpty()) {
        *loi = tr("Sổ tính %1 không có trang tính nào").arg(tep);
        return false;
    }
    if (!lap.isEmpty()) {
        QString phan = lap.first();
        QString tenTrang;
        for (const MucLuc::TrangGoi &t : qAsConst(m->trang))
            if (lap.contains(t.phan.toLower())) {
                phan = t.phan;
                tenTrang = t.ten;
                break;
            }
        *loi = tr("%1 được ghi hai lần trong tệp; sổ tính bị hỏng, hãy lưu lại nó bằng Excel")
                   .arg(nhanPhan(phan, tenTrang));
        return false;
    }
    m->trangMo = qBound(0, trangMo, m->trang.size() - 1);
    return true;
}

} // namespace

bool DocumentPrivate::docGoi(const QString &tep, qint64 gioiHan, SoTinh *sach, QString *loi)
{
    Goi goi(tep, gioiHan);
    MucLuc m;
    // The shared strings and every sheet's cells share what the whole workbook may take.
    if (!docMucLuc(goi, tep, &m, loi, qMin(gioiHan, kNganSachSo)))
        return false;
    qint64 nganSach = m.chuoiGon.conLai();

    SoTinh moi;
    moi.date1904 = m.date1904;
    QVector<int> kieuTuXf;
    kieuTuXf.reserve(m.xfs.size());
    // A style that sets nothing is the unset one, so that cells in it count as empty.
    for (const Format &f : qAsConst(m.xfs))
        kieuTuXf.append(f.isValid() ? moi.themKieu(f) : 0);

    for (const MucLuc::TrangGoi &tg : qAsConst(m.trang)) {
        moi.trang.append(Trang());
        Trang &t = moi.trang.last();
        t.ten = tg.ten;
        if (!goi.doc(tg.phan,
                     [&](QXmlStreamReader &r) {
                         return docTrang(r, m.chuoiGon, kieuTuXf, m.date1904, &t, &nganSach, loi);
                     },
                     loi, tg.ten))
            return false;
    }
    moi.trangHienTai = m.trangMo;
    *sach = std::move(moi);
    return true;
}

// ---- RowReader ---------------------------------------------------------------------------

// One cell of the row being read.
struct ODang
{
    int cot = 0;
    QVariant giaTri;
    quint8 ngay = 0;
    bool coF = false;
    // "=" and the formula, for a formula with no value stored.
    QString congThuc;
};

class RowReaderPrivate
{
public:
    RowReaderPrivate(const QString &tep, qint64 gioiHan) : goi(tep, gioiHan) {}

    Goi goi;
    MucLuc m;
    bool mo = false;
    QString loi;
    int trang = -1;
    QScopedPointer<PhanMo> phan;
    bool xong = true;
    CellRange vung;
    // Per style of the file: 1 a date, 2 a time (bits); 0 a plain number.
    QVector<quint8> ngayTuXf;
    int hang = 0;
    std::vector<ODang> o;
    // Every column the row's cells gave, kept or not.
    std::vector<int> cotDaDoc;
    KeHoachCot ke;
    // Rows before it are skipped whole.
    int hangDau = 1;

    bool hongDoc(const QString &ly)
    {
        loi = ly;
        xong = true;
        phan.reset();
        o.clear();
        return false;
    }
    const ODang *tim(int cot) const
    {
        const auto it = std::lower_bound(o.begin(), o.end(), cot,
                                         [](const ODang &x, int c) { return x.cot < c; });
        return it == o.end() || it->cot != cot ? nullptr : &*it;
    }
};

RowReader::RowReader(const QString &name, qint64 partLimit) : d(new RowReaderPrivate(name, partLimit))
{
    if (!QFileInfo::exists(name)) {
        d->loi = tr("Không tìm thấy tệp %1").arg(name);
        return;
    }
    if (!docMucLuc(d->goi, name, &d->m, &d->loi, qMin(d->goi.gioiHan(), kNganSachSo)))
        return;
    d->ngayTuXf.reserve(d->m.xfs.size());
    for (const Format &f : qAsConst(d->m.xfs)) {
        bool ngay = false, gio = false;
        Format::phanTichMaSo(f.numberFormat(), &ngay, &gio);
        d->ngayTuXf.append(quint8((ngay ? 1 : 0) | (gio ? 2 : 0)));
    }
    d->mo = true;
    selectSheet(d->m.trang.first().ten);
}

RowReader::~RowReader() = default;

bool RowReader::isOpen() const { return d->mo; }
QString RowReader::lastError() const { return d->loi; }

QStringList RowReader::sheetNames() const
{
    QStringList ds;
    for (const MucLuc::TrangGoi &t : d->m.trang)
        ds << t.ten;
    return ds;
}

QString RowReader::currentSheetName() const
{
    return d->trang >= 0 ? d->m.trang.at(d->trang).ten : QString();
}

bool RowReader::selectSheet(const QString &name)
{
    if (!d->mo)
        return false;
    int i = 0;
    while (i < d->m.trang.size() && d->m.trang.at(i).ten != name)
        ++i;
    if (i == d->m.trang.size()) {
        d->loi = tr("Không có trang tính %1").arg(name);
        return false;
    }
    d->loi.clear();
    d->phan.reset();
    d->trang = i;
    d->hang = 0;
    d->o.clear();
    d->vung = CellRange();
    d->xong = false;
    if (!d->goi.moPhan(d->m.trang.at(i).phan, &d->phan, &d->loi, d->m.trang.at(i).ten))
        return d->hongDoc(d->loi);
    // To the cells: the dimension comes before them.
    QXmlStreamReader &r = d->phan->r;
    while (!r.atEnd()) {
        if (r.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (laTen(r, "dimension"))
            d->vung = CellRange(r.attributes().value(QLatin1String("ref")).toString());
        else if (laTen(r, "sheetData"))
            return true;
    }
    // No cells at all: an empty sheet, if the part is sound.
    QString loi;
    if (!d->phan->dong(true, &loi))
        return d->hongDoc(loi);
    d->xong = true;
    d->phan.reset();
    return true;
}

void RowReader::setColumns(const QVector<ReadColumn> &columns, int firstRow)
{
    d->ke.dat(columns);
    d->hangDau = firstRow;
}

CellRange RowReader::dimension() const { return d->vung; }

int RowReader::rowCountHint() const
{
    if (d->vung.isValid())
        return qMax(d->vung.lastRow(), d->hang);
    if (d->xong || !d->phan)
        return d->hang;
    const double phan = d->phan->daDoc();
    return phan > 0 ? qMax(d->hang, int(d->hang / phan)) : d->hang;
}

bool RowReader::readRow()
{
    if (d->xong || !d->phan)
        return false;
    QXmlStreamReader &r = d->phan->r;
    const QString &ten = d->m.trang.at(d->trang).ten;
    ODoc od;
    while (!r.atEnd()) {
        const auto tok = r.readNext();
        if (tok == QXmlStreamReader::EndElement && laTen(r, "sheetData"))
            break;
        if (tok != QXmlStreamReader::StartElement)
            continue;
        if (!laTen(r, "row")) {
            r.skipCurrentElement();
            continue;
        }
        int hang = 0;
        QString loi;
        if (!soHangCua(r, ten, d->hang, &hang, &loi))
            return d->hongDoc(loi);
        if (hang == d->hang)
            return d->hongDoc(loiHaiLan(ten, hang));
        if (hang < d->hang)
            return d->hongDoc(loiSoHang(ten, tr("hàng %1 đứng sau hàng %2").arg(hang).arg(d->hang)));
        d->hang = hang;
        d->o.clear();
        d->cotDaDoc.clear();
        if (hang < d->hangDau) {
            r.skipCurrentElement();
            continue;
        }
        int cotTruoc = 0;
        bool theoThuTu = true;
        while (!r.atEnd()) {
            const auto t = r.readNext();
            if (t == QXmlStreamReader::EndElement && laTen(r, "row"))
                break;
            if (t != QXmlStreamReader::StartElement)
                continue;
            if (!laTen(r, "c")) {
                r.skipCurrentElement();
                continue;
            }
            if (!docO(r, ten, d->m.chuoiGon, d->m.date1904, hang, cotTruoc, &od, &loi, d->ke))
                return d->hongDoc(loi);
            if (od.hang != hang)
                return d->hongDoc(loiSoHang(ten, tr("ô %1 nằm trong hàng %2")
                                                     .arg(CellRange::thamChieu(od.hang, od.cot))
                                                     .arg(hang)));
            theoThuTu = theoThuTu && od.cot > cotTruoc;
            cotTruoc = od.cot;
            d->cotDaDoc.push_back(od.cot);
            const bool coKieu = od.xf > 0 && od.xf < d->m.xfs.size() && d->m.xfs.at(od.xf).isValid();
            // As Document: a cell with no value, formula or format is not there.
            if (!od.giaTri.isValid() && !od.coF && !coKieu)
                continue;
            ODang o;
            o.cot = od.cot;
            o.giaTri = std::move(od.giaTri);
            o.ngay = d->ngayTuXf.value(od.xf);
            o.coF = od.coF;
            if (od.coF && !o.giaTri.isValid() && !od.ct.ma.isEmpty())
                o.congThuc = QLatin1Char('=') + od.ct.ma;
            d->o.push_back(std::move(o));
        }
        if (!theoThuTu) {
            // Out of order, a column may have come twice.
            std::sort(d->cotDaDoc.begin(), d->cotDaDoc.end());
            const auto lap = std::adjacent_find(d->cotDaDoc.begin(), d->cotDaDoc.end());
            if (lap != d->cotDaDoc.end())
                return d->hongDoc(loiOHaiLan(ten, hang, *lap));
            std::sort(d->o.begin(), d->o.end(), [](const ODang &a, const ODang &b) { return a.cot < b.cot; });
        }
        if (!d->o.empty())
            return true;
    }
    d->o.clear();
    QString loi;
    if (!d->phan->dong(true, &loi))
        return d->hongDoc(loi);
    d->xong = true;
    d->phan.reset();
    return false;
}

int RowReader::row() const { return d->hang; }

int RowReader::lastColumn() const { return d->o.empty() ? 0 : d->o.back().cot; }

QVariant RowReader::read(int column) const
{
    const ODang *o = d->tim(column);
    if (!o)
        return QVariant();
    if (!o->giaTri.isValid())
        return o->congThuc.isEmpty() ? QVariant() : QVariant(o->congThuc);
    if (o->giaTri.userType() == QMetaType::Double && o->ngay)
        return ngayGioTuSoNgay(o->giaTri.toDouble(), o->ngay, d->m.date1904);
    return o->giaTri;
}

bool RowReader::hasFormula(int column, bool *valueStored) const
{
    const ODang *o = d->tim(column);
    const bool co = o && o->coF;
    if (valueStored)
        *valueStored = co && o->giaTri.isValid();
    return co;
}

} // namespace QXlsx
