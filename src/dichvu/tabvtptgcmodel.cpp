/*
 * Prices part lines from figures kept in the row: the sale and dealer prices, a factor, and a flag
 * that picks between the two prices. Choosing a part or a repair code refreshes the row first, and
 * capNhatThanhTien then reads it back and writes the amounts. Quantity and discount edits can
 * therefore be priced without loading the part again. setData stores the edited value last, once
 * pricing has accepted it.
 */
#include "tabvtptgcmodel.h"

#include "dqwhere.h"
#include "giadong.h"
#include "masc.h"
#include "vtpt.h"

#include <cmath>

namespace {

// Columns 20 to 23 lie beyond the twenty titles and hold the inputs of the unit price; the others
// must follow the table's order.
enum Cot {
    cPhieu = 0, cMaSC = 1, cVtpt = TabVTPTGCModel::cotVtpt, cTen = 3, cDvt = 4, cSoLuong = 5, cDonGia = 6, cGiam = 7,
    cThanhTien = 8, cTienGiam = 9, cGiaVon = 12, cTienDoiTac = 18, cTenDoiTac = 19,
    cTheoGiaBan = 20, cHeSo = 21, cGiaBan = 22, cGiaDL = 23
};

const QStringList TIEU_DE = {"Phiếu bgid", "Mã SC", "Mã phụ tùng", "Tên phụ tùng", "ĐVT", "Số lượng",
                               "Đơn giá", "Giảm giá", "Thành tiền", "Thành tiền giảm", "Thành tiền vat", "VAT",
                               "Giá vốn", "Số lượng thực xuất", "Tạm xuất", "Là vtpt", "Là vtđ", "Là vts",
                               "Thành tiền đối tác", "Tên đối tác"};

} // namespace

TabVTPTGCModel::TabVTPTGCModel(QObject *parent)
    : GiaDong::LuoiGia(TIEU_DE, parent), m_maSC(new MaSC), m_vtpt(new Vtpt)
{
    GiaDong::datTenLuoi(this, QStringLiteral("Vật tư - Phụ tùng - Gia công"));
}

TabVTPTGCModel::~TabVTPTGCModel()
{
    delete m_maSC;
    delete m_vtpt;
}


qint64 TabVTPTGCModel::tinhTongTien() { return tongVaGiaVon(cThanhTien, cGiaVon); }

bool TabVTPTGCModel::capNhatThanhTien(int row, double soLuong, float giam)
{
    const bool theoGiaBan = o(row, cTheoGiaBan).toBool();
    // The flag in column 20 selects the base for the unit price, which the line's factor then
    // adjusts.
    const double gia = theoGiaBan ? o(row, cGiaBan).toDouble() : o(row, cGiaDL).toDouble();
    const double donGia = GiaDong::giaTheoHeSo(gia, o(row, cHeSo).toDouble(), true);
    const GiaDong::SoTien t =
        GiaDong::tinhTienVua(donGia, soLuong, giam);
    // The cost starts from the dealer price even when the line is sold from the sale price.
    const double giaVon = GiaDong::giaVonPhuTung(soLuong, o(row, cGiaDL).toDouble());
    if (!t.vua || !GiaDong::tienVua(giaVon))
        return GiaDong::baoDongKhongVua(GiaDong::tenLuoi(this), row, o(row, cVtpt), GiaDong::tienQuaLon(soLuong));
    ghi(row, cDonGia, qint64(donGia));
    ghi(row, cThanhTien, t.thanhTien);
    ghi(row, cTienGiam, t.giam);
    ghi(row, cGiaVon, giaVon);
    // The partner's share is the whole line amount when the dealer price is the base, and nothing
    // otherwise: a line of 300000 gives 300000 or 0.
    ghi(row, cTienDoiTac, theoGiaBan ? qint64(0) : t.thanhTien);
    emit thanhTienThayDoi(static_cast<int>(t.thanhTien));
    return true;
}

bool TabVTPTGCModel::setData(const QModelIndex &idx, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !idx.isValid() || GiaDong::KhoiPhuc::dangChay())
        return QSqlTableModel::setData(idx, value, role);
    const int r = idx.row();
    switch (idx.column()) {
    case cMaSC: {
        // Taken before the repair code is applied, so that traLai can return the row to its state
        // before the edit if the new price does not fit.
        GiaDong::DongCu cu(this, r);
        if (!napMaSCPhuTung(m_maSC, r, value, cTenDoiTac, cTheoGiaBan, cHeSo))
            return false;
        if (!capNhatThanhTien(r, o(r, cSoLuong).toDouble(), o(r, cGiam).toFloat())) {
            cu.traLai();
            return false;
        }
        break;
    }
    case cVtpt: {
        GiaDong::DongCu cu(this, r);
        // A part that cannot be loaded is reported with the record's own message, and the edit is
        // refused before any cell is written.
        if (!GiaDong::napTheoKhoa(m_vtpt, value)) {
            GiaDong::baoLoiLay(m_vtpt->thongBaoLoi);
            return false;
        }
        // Stored early so that a warning from pricing names the new part; the common store at the
        // end writes the same value again.
        ghi(r, cVtpt, value);
        ghi(r, cTen, m_vtpt->TEN_VTPT.get());
        ghi(r, cDvt, m_vtpt->TEN_DVT.get());
        // Both prices are copied into the line, so later quantity and discount edits use these
        // figures, not the part's current ones.
        ghi(r, cGiaBan, static_cast<double>(m_vtpt->DON_GIA_BAN));
        ghi(r, cGiaDL, static_cast<double>(m_vtpt->DON_GIA_DL));
        if (!capNhatThanhTien(r, o(r, cSoLuong).toDouble(), o(r, cGiam).toFloat())) {
            cu.traLai();
            return false;
        }
        break;
    }
    case cSoLuong:
        // The order matters: a quantity that fails the check never reaches pricing, which would
        // write to the row.
        if (!GiaDong::soLuongHopLe(value) || !capNhatThanhTien(r, value.toDouble(), o(r, cGiam).toFloat()))
            return false;
        break;
    case cGiam: {
        bool ok = false;
        const double d = value.toDouble(&ok);
        if (!ok || !GiaDong::giamHopLe(d, o(r, cTheoGiaBan).toBool()))
            return false;
        if (!capNhatThanhTien(r, o(r, cSoLuong).toDouble(), value.toFloat()))
            return false;
        break;
    }
    default:
        break;
    }
    return QSqlTableModel::setData(idx, value, role);
}

Qt::ItemFlags TabVTPTGCModel::flags(const QModelIndex &idx) const
{
    // Only the four inputs of the pricing are enabled; name, unit and amounts are filled in by the
    // code.
    switch (idx.column()) {
    case cMaSC:
    case cVtpt:
    case cSoLuong:
    case cGiam:
        return Qt::ItemIsEnabled | Qt::ItemIsEditable;
    default:
        return Qt::ItemIsEditable;
    }
}
