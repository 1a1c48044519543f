/*
 * Prepares the vehicle-line and accessory tables for display: two builders wrap a source model in
 * a CustomProxyModel and fill its maps, keyed by column number, and a third function hides columns
 * on the view itself. Apart from BAOGIAID, columns are addressed by position, so a change to a
 * source table's column order must be repeated here.
 */
#include "luoixe.h"

#include "cotluoi.h"

#include "customproxymodel.h"

#include <QSqlTableModel>
#include <QTableView>

namespace LuoiXe {

CustomProxyModel *proxyDongXe(QAbstractItemModel *nguon, QObject *parent)
{
    auto *p = new CustomProxyModel(parent);
    p->mapText.insert(2, true);
    p->mapText.insert(3, true);
    for (int c = 0; c <= 8; ++c)
        p->mapAlign.insert(c, Qt::AlignCenter);
    for (int c = 9; c <= 11; ++c)
        p->mapAlign.insert(c, Qt::AlignRight | Qt::AlignVCenter);
    p->setSourceModel(nguon);
    return p;
}

CustomProxyModel *proxyPhuKien(QAbstractItemModel *nguon, QObject *parent)
{
    auto *p = new CustomProxyModel(parent);
    for (int c : {1, 3, 4, 5, 7})
        p->mapAlign.insert(c, Qt::AlignCenter);
    p->mapAlign.insert(9, Qt::AlignRight | Qt::AlignVCenter);
    p->setSourceModel(nguon);
    return p;
}

void anCotPhuKienDeNghi(QTableView *bang, const QSqlTableModel *nguon)
{
    for (int c : {0, 2, 7, 8, 9, 12, 13, 14, 15, 16, 17})
        bang->setColumnHidden(c, true);
    // Found by name; fieldIndex gives -1 when the model has no such field, and then there is
    // nothing to hide.
    const int baoGia = nguon->fieldIndex(QStringLiteral("BAOGIAID"));
    if (baoGia >= 0)
        bang->setColumnHidden(baoGia, true);
    // The accessory's name takes what the whole codes and figures leave.
    datCheDoCot(bang->horizontalHeader(), 3, QHeaderView::Stretch);
}

} // namespace LuoiXe
