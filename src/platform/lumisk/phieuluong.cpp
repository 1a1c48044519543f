/*
 * Computes payslips and stores them as PHIEU_LUONG rows, beside importing and deleting bonus and
 * advance rows. layThongTinChamCong, or docChamCongChuaTinh followed by ganChamCong, fills the
 * inputs; tuTinh passes them through dauVao to tinhPhieuLuong and copies the figures back;
 * themMoi, themNhieu, thayThe or update then writes the row. cacCotPhieu gives reads, inserts and
 * updates one common column order. m_lenh keeps prepared statements between calls, and m_daDoc
 * keeps the values last read so that update can tell whether the row has changed since.
 */
#include "phieuluong.h"
#include "baoloi.h"

#include "common.h"
#include "config_sqlconnect.h"
#include "docngay.h"
#include "docso.h"
#include "dqmodel.h"
#include "dqconnection.h"
#include "giaodich.h"
#include "lenhgiu.h"
#include "nhapsheet.h"
#include "thamso.h"
#include "xlsxdocument.h"

#include <QDate>
#include <QDebug>
#include <QFileInfo>
#include <QHash>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariantList>

#include <cmath>

namespace {

// Both imports take their first data row from here, so the two sheets must keep the same number of
// heading rows.
const int kDongDau = 8;

using DocDong = NhapSheet::DocDong;

// The rows kDongDau..dongCuoi of a sheet, codes in column 2, inserted in one transaction.
bool nhapSheet(const QString &fileName, const QString &sheet, int dongCuoi, const QString &sqlThem,
               const QVector<NhapSheet::CotNhap> &cot, const DocDong &docDong, const PhieuLuong::TienDo &tienDo,
               QString *loi, int *soDong)
{
    NhapSheet::CachNhap cach;
    cach.cot = cot;
    cach.tep = fileName;
    cach.sheet = sheet;
    cach.dongDau = kDongDau;
    cach.dongCuoi = dongCuoi;
    cach.cotMa = 2;
    cach.sqlGhi = sqlThem;
    return NhapSheet::nhap(cach, docDong, tienDo, soDong, loi);
}

// A note cell as text; an empty cell stores an empty note, not NULL.
QString ghiChuTuO(const QVariant &o)
{
    const QString s = o.toString().trimmed();
    return s.isNull() ? QStringLiteral("") : s;
}

// Runs a DELETE whose question marks are filled from binds in order. Only a failed statement gives
// false: a DELETE that matches no row counts as success, unlike xoaPhieuLuong, which reports it.
bool chayXoa(const QString &sql, const QVariantList &binds, QString *loi)
{
    QSqlQuery q;
    q.prepare(sql);
    for (const QVariant &v : binds)
        q.addBindValue(v);
    if (!q.exec()) {
        *loi = loiCsdl(q.lastError());
        qWarning() << "Loi xoa thuong:" << *loi;
        return false;
    }
    return true;
}

} // namespace

// The statements lenh() has prepared, keyed by their SQL text. They belong to one opening of one
// connection, which tenKetNoi and dau identify together; when either differs, the whole set is
// replaced.
struct PhieuLuong::LenhDaSoan
{
    QString tenKetNoi;
    DQConnection::DauKetNoi dau;
    QHash<QString, LenhGiu> ds;
    LenhGiu hong;   // the last statement that did not prepare: never kept
};

PhieuLuong::PhieuLuong() = default;

// LenhDaSoan is a complete type only in this file, so the destructor that releases m_lenh is
// defined here.
PhieuLuong::~PhieuLuong() = default;

// Imports the TAMUNG sheet into TAM_UNG for one period. The lambda turns each row into the five
// bound values, and nhapSheet runs it with the INSERT. LA_DOT_1 is not among the inserted columns,
// so imported rows take that column's default, and this default decides which of the two advance
// sums counts them later.
bool PhieuLuong::importTamUng(const QString &fileName, int kyId, int dongCuoi, const TienDo &tienDo)
{
    QSqlQuery ky;
    ky.prepare(QStringLiteral("SELECT NAM, THANG FROM KY WHERE KYID = ?"));
    ky.addBindValue(kyId);
    // The period is read before the sheet is opened, because its first day is the fallback date
    // for rows without one; an unknown period ends the import here.
    if (!ky.exec() || !ky.next()) {
        loi = QStringLiteral("Không có kỳ %1").arg(kyId);
        return false;
    }
    const QDate ngayDau(ky.value(0).toInt(), ky.value(1).toInt(), 1);
    const DocDong docDong = [&](const QXlsx::RowReader &doc, const QString &ma, QVariantList *giaTri, QString *ly) {
        qint64 soTien = 0;
        if (!DocSo::soTien(doc.read(4), &soTien)) {
            *ly = QStringLiteral("số tiền không phải là số nguyên");
            return false;
        }
        // An empty date is the period's first day.
        const QVariant o = doc.read(5);
        QDate ngay;
        const DocNgay::KetQua kq = DocNgay::tuO(o, &ngay);
        // A date that cannot be read rejects the row with a reason, whereas an empty cell goes on
        // to the fallback below; the two must stay apart, or a typing error would be stored as the
        // first of the month.
        if (kq == DocNgay::Sai) {
            *ly = DocNgay::lyDo(o, 5, QStringLiteral("ngày tạm ứng"));
            return false;
        }
        if (kq == DocNgay::Trong)
            ngay = ngayDau;
        *giaTri = {ma, kyId, ngay, ghiChuTuO(doc.read(6)), soTien};
        return true;
    };
    return nhapSheet(fileName, QStringLiteral("TAMUNG"), dongCuoi,
                     QStringLiteral("INSERT INTO TAM_UNG (NHANVIENID, KYID, NGAY_TAM_UNG, NOI_DUNG, SO_TIEN) "
                                    "VALUES (?, ?, ?, ?, ?)"),
                     {{4, "số tiền"}, {5, "ngày tạm ứng"}, {6, "nội dung", "TAM_UNG", "NOI_DUNG"}}, docDong, tienDo,
                     &loi, &soDong);
}

// Works as importTamUng does but has no date column, so the note is in column 5 and the period is
// not looked up beforehand. The order of giaTri follows the column list of the INSERT.
bool PhieuLuong::ImportThuong(const QString &fileName, int kyId, int dongCuoi, const TienDo &tienDo)
{
    const DocDong docDong = [&](const QXlsx::RowReader &doc, const QString &ma, QVariantList *giaTri, QString *ly) {
        qint64 soTien = 0;
        if (!DocSo::soTien(doc.read(4), &soTien)) {
            *ly = QStringLiteral("số tiền không phải là số nguyên");
            return false;
        }
        *giaTri = {ma, kyId, ghiChuTuO(doc.read(5)), soTien};
        return true;
    };
    return nhapSheet(fileName, QStringLiteral("THUONGKK"), dongCuoi,
                     QStringLiteral("INSERT INTO THUONG (NHANVIENID, KYID, GHI_CHU, SO_TIEN) VALUES (?, ?, ?, ?)"),
                     {{4, "số tiền"}, {5, "ghi chú", "THUONG", "GHI_CHU"}}, docDong, tienDo, &loi, &soDong);
}

