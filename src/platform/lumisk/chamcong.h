#ifndef CHAMCONG_H
#define CHAMCONG_H

#include <QDate>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include "nhudadoc.h"

#include <functional>

// One employee's timesheet of one pay period (table CHAMCONG): the day cells, the month's
// totals, the leave balances, the rice-voucher flag, the seniority and the note. The day
// codes and the arithmetic are those of docs/payroll.md §3-§6.
class ChamCong : public QObject
{
    Q_OBJECT
public:
    explicit ChamCong(int kyId, QObject *parent = nullptr);

    // Switches to the period; soNgayQuyDinh becomes its standard working days.
    void setKyid(int kyId);
    int kyid() const { return m_kyId; }
    QDate ngayDau() const { return m_ngayDau; }

    // The default month of the period: Monday to Saturday "X", fixed holidays "L".
    void tuCham();
    // The totals and the remaining leave from the day cells.
    void tinhCong();
    // Sets day i's main code; a code with an "L" part makes the day a holiday, so that its
    // overtime is paid at the holiday rate (docs/payroll.md §3).
    void datMaChinh(int i, const QString &chinh);
    // The leave balances and the seniority the employee carries into the period.
    bool layThongTinNgayNghi(const QString &nhanVienId);
    // Loads the stored timesheet; false (the object unchanged) when there is none.
    bool layThongTin(const QString &nhanVienId, int kyId);

    // Inserts the timesheet of nhanVienId in the object's period, unlocked.
    bool commit();
    // Stores the day cells, totals, leave balances, standard days and note into the row. The
    // timesheet loaded by layThongTin is stored only while its row still holds what was read
    // (else nguoiKhacSua) and, for anyone but the HR administrator, while it has not been
    // locked since (else biKhoa, loi CHU_DA_KHOA); nothing is stored then.
    bool update(const QString &nhanVienId, int kyId);
    // Stores the lock flag of the timesheet loaded last.
    bool updateTrangThai(bool daCham);
    // Deletes the timesheet; a locked one only for the HR administrator (biKhoa then true).
    bool xoa(const QString &nhanVienId, const QString &kyId);

    // tienDo(done, total): progress; returning false cancels (nothing is kept).
    using TienDo = std::function<bool(int, int)>;
    // Timesheets of the period from the first sheet, rows 3 to dongCuoi (0 or less: to the
    // sheet's last row; an employee code after dongCuoi is refused), days 1 to ngayCuoi
    // (docs/payroll.md §6), in one transaction; the first bad row stops it with nothing
    // changed. soDong: timesheets stored; soDongKhoa: locked ones left alone.
    bool importChamCongTuExcel(const QString &file, int kyId, int dongCuoi, int ngayCuoi,
                               const TienDo &tienDo = TienDo());
    // The ngayCuoi that reads every day of the period's month.
    static constexpr int CA_THANG = 31;
    // The closing message of an import: success with its counts, or the failure.
    QString ketQuaNhap(bool ok) const;
    // The period's day cells and totals of one department (99999: all) in the same layout.
    bool exportChiTietCong(int kyId, const QString &file, int phongBanId,
                           const TienDo &tienDo = TienDo());

    // Rules of one day cell, shared by tinhCong and the import check.
    static bool laMaHopLe(const QString &maChinh);
    // The main codes of docs/payroll.md's table, in its order.
    static QStringList cacMaChinh();
    static bool laNgoaiGioHopLe(const QString &ng);
    // A cell as the workbook writes it ("X+2"): main code and overtime, trimmed, upper case;
    // false when it has no "+".
    static bool tachO(const QString &o, QString *chinh, QString *ng);
    static QJsonObject taoNgay(const QDate &ngay);

    // What a user who may not open a locked timesheet is told of one (rich text).
    static const QString CHU_DA_KHOA;

    QString loi;
    bool biKhoa = false;
    bool nguoiKhacSua = false;
    int soDong = 0;
    int soDongKhoa = 0;

    QString nhanVienId;
    QList<QJsonObject> dsNgay;
    float soNgayQuyDinh = 0;
    bool phieuGao = false;
    QString ghiChu;
    int thamNien = 0;
    bool daCham = false;

    float ngayCong = 0;
    float soNgayLeTet = 0;
    float soNgayNghiPhep = 0;
    float soNgayNghiBu = 0;
    float soNgayCongTac = 0;
    float soNgayCheDo = 0;
    float nghiOm = 0;
    float tongSoNgayCong = 0;
    float soNgayHuongComTrua = 0;
    float huongCheDoBH = 0;
    float viecRieng = 0;
    float khongPhep = 0;
    float lamThemNeuNghiBu = 0;
    float tongNgayKhongHuongCong = 0;
    float ngoaiGioNgayThuong = 0;
    float ngoaiGioChuNhat = 0;
    float ngoaiGioLe = 0;
    float tongNgoaiGio = 0;
    float ngChiuThue = 0;
    float ngoaiGioKhongChiuThue = 0;
    float trucNoiBoNgayThuong = 0;
    float trucNoiBoChuNhat = 0;
    float trucNoiBoLe = 0;
    float tongTrucNoiBo = 0;

    // Leave balances (docs/payroll.md §5).
    float mNgayNghiCuaThang = 0;
    float ngayNghiCuaThang = 0;
    float mNgayNghiChuyenNamTruoc = 0;
    float mNgayNghiTheoTN = 0;
    float ngayNghiConLai = 0;

signals:
    void setMaxSoDong(int n);
    void setViTriDangXuLy(int n);
    void ketThucDongExcel();

private:
    // Statement texts and values of the stored columns, in one order.
    static QStringList cotLuu();
    QVariantList giaTriLuu() const;
    // The INSERT of soDong new, unlocked timesheets, each row the period, the employee and
    // giaTriLuu().
    static QString sqlChen(int soDong);
    bool docDong(const QVariantList &v);
    bool baoTienDo(int xong, int tong, const TienDo &tienDo);

    // The stored columns (cotLuu()) and DA_CHAM as layThongTin read them, or update last
    // stored them.
    NhuDaDoc m_daDoc;
    void docDaDoc(const QString &nhanVienId, int kyId);
    int m_kyId = 0;
    QDate m_ngayDau;
    qint64 m_lanBaoCuoi = -1;
};

#endif
