#ifndef PHIEULUONG_H
#define PHIEULUONG_H

#include <QString>
#include <QHash>
#include <QStringList>
#include <QVariantList>
#include <QVector>
#include "nhudadoc.h"

#include <functional>
#include <memory>

class QPrinter;
class QSqlQuery;
class LenhGiu;
class ThamSo;

// The inputs of one payslip (docs/payroll.md §7.1).
struct DauVaoLuong
{
    qint64 luongCoBan = 0;          // insurance base
    qint64 luongCoBanTang = 0;      // raise of the base salary
    qint64 luongThoiGian = 0;
    qint64 pcNhaO = 0;
    qint64 pcDiLai = 0;
    qint64 pcXangXe = 0;
    qint64 pcTrachNhiem = 0;
    qint64 pcNuoiCon = 0;
    qint64 pcKhac = 0;
    bool coHopDong = false;         // a labour contract covers the period
    int soNguoiGiamTru = 0;
    double soNgayQuyDinh = 0;       // N
    double soNgayCong = 0;          // W
    double ngNgayThuong = 0;        // overtime days a, b, c
    double ngChuNhat = 0;
    double ngLe = 0;
    double soTrucNgayThuong = 0;    // internal duties
    double soTrucChuNhat = 0;
    double soTrucLe = 0;
    qint64 thuongKhuyenKhich = 0;
    qint64 thuongLe = 0;
    qint64 truThuongLe = 0;
    qint64 truTamUng = 0;
    qint64 truTamUngDot1 = 0;
    qint64 bhNguoiLaoDongDong = 0;
    qint64 truyThuKhac = 0;
    qint64 chenhLech = 0;
    qint64 giamLuong = 0;
    qint64 tienMat = 0;
};

// The parameters of the formula (docs/payroll.md §8).
struct ThamSoLuong
{
    struct BacThue
    {
        qint64 moc = 0;             // upper bound, 0 = no limit
        double thueSuat = 0;        // %, 0 = unused
        qint64 giamTruNhanh = 0;    // quick deduction
    };
    double tyLeBaoHiem = 0;         // % employee insurance
    qint64 tienTrucNgayThuong = 0;
    qint64 tienTrucChuNhat = 0;
    qint64 tienTrucLe = 0;
    qint64 giamTruBanThan = 0;
    qint64 giamTruMoiNguoiPhuThuoc = 0;
    double tyLeTamTinh = 0;         // % provisional tax
    qint64 mucKhauTruTamTinh = 0;
    QVector<BacThue> bacThue;

    static ThamSoLuong tu(const ThamSo &ts);
};

// The computed figures of one payslip (docs/payroll.md §7.2), every stored one rounded.
struct KetQuaLuong
{
    qint64 luongThucTe = 0;
    qint64 baoHiem = 0;             // CKGT_BH105LCB, also the allowance PC_105LCB
    qint64 pcCong = 0;
    double ngSoNgay = 0;
    double ngLuong = 0;
    double ngSoNgayKhongThue = 0;
    qint64 ngLuongKhongThue = 0;
    double tienTrucNgayThuong = 0;
    double tienTrucChuNhat = 0;
    double tienTrucLe = 0;
    qint64 tongThuNhap = 0;
    qint64 thuNhapChiuThue = 0;
    qint64 giamTruGiaCanh = 0;
    qint64 thuNhapTinhThue = 0;
    qint64 thuePhaiDong = 0;
    qint64 thueTamTinh = 0;
    qint64 duocLanh = 0;
    qint64 chuyenKhoan = 0;         // DUOC_LANH - cash
};

// Whole dong, halves away from zero.
qint64 lamTronDong(double x);
// Income tax by the quick method: the first used bracket whose bound is not below the income.
qint64 thueLuyTien(qint64 thuNhapTinhThue, const ThamSoLuong &ts);
// The employee's insurance on the raise: floor(r * float(raise) / 100 + 0.5).
qint64 bhTrenMucTang(qint64 luongCoBanTang, float tyLe);
// The payslip formula; no SQL, no widget.
KetQuaLuong tinhPhieuLuong(const DauVaoLuong &vao, const ThamSoLuong &ts);

