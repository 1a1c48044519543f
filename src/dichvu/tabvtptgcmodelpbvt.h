#ifndef TABVTPTGCMODELPBVT_H
#define TABVTPTGCMODELPBVT_H

#include "mohinhsql.h"

class Vtpt;

// Lines of a counter sale of parts (PHIEU_BAN_VT_CHI_TIET), addressed by column position. A
// part written into column 1 fills the line from the part and its stock in the current
// warehouse; an edit of quantity or discount prices it again from the copied sale price.
// Lines the warehouse marked (temporarily issued or owed) are read-only in a view.
class TabVTPTGCModelPBVT : public MoHinhBang
{
    Q_OBJECT
public:
    enum Cot {
        cPhieu = 0, cVtpt = 1, cTen = 2, cDvt = 3, cSoLuong = 4, cViTri = 5, cNoKhach = 6, cNgayTamXuat = 7,
        cTon = 8, cDonGia = 9, cVat = 10, cGiam = 11, cThanhTien = 12, cTienGiam = 13, cTienVat = 14,
        cGiaVon = 15, cThucXuat = 16, cTamXuat = 17, cLaVtpt = 18, cLaVtDong = 19, cLaVtSon = 20,
        cGiaBan = 21, cGiaDL = 22
    };

    explicit TabVTPTGCModelPBVT(QObject *parent = nullptr);
    ~TabVTPTGCModelPBVT() override;

    // Sum of the line amounts; the cost sum is kept for tongGiaVon.
    qint64 tinhTongTien();
    qint64 tongGiaVon() const { return m_tongGiaVon; }
    // Prices the line; false, with a warning naming it and nothing written, when its amounts do not fit.
    bool capNhatThanhTien(int row, double soLuong, float giam);

    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

signals:
    void thanhTienThayDoi(int thanhTien);

private:
    bool ghi(int row, int column, const QVariant &value);
    QVariant o(int row, int column) const;
    Vtpt *m_vtpt;
    qint64 m_tongGiaVon = 0;
};

#endif
