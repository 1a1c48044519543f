// The employee workbooks: the list and seniority exports and the base-salary import.
#include "nhanvien.h"
#include "baoloi.h"

#include "docso.h"
#include "nhapsheet.h"
#include "giaodich.h"
#include "xlsxdocument.h"
#include "xlsxstream.h"

#include <QDebug>
#include <QFileInfo>
#include <QSqlError>
#include <QStringList>

namespace {

// The quotes are part of the text because it is pasted into the SQL as a literal. Its %d, %m and
// %Y survive QString::arg, which replaces only markers made with digits.
const char *const kNgay = "'%d/%m/%Y'";

// Runs sql and writes its rows under a bold header row into the sheet of a new workbook;
// column 1 numbers the rows.
bool ghiDanhSach(const QString &fileName, const QStringList &tieuDe,
                 const QString &sql, const NhanVien::TienDo &tienDo, int *soDong, QString *loi)
{
    *soDong = 0;
    if (fileName.trimmed().isEmpty()) {
        *loi = QStringLiteral("Chưa chọn tên tệp");
        return false;
    }
    QSqlQuery q;
    // The count below may walk the result and go back to its start, which a forward-only query
    // does not allow.
    q.setForwardOnly(false);
    if (!q.exec(sql)) {
        *loi = loiCsdl(q.lastError());
        qWarning() << "xuat danh sach nhan vien:" << *loi;
        return false;
    }
    // A driver that cannot tell the size returns -1; the rows are then counted by hand and the
    // query is put back before the first one. The total serves only the progress reports.
    int tong = q.size();
    if (tong < 0) {
        tong = 0;
        while (q.next())
            ++tong;
        q.seek(QSql::BeforeFirstRow);
    }
    // Written as the rows come.
    QXlsx::RowWriter doc(fileName);
    QXlsx::Format dam;
    dam.setFontBold(true);
    dam.setBorderStyle(QXlsx::Format::BorderThin);
    QXlsx::Format vien;
    vien.setBorderStyle(QXlsx::Format::BorderThin);
    doc.write(1, 1, QStringLiteral("STT"), dam);
    for (int c = 0; c < tieuDe.size(); ++c)
        doc.write(1, c + 2, tieuDe.at(c), dam);
    int dong = 0;
    while (q.next()) {
        // Called before each row with the number already written. A cancel returns before close(),
        // and *soDong is still 0.
        if (tienDo && !tienDo(dong, tong)) {
            *loi = QStringLiteral("Đã hủy");
            return false;
        }
        // Row 1 holds the headings, so the first record (dong 0) lands in row 2 with number 1.
        // Field c goes to column c + 2, after the numbering, so the SELECT list must have the
        // order and length of tieuDe. NULL fields become empty text.
        doc.write(dong + 2, 1, dong + 1, vien);
        for (int c = 0; c < tieuDe.size(); ++c)
            doc.write(dong + 2, c + 2, q.value(c).toString(), vien);
        ++dong;
    }
    // The final report gives the full count; its answer is ignored, as there is nothing left to
    // cancel.
    if (tienDo)
        tienDo(dong, tong);
    if (!doc.close()) {
        *loi = doc.lastError().isEmpty() ? QStringLiteral("Không ghi được tệp %1").arg(fileName)
                                         : doc.lastError();
        return false;
    }
    *soDong = dong;
    return true;
}

// The employees' joins shared by both exports.
QString tuBang()
{
    // LEFT JOIN keeps employees whose position or department is not set. Those marked as resigned
    // are left out of both exports. The text ends inside the WHERE clause, so callers can append
    // ORDER BY directly.
    return QStringLiteral(" FROM NHAN_VIEN LEFT JOIN CHUC_VU ON CHUC_VU.CHUCVUID = NHAN_VIEN.CHUCVUID"
                          " LEFT JOIN PHONG_BAN ON PHONG_BAN.PHONGBANID = NHAN_VIEN.PHONGBANID"
                          " WHERE NHAN_VIEN.DA_NGHI = false");
}

QString ngay(const char *cot)
{
    return QStringLiteral("DATE_FORMAT(NHAN_VIEN.%1,%2)").arg(QLatin1String(cot), QLatin1String(kNgay));
}

} // namespace

