/*
 * Stores, looks up and deletes candidate files, and turns a candidate into an employee. Each
 * method runs its own prepared statements and reports a failure by returning false with a message
 * in loi. Hiring is the only step that spans two tables: inside one transaction it locks the file,
 * copies it into NHAN_VIEN under a new code and writes that code back to the file.
 */
#include "hoso.h"
#include "baoloi.h"

#include "common.h"
#include "giaodich.h"

#include <QDate>
#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// Zero and negative ids mean "none" and are bound as SQL NULL, so a chucVuId of 0 is not stored as
// key 0.
QVariant khoaHoacNull(int id)
{
    return id > 0 ? QVariant(id) : QVariant(QVariant::Int);
}

// A catalogue key passed as text: NULL when empty; false for other text.
bool khoaTuChu(const QString &text, QVariant *khoa)
{
    if (text.trimmed().isEmpty()) {
        *khoa = QVariant(QVariant::Int);
        return true;
    }
    // " 12 " gives key 12; "12a" fails the conversion and returns false, and the caller must then
    // not use khoa.
    bool ok = false;
    const int id = text.trimmed().toInt(&ok);
    *khoa = id;
    return ok;
}

} // namespace

bool HoSo::kiemTraSutonTaiTen(const QString &name)
{
    QSqlQuery q;
    // BINARY compares bytes, so "An" and "AN" are different names. A failed query also returns
    // false, but with loi set.
    q.prepare(QStringLiteral("SELECT 1 FROM HO_SO WHERE BINARY HO_TEN = BINARY ? LIMIT 1"));
    q.addBindValue(name);
    if (!q.exec()) {
        loi = loiCsdl(q.lastError());
        qWarning() << "Khong kiem tra duoc ten ho so" << loi;
        return false;
    }
    return q.next();
}

