/*
 * Binds the warehouse operation record to DC_NGHIEP_VU and its columns, with NGHIEPVUID as the
 * non-null key.
 */
#include "nghiepvu.h"

DQ_DANG_KY_MODEL(NghiepVu, "DC_NGHIEP_VU",
    DQ_COT(NGHIEPVUID, DQClause(DQClause::NotNull) | DQClause(DQClause::PrimaryKey))
    DQ_COT(TEN_NVU)
    DQ_COT(GHI_CHU)
    DQ_COT(CHI_DINH)
    DQ_COT(IS_NHAP)
    DQ_COT(SU_DUNG)
    DQ_COT(IS_CHUYEN_KHO))

NghiepVu::NghiepVu() { setPrimaryKeyName(QStringLiteral("NGHIEPVUID")); }
NghiepVu::~NghiepVu() = default;
