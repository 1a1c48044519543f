/*
 * Prices part lines that carry no repair code, using its own cell access and titles on a plain
 * table model. Choosing a part loads it with its stock data and copies name, unit, stock, location
 * and both prices into the row; capNhatThanhTien then works from those copies, also for quantity
 * and discount edits. setData stores the edited value last, after pricing has accepted it. Totals
 * are taken from the stored cells, and the cost sum is left in m_tongGiaVon.
 */
#include "tabvtptgcmodelpbvt.h"

#include "giadong.h"
#include "vtpt.h"

#include <cmath>

namespace {

const char *const TIEU_DE[] = {"Phiếu banvtptid", "Mã phụ tùng", "Tên phụ tùng", "Đơn vị tính", "Số lượng",
                               "Vị trí kho", "Is no khách", "Ngày tạm xuất", "Số lượng tồn", "Đơn giá", "Vat",
                               "Giảm(%)", "Thành tiền", "Thành tiền giảm", "Thành tiền vat", "Giá vốn",
                               "Số lượng thực xuất", "Là tạm xuat", "Là vtpt", "Là vtđ", "Là vts"};

} // namespace

TabVTPTGCModelPBVT::TabVTPTGCModelPBVT(QObject *parent) : MoHinhBang(parent), m_vtpt(new Vtpt)
{
    GiaDong::datTenLuoi(this, QStringLiteral("Vật tư - Phụ tùng - Gia công"));
}

TabVTPTGCModelPBVT::~TabVTPTGCModelPBVT() { delete m_vtpt; }

// Reads the stored value under EditRole straight from the table, not the form meant for display.
QVariant TabVTPTGCModelPBVT::o(int row, int column) const
{
    return QSqlTableModel::data(index(row, column), Qt::EditRole);
}

// Writes below this class's setData on purpose: storing the part code through it would enter the
// part case again, without end.
bool TabVTPTGCModelPBVT::ghi(int row, int column, const QVariant &value)
{
    return QSqlTableModel::setData(index(row, column), value, Qt::EditRole);
}

// One call yields both sums: the amounts are returned and the costs go to m_tongGiaVon through the
// pointer.
qint64 TabVTPTGCModelPBVT::tinhTongTien() { return GiaDong::tongCot(this, cThanhTien, cGiaVon, &m_tongGiaVon); }

bool TabVTPTGCModelPBVT::capNhatThanhTien(int row, double soLuong, float giam)
{
    // The copied sale price to the nearest whole number, halves up; no repair code here.
    const double gia = std::floor(o(row, cGiaBan).toDouble() + 0.5);
    // The price is tested before the cast, because converting a double outside the range of qint64
    // is undefined in C++. One that is too large gets a result marked as not fitting and is
    // refused below.
    const GiaDong::SoTien t = GiaDong::tienVua(gia) ? GiaDong::tinhTien(qint64(gia), soLuong, giam) : GiaDong::SoTien{0, 0, false};
    // The cost uses the dealer price copied into the row, independent of the sale price and the
    // discount.
    const double giaVon = GiaDong::giaVonPhuTung(soLuong, o(row, cGiaDL).toDouble());
    if (!t.vua || !GiaDong::tienVua(giaVon))
        return GiaDong::baoDongKhongVua(GiaDong::tenLuoi(this), row, o(row, cVtpt), GiaDong::tienQuaLon(soLuong));
    ghi(row, cDonGia, qint64(gia));
    ghi(row, cThanhTien, t.thanhTien);
    ghi(row, cTienGiam, t.giam);
    ghi(row, cGiaVon, giaVon);
    emit thanhTienThayDoi(static_cast<int>(t.thanhTien));
    return true;
}

bool TabVTPTGCModelPBVT::setData(const QModelIndex &idx, const QVariant &value, int role)
{
    // With KhoiPhuc::dangChay() true, a value is stored without checks, so no line is priced from
    // a half-written row.
    if (role != Qt::EditRole || !idx.isValid() || GiaDong::KhoiPhuc::dangChay())
        return QSqlTableModel::setData(idx, value, role);
    const int r = idx.row();
    switch (idx.column()) {
    case cVtpt: {
        // A good without a stock row here gets one and is taken at once; an unknown code is refused.
        if (!m_vtpt->loadTheoKho(value.toString()))
            return false;
        // From here the row is overwritten before the amounts are tested, so its old content is
        // kept for traLai.
        GiaDong::DongCu cu(this, r);
        ghi(r, cVtpt, value);
        ghi(r, cTen, m_vtpt->TEN_VTPT.get());
        ghi(r, cDvt, m_vtpt->TEN_DVT.get());
        // Stock and location are copied for the line to show; pricing reads neither.
        ghi(r, cTon, static_cast<double>(m_vtpt->getSlTonHT()));
        ghi(r, cViTri, m_vtpt->getViTriKho());
        // These copies must be in place before pricing, which takes its unit price and cost from
        // them and not from the part record.
        ghi(r, cGiaBan, m_vtpt->DON_GIA_BAN.get());
        ghi(r, cGiaDL, m_vtpt->DON_GIA_DL.get());
        if (!capNhatThanhTien(r, o(r, cSoLuong).toDouble(), o(r, cGiam).toFloat())) {
            cu.traLai();
            return false;
        }
        break;
    }
    case cSoLuong:
        // An unacceptable quantity ends the test at once, so pricing cannot write amounts for it.
        if (!GiaDong::soLuongHopLe(value) || !capNhatThanhTien(r, value.toDouble(), o(r, cGiam).toFloat()))
            return false;
        break;
    case cGiam: {
        // As on quotation lines: above 100 or not a number is refused; a negative one stays.
        bool ok = false;
        const double d = value.toDouble(&ok);
        if (!ok || !GiaDong::giamHopLe(d, false))
            return false;
        if (!capNhatThanhTien(r, o(r, cSoLuong).toDouble(), value.toFloat()))
            return false;
        break;
    }
    default:
        break;
    }
    // Reached by edits that were priced and by columns without a case, which are stored as given.
    return QSqlTableModel::setData(idx, value, role);
}

QVariant TabVTPTGCModelPBVT::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The size comes from the array, so sections 0 to 20 have titles and section 21 onwards falls
    // back to the table's own header.
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0
        && section < int(sizeof TIEU_DE / sizeof *TIEU_DE))
        return QString::fromUtf8(TIEU_DE[section]);
    return QSqlTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags TabVTPTGCModelPBVT::flags(const QModelIndex &idx) const
{
    // Either flag disables the row in each column, so its part, quantity and discount can no
    // longer be edited in a view.
    if (o(idx.row(), cTamXuat).toBool() || o(idx.row(), cNoKhach).toBool())
        return Qt::ItemIsEditable;
    switch (idx.column()) {
    case cVtpt:
    case cSoLuong:
    case cGiam:
        return Qt::ItemIsEnabled | Qt::ItemIsEditable;
    default:
        return Qt::ItemIsEditable;
    }
}
