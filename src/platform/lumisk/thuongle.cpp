/*
 * Adds, deletes, lists and totals THUONG_LE rows through the default database connection. A write
 * that fails puts its message in loi and returns false; loi is not cleared on success, so it means
 * something only after a false result.
 */
#include "thuongle.h"
#include "baoloi.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>

bool ThuongLe::themMoi()
{
    QSqlQuery q;
    q.prepare(QStringLiteral("INSERT INTO THUONG_LE (NHANVIENID, KYID, SO_TIEN, TIEN_MAT, NOI_DUNG) "
                             "VALUES (?, ?, ?, ?, ?)"));
    for (const QVariant &v : {QVariant(nhanVienId), QVariant(kyId), QVariant(soTien), QVariant(tienMat),
                              QVariant(noiDung)})
        q.addBindValue(v);
    if (!q.exec()) {
        loi = loiCsdl(q.lastError());
        qWarning() << "Loi them thuong le:" << loi;
        return false;
    }
    return true;
}

// A key that matches no row still gives true: only a failing statement is an error.
bool ThuongLe::xoa(int thuongLeId)
{
    QSqlQuery q;
    q.prepare(QStringLiteral("DELETE FROM THUONG_LE WHERE THUONGLEID = ?"));
    q.addBindValue(thuongLeId);
    if (!q.exec()) {
        loi = loiCsdl(q.lastError());
        qWarning() << "Loi xoa thuong le:" << loi;
        return false;
    }
    return true;
}

QString ThuongLe::sqlDanhSach()
{
    // The LEFT JOIN keeps a bonus whose employee row is gone, with a null name.
    return QStringLiteral("SELECT THUONG_LE.KYID, THUONG_LE.NHANVIENID, NHAN_VIEN.HO_VA_TEN, FORMAT(THUONG_LE.SO_TIEN,0), "
                          "IF(THUONG_LE.TIEN_MAT, 'x', ''), THUONG_LE.NOI_DUNG, THUONG_LE.THUONGLEID "
                          "FROM THUONG_LE LEFT JOIN NHAN_VIEN ON NHAN_VIEN.NHANVIENID = THUONG_LE.NHANVIENID "
                          "WHERE THUONG_LE.KYID = ? ORDER BY THUONG_LE.NHANVIENID, THUONG_LE.THUONGLEID");
}

// COALESCE turns the null sum of a period without bonuses into 0; *tong is written only on
// success.
bool ThuongLe::tongTrongKy(int kyId, qint64 *tong)
{
    QSqlQuery q;
    q.prepare(QStringLiteral("SELECT COALESCE(SUM(SO_TIEN), 0) FROM THUONG_LE WHERE KYID = ?"));
    q.addBindValue(kyId);
    if (!q.exec() || !q.next()) {
        qWarning() << "Khong lay duoc tong thuong le:" << q.lastError().text();
        return false;
    }
    *tong = q.value(0).toLongLong();
    return true;
}
