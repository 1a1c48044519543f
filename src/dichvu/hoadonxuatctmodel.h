#ifndef HOADONXUATCTMODEL_H
#define HOADONXUATCTMODEL_H

#include "mohinhsql.h"

// The lines of an invoice (HOA_DON_XUAT_CHI_TIET) by position, held in memory until the
// invoice is saved. An edit of the amount before tax (8) also writes the amount with tax (11)
// at the parameter VAT.
class HoaDonXuatCTModel : public MoHinhBang
{
    Q_OBJECT
public:
    enum Cot {
        cId = 0, cHinhThuc = 1, cHoaDon = 2, cPhieuBan = 3, cPhieuSC = 4, cMoTa = 5, cSoLuong = 6,
        cDonGia = 7, cThanhTien = 8, cSoPhieu = 9, cNgayThanhToan = 10, cCoThue = 11, cGhiChu = 12,
        cDaThanhToan = 13
    };

    explicit HoaDonXuatCTModel(QObject *parent = nullptr);

    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The amount with tax, rounded half up to seven decimals.
    static double coThue(double truocThue, double vat);
};

#endif
