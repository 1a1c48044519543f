#ifndef TABVTPTGCMODELSC_H
#define TABVTPTGCMODELSC_H

#include "giadong.h"

class MaSC;
class Vtpt;

// Part and outside-work lines of a repair order (PHIEU_SUA_CHUA_VTPT_GC), addressed by column
// position. A repair code or part prices the line from the catalogue inputs kept on it (25-28);
// a quantity or discount prices it from its own unit price, so a copied price stays. A line
// marked for temporary issue or owed takes only a discount.
class TabVTPTGCModelSC : public GiaDong::LuoiGia
{
    Q_OBJECT
public:
    explicit TabVTPTGCModelSC(QObject *parent = nullptr);
    ~TabVTPTGCModelSC() override;

    qint64 tinhTongTien();
    // Amounts and cost from the line's unit price.
    // Prices the line; false, with a warning naming it and nothing written, when its amounts do not fit.
    bool capNhatThanhTien(int row, double soLuong, double giam);

    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // The part code's column.
    static constexpr int cotVtpt = 2;

private:
    void datGiaDanhMuc(int row);

    MaSC *m_maSC;
    Vtpt *m_vtpt;
};

#endif
