/*
 * Lists parts sales not yet issued and repair orders not completed. The constructor's query fills
 * the list, and getSql supplies the search statement. The columns and that statement come from
 * TimPhieuDeNghiXuatKho, so a change there reaches this finder too.
 */
#include "timphieuxuattamno.h"

#include "timphieudenghixuatkho.h"

// Both halves of the UNION must give the same columns in the same order. The left join keeps a
// slip whose plate has no vehicle row.
TimPhieuXuatTamNo::TimPhieuXuatTamNo(QWidget *parent) : BaseFind(parent)
{
    // Sales not yet issued and orders not completed, with the vehicle's chassis number.
    setQuery(QStringLiteral(
        "SELECT PHIEU_BAN_VT.PHIEUBANVTID,PHIEU_BAN_VT.SOPHIEUID,PHIEU_BAN_VT.BIEN_SO,XE_SUA_CHUA.SO_KHUNG FROM "
        "PHIEU_BAN_VT left join XE_SUA_CHUA on XE_SUA_CHUA.BIEN_SO = PHIEU_BAN_VT.BIEN_SO where DA_XUAT_KHO =false "
        "UNION SELECT PHIEU_SUA_CHUA.PHIEUSUACHUAID,PHIEU_SUA_CHUA.SOPHIEUID,PHIEU_SUA_CHUA.BIEN_SO,"
        "XE_SUA_CHUA.SO_KHUNG FROM PHIEU_SUA_CHUA left join XE_SUA_CHUA on XE_SUA_CHUA.BIEN_SO = "
        "PHIEU_SUA_CHUA.BIEN_SO where HOAN_TAT = false"));
    TimPhieuDeNghiXuatKho::datCotPhieuMo(this);
}

QString TimPhieuXuatTamNo::getSql()
{
    return TimPhieuDeNghiXuatKho::sqlPhieuMo(QStringLiteral("PHIEU_BAN_VT.DA_XUAT_KHO = false"), false,
                                             QStringLiteral("PHIEUBANVTID"));
}

QString TimPhieuXuatTamNo::getHint()
{
    return QStringLiteral("Tìm số phiếu, biển số hoặc số khung");
}
