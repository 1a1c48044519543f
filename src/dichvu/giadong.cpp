/*
 * Holds the money and quantity rules for slip lines and a grid base class that keeps running
 * totals. Line amounts pass a range check before they are rounded, and prices are multiplied by
 * coefficients in scaled integers, so binary fractions do not shift a đồng. tongCot adds up a grid
 * afresh, while LuoiGia remembers each row's share and corrects its sums from the model's signals.
 * Both weigh a row through congDong, so a row marked for removal counts 0 in either. The rest are
 * checks, lookups and message boxes used around editing, saving and deleting lines.
 */
#include "giadong.h"
#include "baoloi.h"

#include "common.h"
#include "docso.h"
#include "dqmodel.h"
#include "lenhgiu.h"
#include "luoidanhmuc.h"
#include "masc.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QSqlDriver>
#include <QSqlField>
#include <QSqlTableModel>
#include <QTimer>
#include <cmath>
#include <limits>

namespace GiaDong {

// The tax rate is taken from the settings at each call and goes through float, like the discount,
// before both widen to double.
SoTien tinhTien(qint64 donGia, double soLuong, float giam)
{
    return tinhTien(donGia, soLuong, double(giam), double(static_cast<float>(static_cast<double>(Common::thamSo.vat))));
}

SoTien tinhTien(qint64 donGia, double soLuong, double giam, double vat)
{
    SoTien t;
    // The figures Common::tinhTien rounds, checked before it rounds them.
    const double g = double(donGia) * soLuong;
    const double tienGiam = g * giam / 100.0;
    // Each test is written so that NaN fails it, since a comparison with NaN is false. The + 1.0
    // leaves room for rounding. For 100000 × 3 with 10% discount and 8% tax the figures tested are
    // 300000, 30000 and 291601.
    if (!(std::fabs(soLuong) <= DocSo::kSoNguyenToiDa) || !tienVua(g) || !tienVua(tienGiam)
        || !tienVua((g - tienGiam) * (1.0 + vat / 100.0) + 1.0)) {
        t.vua = false;
        return t;
    }
    // Key 1 holds the discount and key 2 the line amount; a missing key reads as 0.
    const QMap<int, qint64> m = Common::tinhTien(donGia, soLuong, giam, vat);
    t.giam = m.value(1, 0);
    t.thanhTien = m.value(2, 0);
    return t;
}

// The limit itself is allowed on both sides. NaN and infinity give false, which the callers rely
// on before they convert to an integer.
bool tienVua(double tien) { return std::fabs(tien) <= double(kTienToiDa); }

// The range is tested before the cast, because converting a double outside qint64's range is
// undefined. The cast drops the fraction: 1500.9 is priced as 1500.
SoTien tinhTienVua(double donGia, double soLuong, float giam)
{
    return tienVua(donGia) ? tinhTien(qint64(donGia), soLuong, giam) : SoTien{0, 0, false};
}

SoTien tinhTienVua(double donGia, double soLuong, double giam, double vat)
{
    return tienVua(donGia) ? tinhTien(qint64(donGia), soLuong, giam, vat) : SoTien{0, 0, false};
}

namespace {
const char kTenLuoi[] = "qelvo_tenLuoi";
}

// The name is kept as a dynamic property, so any QObject model can carry one without a member for
// it. A model never named gives an empty string.
void datTenLuoi(QObject *model, const QString &ten) { model->setProperty(kTenLuoi, ten); }

QString tenLuoi(const QObject *model) { return model->property(kTenLuoi).toString(); }

// The result is false in every case, so a caller can report a refused edit and return in one
// statement. Rows count from 0 here and from 1 in the text: row 2 is shown as "Dòng 3".
bool baoDongKhongVua(const QString &luoi, int row, const QVariant &vtpt, const QString &ly, const QString &tieuDe)
{
    QString noi = QStringLiteral("Dòng %1").arg(row + 1);
    if (!luoi.isEmpty())
        noi += QStringLiteral(" của \"%1\"").arg(luoi);
    if (!vtpt.toString().trimmed().isEmpty())
        noi += QStringLiteral(" (%1)").arg(vtpt.toString().trimmed());
    hopChu(nullptr, QMessageBox::Warning, tieuDe, QStringLiteral("%1: %2.").arg(noi, ly));
    return false;
}

QString tienQuaLon(double soLuong)
{
    // The English locale is fixed so the figures look the same on each machine: 1500 is written
    // 1,500 and 2.5 is written 2.50.
    const QLocale so(QLocale::English);
    return QStringLiteral("số lượng %1 cho số tiền vượt số tiền lớn nhất một dòng giữ được (%2 đồng); số lượng "
                          "không được nhận")
        .arg(so.toString(soLuong, 'f', soLuong == std::floor(soLuong) ? 0 : 2), so.toString(kTienToiDa));
}

// Returns an empty string if the quantity survives storage as a float to four decimals, otherwise
// the reason it does not. 0.1 passes, as both sides round to 0.1; 16777217 becomes 16777216 in a
// float and is refused.
QString soLuongKhongVuaFloat(double soLuong)
{
    const auto bonSo = [](double x) { return std::round(x * 10000.0) / 10000.0; };
    const double luu = bonSo(double(static_cast<float>(soLuong)));
    if (std::isfinite(luu) && luu == bonSo(soLuong))
        return QString();
    const QLocale so(QLocale::English);
    const auto chu = [&so](double x) { return so.toString(x, 'f', x == std::floor(x) ? 0 : 4); };
    return QStringLiteral("số lượng %1 không lưu được đúng trong phiếu kho (sẽ thành %2); số lượng không được nhận")
        .arg(chu(soLuong), std::isfinite(luu) ? chu(luu) : QStringLiteral("vô cùng"));
}

// Copies the row through the base class's data, so what an override would show does not get into
// the snapshot.
DongCu::DongCu(QSqlTableModel *model, int row) : m_model(model), m_row(row)
{
    for (int c = 0, n = model->columnCount(); c < n; ++c)
        m_o << model->QSqlTableModel::data(model->index(row, c), Qt::EditRole);
}

// Only cells that differ are written, so untouched ones are not marked as edited. Null is compared
// separately because QVariant can hold a null and an empty value equal. The row number is fixed at
// construction: rows inserted or removed above it in between would make this write into another
// line.
void DongCu::traLai()
{
    for (int c = 0; c < m_o.size(); ++c) {
        const QModelIndex i = m_model->index(m_row, c);
        const QVariant v = m_model->QSqlTableModel::data(i, Qt::EditRole);
        if (v != m_o.at(c) || v.isNull() != m_o.at(c).isNull())
            m_model->QSqlTableModel::setData(i, m_o.at(c), Qt::EditRole);
    }
}

double giaVonPhuTung(double soLuong, double giaDL) { return soLuong * giaDL; }

namespace {

// gia × heSo scaled by 10^10 (the price to four decimals, the coefficient to six); false when
// either is out of range.
bool tichHeSo(double gia, double heSo, __int128 *p)
{
    // With the coefficient held to a million, its scaled form stays within 10^12 and llround
    // cannot overflow on it.
    if (!std::isfinite(gia) || !std::isfinite(heSo) || !tienVua(gia) || std::fabs(heSo) > 1e6)
        return false;
    // The whole part and the fraction are scaled separately, so a large price does not lose its
    // last digits in a double. A price of 12.5 becomes 125000 and a coefficient of 1.1 becomes
    // 1100000, giving 137500000000, which is 13.75 × 10^10.
    const double nguyen = std::trunc(gia);
    const __int128 g = __int128(qint64(nguyen)) * 10000 + std::llround((gia - nguyen) * 10000.0);
    *p = g * __int128(std::llround(heSo * 1e6));
    return true;
}

// Floor of p / d + 1/2, for d > 0.
__int128 chiaLamTron(__int128 p, __int128 d)
{
    // Integer division cuts toward zero, so a negative remainder lowers q to reach the floor
    // before the half is judged. 15 / 10 gives 2, while -15 / 10 goes from -1 to -2 and back up to
    // -1.
    __int128 q = p / d;
    if (p - q * d < 0)
        --q;
    if (2 * (p - q * d) >= d)
        ++q;
    return q;
}

} // namespace

double giaTheoHeSo(double gia, double heSo, bool lamTron)
{
    __int128 p = 0;
    // Out of range, the plain product is returned unrounded, so an oversized or NaN price is still
    // there for a later tienVua to refuse.
    if (!tichHeSo(gia, heSo, &p))
        return gia * heSo;
    const __int128 motDong = __int128(10000000000LL);
    return double(static_cast<qint64>(lamTron ? chiaLamTron(p, motDong) : p / motDong));
}

// Keeps four decimals: dividing by 10^6 leaves the price scaled by 10^4, and the last step undoes
// that. 12.5 × 1.1 goes through 137500 to 13.75.
double giaTheoHeSoLe(double gia, double heSo)
{
    __int128 p = 0;
    if (!tichHeSo(gia, heSo, &p))
        return gia * heSo;
    return double(static_cast<qint64>(chiaLamTron(p, __int128(1000000)))) / 10000.0;
}

// A discount of exactly 100 still passes. The limit from the settings applies only with
// theoGiaBan: if it is 15, then 15.5 is refused there and accepted otherwise.
bool giamHopLe(double giam, bool theoGiaBan)
{
    if (std::isnan(giam) || giam > 100)
        return false;
    if (theoGiaBan && giam > static_cast<double>(static_cast<float>(Common::thamSo.mucGiamToiDa)))
        return false;
    return true;
}

// Needs the table set first, as the column is found by name, and takes effect at the next select;
// setSort alone does not reorder rows already read.
void theoThuTuNhap(QSqlTableModel *model, const QString &cotKhoa)
{
    model->setSort(model->fieldIndex(cotKhoa), Qt::AscendingOrder);
}

bool laDongXoa(const QSqlTableModel *model, int row)
{
    // QSqlTableModel marks a removed row "!" in its row header until it is submitted; a model
    // with nothing pending (just read) has none, and is not asked row by row.
    return model->isDirty() && model->headerData(row, Qt::Vertical, Qt::DisplayRole).toString() == QLatin1String("!");
}

namespace {

// Row r's amount and cost as the totals rule counts them; 0 for a row marked for removal.
void congDong(const QSqlTableModel *model, int r, int cotTien, int cotGiaVon, qint64 *tien, qint64 *von)
{
    // The cost is rounded row by row before it is added, so the total matches the rounded lines:
    // 10.5 and 10.5 count as 11 + 11 = 22, not 21.
    if (laDongXoa(model, r)) {
        *tien = *von = 0;
        return;
    }
    *tien = oLuoi(model, r, cotTien).data(Qt::EditRole).toLongLong();
    *von = static_cast<qint64>(std::floor(oLuoi(model, r, cotGiaVon).data(Qt::EditRole).toDouble() + 0.5));
}

} // namespace

// A sum beyond 64 bits stops at the nearest limit and keeps its sign, where a plain cast could
// turn a huge total negative.
qint64 tongGiuDuoc(TongLon tong)
{
    if (tong > TongLon(std::numeric_limits<qint64>::max()))
        return std::numeric_limits<qint64>::max();
    if (tong < TongLon(std::numeric_limits<qint64>::min()))
        return std::numeric_limits<qint64>::min();
    return qint64(tong);
}

// Two comparisons instead of an absolute value, since the lowest qint64 has no positive
// counterpart.
bool tongVua(qint64 tong) { return tong <= kTienToiDa && tong >= -kTienToiDa; }

// The sums are narrowed only at the end, so an excess that later negative rows take back leaves an
// exact result. giaVon may be null when only the amount is wanted.
qint64 tongCot(const QSqlTableModel *model, int cotTien, int cotGiaVon, qint64 *giaVon)
{
    TongLon tien = 0;
    TongLon von = 0;
    const int soDong = model->rowCount();
    for (int r = 0; r < soDong; ++r) {
        qint64 t = 0, v = 0;
        congDong(model, r, cotTien, cotGiaVon, &t, &v);
        tien += t;
        von += v;
    }
    if (giaVon)
        *giaVon = tongGiuDuoc(von);
    return tongGiuDuoc(tien);
}

// The driver writes the id as a quoted string literal, but cotKhoa and dieuKien go in as they
// stand and must be valid SQL. The three-argument arg fills all places in one pass, so a "%3"
// inside the id is not replaced.
QString locTheoPhieu(const QSqlTableModel *model, const QString &cotKhoa, const QString &id, const QString &dieuKien)
{
    QSqlField f(cotKhoa, QVariant::String);
    f.setValue(id);
    return QStringLiteral("%1 = %2 and %3").arg(cotKhoa, model->database().driver()->formatValue(f), dieuKien);
}

// An empty cell or text that is not a number converts to 0 and passes.
bool soLuongHopLe(const QVariant &soLuong)
{
    if (soLuong.toDouble() >= 0)
        return true;
    QMessageBox::warning(nullptr, QStringLiteral("Warning"), QStringLiteral("Số lượng không thể nhỏ hơn 0"),
                         QMessageBox::Ok);
    return false;
}

bool dongCoVtpt(std::initializer_list<LuoiVtpt> luoi, QString *loi)
{
    for (const LuoiVtpt &l : luoi) {
        for (int r = 0, n = l.model->rowCount(); r < n; ++r) {
            // A row marked for removal may lack a code, since it will not be stored. The search
            // ends at the first other row without one, so loi names a single line, in the order
            // the grids were passed.
            if (laDongXoa(l.model, r)
                || !l.model->data(l.model->index(r, l.cotVtpt), Qt::EditRole).toString().trimmed().isEmpty())
                continue;
            *loi = QStringLiteral("Dòng %1%2 chưa có mã vật tư phụ tùng: chọn vật tư phụ tùng cho dòng này hoặc "
                                  "xóa dòng rồi lưu lại.")
                       .arg(r + 1)
                       .arg(l.ten.isEmpty() ? QString() : QStringLiteral(" của \"%1\"").arg(l.ten));
            return false;
        }
    }
    return true;
}

void baoLoiLay(const QString &loi)
{
    // The grid whose cell was typed in, and that cell, have the focus again once the box is gone.
    QPointer<QAbstractItemView> luoi;
    // The focus may be in a cell's editor, so the search climbs through its parents to the view.
    // The guarded pointer and persistent index are there because the view or the row may disappear
    // while the box is open.
    for (QWidget *w = QApplication::focusWidget(); w && !luoi; w = w->parentWidget())
        luoi = qobject_cast<QAbstractItemView *>(w);
    const QPersistentModelIndex o = luoi ? QPersistentModelIndex(luoi->currentIndex()) : QPersistentModelIndex();
    hopChu(nullptr, QMessageBox::Warning, QStringLiteral("Lỗi lấy dữ liệu "), chuLoi(QStringLiteral("Kiểm tra lỗi "), loi),
           QMessageBox::Ok);
    if (!luoi)
        return;
    // Queued: the editor that was committing closes first, and may move the cell on.
    QTimer::singleShot(0, luoi, [luoi, o] {
        // The view is also the timer's context object, so this does not run if the view is
        // destroyed first.
        luoi->activateWindow();
        if (o.isValid())
            luoi->setCurrentIndex(o);
        luoi->setFocus(Qt::OtherFocusReason);
    });
}

// True only if the query returns a row whose first column is true; an empty code, a failed query
// and an empty result all refuse the deletion. With loi given, the query's error text goes to the
// caller instead of a box. The SQL must name :phieu and :vtpt.
bool choXoaVtpt(LenhGiu *q, const QString &sql, const QString &phieu, const QString &vtpt, QString *loi)
{
    if (vtpt.isEmpty()) {
        QMessageBox::warning(nullptr, QStringLiteral("Vtptid null"), QStringLiteral("Vtpt rông không thể truy vấn"),
                             QMessageBox::Ok);
        return false;
    }
    q->setForwardOnly(true);
    q->prepare(sql);
    q->bindValue(QStringLiteral(":phieu"), phieu);
    q->bindValue(QStringLiteral(":vtpt"), vtpt);
    if (q->exec() && q->next())
        return q->value(0).toBool();
    const QString text = q->loi(QStringLiteral("Chúng tôi không thể truy vấn kho của vtpt "));
    if (loi)
        *loi = text;
    else
        hopChu(nullptr, QMessageBox::Critical, QStringLiteral("Lỗi truy vấn"), text, QMessageBox::Ok);
    return false;
}

// An empty loi means the deletion was refused by the rules; any text means the check itself
// failed. This matches what choXoaVtpt leaves in its loi.
void baoKhongXoa(QWidget *parent, const QString &loi)
{
    if (!loi.isEmpty())
        hopChu(parent, QMessageBox::Critical, QStringLiteral("Lỗi truy vấn"), loi, QMessageBox::Ok);
    else
        QMessageBox::warning(parent, QStringLiteral("Lỗi"),
                             QStringLiteral("Mục này không thể xóa. Vì: đã đề nghị mua, tạm xuất hoặc đã xuất kho"),
                             QMessageBox::Ok);
}

void baoLoiLuu(QWidget *parent, bool daLuu, bool loiDau, const QString &loi)
{
    QString text;
    if (daLuu)
        text = loiDau ? QStringLiteral("Xảy ra lỗi trong quá trình cập nhật ")
                      : QStringLiteral("Xảy ra lỗi trong quá trình chi tiết đề nghị ");
    else
        text = loiDau ? QStringLiteral("Xảy ra lỗi trong quá trình thêm mới ")
                      : QStringLiteral("Xảy ra lỗi trong quá trình thêm mới chi tiết đề nghị ");
    hopChu(parent, QMessageBox::Warning, daLuu ? QStringLiteral("Lỗi cập nhật") : QStringLiteral("Lỗi thêm mới"),
           chuLoi(text, loi), QMessageBox::Ok);
}

// The key column's name comes from the record, so one function serves every record type. False
// lets a caller try another type with the same key, as DV_XuatTamNoKhach::nhanMaPhieu does.
bool napTheoKhoa(DQModel *record, const QVariant &khoa)
{
    return record->load(DQWhere(record->primaryKeyName(), QStringLiteral("="), khoa));
}

// Loads maSC as a side effect, replacing the id it had. A code that cannot be loaded counts as not
// THEO_GIA_BAN, leaving only the limit of 100; text that is not a number is refused.
bool giamHopLe(MaSC *maSC, const QVariant &maSCId, const QVariant &giam)
{
    bool ok = false;
    const double d = giam.toDouble(&ok);
    maSC->MASCID = maSCId;
    const bool theoGiaBan = maSC->load() && static_cast<bool>(maSC->THEO_GIA_BAN);
    return ok && giamHopLe(d, theoGiaBan);
}

// The base price is the one passed in for 0, one of two settings for 1 and 2, and 0 for any other
// value. A base of 99 with coefficient 1.5 gives 148.
qint64 donGiaCong(const MaSC *maSC, qint64 ktv)
{
    qint64 gia = 0;
    switch (static_cast<int>(maSC->MAP_TINH_GIA_CLD)) {
    case 0: gia = ktv; break;
    case 1: gia = static_cast<qlonglong>(Common::thamSo.donGiaCongTinhKhach); break;
    case 2: gia = static_cast<qlonglong>(Common::thamSo.donGiaQEL); break;
    default: break;
    }
    // Truncated, not rounded, unlike the part lines.
    return static_cast<qint64>(giaTheoHeSo(static_cast<double>(gia), static_cast<double>(maSC->HE_SO_TINH_GIA_CLD), false));
}

LuoiGia::LuoiGia(const QStringList &tieuDe, QObject *parent) : MoHinhBang(parent), m_tieuDe(tieuDe)
{
    new ODaGhi(this);
    // Connected first, so that every other receiver already reads the new count and totals.
    const auto demLai = [this] { m_soDong = -1; };
    const auto boTong = [this] {
        m_soDong = -1;
        m_coTong = false;
    };
    // The count is dropped before the change as well as after it, because a receiver asking for
    // rowCount in between would store a figure that is soon wrong.
    connect(this, &QAbstractItemModel::rowsAboutToBeInserted, this, demLai);
    connect(this, &QAbstractItemModel::rowsAboutToBeRemoved, this, demLai);
    connect(this, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex &, int first, int last) {
        m_soDong = -1;
        if (!m_coTong)
            return;
        // New rows first enter with an empty share, which keeps m_phan in step with the model's
        // rows, and doiDong then adds their real amounts.
        m_phan.insert(m_phan.begin() + first, size_t(last - first + 1), PhanDong());
        doiDong(first, last);
    });
    connect(this, &QAbstractItemModel::rowsRemoved, this, [this](const QModelIndex &, int first, int last) {
        m_soDong = -1;
        if (!m_coTong)
            return;
        // The model no longer has these rows, so what to subtract can come only from the
        // remembered shares.
        for (int r = first; r <= last; ++r) {
            m_tien -= m_phan[size_t(r)].tien;
            m_von -= m_phan[size_t(r)].von;
        }
        m_phan.erase(m_phan.begin() + first, m_phan.begin() + last + 1);
    });
    connect(this, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &tl, const QModelIndex &br) { doiDong(tl.row(), br.row()); });
    // QSqlTableModel announces a removal mark through the row header and not as changed data;
    // without this a line marked for removal would stay in the totals.
    connect(this, &QAbstractItemModel::headerDataChanged, this, [this](Qt::Orientation huong, int first, int last) {
        if (huong == Qt::Vertical)
            doiDong(first, last);
    });
    // After a reset or reordering, a share can no longer be matched to its row, so everything is
    // worked out again at the next request.
    connect(this, &QAbstractItemModel::modelAboutToBeReset, this, boTong);
    connect(this, &QAbstractItemModel::modelReset, this, boTong);
    connect(this, &QAbstractItemModel::layoutAboutToBeChanged, this, boTong);
    Common::khiDoiCauTruc(this, this, boTong);
}

