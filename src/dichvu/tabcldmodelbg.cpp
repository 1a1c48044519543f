/*
 * Keeps labour lines priced while they are edited. setData loads the record named by the edited
 * column, fills the keys of the other member records from the row with datKhoa, and calls
 * capNhatThanhTien, which works out unit price, cost, amount and discount together. The edited
 * value is stored last, and not at all when the amounts do not fit. The records are shared by all
 * rows, so their keys have to be set for the row before it is priced.
 */
#include "tabcldmodelbg.h"

#include "cld.h"
#include "common.h"
#include "dqwhere.h"
#include "giadong.h"
#include "masc.h"
#include "tosc.h"

#include <QDebug>

namespace {

// Position 13 is absent because pricing neither reads nor writes it; the numbers must follow the
// table's column order.
enum Cot {
    cMaSC = 2, cCld = 3, cTen = 4, cDvt = 5, cDonGia = 6, cSoLuong = 7, cVat = 8, cToSC = 9, cGiam = 10,
    cThanhTien = 11, cTienGiam = 12, cGiaVon = 14, cTienDoiTac = 15, cTenDoiTac = 16
};

const QStringList TIEU_DE = {"Phiếu báo giá id", "Mã tự tăng", "Mã sc", "Mã công", "Tên công", "Đơn vị tính",
                               "Đơn giá", "Số lượng", "VAT", "Tổ SC", "Giảm(%)", "Thành tiền", "Số tiền giảm",
                               "Tên KTV", "Giá vốn", "Thành tiền đối tác", "Tên đối tác"};

} // namespace

TabCldModelBG::TabCldModelBG(QObject *parent) : TabCldModelBG(TIEU_DE, parent) {}

TabCldModelBG::TabCldModelBG(const QStringList &tieuDe, QObject *parent)
    : GiaDong::LuoiGia(tieuDe, parent), m_maSC(new MaSC), m_cld(new Cld), m_toSC(new ToSC)
{
    GiaDong::datTenLuoi(this, QStringLiteral("Công lao động"));
}

TabCldModelBG::~TabCldModelBG()
{
    delete m_maSC;
    delete m_cld;
    delete m_toSC;
}


// Moves keys from the row to the records without loading them. The record just loaded from an
// edited value is left out, as its cell still has the previous key.
void TabCldModelBG::datKhoa(int row, bool maSC, bool cld, bool toSC)
{
    if (maSC)
        m_maSC->MASCID = o(row, cMaSC);
    if (cld)
        m_cld->CONGLAODONGID = o(row, cCld);
    if (toSC)
        m_toSC->TOSUACHUAID = o(row, cToSC);
}

qint64 TabCldModelBG::tinhTongTien() { return tongVaGiaVon(cThanhTien, cGiaVon); }

qint64 TabCldModelBG::layDonGiaKTV() { return m_toSC->donGiaKtv(m_toSC->TOSUACHUAID.get().toString()); }

bool TabCldModelBG::capNhatThanhTien(int row, double soLuong, float giam, bool theoDanhMuc)
{
    if (!m_maSC->load()) {
        qDebug() << "khong tinh tien cho vtpt";
        return true;
    }
    // This one price serves twice, as an input to the catalogue unit price and as the cost per
    // unit, so m_toSC must hold the row's team by now.
    const qint64 ktv = layDonGiaKTV();
    // The catalogue price replaces whatever the line held; otherwise the line's own price is read
    // and written back unchanged.
    const qint64 donGia = theoDanhMuc ? GiaDong::donGiaCong(m_maSC, ktv) : o(row, cDonGia).toLongLong();
    const GiaDong::SoTien t = GiaDong::tinhTien(donGia, soLuong, giam);
    // The cost needs its own test, because a line that keeps a low unit price can have an amount
    // that fits and a cost that does not. Quantity 2 at a technician price of 80000 costs 160000.
    if (!t.vua || !GiaDong::tienVua(soLuong * static_cast<double>(ktv)))
        return GiaDong::baoDongKhongVua(GiaDong::tenLuoi(this), row, o(row, cTen), GiaDong::tienQuaLon(soLuong));
    ghi(row, cDonGia, donGia);
    ghi(row, cGiaVon, soLuong * static_cast<double>(ktv));
    ghi(row, cThanhTien, t.thanhTien);
    ghi(row, cTienGiam, t.giam);
    ghiDoiTac(row, cTienDoiTac, cTenDoiTac, m_maSC, t.giam);
    emit thanhTienThayDoi(static_cast<int>(t.thanhTien));
    return true;
}

