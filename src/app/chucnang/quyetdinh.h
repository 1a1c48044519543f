#ifndef QUYETDINH_H
#define QUYETDINH_H

#include "lenhgiu.h"

#include <QSqlQuery>
#include <QString>

// One personnel decision (table CAC_QUYET_DINH).
class QuyetDinh
{
public:
    QuyetDinh();

    // Inserts the decision and makes it the employee's latest one, in one transaction.
    bool themMoi();
    bool xoa(const QString &quyetDinhId);

    QString cacQuyetDinhId;
    QString nhanVienId;
    QString ngayCoHieuLuc;          // "yyyy-M-d"
    QString noiDung;
    QString lyDo;
    QString hinhThuc;               // the kind shown in the dialog; not stored
    bool nghiViec = false;
    LenhGiu query;
    QString loi;
};

#endif
