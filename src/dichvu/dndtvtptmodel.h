#ifndef DNDTVTPTMODEL_H
#define DNDTVTPTMODEL_H

#include "giadong.h"

class Vtpt;

// The lines of a reserve purchase request (PHK_DN_DU_TRU_CHI_TIET), by position: a part set
// fills name, unit, stock and dealer price; the quantity prices the line at the dealer price
// to the whole đồng.
class DndtVTPTModel : public GiaDong::LuoiGia
{
    Q_OBJECT
public:
    enum Cot {
        cPhieu = 0, cDvtId = 1, cVtpt = 2, cTen = 3, cDvt = 4, cSoLuong = 5, cVat = 6, cDonGia = 7,
        cThanhTien = 8, cTon = 9, cQuyCach = 10, cGiaDL = 11, cCo1 = 13, cCo2 = 14, cKho = 15, cGiam = 16
    };

    explicit DndtVTPTModel(QObject *parent = nullptr);
    ~DndtVTPTModel() override;

    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // Prices the line; false, with a warning naming it and nothing written, when its amounts do not fit.
    bool capNhatThanhTien(int row, double soLuong, float giam);
    // The line amounts in 64 bits; rows marked for removal are left out.
    qint64 tinhTongTien() const;

private:
    Vtpt *m_vtpt;
};

#endif
