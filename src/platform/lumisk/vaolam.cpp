#include "vaolam.h"
#include "baoloi.h"

#include <QDebug>
#include <QSqlError>
#include <QVariant>

namespace {
QVariant khoaHoacNull(const QString &id)
{
    return id.trimmed().isEmpty() ? QVariant(QVariant::Int) : QVariant(id.trimmed());
}
} // namespace

VaoLam::VaoLam() : query(QSqlDatabase::database()) {}

bool VaoLam::update()
{
    query.clear();
    query.prepare(QStringLiteral("UPDATE NHAN_VIEN SET PHONGBANID = ?, CHUCVUID = ? WHERE NHANVIENID = ?"));
    query.addBindValue(khoaHoacNull(phongBanId));
    query.addBindValue(khoaHoacNull(chucVuId));
    query.addBindValue(nhanVienId);
    if (!query.exec()) {
        loi = loiCsdl(query.lastError());
        qWarning() << "Khong cap nhat duoc vi tri lam viec" << nhanVienId << loi;
        return false;
    }
    // The connection counts matched rows, so 0 means no such employee.
    if (query.numRowsAffected() < 1) {
        loi = QStringLiteral("Không có nhân viên %1").arg(nhanVienId);
        return false;
    }
    return true;
}
