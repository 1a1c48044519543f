#ifndef CHAMCONGABTRACTMODEL_H
#define CHAMCONGABTRACTMODEL_H

#include <QAbstractTableModel>

class ChamCong;

// The day grid of one timesheet: day label, main code and overtime, edited in place in the
// timesheet's day cells.
class ChamCongAbtractModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit ChamCongAbtractModel(ChamCong *chamCong, QObject *parent = nullptr);
    ~ChamCongAbtractModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    ChamCong *chamCong;

signals:
    // A day's code or coefficient changed.
    void thayDoiHeSo(int row);
    // A typed code or overtime was refused (nothing changed); the text names what is valid.
    void tuChoi(const QString &loi);
};

#endif
