/*
 * Presents a flat table as a tree of two levels, where source rows showing the same text in column
 * m_cot become children of one group row. dungLai builds three tables in one pass: m_nhom lists
 * the source rows of each group, while m_nhomCuaHang and m_viTri give each source row its group
 * and its place there. mapToSource reads the first and mapFromSource the other two, so they must
 * be rebuilt together, inside a model reset. Changes of the source's shape or of the grouping
 * column rebuild everything; other changes of data are passed on row by row.
 */
#include "qgroupingproxymodel.h"

#include <QHash>

// Group rows carry internal id 0; a row inside group g carries g + 1.

QGroupingProxyModel::QGroupingProxyModel(QObject *parent) : QAbstractProxyModel(parent) {}

void QGroupingProxyModel::setSourceModel(QAbstractItemModel *model)
{
    beginResetModel();
    // Only the handles kept here are cut, so the connections the base class made to the source are
    // left alone.
    for (const auto &c : qAsConst(m_ketNoi))
        disconnect(c);
    m_ketNoi.clear();
    QAbstractProxyModel::setSourceModel(model);
    if (model) {
        // Any change of the source's shape regroups everything.
        const auto batDau = [this] { beginResetModel(); };
        // The tables are rebuilt before the reset ends, because views read the model again as soon
        // as endResetModel signals.
        const auto ketThuc = [this] {
            dungLai();
            endResetModel();
        };
        using M = QAbstractItemModel;
        // The signals are connected in pairs: each one sent before a change opens a reset that its
        // partner closes. One without the other would leave a reset open or close one never begun.
        m_ketNoi << connect(model, &M::modelAboutToBeReset, this, batDau)
                 << connect(model, &M::modelReset, this, ketThuc)
                 << connect(model, &M::layoutAboutToBeChanged, this, batDau)
                 << connect(model, &M::layoutChanged, this, ketThuc)
                 << connect(model, &M::rowsAboutToBeInserted, this, batDau)
                 << connect(model, &M::rowsInserted, this, ketThuc)
                 << connect(model, &M::rowsAboutToBeRemoved, this, batDau)
                 << connect(model, &M::rowsRemoved, this, ketThuc)
                 << connect(model, &M::rowsAboutToBeMoved, this, batDau)
                 << connect(model, &M::rowsMoved, this, ketThuc)
                 << connect(model, &M::columnsAboutToBeInserted, this, batDau)
                 << connect(model, &M::columnsInserted, this, ketThuc)
                 << connect(model, &M::columnsAboutToBeRemoved, this, batDau)
                 << connect(model, &M::columnsRemoved, this, ketThuc)
                 << connect(model, &M::columnsAboutToBeMoved, this, batDau)
                 << connect(model, &M::columnsMoved, this, ketThuc)
                 << connect(model, &M::dataChanged, this, &QGroupingProxyModel::nguonDoi)
                 << connect(model, &M::headerDataChanged, this, &M::headerDataChanged);
    }
    // Runs for a null model too, and then just empties the tables.
    dungLai();
    endResetModel();
}

void QGroupingProxyModel::setModelColumn(int column)
{
    if (column == m_cot)
        return;
    beginResetModel();
    m_cot = column;
    dungLai();
    endResetModel();
}

// Reads the top-level rows once. If the column shows A, B, A, the groups are A with rows 0 and 2
// and B with row 1; m_nhomCuaHang becomes 0, 1, 0 and m_viTri 0, 0, 1.
void QGroupingProxyModel::dungLai()
{
    m_nhom.clear();
    m_nhomCuaHang.clear();
    m_viTri.clear();
    const QAbstractItemModel *m = sourceModel();
    if (!m)
        return;
    const int n = m->rowCount();
    m_nhomCuaHang.resize(n);
    m_viTri.resize(n);
    QHash<QString, int> theoNhan;
    for (int r = 0; r < n; ++r) {
        const QModelIndex i = m->index(r, m_cot);
        const QString nhan = i.data(Qt::DisplayRole).toString();
        auto it = theoNhan.find(nhan);
        // Groups stand in the order their text first appears. The first row also supplies the
        // group's edit value, so rows that look alike share a group even if their edit values
        // differ.
        if (it == theoNhan.end()) {
            Nhom g;
            g.giaTri = i.data(Qt::EditRole);
            g.nhan = nhan;
            m_nhom.append(g);
            it = theoNhan.insert(nhan, m_nhom.size() - 1);
        }
        // Taken only after the append above, which may move the groups in memory.
        Nhom &g = m_nhom[it.value()];
        m_nhomCuaHang[r] = it.value();
        // The size before the append is the position this row is about to get.
        m_viTri[r] = g.hang.size();
        g.hang.append(r);
    }
}

