#ifndef KD_HDDNGBCHITIETDINHKEMMODEL_H
#define KD_HDDNGBCHITIETDINHKEMMODEL_H

#include "hddngbchitietdinhkem.h"
#include "mohinhbanghi.h"

// The accessory rows of one price proposal as records: quantity and unit price can be
// changed (the amount follows), rows marked for deletion, and every row saved by its
// pending action.
class KD_HDDNGBChiTietDinhKemModel : public MoHinhBanGhi<HDDNGBChiTietDinhKem>
{
    Q_OBJECT
public:
    explicit KD_HDDNGBChiTietDinhKemModel(const QString &deNghiGiaBanId, QObject *parent = nullptr);
    ~KD_HDDNGBChiTietDinhKemModel() override;

    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // One row per accessory and vehicle model of the proposal; false for an empty code or a
    // failed statement.
    bool loadChiTiet(const QString &deNghiGiaBanId);
    // Every row's pending action in order; deleted rows leave the list. Stops at the first
    // failure.
    bool capNhatChiTiet();
    // Marks the row for deletion at the next save.
    bool xoaChiTiet(int row);
    void setListChiTiet(const DanhSach &list);

private:
    QString m_deNghiGiaBanId;
};

#endif
