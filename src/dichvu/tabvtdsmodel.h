#ifndef TABVTDSMODEL_H
#define TABVTDSMODEL_H

#include <QSqlTableModel>

class Vtpt;

// Body or paint material lines of a service quotation (PHIEU_BAO_GIA_VT_DS), addressed by
// column position; priced at the part's current sale price, without discount.
class TabVtDSModel : public QSqlTableModel
{
    Q_OBJECT
public:
    explicit TabVtDSModel(QObject *parent = nullptr);
    ~TabVtDSModel() override;

    qint64 tinhTongTien();
    qint64 tongGiaVon() const { return m_tongGiaVon; }
    void capNhatThanhTien(int row, float soLuong, float giam);

    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

signals:
    void thanhTienThayDoi(int thanhTien);

private:
    bool ghi(int row, int column, const QVariant &value);
    Vtpt *m_vtpt;
    qint64 m_tongGiaVon = 0;
};

#endif