// With a valid thuongId only that bonus goes, and only if it belongs to this employee and period.
// An invalid QVariant deletes all the employee's THUONG rows in the period. A variant that is
// valid but null still takes the first path, where the comparison with NULL matches nothing.
bool PhieuLuong::xoaPhieuThuong(int kyId, const QString &nhanVienId, const QVariant &thuongId)
{
    if (thuongId.isValid())
        return chayXoa(QStringLiteral("DELETE FROM THUONG WHERE KYID = ? AND NHANVIENID = ? AND THUONGID = ?"),
                       {kyId, nhanVienId, thuongId}, &loi);
    return chayXoa(QStringLiteral("DELETE FROM THUONG WHERE KYID = ? AND NHANVIENID = ?"), {kyId, nhanVienId},
                   &loi);
}

// Removes the THUONG rows of every employee in the period; a period without any also returns true.
bool PhieuLuong::xoaTatCaThuongTrongKy(int kyId)
{
    return chayXoa(QStringLiteral("DELETE FROM THUONG WHERE KYID = ?"), {kyId}, &loi);
}

// ---- the formula (docs/payroll.md §7-§10) ----

qint64 lamTronDong(double x)
{
    // Halves go away from zero: 2.5 gives 3 and -2.5 gives -3.
    return static_cast<qint64>(std::llround(x));
}

// Progressive tax by the quick method: one rate for the whole income, less the bracket's fixed
// deduction. With brackets (5,000,000, 5%, 0) and (10,000,000, 10%, 250,000), an income of
// 8,000,000 passes the first limit and stops at the second: 800,000 - 250,000 = 550,000. bacThue
// must be in ascending order of moc, since the first bracket that fits ends the search.
qint64 thueLuyTien(qint64 thuNhap, const ThamSoLuong &ts)
{
    if (thuNhap <= 0)
        return 0;
    const ThamSoLuong::BacThue *chon = nullptr;
    for (const ThamSoLuong::BacThue &b : ts.bacThue) {
        // A bracket without a positive rate is unused and is passed over, so fewer than seven can
        // be filled in.
        if (b.thueSuat <= 0)
            continue;
        // The choice is stored before the limit is tested, so an income above every limit falls to
        // the last bracket in use.
        chon = &b;
        // A moc of 0 means no upper limit. The limit itself belongs to the bracket: an income
        // equal to moc stops here.
        if (b.moc == 0 || b.moc >= thuNhap)
            break;
    }
    if (!chon)
        return 0;
    // The deduction can exceed the tax when the parameters do not fit together; the result then
    // stays at 0 instead of turning into a refund.
    return qMax<qint64>(0, lamTronDong(static_cast<double>(thuNhap) * chon->thueSuat / 100.0) - chon->giamTruNhanh);
}

// Insurance on the raised part of the salary: 10.5 percent of 1,000,000 gives 105,000. The product
// is formed from two floats and only the division is in double, so for large amounts a change to
// double throughout can move the result by a dong. Adding 0.5 before floor sends halves upward,
// which differs from lamTronDong for negative amounts.
qint64 bhTrenMucTang(qint64 luongCoBanTang, float tyLe)
{
    return static_cast<qint64>(std::floor(tyLe * static_cast<float>(luongCoBanTang) / 100.0 + 0.5));
}

// The whole payslip formula, computed from v and ts alone without touching the database or a
// PhieuLuong, so tinhLaiTheo can run it twice and compare. The steps build on one another: pay and
// allowances, then total income, taxable income, tax, and last the amount paid out.
KetQuaLuong tinhPhieuLuong(const DauVaoLuong &v, const ThamSoLuong &ts)
{
    KetQuaLuong k;
    const double thang = static_cast<double>(v.luongThoiGian + v.luongCoBanTang);
    // Pay for one day, the base of the overtime sums below; without prescribed days it is 0, which
    // avoids a division by zero.
    const double ngay = v.soNgayQuyDinh > 0 ? thang / v.soNgayQuyDinh : 0.0;
    // The month's pay is multiplied by the days worked before it is divided, so the rounded day
    // rate never enters. With 5,200,000 for 26 days and 24 worked the result is 4,800,000.
    k.luongThucTe = v.soNgayQuyDinh > 0 ? lamTronDong(thang * v.soNgayCong / v.soNgayQuyDinh) : 0;

    // Insurance is taken on luongCoBan alone, without the raise, and only under a contract. It is
    // added to pcCong as an allowance and subtracted again in duocLanh, so it raises the total
    // income but not the amount paid out.
    k.baoHiem = v.coHopDong ? lamTronDong(static_cast<double>(v.luongCoBan) * ts.tyLeBaoHiem / 100.0) : 0;
    k.pcCong = k.baoHiem + v.pcNhaO + v.pcDiLai + v.pcXangXe + v.pcTrachNhiem + v.pcKhac;

    k.ngSoNgay = v.ngNgayThuong + v.ngChuNhat + v.ngLe;
    // Overtime is paid at 1.5, 2 and 3 times the day rate, and the part above the normal rate
    // (0.5, 1 and 2) is free of tax. At 200,000 a day, two weekdays and one Sunday pay 5 x 200,000
    // = 1,000,000, of which 2 x 200,000 = 400,000 is exempt.
    k.ngLuong = lamTronDong(ngay * (1.5 * v.ngNgayThuong + 2.0 * v.ngChuNhat + 3.0 * v.ngLe));
    k.ngSoNgayKhongThue = 0.5 * v.ngNgayThuong + v.ngChuNhat + 2.0 * v.ngLe;
    k.ngLuongKhongThue = lamTronDong(ngay * k.ngSoNgayKhongThue);

    k.tienTrucNgayThuong = lamTronDong(v.soTrucNgayThuong * ts.tienTrucNgayThuong);
    k.tienTrucChuNhat = lamTronDong(v.soTrucChuNhat * ts.tienTrucChuNhat);
    k.tienTrucLe = lamTronDong(v.soTrucLe * ts.tienTrucLe);

    // The casts lose nothing, because the double members were filled by lamTronDong and hold whole
    // dong. pcNuoiCon is added here because pcCong leaves it out.
    k.tongThuNhap = k.luongThucTe + k.pcCong + v.pcNuoiCon + static_cast<qint64>(k.ngLuong)
                    + static_cast<qint64>(k.tienTrucNgayThuong) + static_cast<qint64>(k.tienTrucChuNhat)
                    + static_cast<qint64>(k.tienTrucLe) + v.thuongKhuyenKhich + v.thuongLe;
    k.thuNhapChiuThue = k.tongThuNhap - k.ngLuongKhongThue;
    k.giamTruGiaCanh = static_cast<qint64>(v.soNguoiGiamTru) * ts.giamTruMoiNguoiPhuThuoc;

    if (v.coHopDong) {
        // The deductions cannot push the taxed income below 0. With 20,000,000 taxable, 1,000,000
        // insurance, 10,000,000 for the employee and two dependants at 4,000,000 each, 1,000,000
        // is left; a third dependant would give -3,000,000, which becomes 0.
        k.thuNhapTinhThue = qMax<qint64>(0, k.thuNhapChiuThue - k.baoHiem - v.bhNguoiLaoDongDong
                                                - ts.giamTruBanThan - k.giamTruGiaCanh);
        k.thuePhaiDong = thueLuyTien(k.thuNhapTinhThue, ts);
    } else {
        // Without a contract no deduction applies: the full taxable income is the base, and a flat
        // rate replaces the brackets.
        k.thuNhapTinhThue = k.thuNhapChiuThue;
        // The threshold itself is already taxed: at a threshold of 2,000,000 and 10 percent,
        // 2,000,000 gives 200,000 and 1,999,999 gives nothing. The second test keeps a threshold
        // of 0 from taxing a negative income.
        if (k.thuNhapChiuThue >= ts.mucKhauTruTamTinh && k.thuNhapChiuThue > 0)
            k.thueTamTinh = lamTronDong(static_cast<double>(k.thuNhapChiuThue) * ts.tyLeTamTinh / 100.0);
    }

    // At most one of the two taxes applies, by the contract branch above. The result is not held
    // at 0, so advances larger than the pay give a negative amount. chenhLech is the one
    // correction that is added.
    k.duocLanh = k.tongThuNhap - k.baoHiem - v.bhNguoiLaoDongDong - k.thuePhaiDong - k.thueTamTinh - v.truTamUng
                 - v.truTamUngDot1 - v.truThuongLe - v.truyThuKhac - v.giamLuong + v.chenhLech;
    k.chuyenKhoan = k.duocLanh - v.tienMat;
    return k;
}

