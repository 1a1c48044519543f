#ifndef TAMNOKHACHMODEL_H
#define TAMNOKHACHMODEL_H

#include "giadong.h"

class Vtpt;

// Lines of a temporary issue over PHK_NHAP_XUAT_CHI_TIET in a layout of their own: priced at
// the sale price, with the stock before and after each line.
class TamNoKhachModel : public GiaDong::LuoiGia
{
    Q_OBJECT
public:
    explicit TamNoKhachModel(QObject *parent = nullptr);
    ~TamNoKhachModel() override;

    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // Column 19 false marks an issue: a stock after it below 0 is refused with a warning.
    // Prices the line; false, with a warning naming it and nothing written, when its amounts do not fit.
    bool capNhatThanhTien(int row, double soLuong, float giam);
    qint64 tinhTongTienHang() const;

private:
    Vtpt *m_vtpt;
};

#endif
