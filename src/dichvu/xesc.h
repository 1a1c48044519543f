#ifndef XESC_H
#define XESC_H

#include "dqforeignkey.h"
#include "dqmodel.h"
#include "khachhang.h"
#include "noimuaxe.h"

#include <QDate>

// A vehicle known to the workshop (XE_SUA_CHUA), keyed by its plate; KHID is its owner.
class XeSC : public DQModel
{
    DQ_KHAI_BAO_MODEL
public:
    XeSC();
    ~XeSC() override;

    DQField<QString> BIEN_SO;
    DQField<QString> MODELXEID;
    DQField<QString> NGUOI_LIEN_HE;
    DQField<QString> CHUCVU_NGUOILIENHE;
    DQField<QString> DT_NGUOILIENHE;
    // Free text that no form fills: the place is NOIMUAXEID.
    DQField<QString> NOI_MUA_XE;
    DQField<QString> SO_KHUNG;
    DQField<QString> SO_MAY;
    DQField<QString> DONG_CO;
    DQField<QString> NAM_SX;
    DQForeignKey<KhachHang> KHID;
    DQField<QDate> NGAY_MUA;
    DQForeignKey<NoiMuaXe> NOIMUAXEID;
};

#endif
