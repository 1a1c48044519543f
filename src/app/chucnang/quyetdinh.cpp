/*
 * Inserts and deletes rows of CAC_QUYET_DINH from the public fields, which the caller fills before
 * calling themMoi(). An insert also updates the employee's row, and the commit comes only after
 * both statements have succeeded. All statements go through the one query member, so each starts
 * by clearing it. After a false return, loi holds the reason.
 */
#include "quyetdinh.h"
#include "baoloi.h"

#include "common.h"
#include "giaodich.h"

#include <QDebug>
#include <QSqlError>

QuyetDinh::QuyetDinh() {}

bool QuyetDinh::themMoi()
{
    GiaoDich gd;
    if (!gd.moDau()) {
        loi = gd.loi();
        qDebug() << "Khong the them moi quyet dinh. " << loi;
        return false;
    }
    query.clear();
    query.prepare(QStringLiteral("INSERT INTO CAC_QUYET_DINH (CACQUYETDINHID, NHANVIENID,  NGAY_CO_HIEU_LUC, "
                                 "NOI_DUNG, LY_DO, NGHI_VIEC) VALUES (:cacquyetdinhid, :nhanvienid, "
                                 ":ngayCoHieuLuc, :noiDung, :lyDo, :nghiViec)"));
    query.bindValue(QStringLiteral(":cacquyetdinhid"), cacQuyetDinhId);
    query.bindValue(QStringLiteral(":nhanvienid"), nhanVienId);
    query.bindValue(QStringLiteral(":ngayCoHieuLuc"), chuNgayHoacNull(ngayCoHieuLuc));
    query.bindValue(QStringLiteral(":noiDung"), noiDung);
    query.bindValue(QStringLiteral(":lyDo"), lyDo);
    query.bindValue(QStringLiteral(":nghiViec"), nghiViec);
    bool ok = query.exec();
    if (ok) {
        // A candidate's file key names no employee; then there is nothing to update.
        query.clear();
        // Runs only after a successful insert, so NHAN_VIEN is never pointed at a decision that
        // was not written.
        query.prepare(QStringLiteral("UPDATE NHAN_VIEN SET QUYET_DINH_GAN_NHAT = ?, NGAY_DUA_QUYET_DINH = ? "
                                     "WHERE NHANVIENID = ?"));
        query.addBindValue(cacQuyetDinhId);
        query.addBindValue(chuNgayHoacNull(ngayCoHieuLuc));
        query.addBindValue(nhanVienId);
        // An UPDATE that matches no row still succeeds, so ok stays true and the decision alone is
        // committed.
        ok = query.exec();
    }
    // When the commit fails, both statements have succeeded, so the reason is read from gd and not
    // from query.
    if (ok && !gd.xacNhan()) {
        loi = gd.loi();
        qDebug() << "Khong the them moi quyet dinh. " << loi;
        return false;
    }
    if (!ok) {
        loi = query.loi();
        qDebug() << "Khong the them moi quyet dinh. " << loi;
    }
    return ok;
}

// An id that matches no row also returns true, as such a DELETE runs without error.
bool QuyetDinh::xoa(const QString &quyetDinhId)
{
    query.clear();
    query.prepare(QStringLiteral("delete FROM CAC_QUYET_DINH where CACQUYETDINHID = :quyetDinhID"));
    query.bindValue(QStringLiteral(":quyetDinhID"), quyetDinhId);
    if (!query.exec()) {
        loi = query.loi();
        qDebug() << "Khong the xoa quyet dinh. " << loi;
        return false;
    }
    return true;
}