// -1 stands for an unknown count, and the base class is asked only then; each structural signal
// handled in the constructor sets it back.
int LuoiGia::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    if (m_soDong < 0)
        m_soDong = QSqlTableModel::rowCount(parent);
    return m_soDong;
}

LuoiGia::PhanDong LuoiGia::phanDong(int row) const
{
    PhanDong p;
    congDong(this, row, m_cot[0], m_cot[1], &p.tien, &p.von);
    return p;
}

void LuoiGia::doiDong(int first, int last)
{
    if (!m_coTong)
        return;
    // Rows the totals do not know: they are worked out again at the next ask.
    if (first < 0 || last >= int(m_phan.size())) {
        m_coTong = false;
        return;
    }
    for (int r = first; r <= last; ++r) {
        const PhanDong moi = phanDong(r);
        PhanDong &cu = m_phan[size_t(r)];
        // Only the difference is added: a row going from 100 to 150 adds 50 and the other rows are
        // not read. Widening before the subtraction keeps two extreme amounts from overflowing.
        m_tien += TongLon(moi.tien) - cu.tien;
        m_von += TongLon(moi.von) - cu.von;
        cu = moi;
    }
}

// A null title falls back to the base class's header, while an empty but non-null one is shown as
// a blank.
QVariant LuoiGia::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < m_tieuDe.size()
        && !m_tieuDe.at(section).isNull())
        return m_tieuDe.at(section);
    return QSqlTableModel::headerData(section, orientation, role);
}

