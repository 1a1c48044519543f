#ifndef TABVTPTGCMODEL_H
#define TABVTPTGCMODEL_H

#include "giadong.h"

class MaSC;
class Vtpt;

// Part lines of a service quotation (PHIEU_BAO_GIA_VTPT_GC), addressed by column position.
// An edit of the repair code, part, quantity or discount prices the line.
class TabVTPTGCModel : public GiaDong::LuoiGia
{
    Q_OBJECT
public:
    explicit TabVTPTGCModel(QObject *parent = nullptr);
    ~TabVTPTGCModel() override;

    // Sum of the line amounts; the cost sum is kept for tongGiaVon.
    qint64 tinhTongTien();
    // Prices the line; false, with a warning naming it and nothing written, when its amounts do not fit.
    bool capNhatThanhTien(int row, double soLuong, float giam);

    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // The part code's column.
    static constexpr int cotVtpt = 2;

private:
    MaSC *m_maSC;
    Vtpt *m_vtpt;
};

#endif
