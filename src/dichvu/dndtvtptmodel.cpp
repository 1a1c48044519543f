/*
 * Fills and prices request lines as they are edited. setData takes a part code, loads it into
 * m_vtpt, copies its fields to the row and calls capNhatThanhTien; a quantity goes straight to
 * capNhatThanhTien. The price always starts from the dealer price kept in cGiaDL, so a later
 * quantity change needs no new lookup.
 */
#include "dndtvtptmodel.h"

#include "common.h"
#include "giadong.h"
#include "luoidanhmuc.h"
#include "vtpt.h"

#include <QSqlDatabase>
#include <cmath>

DndtVTPTModel::DndtVTPTModel(QObject *parent)
    : GiaDong::LuoiGia({QString(), QString(), tr("Mã phụ tùng"), tr("Tên phụ tùng"), tr("Đơn vị tính"), tr("Số lượng"),
                        tr("VAT"), tr("Đơn giá"), tr("Thành tiền"), tr("Tồn kho"), tr("Quy cách")},
                       parent),
      m_vtpt(new Vtpt)
{
    // capNhatThanhTien reads this name back for its warning.
    GiaDong::datTenLuoi(this, tr("Chi tiết đề nghị dự trữ"));
    setTable(QStringLiteral("PHK_DN_DU_TRU_CHI_TIET"));
    GiaDong::theoThuTuNhap(this, QStringLiteral("PHKDNDTCTID"));
    setEditStrategy(OnManualSubmit);
}

DndtVTPTModel::~DndtVTPTModel()
{
    delete m_vtpt;
}

bool DndtVTPTModel::capNhatThanhTien(int row, double soLuong, float giam)
{
    // Rounds halves up to a whole price: 1250.5 becomes 1251 and 1250.4 becomes 1250.
    const double donGia = std::floor(o(row, cGiaDL).toDouble() + 0.5);
    const GiaDong::SoTien t = GiaDong::tinhTienVua(donGia, soLuong, double(giam), o(row, cVat).toDouble());
    // Tested before the first ghi, so a refused line keeps its old price and amount.
    if (!t.vua)
        return GiaDong::baoDongKhongVua(GiaDong::tenLuoi(this), row, o(row, cVtpt), GiaDong::tienQuaLon(soLuong));
    ghi(row, cDonGia, qint64(donGia));
    ghi(row, cThanhTien, t.thanhTien);
    emit thanhTienThayDoi(static_cast<int>(t.thanhTien));
    return true;
}

qint64 DndtVTPTModel::tinhTongTien() const
{
    GiaDong::TongLon tong = 0;
    const int soDong = rowCount();
    for (int r = 0; r < soDong; ++r)
        if (!GiaDong::laDongXoa(this, r))
            tong += QSqlTableModel::data(oLuoi(this, r, cThanhTien), Qt::EditRole).toLongLong();
    // The sum is built in the TongLon type and brought to 64 bits once, at the end.
    return GiaDong::tongGiuDuoc(tong);
}

bool DndtVTPTModel::setData(const QModelIndex &idx, const QVariant &value, int role)
{
    // While KhoiPhuc runs, values go in as given, without a lookup or a new price.
    if (role != Qt::EditRole || !idx.isValid() || GiaDong::KhoiPhuc::dangChay())
        return QSqlTableModel::setData(idx, value, role);
    const int r = idx.row();
    if (idx.column() == cVtpt) {
        if (!m_vtpt->loadTheoKho(value.toString())) {
            GiaDong::baoLoiLay(m_vtpt->thongBaoLoi);
            return false;
        }
        // Takes the row as it was before the writes below, so that traLai can put it back if
        // pricing fails.
        GiaDong::DongCu cu(this, r);
        // Written before pricing because the warning in capNhatThanhTien reads the code from the
        // row.
        ghi(r, cVtpt, value);
        ghi(r, cTen, m_vtpt->TEN_VTPT.get());
        ghi(r, cDvt, m_vtpt->TEN_DVT.get());
        ghi(r, cTon, static_cast<double>(m_vtpt->getSlTonHT()));
        ghi(r, cDvtId, m_vtpt->DVTID.get());
        ghi(r, cGiaDL, m_vtpt->DON_GIA_DL.get());
        if (!capNhatThanhTien(r, o(r, cSoLuong).toDouble(), 0)) {
            cu.traLai();
            return false;
        }
        return QSqlTableModel::setData(idx, value, role);
    }
    // The new quantity is checked and priced while the cell still holds the old one; the base
    // class stores it only if both succeed.
    if (idx.column() == cSoLuong
        && (!GiaDong::soLuongHopLe(value) || !capNhatThanhTien(r, value.toDouble(), o(r, cGiam).toFloat())))
        return false;
    return QSqlTableModel::setData(idx, value, role);
}

Qt::ItemFlags DndtVTPTModel::flags(const QModelIndex &idx) const
{
    if (idx.column() == cVtpt || idx.column() == cSoLuong)
        return Qt::ItemIsEnabled | Qt::ItemIsEditable;
    // Qt views open no editor on a cell that is not enabled, so these columns stay read-only to
    // the user.
    return Qt::ItemIsEditable;
}
