#ifndef CLD_H
#define CLD_H

#include "dqmodel.h"

// A labour item (DANH_MUC_CONG_LD): a piece of workshop work with its unit and the quantity
// a new labour line starts with.
class Cld : public DQModel
{
    DQ_KHAI_BAO_MODEL
public:
    Cld();
    ~Cld() override;

    DQField<QString> CONGLAODONGID;
    DQField<QString> DVTID;
    DQField<QString> TEN_DVT;
    DQField<QString> TEN_CONG_LD;
    DQField<double> SO_LUONG_MAC_DINH;
};

#endif
