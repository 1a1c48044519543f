/*
 * Keeps a workbook in memory as sheets of sorted rows and sorted cells, and turns values given by
 * a caller into stored ones and back. A write checks position and value first, then finds or
 * creates the cell, settles its format index and drops any old formula; a read goes the other way
 * and uses the format to tell a date from a plain number. Formulas sit beside the cells under a
 * key made from row and column, while formats are shared by all sheets through one table. Loading
 * and saving are handed to DocumentPrivate, and a failed load is remembered so that saveAs() can
 * protect the file.
 */
#include "xlsxdocument.h"
#include "xlsxdocument_p.h"

#include <QDateTime>
#include <QFileInfo>
#include <algorithm>
#include <cmath>

namespace QXlsx {

// ---- shared helpers ----------------------------------------------------------------------

namespace {

// Binary search for the first element whose key is not below khoa, or end() when there is none.
// The elements must be in ascending key order, and callers still have to compare the key, since
// the result may be a larger one: searching 5 in 2, 7 lands on 7.
template<typename V, typename K>
auto timViTri(V &v, int khoa, K khoaCua)
{
    return std::lower_bound(v.begin(), v.end(), khoa,
                            [&](const auto &x, int k) { return khoaCua(x) < k; });
}

int soDong(const Dong &d) { return d.so; }
int soCot(const O &o) { return o.cot; }

} // namespace

// Lookup that never creates anything, unlike o(); nullptr means that the row or the cell is
// absent.
const O *Trang::tim(int row, int column) const
{
    const auto h = timViTri(hang, row, soDong);
    if (h == hang.end() || h->so != row)
        return nullptr;
    const auto o = timViTri(h->o, column, soCot);
    return o == h->o.end() || o->cot != column ? nullptr : &*o;
}

// Finds the cell or inserts a blank one at its sorted place, which keeps tim() and vung() correct.
// A later insertion may move the elements, so finish with the returned reference before asking for
// another cell.
O &Trang::o(int row, int column)
{
    // Rows and cells mostly come in order: add at the end without a search.
    auto h = !hang.empty() && hang.back().so < row ? hang.end() : timViTri(hang, row, soDong);
    if (h == hang.end() || h->so != row) {
        h = hang.insert(h, Dong());
        h->so = row;
    }
    auto c = !h->o.empty() && h->o.back().cot < column ? h->o.end() : timViTri(h->o, column, soCot);
    if (c == h->o.end() || c->cot != column) {
        c = h->o.insert(c, O());
        c->cot = column;
    }
    return *c;
}

CellRange Trang::vung() const
{
    // Rows count from 1, so r1 == 0 means no cell has been found yet; c1 starts past the last
    // column so that the first row with cells lowers it.
    int r1 = 0, r2 = 0, c1 = CellRange::soCotToiDa + 1, c2 = 0;
    for (const Dong &h : hang) {
        if (h.o.empty())
            continue;
        if (!r1)
            r1 = h.so;
        r2 = h.so;
        // Cells are sorted, so the ends of the row give its column span. Row 2 with columns 3 to 5
        // and row 7 with columns 1 to 4 give rows 2 to 7, columns 1 to 5.
        c1 = qMin(c1, h.o.front().cot);
        c2 = qMax(c2, h.o.back().cot);
    }
    return r1 ? CellRange(r1, c1, r2, c2) : CellRange();
}

// Returns the index of the format in the shared table, adding it only when no format with the same
// key is there. Cells store this index, so existing entries must keep their position and content.
int SoTinh::themKieu(const Format &f)
{
    const QByteArray k = f.khoa();
    const auto it = chiSoKieu.constFind(k);
    if (it != chiSoKieu.constEnd())
        return it.value();
    const int i = kieu.size();
    kieu.append(f);
    bool ngay = false, gio = false;
    Format::phanTichMaSo(f.numberFormat(), &ngay, &gio);
    // kieuNgay runs parallel to kieu, one entry for each format: bit 1 for a date part, bit 2 for
    // a time part, 0 for a plain number. Working it out here spares read() from parsing the number
    // format for each cell.
    kieuNgay.append(quint8((ngay ? 1 : 0) | (gio ? 2 : 0)));
    chiSoKieu.insert(k, i);
    return i;
}

namespace {

const qint64 kMsMotNgay = 86400000;

// Day 0 of the serial count. Starting at 30 December 1899 makes 1 March 1900 day 61, which is
// right from that date on; earlier days need the shift made by the two functions below.
QDate mocLich(bool date1904) { return date1904 ? QDate(1904, 1, 1) : QDate(1899, 12, 30); }

} // namespace

// Whole days come from the date and the fraction from the time; an invalid part adds nothing. 1
// January 1900 at 18:00 gives 2 - 1 + 0.75 = 1.75, and 18:00 with no date gives 0.75.
double soNgayTuNgayGio(const QDate &date, const QTime &time, bool date1904)
{
    double n = 0;
    if (date.isValid()) {
        n = double(mocLich(date1904).daysTo(date));
        // The 1900 calendar counts a 29 February 1900 that never was: days before March
        // 1900 are one lower.
        if (!date1904 && date < QDate(1900, 3, 1))
            n -= 1;
    }
    if (time.isValid())
        n += double(QTime(0, 0).msecsTo(time)) / double(kMsMotNgay);
    return n;
}

// Inverse of soNgayTuNgayGio(), with loai holding the bits from kieuNgay. A serial that cannot be
// shown as a date comes back as the same double.
QVariant ngayGioTuSoNgay(double serial, quint8 loai, bool date1904)
{
    // Checked before the conversion to an integer, which is undefined for NaN or huge values. The
    // bound is one above 31 December 9999 (2958465), so times within that last day still pass.
    if (!std::isfinite(serial) || serial < 0 || serial > 2958466)
        return serial;
    qint64 ngay = qint64(std::floor(serial));
    qint64 ms = qint64(std::llround((serial - double(ngay)) * double(kMsMotNgay)));
    // Rounding can reach a full day: 0.999999999 gives 86400000 ms. Without the carry, QTime would
    // wrap to midnight of the same day instead of the next.
    if (ms >= kMsMotNgay) {
        ++ngay;
        ms -= kMsMotNgay;
    }
    QDate d;
    // Below 61 the count starts a day later, so 1 is 1 January 1900. Serial 60, the day that never
    // was, becomes 28 February, the same as 59.
    if (!date1904 && ngay < 61)
        d = QDate(1899, 12, 31).addDays(ngay == 60 ? 59 : ngay);
    else
        d = mocLich(date1904).addDays(ngay);
    // Past 31 December 9999 no spreadsheet shows a date: the number stays a number.
    if (d.year() > 9999)
        return serial;
    const QTime t = QTime(0, 0).addMSecs(int(ms));
    const bool coNgay = loai & 1;
    const bool coGio = loai & 2;
    // A time format gives a bare QTime only below one day; 1.5 becomes a QDateTime, so the day
    // count is not lost.
    if (coGio && !coNgay && ngay == 0)
        return t;
    // A date format over a serial with a fraction also falls through to QDateTime, which keeps the
    // time of day.
    if (coNgay && !coGio && ms == 0)
        return d;
    return QDateTime(d, t);
}

namespace {

// True for control characters other than tab, line feed and carriage return, and for U+FFFE and
// U+FFFF. Surrogates are let through, so pairs outside the basic plane stay as they are.
bool khongHopLeXml(ushort u)
{
    return (u < 0x20 && u != 0x09 && u != 0x0A && u != 0x0D) || u == 0xFFFE || u == 0xFFFF;
}

bool laHex(QChar c)
{
    const ushort u = c.unicode();
    return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'F') || (u >= 'a' && u <= 'f');
}

// "_x" + four hex digits + "_" starting at i.
bool laMaThoat(const QString &s, int i)
{
    if (i + 6 >= s.size() || s.at(i) != QLatin1Char('_') || s.at(i + 1) != QLatin1Char('x')
        || s.at(i + 6) != QLatin1Char('_'))
        return false;
    for (int k = 2; k < 6; ++k)
        if (!laHex(s.at(i + k)))
            return false;
    return true;
}

} // namespace

