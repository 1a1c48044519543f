#ifndef TABVTPTGCMODELSC_H
#define TABVTPTGCMODELSC_H

#include "giadong.h"

class MaSC;
class Vtpt;

// Part and outside-work lines of a repair order (PHIEU_SUA_CHUA_VTPT_GC), addressed by column
// position. The pricing inputs (25-28) are kept on the line, so a line is re-priced from its
// own values; a line marked for temporary issue or owed takes only a discount.
class TabVTPTGCModelSC : public GiaDong::LuoiGia
{
    Q_OBJECT
public:
    explicit TabVTPTGCModelSC(QObject *parent = nullptr);
    ~TabVTPTGCModelSC() override;

    qint64 tinhTongTien();
    void capNhatThanhTien(int row, float soLuong, double giam);

    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    MaSC *m_maSC;
    Vtpt *m_vtpt;
};

#endif