QVariant TabCldModelBG::data(const QModelIndex &idx, int role) const { return QSqlTableModel::data(idx, role); }

bool TabCldModelBG::setData(const QModelIndex &idx, const QVariant &value, int role)
{
    // Values written while KhoiPhuc::dangChay() is true skip both the checks and the pricing.
    if (role != Qt::EditRole || !idx.isValid() || GiaDong::KhoiPhuc::dangChay())
        return QSqlTableModel::setData(idx, value, role);
    const int r = idx.row();
    switch (idx.column()) {
    case cMaSC:
        if (!GiaDong::napTheoKhoa(m_maSC, value))
            return false;
        datKhoa(r, false, true, true);
        if (!capNhatThanhTien(r, o(r, cSoLuong).toDouble(), o(r, cGiam).toFloat()))
            return false;
        // VAT comes from the program's settings, not from the repair code, and is written only
        // once the line has been priced.
        ghi(r, cVat, static_cast<double>(Common::thamSo.vat));
        break;
    case cCld: {
        if (!GiaDong::napTheoKhoa(m_cld, value))
            return false;
        // The row is changed before its amounts are known to fit, so a copy is taken first for
        // traLai to put back.
        GiaDong::DongCu cu(this, r);
        datKhoa(r, true, false, true);
        ghi(r, cDvt, m_cld->TEN_DVT.get());
        ghi(r, cTen, m_cld->TEN_CONG_LD.get());
        // Has to come before pricing, which reads the quantity back from this cell; the work
        // item's default replaces any quantity typed earlier.
        ghi(r, cSoLuong, static_cast<double>(m_cld->SO_LUONG_MAC_DINH));
        if (!capNhatThanhTien(r, o(r, cSoLuong).toDouble(), o(r, cGiam).toFloat())) {
            cu.traLai();
            return false;
        }
        break;
    }
    case cSoLuong:
        if (!GiaDong::soLuongHopLe(value))
            return false;
        datKhoa(r, true, true, true);
        // The new quantity is passed in because the cell changes only at the end. Where
        // m_giuDonGia is set, the line's unit price is kept instead of being taken from the
        // catalogue.
        if (!capNhatThanhTien(r, value.toDouble(), o(r, cGiam).toFloat(), !m_giuDonGia))
            return false;
        break;
    case cToSC:
        datKhoa(r, true, true, false);
        // A team that does not load is still accepted: its key goes into the record and the cell,
        // and the amounts stay. One that loads prices the line from the catalogue, even where
        // m_giuDonGia is set.
        if (!GiaDong::napTheoKhoa(m_toSC, value))
            m_toSC->TOSUACHUAID = value;
        else if (!capNhatThanhTien(r, o(r, cSoLuong).toDouble(), o(r, cGiam).toFloat()))
            return false;
        break;
    case cGiam:
        if (!GiaDong::giamHopLe(m_maSC, o(r, cMaSC), value))
            return false;
        datKhoa(r, true, true, true);
        if (!capNhatThanhTien(r, o(r, cSoLuong).toDouble(), value.toFloat(), !m_giuDonGia))
            return false;
        break;
    default:
        break;
    }
    return QSqlTableModel::setData(idx, value, role);
}

Qt::ItemFlags TabCldModelBG::flags(const QModelIndex &idx) const
{
    const Qt::ItemFlags bat = Qt::ItemIsEnabled | Qt::ItemIsEditable;
    switch (idx.column()) {
    case cMaSC:
    case cCld:
    case cSoLuong:
    case cToSC:
    case cGiam:
        return bat;
    case cTen:
    case cDvt:
        // Name and unit are open for typing only until a work item is chosen, which then supplies
        // both.
        return o(idx.row(), cCld).toString().isEmpty() ? bat : Qt::ItemFlags(Qt::ItemIsEditable);
    default:
        return Qt::ItemIsEditable;
    }
}
