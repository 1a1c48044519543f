#ifndef PHUKIENOPTION_H
#define PHUKIENOPTION_H

#include "danhmuc.h"
#include "dqforeignkey.h"

// An accessory or option sold with a vehicle (PHU_KIEN_OPTION). Prices are 64-bit đồng.
class PhuKienOption : public DQModel
{
    DQ_KHAI_BAO_MODEL
public:
    PhuKienOption();
    ~PhuKienOption() override;
    DQField<QString> PHUKIENID;
    DQField<QString> TEN;
    // The unit's text key, carried unchanged.
    DQForeignKey<Dvt> DVTID;
    DQField<qlonglong> GIA_BAN;
    DQField<qlonglong> GIA_NHAP;
};

#endif