// Makes text fit for XML: U+0001 becomes "_x0001_". Text that already looks like such a code has
// its first underscore escaped, so "_x0041_" becomes "_x005F_x0041_" and giaiMaChuoi() gives back
// the original rather than "A".
QString maHoaChuoi(const QString &s)
{
    // A first pass looks for anything to escape, so ordinary text is returned without building a
    // new string.
    bool can = false;
    for (int i = 0; i < s.size() && !can; ++i)
        can = khongHopLeXml(s.at(i).unicode()) || laMaThoat(s, i);
    if (!can)
        return s;
    QString r;
    r.reserve(s.size() + 16);
    for (int i = 0; i < s.size(); ++i) {
        const ushort u = s.at(i).unicode();
        if (khongHopLeXml(u))
            r += QLatin1String("_x") + QString::number(u, 16).toUpper().rightJustified(4, QLatin1Char('0'))
                 + QLatin1Char('_');
        else if (laMaThoat(s, i))
            r += QLatin1String("_x005F_");
        else
            r += s.at(i);
    }
    return r;
}

QString giaiMaChuoi(const QString &s)
{
    if (!s.contains(QLatin1String("_x")))
        return s;
    QString r;
    r.reserve(s.size());
    for (int i = 0; i < s.size(); ++i) {
        if (laMaThoat(s, i)) {
            r += QChar(ushort(s.midRef(i + 2, 4).toUShort(nullptr, 16)));
            // Together with the loop's own step this skips all seven characters of the code. The
            // decoded character is not scanned again, so "_x005F_x0041_" yields "_x0041_" and
            // stops there.
            i += 6;
        } else {
            r += s.at(i);
        }
    }
    return r;
}

