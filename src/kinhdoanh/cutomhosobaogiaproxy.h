#ifndef CUTOMHOSOBAOGIAPROXY_H
#define CUTOMHOSOBAOGIAPROXY_H

#include <QIdentityProxyModel>

// The sales lists' look: the customer name (column 2) left, the rest centred, and rows
// striped white and light grey.
class CutomHoSoBaoGiaProxy : public QIdentityProxyModel
{
    Q_OBJECT
public:
    explicit CutomHoSoBaoGiaProxy(QObject *parent = nullptr);
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
};

#endif
