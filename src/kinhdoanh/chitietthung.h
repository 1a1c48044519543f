#ifndef CHITIETTHUNG_H
#define CHITIETTHUNG_H

#include "dqforeignkey.h"
#include "dqmodel.h"
#include "lenhgiu.h"

#include <QSqlQuery>

// A specification a body part may take (QUY_CACH).
class QuyCach : public DQModel
{
    DQ_KHAI_BAO_MODEL
public:
    QuyCach();
    ~QuyCach() override;
    DQField<QString> QUYCACHID;
    DQField<QString> TEN;
    DQField<qulonglong> GIA_CONG_THEM;
};

// A body part (CHI_TIET_THUNG); QUYCACHID is its default specification, a QUY_CACH key.
class ChiTietThung : public DQModel
{
    DQ_KHAI_BAO_MODEL
public:
    ChiTietThung();
    ~ChiTietThung() override;
    DQField<QString> CHITIETTHUNGID;
    DQForeignKey<QuyCach> QUYCACHID;
    DQField<QString> TEN;
    DQField<QString> QUY_CACH;

    // Own statements, reporting in message boxes without a parent.
    bool themMoi();
    bool xoa(const QString &key);

private:
    LenhGiu m_query;
};

#endif
