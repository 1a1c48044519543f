#ifndef CUSTOMPROXYMODEL_H
#define CUSTOMPROXYMODEL_H

#include "dinhdangcot.h"

#include <QIdentityProxyModel>

// Identity proxy (rows and columns one to one, edits pass through) that shows numbers
// with thousands separators and applies per-column alignments (see DinhDangCot).
class CustomProxyModel : public QIdentityProxyModel, public DinhDangCot
{
    Q_OBJECT
public:
    explicit CustomProxyModel(QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // A proxy over nguon, owned by cha, that shows dates as "dd/MM/yyyy" ("dd/MM/yyyy HH:mm"
    // with a time) and every other value as the source gives it.
    static CustomProxyModel *chiNgay(QAbstractItemModel *nguon, QObject *cha);
};

#endif
