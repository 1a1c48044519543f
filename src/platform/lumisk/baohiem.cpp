/*
 * Loads one employee's insurance fields from NHAN_VIEN into text members and writes them back
 * through NhanVien::capNhatCot(). layDuLieu() also keeps the raw column values, and update() hands
 * them over so that the write can be tied to what was read. Dates stay text in between and become
 * dates or nulls again on saving.
 */
#include "baohiem.h"
#include "baoloi.h"

#include "common.h"

#include "nhanvien.h"

#include <QDate>
#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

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
    m_daDoc.clear();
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
    m_daDoc.clear();
    // Kept under the query's column names and before any conversion to text, because update()
    // passes this map on as the state to compare with.
    for (int i = 0; i < q.record().count(); ++i)
        m_daDoc.insert(q.record().fieldName(i), q.value(i));
    soBHYT = q.value(0).toString();
    noiDangKy = q.value(1).toString();
    soBHXH = q.value(2).toString();
    ngayCap = ngayChu(q.value(3));
    ngayBatDauBHYT = ngayChu(q.value(4));
    return true;
}

bool BaoHiem::update()
{
    const QStringList cot = {QStringLiteral("SO_BAO_HIEM"), QStringLiteral("NOI_DANG_KY_BH"), QStringLiteral("SO_BHXH"),
                             QStringLiteral("NGAY_CAP_SO_BHXH"), QStringLiteral("NGAY_DANG_KY_BH")};
    // Same order as cot, since the values are matched to the columns by position.
    const QVariantList giaTri = {soBHYT, noiDangKy, soBHXH, ngayHoacNull(ngayCap), ngayHoacNull(ngayBatDauBHYT)};
    if (!NhanVien::capNhatCot(cot.join(QStringLiteral(" = ?, ")) + QStringLiteral(" = ?"), giaTri, nhanVienId, &loi,
                              m_daDoc, &nguoiKhacSua))
        return false;
    // The next update() must compare with what was just stored. Without an earlier read the map
    // stays empty; a write alone does not fill it.
    if (!m_daDoc.isEmpty())
        for (int i = 0; i < cot.size(); ++i)
            m_daDoc.insert(cot.at(i), giaTri.at(i));
    return true;
}

bool BaoHiem::traSoBHXH(const QString &ngayTra, const QString &ghiChu, const QString &id)
{
    return NhanVien::capNhatCot(QStringLiteral("NGAY_TRA_SO_BHXH = ?, GHI_CHU_TRA_SO_BHXH = ?"),
                                {ngayHoacNull(ngayTra), ghiChu}, id, &loi);
}
