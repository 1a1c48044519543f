#ifndef HOSODICHVU_H
#define HOSODICHVU_H

#include "hosochungtu.h"

class CustomProxyModel;
class QMenu;
class QPoint;
class QTableView;

// A document register list shown through a proxy in a grid whose key column is hidden.
class HoSoDichVu : public HoSoChungTu
{
public:
    HoSoDichVu(const QString &mau, const DQWhere &coSo, const QStringList &cotTim);
    ~HoSoDichVu();

    // The view over the proxy, key column hidden, titles from column 1 on.
    void ganVao(QTableView *view, const QStringList &tieuDe);
    // Pops the row menu up at the row header's point and makes that row current.
    static void moMenu(QTableView *view, QMenu *menu, const QPoint &pos);

    CustomProxyModel *proxy() const { return m_proxy; }

private:
    CustomProxyModel *m_proxy;
};

#endif
