/*
 * Binds the body-template class and the class of its parts to their database tables through the
 * registration macro, which lists the columns and marks the key.
 */
#include "maudongthung.h"

// The key appears twice, in the clause here and in the constructor's setPrimaryKeyName, and both
// must name the same column; the part table below needs only the clause because its key is ID.
DQ_DANG_KY_MODEL(MauDongThung, "MAU_DONG_THUNG",
    DQ_COT(DONGTHUNGID, DQClause(DQClause::NotNull) | DQClause(DQClause::PrimaryKey))
    DQ_COT(NCCID)
    DQ_COT(LOAITHUNGID)
    DQ_COT(MO_TA)
    DQ_COT(TRONG_LUONG_THUNG)
    DQ_COT(GIA_NHAP)
    DQ_COT(GIA_BAN)
    DQ_COT(TAI_TRONG_HH_DU_KIEN)
    DQ_COT(TONG_TRONG_TAI)
    DQ_COT(KICH_THUOC_LOT_LONG_THUNG)
    DQ_COT(KICH_THUOC_PHU_BI)
    DQ_COT(SO_NGUOI_NGOI)
    DQ_COT(MODELXEID)
    DQ_COT(IS_SU_DUNG)
    DQ_COT(MAC_DINH))

MauDongThung::MauDongThung() { setPrimaryKeyName(QStringLiteral("DONGTHUNGID")); }
MauDongThung::~MauDongThung() = default;

// No key name of its own: the framework's default, which names the ID column.
DQ_DANG_KY_MODEL(MauDongThungChiTiet, "MAU_DONG_THUNG_CHI_TIET",
    DQ_COT(ID, DQClause(DQClause::NotNull) | DQClause(DQClause::PrimaryKey))
    DQ_COT(DONGTHUNGID)
    DQ_COT(CHITIETTHUNGID)
    DQ_COT(QUYCACHID)
    DQ_COT(TEN)
    DQ_COT(GIA_NHAP)
    DQ_COT(GIA_BAN))

MauDongThungChiTiet::MauDongThungChiTiet() = default;
MauDongThungChiTiet::~MauDongThungChiTiet() = default;