// Copies the general parameters into the form the formula takes, so that the formula itself never
// reads the shared settings.
ThamSoLuong ThamSoLuong::tu(const ThamSo &t)
{
    ThamSoLuong ts;
    ts.tyLeBaoHiem = static_cast<float>(t.tyLeDongBaoHiem);
    ts.tienTrucNgayThuong = t.trucNgayThuong;
    ts.tienTrucChuNhat = t.trucChuNhat;
    ts.tienTrucLe = t.trucLe;
    ts.giamTruBanThan = t.giamTruBanThan;
    ts.giamTruMoiNguoiPhuThuoc = t.giamTruMoiNguoiPhuThuoc;
    ts.tyLeTamTinh = static_cast<float>(t.tyLeTncnTamTinh);
    ts.mucKhauTruTamTinh = t.mucKhauTruTamTinh;
    const auto bac = [](qlonglong moc, float suat, qlonglong giam) {
        ThamSoLuong::BacThue b;
        b.moc = moc;
        b.thueSuat = suat;
        b.giamTruNhanh = giam;
        return b;
    };
    // The brackets stay in numbered order, because thueLuyTien takes the first one that fits; the
    // limits must therefore rise from 1 to 7, apart from unused ones.
    ts.bacThue = {bac(t.mocThue1, t.thueSuat1, t.giamTruNhanh1), bac(t.mocThue2, t.thueSuat2, t.giamTruNhanh2),
                  bac(t.mocThue3, t.thueSuat3, t.giamTruNhanh3), bac(t.mocThue4, t.thueSuat4, t.giamTruNhanh4),
                  bac(t.mocThue5, t.thueSuat5, t.giamTruNhanh5), bac(t.mocThue6, t.thueSuat6, t.giamTruNhanh6),
                  bac(t.mocThue7, t.thueSuat7, t.giamTruNhanh7)};
    return ts;
}

// ---- the payslip row ----

