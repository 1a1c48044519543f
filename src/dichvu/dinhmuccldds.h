#ifndef DINHMUCCLDDS_H
#define DINHMUCCLDDS_H

#include "dqmodel.h"

// A body and paint labour norm (DINH_MUC_DONG_SON). Its rows are kept in the database
// directly; the body/paint labour lines only read them.
class DinhMucCldDS : public DQModel
{
    DQ_KHAI_BAO_MODEL
public:
    DinhMucCldDS();
    ~DinhMucCldDS() override;

    DQField<QString> DINHMUCDONGSONID;
    DQField<QString> DIEN_GIAI;
    DQField<QString> TEN_DVT;
    DQField<double> SO_LUONG_MAC_DINH;
    DQField<bool> TRANG_THAI;
};

#endif
