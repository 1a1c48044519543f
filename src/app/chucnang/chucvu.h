#ifndef CHUCVU_H
#define CHUCVU_H

#include "lenhgiu.h"

#include <QSqlQuery>
#include <QString>

// One job title for writing (table CHUC_VU).
class ChucVu
{
public:
    ChucVu();

    // Adds the title; the server assigns its key.
    bool themMoi();
    // Deletes the title with that key; false also when no row has it (khongCoDong set).
    bool xoa(const QString &id);

    QString tenChucVu;
    qint64 luongCoBan = 0;
    qint64 luongThoiGian = 0;
    qint64 phuCapChucVu = 0;
    LenhGiu query;

    QString loi;                // the driver's text of the last failure
    bool khongCoDong = false;   // the last delete ran but matched no row
};

#endif