namespace {

// One PHIEU_LUONG column and the member that holds it.
struct CotPhieu
{
    // Exactly one of the member pointers below is set, and the one that is set also tells the
    // value's type. giaTriCot and ganCot rely on this and treat an entry without the first four as
    // text.
    const char *ten;
    qint64 PhieuLuong::*tien;
    double PhieuLuong::*so;
    bool PhieuLuong::*co;
    QString PhieuLuong::*chu;
    int PhieuLuong::*nguyen;
};

// These helpers each set one pointer and leave the rest null. The member's C++ type has to match
// the helper, so a column listed under the wrong kind does not compile.
CotPhieu tien(const char *t, qint64 PhieuLuong::*m) { return {t, m, nullptr, nullptr, nullptr, nullptr}; }
CotPhieu so(const char *t, double PhieuLuong::*m) { return {t, nullptr, m, nullptr, nullptr, nullptr}; }
CotPhieu co(const char *t, bool PhieuLuong::*m) { return {t, nullptr, nullptr, m, nullptr, nullptr}; }
CotPhieu chu(const char *t, QString PhieuLuong::*m) { return {t, nullptr, nullptr, nullptr, m, nullptr}; }
CotPhieu nguyen(const char *t, int PhieuLuong::*m) { return {t, nullptr, nullptr, nullptr, nullptr, m}; }

// Every column but the key, in the table's order (docs/payroll.md §7, member and column).
const QList<CotPhieu> &cacCotPhieu()
{
    // The position in this list is also the index of the column in a SELECT result and of its
    // value in an INSERT or UPDATE. A new column needs only a line here, as long as the name
    // exists in the table.
    static const QList<CotPhieu> ds = {
        tien("LUONG_CO_BAN", &PhieuLuong::luongCoBan),
        tien("LUONG_CO_BAN_DC_TANG", &PhieuLuong::luongCoBanTangTheoTG),
        tien("LUONG_THOI_GIAN", &PhieuLuong::luongThoiGian),
        tien("LUONG_THUC_TE", &PhieuLuong::luongThucTe),
        so("TONG_SO_NGAY_CONG", &PhieuLuong::soNgayCongThuc),
        so("NG_SN", &PhieuLuong::ngSoNgay),
        so("NG_LUONG", &PhieuLuong::ngTongLuong),
        tien("NG_LDTTNCT", &PhieuLuong::ngLuongKhongTinhThue),
        so("NG_SNTTNCT", &PhieuLuong::ngSoNgayKhongTinhThue),
        tien("PC_105LCB", &PhieuLuong::pcBaoHiem),
        tien("PC_TLHDQT", &PhieuLuong::pcNhaO),
        tien("PC_DOC_HAI", &PhieuLuong::pcDiLai),
        tien("PHU_CAP_XANG", &PhieuLuong::pcXangXe),
        tien("PC_TNHIEM", &PhieuLuong::pcTrachNhiem),
        tien("PC_NUOI_CON", &PhieuLuong::pcNuoiCon),
        tien("PC_KHAC", &PhieuLuong::pcKhac),
        tien("PC_CONG", &PhieuLuong::pcTong),
        so("TNB_NGAY_THUONG", &PhieuLuong::trucNgayThuong),
        so("TNB_CHU_NHAT", &PhieuLuong::trucChuNhat),
        so("TNB_LE", &PhieuLuong::trucLe),
        tien("THUONG_KK", &PhieuLuong::thuongKhuyenKhich),
        tien("THUONG_LE", &PhieuLuong::thuongLe),
        tien("TONG_THU_NHAP", &PhieuLuong::tongThuNhap),
        tien("CKGT_BH105LCB", &PhieuLuong::truBaoHiem),
        tien("CKGT_THUONG_LE", &PhieuLuong::truThuongLe),
        tien("CKGT_TAM_UNG", &PhieuLuong::truTamUng),
        tien("CKGT_TUD1", &PhieuLuong::truTamUngDot1),
        tien("CKGT_TTK", &PhieuLuong::truyThuKhac),
        tien("TNCN_10_PHAN_TRAM", &PhieuLuong::thueTamTinh),
        tien("DUOC_LANH", &PhieuLuong::duocLanh),
        tien("TNCN_TNCTCGT", &PhieuLuong::thuNhapChiuThue),
        nguyen("SO_NGUOI_TRONG_GIA_DINH", &PhieuLuong::soNguoiGiamTru),
        tien("TNCN_GTGC_TNDGT", &PhieuLuong::giamTruGiaCanh),
        tien("TNCN_TINH_THUE", &PhieuLuong::thuNhapTinhThue),
        tien("TNCN_PHAI_DONG", &PhieuLuong::thuePhaiDong),
        tien("BH_NLD_TANG_LUONG", &PhieuLuong::bhNguoiLaoDongDong),
        tien("GIAM_LUONG", &PhieuLuong::giamLuong),
        co("CON_GIAM_LUONG", &PhieuLuong::conGiamLuong),
        tien("TIEN_MAT", &PhieuLuong::tienMat),
        tien("CHENH_LECH", &PhieuLuong::chenhLech),
        chu("TIEU_DE", &PhieuLuong::tieuDe),
        chu("CHUC_VU_LUC_TINH", &PhieuLuong::tenChucVu),
        chu("GHI_CHU_PHIEU", &PhieuLuong::ghiChu),
        co("DUOC_HUONG_PHIEU_GAO", &PhieuLuong::duocHuongPhieuGao),
        so("NGAY_CONG_QUY_DINH", &PhieuLuong::soNgayQuyDinh),
        co("CO_HOP_DONG_KY", &PhieuLuong::coHopDong),
        so("NG_NGAY_THUONG", &PhieuLuong::ngNgayThuong),
        so("NG_CHU_NHAT", &PhieuLuong::ngChuNhat),
        so("NG_NGAY_LE", &PhieuLuong::ngLe),
        so("SO_TRUC_NGAY_THUONG", &PhieuLuong::soTrucNgayThuong),
        so("SO_TRUC_CHU_NHAT", &PhieuLuong::soTrucChuNhat),
        so("SO_TRUC_LE", &PhieuLuong::soTrucLe),
    };
    return ds;
}

QStringList tenCot()
{
    QStringList ten;
    for (const CotPhieu &c : cacCotPhieu())
        ten << QLatin1String(c.ten);
    return ten;
}

// Reads the member behind a column as a value to bind; the inverse of ganCot.
QVariant giaTriCot(const PhieuLuong &p, const CotPhieu &c)
{
    if (c.tien)
        return p.*c.tien;
    if (c.so)
        return p.*c.so;
    if (c.co)
        return p.*c.co;
    if (c.nguyen)
        return p.*c.nguyen;
    // QtSql binds a null QString as NULL, so a text member that was never set is replaced by a
    // string that is not null.
    return (p.*c.chu).isNull() ? QStringLiteral("") : p.*c.chu;
}

// Stores a value read from the database in the member behind the column. A NULL becomes 0, false
// or a null string, which giaTriCot does not write back as NULL.
void ganCot(PhieuLuong &p, const CotPhieu &c, const QVariant &v)
{
    if (c.tien)
        p.*c.tien = v.toLongLong();
    else if (c.so)
        p.*c.so = v.toDouble();
    else if (c.co)
        p.*c.co = v.toBool();
    else if (c.nguyen)
        p.*c.nguyen = v.toInt();
    else
        p.*c.chu = v.toString();
}

// Always returns false, so a failing method can report the error and return in one statement.
bool baoLoiSql(const QSqlQuery &q, const char *viec, QString *loi)
{
    // A lost connection is opened again (outside a transaction), so that a retry works.
    *loi = config_sqlconnect::chuSauLoi(QSqlDatabase::database(), q.lastError(), q.lastQuery());
    qWarning() << viec << *loi;
    return false;
}

// A LenhGiu has already opened a lost connection again (and run a read once more).
bool baoLoiSql(const LenhGiu &q, const char *viec, QString *loi)
{
    *loi = q.loi();
    qWarning() << viec << *loi;
    return false;
}

// The first value of a bound SELECT (0 when no row).
bool docMot(LenhGiu &q, const QVariantList &binds, QVariant *kq, QString *loi)
{
    // Values are added in the order of the question marks, so binds has to follow the SQL text.
    for (const QVariant &b : binds)
        q.addBindValue(b);
    if (!q.exec())
        return baoLoiSql(q, "Loi doc phieu luong:", loi);
    *kq = q.next() ? q.value(0) : QVariant(0);
    // Ends the result set, so that a statement kept by lenh() can be bound and run again.
    q.finish();
    return true;
}

// For a single read: the statement is prepared for this call and dropped afterwards, not kept in
// m_lenh.
bool docMot(const QString &sql, const QVariantList &binds, QVariant *kq, QString *loi)
{
    LenhGiu q;
    q.prepare(sql);
    return docMot(q, binds, kq, loi);
}

// The payslip INSERT of soDong rows.
QString sqlChenPhieu(int soDong = 1)
{
    QStringList ten = tenCot();
    // Prepending KYID first and NHANVIENID second puts the employee in front, which is the order
    // giaTriDong supplies.
    ten.prepend(QStringLiteral("KYID"));
    ten.prepend(QStringLiteral("NHANVIENID"));
    // One group of question marks with a place for each column: three columns would give (?,?,?).
    // Repeating one less than the number of columns avoids a trailing comma.
    const QString mot = QLatin1Char('(') + QString(QStringLiteral("?,")).repeated(ten.size() - 1) + QStringLiteral("?)");
    QStringList dong;
    for (int i = 0; i < soDong; ++i)
        dong << mot;
    return QStringLiteral("INSERT INTO PHIEU_LUONG (%1) VALUES ").arg(ten.join(QLatin1Char(','))) + dong.join(QLatin1Char(','));
}

// q is prepared with sqlChenPhieu().
bool chenPhieu(const PhieuLuong &p, LenhGiu &q, QString *loi)
{
    for (const QVariant &v : p.giaTriDong())
        q.addBindValue(v);
    if (!q.exec())
        return baoLoiSql(q, "Loi them phieu luong:", loi);
    return true;
}

} // namespace

// Returns the kept statement for this SQL, preparing it on first use. Use the reference before
// calling lenh() again: the next call can replace the whole set, or overwrite hong.
LenhGiu &PhieuLuong::lenh(const QString &sql)
{
    // The false only looks the connection up and does not open it.
    QSqlDatabase db = QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false);
    // Statements of an earlier opening of the connection are gone with it.
    const DQConnection::DauKetNoi dau = DQConnection::dauKetNoi(db);
    if (!m_lenh || m_lenh->tenKetNoi != db.connectionName() || m_lenh->dau != dau) {
        m_lenh.reset(new LenhDaSoan);
        m_lenh->tenKetNoi = db.connectionName();
        m_lenh->dau = dau;
    }
    auto it = m_lenh->ds.find(sql);
    if (it == m_lenh->ds.end()) {
        LenhGiu q(db);
        if (!q.prepare(sql)) {
            // A statement that failed to prepare stays out of ds, so the next call with the same
            // SQL tries again instead of finding the failure.
            m_lenh->hong = q;
            return m_lenh->hong;
        }
        it = m_lenh->ds.insert(sql, q);
    }
    return *it;
}

