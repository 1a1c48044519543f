#ifndef HOSODICHVU_H
#define HOSODICHVU_H

#include "hosochungtu.h"

#include <QPointer>

class CustomProxyModel;
class QMenu;
class QModelIndex;
class QPoint;
class QTableView;

// A document register list shown through a proxy in a grid whose key column is hidden.
class HoSoDichVu : public HoSoChungTu
{
public:
    HoSoDichVu(const QString &mau, const DQWhere &coSo, const QStringList &cotTim);
    ~HoSoDichVu();

    // The view over the proxy, key column hidden, titles from column 1 on; the header is
    // styled unless toMau is false. The view goes with the list, before its proxy, so that it
    // never has to be given another model.
    void ganVao(QTableView *view, const QStringList &tieuDe, bool toMau = true);
    // Every shown column sized to its contents except cotGian, which stretches.
    static void coCot(QTableView *view, int cotGian);

    // The slip registers' grids (HoSoChungTu::cauLenhPhieuSC / cauLenhPhieuBan): titles,
    // short columns centred, the amount right-aligned, the plate shown as text.
    static QStringList tieuDePhieu(bool laBan);
    void canPhieu(bool laBan);
    // Pops the row menu up at the row header's point and makes that row current; a selection
    // holding the row stays, otherwise the row is selected alone (chonDongMenu).
    static void moMenu(QTableView *view, QMenu *menu, const QPoint &pos);

    // The list's row behind a row of the view.
    int dongNguon(const QModelIndex &viewIndex) const;
    QVariant oNguon(const QModelIndex &viewIndex, int cot) const;

    // Asks "Hủy trạng thái hoàn thành" about the slip of the row (number in column 1); on
    // "Yes" the slip (key in column 0; a parts sale when laBan) is no longer completed, its
    // completion time kept. The list is read again whatever the answer.
    void huyHoanTat(const QModelIndex &viewIndex, bool laBan);

    CustomProxyModel *proxy() const { return m_proxy; }

private:
    CustomProxyModel *m_proxy;
    QPointer<QTableView> m_view;
};

#endif
