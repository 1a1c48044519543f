/*
 * Binds the purchase place record to DM_NOI_MUA_XE, keyed by NOIMUAXEID.
 */
#include "noimuaxe.h"

DQ_DANG_KY_MODEL(NoiMuaXe, "DM_NOI_MUA_XE",
    DQ_COT(NOIMUAXEID, DQClause(DQClause::NotNull) | DQClause(DQClause::PrimaryKey))
    DQ_COT(NOI_MUA)
    DQ_COT(TRANG_THAI))

NoiMuaXe::NoiMuaXe() { setPrimaryKeyName(QStringLiteral("NOIMUAXEID")); }
NoiMuaXe::~NoiMuaXe() = default;
