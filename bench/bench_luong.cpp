// Computes the missing payslips of one period for N employees, each with a timesheet, an
// advance and a bonus, as the payroll form's "Tính lại lương" does (QuanLyLuong::chuaTinhLuong,
// QuanLyLuong::tinh, PhieuLuong::themMoi), against the same reads and one insert per payslip
// through bare QSqlQuery calling the same formula function; prints the best time of each side
// and the ratio. Target: ratio at most 1.5.
//
// Run against a private server, with the settings the tests use:
//   export QELVO_DB_DATA=$(mktemp -d) QELVO_DB_PORT=27400
//   bash scripts/db.sh start && bash scripts/db.sh grant bench benchpass
//   export QELVO_TEST_DB_HOST=127.0.0.1 QELVO_TEST_DB_PORT=27400
//   export QELVO_TEST_DB_USER=bench QELVO_TEST_DB_PASS=benchpass
//   build/bin/bench_luong [employees] [runs]
//   bash scripts/db.sh stop

#include "common.h"
#include "phieuluong.h"
#include "quanlyluong.h"
#include "benchsupport.h"
#include "testsupport.h"
#include "thamso.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QHash>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <cstdio>
#include <cstdlib>

namespace {

const int kKy = 202603;

QString ma(int i)
{
    return QStringLiteral("NV%1").arg(i, 6, 10, QLatin1Char('0'));
}

bool chay(QSqlQuery &q)
{
    if (q.exec())
        return true;
    fprintf(stderr, "sql: %s\n", qPrintable(q.lastError().text()));
    return false;
}

bool taoDuLieu(int soNV)
{
    QSqlQuery q;
    if (!q.exec(QStringLiteral("INSERT INTO PHONG_BAN (PHONGBANID, TEN_PHONG_BAN) VALUES (1, 'Xưởng')"))
        || !q.exec(QStringLiteral("INSERT INTO CHUC_VU (CHUCVUID, TEN_CHUC_VU) VALUES (1, 'Thợ máy')")))
        return false;
    QSqlDatabase db = QSqlDatabase::database();
    db.transaction();
    QSqlQuery nv, cong, hd, tu, th;
    nv.prepare(QStringLiteral("INSERT INTO NHAN_VIEN (NHANVIENID, HO_VA_TEN, PHONGBANID, CHUCVUID, NGAY_VAO_LAM, "
                              "LUONG_CO_BAN, LUONG_CO_BAN_TANG_THEO_TG, LUONG_THOI_GIAN, PC_NHA_O, PC_DI_LAI, "
                              "SO_NGUOI_GIAM_TRU) VALUES (?, ?, 1, 1, '2019-06-01', ?, ?, ?, 500000, 300000, ?)"));
    cong.prepare(QStringLiteral("INSERT INTO CHAMCONG (KYID, NHANVIENID, DA_CHAM, SO_NGAY_QUY_DINH, TONG_SO_NGAY_CONG, "
                                "NGOAI_GIO_NGAY_THUONG, NGOAI_GIO_CHU_NHAT, TRUC_NOI_BO_NGAY_THUONG, PHIEU_GAO) "
                                "VALUES (?, ?, 1, 26, ?, ?, ?, ?, ?)"));
    hd.prepare(QStringLiteral("INSERT INTO HOP_DONG (HOPDONGID, NHANVIENID, KHONG_XAC_DINH, TU_NGAY, DEN_NGAY) "
                              "VALUES (?, ?, 1, '2025-01-01', NULL)"));
    tu.prepare(QStringLiteral("INSERT INTO TAM_UNG (NHANVIENID, KYID, NGAY_TAM_UNG, NOI_DUNG, SO_TIEN, LA_DOT_1) "
                              "VALUES (?, ?, '2026-03-15', 'Tạm ứng giữa tháng', ?, ?)"));
    th.prepare(QStringLiteral("INSERT INTO THUONG (NHANVIENID, KYID, GHI_CHU, SO_TIEN) VALUES (?, ?, 'Thưởng doanh số', ?)"));
    for (int i = 1; i <= soNV; ++i) {
        nv.addBindValue(ma(i));
        nv.addBindValue(QStringLiteral("Nhân viên %1").arg(i));
        nv.addBindValue(4680000 + (i % 7) * 250000);
        nv.addBindValue((i % 3) * 200000);
        nv.addBindValue(7000000 + (i % 11) * 500000);
        nv.addBindValue(i % 3);
        cong.addBindValue(kKy);
        cong.addBindValue(ma(i));
        cong.addBindValue(20 + i % 7);
        cong.addBindValue(i % 5);
        cong.addBindValue(i % 2);
        cong.addBindValue(i % 4);
        cong.addBindValue(i % 2 == 0);
        hd.addBindValue(QStringLiteral("HD-") + ma(i));
        hd.addBindValue(ma(i));
        tu.addBindValue(ma(i));
        tu.addBindValue(kKy);
        tu.addBindValue(1000000 + (i % 4) * 500000);
        tu.addBindValue(i % 2 == 0);
        th.addBindValue(ma(i));
        th.addBindValue(kKy);
        th.addBindValue(300000 + (i % 9) * 100000);
        if (!chay(nv) || !chay(cong) || !chay(hd) || !chay(tu) || !chay(th))
            return false;
    }
    return db.commit();
}

bool xoaPhieu()
{
    QSqlQuery q;
    return q.exec(QStringLiteral("DELETE FROM PHIEU_LUONG"));
}

// The form's loop, without the progress bar.
bool tinhBangPhieuLuong(int *soPhieu)
{
    QVector<QuanLyLuong::ChamCongCanTinh> ds;
    QString loi;
    if (!QuanLyLuong::chuaTinhLuong(kKy, &ds, &loi)) {
        fprintf(stderr, "missing: %s\n", qPrintable(loi));
        return false;
    }
    PhieuLuong p;
    for (const QuanLyLuong::ChamCongCanTinh &d : ds) {
        if (!QuanLyLuong::tinh(&p, d, kKy) || !p.themMoi()) {
            fprintf(stderr, "payslip %s: %s\n", qPrintable(d.nhanVienId), qPrintable(p.loi));
            return false;
        }
    }
    *soPhieu = ds.size();
    return true;
}

qint64 tong(QSqlQuery &q, const QString &nv)
{
    q.addBindValue(nv);
    q.addBindValue(kKy);
    return chay(q) && q.next() ? q.value(0).toLongLong() : 0;
}

// The same reads, the same formula and one insert of every column, bound by hand.
bool tinhTho(int *soPhieu)
{
    const ThamSoLuong ts = ThamSoLuong::tu(Common::thamSo);
    const float tyLe = Common::thamSo.tyLeDongBaoHiem;
    QSqlQuery ds;
    ds.setForwardOnly(true);
    ds.prepare(QStringLiteral(
        "select CHAMCONG.NHANVIENID, HO_VA_TEN, TEN_CHUC_VU, DIEN_GIAI from CHAMCONG "
        "left join NHAN_VIEN on NHAN_VIEN.NHANVIENID = CHAMCONG.NHANVIENID "
        "left join CHUC_VU on CHUC_VU.CHUCVUID = NHAN_VIEN.CHUCVUID left join KY on KY.KYID = CHAMCONG.KYID "
        "where CHAMCONG.NHANVIENID not in (select NHANVIENID from PHIEU_LUONG where KYID = ?) and CHAMCONG.KYID = ?"));
    ds.addBindValue(kKy);
    ds.addBindValue(kKy);
    if (!chay(ds))
        return false;
    QSqlQuery cong, hd, thuong, le, leTienMat, tu, tu1, chen;
    cong.prepare(QStringLiteral(
        "SELECT n.HO_VA_TEN, cv.TEN_CHUC_VU, n.LUONG_CO_BAN, n.LUONG_CO_BAN_TANG_THEO_TG, n.LUONG_THOI_GIAN, "
        "n.PC_NHA_O, n.PC_DI_LAI, n.PHU_CAP_XANG, n.PC_TRACH_NHIEM, n.PC_NUOI_CON, n.SO_NGUOI_GIAM_TRU, "
        "c.SO_NGAY_QUY_DINH, c.TONG_SO_NGAY_CONG, c.NGOAI_GIO_NGAY_THUONG, c.NGOAI_GIO_CHU_NHAT, c.NGOAI_GIO_LE, "
        "c.TRUC_NOI_BO_NGAY_THUONG, c.TRUC_NOI_BO_CHU_NHAT, c.TRUC_NOI_BO_LE, c.PHIEU_GAO, k.NAM, k.THANG "
        "FROM CHAMCONG c JOIN NHAN_VIEN n ON n.NHANVIENID = c.NHANVIENID JOIN KY k ON k.KYID = c.KYID "
        "LEFT JOIN CHUC_VU cv ON cv.CHUCVUID = n.CHUCVUID WHERE c.NHANVIENID = ? AND c.KYID = ?"));
    hd.prepare(QStringLiteral("SELECT COUNT(*) FROM HOP_DONG WHERE NHANVIENID = ? AND TU_NGAY <= ? "
                              "AND (DEN_NGAY IS NULL OR DEN_NGAY >= ?)"));
    thuong.prepare(QStringLiteral("SELECT COALESCE(SUM(SO_TIEN), 0) FROM THUONG WHERE NHANVIENID = ? AND KYID = ?"));
    le.prepare(QStringLiteral("SELECT COALESCE(SUM(SO_TIEN), 0) FROM THUONG_LE WHERE NHANVIENID = ? AND KYID = ?"));
    leTienMat.prepare(QStringLiteral("SELECT COALESCE(SUM(SO_TIEN), 0) FROM THUONG_LE WHERE NHANVIENID = ? AND KYID = ? "
                                     "AND TIEN_MAT = 1"));
    tu.prepare(QStringLiteral("SELECT COALESCE(SUM(SO_TIEN), 0) FROM TAM_UNG WHERE NHANVIENID = ? AND KYID = ? AND LA_DOT_1 = 0"));
    tu1.prepare(QStringLiteral("SELECT COALESCE(SUM(SO_TIEN), 0) FROM TAM_UNG WHERE NHANVIENID = ? AND KYID = ? AND LA_DOT_1 = 1"));

    const QSqlRecord banGhi = QSqlDatabase::database().record(QStringLiteral("PHIEU_LUONG"));
    QStringList cot, dau;
    for (int i = 0; i < banGhi.count(); ++i) {
        cot << banGhi.fieldName(i).toUpper();
        dau << QStringLiteral("?");
    }
    chen.prepare(QStringLiteral("INSERT INTO PHIEU_LUONG (%1) VALUES (%2)").arg(cot.join(QLatin1Char(',')), dau.join(QLatin1Char(','))));

    int n = 0;
    while (ds.next()) {
        const QString nv = ds.value(0).toString();
        cong.addBindValue(nv);
        cong.addBindValue(kKy);
        if (!chay(cong) || !cong.next())
            return false;
        DauVaoLuong v;
        v.luongCoBan = cong.value(2).toLongLong();
        v.luongCoBanTang = cong.value(3).toLongLong();
        v.luongThoiGian = cong.value(4).toLongLong();
        v.pcNhaO = cong.value(5).toLongLong();
        v.pcDiLai = cong.value(6).toLongLong();
        v.pcXangXe = cong.value(7).toLongLong();
        v.pcTrachNhiem = cong.value(8).toLongLong();
        v.pcNuoiCon = cong.value(9).toLongLong();
        v.soNguoiGiamTru = cong.value(10).toInt();
        v.soNgayQuyDinh = cong.value(11).toDouble();
        v.soNgayCong = cong.value(12).toDouble();
        v.ngNgayThuong = cong.value(13).toDouble();
        v.ngChuNhat = cong.value(14).toDouble();
        v.ngLe = cong.value(15).toDouble();
        v.soTrucNgayThuong = cong.value(16).toDouble();
        v.soTrucChuNhat = cong.value(17).toDouble();
        v.soTrucLe = cong.value(18).toDouble();
        const bool phieuGao = cong.value(19).toBool();
        const QDate dauKy(cong.value(20).toInt(), cong.value(21).toInt(), 1);
        hd.addBindValue(nv);
        hd.addBindValue(dauKy.addMonths(1).addDays(-1));
        hd.addBindValue(dauKy);
        v.coHopDong = chay(hd) && hd.next() && hd.value(0).toInt() > 0;
        v.thuongKhuyenKhich = tong(thuong, nv);
        v.thuongLe = tong(le, nv);
        v.truThuongLe = tong(leTienMat, nv);
        v.truTamUng = tong(tu, nv);
        v.truTamUngDot1 = tong(tu1, nv);
        v.bhNguoiLaoDongDong = bhTrenMucTang(v.luongCoBanTang, tyLe);
        const KetQuaLuong k = tinhPhieuLuong(v, ts);

        const QHash<QString, QVariant> gt = {
            {QStringLiteral("NHANVIENID"), nv}, {QStringLiteral("KYID"), kKy},
            {QStringLiteral("LUONG_CO_BAN"), v.luongCoBan}, {QStringLiteral("LUONG_CO_BAN_DC_TANG"), v.luongCoBanTang},
            {QStringLiteral("LUONG_THOI_GIAN"), v.luongThoiGian}, {QStringLiteral("LUONG_THUC_TE"), k.luongThucTe},
            {QStringLiteral("TONG_SO_NGAY_CONG"), v.soNgayCong}, {QStringLiteral("NG_SN"), k.ngSoNgay},
            {QStringLiteral("NG_LUONG"), k.ngLuong}, {QStringLiteral("NG_LDTTNCT"), k.ngLuongKhongThue},
            {QStringLiteral("NG_SNTTNCT"), k.ngSoNgayKhongThue}, {QStringLiteral("PC_105LCB"), k.baoHiem},
            {QStringLiteral("PC_TLHDQT"), v.pcNhaO}, {QStringLiteral("PC_DOC_HAI"), v.pcDiLai},
            {QStringLiteral("PHU_CAP_XANG"), v.pcXangXe}, {QStringLiteral("PC_TNHIEM"), v.pcTrachNhiem},
            {QStringLiteral("PC_NUOI_CON"), v.pcNuoiCon}, {QStringLiteral("PC_CONG"), k.pcCong},
            {QStringLiteral("TNB_NGAY_THUONG"), k.tienTrucNgayThuong}, {QStringLiteral("TNB_CHU_NHAT"), k.tienTrucChuNhat},
            {QStringLiteral("TNB_LE"), k.tienTrucLe}, {QStringLiteral("THUONG_KK"), v.thuongKhuyenKhich},
            {QStringLiteral("THUONG_LE"), v.thuongLe}, {QStringLiteral("TONG_THU_NHAP"), k.tongThuNhap},
            {QStringLiteral("CKGT_BH105LCB"), k.baoHiem}, {QStringLiteral("CKGT_THUONG_LE"), v.truThuongLe},
            {QStringLiteral("CKGT_TAM_UNG"), v.truTamUng}, {QStringLiteral("CKGT_TUD1"), v.truTamUngDot1},
            {QStringLiteral("TNCN_10_PHAN_TRAM"), k.thueTamTinh}, {QStringLiteral("DUOC_LANH"), k.duocLanh},
            {QStringLiteral("TNCN_TNCTCGT"), k.thuNhapChiuThue}, {QStringLiteral("SO_NGUOI_TRONG_GIA_DINH"), v.soNguoiGiamTru},
            {QStringLiteral("TNCN_GTGC_TNDGT"), k.giamTruGiaCanh}, {QStringLiteral("TNCN_TINH_THUE"), k.thuNhapTinhThue},
            {QStringLiteral("TNCN_PHAI_DONG"), k.thuePhaiDong}, {QStringLiteral("BH_NLD_TANG_LUONG"), v.bhNguoiLaoDongDong},
            {QStringLiteral("TIEU_DE"), QStringLiteral("Chi tiết phiếu lương ") + ds.value(3).toString()},
            {QStringLiteral("CHUC_VU_LUC_TINH"), ds.value(2).toString()},
            {QStringLiteral("DUOC_HUONG_PHIEU_GAO"), phieuGao}, {QStringLiteral("NGAY_CONG_QUY_DINH"), v.soNgayQuyDinh},
            {QStringLiteral("CO_HOP_DONG_KY"), v.coHopDong}, {QStringLiteral("NG_NGAY_THUONG"), v.ngNgayThuong},
            {QStringLiteral("NG_CHU_NHAT"), v.ngChuNhat}, {QStringLiteral("NG_NGAY_LE"), v.ngLe},
            {QStringLiteral("SO_TRUC_NGAY_THUONG"), v.soTrucNgayThuong}, {QStringLiteral("SO_TRUC_CHU_NHAT"), v.soTrucChuNhat},
            {QStringLiteral("SO_TRUC_LE"), v.soTrucLe}};
        for (const QString &c : cot) {
            const auto it = gt.constFind(c);
            chen.addBindValue(it != gt.constEnd() ? *it
                              : banGhi.field(c).type() == QVariant::String ? QVariant(QStringLiteral("")) : QVariant(0));
        }
        if (!chay(chen))
            return false;
        ++n;
    }
    *soPhieu = n;
    return true;
}

// Both sides must store the same payslips.
qint64 tongDuocLanh()
{
    QSqlQuery q;
    return q.exec(QStringLiteral("SELECT COALESCE(SUM(DUOC_LANH), 0) FROM PHIEU_LUONG")) && q.next() ? q.value(0).toLongLong() : -1;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int soNV = argc > 1 ? atoi(argv[1]) : 500;
    const int soLan = argc > 2 ? atoi(argv[2]) : 3;
    TestSupport::CsdlThu csdl;
    if (!Bench::taoCsdl(csdl, "bench_luong"))
        return 1;
    Common::thamSo.tyLeDongBaoHiem.set(10.5);
    Common::thamSo.tyLeTncnTamTinh.set(10.0);
    int rc = 1;
    if (taoDuLieu(soNV)) {
        qint64 tot = -1, tho = -1, lanhTot = 0, lanhTho = 0;
        int soTot = 0, soTho = 0;
        bool ok = true;
        for (int lan = 0; lan < soLan && ok; ++lan) {
            ok = xoaPhieu();
            QElapsedTimer t;
            t.start();
            ok = ok && tinhBangPhieuLuong(&soTot);
            const qint64 ms = t.elapsed();
            lanhTot = tongDuocLanh();
            if (tot < 0 || ms < tot)
                tot = ms;
            ok = ok && xoaPhieu();
            t.restart();
            ok = ok && tinhTho(&soTho);
            const qint64 msTho = t.elapsed();
            lanhTho = tongDuocLanh();
            if (tho < 0 || msTho < tho)
                tho = msTho;
        }
        if (ok) {
            printf("%d employees with a timesheet, an advance and a bonus, best of %d\n", soNV, soLan);
            printf("missing payslips (form)  %7lld ms  %d payslips, DUOC_LANH %lld\n", tot, soTot, lanhTot);
            printf("bare QSqlQuery           %7lld ms  %d payslips, DUOC_LANH %lld\n", tho, soTho, lanhTho);
            printf("ratio                    %7.2f  (target <= 1.5)\n", tho > 0 ? double(tot) / tho : 0.0);
            rc = lanhTot == lanhTho && soTot == soTho ? 0 : 2;
            if (rc)
                fprintf(stderr, "the two sides stored different payslips\n");
        }
    }
    csdl.xoa();
    return rc;
}
