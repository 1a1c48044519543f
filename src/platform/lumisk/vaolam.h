#ifndef VAOLAM_H
#define VAOLAM_H

#include "lenhgiu.h"

#include <QSqlQuery>
#include <QString>
#include <QVariantMap>

// An employee's place of work: department and job title (NHAN_VIEN.PHONGBANID, CHUCVUID).
class VaoLam
{
public:
    VaoLam();

    // Moves nhanVienId to phongBanId / chucVuId (an empty id clears it); false, with loi
    // set, when it fails or no such employee exists. With the PHONGBANID and CHUCVUID read
    // (NhanVien::daDoc) it writes only while they still hold them: else nguoiKhacSua and
    // loi is NhanVien::CHU_NGUOI_KHAC_SUA.
    bool update(const QVariantMap &nhuDaDoc = {});

    QString nhanVienId;
    QString phongBanId;
    QString chucVuId;
    LenhGiu query;
    QString loi;
    bool nguoiKhacSua = false;
};

#endif
