#ifndef PHUKIENBAOGIA_H
#define PHUKIENBAOGIA_H

#include <QSqlRecord>
#include <QString>

class QAbstractItemModel;

// Accessory rows of a quotation (BANG_BAO_GIA_CHI_TIET_PHU_KIEN_DINH_KEM) as the accessory
// picker writes them into the quotation's table model, by position. Quantities may be
// fractional; amounts are whole đồng.
class PhuKienBaoGia
{
public:
    enum Cot {
        CotBaoGia, CotModelXe, CotPhuKien, CotDienGiai, CotSoLuong, CotDvt, CotTenDvt, CotGiaNhap, CotGiaBan,
        CotVat, CotThanhTien, CotTenHinhThuc, CotHinhThuc, CotNhaMayQuyDinh, CotTinhTien, CotChiPhiLienQuan
    };

    // price x quantity, rounded to a whole đồng (half away from zero).
    static qint64 thanhTien(qint64 giaBan, double soLuong);

    // Appends one row for the accessory (a PHU_KIEN_OPTION row, empty when none is chosen)
    // of the kind (a PHU_KIEN_OPTION_KHUYEN_MAI row); the unit's name is looked up by DVTID.
    // Nothing is submitted. Returns the new row, or -1 when the model refuses it.
    static int themDong(QAbstractItemModel *model, const QString &baoGiaId, const QString &modelXeId,
                        double soLuong, const QSqlRecord &phuKien, const QSqlRecord &hinhThuc, double vat);
    // A new quantity and the amount that follows; false for a row outside the model or a
    // quantity that is not above 0.
    static bool doiSoLuong(QAbstractItemModel *model, int row, double soLuong);
};

#endif
