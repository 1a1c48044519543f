/*
 * Binds the accessory-kind and stock-vehicle records to their tables, each with a single key
 * column; no rows are read or written here.
 */
#include "hinhthuc.h"

DQ_DANG_KY_MODEL(HinhThuc, "PHU_KIEN_OPTION_KHUYEN_MAI",
    DQ_COT(PKOKHUYENMAIID, DQ_KHOA)
    DQ_COT(TEN)
    DQ_COT(NGAY_TAO)
    DQ_COT(IS_DANG_DUNG)
    DQ_COT(NHA_MAY_QUY_DINH)
    DQ_COT(IS_TINH_TIEN)
    DQ_COT(IS_CHI_PHI_LIEN_QUAN))

HinhThuc::HinhThuc() = default;
HinhThuc::~HinhThuc() = default;

DQ_DANG_KY_MODEL(Xe, "XE", DQ_COT(XEID, DQ_KHOA) DQ_COT(SO_KHUNG))

Xe::Xe() = default;
Xe::~Xe() = default;
