#ifndef TABCLDMODELBG_H
#define TABCLDMODELBG_H

#include "giadong.h"

class Cld;
class MaSC;
class ToSC;

// Labour lines of a service quotation (PHIEU_BAO_GIA_CONG_LD), addressed by column position;
// priced from the repair code's labour basis, costed at the team's technician price.
class TabCldModelBG : public GiaDong::LuoiGia
{
    Q_OBJECT
public:
    explicit TabCldModelBG(QObject *parent = nullptr);
    ~TabCldModelBG() override;

    qint64 tinhTongTien();
    // theoDanhMuc false keeps the line's unit price (a repair order's quantity or discount edit).
    // Prices the line; false, with a warning naming it and nothing written, when its amounts do not fit.
    bool capNhatThanhTien(int row, double soLuong, float giam, bool theoDanhMuc = true);
    // Technician unit price of the team whose key the owned team record holds.
    qint64 layDonGiaKTV();

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

protected:
    TabCldModelBG(const QStringList &tieuDe, QObject *parent);
    // True where a quantity or discount edit prices from the line's own unit price.
    bool m_giuDonGia = false;

private:
    void datKhoa(int row, bool maSC, bool cld, bool toSC);
    MaSC *m_maSC;
    Cld *m_cld;
    ToSC *m_toSC;
};

#endif
