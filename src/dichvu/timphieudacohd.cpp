/*
 * Lists invoiced slips from the parts sale and repair order tables in one grid, with the slip key
 * in hidden column 0 as the value returned.
 */
#include "timphieudacohd.h"

TimPhieuDaCoHD::TimPhieuDaCoHD(QWidget *parent) : BaseFind(parent)
{
    // Unqualified names, because the same filter goes into both halves of getSql: a column added
    // here must exist in both tables.
    searchColumns << QStringLiteral("TEN_KH") << QStringLiteral("BIEN_SO") << QStringLiteral("SOPHIEUID");
    chayMau(DQWhere(QStringLiteral("1")));
    setReturnColumn(0);
    setTitle(QStringLiteral("Tìm phiếu đề xuất chi"));
    datCot({{},
            {QStringLiteral("Số phiếu"), GianRa},
            {QStringLiteral("Biển số"), GianRa},
            {QStringLiteral("Ngày hoàn tất"), GianRa},
            {QStringLiteral("Số hóa đơn"), GianRa, true}});
    hideColumn(0);
}

// The halves are in parentheses, so LIMIT 500 applies to the combined list and not to the second
// half alone. Both must select matching columns in the same order.
QString TimPhieuDaCoHD::getSql()
{
    // Both selections take the same filter; each "%1" gets its own bound values.
    return QStringLiteral(
        "(SELECT PHIEUBANVTID, SOPHIEUID, BIEN_SO, NGAY_HOAN_TAT, HDID FROM PHIEU_BAN_VT"
        " WHERE HDID IS NOT NULL AND HDID != '' AND DA_CHI_HH = false AND CO_CHI_HH = true AND (%1))"
        " UNION "
        "(SELECT PHIEUSUACHUAID, SOPHIEUID, BIEN_SO, NGAY_HOAN_TAT, HDID FROM PHIEU_SUA_CHUA"
        " WHERE HDID IS NOT NULL AND HDID != '' AND DA_CHI_HH = false AND CO_CHI_HH = true AND (%1))"
        " LIMIT 500");
}

QString TimPhieuDaCoHD::getHint()
{
    return QStringLiteral("Tên khách hàng, biển số, số phiếu");
}
