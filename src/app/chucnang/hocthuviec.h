#ifndef HOCTHUVIEC_H
#define HOCTHUVIEC_H

#include <QDate>
#include "lenhgiu.h"

#include <QSqlQuery>
#include <QString>
#include <optional>

// One apprenticeship or probation contract (table HOC_THU_VIEC) and the stamp it puts on the
// employee's row. Failures go to the debug output; the caller shows its own message.
class HocThuViec
{
public:
    HocThuViec();

    // Insert the contract and stamp HOC_VIEC_TU/HOC_VIEC_DEN (THU_VIEC_TU/THU_VIEC_DEN) on
    // the employee, in one transaction: false, and nothing stored, when either fails.
    bool themHocViec(QString nhanVienId);
    bool themThuViec(QString nhanVienId);
    bool xoa(QString hocThuViecId);
    // Print previews of a stored contract: reports/thu_hoc_viec.lrxml with "hocthuviecid",
    // reports/thu_viec.lrxml with "thuviecid".
    static void inHocThuViec(QString hocThuViecId);
    static void inThuViec(QString hocThuViecId);

    // pct % of luongCoBan, truncated toward zero.
    static qint64 deXuatLuong(qint64 luongCoBan, double pct);
    // A date written "yyyy-M-d" or "yyyy-MM-dd" (invalid when it is neither).
    static QDate docNgay(const QString &text);

    QString hocThuViecId;
    QString nhanVienId;
    qint64 tienLuong = 0;
    QString ghiChu;
    QString chucVu;
    QString tuNgay;
    QString denNgay;
    qint64 mucLuong = 0;
    QString tienChuCong;
    QString ngayLap;
    QString thuViecTu;     // "yyyy-M-d"
    QString thuViecDen;    // "yyyy-M-d"
    QString hocViecTu;     // "yyyy-M-d"
    QString hocViecDen;    // "yyyy-M-d"
    QString tenNld;
    QString quocTichNld;
    QString ngaySinhNld;
    QString trinhDoNld;
    std::optional<int> nganhNld;   // no caller sets it: stored as NULL
    QString diaChiNld;
    QString soCmndNld;
    QString noiCapCmndNld;
    QString ngayCapCmndNld;
    QString thoiGianLamViec;
    QString thoiGianThuViec;
    QString chucDanh;
    QString noiLamViec;
    QString tenGiamDoc;
    QString tenCongTy;
    QString diaChiCongTy;
    QString dienThoaiCongTy;
    QString phuongTienDiLam;
    float phanTramCuaLuongCb = 0;
    qint64 quyDinhLuongCbHt = 0;

    LenhGiu query;

private:
    bool them(bool laThuViec);
};

#endif
