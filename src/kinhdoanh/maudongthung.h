#ifndef MAUDONGTHUNG_H
#define MAUDONGTHUNG_H

#include "chitietthung.h"
#include "danhmuc.h"
#include "nhacungcap.h"

// A body template of one body type and vehicle model (MAU_DONG_THUNG), keyed by a code the
// user types. Loads, prices and seats are 64-bit.
class MauDongThung : public DQModel
{
    DQ_KHAI_BAO_MODEL
public:
    MauDongThung();
    ~MauDongThung() override;
    DQField<QString> DONGTHUNGID;
    DQField<QString> MO_TA;
    DQForeignKey<NhaCungCap> NCCID;
    DQForeignKey<LoaiThung> LOAITHUNGID;
    DQField<QString> MODELXEID;
    DQField<QString> KICH_THUOC_LOT_LONG_THUNG;
    DQField<QString> KICH_THUOC_PHU_BI;
    DQField<qlonglong> TRONG_LUONG_THUNG;
    DQField<qlonglong> GIA_NHAP;
    DQField<qlonglong> GIA_BAN;
    DQField<qlonglong> TAI_TRONG_HH_DU_KIEN;
    DQField<qlonglong> TONG_TRONG_TAI;
    DQField<qlonglong> SO_NGUOI_NGOI;
    DQField<bool> IS_SU_DUNG;
    DQField<bool> MAC_DINH;
};

// One part of a template with its standard specification (MAU_DONG_THUNG_CHI_TIET).
class MauDongThungChiTiet : public DQModel
{
    DQ_KHAI_BAO_MODEL
public:
    MauDongThungChiTiet();
    ~MauDongThungChiTiet() override;
    DQField<int> ID;
    DQField<qlonglong> GIA_NHAP;
    DQField<qlonglong> GIA_BAN;
    DQForeignKey<MauDongThung> DONGTHUNGID;
    DQForeignKey<ChiTietThung> CHITIETTHUNGID;
    DQForeignKey<QuyCach> QUYCACHID;
    DQField<QString> TEN;
};

#endif
