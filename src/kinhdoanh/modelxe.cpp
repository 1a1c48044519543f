/*
 * Registers the vehicle-model class with its table and columns, and has the constructor name
 * MODELXEID as the key in place of the framework's default ID.
 */
#include "modelxe.h"

DQ_DANG_KY_MODEL(ModelXe, "MODEL_XE",
    DQ_COT(MODELXEID, DQClause(DQClause::NotNull) | DQClause(DQClause::PrimaryKey))
    DQ_COT(LOAIXEID)
    DQ_COT(GIA_BAN)
    DQ_COT(GIA_NHAP)
    DQ_COT(MO_TA)
    DQ_COT(TRONG_LUONG_BAN_THAN)
    DQ_COT(KICH_THUOC_LOT_LONG_THUNG)
    DQ_COT(TONG_TRONG_TAI)
    DQ_COT(THOI_GIAN_BAO_HANH)
    DQ_COT(SO_KM)
    DQ_COT(NAM_SX)
    DQ_COT(IS_SU_DUNG)
    DQ_COT(SO_CHO_NGOI)
    DQ_COT(KIEU_SX))

ModelXe::ModelXe() { setPrimaryKeyName(QStringLiteral("MODELXEID")); }
ModelXe::~ModelXe() = default;