// ---- DocumentPrivate ---------------------------------------------------------------------

void DocumentPrivate::moi()
{
    sach = SoTinh();
    Trang t;
    t.ten = QStringLiteral("Sheet1");
    sach.trang.append(t);
}

// ---- Document ----------------------------------------------------------------------------

Document::Document(QObject *parent) : QObject(parent), d(new DocumentPrivate)
{
    d->moi();
}

Document::Document(const QString &name, QObject *parent) : Document(name, defaultPartLimit, parent) {}

Document::Document(const QString &name, qint64 partLimit, QObject *parent)
    : QObject(parent), d(new DocumentPrivate)
{
    d->tenTep = name;
    d->moi();
    // A missing file is not an error: the blank workbook from moi() stays and lastError() remains
    // empty.
    if (name.isEmpty() || !QFileInfo::exists(name))
        return;
    // Loads into a local workbook, so a read that fails halfway leaves the blank one from moi()
    // untouched.
    SoTinh sach;
    QString loi;
    if (DocumentPrivate::docGoi(name, partLimit, &sach, &loi)) {
        d->sach = std::move(sach);
        d->daDoc = true;
    } else {
        d->loi = loi;
        // Kept apart from loi, which later failures overwrite; saveAs() relies on this one for as
        // long as the object lives.
        d->loiDocTep = loi;
    }
}

// Defined here because QScopedPointer needs the complete DocumentPrivate to delete it, and the
// header only declares that class.
Document::~Document() = default;

bool Document::isLoadPackage() const { return d->daDoc; }
// The message of the latest failure; calls that succeed do not clear it, so check their return
// value first.
QString Document::lastError() const { return d->loi; }

bool trongTrang(int row, int column)
{
    return row >= 1 && column >= 1 && row <= CellRange::soHangToiDa && column <= CellRange::soCotToiDa;
}

// Turns a value into what a cell stores: nothing, a bool, a double or a text. maNgay is set only
// for dates and times, as the number format to fall back on. It returns false only for an
// over-long text, and touches no cell.
bool giaTriO(const QVariant &value, bool date1904, int row, int column, QVariant *giaTri, const char **maNgay,
             QString *loi)
{
    *giaTri = QVariant();
    *maNgay = nullptr;
    switch (value.userType()) {
    case QMetaType::UnknownType:
        break;
    case QMetaType::Bool:
        *giaTri = value.toBool();
        break;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Float:
    // Every numeric type is stored as double, so integers beyond 2^53 may be rounded.
    case QMetaType::Double:
        *giaTri = value.toDouble();
        break;
    case QMetaType::QDate:
        *giaTri = soNgayTuNgayGio(value.toDate(), QTime(), date1904);
        *maNgay = "dd/mm/yyyy";
        break;
    case QMetaType::QDateTime: {
        const QDateTime dt = value.toDateTime();
        *giaTri = soNgayTuNgayGio(dt.date(), dt.time(), date1904);
        *maNgay = "dd/mm/yyyy hh:mm:ss";
        break;
    }
    case QMetaType::QTime:
        *giaTri = soNgayTuNgayGio(QDate(), value.toTime(), date1904);
        *maNgay = "hh:mm:ss";
        break;
    default: {
        const QString s = value.toString();
        if (s.size() > Document::maxTextLength) {
            *loi = tr("Ô %1: văn bản dài %2 ký tự, quá %3 ký tự một ô chứa được")
                       .arg(CellRange::thamChieu(row, column))
                       .arg(s.size())
                       .arg(Document::maxTextLength);
            return false;
        }
        if (!s.isEmpty())
            *giaTri = s;
        break;
    }
    }
    return true;
}

