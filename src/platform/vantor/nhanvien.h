#ifndef NHANVIEN_H
#define NHANVIEN_H

#include "lenhgiu.h"

#include <QSqlQuery>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <functional>

class QDate;
class QVariant;
class QStandardItemModel;

// One employee (table NHAN_VIEN) as the HR forms read and write it. Dates are held as
// "yyyy-M-d" text, empty when unknown.
class NhanVien
{
public:
    NhanVien();

    // Loads the whole row of the employee; false (the record unchanged) when none.
    bool layThongTin(const QString &nhanVienId);
    // Loads the row of nhanVienId (name, identity card, education, ...).
    bool layTenNhanVien();
    // Stores the personal data (person, identity card, address, education, family, area)
    // of nhanVienId; false with loi set when it fails or no such employee exists. After
    // layThongTin it writes only while those columns still hold what it read (or last
    // wrote): else nothing is stored, biNguoiKhacSua() and loi is CHU_NGUOI_KHAC_SUA.
    bool update();
    bool biNguoiKhacSua() const { return m_nguoiKhacSua; }
    static const QString CHU_NGUOI_KHAC_SUA;

    // The birth date for display: "dd/MM/yyyy", or the year alone when only it is known.
    QString getNgaySinh() const;
    // Takes "d/M/yyyy", "yyyy-M-d" or a year alone ("" clears it); false for other text,
    // which changes nothing.
    bool setNgaySinh(const QString &text);
    // True for the text setNgaySinh takes (31/02/1992, a day that does not exist, is not).
    static bool ngaySinhHopLe(const QString &text);
    // The birth date of the text as "yyyy-M-d", and the year when only it is given.
    static bool docNgaySinh(const QString &text, QString *ngay, int *nam);
    // Age in years on the given day (by the year alone when only it is known); -1 unknown.
    int tuoi(const QDate &ngay) const;
    // The family grid (relationship, birth date, name, occupation, telephone) into giaDinh.
    void giaDinhToString(QStandardItemModel *model);

    // The name and the eight salary rules of the employee; false (nothing changed) when none.
    bool layThongTinTienLuong(const QString &nhanVienId);
    // Stores the eight salary rules; false when it fails or no such employee exists.
    bool capNhatQuyDinhLuong(const QString &nhanVienId);
    // The slices of the detail editors, stored for the employee nhanVienId from the members;
    // false with loi set when it fails or no such employee exists. Dates "yyyy-M-d", empty
    // for none. After a read of that employee they write only while the columns they write
    // still hold what was read, as update() does; the salary rules too.
    bool capNhatCMND(const QString &nhanVienId);
    // The qualification, field, type of training, experience and the seven level flags.
    bool capNhatTrinhDo(const QString &nhanVienId);
    // The household book number and address.
    bool capNhatHK(const QString &nhanVienId);
    // Account number and bank name as given; an empty note keeps the stored one.
    bool capNhatTheNganHang(const QString &soTaiKhoan, const QString &tenNganHang, const QString &ghiChu,
                            const QString &nhanVienId);
    // One UPDATE of the employee's row: gan is the SET list (ours, never outside input), the
    // values bound in its order. No row matched counts as a failure. With nhuDaDoc (column ->
    // value read) it writes only while those columns still hold them: else loi is
    // CHU_NGUOI_KHAC_SUA and *nguoiKhacSua true.
    static bool capNhatCot(const QString &gan, const QVariantList &giaTri, const QString &nhanVienId, QString *loi,
                           const QVariantMap &nhuDaDoc = {}, bool *nguoiKhacSua = nullptr);
    // What layThongTin or layThongTinTienLuong read of these columns for nhanVienId (or a save
    // of this record wrote since); columns not read are left out.
    QVariantMap daDoc(const QStringList &cot, const QString &nhanVienId) const;

    // Deletes the employee's row; refused by the database while other rows name him, and
    // false too when no employee has that code.
    bool xoa(const QString &nhanVienId);

    // Stores a resignation (NGHI_VIEC) and marks the employee resigned, in one transaction.
    bool nghiViec(const QString &nhanVienId, const QDate &ngayNghi, const QString &lyDo, const QString &ghiChu);
    // Back to work; the resignations stay as history.
    bool phucHoi(const QString &nhanVienId);
    // Gives the employee a new code, with his decisions, resignations and every other row
    // that names him; refuses an empty code or one in use.
    bool doiMaNhanVien(const QString &maCu, const QString &maMoi);

