#ifndef LOAICONGVIEC_H
#define LOAICONGVIEC_H

#include "dqmodel.h"

// A job type (LOAI_CONG_VIEC) of a service document. KHONG_XUAT_HOA_DON, the table's
// no-invoice mark, is not mapped: the catalogue grid edits it.
class LoaiCongViec : public DQModel
{
    DQ_KHAI_BAO_MODEL
public:
    LoaiCongViec();
    ~LoaiCongViec() override;

    DQField<QString> LOAICONGVIECID;
    DQField<QString> TEN_LOAI;
    DQField<bool> TINH_TRANG;
    DQField<float> SL_MAC_DINH;
    DQField<QString> TEN_DVT;
};

#endif
