/*
 * Inserts one KY_TUYEN_NHAN_VIEN row with bound values and takes the key from the insert; on
 * failure themMoi returns false, loi holds the reason and kyTuyenId keeps its former value.
 */
#include "kytuyennhanvien.h"
#include "baoloi.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>

bool KyTuyenNhanVien::themMoi()
{
    QSqlQuery q;
    q.prepare(QStringLiteral("INSERT INTO KY_TUYEN_NHAN_VIEN (NOI_DUNG_TUYEN, SO_LUONG, YEU_CAU, GHI_CHU_KY) "
                             "VALUES (?, ?, ?, ?)"));
    q.addBindValue(noiDung);
    q.addBindValue(soLuong);
    q.addBindValue(yeuCau);
    q.addBindValue(ghiChu);
    if (!q.exec()) {
        loi = loiCsdl(q.lastError());
        qWarning() << "Khong them duoc ky tuyen" << loi;
        return false;
    }
    kyTuyenId = q.lastInsertId().toInt();
    return true;
}
