#ifndef QGROUPINGPROXYMODEL_H
#define QGROUPINGPROXYMODEL_H

#include <QAbstractProxyModel>
#include <QVector>

// Shows the rows of a table model as a tree: one top-level row per distinct shown value of
// the grouping column, in the order the values first appear, holding the source rows with
// that value in their source order. A group row shows its value in column 0.
class QGroupingProxyModel : public QAbstractProxyModel
{
    Q_OBJECT
public:
    explicit QGroupingProxyModel(QObject *parent = nullptr);

    void setSourceModel(QAbstractItemModel *model) override;
    // The column whose values group the rows (0 by default).
    void setModelColumn(int column);
    int modelColumn() const { return m_cot; }

    int groupCount() const { return m_nhom.size(); }
    // The value a group stands for (the source's edit value of its first row).
    QVariant groupValue(int group) const;
    // The group of a source row, -1 for a row the model lacks.
    int groupOf(int sourceRow) const;

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    bool hasChildren(const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex mapToSource(const QModelIndex &proxyIndex) const override;
    QModelIndex mapFromSource(const QModelIndex &sourceIndex) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    struct Nhom
    {
        QVariant giaTri;
        QString nhan;
        QVector<int> hang;
    };

    void dungLai();
    void nguonDoi(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QVector<int> &roles);

    int m_cot = 0;
    QVector<Nhom> m_nhom;
    QVector<int> m_nhomCuaHang;
    QVector<int> m_viTri;
    QVector<QMetaObject::Connection> m_ketNoi;
};

#endif
