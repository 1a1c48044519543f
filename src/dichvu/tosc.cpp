/*
 * Maps the workshop team record and picks its technician unit price from the shared settings.
 */
#include "tosc.h"

#include "common.h"

DQ_DANG_KY_MODEL(ToSC, "TO_SUA_CHUA",
    DQ_COT(TOSUACHUAID, DQClause(DQClause::NotNull) | DQClause(DQClause::PrimaryKey))
    DQ_COT(TEN_TO)
    DQ_COT(TINH_TRANG)
    DQ_COT(IS_TQ)
    DQ_COT(IS_DONG_SON))

ToSC::ToSC() { setPrimaryKeyName(QStringLiteral("TOSUACHUAID")); }
ToSC::~ToSC() = default;

qint64 ToSC::donGiaKtv(const QString &toSuaChuaId)
{
    if (toSuaChuaId.isEmpty())
        return 0;
    // The key must be set before load, which finds the team by it; this overwrites whatever team
    // the record held.
    TOSUACHUAID = toSuaChuaId;
    if (!load())
        return 0;
    if (IS_DONG_SON.get().toBool())
        return Common::thamSo.donGiaKtvDS.get().toLongLong();
    if (IS_TQ.get().toBool())
        return Common::thamSo.donGiaKtvTQ.get().toLongLong();
    return 0;
}
