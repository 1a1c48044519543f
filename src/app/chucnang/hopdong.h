#ifndef HOPDONG_H
#define HOPDONG_H

#include <QDate>
#include "lenhgiu.h"

#include <QSqlQuery>
#include <QString>
#include <functional>

// One labour contract (table HOP_DONG) and the operations that keep the employee's contract
// columns in NHAN_VIEN in step with it. Failures go to the debug output; the caller shows
// its own message.
class HopDong
{
public:
    HopDong();

    // Inserts the record as contract hopDongId; an order of 1 to 3 also makes it the
    // employee's current contract. One transaction: false when any statement fails.
    // The employee's row is locked first; when thuTu is the order that follows sttDaDoc
    // (the one offered when the form was filled), it is drawn again from the stored STT_HD,
    // so two contracts made at once get 1 and 2, and "/HĐLĐn/" of the number follows it.
    // soHopDong holds the number stored.
    bool themMoi(QString hopDongId);
    // Deletes the contract and makes the employee's newest remaining one current (or clears
    // the current contract). One transaction: false when any statement fails.
    bool xoa(QString hopDongId, QString nhanVienId);
    // loaiHopDong from khongXacDinh, tuNgay and denNgay.
    void thoiHanToString();
    // Print preview of a stored contract (reports/hop_dong.lrxml, variable "hopdongid").
    static void inHopDong(QString hopDongId);

    // Contracts from sheets "2016", "HD2" and "HD3" of a workbook, in one transaction:
    // empty rows and numbers already stored are skipped, empty cells keep stored values.
    // tienDo(done, total) reports progress; returning false cancels (nothing is written).
    // The counts and loi describe the last call.
    using TienDo = std::function<bool(int, int)>;
    bool importHopDong(QString fileName, const TienDo &tienDo = TienDo());
    int soNhap = 0;      // contracts inserted
    int soDaCo = 0;      // rows skipped: number already stored
    QString loi;

    QString nhanVienId;
    QString chucVu;
    bool khongXacDinh = false;
    qint64 tienLuong = 0;
    QDate tuNgay;
    QDate denNgay;                  // invalid when indefinite
    QString thoiGioLamViec;
    QString phuongTienDiLam;
    int mucLuong = 0;
    qint64 hoTroBaoHiem = 0;
    QString bhCtNop;
    QString bhNldNop;
    double ngayLap = 0;
    QString tenNld;
    QString quocTichNld;
    QString ngaySinhNld;
    QString trinhDoNld;
    QString diaChiNld;
    QString soCmndNld;
    QString noiCapCmndNld;
    QString ngayCapNld;
    QString chucDanh;
    QString phongBan;
    QString noiLamViec;
    QString hinhThucTraLuong;
    float phanTramBhNsdl = 0;
    float phanTramBhNld = 0;
    QString tenGiamDoc;
    QString tenCongTy;
    QString diaChiCongTy;
    QString dienThoaiCongTy;
    QString tienChuBaoHiem;
    QString tienChuLuong;
    QString loaiHopDong;
    qint64 phuCapKhac = 0;
    int thuTu = 0;
    int sttDaDoc = -1;              // the employee's STT_HD the order was offered from; -1 none
    QString soHopDong;              // the number the last themMoi stored
    qint64 luongCoBan = 0;
    int soThang = 0;
    qint64 tongPhuCap = 0;

    LenhGiu query;
};

#endif