QString NhanVien::maTuO(const QVariant &o)
{
    return DocSo::maNhanVien(o);
}

bool NhanVien::soTienTuO(const QVariant &o, qint64 *soTien)
{
    return DocSo::soTien(o, soTien);
}

QString NhanVien::sqlThamNien(const QString &cot, const QString &den)
{
    // Whole months of service, then the days after the last whole month.
    const QString thang = QStringLiteral("TIMESTAMPDIFF(MONTH,%1,%2)").arg(cot, den);
    // From 2019-03-15 to 2024-05-20 there are 62 whole months: 62 DIV 12 is 5, 62 MOD 12 is 2, and
    // the start plus 62 months is 2024-05-15, leaving 5 days, hence "5 năm 2 tháng 5 ngày". Both
    // arguments are pasted in as SQL expressions, not bound, so they must come from the program
    // itself.
    return QStringLiteral(
               "CASE WHEN %1 IS NULL OR %1 > %2 THEN NULL"
               " ELSE CONCAT(%3 DIV 12,' năm ',%3 MOD 12,' tháng ',"
               "DATEDIFF(%2,%1 + INTERVAL %3 MONTH),' ngày') END")
        .arg(cot, den, thang);
}

bool NhanVien::exportDanhSachNhanVien(const QString &fileName, const TienDo &tienDo)
{
    const QStringList tieuDe = {
        QStringLiteral("Mã NV"), QStringLiteral("Họ tên"), QStringLiteral("Giới tính"),
        QStringLiteral("Ngày sinh"), QStringLiteral("Chức vụ"), QStringLiteral("Phòng ban"),
        QStringLiteral("Điện thoại"), QStringLiteral("Số CMND"), QStringLiteral("Ngày cấp"),
        QStringLiteral("Nơi cấp"), QStringLiteral("Địa chỉ"), QStringLiteral("Trình độ"),
        QStringLiteral("Sổ BHXH"), QStringLiteral("Số BHYT"), QStringLiteral("STK ngân hàng"),
        QStringLiteral("Ngân hàng"), QStringLiteral("Ngày vào làm"), QStringLiteral("Ngày ký HĐ"),
        QStringLiteral("Hết hạn HĐ"), QStringLiteral("Thâm niên")};
    // The twenty columns follow the twenty headings above one for one. A NAM_SINH above 1800 is
    // shown instead of the full date; 0 or NULL falls through to NGAY_SINH. Seniority counts from
    // the contract date, not the start date.
    const QString sql =
        QStringLiteral("SELECT NHAN_VIEN.NHANVIENID, NHAN_VIEN.HO_VA_TEN, NHAN_VIEN.GIOI_TINH, "
                       "IF(NHAN_VIEN.NAM_SINH > 1800, NHAN_VIEN.NAM_SINH, %1), "
                       "CHUC_VU.TEN_CHUC_VU, PHONG_BAN.TEN_PHONG_BAN, NHAN_VIEN.TEL, NHAN_VIEN.SO_CMND, %2, "
                       "NHAN_VIEN.NOI_CAP, NHAN_VIEN.DIA_CHI_LD, NHAN_VIEN.TRINH_DO_CHUYEN_MON, "
                       "NHAN_VIEN.SO_BHXH, NHAN_VIEN.SO_BAO_HIEM, NHAN_VIEN.SO_TAI_KHOAN_NGAN_HANG, "
                       "NHAN_VIEN.TEN_NGAN_HANG, %3, %4, %5, %6")
            .arg(ngay("NGAY_SINH"), ngay("NGAY_CAP"), ngay("NGAY_VAO_LAM"), ngay("NGAY_KY_HD"),
                 ngay("HET_HAN_HD"), sqlThamNien(QStringLiteral("NHAN_VIEN.NGAY_KY_HD")))
        + tuBang() + QStringLiteral(" ORDER BY PHONG_BAN.TEN_PHONG_BAN, NHAN_VIEN.NHANVIENID");
    return ghiDanhSach(fileName, tieuDe, sql, tienDo, &soDong, &loi);
}

