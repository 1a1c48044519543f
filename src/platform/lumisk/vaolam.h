#ifndef VAOLAM_H
#define VAOLAM_H

#include <QSqlQuery>
#include <QString>

// An employee's place of work: department and job title (NHAN_VIEN.PHONGBANID, CHUCVUID).
class VaoLam
{
public:
    VaoLam();

    // Moves nhanVienId to phongBanId / chucVuId (an empty id clears it); false, with loi
    // set, when it fails or no such employee exists.
    bool update();

    QString nhanVienId;
    QString phongBanId;
    QString chucVuId;
    QSqlQuery query;
    QString loi;
};

#endif
