/*
 * Binds the goods group record to DC_NHOM_DANH_MUC, with NHOMDMPTID as the non-null key.
 */
#include "nhomvtpt.h"

DQ_DANG_KY_MODEL(NhomVtpt, "DC_NHOM_DANH_MUC",
    DQ_COT(NHOMDMPTID, DQClause(DQClause::NotNull) | DQClause(DQClause::PrimaryKey))
    DQ_COT(DC__NHOMDMPTID)
    DQ_COT(TEN_NHOM_DM)
    DQ_COT(GHI_CHU)
    DQ_COT(SU_DUNG))

NhomVtpt::NhomVtpt() { setPrimaryKeyName(QStringLiteral("NHOMDMPTID")); }
NhomVtpt::~NhomVtpt() = default;
