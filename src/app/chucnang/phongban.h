/*
 * Maps a department row to two typed fields, an integer key and a name.
 */
#ifndef PHONGBAN_H
#define PHONGBAN_H

#include "dqmodel.h"

// One department (table PHONG_BAN).
class PhongBan : public DQModel
{
    DQ_KHAI_BAO_MODEL
public:
    PhongBan();
    ~PhongBan() override;

    DQField<int> PHONGBANID;
    DQField<QString> TEN_PHONG_BAN;
};

#endif
