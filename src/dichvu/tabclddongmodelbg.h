#ifndef TABCLDDONGMODELBG_H
#define TABCLDDONGMODELBG_H

#include "giadong.h"

class DinhMucCldDS;
class MaSC;
class ToSC;

// Body or paint labour lines of a service quotation (PHIEU_BAO_GIA_CLD_DONG_SON), addressed
// by column position; priced at the typed unit price, costed from the norm's labour units.
class TabCldDongModelBG : public GiaDong::LuoiGia
{
    Q_OBJECT
public:
    explicit TabCldDongModelBG(QObject *parent = nullptr);
    ~TabCldDongModelBG() override;

    qint64 tinhTongTien();
    // Prices the line; false, with a warning naming it and nothing written, when its amounts do not fit.
    bool capNhatThanhTien(int row, double soLuong, float giam);
    qint64 layDonGiaKTV();

    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

protected:
    // The same lines in a table whose columns from 1 on sit lech places further right.
    TabCldDongModelBG(const QStringList &tieuDe, int lech, QObject *parent);

private:
    int k(int cot) const { return cot + m_lech; }
    void datKhoa(int row, bool maSC, bool toSC, bool dinhMuc);
    // Cost of the line: the technician price times n, rounded half up.
    void ghiGiaVon(int row, double n);
    MaSC *m_maSC;
    DinhMucCldDS *m_dinhMuc;
    ToSC *m_toSC;
    int m_lech = 0;
};

#endif
