#include "timphieudenghixuatkho.h"

TimPhieuDeNghiXuatKho::TimPhieuDeNghiXuatKho(QWidget *parent) : BaseFind(parent)
{
    // Sales not yet issued and orders not completed.
    setQuery(QStringLiteral(
        "SELECT PHIEU_BAN_VT.PHIEUBANVTID,PHIEU_BAN_VT.SOPHIEUID,PHIEU_BAN_VT.BIEN_SO FROM PHIEU_BAN_VT where "
        "DA_XUAT_KHO =false UNION SELECT PHIEU_SUA_CHUA.PHIEUSUACHUAID,PHIEU_SUA_CHUA.SOPHIEUID,"
        "PHIEU_SUA_CHUA.BIEN_SO FROM PHIEU_SUA_CHUA where HOAN_TAT = false"));
    setReturnColumn(0);
    searchColumns << QStringLiteral("u.BIEN_SO") << QStringLiteral("u.SO_KHUNG") << QStringLiteral("u.SOPHIEUID");
    setTitle(QStringLiteral("Tìm phiếu đề nghị"));
    hideColumn(0);
    setStretch(1);
    setStretch(2);
}

QString TimPhieuDeNghiXuatKho::getSql()
{
    return QStringLiteral(
        "SELECT u.ID, u.SOPHIEUID, u.BIEN_SO, u.SO_KHUNG FROM ("
        "SELECT PHIEU_BAN_VT.PHIEUBANVTID AS ID, PHIEU_BAN_VT.SOPHIEUID, XE_SUA_CHUA.BIEN_SO, XE_SUA_CHUA.SO_KHUNG "
        "FROM PHIEU_BAN_VT LEFT JOIN XE_SUA_CHUA ON XE_SUA_CHUA.BIEN_SO = PHIEU_BAN_VT.BIEN_SO "
        "WHERE PHIEU_BAN_VT.HOAN_TAT = false UNION "
        "SELECT PHIEU_SUA_CHUA.PHIEUSUACHUAID, PHIEU_SUA_CHUA.SOPHIEUID, XE_SUA_CHUA.BIEN_SO, XE_SUA_CHUA.SO_KHUNG "
        "FROM PHIEU_SUA_CHUA LEFT JOIN XE_SUA_CHUA ON XE_SUA_CHUA.BIEN_SO = PHIEU_SUA_CHUA.BIEN_SO "
        "WHERE PHIEU_SUA_CHUA.HOAN_TAT = false) u WHERE %1");
}

QString TimPhieuDeNghiXuatKho::getHint()
{
    return QStringLiteral("Tìm số phiếu, biển số hoặc số khung");
}
