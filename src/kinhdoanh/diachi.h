#ifndef DIACHI_H
#define DIACHI_H

#include "dqforeignkey.h"
#include "dqmodel.h"

// A province or city (province).
class Province : public DQModel
{
    DQ_KHAI_BAO_MODEL
public:
    Province();
    ~Province() override;
    DQField<QString> provinceid;
    DQField<QString> name;
    DQField<QString> type;
};

// A district of a province (district); provinceid carries the province code text.
class District : public DQModel
{
    DQ_KHAI_BAO_MODEL
public:
    District();
    ~District() override;
    DQField<QString> districtid;
    DQField<QString> name;
    DQField<QString> type;
    DQField<QString> location;
    DQForeignKey<Province> provinceid;
};

#endif
