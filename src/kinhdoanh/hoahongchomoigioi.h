/*
 * Declares a plain data record whose fields hold one broker row; it adds no behaviour of its own
 * beyond construction and destruction.
 */
#ifndef HOAHONGCHOMOIGIOI_H
#define HOAHONGCHOMOIGIOI_H

#include "dqmodel.h"

#include <QDate>

// A broker who earns commissions on vehicle sales (HOA_HONG_CHO_MOI_GIOI).
class HoaHongChoMoiGioi : public DQModel
{
    DQ_KHAI_BAO_MODEL
public:
    HoaHongChoMoiGioi();
    ~HoaHongChoMoiGioi() override;
    DQField<QString> HOAHONGCHOMOIGIOIID;
    DQField<QString> TEN;
    DQField<QString> DIA_CHI;
    DQField<QString> TEL;
    DQField<QString> SO_CMND;
    DQField<QString> NOI_CAP;
    DQField<QDate> NGAY_CAP;
};

#endif