namespace {

// The timesheet and salary columns layThongTinChamCong reads, then the period's year and month.
const char kCotChamCongLuong[] =
    "n.HO_VA_TEN, cv.TEN_CHUC_VU, n.LUONG_CO_BAN, n.LUONG_CO_BAN_TANG_THEO_TG, n.LUONG_THOI_GIAN, "
    "n.PC_NHA_O, n.PC_DI_LAI, n.PHU_CAP_XANG, n.PC_TRACH_NHIEM, n.PC_NUOI_CON, n.SO_NGUOI_GIAM_TRU, "
    "c.SO_NGAY_QUY_DINH, c.TONG_SO_NGAY_CONG, c.NGOAI_GIO_NGAY_THUONG, c.NGOAI_GIO_CHU_NHAT, c.NGOAI_GIO_LE, "
    "c.TRUC_NOI_BO_NGAY_THUONG, c.TRUC_NOI_BO_CHU_NHAT, c.TRUC_NOI_BO_LE, c.PHIEU_GAO, k.NAM, k.THANG "
    "FROM CHAMCONG c JOIN NHAN_VIEN n ON n.NHANVIENID = c.NHANVIENID JOIN KY k ON k.KYID = c.KYID "
    "LEFT JOIN CHUC_VU cv ON cv.CHUCVUID = n.CHUCVUID ";

// Reads kCotChamCongLuong from column i on; returns the period's first day.
QDate docChamCongLuong(const QSqlQuery &q, int i, ChamCongLuong *d)
{
    // Each call reads one column and moves i forward, so the assignments below must keep the order
    // of kCotChamCongLuong; a column added in the middle there needs its line at the same place
    // here.
    const auto tiep = [&]() { return q.value(i++); };
    DauVaoLuong &v = d->vao;
    d->hoVaTen = tiep().toString();
    d->tenChucVu = tiep().toString();
    v.luongCoBan = tiep().toLongLong();
    v.luongCoBanTang = tiep().toLongLong();
    v.luongThoiGian = tiep().toLongLong();
    v.pcNhaO = tiep().toLongLong();
    v.pcDiLai = tiep().toLongLong();
    v.pcXangXe = tiep().toLongLong();
    v.pcTrachNhiem = tiep().toLongLong();
    v.pcNuoiCon = tiep().toLongLong();
    v.soNguoiGiamTru = tiep().toInt();
    v.soNgayQuyDinh = tiep().toDouble();
    v.soNgayCong = tiep().toDouble();
    v.ngNgayThuong = tiep().toDouble();
    v.ngChuNhat = tiep().toDouble();
    v.ngLe = tiep().toDouble();
    v.soTrucNgayThuong = tiep().toDouble();
    v.soTrucChuNhat = tiep().toDouble();
    v.soTrucLe = tiep().toDouble();
    d->phieuGao = tiep().toBool();
    // i has now reached NAM, and THANG follows it.
    return QDate(q.value(i).toInt(), q.value(i + 1).toInt(), 1);
}

} // namespace

// Gathers an employee's timesheet, contract, bonuses and advances for one period with separate
// reads. The members are set by ganChamCong only after every read has succeeded, so a failure
// changes nothing but loi. The figures are not computed here; tuTinh has to follow.
bool PhieuLuong::layThongTinChamCong(const QString &nv, int ky)
{
    LenhGiu &q = lenh(QLatin1String("SELECT ") + QLatin1String(kCotChamCongLuong)
                        + QLatin1String("WHERE c.NHANVIENID = ? AND c.KYID = ?"));
    // The statement is shared between calls, and the previous one may have left its result open,
    // since this method does not finish it after reading.
    q.finish();
    q.addBindValue(nv);
    q.addBindValue(ky);
    if (!q.exec())
        return baoLoiSql(q, "Loi doc cham cong de tinh luong:", &loi);
    if (!q.next()) {
        loi = QStringLiteral("Nhân viên %1 không có bảng chấm công kỳ %2").arg(nv).arg(ky);
        return false;
    }
    ChamCongLuong d;
    d.nhanVienId = nv;
    d.kyId = ky;
    // The row is read out completely before the next lenh() call, after which q may no longer be
    // valid.
    const QDate dau = docChamCongLuong(q, 0, &d);
    // One month on and one day back gives the last day whatever the month's length, such as the
    // 29th for February in a leap year.
    const QDate cuoi = dau.addMonths(1).addDays(-1);
    DauVaoLuong &v = d.vao;

    QVariant gt;
    // A contract counts if it overlaps the month at all: starting on the last day or ending on the
    // first is enough, and one without DEN_NGAY has no end.
    if (!docMot(lenh(QStringLiteral("SELECT COUNT(*) FROM HOP_DONG WHERE NHANVIENID = ? AND TU_NGAY <= ? "
                               "AND (DEN_NGAY IS NULL OR DEN_NGAY >= ?)")),
                {nv, cuoi, dau}, &gt, &loi))
        return false;
    v.coHopDong = gt.toInt() > 0;
    const QVariantList khoa = {nv, ky};
    if (!docMot(lenh(QStringLiteral("SELECT COALESCE(SUM(SO_TIEN), 0) FROM THUONG WHERE NHANVIENID = ? AND KYID = ?")), khoa, &gt, &loi))
        return false;
    v.thuongKhuyenKhich = gt.toLongLong();
    if (!docMot(lenh(QStringLiteral("SELECT COALESCE(SUM(SO_TIEN), 0) FROM THUONG_LE WHERE NHANVIENID = ? AND KYID = ?")), khoa, &gt, &loi))
        return false;
    v.thuongLe = gt.toLongLong();
    // These rows are already part of thuongLe and are taken off again in duocLanh. With 500,000 in
    // all and 200,000 marked TIEN_MAT, the full 500,000 counts as income but only 300,000 reaches
    // the amount paid out.
    if (!docMot(lenh(QStringLiteral("SELECT COALESCE(SUM(SO_TIEN), 0) FROM THUONG_LE WHERE NHANVIENID = ? AND KYID = ? "
                               "AND TIEN_MAT = 1")), khoa, &gt, &loi))
        return false;
    v.truThuongLe = gt.toLongLong();
    // The advances are split by LA_DOT_1 into two sums, so that a row is not deducted twice.
    if (!docMot(lenh(QStringLiteral("SELECT COALESCE(SUM(SO_TIEN), 0) FROM TAM_UNG WHERE NHANVIENID = ? AND KYID = ? "
                               "AND LA_DOT_1 = 0")), khoa, &gt, &loi))
        return false;
    v.truTamUng = gt.toLongLong();
    if (!docMot(lenh(QStringLiteral("SELECT COALESCE(SUM(SO_TIEN), 0) FROM TAM_UNG WHERE NHANVIENID = ? AND KYID = ? "
                               "AND LA_DOT_1 = 1")), khoa, &gt, &loi))
        return false;
    v.truTamUngDot1 = gt.toLongLong();
    ganChamCong(d);
    return true;
}

