/*
 * Finds reserve requests not yet completed: the constructor loads them without a search filter,
 * and getSql gives the same list narrowed by one.
 */
#include "timphieudenghinhapkho.h"

TimPhieuDeNghiNhapKho::TimPhieuDeNghiNhapKho(QWidget *parent) : BaseFind(parent)
{
    setQuery(QStringLiteral("SELECT PHK_DN_DU_TRU.PHKDNDUTRUID,PHK_DN_DU_TRU.SOPHIEUID,PHK_DN_DU_TRU.NGAY_LAP,LY_DO "
                            "FROM PHK_DN_DU_TRU WHERE PHK_DN_DU_TRU.IS_HOAN_TAT = false ORDER BY SOPHIEUID DESC"));
    // The key stays in the result as the returned value, though its column is hidden.
    setReturnColumn(0);
    searchColumns << QStringLiteral("SOPHIEUID") << QStringLiteral("LY_DO") << QStringLiteral("NGAY_LAP");
    setTitle(QStringLiteral("Tìm phiếu đề nghị"));
    hideColumn(0);
    datCot({{}, {QStringLiteral("Số phiếu"), GianRa}, {QStringLiteral("Ngày lập"), GianRa}, {QStringLiteral("Lý do")}});
}

// The parentheses around %1 keep an OR between search terms from bypassing the IS_HOAN_TAT test.
QString TimPhieuDeNghiNhapKho::getSql()
{
    return QStringLiteral("SELECT PHK_DN_DU_TRU.PHKDNDUTRUID,PHK_DN_DU_TRU.SOPHIEUID,PHK_DN_DU_TRU.NGAY_LAP,LY_DO "
                          "FROM PHK_DN_DU_TRU WHERE PHK_DN_DU_TRU.IS_HOAN_TAT = false AND (%1) ORDER BY SOPHIEUID DESC");
}

QString TimPhieuDeNghiNhapKho::getHint()
{
    return QStringLiteral("Tìm số phiếu, ngày lập hoặc lý do");
}
