/*
 * Registers the accessory class with its table and columns; the constructor names PHUKIENID as the
 * key.
 */
#include "phukienoption.h"

DQ_DANG_KY_MODEL(PhuKienOption, "PHU_KIEN_OPTION",
    DQ_COT(PHUKIENID, DQClause(DQClause::NotNull) | DQClause(DQClause::PrimaryKey))
    DQ_COT(DVTID)
    DQ_COT(TEN)
    DQ_COT(GIA_BAN)
    DQ_COT(GIA_NHAP))

PhuKienOption::PhuKienOption() { setPrimaryKeyName(QStringLiteral("PHUKIENID")); }
PhuKienOption::~PhuKienOption() = default;
