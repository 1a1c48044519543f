#ifndef VTPTTAMNOKHACHSC_H
#define VTPTTAMNOKHACHSC_H

#include "giadong.h"

class MaSC;
class Vtpt;

// Owed parts lines of a repair order, priced by their repair code as the order's parts grid
// prices them (its table is the user's).
class VTPTTamNoKhachSC : public GiaDong::LuoiGia
{
    Q_OBJECT
public:
    explicit VTPTTamNoKhachSC(QObject *parent = nullptr);
    ~VTPTTamNoKhachSC() override;

    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // Prices the line; false, with a warning naming it and nothing written, when its amounts do not fit.
    bool capNhatThanhTien(int row, double soLuong, float giam);
    // The amounts of the lines; their cost goes to tongGiaVon.
    qint64 tinhTongTienHang();

private:
    MaSC *m_maSC;
    Vtpt *m_vtpt;
};

#endif
