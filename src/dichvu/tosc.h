#ifndef TOSC_H
#define TOSC_H

#include "dqmodel.h"

// A workshop team (TO_SUA_CHUA). Its two flags choose the technician unit price that
// labour lines on the labour basis 0 start from.
class ToSC : public DQModel
{
    DQ_KHAI_BAO_MODEL
public:
    ToSC();
    ~ToSC() override;

    DQField<QString> TOSUACHUAID;
    DQField<QString> TEN_TO;
    DQField<bool> TINH_TRANG;
    DQField<bool> IS_TQ;
    DQField<bool> IS_DONG_SON;

    // Technician unit price of the team: thamSo.donGiaKtvDS for a body and paint team (that
    // flag wins), else thamSo.donGiaKtvTQ for a general team, else 0; 0 also when no team
    // is given or none has that code. Loads the team into the record.
    qint64 donGiaKtv(const QString &toSuaChuaId);
};

#endif
