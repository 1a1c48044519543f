#include "hosodichvu.h"

#include "customproxymodel.h"

#include <QHeaderView>
#include <QMenu>
#include <QSqlQueryModel>
#include <QTableView>

HoSoDichVu::HoSoDichVu(const QString &mau, const DQWhere &coSo, const QStringList &cotTim)
    : HoSoChungTu(mau, coSo, cotTim), m_proxy(new CustomProxyModel(nullptr))
{
    m_proxy->setSourceModel(model());
}

HoSoDichVu::~HoSoDichVu() { delete m_proxy; }

void HoSoDichVu::ganVao(QTableView *view, const QStringList &tieuDe)
{
    datTieuDe(tieuDe);
    view->setModel(m_proxy);
    view->hideColumn(0);
    view->horizontalHeader()->setStyleSheet(QStringLiteral("QHeaderView::section { background-color:#b3b3ff }"));
}

void HoSoDichVu::moMenu(QTableView *view, QMenu *menu, const QPoint &pos)
{
    menu->popup(view->viewport()->mapToGlobal(pos));
    const QModelIndex i = view->indexAt(pos);
    if (i.isValid())
        view->setCurrentIndex(i);
}
