#ifndef LUOIXE_H
#define LUOIXE_H

class CustomProxyModel;
class QAbstractItemModel;
class QObject;
class QSqlTableModel;
class QTableView;

// The formatting proxies of the vehicle-line and accessory tables that the quotation, the
// proposal and the contract terms show alike.
namespace LuoiXe {

// Lines: columns 2 and 3 as plain text, 0 to 8 centred, 9 to 11 right-aligned.
CustomProxyModel *proxyDongXe(QAbstractItemModel *nguon, QObject *parent);
// Accessories: columns 1, 3, 4, 5 and 7 centred, 9 right-aligned.
CustomProxyModel *proxyPhuKien(QAbstractItemModel *nguon, QObject *parent);
// Hides the keys and internal figures of a proposal's accessory lines (nguon), the quotation
// each line came from too.
void anCotPhuKienDeNghi(QTableView *bang, const QSqlTableModel *nguon);

} // namespace LuoiXe

#endif