void QGroupingProxyModel::nguonDoi(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                                   const QVector<int> &roles)
{
    // Rows below the source's top level are not part of this model.
    if (topLeft.parent().isValid())
        return;
    // A change that touches the grouping column can move rows between groups. With m_cot 2, a
    // change of columns 1 to 3 regroups, while one of columns 3 to 5 does not.
    if (topLeft.column() <= m_cot && bottomRight.column() >= m_cot) {
        beginResetModel();
        dungLai();
        endResetModel();
        return;
    }
    // Neighbouring source rows may lie in different groups, and one dataChanged range must stay
    // under a single parent, so each row is reported by itself.
    for (int r = topLeft.row(); r <= bottomRight.row(); ++r) {
        const QModelIndex a = mapFromSource(sourceModel()->index(r, topLeft.column()));
        const QModelIndex b = mapFromSource(sourceModel()->index(r, bottomRight.column()));
        if (a.isValid() && b.isValid())
            emit dataChanged(a, b, roles);
    }
}

QVariant QGroupingProxyModel::groupValue(int group) const
{
    return group >= 0 && group < m_nhom.size() ? m_nhom.at(group).giaTri : QVariant();
}

// Gives -1 for a row outside the source.
int QGroupingProxyModel::groupOf(int sourceRow) const
{
    return sourceRow >= 0 && sourceRow < m_nhomCuaHang.size() ? m_nhomCuaHang.at(sourceRow) : -1;
}

QModelIndex QGroupingProxyModel::index(int row, int column, const QModelIndex &parent) const
{
    if (row < 0 || column < 0 || column >= columnCount())
        return QModelIndex();
    if (!parent.isValid())
        return row < m_nhom.size() ? createIndex(row, column, quintptr(0)) : QModelIndex();
    // Only a group row has children, and only under its first column, as Qt's tree models do by
    // convention; rowCount applies the same test.
    if (parent.internalId() != 0 || parent.column() != 0 || parent.row() >= m_nhom.size())
        return QModelIndex();
    if (row >= m_nhom.at(parent.row()).hang.size())
        return QModelIndex();
    // The added 1 keeps the children of group 0 apart from group rows: they carry 1, and parent()
    // takes it off again.
    return createIndex(row, column, quintptr(parent.row() + 1));
}

QModelIndex QGroupingProxyModel::parent(const QModelIndex &child) const
{
    if (!child.isValid() || child.internalId() == 0)
        return QModelIndex();
    // A parent is given in column 0 whatever the child's column, matching the indexes that index()
    // accepts as parents.
    return createIndex(int(child.internalId() - 1), 0, quintptr(0));
}

int QGroupingProxyModel::rowCount(const QModelIndex &parent) const
{
    if (!parent.isValid())
        return m_nhom.size();
    if (parent.internalId() == 0 && parent.column() == 0 && parent.row() < m_nhom.size())
        return m_nhom.at(parent.row()).hang.size();
    return 0;
}

int QGroupingProxyModel::columnCount(const QModelIndex &) const
{
    return sourceModel() ? sourceModel()->columnCount() : 0;
}

bool QGroupingProxyModel::hasChildren(const QModelIndex &parent) const { return rowCount(parent) > 0; }

// A group row stands for no single source row and gives an invalid index. In the A, B, A example,
// child 1 of group 0 gives source row 2.
QModelIndex QGroupingProxyModel::mapToSource(const QModelIndex &proxyIndex) const
{
    if (!sourceModel() || !proxyIndex.isValid() || proxyIndex.internalId() == 0)
        return QModelIndex();
    const int g = int(proxyIndex.internalId() - 1);
    if (g >= m_nhom.size() || proxyIndex.row() >= m_nhom.at(g).hang.size())
        return QModelIndex();
    return sourceModel()->index(m_nhom.at(g).hang.at(proxyIndex.row()), proxyIndex.column());
}

QModelIndex QGroupingProxyModel::mapFromSource(const QModelIndex &sourceIndex) const
{
    if (!sourceIndex.isValid() || sourceIndex.parent().isValid() || sourceIndex.row() >= m_nhomCuaHang.size())
        return QModelIndex();
    const int r = sourceIndex.row();
    // The reverse lookup needs no search, as both tables are indexed by source row.
    return createIndex(m_viTri.at(r), sourceIndex.column(), quintptr(m_nhomCuaHang.at(r) + 1));
}

QVariant QGroupingProxyModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    if (index.internalId() == 0) {
        // Group rows are answered here because they have no source index to ask; their text stands
        // in the first column and their other columns are empty.
        if (index.column() != 0 || index.row() >= m_nhom.size())
            return QVariant();
        if (role == Qt::DisplayRole)
            return m_nhom.at(index.row()).nhan;
        if (role == Qt::EditRole)
            return m_nhom.at(index.row()).giaTri;
        return QVariant();
    }
    // Rows inside a group get their values from the source, through mapToSource.
    return QAbstractProxyModel::data(index, role);
}

Qt::ItemFlags QGroupingProxyModel::flags(const QModelIndex &index) const
{
    // Set here because a group row maps to no source index from which flags could be taken.
    if (index.isValid() && index.internalId() == 0)
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    return QAbstractProxyModel::flags(index);
}

QVariant QGroupingProxyModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Columns match the source's one to one, so their captions are taken over. Row numbers start
    // again in each group, so a vertical header gets nothing.
    if (orientation == Qt::Horizontal && sourceModel())
        return sourceModel()->headerData(section, orientation, role);
    return QVariant();
}
