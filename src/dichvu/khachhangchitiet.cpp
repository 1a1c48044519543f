/*
 * Binds the record's fields to the columns of KHACH_HANG_CHI_TIET and names CHITIETKHID as primary
 * key, both in the registration and in the constructor.
 */
#include "khachhangchitiet.h"

DQ_DANG_KY_MODEL(KhachHangChiTiet, "KHACH_HANG_CHI_TIET",
    DQ_COT(CHITIETKHID, DQClause(DQClause::NotNull) | DQClause(DQClause::PrimaryKey))
    DQ_COT(DIA_CHI)
    DQ_COT(DIEN_THOAI)
    DQ_COT(EMAIL)
    DQ_COT(FAX)
    DQ_COT(DISTRICTID)
    DQ_COT(NAME_DISTRICT)
    DQ_COT(MST)
    DQ_COT(TINH_TRANG)
    DQ_COT(KHID))

KhachHangChiTiet::KhachHangChiTiet() { setPrimaryKeyName(QStringLiteral("CHITIETKHID")); }
KhachHangChiTiet::~KhachHangChiTiet() = default;
