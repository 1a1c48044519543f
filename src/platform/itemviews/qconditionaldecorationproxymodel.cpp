/*
 * Lays the icons and colours of a column's QConditionalDecoration over the source model; where the
 * decoration has nothing to say, the source's own value for the role shows through.
 */
#include "qconditionaldecorationproxymodel.h"
#include "qconditionaldecoration.h"

QConditionalDecorationProxyModel::QConditionalDecorationProxyModel(QObject *parent) : QIdentityProxyModel(parent) {}

QConditionalDecorationProxyModel::~QConditionalDecorationProxyModel()
{
    qDeleteAll(m_trangTri);
}

void QConditionalDecorationProxyModel::addDecoration(int column, QConditionalDecoration *decoration)
{
    QConditionalDecoration *cu = m_trangTri.value(column);
    // Adding the same object again must stop here, or the delete below would free the decoration
    // about to be stored.
    if (cu == decoration)
        return;
    delete cu;
    if (decoration)
        m_trangTri.insert(column, decoration);
    else
        m_trangTri.remove(column);
    // Without rows there is no valid index to report, and nothing on screen to refresh.
    if (rowCount() > 0 && column < columnCount())
        emit dataChanged(index(0, column), index(rowCount() - 1, column),
                         {Qt::DecorationRole, Qt::BackgroundRole, Qt::ForegroundRole});
}

void QConditionalDecorationProxyModel::removeDecoration(int column) { addDecoration(column, nullptr); }

QConditionalDecoration *QConditionalDecorationProxyModel::decoration(int column) const
{
    return m_trangTri.value(column);
}

QVariant QConditionalDecorationProxyModel::data(const QModelIndex &index, int role) const
{
    if (role == Qt::DecorationRole || role == Qt::BackgroundRole || role == Qt::ForegroundRole) {
        if (const QConditionalDecoration *d = m_trangTri.value(index.column())) {
            // Conditions see the displayed value, so a number the source shows as "1,000" has to
            // be matched in that form.
            const QVariant v = d->decoration(QIdentityProxyModel::data(index, Qt::DisplayRole), role);
            if (v.isValid())
                return v;
        }
    }
    return QIdentityProxyModel::data(index, role);
}
