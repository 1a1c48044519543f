#ifndef PHKNHAPXUATMODEL_H
#define PHKNHAPXUATMODEL_H

#include "giadong.h"

class Vtpt;

// The lines of a warehouse slip (PHK_NHAP_XUAT_CHI_TIET), addressed by position: a part set
// fills name, unit, dealer price and stock; a quantity or price change prices the line;
// a receipt line's quantity stays within its requested quantity.
class PHKNhapXuatModel : public GiaDong::LuoiGia
{
    Q_OBJECT
public:
    enum Cot {
        cPhieuSC = 0, cDnttCt = 1, cKho = 2, cVtpt = 3, cPhieu = 4, cDuTru = 5, cPhieuBan = 6, cDntt = 7,
        cViTri = 9, cTen = 10, cDvt = 11, cSoLuong = 12, cVat = 13, cDonGia = 14, cThanhTien = 15,
        cNgayNX = 18, cSuDung = 23, cLaPhieuNhap = 24, cGiaBan = 26, cTonHienTai = 27, cSlDeNghi = 28
    };

    explicit PHKNhapXuatModel(QObject *parent = nullptr);
    ~PHKNhapXuatModel() override;

    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // floor(price × quantity × 100 + 0.5) / 100 into position 15; false, with a warning
    // naming the line and nothing written, when it does not fit.
    bool tinhThanhTien(int row, double soLuong);
    double tinhTongTien() const;
    // The total the slip stores and its form shows: the lines' sum to the whole đồng, halves
    // up, read as GiaDong::tongGiuDuoc has it.
    qint64 tongTienLuu() const;
    // A unit price corrected on the line, which prices it again; the catalogue's dealer price
    // is left to the caller.
    bool suaDonGia(int row, double gia);

private:
    // "Chi tiết phiếu nhập" or "Chi tiết phiếu xuất", as the row's slip is.
    QString tenLuoi(int row) const;
    Vtpt *m_vtpt;
};

#endif
