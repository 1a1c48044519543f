/*
 * Maps the vehicle fields to the columns of XE_SUA_CHUA, with BIEN_SO as its primary key, which
 * may not be null.
 */
#include "xesc.h"

DQ_DANG_KY_MODEL(XeSC, "XE_SUA_CHUA",
    DQ_COT(BIEN_SO, DQClause(DQClause::NotNull) | DQClause(DQClause::PrimaryKey))
    DQ_COT(MODELXEID)
    DQ_COT(NGUOI_LIEN_HE)
    DQ_COT(CHUCVU_NGUOILIENHE)
    DQ_COT(DT_NGUOILIENHE)
    DQ_COT(NOI_MUA_XE)
    DQ_COT(SO_KHUNG)
    DQ_COT(SO_MAY)
    DQ_COT(KHID)
    DQ_COT(NGAY_MUA)
    DQ_COT(DONG_CO)
    DQ_COT(NOIMUAXEID)
    DQ_COT(NAM_SX))

XeSC::XeSC() { setPrimaryKeyName(QStringLiteral("BIEN_SO")); }
XeSC::~XeSC() = default;
