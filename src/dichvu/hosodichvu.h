#ifndef HOSODICHVU_H
#define HOSODICHVU_H

#include "danhsachkhachhang.h"
#include "dqwhere.h"

#include <QStringList>

class CustomProxyModel;
class QMenu;
class QPoint;
class QSqlQueryModel;
class QTableView;

// One grid of a service register: a list statement whose condition is "%1", its base filter
// and the columns a search compares. The search text is bound, never pasted; the last
// statement with its values is kept, so a re-query after a document closes shows the same list.
class HoSoDichVu
{
public:
    HoSoDichVu(const QString &mau, const DQWhere &coSo, const QStringList &cotTim);
    ~HoSoDichVu();
    HoSoDichVu(const HoSoDichVu &) = delete;
    HoSoDichVu &operator=(const HoSoDichVu &) = delete;

    // The base filter, and when the text is not empty: any compared column contains it.
    static DQWhere dieuKienTim(const DQWhere &coSo, const QStringList &cotTim, const QString &timKiem);

    // Lists the rows of the base filter that match the text; a failed statement leaves it empty.
    bool lietKe(const QString &timKiem);
    bool chayLai();
    // The sum of the column over every row of the list, not only the rows fetched so far.
    double tong(int cot);

    // The view over the proxy, key column hidden, titles from column 1 on.
    void ganVao(QTableView *view, const QStringList &tieuDe);
    // Pops the row menu up at the row header's point and makes that row current.
    static void moMenu(QTableView *view, QMenu *menu, const QPoint &pos);

    QSqlQueryModel *model() const { return m_model; }
    CustomProxyModel *proxy() const { return m_proxy; }
    const TruyVanDanhSach &truyVan() const { return m_truyVan; }

private:
    void datTieuDe();

    QSqlQueryModel *m_model;
    CustomProxyModel *m_proxy;
    DQWhere m_coSo;
    QStringList m_cotTim;
    QStringList m_tieuDe;
    TruyVanDanhSach m_truyVan;
};

#endif
