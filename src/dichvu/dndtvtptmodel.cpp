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
    setTable(QStringLiteral("PHK_DN_DU_TRU_CHI_TIET"));
    GiaDong::theoThuTuNhap(this, QStringLiteral("PHKDNDTCTID"));
    setEditStrategy(OnManualSubmit);
}

DndtVTPTModel::~DndtVTPTModel()
{
    delete m_vtpt;
}

void DndtVTPTModel::capNhatThanhTien(int row, float soLuong, float giam)
{
    const auto donGia = static_cast<qint64>(std::floor(o(row, cGiaDL).toFloat() + 0.5f));
    const QMap<int, qint64> tien = Common::tinhTien(donGia, soLuong, giam, o(row, cVat).toFloat());
    ghi(row, cDonGia, donGia);
    ghi(row, cThanhTien, tien.value(2));
    emit thanhTienThayDoi(static_cast<int>(tien.value(2)));
}

qint64 DndtVTPTModel::tinhTongTien() const
{
    qint64 tong = 0;
    const int soDong = rowCount();
    for (int r = 0; r < soDong; ++r)
        if (!GiaDong::laDongXoa(this, r))
            tong += QSqlTableModel::data(oLuoi(this, r, cThanhTien), Qt::EditRole).toLongLong();
    return tong;
}

bool DndtVTPTModel::setData(const QModelIndex &idx, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !idx.isValid() || GiaDong::KhoiPhuc::dangChay())
        return QSqlTableModel::setData(idx, value, role);
    const int r = idx.row();
    if (idx.column() == cVtpt) {
        if (!m_vtpt->loadTheoKho(value.toString())) {
            GiaDong::baoLoiLay(m_vtpt->thongBaoLoi);
            return false;
        }
        ghi(r, cTen, m_vtpt->TEN_VTPT.get());
        ghi(r, cDvt, m_vtpt->TEN_DVT.get());
        ghi(r, cTon, static_cast<double>(m_vtpt->getSlTonHT()));
        ghi(r, cDvtId, m_vtpt->DVTID.get());
        ghi(r, cGiaDL, m_vtpt->DON_GIA_DL.get());
        capNhatThanhTien(r, o(r, cSoLuong).toFloat(), 0);
        return QSqlTableModel::setData(idx, value, role);
    }
    if (idx.column() == cSoLuong) {
        if (!GiaDong::soLuongHopLe(value))
            return false;
        capNhatThanhTien(r, value.toFloat(), o(r, cGiam).toFloat());
    }
    return QSqlTableModel::setData(idx, value, role);
}

Qt::ItemFlags DndtVTPTModel::flags(const QModelIndex &idx) const
{
    if (idx.column() == cVtpt || idx.column() == cSoLuong)
        return Qt::ItemIsEnabled | Qt::ItemIsEditable;
    return Qt::ItemIsEditable;
}