    // Seniority as "Y năm M tháng D ngày" from the date column to den by the calendar: whole
    // years, whole months after them, days after those; NULL for no date or a later one.
    static QString sqlThamNien(const QString &cot, const QString &den = QStringLiteral("CURDATE()"));

    // Workbooks (layouts in README). tienDo(done, total) reports progress; returning false
    // cancels. An empty file name writes nothing and returns false. soDong: rows written or
    // imported by the last call.
    using TienDo = std::function<bool(int, int)>;
    bool exportDanhSachNhanVien(const QString &fileName, const TienDo &tienDo = TienDo());
    // The seniority list; thuTu "sd" orders it by contract date (longest service first),
    // anything else by department and code.
    bool exportThamNien(const QString &thuTu, const QString &fileName, const TienDo &tienDo = TienDo());
    // New base salaries from sheet "TANG", rows 8 to dongCuoi, in one transaction; the first
    // bad row (unknown code, amount not a whole number) stops it with nothing changed.
    bool importTangLuong(const QString &fileName, int dongCuoi, const TienDo &tienDo = TienDo());
    int soDong = 0;
    // Birth and start dates from the first sheet (row 1 headers; A code, B birth date or year,
    // C start date); base salaries the same way (A code, C base salary). One transaction;
    // the first bad row stops it with nothing changed.
    bool importNgaySinhVaNgayVaoLam(const QString &fileName, const TienDo &tienDo = TienDo());
    bool importLuongCoBan(const QString &fileName, const TienDo &tienDo = TienDo());
    // A workbook cell as an employee code: a whole number without decimals, text trimmed.
    static QString maTuO(const QVariant &o);
    // A workbook cell as a whole amount: a number, or digits with "." or "," separators.
    static bool soTienTuO(const QVariant &o, qint64 *soTien);

    QString nhanVienId;
    QString hoVaTen;
    QString gioiTinh;               // "Nam" or "Nu"
    bool daNghi = false;
    QString ngaySinh;
    int namSinh = 0;                // the year, when only it is known; else 0
    QString nguyenQuan;
    QString danToc;
    QString tonGiao;
    QString tel;

    QString soCmnd;
    QString ngayCapCmnd;
    QString noiCapCmnd;

    QString diaChi;                 // current residence
    QString tinhThanhId;            // province code
    QString quanHuyenId;            // district code
    QString phuongXaId;             // ward code
    QString hkSo;                   // household book number
    QString hkDiaChi;

    QString trinhDo;                // general level
    QString trinhDoChuyenMon;
    QString nganh;
    QString loaiHinhDaoTao;
    QString kinhNghiem;
    QString ghiChu;
    bool khongQuaDaoTao = false;
    bool cnktKhongChungChi = false;
    bool chungChiDuoi3Thang = false;
    bool soCap3Den12Thang = false;
    bool trungCap = false;
    bool caoDang = false;
    bool daiHocTroLen = false;

    QString giaDinh;                // JSON array of {"QH","NgaySinh","Ten","Nghe","SDT"}
    int soNguoiGiamTru = 0;

    int phongBanId = 0;
    int chucVuId = 0;
    int cumKhuVucId = 0;            // 0 = none
    QString ngayVaoLam;

    QString soBhxh;
    QString soBaoHiem;
    QString soTaiKhoanNganHang;
    QString tenNganHang;
    QString ghiChuNganHang;

    int sttHd = 0;                  // order of the current contract, 0 when none
    QString idHopDongHienTai;       // empty when none
    QString hetHanHd;

    qint64 luongCoBan = 0;
    qint64 luongCoBanTangTheoTG = 0;
    qint64 luongThoiGian = 0;
    qint64 luongThuViec = 0;
    qint64 pcTrachNhiem = 0;
    qint64 pcDiLai = 0;
    qint64 phuCapXang = 0;
    qint64 pcNuoiCon = 0;
    qint64 pcNhaO = 0;

    LenhGiu query;
    QString loi;                    // the last failure

private:
    // A slice of columns, checked against what was read, and kept as read once stored.
    bool ghiCot(const QStringList &cot, const QString &gan, const QVariantList &giaTri, const QString &id);
    QVariantList m_daDoc;           // the columns update() writes, as read or last written
    QVariantMap m_daDocCot;         // every column read of nhanVienId, as read or last written
    bool m_nguoiKhacSua = false;
};

#endif
