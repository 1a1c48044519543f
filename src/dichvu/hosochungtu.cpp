#include "hosochungtu.h"

#include <QDebug>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQueryModel>

HoSoChungTu::HoSoChungTu(const QString &mau, const QString &dieuKienGoc, const QStringList &cotTim,
                         const QStringList &tieuDe, int cotDauTieuDe)
    : HoSoChungTu(mau, DQWhere(dieuKienGoc), cotTim, tieuDe, cotDauTieuDe)
{
}

HoSoChungTu::HoSoChungTu(const QString &mau, const DQWhere &dieuKienGoc, const QStringList &cotTim,
                         const QStringList &tieuDe, int cotDauTieuDe)
    : m_model(new QSqlQueryModel(nullptr)), m_truyVan(mau), m_goc(dieuKienGoc), m_cotTim(cotTim),
      m_tieuDe(tieuDe), m_cotDau(cotDauTieuDe)
{
}

HoSoChungTu::~HoSoChungTu() { delete m_model; }

QStringList HoSoChungTu::cotTimPhieu()
{
    return {QStringLiteral("BIEN_SO"), QStringLiteral("TEN_KH"), QStringLiteral("SOPHIEUID")};
}

DQWhere HoSoChungTu::dieuKien(const QString &goc, const QStringList &cotTim, const QString &timKiem)
{
    return dieuKien(DQWhere(goc), cotTim, timKiem);
}

DQWhere HoSoChungTu::dieuKien(const DQWhere &dk, const QStringList &cotTim, const QString &timKiem)
{
    if (timKiem.isEmpty() || cotTim.isEmpty())
        return dk;
    const QString mau = QLatin1Char('%') + timKiem + QLatin1Char('%');
    DQWhere tim(cotTim.first(), QStringLiteral("like"), mau);
    for (int i = 1; i < cotTim.size(); ++i)
        tim = tim || DQWhere(cotTim.at(i), QStringLiteral("like"), mau);
    return dk && tim;
}

bool HoSoChungTu::lietKe(const QString &timKiem)
{
    return lietKe(dieuKien(m_goc, m_cotTim, timKiem));
}

bool HoSoChungTu::lietKe(const DQWhere &dk)
{
    QString sqlDk;
    QVariantList binds;
    QString loi;
    if (!dk.toSql(QSqlDatabase::database().driver(), &sqlDk, &binds, &loi)) {
        qWarning() << "HoSoChungTu:" << loi;
        m_model->clear();
        return false;
    }
    const bool ok = m_truyVan.chay(m_model, sqlDk, binds);
    qDebug().noquote() << m_truyVan.cauLenh();
    datTieuDe();
    return ok;
}

bool HoSoChungTu::chayLai()
{
    const bool ok = m_truyVan.chayLai(m_model);
    if (!ok)
        m_model->clear();
    datTieuDe();
    return ok;
}

double HoSoChungTu::tong(int cot) const
{
    while (m_model->canFetchMore())
        m_model->fetchMore();
    double t = 0;
    for (int r = 0; r < m_model->rowCount(); ++r)
        t += m_model->index(r, cot).data().toDouble();
    return t;
}

void HoSoChungTu::datTieuDe(const QStringList &tieuDe)
{
    m_tieuDe = tieuDe;
    datTieuDe();
}

void HoSoChungTu::datTieuDe()
{
    for (int i = 0; i < m_tieuDe.size(); ++i)
        m_model->setHeaderData(m_cotDau + i, Qt::Horizontal, m_tieuDe.at(i));
}
