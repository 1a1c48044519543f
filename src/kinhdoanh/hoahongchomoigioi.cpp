/*
 * Binds the broker record to its table and, on construction, gives the base class the name of the
 * key column.
 */
#include "hoahongchomoigioi.h"

DQ_DANG_KY_MODEL(HoaHongChoMoiGioi, "HOA_HONG_CHO_MOI_GIOI",
    DQ_COT(HOAHONGCHOMOIGIOIID, DQClause(DQClause::NotNull) | DQClause(DQClause::PrimaryKey))
    DQ_COT(TEN)
    DQ_COT(DIA_CHI)
    DQ_COT(TEL)
    DQ_COT(SO_CMND)
    DQ_COT(NOI_CAP)
    DQ_COT(NGAY_CAP))

HoaHongChoMoiGioi::HoaHongChoMoiGioi() { setPrimaryKeyName(QStringLiteral("HOAHONGCHOMOIGIOIID")); }
HoaHongChoMoiGioi::~HoaHongChoMoiGioi() = default;
