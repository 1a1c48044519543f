// The slices of an employee that the small detail editors store on their own.
#include "nhanvien.h"
#include "baoloi.h"

#include "common.h"

#include <QDate>
#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>

bool NhanVien::capNhatCot(const QString &gan, const QVariantList &giaTri, const QString &id, QString *loi)
{
    QSqlQuery q;
    q.prepare(QStringLiteral("UPDATE NHAN_VIEN SET %1 WHERE NHANVIENID = ?").arg(gan));
    for (const QVariant &v : giaTri)
        q.addBindValue(v);
    q.addBindValue(id);
    if (!q.exec()) {
        *loi = loiCsdl(q.lastError());
        qWarning() << "Khong cap nhat duoc nhan vien" << id << *loi;
        return false;
    }
    // The connection counts matched rows, so none means no such employee.
    if (q.numRowsAffected() < 1) {
        *loi = QStringLiteral("Không có nhân viên %1").arg(id);
        return false;
    }
    return true;
}

bool NhanVien::capNhatCMND(const QString &id)
{
    return capNhatCot(QStringLiteral("SO_CMND = ?, NGAY_CAP = ?, NOI_CAP = ?"),
                      {soCmnd, ngayHoacNull(ngayCapCmnd), noiCapCmnd}, id, &loi);
}

bool NhanVien::capNhatTrinhDo(const QString &id)
{
    return capNhatCot(QStringLiteral("TRINH_DO_CHUYEN_MON = ?, NGANH = ?, LOAI_HINH_DAO_TAO = ?, KINH_NGHIEM = ?, "
                                     "KHONG_QUA_DAO_TAO = ?, CNKT_KHONG_CHUNG_CHI = ?, CHUNG_CHI_DUOI_3_THANG = ?, "
                                     "SO_CAP_3_12_THANG = ?, TRUNG_CAP = ?, CAO_DANG = ?, DAI_HOC_TRO_LEN = ?"),
                      {trinhDoChuyenMon, nganh, loaiHinhDaoTao, kinhNghiem, khongQuaDaoTao, cnktKhongChungChi,
                       chungChiDuoi3Thang, soCap3Den12Thang, trungCap, caoDang, daiHocTroLen},
                      id, &loi);
}

bool NhanVien::capNhatHK(const QString &id)
{
    return capNhatCot(QStringLiteral("HK_SO = ?, HK_DIACHI = ?"), {hkSo, hkDiaChi}, id, &loi);
}

bool NhanVien::capNhatTheNganHang(const QString &soTaiKhoan, const QString &tenNganHang, const QString &ghiChu,
                                  const QString &id)
{
    if (!capNhatCot(QStringLiteral("SO_TAI_KHOAN_NGAN_HANG = ?, TEN_NGAN_HANG = ?, "
                                   "GHI_CHU_NGAN_HANG = COALESCE(NULLIF(?, ''), GHI_CHU_NGAN_HANG)"),
                    {soTaiKhoan, tenNganHang, ghiChu}, id, &loi))
        return false;
    this->soTaiKhoanNganHang = soTaiKhoan;
    this->tenNganHang = tenNganHang;
    if (!ghiChu.isEmpty())
        this->ghiChuNganHang = ghiChu;
    return true;
}
