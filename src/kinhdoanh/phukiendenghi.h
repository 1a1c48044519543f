#ifndef PHUKIENDENGHI_H
#define PHUKIENDENGHI_H

#include <QSqlRecord>
#include <QString>

class QAbstractItemModel;

// Accessory rows of a proposal (HD_DNGB_CHI_TIET_DINH_KEM) as the accessory picker writes
// them into the proposal's table model, by position. Quantities may be fractional; prices
// and amounts are whole đồng.
class PhuKienDeNghi
{
public:
    enum Cot {
        CotDeNghi, CotModelXe, CotPhuKien, CotDienGiai, CotDvt, CotSoLuong, CotDonGia, CotGiaNhap, CotGiaBan, CotVat,
        CotThanhTien, CotHinhThuc, CotNhaMayQuyDinh, CotTiLe, CotTinhTien, CotGhiChu, CotId, CotChiPhiLienQuan
    };

    // Appends one row for the accessory (a PHU_KIEN_OPTION row) of the kind (a
    // PHU_KIEN_OPTION_KHUYEN_MAI row). With no vehicle line (empty modelXeId) the quantity is
    // 1. The amount is quantity x price. Nothing is submitted. Returns the new row, or -1.
    static int themDong(QAbstractItemModel *model, const QString &deNghiGiaBanId, const QString &modelXeId,
                        double soLuong, const QSqlRecord &phuKien, const QSqlRecord &hinhThuc, double vat);
    // A new quantity, or a new unit price, and the amount that follows from the other;
    // false for a row outside the model or a value that is not above 0.
    static bool doiSoLuong(QAbstractItemModel *model, int row, double soLuong);
    static bool doiDonGia(QAbstractItemModel *model, int row, double donGia);
};

#endif