// Reads the same inputs as layThongTinChamCong for the whole period in one query, leaving out
// employees who already have a payslip. The members of the payslip are not touched; a caller hands
// each entry to ganChamCong. ds is emptied first, so a failed query leaves it empty. A change to a
// condition here belongs in the single read too, or the two would compute different payslips.
bool PhieuLuong::docChamCongChuaTinh(int ky, QVector<ChamCongLuong> *ds, QString *loi)
{
    ds->clear();
    // One row per timesheet with the sums grouped per employee; the joins compare codes as
    // the per-employee reads do. The contracts are those in force in the period's month.
    QSqlQuery q;
    // Rows are read once from front to back, so the driver need not support moving backward; this
    // has to be set before the query runs.
    q.setForwardOnly(true);
    // The joined tables are each grouped by employee first. Without that, two contracts and three
    // bonuses would turn one timesheet into six rows.
    q.prepare(QLatin1String("SELECT c.NHANVIENID, hd.NHANVIENID IS NOT NULL, t.s, l.s, l.tm, u.d0, u.d1, k.DIEN_GIAI, ")
              + QLatin1String(kCotChamCongLuong)
              + QLatin1String(
                  "LEFT JOIN (SELECT h.NHANVIENID FROM HOP_DONG h JOIN (SELECT MAKEDATE(NAM, 1) + INTERVAL (THANG - 1) "
                  "MONTH dau FROM KY WHERE KYID = ?) p ON h.TU_NGAY <= LAST_DAY(p.dau) "
                  "AND (h.DEN_NGAY IS NULL OR h.DEN_NGAY >= p.dau) GROUP BY h.NHANVIENID) hd ON hd.NHANVIENID = c.NHANVIENID "
                  "LEFT JOIN (SELECT NHANVIENID, SUM(SO_TIEN) s FROM THUONG WHERE KYID = ? GROUP BY NHANVIENID) t "
                  "ON t.NHANVIENID = c.NHANVIENID "
                  "LEFT JOIN (SELECT NHANVIENID, SUM(SO_TIEN) s, SUM(CASE WHEN TIEN_MAT = 1 THEN SO_TIEN ELSE 0 END) tm "
                  "FROM THUONG_LE WHERE KYID = ? GROUP BY NHANVIENID) l ON l.NHANVIENID = c.NHANVIENID "
                  "LEFT JOIN (SELECT NHANVIENID, SUM(CASE WHEN LA_DOT_1 = 0 THEN SO_TIEN ELSE 0 END) d0, "
                  "SUM(CASE WHEN LA_DOT_1 = 1 THEN SO_TIEN ELSE 0 END) d1 FROM TAM_UNG WHERE KYID = ? GROUP BY NHANVIENID) u "
                  "ON u.NHANVIENID = c.NHANVIENID "
                  "WHERE c.KYID = ? AND c.NHANVIENID NOT IN (SELECT NHANVIENID FROM PHIEU_LUONG WHERE KYID = ?)"));
    // All six question marks stand for the same period: contracts, THUONG, THUONG_LE, TAM_UNG, the
    // timesheets and the existing payslips.
    for (int i = 0; i < 6; ++i)
        q.addBindValue(ky);
    if (!q.exec())
        return baoLoiSql(q, "Loi doc cham cong de tinh luong:", loi);
    while (q.next()) {
        ChamCongLuong d;
        d.nhanVienId = q.value(0).toString();
        d.kyId = ky;
        DauVaoLuong &v = d.vao;
        v.coHopDong = q.value(1).toBool();
        // An employee without rows in a joined table has NULL here, which toLongLong turns into 0,
        // the same as COALESCE does in the single read.
        v.thuongKhuyenKhich = q.value(2).toLongLong();
        v.thuongLe = q.value(3).toLongLong();
        v.truThuongLe = q.value(4).toLongLong();
        v.truTamUng = q.value(5).toLongLong();
        v.truTamUngDot1 = q.value(6).toLongLong();
        d.dienGiai = q.value(7).toString();
        // Eight columns come before the shared list, so it starts at index 8; another column in
        // front of it moves this number.
        docChamCongLuong(q, 8, &d);
        ds->append(d);
    }
    return true;
}

// Copies the inputs gathered for one employee into the payslip and resets the amounts entered by
// hand. The computed members keep their old values until tuTinh runs.
void PhieuLuong::ganChamCong(const ChamCongLuong &d)
{
    const DauVaoLuong &v = d.vao;
    hoVaTen = d.hoVaTen;
    tenChucVu = d.tenChucVu;
    luongCoBan = v.luongCoBan;
    luongCoBanTangTheoTG = v.luongCoBanTang;
    luongThoiGian = v.luongThoiGian;
    pcNhaO = v.pcNhaO;
    pcDiLai = v.pcDiLai;
    pcXangXe = v.pcXangXe;
    pcTrachNhiem = v.pcTrachNhiem;
    pcNuoiCon = v.pcNuoiCon;
    soNguoiGiamTru = v.soNguoiGiamTru;
    soNgayQuyDinh = v.soNgayQuyDinh;
    soNgayCongThuc = v.soNgayCong;
    ngNgayThuong = v.ngNgayThuong;
    ngChuNhat = v.ngChuNhat;
    ngLe = v.ngLe;
    soTrucNgayThuong = v.soTrucNgayThuong;
    soTrucChuNhat = v.soTrucChuNhat;
    soTrucLe = v.soTrucLe;
    duocHuongPhieuGao = d.phieuGao;
    coHopDong = v.coHopDong;
    thuongKhuyenKhich = v.thuongKhuyenKhich;
    thuongLe = v.thuongLe;
    truThuongLe = v.truThuongLe;
    truTamUng = v.truTamUng;
    truTamUngDot1 = v.truTamUngDot1;

    nhanVienId = d.nhanVienId;
    kyId = d.kyId;
    // This insurance is an input of the formula and not one of its results, so tuTinh does not
    // renew it when luongCoBanTangTheoTG changes later.
    bhNguoiLaoDongDong = bhTrenMucTang(luongCoBanTangTheoTG, Common::thamSo.tyLeDongBaoHiem);
    // These have no source in the timesheet and are entered by hand; clearing them keeps the
    // values of a payslip held earlier in this object from carrying over.
    pcKhac = 0;
    truyThuKhac = 0;
    chenhLech = 0;
    giamLuong = 0;
    tienMat = 0;
    conGiamLuong = false;
}

// Collects the formula's inputs from the members, including those entered by hand. An input left
// out here would enter the calculation with its default value, without an error. Called before an
// edit, it gives the state that tinhLaiTheo expects as truoc.
DauVaoLuong PhieuLuong::dauVao() const
{
    DauVaoLuong v;
    v.luongCoBan = luongCoBan;
    v.luongCoBanTang = luongCoBanTangTheoTG;
    v.luongThoiGian = luongThoiGian;
    v.pcNhaO = pcNhaO;
    v.pcDiLai = pcDiLai;
    v.pcXangXe = pcXangXe;
    v.pcTrachNhiem = pcTrachNhiem;
    v.pcNuoiCon = pcNuoiCon;
    v.pcKhac = pcKhac;
    v.coHopDong = coHopDong;
    v.soNguoiGiamTru = soNguoiGiamTru;
    v.soNgayQuyDinh = soNgayQuyDinh;
    v.soNgayCong = soNgayCongThuc;
    v.ngNgayThuong = ngNgayThuong;
    v.ngChuNhat = ngChuNhat;
    v.ngLe = ngLe;
    v.soTrucNgayThuong = soTrucNgayThuong;
    v.soTrucChuNhat = soTrucChuNhat;
    v.soTrucLe = soTrucLe;
    v.thuongKhuyenKhich = thuongKhuyenKhich;
    v.thuongLe = thuongLe;
    v.truThuongLe = truThuongLe;
    v.truTamUng = truTamUng;
    v.truTamUngDot1 = truTamUngDot1;
    v.bhNguoiLaoDongDong = bhNguoiLaoDongDong;
    v.truyThuKhac = truyThuKhac;
    v.chenhLech = chenhLech;
    v.giamLuong = giamLuong;
    v.tienMat = tienMat;
    return v;
}

