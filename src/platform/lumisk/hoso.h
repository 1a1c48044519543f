#ifndef HOSO_H
#define HOSO_H

#include <QString>

// A candidate file (HO_SO) of a recruitment round, and hiring its candidate.
class HoSo
{
public:
    // True when a file has exactly this full name (case and blanks count).
    bool kiemTraSutonTaiTen(const QString &name);
    // Inserts the file; refused without a key.
    bool taoHoSo(HoSo file);
    // Deletes the file; false when none has that key.
    bool xoaMotHoSo(const QString &hoSoId);
    // Makes the file's candidate an employee with a new "NV" code (in nhanVienId), of that
    // job title and department from ngayBatDau ("yyyy-M-d"), and marks the file hired, in one
    // transaction. Refused, with loi saying why, for a file already hired or missing.
    bool duocTuyen(const QString &hoSoId, const QString &chucVuId, const QString &phongBanId,
                   const QString &ngayBatDau, const QString &ghiChu, const QString &nguoiDuyet);

    QString hoSoId;
    int kyTuyenId = 0;
    int chucVuId = 0;               // 0 = none
    QString hoTen;
    QString dienThoai;
    QString ngaySinh;               // "yyyy-MM-dd", empty when only the year is known
    QString namSinh;                // the year, when only it is known
    QString noiO;
    QString tinhThanhId;
    QString quanHuyenId;
    QString xaPhuongId;
    QString gioiTinh;               // "Nam" or "Nữ"
    QString soCmnd;
    QString ngayCapCmnd;            // "yyyy-MM-dd"
    QString noiCapCmnd;
    QString trinhDoChuyenMon;
    QString nganh;
    QString loaiHinhDaoTao;
    QString kinhNghiem;
    QString ghiChu;
    QString danToc;
    QString tonGiao;

    QString nhanVienId;             // the employee made by the last duocTuyen
    QString loi;                    // the last failure
};

#endif
