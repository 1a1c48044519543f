// The slices of an employee that the small detail editors store on their own.
#include "nhanvien.h"
#include "baoloi.h"

#include "common.h"

#include <QDate>
#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>

bool NhanVien::capNhatCot(const QString &gan, const QVariantList &giaTri, const QString &id, QString *loi,
                          const QVariantMap &nhuDaDoc, bool *nguoiKhacSua)
{
    // Cleared before anything can fail, so a conflict reported by an earlier save does not linger
    // after this one.
    if (nguoiKhacSua)
        *nguoiKhacSua = false;
    // Text compared byte for byte: the collation would take a change of case for none.
    QString dieuKien;
    // The operator <=> also matches NULL with NULL; with a plain = a column read as NULL would
    // never match and the save would be refused. The map iterates in key order, here and in the
    // binding loop below, so conditions and values line up.
    for (auto it = nhuDaDoc.cbegin(); it != nhuDaDoc.cend(); ++it)
        dieuKien += (it.value().userType() == QMetaType::QString ? QStringLiteral(" AND BINARY %1 <=> BINARY ?")
                                                                 : QStringLiteral(" AND %1 <=> ?"))
                        .arg(it.key());
    QSqlQuery q;
    // With HK_SO and HK_DIACHI both read as text, the WHERE part becomes NHANVIENID = ? AND BINARY
    // HK_DIACHI <=> BINARY ? AND BINARY HK_SO <=> BINARY ?. The values must therefore be bound as
    // SET list, then code, then the values read.
    q.prepare(QStringLiteral("UPDATE NHAN_VIEN SET %1 WHERE NHANVIENID = ?%2").arg(gan, dieuKien));
    for (const QVariant &v : giaTri)
        q.addBindValue(v);
    q.addBindValue(id);
    for (const QVariant &v : nhuDaDoc)
        q.addBindValue(v);
    if (!q.exec()) {
        *loi = loiCsdl(q.lastError());
        qWarning() << "Khong cap nhat duoc nhan vien" << id << *loi;
        return false;
    }
    // The connection counts matched rows, so none means no such employee, or, with the
    // values read, one someone else changed since.
    if (q.numRowsAffected() < 1) {
        if (!nhuDaDoc.isEmpty()) {
            // Zero rows has two possible causes once conditions were added. If the code alone
            // still finds a row, it was the conditions that failed, so this is reported as a
            // conflict and not as a missing employee.
            q.prepare(QStringLiteral("SELECT 1 FROM NHAN_VIEN WHERE NHANVIENID = ?"));
            q.addBindValue(id);
            if (q.exec() && q.next()) {
                if (nguoiKhacSua)
                    *nguoiKhacSua = true;
                *loi = CHU_NGUOI_KHAC_SUA;
                return false;
            }
        }
        *loi = QStringLiteral("Không có nhân viên %1").arg(id);
        return false;
    }
    return true;
}

QVariantMap NhanVien::daDoc(const QStringList &cot, const QString &id) const
{
    QVariantMap ds;
    // The values read belong to one employee only. For another code the result is empty, and
    // capNhatCot then writes without comparing anything.
    if (id != nhanVienId)
        return ds;
    for (const QString &c : cot) {
        const auto it = m_daDocCot.constFind(c);
        if (it != m_daDocCot.constEnd())
            ds.insert(c, it.value());
    }
    return ds;
}

bool NhanVien::ghiCot(const QStringList &cot, const QString &gan, const QVariantList &giaTri, const QString &id)
{
    if (!capNhatCot(gan, giaTri, id, &loi, daDoc(cot, id), &m_nguoiKhacSua))
        return false;
    // Without this refresh a second save from the same record would compare against the values
    // before the first one and be taken for a conflict. Columns and values pair up by position;
    // giaTri may be longer than cot, as for a bank note left empty, and the surplus is not
    // recorded.
    if (id == nhanVienId)
        for (int i = 0; i < cot.size() && i < giaTri.size(); ++i)
            m_daDocCot.insert(cot.at(i), giaTri.at(i));
    return true;
}

bool NhanVien::capNhatCMND(const QString &id)
{
    return ghiCot({QStringLiteral("SO_CMND"), QStringLiteral("NGAY_CAP"), QStringLiteral("NOI_CAP")},
                  QStringLiteral("SO_CMND = ?, NGAY_CAP = ?, NOI_CAP = ?"),
                  {soCmnd, ngayHoacNull(ngayCapCmnd), noiCapCmnd}, id);
}

bool NhanVien::capNhatTrinhDo(const QString &id)
{
    const QStringList cot = {QStringLiteral("TRINH_DO_CHUYEN_MON"), QStringLiteral("NGANH"),
                             QStringLiteral("LOAI_HINH_DAO_TAO"), QStringLiteral("KINH_NGHIEM"),
                             QStringLiteral("KHONG_QUA_DAO_TAO"), QStringLiteral("CNKT_KHONG_CHUNG_CHI"),
                             QStringLiteral("CHUNG_CHI_DUOI_3_THANG"), QStringLiteral("SO_CAP_3_12_THANG"),
                             QStringLiteral("TRUNG_CAP"), QStringLiteral("CAO_DANG"), QStringLiteral("DAI_HOC_TRO_LEN")};
    // The join puts " = ?, " between the names and the suffix closes the last one, so A and B
    // become "A = ?, B = ?". The values below must keep the order of cot, since both the
    // placeholders and the values remembered by ghiCot follow it.
    return ghiCot(cot, cot.join(QStringLiteral(" = ?, ")) + QStringLiteral(" = ?"),
                  {trinhDoChuyenMon, nganh, loaiHinhDaoTao, kinhNghiem, khongQuaDaoTao, cnktKhongChungChi,
                   chungChiDuoi3Thang, soCap3Den12Thang, trungCap, caoDang, daiHocTroLen},
                  id);
}

bool NhanVien::capNhatHK(const QString &id)
{
    return ghiCot({QStringLiteral("HK_SO"), QStringLiteral("HK_DIACHI")}, QStringLiteral("HK_SO = ?, HK_DIACHI = ?"),
                  {hkSo, hkDiaChi}, id);
}

bool NhanVien::capNhatTheNganHang(const QString &soTaiKhoan, const QString &tenNganHang, const QString &ghiChu,
                                  const QString &id)
{
    // An empty note keeps the stored one, which is then neither written nor checked.
    QStringList cot = {QStringLiteral("SO_TAI_KHOAN_NGAN_HANG"), QStringLiteral("TEN_NGAN_HANG")};
    if (!ghiChu.isEmpty())
        cot << QStringLiteral("GHI_CHU_NGAN_HANG");
    // Three values are passed even when cot names two columns, because the SET list has three
    // placeholders. An empty note becomes NULL through NULLIF, and COALESCE then picks the stored
    // text.
    if (!ghiCot(cot,
                QStringLiteral("SO_TAI_KHOAN_NGAN_HANG = ?, TEN_NGAN_HANG = ?, "
                               "GHI_CHU_NGAN_HANG = COALESCE(NULLIF(?, ''), GHI_CHU_NGAN_HANG)"),
                {soTaiKhoan, tenNganHang, ghiChu}, id))
        return false;
    // The members change only after the row was stored, so a failed save leaves the record as it
    // was.
    this->soTaiKhoanNganHang = soTaiKhoan;
    this->tenNganHang = tenNganHang;
    if (!ghiChu.isEmpty())
        this->ghiChuNganHang = ghiChu;
    return true;
}
