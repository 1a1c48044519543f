#ifndef KD_BGCHITIETDONGTHUNGMODEL_H
#define KD_BGCHITIETDONGTHUNGMODEL_H

#include "bangbaogiachitiet.h"
#include "mohinhbanghi.h"

// The body parts of one quotation line (MAU_DONG_THUNG_BAO_GIA_CHI_TIET of one quotation,
// model and template) as records; the specification of a part can be changed and the rows
// written back by their pending actions.
class KD_BGChiTietDongThungModel : public MoHinhBanGhi<MauDongThungBaoGiaChiTiet>
{
    Q_OBJECT
public:
    explicit KD_BGChiTietDongThungModel(QObject *parent = nullptr);
    ~KD_BGChiTietDongThungModel() override;

    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // Replaces the rows; reads nothing while the quotation or the model code is empty.
    void loadChiTiet(const QString &baoGiaId, const QString &modelXeId, const QString &dongThungId);
    // Each row's pending action in order; stops at the first failure.
    bool capNhatChiTiet();
    void lamMoi();

private:
    QString m_modelXeId;
    QString m_baoGiaId;
    QString m_dongThungId;
};

#endif
