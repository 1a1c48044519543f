#ifndef NOIMUAXE_H
#define NOIMUAXE_H

#include "dqmodel.h"

// A place where customers bought their vehicles (DM_NOI_MUA_XE).
class NoiMuaXe : public DQModel
{
    DQ_KHAI_BAO_MODEL
public:
    NoiMuaXe();
    ~NoiMuaXe() override;

    DQField<QString> NOIMUAXEID;
    DQField<QString> NOI_MUA;
    DQField<bool> TRANG_THAI;
};

#endif
