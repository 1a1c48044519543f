#ifndef CUMKHUVUC_H
#define CUMKHUVUC_H

#include "dqmodel.h"

class QLineEdit;

// One area (table CUM_KHU_VUC): the company block and the standard contract texts.
class CumKhuVuc : public DQModel
{
    DQ_KHAI_BAO_MODEL
public:
    CumKhuVuc();
    ~CumKhuVuc() override;

    // The employer block of an employee's contracts: his area, the first area when he has
    // none (cumKhuVucId 0) or it is gone. False when there is no area at all.
    bool loadChoNhanVien(int cumKhuVucId);
    // The contract's employer name: this area's company; an area without one leaves the box
    // with the dialog's default text.
    void datTenCongTy(QLineEdit *o) const;

    DQField<int> CUMKHUVUCID;
    DQField<QString> TEN_GIAM_DOC;
    DQField<QString> TEN_CHUC_VU;
    DQField<QString> TEN_CONG_TY;
    DQField<QString> DIEN_THOAI_CONG_TY;
    DQField<QString> DIA_CHI_CONG_TY;       // also the text an area is listed by
    DQField<QString> HUYEN_TP;
    DQField<QString> HD_CONG_VIEC_PHAI_LAM;
    DQField<QString> HD_TIEN_THUONG;
    DQField<QString> HD_THOA_THUAN_KHAC;
    DQField<QString> NOI_TAO_HOP_DONG;
};

#endif
