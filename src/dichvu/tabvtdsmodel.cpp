/*
 * Prices material lines from a part record. Choosing a part copies its names, unit and sale price
 * into the row, while a quantity edit only points m_vtpt at the row's part; both then go through
 * capNhatThanhTien, which loads the part and tests the amounts before it writes. Column positions
 * come from the Cot passed to the constructor, so a derived table with another layout shares the
 * code.
 */
#include "tabvtdsmodel.h"

#include "giadong.h"
#include "vtpt.h"

#include <QDebug>
#include <cmath>

namespace {

const QStringList TIEU_DE = {"Mã tự tăng", "Phiếu báo giá ID", "ĐVTID", "Mã phụ tùng", "Tên phụ tùng",
                             "Đơn vị tính", "Số lượng", "Đơn giá", "VAT", "Thành tiền", "Giá vốn", "Là vtđ"};

} // namespace

// The numbers fill Cot in the order of its fields, from 2 for dvtId to 10 for giaVon, so
// reordering the struct would redirect reads and writes.
TabVtDSModel::TabVtDSModel(QObject *parent) : TabVtDSModel(TIEU_DE, Cot{2, 3, 4, 5, 6, 7, 9, 10}, parent) {}

TabVtDSModel::TabVtDSModel(const QStringList &tieuDe, const Cot &cot, QObject *parent)
    : GiaDong::LuoiGia(tieuDe, parent), m_cot(cot), m_vtpt(new Vtpt)
{
    GiaDong::datTenLuoi(this, tr("Vật tư đồng, sơn"));
}

TabVtDSModel::~TabVtDSModel() { delete m_vtpt; }

float TabVtDSModel::giamDong(int) const { return 0; }

qint64 TabVtDSModel::tinhTongTien() { return tongVaGiaVon(m_cot.thanhTien, m_cot.giaVon); }

bool TabVtDSModel::capNhatThanhTien(int row, double soLuong, float giam)
{
    // The caller must have set the part's key. A part that does not load leaves the amounts as
    // they are and still returns true, so the edit is stored.
    if (!m_vtpt->load()) {
        qDebug() << "khong tinh tien cho vtpt";
        return true;
    }
    // Rounds to a whole number with halves going up: 1250.5 becomes 1251 and 1250.4 becomes 1250.
    const double donGia = std::floor(static_cast<double>(m_vtpt->DON_GIA_BAN) + 0.5);
    const GiaDong::SoTien t =
        GiaDong::tinhTienVua(donGia, soLuong, giam);
    // A material line holds no dealer price of its own: the part's, as read for the price.
    const double giaVon = GiaDong::giaVonPhuTung(soLuong, static_cast<double>(m_vtpt->DON_GIA_DL));
    if (!t.vua || !GiaDong::tienVua(giaVon))
        return GiaDong::baoDongKhongVua(GiaDong::tenLuoi(this), row, o(row, m_cot.vtpt), GiaDong::tienQuaLon(soLuong));
    ghi(row, m_cot.thanhTien, t.thanhTien);
    ghi(row, m_cot.giaVon, giaVon);
    emit thanhTienThayDoi(0);
    return true;
}

bool TabVtDSModel::setData(const QModelIndex &idx, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !idx.isValid() || GiaDong::KhoiPhuc::dangChay())
        return QSqlTableModel::setData(idx, value, role);
    const int r = idx.row();
    if (idx.column() == m_cot.vtpt) {
        if (!GiaDong::napTheoKhoa(m_vtpt, value))
            return false;
        // Five cells change before the amounts are tested, so the old row is kept for traLai.
        GiaDong::DongCu cu(this, r);
        // Written ahead of pricing because a warning names the line by this cell and should show
        // the new part.
        ghi(r, m_cot.vtpt, value);
        ghi(r, m_cot.ten, m_vtpt->TEN_VTPT.get());
        ghi(r, m_cot.dvt, m_vtpt->TEN_DVT.get());
        ghi(r, m_cot.dvtId, m_vtpt->DVTID.get());
        ghi(r, m_cot.donGia, static_cast<double>(m_vtpt->DON_GIA_BAN));
        if (!capNhatThanhTien(r, o(r, m_cot.soLuong).toDouble(), 0)) {
            cu.traLai();
            return false;
        }
    } else if (idx.column() == m_cot.soLuong) {
        if (!GiaDong::soLuongHopLe(value))
            return false;
        // The record may still hold another row's part, so the key is taken from this row before
        // pricing loads it.
        m_vtpt->VTPTID = o(r, m_cot.vtpt);
        if (!capNhatThanhTien(r, value.toDouble(), giamDong(r)))
            return false;
    }
    return QSqlTableModel::setData(idx, value, role);
}

Qt::ItemFlags TabVtDSModel::flags(const QModelIndex &idx) const
{
    // The other columns lack ItemIsEnabled, so a view does not edit them; the part fills in name,
    // unit and price.
    if (idx.column() == m_cot.vtpt || idx.column() == m_cot.soLuong)
        return Qt::ItemIsEnabled | Qt::ItemIsEditable;
    return Qt::ItemIsEditable;
}
