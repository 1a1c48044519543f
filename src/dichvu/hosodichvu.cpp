#include "hosodichvu.h"

#include "customproxymodel.h"

#include <QDebug>
#include <QHeaderView>
#include <QMenu>
#include <QSqlDriver>
#include <QSqlQueryModel>
#include <QTableView>

HoSoDichVu::HoSoDichVu(const QString &mau, const DQWhere &coSo, const QStringList &cotTim)
    : m_model(new QSqlQueryModel(nullptr)), m_proxy(new CustomProxyModel(nullptr)), m_coSo(coSo), m_cotTim(cotTim),
      m_truyVan(mau)
{
    m_proxy->setSourceModel(m_model);
}

HoSoDichVu::~HoSoDichVu()
{
    delete m_proxy;
    delete m_model;
}

DQWhere HoSoDichVu::dieuKienTim(const DQWhere &coSo, const QStringList &cotTim, const QString &timKiem)
{
    if (timKiem.isEmpty() || cotTim.isEmpty())
        return coSo;
    const QString mau = QLatin1Char('%') + timKiem + QLatin1Char('%');
    DQWhere hoac(cotTim.first(), QStringLiteral("like"), mau);
    for (int i = 1; i < cotTim.size(); ++i)
        hoac = hoac || DQWhere(cotTim.at(i), QStringLiteral("like"), mau);
    return coSo && hoac;
}

bool HoSoDichVu::lietKe(const QString &timKiem)
{
    QString sqlDk;
    QVariantList binds;
    QString loi;
    if (!dieuKienTim(m_coSo, m_cotTim, timKiem).toSql(QSqlDatabase::database().driver(), &sqlDk, &binds, &loi)) {
        qWarning() << "HoSoDichVu:" << loi;
        m_model->clear();
        return false;
    }
    const bool ok = m_truyVan.chay(m_model, sqlDk, binds);
    datTieuDe();
    return ok;
}

bool HoSoDichVu::chayLai()
{
    const bool ok = m_truyVan.chayLai(m_model);
    datTieuDe();
    return ok;
}

double HoSoDichVu::tong(int cot)
{
    while (m_model->canFetchMore())
        m_model->fetchMore();
    double t = 0;
    for (int r = 0; r < m_model->rowCount(); ++r)
        t += m_model->index(r, cot).data().toDouble();
    return t;
}

void HoSoDichVu::ganVao(QTableView *view, const QStringList &tieuDe)
{
    m_tieuDe = tieuDe;
    datTieuDe();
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

void HoSoDichVu::datTieuDe()
{
    for (int c = 0; c < m_tieuDe.size(); ++c)
        m_model->setHeaderData(c + 1, Qt::Horizontal, m_tieuDe.at(c));
}
