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

    void capNhatThanhTien(int row, float soLuong, float giam);
    qint64 tinhTongTienHang();
    qint64 tongGiaVon() const { return m_giaVon; }

private:
    Vtpt *m_vtpt;
    qint64 m_giaVon = 0;
};

#endif
