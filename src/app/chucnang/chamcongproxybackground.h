#ifndef CHAMCONGPROXYBACKGROUND_H
#define CHAMCONGPROXYBACKGROUND_H

#include <QIdentityProxyModel>

// Colours the background of rows 1, 7 and 12; everything else passes through.
class ChamCongProxyBackground : public QIdentityProxyModel
{
    Q_OBJECT
public:
    explicit ChamCongProxyBackground(QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
};

#endif