bool NhanVien::exportThamNien(const QString &thuTu, const QString &fileName, const TienDo &tienDo)
{
    const QStringList tieuDe = {QStringLiteral("Mã NV"), QStringLiteral("Họ tên"),
                                QStringLiteral("Phòng ban"), QStringLiteral("Chức vụ"),
                                QStringLiteral("Ngày vào làm"), QStringLiteral("Ngày ký HĐ"),
                                QStringLiteral("Thâm niên")};
    // In the "sd" order, IS NULL sorts first as 0 or 1, which moves employees without a contract
    // date to the end; MySQL would otherwise put their NULLs at the top. The code breaks ties
    // between equal dates.
    const QString sql =
        QStringLiteral("SELECT NHAN_VIEN.NHANVIENID, NHAN_VIEN.HO_VA_TEN, PHONG_BAN.TEN_PHONG_BAN, "
                       "CHUC_VU.TEN_CHUC_VU, %1, %2, %3")
            .arg(ngay("NGAY_VAO_LAM"), ngay("NGAY_KY_HD"), sqlThamNien(QStringLiteral("NHAN_VIEN.NGAY_KY_HD")))
        + tuBang()
        + (thuTu == QLatin1String("sd")
               ? QStringLiteral(" ORDER BY NHAN_VIEN.NGAY_KY_HD IS NULL, NHAN_VIEN.NGAY_KY_HD, NHAN_VIEN.NHANVIENID")
               : QStringLiteral(" ORDER BY PHONG_BAN.TEN_PHONG_BAN, NHAN_VIEN.NHANVIENID"));
    return ghiDanhSach(fileName, tieuDe, sql, tienDo, &soDong, &loi);
}

bool NhanVien::importTangLuong(const QString &fileName, int dongCuoi, const TienDo &tienDo)
{
    NhapSheet::CachNhap cach;
    cach.tep = fileName;
    cach.sheet = QStringLiteral("TANG");
    cach.dongDau = 8;
    cach.dongCuoi = dongCuoi;
    cach.cotMa = 2;
    cach.sqlGhi = QStringLiteral("UPDATE NHAN_VIEN SET LUONG_CO_BAN = ? WHERE NHANVIENID = ?");
    cach.cot = {{4, "lương cơ bản"}};
    // Unlike the readers passed to nhapSheetDau, this one goes straight to NhapSheet::nhap and
    // must append the code itself, after the amount, to match the UPDATE.
    const auto docDong = [](const QXlsx::RowReader &doc, const QString &ma, QVariantList *giaTri, QString *ly) {
        qint64 luong = 0;
        if (!DocSo::soTien(doc.read(4), &luong)) {
            *ly = QStringLiteral("lương cơ bản không phải là số nguyên");
            return false;
        }
        *giaTri << luong << ma;
        return true;
    };
    return NhapSheet::nhap(cach, docDong, tienDo, &soDong, &loi);
}

bool NhanVien::xoa(const QString &id)
{
    query.clear();
    query.prepare(QStringLiteral("DELETE FROM NHAN_VIEN WHERE NHANVIENID = ?"));
    query.addBindValue(id);
    if (!query.exec()) {
        loi = query.loi();
        return false;
    }
    // A DELETE that matches no row still runs without error, so only the row count reveals an
    // unknown code. The members of this record are left untouched by a successful delete.
    if (query.numRowsAffected() < 1) {
        loi = QStringLiteral("Không có nhân viên %1").arg(id);
        return false;
    }
    return true;
}