// Picks the format index for a write: a set format replaces the cell's own, otherwise kieu is
// kept. kieu must already be in the table, as at() needs a valid index.
int kieuGhi(SoTinh &sach, int kieu, const Format &format, const char *maNgay)
{
    if (format.isValid())
        kieu = sach.themKieu(format);
    // The fallback format applies only when the chosen one shows neither date nor time, so a
    // caller's own date format survives. The change is made on a copy, because other cells may
    // share the entry.
    if (maNgay && !(sach.kieuNgay.at(kieu) & 3)) {
        Format f = sach.kieu.at(kieu);
        f.setNumberFormat(QLatin1String(maNgay));
        kieu = sach.themKieu(f);
    }
    return kieu;
}

bool Document::write(int row, int column, const QVariant &value, const Format &format)
{
    if (!trongTrang(row, column)) {
        d->loi = tr("Ô (%1, %2) nằm ngoài trang tính").arg(row).arg(column);
        return false;
    }
    // The stored value, and the number format a date or time needs to show as one.
    QVariant giaTri;
    const char *maNgay = nullptr;
    // Both checks come before t.o(), so a refused write leaves no blank cell behind.
    if (!giaTriO(value, d->sach.date1904, row, column, &giaTri, &maNgay, &d->loi))
        return false;

    Trang &t = d->trang();
    O &o = t.o(row, column);
    o.kieu = kieuGhi(d->sach, o.kieu, format, maNgay);
    o.giaTri = giaTri;
    // A value replaces a formula; left in place, the old formula would still be reported by
    // hasFormula().
    t.congThuc.remove(Trang::khoa(row, column));
    return true;
}

bool Document::writeFormula(int row, int column, const QString &formula, const Format &format)
{
    const QString ma = formula.startsWith(QLatin1Char('=')) ? formula.mid(1) : formula;
    if (ma.trimmed().isEmpty()) {
        d->loi = tr("Công thức rỗng");
        return false;
    }
    // Has to come before the insert, since write() removes the cell's formula. It also clears the
    // old value, so read() returns the formula text afterwards.
    if (!write(row, column, QVariant(), format))
        return false;
    CongThuc ct;
    ct.ma = ma;
    d->trang().congThuc.insert(Trang::khoa(row, column), ct);
    return true;
}

bool Document::hasFormula(int row, int column, bool *valueStored) const
{
    const bool co = trongTrang(row, column) && d->trang().congThuc.contains(Trang::khoa(row, column));
    if (valueStored) {
        const O *o = co ? d->trang().tim(row, column) : nullptr;
        *valueStored = o && o->giaTri.isValid();
    }
    return co;
}

bool Document::write(const QString &cell, const QVariant &value, const Format &format)
{
    int r, c;
    if (!CellRange::docThamChieu(cell, &r, &c)) {
        d->loi = tr("Địa chỉ ô không hợp lệ: %1").arg(cell);
        return false;
    }
    return write(r, c, value, format);
}

QVariant Document::read(int row, int column) const
{
    const Trang &t = d->trang();
    const O *o = t.tim(row, column);
    if (!o)
        return QVariant();
    // A stored value wins over the formula text, which is returned with its "=" put back only when
    // there is no value.
    if (!o->giaTri.isValid()) {
        const auto ct = t.congThuc.constFind(Trang::khoa(row, column));
        if (ct != t.congThuc.constEnd() && !ct->ma.isEmpty())
            return QString(QLatin1Char('=') + ct->ma);
        return QVariant();
    }
    // Only the format marks a double as a date, so a number written over a date cell without a new
    // format is read back as a date.
    if (o->giaTri.userType() == QMetaType::Double) {
        const quint8 loai = d->sach.kieuNgay.value(o->kieu);
        if (loai)
            return ngayGioTuSoNgay(o->giaTri.toDouble(), loai, d->sach.date1904);
    }
    return o->giaTri;
}

QVariant Document::read(const QString &cell) const
{
    int r, c;
    if (!CellRange::docThamChieu(cell, &r, &c))
        return QVariant();
    return read(r, c);
}

Format Document::cellFormat(int row, int column) const
{
    const O *o = d->trang().tim(row, column);
    return o ? d->sach.kieu.value(o->kieu) : Format();
}

