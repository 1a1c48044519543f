/*
 * Adds and deletes job titles with one query object, cleared at the start of each call. Success is
 * the return value; loi holds the driver's text after a failed statement and is emptied once one
 * has run.
 */
#include "chucvu.h"
#include "baoloi.h"

#include <QDebug>
#include <QSqlError>

ChucVu::ChucVu() {}

bool ChucVu::themMoi()
{
    query.clear();
    // The key is left out, so even a strict server assigns it.
    query.prepare(QStringLiteral("INSERT INTO CHUC_VU (TEN_CHUC_VU, LUONG_CO_BAN, LUONG_THOI_GIAN, PHU_CAP_CHUC_VU) "
                                 "VALUES (:tenChucVu, :luongCoBan, :luongThoiGian, :phuCapChucVu)"));
    query.bindValue(QStringLiteral(":tenChucVu"), tenChucVu);
    query.bindValue(QStringLiteral(":luongCoBan"), luongCoBan);
    query.bindValue(QStringLiteral(":luongThoiGian"), luongThoiGian);
    query.bindValue(QStringLiteral(":phuCapChucVu"), phuCapChucVu);
    if (!query.exec()) {
        loi = query.loi();
        qWarning() << "Khong them duoc chuc vu:" << loi;
        return false;
    }
    loi.clear();
    return true;
}

bool ChucVu::xoa(const QString &id)
{
    // Reset first, or the result of an earlier delete would outlast a failing statement.
    khongCoDong = false;
    query.clear();
    query.prepare(QStringLiteral("delete FROM CHUC_VU where CHUCVUID = :chucvuid"));
    query.bindValue(QStringLiteral(":chucvuid"), id);
    if (!query.exec()) {
        loi = query.loi();
        qWarning() << "Khong xoa duoc chuc vu" << id << loi;
        return false;
    }
    loi.clear();
    // A delete that matches nothing still runs without error, so the row count decides; loi stays
    // empty in this case.
    if (query.numRowsAffected() <= 0) {
        khongCoDong = true;
        return false;
    }
    return true;
}
