#ifndef NHACUNGCAP_H
#define NHACUNGCAP_H

#include "dqmodel.h"

// A supplier of bodies and parts (NHA_CUNG_CAP): seventeen text columns in table order.
class NhaCungCap : public DQModel
{
    DQ_KHAI_BAO_MODEL
public:
    NhaCungCap();
    ~NhaCungCap() override;
    DQField<QString> NCCID;
    DQField<QString> MST;
    DQField<QString> TEN_KH;
    DQField<QString> TEN_DN;
    DQField<QString> DIA_CHI;
    DQField<QString> MAU_SO;
    DQField<QString> KY_HIEU;
    DQField<QString> SO_DIEN_THOAI;
    DQField<QString> TEN_NLH;
    DQField<QString> DIEN_THOAI_NLH;
    DQField<QString> FAX;
    DQField<QString> SO_TAI_KHOAN_NGAN_HANG;
    DQField<QString> TEN_NGAN_HANG;
    DQField<QString> EMAIL;
    DQField<QString> WEB;
    DQField<QString> VIET_TAT;
    DQField<QString> DIEN_THOAI;

    // Inserts the record under the code given, or one drawn now ("NCC" + number) when it is
    // empty; when another user took that code meanwhile it draws a fresh one and tries once
    // more. The code used is left in NCCID.
    bool themVoiMaMoi(const QString &maDaCap = QString());
    // A new supplier code; nothing is stored.
    static QString maMoi();
    // The NHA_CUNG_CAP filter keeping the suppliers whose code or name contains text,
    // matched literally; *giaTri gets the values of its "?".
    static QString dieuKienTim(const QString &text, QVariantList *giaTri);
};

#endif