bool Document::mergeCells(const CellRange &range, const Format &format)
{
    if (!range.isValid()) {
        d->loi = tr("Vùng gộp không hợp lệ");
        return false;
    }
    Trang &t = d->trang();
    // Overlaps are checked before anything changes, so a refused merge leaves cells and formats as
    // they were.
    for (const CellRange &g : qAsConst(t.gop)) {
        if (g.intersects(range)) {
            d->loi = tr("Vùng %1 chồng lên vùng đã gộp %2").arg(range.toString(), g.toString());
            return false;
        }
    }
    const int kieu = format.isValid() ? d->sach.themKieu(format) : -1;
    for (int r = range.firstRow(); r <= range.lastRow(); ++r) {
        for (int c = range.firstColumn(); c <= range.lastColumn(); ++c) {
            const bool dau = r == range.firstRow() && c == range.firstColumn();
            // Without a format, absent cells are skipped so that a large merge does not fill the
            // sheet with blanks; the first cell is still created. With a format, merging A1:C2
            // creates or updates all six cells.
            if (kieu < 0 && !dau && !t.tim(r, c))
                continue;
            O &o = t.o(r, c);
            if (kieu >= 0)
                o.kieu = kieu;
            if (!dau) {
                o.giaTri = QVariant();
                t.congThuc.remove(Trang::khoa(r, c));
            }
        }
    }
    t.gop.append(range);
    return true;
}

bool Document::unmergeCells(const CellRange &range)
{
    // Matches only a range equal to a merged one, not a part of it. Values cleared by the merge do
    // not come back, and lastError() is not set on failure.
    return d->trang().gop.removeAll(range) > 0;
}

QList<CellRange> Document::mergedCells() const { return d->trang().gop; }

bool Document::setColumnWidth(int column, double width)
{
    return setColumnWidth(column, column, width);
}

bool Document::setColumnWidth(int firstColumn, int lastColumn, double width)
{
    if (firstColumn < 1 || lastColumn < firstColumn || lastColumn > CellRange::soCotToiDa || width < 0
        || width > 255) {
        d->loi = tr("Độ rộng cột không hợp lệ");
        return false;
    }
    // Each column gets its own entry, replacing an earlier width; a width of 0 is accepted.
    for (int c = firstColumn; c <= lastColumn; ++c)
        d->trang().doRongCot.insert(c, width);
    return true;
}

double Document::columnWidth(int column) const
{
    const Trang &t = d->trang();
    return t.doRongCot.value(column, t.doRongMacDinh);
}

CellRange Document::dimension() const { return d->trang().vung(); }

bool tenTrangHopLe(const QString &ten)
{
    static const QString cam = QStringLiteral(":\\/?*[]");
    if (ten.trimmed().isEmpty() || ten.size() > 31 || ten.startsWith(QLatin1Char('\''))
        || ten.endsWith(QLatin1Char('\'')))
        return false;
    for (const QChar c : ten)
        if (cam.contains(c))
            return false;
    return true;
}

bool Document::addSheet(const QString &name)
{
    // Case is ignored here, so "data" is refused beside "Data", whereas selectSheet() needs the
    // exact case.
    if (!tenTrangHopLe(name) || sheetNames().contains(name, Qt::CaseInsensitive)) {
        d->loi = tr("Tên trang tính không hợp lệ hoặc đã có: %1").arg(name);
        return false;
    }
    Trang t;
    t.ten = name;
    d->sach.trang.append(t);
    d->sach.trangHienTai = d->sach.trang.size() - 1;
    return true;
}

bool Document::selectSheet(const QString &name)
{
    for (int i = 0; i < d->sach.trang.size(); ++i) {
        if (d->sach.trang.at(i).ten == name) {
            d->sach.trangHienTai = i;
            return true;
        }
    }
    d->loi = tr("Không có trang tính %1").arg(name);
    return false;
}

QStringList Document::sheetNames() const
{
    QStringList ds;
    for (const Trang &t : d->sach.trang)
        ds << t.ten;
    return ds;
}

QString Document::currentSheetName() const { return d->trang().ten; }

bool Document::save()
{
    if (d->tenTep.isEmpty()) {
        d->loi = tr("Sổ tính chưa có tên tệp");
        return false;
    }
    return saveAs(d->tenTep);
}

bool Document::saveAs(const QString &name)
{
    // Blocks replacing a file whose contents never made it into memory. QFileInfo compares
    // locations, so another spelling of the same path is refused too, while any other name is
    // allowed.
    if (!d->loiDocTep.isEmpty() && !name.isEmpty() && QFileInfo(name) == QFileInfo(d->tenTep)) {
        d->loi = tr("Không lưu đè lên tệp %1: tệp này chưa đọc được (%2)").arg(d->tenTep, d->loiDocTep);
        return false;
    }
    QString loi;
    if (name.isEmpty() || !DocumentPrivate::ghiGoi(name, d->sach, &loi)) {
        d->loi = name.isEmpty() ? tr("Chưa có tên tệp để lưu") : loi;
        return false;
    }
    // tenTep is left alone, so a later save() still goes to the name given at construction.
    return true;
}

} // namespace QXlsx
