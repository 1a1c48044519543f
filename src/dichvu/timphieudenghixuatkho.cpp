/*
 * Finds open parts sales and repair orders for an issue slip. The constructor shows a plain union
 * of both tables, while searches run on the statement from sqlPhieuMo, which also brings in the
 * chassis number. That statement and the layout in datCotPhieuMo are static so that another finder
 * can share them.
 */
#include "timphieudenghixuatkho.h"

TimPhieuDeNghiXuatKho::TimPhieuDeNghiXuatKho(QWidget *parent) : BaseFind(parent)
{
    // Sales not yet issued and orders not completed.
    setQuery(QStringLiteral(
        "SELECT PHIEU_BAN_VT.PHIEUBANVTID,PHIEU_BAN_VT.SOPHIEUID,PHIEU_BAN_VT.BIEN_SO FROM PHIEU_BAN_VT where "
        "DA_XUAT_KHO =false UNION SELECT PHIEU_SUA_CHUA.PHIEUSUACHUAID,PHIEU_SUA_CHUA.SOPHIEUID,"
        "PHIEU_SUA_CHUA.BIEN_SO FROM PHIEU_SUA_CHUA where HOAN_TAT = false"));
    datCotPhieuMo(this);
}

// The search columns carry the prefix "u.", so the finder's getSql must return a statement with
// that alias, as sqlPhieuMo does.
void TimPhieuDeNghiXuatKho::datCotPhieuMo(BaseFind *f)
{
    f->setReturnColumn(0);
    f->searchColumns << QStringLiteral("u.BIEN_SO") << QStringLiteral("u.SO_KHUNG") << QStringLiteral("u.SOPHIEUID");
    f->setTitle(QStringLiteral("Tìm phiếu đề nghị"));
    f->hideColumn(0);
    f->setHeader(1, QStringLiteral("Số phiếu"));
    f->setHeader(2, QStringLiteral("Biển số"));
    f->setHeader(3, QStringLiteral("Số khung"));
    f->setStretch(1);
    f->setStretch(2);
}

// The left joins keep a slip whose plate has no vehicle record; its chassis number is then null,
// and so is its plate when bienSoCuaXe is set. The search condition stands outside the union, so
// it is written once for both halves.
QString TimPhieuDeNghiXuatKho::sqlPhieuMo(const QString &dieuKienBan, bool bienSoCuaXe, const QString &tenId)
{
    const QString bienSo = QStringLiteral("%1.BIEN_SO");
    const QString xe = QStringLiteral("XE_SUA_CHUA");
    // The multi-argument arg replaces all markers in one pass, so the "%1" given for %5 survives
    // as the finder's own placeholder. With tenId "ID" the text starts "SELECT u.ID" and ends
    // "WHERE %1"; chained arg calls would fill that last marker too early.
    return QStringLiteral(
               "SELECT u.%1, u.SOPHIEUID, u.BIEN_SO, u.SO_KHUNG FROM ("
               "SELECT PHIEU_BAN_VT.PHIEUBANVTID AS %1, PHIEU_BAN_VT.SOPHIEUID, %2, XE_SUA_CHUA.SO_KHUNG "
               "FROM PHIEU_BAN_VT LEFT JOIN XE_SUA_CHUA ON XE_SUA_CHUA.BIEN_SO = PHIEU_BAN_VT.BIEN_SO "
               "WHERE %3 UNION "
               "SELECT PHIEU_SUA_CHUA.PHIEUSUACHUAID, PHIEU_SUA_CHUA.SOPHIEUID, %4, XE_SUA_CHUA.SO_KHUNG "
               "FROM PHIEU_SUA_CHUA LEFT JOIN XE_SUA_CHUA ON XE_SUA_CHUA.BIEN_SO = PHIEU_SUA_CHUA.BIEN_SO "
               "WHERE PHIEU_SUA_CHUA.HOAN_TAT = false) u WHERE %5")
        .arg(tenId, bienSo.arg(bienSoCuaXe ? xe : QStringLiteral("PHIEU_BAN_VT")), dieuKienBan,
             bienSo.arg(bienSoCuaXe ? xe : QStringLiteral("PHIEU_SUA_CHUA")), QStringLiteral("%1"));
}

QString TimPhieuDeNghiXuatKho::getSql()
{
    return sqlPhieuMo(QStringLiteral("PHIEU_BAN_VT.HOAN_TAT = false"), true, QStringLiteral("ID"));
}

QString TimPhieuDeNghiXuatKho::getHint()
{
    return QStringLiteral("Tìm số phiếu, biển số hoặc số khung");
}
