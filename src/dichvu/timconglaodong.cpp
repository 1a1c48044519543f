/*
 * Sets up a labour item finder on BaseFind: the constructor fills the first list with at most ten
 * items and names the searchable columns, and getSql supplies the statement for a search.
 */
#include "timconglaodong.h"

TimCongLaoDong::TimCongLaoDong(QWidget *parent) : BaseFind(parent)
{
    setQuery(QStringLiteral("SELECT `CONGLAODONGID`,`TEN_CONG_LD`, `TEN_DVT`, `SO_LUONG_MAC_DINH`  "
                            "FROM `DANH_MUC_CONG_LD` WHERE 1 limit 10"));
    setReturnColumn(0);
    searchColumns << QStringLiteral("TEN_CONG_LD") << QStringLiteral("CONGLAODONGID") << QStringLiteral("TEN_DVT");
    setTitle(QStringLiteral("Tìm công lao động"));
    datCot({{QStringLiteral("Mã công"), TheoNoiDung, true},
            {QStringLiteral("Mô tả"), GianRa},
            {QStringLiteral("ĐVT"), TheoNoiDung},
            {QStringLiteral("Số lượng mặc định"), TheoNoiDung}});
}

// Selects the same four columns in the same order as the opening query, so the headings and return
// column 0 fit both.
QString TimCongLaoDong::getSql()
{
    return QStringLiteral("SELECT CONGLAODONGID, TEN_CONG_LD, TEN_DVT, SO_LUONG_MAC_DINH"
                          " FROM DANH_MUC_CONG_LD WHERE (%1)");
}

QString TimCongLaoDong::getHint()
{
    return QStringLiteral("Tìm mã công, mô tả, đơn vị tính");
}