// What layThongTinChamCong reads for one employee and period: timesheet, salary rules,
// contract, bonuses and advances (bhNguoiLaoDongDong and the entered amounts left at 0).
struct ChamCongLuong
{
    QString nhanVienId;
    int kyId = 0;
    QString hoVaTen;
    QString tenChucVu;
    QString dienGiai;           // the period's description
    bool phieuGao = false;
    DauVaoLuong vao;
};

// One payslip of a pay period (table PHIEU_LUONG), with the period's workbook imports and
// bonus deletes. Amounts are whole dong.
class PhieuLuong
{
public:
    // Rows done of rows to do; false cancels the operation.
    using TienDo = std::function<bool(int, int)>;

    PhieuLuong();
    ~PhieuLuong();

    // Sheet "TAMUNG" from row 8 to dongCuoi (docs/payroll.md §11) as advances of the period:
    // every row checked first, then one transaction; the first bad row stops it with its row.
    bool importTamUng(const QString &fileName, int kyId, int dongCuoi, const TienDo &tienDo = TienDo());
    // Sheet "THUONGKK" from row 8 to dongCuoi as bonuses of the period, the same way.
    bool ImportThuong(const QString &fileName, int kyId, int dongCuoi, const TienDo &tienDo = TienDo());

    // Period-wide prints (report templates in reports/, variable "kyid"); each previews and
    // returns false (loi set) when the template fails.
    bool inBangKeBaoHiem(int kyId);
    bool inChiTietBaoHiem(int kyId);
    bool inBaoCaoKiemChiLuong(int kyId);
    bool inBaoCaoTraLuongQuaTK(int kyId);
    bool inDanhSachCom(int kyId);
    bool inDanhSachPhieuGao(int kyId);
    // The period's leave balances, one department or all of them (99999).
    bool inDanhSachNgayNghi(int kyId, int phongBanId);
    // The income confirmation of one payslip ("kyid", "nhanvienid"): previewed, or printed on
    // the printer given; false when the payslip is not stored or printing fails.
    bool inPhieuXacNhan(const QString &nhanVienId, int kyId);
    bool inPhieuXacNhan(const QString &nhanVienId, int kyId, QPrinter *printer);
    // The confirmations of the employees in list order as one print job; the first one without
    // a payslip or that cannot be built stops the list (loi set). Returns how many printed.
    int inPhieuXacNhan(const QStringList &nhanVien, int kyId, QPrinter *printer);

    // Period-wide workbooks (docs/payroll.md §11): title row, headers, one row per payslip,
    // totals row. An empty file name writes nothing; false (loi set) when the file cannot be
    // written or tienDo cancels.
    bool exportBaoHiem(int kyId, const QString &file, const TienDo &tienDo = TienDo());
    bool exportTraLuongTk(int kyId, const QString &file, const TienDo &tienDo = TienDo());
    bool exportChiTietLuong(int kyId, const QString &file, const TienDo &tienDo = TienDo());
    bool exportDanhSachCom(int kyId, const QString &file, const QString &dienGiai,
                           const TienDo &tienDo = TienDo());
    // Only the payslips entitled to rice vouchers.
    bool exportDanhSachGao(int kyId, const QString &file, const QString &dienGiai,
                           const TienDo &tienDo = TienDo());

    // The bonus row thuongId of the employee in the period; without a key, every bonus of
    // the employee in the period.
    bool xoaPhieuThuong(int kyId, const QString &nhanVienId, const QVariant &thuongId = QVariant());
    bool xoaTatCaThuongTrongKy(int kyId);

