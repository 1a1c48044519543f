#ifndef HINHTHUC_H
#define HINHTHUC_H

#include "dqmodel.h"

#include <QDate>

// An accessory kind ("hình thức", PHU_KIEN_OPTION_KHUYEN_MAI). Rows come from the seed; the
// pickers offer only kinds in use and copy the three flags into the rows they add.
class HinhThuc : public DQModel
{
    DQ_KHAI_BAO_MODEL
public:
    HinhThuc();
    ~HinhThuc() override;
    DQField<QString> PKOKHUYENMAIID;
    DQField<QString> TEN;
    DQField<bool> IS_DANG_DUNG;
    DQField<bool> NHA_MAY_QUY_DINH;
    DQField<bool> IS_TINH_TIEN;
    DQField<bool> IS_CHI_PHI_LIEN_QUAN;
    DQField<QDate> NGAY_TAO;
};

// A vehicle in stock (XE).
class Xe : public DQModel
{
    DQ_KHAI_BAO_MODEL
public:
    Xe();
    ~Xe() override;
    DQField<QString> XEID;
    DQField<QString> SO_KHUNG;
};

#endif
