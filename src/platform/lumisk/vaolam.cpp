/*
 * Writes an employee's department and job title through NhanVien::capNhatCot, which is handed loi
 * and nguoiKhacSua to fill.
 */
#include "vaolam.h"
#include "baoloi.h"
#include "nhanvien.h"

#include <QDebug>
#include <QSqlError>
#include <QVariant>

namespace {
// Blank text becomes a null, since an empty string is no key.
QVariant khoaHoacNull(const QString &id)
{
    return id.trimmed().isEmpty() ? QVariant(QVariant::Int) : QVariant(id.trimmed());
}
} // namespace

VaoLam::VaoLam() {}

bool VaoLam::update(const QVariantMap &nhuDaDoc)
{
    return NhanVien::capNhatCot(QStringLiteral("PHONGBANID = ?, CHUCVUID = ?"),
                                {khoaHoacNull(phongBanId), khoaHoacNull(chucVuId)}, nhanVienId, &loi, nhuDaDoc,
                                &nguoiKhacSua);
}
