#ifndef NGHIEPVU_H
#define NGHIEPVU_H

#include "dqmodel.h"

// A warehouse business operation (DC_NGHIEP_VU): receipts offer those with IS_NHAP or
// IS_CHUYEN_KHO true, issues those with IS_NHAP false or IS_CHUYEN_KHO true.
class NghiepVu : public DQModel
{
    DQ_KHAI_BAO_MODEL
public:
    NghiepVu();
    ~NghiepVu() override;

    DQField<QString> NGHIEPVUID;
    DQField<QString> TEN_NVU;
    DQField<QString> GHI_CHU;
    DQField<QString> CHI_DINH;
    DQField<bool> IS_NHAP;
    DQField<bool> SU_DUNG;
    DQField<bool> IS_CHUYEN_KHO;
};

#endif