// Stores the computed figures in the members that have a column. chuyenKhoan has none and is not
// copied.
void PhieuLuong::ganKetQua(const KetQuaLuong &k)
{
    luongThucTe = k.luongThucTe;
    // The same insurance goes into two members, once as a deduction and once as an allowance.
    truBaoHiem = k.baoHiem;
    pcBaoHiem = k.baoHiem;
    pcTong = k.pcCong;
    ngSoNgay = k.ngSoNgay;
    ngTongLuong = k.ngLuong;
    ngSoNgayKhongTinhThue = k.ngSoNgayKhongThue;
    ngLuongKhongTinhThue = k.ngLuongKhongThue;
    trucNgayThuong = k.tienTrucNgayThuong;
    trucChuNhat = k.tienTrucChuNhat;
    trucLe = k.tienTrucLe;
    tongThuNhap = k.tongThuNhap;
    thuNhapChiuThue = k.thuNhapChiuThue;
    giamTruGiaCanh = k.giamTruGiaCanh;
    thuNhapTinhThue = k.thuNhapTinhThue;
    thuePhaiDong = k.thuePhaiDong;
    thueTamTinh = k.thueTamTinh;
    duocLanh = k.duocLanh;
}

// Recomputes with the current general parameters and overwrites every computed figure, including
// one corrected by hand; tinhLaiTheo is the way to keep such corrections.
void PhieuLuong::tuTinh()
{
    tuTinh(ThamSoLuong::tu(Common::thamSo));
}

void PhieuLuong::tuTinh(const ThamSoLuong &ts)
{
    ganKetQua(tinhPhieuLuong(dauVao(), ts));
}

namespace {

template <class T>
T doiTheo(T daCo, T truoc, T sau)
{
    // Moves a stored figure by the change in its computed value and so keeps a correction made by
    // hand: stored 1,050,000 against 1,000,000 computed before and 1,200,000 now gives 1,250,000.
    // An uncorrected figure takes the new value directly, which spares a double the rounding of
    // the subtraction and addition.
    return daCo == truoc ? sau : daCo + (sau - truoc);
}

} // namespace

// Recomputes after an edit without losing corrections. truoc must be the dauVao() taken before the
// edit, while the members already hold the new inputs.
void PhieuLuong::tinhLaiTheo(const DauVaoLuong &truoc)
{
    // Both calculations use the same parameters, so the difference comes from the edited inputs
    // alone, even if the parameters have changed since the payslip was saved.
    const ThamSoLuong ts = ThamSoLuong::tu(Common::thamSo);
    const KetQuaLuong cu = tinhPhieuLuong(truoc, ts);
    const KetQuaLuong moi = tinhPhieuLuong(dauVao(), ts);
    // The computed figures and the members ganKetQua puts them in.
    static const struct
    {
        qint64 KetQuaLuong::*kq;
        qint64 PhieuLuong::*m;
    } tien[] = {{&KetQuaLuong::luongThucTe, &PhieuLuong::luongThucTe},
                {&KetQuaLuong::baoHiem, &PhieuLuong::truBaoHiem},
                {&KetQuaLuong::pcCong, &PhieuLuong::pcTong},
                {&KetQuaLuong::ngLuongKhongThue, &PhieuLuong::ngLuongKhongTinhThue},
                {&KetQuaLuong::tongThuNhap, &PhieuLuong::tongThuNhap},
                {&KetQuaLuong::thuNhapChiuThue, &PhieuLuong::thuNhapChiuThue},
                {&KetQuaLuong::giamTruGiaCanh, &PhieuLuong::giamTruGiaCanh},
                {&KetQuaLuong::thuNhapTinhThue, &PhieuLuong::thuNhapTinhThue},
                {&KetQuaLuong::thuePhaiDong, &PhieuLuong::thuePhaiDong},
                {&KetQuaLuong::thueTamTinh, &PhieuLuong::thueTamTinh},
                {&KetQuaLuong::duocLanh, &PhieuLuong::duocLanh}};
    // The double figures need their own table, because a member pointer is bound to one type. A
    // new figure in ganKetQua needs an entry in one of the two tables, or it would keep its old
    // value here.
    static const struct
    {
        double KetQuaLuong::*kq;
        double PhieuLuong::*m;
    } so[] = {{&KetQuaLuong::ngSoNgay, &PhieuLuong::ngSoNgay},
              {&KetQuaLuong::ngLuong, &PhieuLuong::ngTongLuong},
              {&KetQuaLuong::ngSoNgayKhongThue, &PhieuLuong::ngSoNgayKhongTinhThue},
              {&KetQuaLuong::tienTrucNgayThuong, &PhieuLuong::trucNgayThuong},
              {&KetQuaLuong::tienTrucChuNhat, &PhieuLuong::trucChuNhat},
              {&KetQuaLuong::tienTrucLe, &PhieuLuong::trucLe}};
    for (const auto &c : tien)
        this->*c.m = doiTheo(this->*c.m, cu.*c.kq, moi.*c.kq);
    for (const auto &c : so)
        this->*c.m = doiTheo(this->*c.m, cu.*c.kq, moi.*c.kq);
    // Copied instead of shifted on its own, so that the allowance and the deduction remain equal.
    pcBaoHiem = truBaoHiem;
}

// Inserts through a kept statement, so further payslips in the same object skip the prepare.
bool PhieuLuong::themMoi()
{
    return chenPhieu(*this, lenh(sqlChenPhieu()), &loi);
}

// One full row for sqlChenPhieu: the two key values first, then the columns in list order.
// themNhieu takes rows of this form.
QVariantList PhieuLuong::giaTriDong() const
{
    QVariantList v;
    v.reserve(cacCotPhieu().size() + 2);
    v << nhanVienId << kyId;
    for (const CotPhieu &c : cacCotPhieu())
        v << giaTriCot(*this, c);
    return v;
}

