#ifndef CHITIEU_H
#define CHITIEU_H

#include <QDate>
#include "lenhgiu.h"

#include <QSqlQuery>
#include <QString>

// One expense of a pay period (CHI_TIEU row).
class ChiTieu
{
public:
    QString chiTieuId;      // set by themMoi
    qint64 soTien = 0;
    QString ghiChu;
    bool laTienMac = false; // no control sets it: stored false
    QDate ngayChi;
    LenhGiu query;

    // Inserts the expense under the period with a fresh "C" key.
    bool themMoi(int kyId);
};

#endif
