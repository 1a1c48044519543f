#ifndef MASC_H
#define MASC_H

#include "dqmodel.h"
#include "lenhgiu.h"

#include <QSqlQuery>

// A repair code (MA_SC): how the part and labour lines that carry it are priced, whether
// their discount is capped and which partner pays them.
class MaSC : public DQModel
{
    DQ_KHAI_BAO_MODEL
public:
    MaSC();
    ~MaSC() override;

    DQField<QString> MASCID;
    DQField<QString> MA_SC_TEN;
    DQField<double> HE_SO_TINH_GIA_VT;   // held as typed: prices are worked out in double
    DQField<bool> THEO_GIA_BAN;
    DQField<bool> TINH_TRANG;
    DQField<int> MAP_TINH_GIA_CLD;
    DQField<double> HE_SO_TINH_GIA_CLD;
    DQField<QString> TEN_DOI_TAC;

    // Reads the code's row; a missing code is warned about and leaves the record as the
    // previous load left it.
    bool loadTheoId(const QString &maSc);

private:
    LenhGiu m_query;
};

#endif
