/*
 * Finds ordinary requests not yet completed, with a constructor that loads the unfiltered list and
 * a getSql that adds the search condition to the same statement.
 */
#include "timphieudenghithongthuong.h"

TimPhieuDeNghiThongThuong::TimPhieuDeNghiThongThuong(QWidget *parent) : BaseFind(parent)
{
    setQuery(QStringLiteral("SELECT PHK_DN_THONG_THUONG.PHKDNTTID,PHK_DN_THONG_THUONG.SOPHIEUID,"
                            "PHK_DN_THONG_THUONG.NGAY_LAP,PHK_DN_THONG_THUONG.LY_DO FROM PHK_DN_THONG_THUONG "
                            "WHERE PHK_DN_THONG_THUONG.IS_HOAN_TAT = false order by SOPHIEUID desc"));
    // Column 0 is the slip's key: returned on a pick, but hidden below.
    setReturnColumn(0);
    searchColumns << QStringLiteral("SOPHIEUID") << QStringLiteral("LY_DO") << QStringLiteral("NGAY_LAP");
    setTitle(QStringLiteral("Tìm phiếu đề nghị"));
    hideColumn(0);
    setStretch(1);
    setStretch(2);
    setHeader(1, QStringLiteral("Số phiếu"));
    setHeader(2, QStringLiteral("Ngày lập"));
    setHeader(3, QStringLiteral("Lý do"));
}

// Keep the columns in step with the constructor's query, since headings and the return column go
// by position. The parentheses around %1 hold the search terms together against the IS_HOAN_TAT
// test.
QString TimPhieuDeNghiThongThuong::getSql()
{
    return QStringLiteral("SELECT PHK_DN_THONG_THUONG.PHKDNTTID,PHK_DN_THONG_THUONG.SOPHIEUID,"
                          "PHK_DN_THONG_THUONG.NGAY_LAP,PHK_DN_THONG_THUONG.LY_DO FROM PHK_DN_THONG_THUONG "
                          "WHERE PHK_DN_THONG_THUONG.IS_HOAN_TAT = false AND (%1) order by SOPHIEUID desc");
}

QString TimPhieuDeNghiThongThuong::getHint()
{
    return QStringLiteral("Tìm số phiếu, ngày lập hoặc lý do");
}
