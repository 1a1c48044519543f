#ifndef KD_CHITIETDONGTHUNGMODEL_H
#define KD_CHITIETDONGTHUNGMODEL_H

#include "luoichitietthung.h"
#include "mohinhsql.h"

#include <QColor>
#include <QSqlTableModel>

// The body-part rows of one vehicle line: headings for the part key, part name and
// specification, and every cell of a row whose specification differs from the template's
// (its changed flag true) painted blue. The owner sets the table.
class ChiTietDongThungModelCoSo : public MoHinhBang
{
    Q_OBJECT
public:
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // A specification name typed in: the row takes the part's allowed specification of that
    // name (the standard one first) and its changed flag says whether it is the standard
    // one; a name no specification of the part has marks the row changed.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QColor mauNen(const QModelIndex &index) const;

protected:
    ChiTietDongThungModelCoSo(const CotLuoiThung &cot, QObject *parent);

private:
    const CotLuoiThung m_cot;
};

// Over MAU_DONG_THUNG_BAO_GIA_CHI_TIET (quotation lines).
class KD_ChiTietDongThungModel : public ChiTietDongThungModelCoSo
{
    Q_OBJECT
public:
    explicit KD_ChiTietDongThungModel(QObject *parent = nullptr);
};

// Over HD_DNGB_CHI_TIET_DONG_THUNG (price-proposal lines).
class KD_DNChiTietDongThungModel : public ChiTietDongThungModelCoSo
{
    Q_OBJECT
public:
    explicit KD_DNChiTietDongThungModel(QObject *parent = nullptr);
};

#endif