bool PhieuLuong::themNhieu(const QVector<QVariantList> &dong)
{
    // Cleared on entry, so the flag speaks only of this call.
    hetGioKhoa = false;
    if (dong.isEmpty())
        return true;
    GiaoDich gd;
    if (!gd.moDau()) {
        loi = gd.loi();
        return false;
    }
    // INSERTs of at most 100 rows, each prepared once: a larger statement costs the server more
    // to prepare than the round trips it saves.
    for (int dau = 0; dau < dong.size(); dau += 100) {
        // The last group takes the remainder: 250 rows go as 100, 100 and 50, which needs two
        // different statements.
        const int n = qMin(100, dong.size() - dau);
        LenhGiu &q = lenh(sqlChenPhieu(n));
        // The index runs on across the rows of a group, so each row must have exactly as many
        // values as the statement has columns; a short one would shift all that follow.
        int i = 0;
        for (int r = dau; r < dau + n; ++r)
            for (const QVariant &v : dong.at(r))
                q.bindValue(i++, v);
        if (!q.exec()) {
            hetGioKhoa = q.lastError().nativeErrorCode() == QLatin1String("1205");
            return baoLoiSql(q, "Loi them phieu luong:", &loi);
        }
    }
    if (!gd.xacNhan()) {
        loi = gd.loi();
        return false;
    }
    return true;
}

// Loads a stored payslip with its figures as they were saved, without recomputing them. When no
// row exists, the members and the values last read stay as they were.
bool PhieuLuong::layThongTin(const QString &nv, int ky)
{
    QSqlQuery q;
    q.prepare(QStringLiteral("SELECT %1 FROM PHIEU_LUONG WHERE NHANVIENID = ? AND KYID = ?").arg(tenCot().join(QLatin1Char(','))));
    q.addBindValue(nv);
    q.addBindValue(ky);
    if (!q.exec())
        return baoLoiSql(q, "Loi doc phieu luong:", &loi);
    if (!q.next()) {
        loi = QStringLiteral("Không có phiếu lương của %1 kỳ %2").arg(nv).arg(ky);
        return false;
    }
    const QList<CotPhieu> &ds = cacCotPhieu();
    // The raw values are kept beside the members, so that later edits do not alter what update()
    // compares with.
    m_daDoc = NhuDaDoc{{nv, ky}, {}};
    for (int i = 0; i < ds.size(); ++i) {
        ganCot(*this, ds.at(i), q.value(i));
        m_daDoc.giaTri << q.value(i);
    }
    nhanVienId = nv;
    kyId = ky;
    QVariant ten;
    // A failed read of the name does not fail the load: hoVaTen then keeps its former value.
    if (docMot(QStringLiteral("SELECT HO_VA_TEN FROM NHAN_VIEN WHERE NHANVIENID = ?"), {nv}, &ten, &loi))
        hoVaTen = ten.toString();
    return true;
}

// Reads the row again only for the comparison and leaves the members alone. After a save this
// takes the values as the server stored them, which can differ from those bound, for example by
// the rounding of a column.
bool PhieuLuong::docDaDoc(const QString &nv, int ky)
{
    QSqlQuery q;
    q.prepare(QStringLiteral("SELECT %1 FROM PHIEU_LUONG WHERE NHANVIENID = ? AND KYID = ?").arg(tenCot().join(QLatin1Char(','))));
    q.addBindValue(nv);
    q.addBindValue(ky);
    // Dropped before the query, so that values from before the save cannot outlive a failed read.
    m_daDoc = NhuDaDoc();
    if (!q.exec() || !q.next())
        return false;
    m_daDoc.khoa = {nv, ky};
    for (int i = 0; i < cacCotPhieu().size(); ++i)
        m_daDoc.giaTri << q.value(i);
    return true;
}

// Writes all columns, but only if the row still holds the values last read for this employee and
// period. If no values were read for this key, the row is overwritten without that comparison.
bool PhieuLuong::update()
{
    nguoiKhacSua = false;
    const QVariantList khoa{nhanVienId, kyId};
    QStringList gan;
    for (const QString &t : tenCot())
        gan << t + QStringLiteral(" = ?");
    QVariantList binds;
    for (const CotPhieu &c : cacCotPhieu())
        binds << giaTriCot(*this, c);
    binds << nhanVienId << kyId;
    QVariantList bindDaDoc;
    // The condition is appended directly after the key test, so it has to bring its own AND; its
    // values are bound last, after those of SET and the key.
    const QString nhu = m_daDoc.coCho(khoa) ? m_daDoc.dieuKien(tenCot(), &bindDaDoc) : QString();
    QSqlQuery q;
    q.prepare(QStringLiteral("UPDATE PHIEU_LUONG SET %1 WHERE NHANVIENID = ? AND KYID = ?%2").arg(gan.join(QLatin1Char(',')), nhu));
    for (const QVariant &v : binds + bindDaDoc)
        q.addBindValue(v);
    if (!q.exec())
        return baoLoiSql(q, "Loi cap nhat phieu luong:", &loi);
    // The connection counts matched rows: none is a payslip gone, or changed since it was read.
    if (q.numRowsAffected() < 1) {
        QVariant co;
        if (!docMot(QStringLiteral("SELECT COUNT(*) FROM PHIEU_LUONG WHERE NHANVIENID = ? AND KYID = ?"), khoa, &co, &loi))
            return false;
        // Nothing matched. If the row is gone, or no values were compared, it is reported as
        // missing; if it exists and values were compared, someone else changed it, and
        // nguoiKhacSua lets the caller tell this case apart.
        if (co.toInt() == 0 || nhu.isEmpty()) {
            loi = QStringLiteral("Không có phiếu lương của %1 kỳ %2").arg(nhanVienId).arg(kyId);
            return false;
        }
        nguoiKhacSua = true;
        loi = DQModel::CHU_BAN_GHI_KHAC_SUA;
        return false;
    }
    // The next save compares with what this one stored.
    if (!nhu.isEmpty())
        docDaDoc(nhanVienId, kyId);
    return true;
}

// Deleting a payslip that does not exist is an error here.
bool PhieuLuong::xoaPhieuLuong(const QString &nv, int ky)
{
    QSqlQuery q;
    q.prepare(QStringLiteral("DELETE FROM PHIEU_LUONG WHERE NHANVIENID = ? AND KYID = ?"));
    q.addBindValue(nv);
    q.addBindValue(ky);
    if (!q.exec())
        return baoLoiSql(q, "Loi xoa phieu luong:", &loi);
    if (q.numRowsAffected() <= 0) {
        loi = QStringLiteral("Không có phiếu lương của %1 kỳ %2").arg(nv).arg(ky);
        return false;
    }
    return true;
}

// Replaces the payslip by deleting and inserting within one transaction, and does not compare with
// values read earlier. The number of deleted rows is not checked, so it also stores a payslip that
// did not exist before.
bool PhieuLuong::thayThe()
{
    GiaoDich gd;
    if (!gd.moDau()) {
        loi = gd.loi();
        return false;
    }
    QSqlQuery q(gd.csdl());
    q.prepare(QStringLiteral("DELETE FROM PHIEU_LUONG WHERE NHANVIENID = ? AND KYID = ?"));
    q.addBindValue(nhanVienId);
    q.addBindValue(kyId);
    if (!q.exec())
        return baoLoiSql(q, "Loi xoa phieu luong:", &loi);
    // Prepared on the transaction's own connection, as the DELETE is; lenh() works on the default
    // connection.
    LenhGiu chen(gd.csdl());
    chen.prepare(sqlChenPhieu());
    if (!chenPhieu(*this, chen, &loi))
        return false;
    if (!gd.xacNhan()) {
        loi = gd.loi();
        return false;
    }
    return true;
}
