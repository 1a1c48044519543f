#ifndef NHOMVTPT_H
#define NHOMVTPT_H

#include "dqmodel.h"

// A group of goods (DC_NHOM_DANH_MUC). Its kind flags IS_VTDS and IS_VTPT are columns the
// record does not map: the catalogue grid and the parts finder read them.
class NhomVtpt : public DQModel
{
    DQ_KHAI_BAO_MODEL
public:
    NhomVtpt();
    ~NhomVtpt() override;

    DQField<QString> NHOMDMPTID;
    DQField<QString> DC__NHOMDMPTID;
    DQField<QString> TEN_NHOM_DM;
    DQField<QString> GHI_CHU;
    DQField<bool> SU_DUNG;
};

#endif
