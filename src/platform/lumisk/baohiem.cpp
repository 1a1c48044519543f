#include "baohiem.h"
#include "baoloi.h"

#include "common.h"

#include "nhanvien.h"

#include <QDate>
#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>

namespace {

const QString kNgay = QStringLiteral("yyyy-M-d");

QString ngayChu(const QVariant &v)
{
    return v.isNull() ? QString() : v.toDate().toString(kNgay);
}

} // namespace

BaoHiem::BaoHiem(QObject *parent) : QObject(parent) {}

bool BaoHiem::layDuLieu(const QString &id)
{
    nhanVienId = id;
    soBHYT.clear();
    noiDangKy.clear();
    soBHXH.clear();
    ngayCap.clear();
    ngayBatDauBHYT.clear();
    QSqlQuery q;
    q.prepare(QStringLiteral("SELECT SO_BAO_HIEM, NOI_DANG_KY_BH, SO_BHXH, NGAY_CAP_SO_BHXH, NGAY_DANG_KY_BH "
                             "FROM NHAN_VIEN WHERE NHANVIENID = ?"));
    q.addBindValue(id);
    if (!q.exec()) {
        loi = loiCsdl(q.lastError());
        qWarning() << "Khong doc duoc so bao hiem" << id << loi;
        return false;
    }
    if (!q.next()) {
        loi = QStringLiteral("Không có nhân viên %1").arg(id);
        return false;
    }
    soBHYT = q.value(0).toString();
    noiDangKy = q.value(1).toString();
    soBHXH = q.value(2).toString();
    ngayCap = ngayChu(q.value(3));
    ngayBatDauBHYT = ngayChu(q.value(4));
    return true;
}

bool BaoHiem::update()
{
    return NhanVien::capNhatCot(
        QStringLiteral("SO_BAO_HIEM = ?, NOI_DANG_KY_BH = ?, SO_BHXH = ?, NGAY_CAP_SO_BHXH = ?, NGAY_DANG_KY_BH = ?"),
        {soBHYT, noiDangKy, soBHXH, ngayHoacNull(ngayCap), ngayHoacNull(ngayBatDauBHYT)}, nhanVienId, &loi);
}

bool BaoHiem::traSoBHXH(const QString &ngayTra, const QString &ghiChu, const QString &id)
{
    return NhanVien::capNhatCot(QStringLiteral("NGAY_TRA_SO_BHXH = ?, GHI_CHU_TRA_SO_BHXH = ?"),
                                {ngayHoacNull(ngayTra), ghiChu}, id, &loi);
}
