#ifndef DANHSACHCHAMCONGABSTRACTMODEL_H
#define DANHSACHCHAMCONGABSTRACTMODEL_H

#include <QAbstractTableModel>
#include <QVector>

// Every timesheet row of a pay period, every column of CHAMCONG, read only, no headers.
class DanhSachChamCongAbstractModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit DanhSachChamCongAbstractModel(int kyId);
    ~DanhSachChamCongAbstractModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    int m_kyId;
    // The rows, read once: no statement of the connection is kept.
    QVector<QVector<QVariant>> m_dong;
    int m_soCot = 0;
};

#endif
