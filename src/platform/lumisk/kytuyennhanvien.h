#ifndef KYTUYENNHANVIEN_H
#define KYTUYENNHANVIEN_H

#include <QString>

// A recruitment round (KY_TUYEN_NHAN_VIEN): what is recruited, how many, the requirements.
class KyTuyenNhanVien
{
public:
    // Inserts a round from the four members; kyTuyenId then holds its key.
    bool themMoi();

    QString noiDung;
    int soLuong = 0;
    QString yeuCau;
    QString ghiChu;
    int kyTuyenId = 0;
    QString loi;
};

#endif
