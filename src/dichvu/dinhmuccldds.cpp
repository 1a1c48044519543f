/*
 * Ties the five fields of a body and paint norm to DINH_MUC_DONG_SON, with DINHMUCDONGSONID as
 * primary key.
 */
#include "dinhmuccldds.h"

DQ_DANG_KY_MODEL(DinhMucCldDS, "DINH_MUC_DONG_SON",
    DQ_COT(DINHMUCDONGSONID, DQClause(DQClause::NotNull) | DQClause(DQClause::PrimaryKey))
    DQ_COT(DIEN_GIAI)
    DQ_COT(TEN_DVT)
    DQ_COT(SO_LUONG_MAC_DINH)
    DQ_COT(TRANG_THAI))

DinhMucCldDS::DinhMucCldDS() { setPrimaryKeyName(QStringLiteral("DINHMUCDONGSONID")); }
DinhMucCldDS::~DinhMucCldDS() = default;
