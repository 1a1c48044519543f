/*
 * Sets BaseFind up to look for suppliers, with the statement in getSql and the titles in datCot
 * matched by position: a column added to one needs its place in the other.
 */
#include "timnhacungcap.h"

TimNhaCungCap::TimNhaCungCap(QWidget *parent) : BaseFind(parent)
{
    // This call stays ahead of datCot, because a title needs its column to exist.
    napDanhSachDau(10);
    setReturnColumn(0);
    searchColumns << QStringLiteral("NCCID") << QStringLiteral("TEN_KH") << QStringLiteral("MST");
    setTitle(QStringLiteral("Tìm nhà cung cấp"));
    datCot({{QStringLiteral("Mã NCC"), TheoNoiDung},
            {QStringLiteral("Tên"), GianRa},
            {QStringLiteral("Địa chỉ"), GianRa},
            {QStringLiteral("Điện thoại"), TheoNoiDung, true},
            {QStringLiteral("Fax"), TheoNoiDung, true},
            {QStringLiteral("MST"), TheoNoiDung, true}});
}

QString TimNhaCungCap::getSql()
{
    return QStringLiteral("SELECT NHA_CUNG_CAP.NCCID, NHA_CUNG_CAP.TEN_KH, NHA_CUNG_CAP.DIA_CHI, "
                          "NHA_CUNG_CAP.DIEN_THOAI, NHA_CUNG_CAP.FAX, NHA_CUNG_CAP.MST "
                          "FROM NHA_CUNG_CAP WHERE %1");
}

QString TimNhaCungCap::getHint()
{
    return QStringLiteral("Tìm mã, tên hoặc mã số thuế nhà cung cấp");
}
