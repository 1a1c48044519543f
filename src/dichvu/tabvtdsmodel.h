#ifndef TABVTDSMODEL_H
#define TABVTDSMODEL_H

#include "giadong.h"

class Vtpt;

// Body or paint material lines of a service quotation (PHIEU_BAO_GIA_VT_DS), addressed by
// column position; priced at the part's current sale price, without discount.
class TabVtDSModel : public GiaDong::LuoiGia
{
    Q_OBJECT
public:
    explicit TabVtDSModel(QObject *parent = nullptr);
    ~TabVtDSModel() override;

    qint64 tinhTongTien();
    // Prices the line; false, with a warning naming it and nothing written, when its amounts do not fit.
    bool capNhatThanhTien(int row, double soLuong, float giam);

    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // The part code's column.
    int cotVtpt() const { return m_cot.vtpt; }

protected:
    // Positions of the columns the pricing reads and writes.
    struct Cot
    {
        int dvtId, vtpt, ten, dvt, soLuong, donGia, thanhTien, giaVon;
    };
    TabVtDSModel(const QStringList &tieuDe, const Cot &cot, QObject *parent);
    // Discount of the row when its quantity changes; quotation lines have none.
    virtual float giamDong(int row) const;
    const Cot m_cot;

private:
    Vtpt *m_vtpt;
};

#endif