QVariant LuoiGia::o(int row, int column) const { return QSqlTableModel::data(index(row, column), Qt::EditRole); }

// Writes through the base class by name, so an override of setData that fills dependent cells with
// this is not entered again.
bool LuoiGia::ghi(int row, int column, const QVariant &value)
{
    return QSqlTableModel::setData(index(row, column), value, Qt::EditRole);
}

qint64 LuoiGia::tongVaGiaVon(int cotTien, int cotGiaVon)
{
    // The shares are rebuilt when they are missing, belong to other columns or do not match the
    // row count. The columns and m_coTong must be set before doiDong, which reads the first
    // through phanDong and returns at once without the second. An empty grid gives the range 0 to
    // -1, and the loop does nothing.
    if (!m_coTong || m_cot[0] != cotTien || m_cot[1] != cotGiaVon || int(m_phan.size()) != rowCount()) {
        m_cot[0] = cotTien;
        m_cot[1] = cotGiaVon;
        m_phan.assign(size_t(rowCount()), PhanDong());
        m_tien = m_von = 0;
        m_coTong = true;
        doiDong(0, int(m_phan.size()) - 1);
    }
    m_tongGiaVon = tongGiuDuoc(m_von);
    return tongGiuDuoc(m_tien);
}

// The cells are written only after the code has loaded, so a failed lookup leaves the row as it
// was.
bool LuoiGia::napMaSCPhuTung(MaSC *maSC, int row, const QVariant &ma, int cotTenDoiTac, int cotTheoGiaBan, int cotHeSo)
{
    if (!maSC->loadTheoId(ma.toString())) {
        baoLoiLay(maSC->thongBaoLoi);
        return false;
    }
    ghi(row, cotTheoGiaBan, static_cast<bool>(maSC->THEO_GIA_BAN));
    ghi(row, cotTenDoiTac, maSC->TEN_DOI_TAC.get());
    ghi(row, cotHeSo, static_cast<double>(maSC->HE_SO_TINH_GIA_VT));
    return true;
}

// With THEO_GIA_BAN set the amount is written as 0, not left alone, so a figure from an earlier
// code does not linger; the name is written either way.
void LuoiGia::ghiDoiTac(int row, int cotTien, int cotTen, const MaSC *maSC, qint64 soTien)
{
    ghi(row, cotTien, static_cast<bool>(maSC->THEO_GIA_BAN) ? qint64(0) : soTien);
    ghi(row, cotTen, maSC->TEN_DOI_TAC.get());
}

namespace {
int s_khoiPhuc = 0;
}

// A counter and not a flag, so scopes may nest: dangChay stays true until the outermost object is
// destroyed.
KhoiPhuc::KhoiPhuc() { ++s_khoiPhuc; }
KhoiPhuc::~KhoiPhuc() { --s_khoiPhuc; }
bool KhoiPhuc::dangChay() { return s_khoiPhuc > 0; }

} // namespace GiaDong
