/*
 * Binds the job type record to its table and columns, with LOAICONGVIECID as the non-null key its
 * constructor names.
 */
#include "loaicongviec.h"

DQ_DANG_KY_MODEL(LoaiCongViec, "LOAI_CONG_VIEC",
    DQ_COT(LOAICONGVIECID, DQClause(DQClause::NotNull) | DQClause(DQClause::PrimaryKey))
    DQ_COT(TEN_LOAI)
    DQ_COT(TINH_TRANG)
    DQ_COT(SL_MAC_DINH)
    DQ_COT(TEN_DVT))

LoaiCongViec::LoaiCongViec() { setPrimaryKeyName(QStringLiteral("LOAICONGVIECID")); }
LoaiCongViec::~LoaiCongViec() = default;
