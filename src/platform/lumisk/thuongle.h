#ifndef THUONGLE_H
#define THUONGLE_H

#include <QString>

// One holiday bonus (THUONG_LE row) of an employee in a pay period.
class ThuongLe
{
public:
    QString nhanVienId;
    int kyId = 0;
    qint64 soTien = 0;
    bool tienMat = false;   // already paid in cash
    QString noiDung;
    QString loi;

    bool themMoi();
    bool xoa(int thuongLeId);

    // The period's holiday bonuses, KYID bound: KYID, code, name, amount with separators,
    // cash as "x", note, and the key (hidden by the list).
    static QString sqlDanhSach();
    // The period's total; false when the statement fails.
    static bool tongTrongKy(int kyId, qint64 *tong);
};

#endif
