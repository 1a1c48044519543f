#ifndef VTPTTAMNOKHACHPB_H
#define VTPTTAMNOKHACHPB_H

#include "giadong.h"

class Vtpt;

// Owed parts lines of a parts sale, priced at the sale price (its table is the user's).
class VTPTTamNoKhachPB : public GiaDong::LuoiGia
{
    Q_OBJECT
public:
    explicit VTPTTamNoKhachPB(QObject *parent = nullptr);
    ~VTPTTamNoKhachPB() override;

    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // Prices the line; false, with a warning naming it and nothing written, when its amounts do not fit.
    bool capNhatThanhTien(int row, double soLuong, float giam);
    // The amounts of the lines; their cost goes to tongGiaVon.
    qint64 tinhTongTienHang();

private:
    Vtpt *m_vtpt;
};

#endif
