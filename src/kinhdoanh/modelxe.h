#ifndef MODELXE_H
#define MODELXE_H

#include "danhmuc.h"
#include "dqforeignkey.h"

// A vehicle model (MODEL_XE). Prices and figures are 64-bit: a selling price may reach 10^13.
class ModelXe : public DQModel
{
    DQ_KHAI_BAO_MODEL
public:
    ModelXe();
    ~ModelXe() override;
    DQField<QString> MODELXEID;
    DQField<QString> KIEU_SX;
    DQForeignKey<LoaiXe> LOAIXEID;
    DQField<qlonglong> GIA_BAN;
    DQField<qlonglong> GIA_NHAP;
    DQField<qlonglong> TRONG_LUONG_BAN_THAN;
    DQField<qlonglong> TONG_TRONG_TAI;
    DQField<qlonglong> SO_KM;
    DQField<qlonglong> NAM_SX;
    DQField<qlonglong> THOI_GIAN_BAO_HANH;
    DQField<QString> MO_TA;
    DQField<QString> KICH_THUOC_LOT_LONG_THUNG;
    DQField<bool> IS_SU_DUNG;
    DQField<short> SO_CHO_NGOI;
};

#endif
