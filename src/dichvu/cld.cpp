/*
 * Ties the five fields of a labour item to DANH_MUC_CONG_LD, with CONGLAODONGID as primary key.
 */
#include "cld.h"

DQ_DANG_KY_MODEL(Cld, "DANH_MUC_CONG_LD",
    DQ_COT(CONGLAODONGID, DQClause(DQClause::NotNull) | DQClause(DQClause::PrimaryKey))
    DQ_COT(DVTID)
    DQ_COT(TEN_DVT)
    DQ_COT(TEN_CONG_LD)
    DQ_COT(SO_LUONG_MAC_DINH))

Cld::Cld() { setPrimaryKeyName(QStringLiteral("CONGLAODONGID")); }
Cld::~Cld() = default;