bool HoSo::taoHoSo(HoSo f)
{
    if (f.hoSoId.trimmed().isEmpty()) {
        loi = QStringLiteral("Hồ sơ chưa có mã");
        return false;
    }
    // Empty or non-numeric text gives 0. A positive year wins over the full date: "1990" stores
    // NAM_SINH 1990 and a NULL NGAY_SINH, while an empty year stores the date and NAM_SINH 0.
    const int nam = f.namSinh.trimmed().toInt();
    QSqlQuery q;
    q.prepare(QStringLiteral(
        "INSERT INTO HO_SO (HOSOID, KYTUYENNVID, CHUCVUID, HO_TEN, DIEN_THOAI, NGANH, TRINH_DO_CHUYEN_MON, "
        "LOAI_HINH_DAO_TAO, KINH_NGHIEM, NGAY_SINH, NAM_SINH, DAN_TOC, NOI_O, GIOI_TINH, TINH_THANH, "
        "QUAN_HUYEN, XA_PHUONG, TON_GIAO, SO_CMND, NOI_CAP, NGAY_CAP, GHI_CHU_HO_SO) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    // Bound by position, so this order must follow the column list of the INSERT.
    for (const QVariant &v : {QVariant(f.hoSoId), khoaHoacNull(f.kyTuyenId), khoaHoacNull(f.chucVuId),
                              QVariant(f.hoTen), QVariant(f.dienThoai), QVariant(f.nganh),
                              QVariant(f.trinhDoChuyenMon), QVariant(f.loaiHinhDaoTao), QVariant(f.kinhNghiem),
                              nam > 0 ? QVariant(QVariant::Date) : ngayHoacNull(f.ngaySinh), QVariant(nam),
                              QVariant(f.danToc), QVariant(f.noiO), QVariant(f.gioiTinh), QVariant(f.tinhThanhId),
                              QVariant(f.quanHuyenId), QVariant(f.xaPhuongId), QVariant(f.tonGiao),
                              QVariant(f.soCmnd), QVariant(f.noiCapCmnd), ngayHoacNull(f.ngayCapCmnd),
                              QVariant(f.ghiChu)})
        q.addBindValue(v);
    if (!q.exec()) {
        loi = loiCsdl(q.lastError());
        qWarning() << "Khong them duoc ho so" << f.hoSoId << loi;
        return false;
    }
    return true;
}

bool HoSo::xoaMotHoSo(const QString &id)
{
    QSqlQuery q;
    q.prepare(QStringLiteral("DELETE FROM HO_SO WHERE HOSOID = ?"));
    q.addBindValue(id);
    if (!q.exec()) {
        loi = loiCsdl(q.lastError());
        qWarning() << "Khong xoa duoc ho so" << id << loi;
        return false;
    }
    // A DELETE that matches nothing is no SQL error, so the row count is what reveals an unknown
    // key.
    if (q.numRowsAffected() < 1) {
        loi = QStringLiteral("Không có hồ sơ %1").arg(id);
        return false;
    }
    return true;
}

bool HoSo::duocTuyen(const QString &id, const QString &chucVuId, const QString &phongBanId,
                     const QString &ngayBatDau, const QString &ghiChu, const QString &nguoiDuyet)
{
    // Cleared first and set again only after the commit, so a failed hire leaves it empty.
    nhanVienId.clear();
    QVariant chucVu, phongBan;
    if (!khoaTuChu(chucVuId, &chucVu) || !khoaTuChu(phongBanId, &phongBan)) {
        loi = QStringLiteral("Chức vụ hoặc phòng ban không hợp lệ");
        return false;
    }
    const QVariant ngay = ngayHoacNull(ngayBatDau);
    if (ngay.isNull()) {
        loi = QStringLiteral("Ngày bắt đầu làm không hợp lệ");
        return false;
    }
    GiaoDich gd;
    if (!gd.moDau()) {
        loi = gd.loi();
        return false;
    }
    QSqlQuery q(gd.csdl());
    // FOR UPDATE keeps the row locked until the transaction ends: a second hire of the same file
    // waits here, then finds NHANVIENID filled and is refused.
    q.prepare(QStringLiteral("SELECT NHANVIENID FROM HO_SO WHERE HOSOID = ? FOR UPDATE"));
    q.addBindValue(id);
    if (!q.exec()) {
        loi = loiCsdl(q.lastError());
        return false;
    }
    if (!q.next()) {
        loi = QStringLiteral("Không có hồ sơ %1").arg(id);
        return false;
    }
    if (!q.value(0).isNull()) {
        loi = QStringLiteral("Hồ sơ này đã được tuyển thành nhân viên %1").arg(q.value(0).toString());
        return false;
    }
    // The file's person, birth, identity card, address and schooling go with the hire.
    const QString chen = QStringLiteral(
        "INSERT INTO NHAN_VIEN (NHANVIENID, HO_VA_TEN, GIOI_TINH, NGAY_SINH, NAM_SINH, DAN_TOC, TON_GIAO, TEL, "
        "SO_CMND, NGAY_CAP, NOI_CAP, DIA_CHI_LD, NCKS_TP, NCKS_QH, NCKS_XP, TRINH_DO_CHUYEN_MON, NGANH, "
        "LOAI_HINH_DAO_TAO, KINH_NGHIEM, GHI_CHU, PHONGBANID, CHUCVUID, NGAY_VAO_LAM, KYTUYENNVID, NGUOI_DUYET_TUYEN) "
        "SELECT ?, HO_TEN, CASE WHEN GIOI_TINH = 'Nam' THEN 'Nam' WHEN GIOI_TINH IN ('Nữ', 'Nu') THEN 'Nu' END, "
        "IF(NAM_SINH > 1800, MAKEDATE(NAM_SINH, 1), NGAY_SINH), IF(NAM_SINH > 1800, NAM_SINH, 0), DAN_TOC, TON_GIAO, "
        "DIEN_THOAI, SO_CMND, NGAY_CAP, NOI_CAP, NOI_O, NULLIF(TINH_THANH, ''), NULLIF(QUAN_HUYEN, ''), "
        "NULLIF(XA_PHUONG, ''), TRINH_DO_CHUYEN_MON, NGANH, LOAI_HINH_DAO_TAO, KINH_NGHIEM, ?, ?, ?, ?, "
        "KYTUYENNVID, ? FROM HO_SO WHERE HOSOID = ?");
    // The SELECT above also converts values: 'Nữ' becomes 'Nu' and an unknown sex NULL, a known
    // birth year such as 1990 becomes the date 1990-01-01, and empty province, district or ward
    // keys become NULL.
    QString ma;
    // A code that meets a stored one is drawn once more (the counter moved past it).
    for (int lan = 0; lan < 2; ++lan) {
        ma = common::getIndex(QStringLiteral("NHAN_VIEN"), QStringLiteral("NV"), QStringLiteral("NHANVIENID"), true);
        if (ma.isEmpty()) {
            loi = common::lastError();
            return false;
        }
        // The values follow the order of the placeholders in chen, where the department comes
        // before the job title.
        q.prepare(chen);
        for (const QVariant &v : {QVariant(ma), QVariant(ghiChu), phongBan, chucVu, ngay, QVariant(nguoiDuyet),
                                  QVariant(id)})
            q.addBindValue(v);
        if (q.exec())
            break;
        loi = loiCsdl(q.lastError());
        // 1062 is MySQL's duplicate-key error. Only that error, and only on the first pass, leads
        // to another code; anything else ends the hire.
        if (q.lastError().nativeErrorCode() != QLatin1String("1062") || lan == 1) {
            qWarning() << "Khong tuyen duoc ho so" << id << loi;
            return false;
        }
    }
    // The IS NULL condition and the check for exactly one changed row keep a file from being tied
    // to two employees.
    q.prepare(QStringLiteral("UPDATE HO_SO SET NHANVIENID = ? WHERE HOSOID = ? AND NHANVIENID IS NULL"));
    q.addBindValue(ma);
    q.addBindValue(id);
    if (!q.exec() || q.numRowsAffected() != 1) {
        // When the UPDATE runs but changes no row there is no SQL error to quote, so a fixed
        // message is used.
        loi = q.lastError().isValid() && !q.lastError().text().trimmed().isEmpty()
                  ? loiCsdl(q.lastError()) : QStringLiteral("Hồ sơ này đã được tuyển");
        return false;
    }
    if (!gd.xacNhan()) {
        loi = gd.loi();
        return false;
    }
    nhanVienId = ma;
    return true;
}