    // The inputs of the payslip of the employee in the period: salary rules, contract,
    // timesheet totals, bonuses and advances; the entered amounts start at 0. False (loi set)
    // without employee, period or timesheet.
    bool layThongTinChamCong(const QString &nhanVienId, int kyId);
    // The same inputs for every timesheet of the period that has no payslip yet, with the
    // period's description, in one SELECT, in its order.
    static bool docChamCongChuaTinh(int kyId, QVector<ChamCongLuong> *ds, QString *loi);
    // Sets the members from inputs read before, as layThongTinChamCong does.
    void ganChamCong(const ChamCongLuong &d);
    // Computes the payslip from the members (Common::thamSo's parameters).
    void tuTinh();
    // The same with the parameters taken once for a run of many payslips.
    void tuTinh(const ThamSoLuong &ts);
    // After edits of the inputs (truoc: the inputs before them), each computed figure moves by
    // what the edits change in it by the formula; the figures they do not reach keep their
    // values.
    void tinhLaiTheo(const DauVaoLuong &truoc);
    // The row themMoi would insert, key first.
    QVariantList giaTriDong() const;
    // Inserts rows of giaTriDong() in multi-row INSERTs of at most 100 rows in one transaction;
    // all or none (loi set). The statement for each number of rows is prepared once per object
    // and opening of the connection.
    bool themNhieu(const QVector<QVariantList> &dong);
    // Inserts the payslip; false when it fails or one is already stored.
    bool themMoi();
    // Loads the stored payslip; false when there is none.
    bool layThongTin(const QString &nhanVienId, int kyId);
    // Stores the members into the payslip's row; false when it fails or there is no row. A
    // payslip loaded by layThongTin is stored only while its row still holds what was read:
    // else nguoiKhacSua, loi the record layer's refusal, and nothing is stored.
    bool update();
    // Deletes the payslip; false when nothing was deleted.
    bool xoaPhieuLuong(const QString &nhanVienId, int kyId);
    // Replaces the stored payslip (if any) by this one, in one transaction.
    bool thayThe();

    DauVaoLuong dauVao() const;
    void ganKetQua(const KetQuaLuong &kq);

    QString loi;     // why the last operation failed
    bool nguoiKhacSua = false;   // update found the payslip changed by someone else since it was read
    bool hetGioKhoa = false;   // themNhieu waited out a row lock held elsewhere (1205)
    int soDong = 0;  // rows stored by the last import

    QString nhanVienId;
    int kyId = 0;
    QString hoVaTen;
    QString tenChucVu;
    QString tieuDe;
    QString ghiChu;

    qint64 luongCoBan = 0;
    qint64 luongCoBanTangTheoTG = 0;
    qint64 luongThoiGian = 0;
    double soNgayQuyDinh = 0;
    double soNgayCongThuc = 0;
    qint64 luongThucTe = 0;
    qint64 duocLanh = 0;
    bool coHopDong = false;

    qint64 pcBaoHiem = 0;
    qint64 pcNhaO = 0;
    qint64 pcDiLai = 0;
    qint64 pcXangXe = 0;
    qint64 pcTrachNhiem = 0;
    qint64 pcNuoiCon = 0;
    qint64 pcKhac = 0;
    qint64 pcTong = 0;

    qint64 thuongKhuyenKhich = 0;
    qint64 thuongLe = 0;
    qint64 giamLuong = 0;
    qint64 tienMat = 0;
    bool conGiamLuong = false;

    qint64 thuNhapChiuThue = 0;
    int soNguoiGiamTru = 0;
    qint64 giamTruGiaCanh = 0;
    qint64 thuNhapTinhThue = 0;
    qint64 thuePhaiDong = 0;
    qint64 thueTamTinh = 0;

    double soTrucNgayThuong = 0;
    double soTrucChuNhat = 0;
    double soTrucLe = 0;
    double trucNgayThuong = 0;
    double trucChuNhat = 0;
    double trucLe = 0;
    qint64 tongThuNhap = 0;

    double ngNgayThuong = 0;
    double ngChuNhat = 0;
    double ngLe = 0;
    double ngSoNgay = 0;
    qint64 ngLuongKhongTinhThue = 0;
    double ngTongLuong = 0;
    double ngSoNgayKhongTinhThue = 0;

    qint64 truBaoHiem = 0;
    qint64 truThuongLe = 0;
    qint64 truTamUng = 0;
    qint64 truTamUngDot1 = 0;
    qint64 truyThuKhac = 0;
    qint64 chenhLech = 0;
    qint64 bhNguoiLaoDongDong = 0;
    bool duocHuongPhieuGao = false;

private:
    // The stored columns as layThongTin read them (or update last stored them).
    NhuDaDoc m_daDoc;
    bool docDaDoc(const QString &nhanVienId, int kyId);
    // Statements prepared once per object and connection (the payroll loop reuses one object).
    struct LenhDaSoan;
    std::unique_ptr<LenhDaSoan> m_lenh;
    LenhGiu &lenh(const QString &sql);
};

#endif
