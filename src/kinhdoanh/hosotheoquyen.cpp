#include "hosotheoquyen.h"

#include "common.h"
#include "dqwhere.h"

#include <QHeaderView>
#include <QSettings>
#include <QSqlQuery>
#include <QSqlQueryModel>

namespace {
const char *const khoaGeo = "TRHSBAOGIASTATE";
const char *const khoaState = "FHSBAOGIASTATE";
} // namespace

namespace HoSoTheoQuyen {

void chay(QSqlQueryModel *model, const QString &cauChon, const QString &bang, const QString &cotMa,
          const QString &cotNguoiTao, const QString &cotNgay, const QString &timKiem, bool admin)
{
    QString sql = cauChon + QStringLiteral(" WHERE ") + bang + QLatin1Char('.') + cotMa + QStringLiteral(" LIKE ?");
    if (!admin)
        sql += QStringLiteral(" AND (") + bang + QLatin1Char('.') + cotNguoiTao + QStringLiteral(" = ? OR ") + bang
               + QStringLiteral(".KHID IN (SELECT NHAN_VIEN_TIEP_XUC.KHID FROM NHAN_VIEN_TIEP_XUC WHERE "
                                "NHAN_VIEN_TIEP_XUC.USERNAME = ?))");
    sql += QStringLiteral(" ORDER BY ") + bang + QLatin1Char('.') + cotNgay + QStringLiteral(" DESC");
    QSqlQuery q(QSqlDatabase::database());
    q.prepare(sql);
    q.addBindValue(DQWhere::mauChua(timKiem));
    if (!admin) {
        q.addBindValue(Common::currentUserName);
        q.addBindValue(Common::currentUserName);
    }
    // A failing query shows no rows; the next search or F5 runs it again.
    q.exec();
    model->setQuery(q);
}

void napBoCuc(QHeaderView *h)
{
    QSettings s(QStringLiteral("Qelvo"), QStringLiteral("Qelvo"));
    h->restoreGeometry(s.value(QLatin1String(khoaGeo)).toByteArray());
    h->restoreState(s.value(QLatin1String(khoaState)).toByteArray());
}

void luuBoCuc(QHeaderView *h)
{
    QSettings s(QStringLiteral("Qelvo"), QStringLiteral("Qelvo"));
    s.setValue(QLatin1String(khoaGeo), h->saveGeometry());
    s.setValue(QLatin1String(khoaState), h->saveState());
}

} // namespace HoSoTheoQuyen
