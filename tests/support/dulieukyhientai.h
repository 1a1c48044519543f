#ifndef DULIEUKYHIENTAI_H
#define DULIEUKYHIENTAI_H

#include "common.h"
#include "phieuluong.h"
#include "quanlyluong.h"
#include "testsupport.h"

#include <QDate>

namespace TestSupport {

// The demo's HR rows are of autumn 2026; the HR lists open at the pay period of today. The
// screen walks copy them into that period so that the lists have rows: timesheets (of October,
// unlocked), bonuses, holiday bonuses, advances and expenses, and the payslips the program
// computes from those timesheets; a technician is the recruitment round's hire.
// False with the failing statement's text in *loi.
inline bool datDuLieuKyHienTai(QString *loi)
{
    if (!Common::capNhatKyHienTai(QDate::currentDate())) {
        *loi = QStringLiteral("no pay period for today");
        return false;
    }
    const int ky = Common::kyHienTai;
    const QList<QPair<QString, QVariantList>> lenh = {
        {QStringLiteral("CREATE TEMPORARY TABLE cc_ky AS SELECT * FROM CHAMCONG WHERE KYID = 202610"), {}},
        {QStringLiteral("UPDATE cc_ky SET KYID = ?, DA_CHAM = 0"), {ky}},
        {QStringLiteral("INSERT IGNORE INTO CHAMCONG SELECT * FROM cc_ky"), {}},
        {QStringLiteral("DROP TEMPORARY TABLE cc_ky"), {}},
        {QStringLiteral("INSERT INTO THUONG (NHANVIENID, KYID, GHI_CHU, SO_TIEN) SELECT NHANVIENID, ?, GHI_CHU, "
                        "SO_TIEN FROM THUONG WHERE KYID = 202610 AND ? <> 202610"), {ky, ky}},
        {QStringLiteral("INSERT INTO THUONG_LE (NHANVIENID, KYID, SO_TIEN, TIEN_MAT, NOI_DUNG) SELECT NHANVIENID, ?, "
                        "SO_TIEN, TIEN_MAT, NOI_DUNG FROM THUONG_LE WHERE KYID = 202609 AND ? <> 202609"), {ky, ky}},
        {QStringLiteral("INSERT INTO TAM_UNG (NHANVIENID, KYID, NGAY_TAM_UNG, NOI_DUNG, SO_TIEN, LA_DOT_1) SELECT "
                        "NHANVIENID, ?, NGAY_TAM_UNG, NOI_DUNG, SO_TIEN, LA_DOT_1 FROM TAM_UNG WHERE KYID = 202610 "
                        "AND ? <> 202610"), {ky, ky}},
        {QStringLiteral("UPDATE NHAN_VIEN SET KYTUYENNVID = 1 WHERE NHANVIENID = 'NV000016'"), {}},
    };
    for (const auto &l : lenh)
        if (!chay(l.first, l.second)) {
            *loi = l.first;
            return false;
        }
    QVector<QuanLyLuong::ChamCongCanTinh> ds;
    if (!QuanLyLuong::chuaTinhLuong(ky, &ds, loi))
        return false;
    PhieuLuong p;
    int hong = -1;
    if (!QuanLyLuong::tinhPhieuThieu(&p, ds, ky, [](int) {}, &hong)) {
        *loi = p.loi;
        return false;
    }
    return true;
}

} // namespace TestSupport

#endif
