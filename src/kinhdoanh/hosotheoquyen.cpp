/*
 * Builds and runs the search shared by two document lists, and keeps their common header layout in
 * the settings. chay() assembles the condition and its values side by side, then hands both to
 * TruyVanDanhSach, which fills the model or reports the error.
 */
#include "hosotheoquyen.h"

#include "common.h"
#include "danhsachkhachhang.h"
#include "dqwhere.h"

#include <QHeaderView>
#include <QSettings>
#include <QSqlQueryModel>

namespace {
const char *const khoaGeo = "TRHSBAOGIASTATE";
const char *const khoaState = "FHSBAOGIASTATE";
} // namespace

namespace HoSoTheoQuyen {

bool chay(QSqlQueryModel *model, const QString &cauChon, const QString &bang, const QString &cotMa,
          const QString &cotNguoiTao, const QString &cotNgay, const QString &timKiem, bool admin)
{
    // Table and column names are joined in as text because identifiers cannot be bound, so callers
    // must pass fixed names.
    QString dk = bang + QLatin1Char('.') + cotMa + QStringLiteral(" LIKE ?");
    QVariantList giaTri{DQWhere::mauChua(timKiem)};
    if (!admin) {
        // The brackets keep the OR inside the search condition; without them an assigned
        // customer's documents would appear whatever was searched for.
        dk += QStringLiteral(" AND (") + bang + QLatin1Char('.') + cotNguoiTao + QStringLiteral(" = ? OR ") + bang
              + QStringLiteral(".KHID IN (SELECT NHAN_VIEN_TIEP_XUC.KHID FROM NHAN_VIEN_TIEP_XUC WHERE "
                               "NHAN_VIEN_TIEP_XUC.USERNAME = ?))");
        // Values follow the order of the question marks: the search pattern, the creator, the
        // assigned user. That makes three here, one for an administrator.
        giaTri << Common::currentUserName << Common::currentUserName;
    }
    TruyVanDanhSach truyVan(cauChon + QStringLiteral(" WHERE %1 ORDER BY ") + bang + QLatin1Char('.') + cotNgay
                            + QStringLiteral(" DESC"));
    if (truyVan.chay(model, dk, giaTri))
        return true;
    truyVan.baoLoi();
    return false;
}

void napBoCuc(QHeaderView *h)
{
    QSettings s(QStringLiteral("Qelvo"), QStringLiteral("Qelvo"));
    // On a first run the stored value is an empty array, which Qt rejects, leaving the header as
    // it is.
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
