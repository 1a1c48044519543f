#ifndef QCONDITIONALDECORATIONPROXYMODEL_H
#define QCONDITIONALDECORATIONPROXYMODEL_H

#include <QIdentityProxyModel>
#include <QMap>

class QConditionalDecoration;

// An identity proxy that adds the icons and colours of one QConditionalDecoration per
// column; every other value passes through unchanged.
class QConditionalDecorationProxyModel : public QIdentityProxyModel
{
    Q_OBJECT
public:
    explicit QConditionalDecorationProxyModel(QObject *parent = nullptr);
    ~QConditionalDecorationProxyModel() override;

    // Takes ownership; replaces (and deletes) an earlier decoration of the column.
    void addDecoration(int column, QConditionalDecoration *decoration);
    void removeDecoration(int column);
    QConditionalDecoration *decoration(int column) const;

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    QMap<int, QConditionalDecoration *> m_trangTri;
};

#endif
