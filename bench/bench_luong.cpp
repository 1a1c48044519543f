// Computes the missing payslips of one period for N employees (2,000 by default), each with a
// timesheet, a contract, an advance and a bonus, as the payroll form's "Tính lại lương" does
// (QuanLyLuong::chuaTinhLuong and QuanLyLuong::tinhPhieuThieu), against a set-based bare
// version: one SELECT joining the timesheets to grouped sums of bonuses, holiday bonuses and
// advances and to the contracts, the same formula function (tinhPhieuLuong), and multi-row
// INSERTs of 100 payslips in one transaction. The sides take turns, the first side alternating;
// prints the median of the pair ratios. Goal: at most 2.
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
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <cstdio>
#include <cstdlib>

namespace {

// The period under test. It has to agree with dauKy in tinhTho (1 March 2026) and with the
// advances' date in taoDuLieu. tinhTho also inner-joins KY on this value, so a period with no KY
// row would give the bare side no payslips at all.
const int kKy = 202603;

// Employee number i as a key, padded with zeros to six digits: 12 gives NV000012. The same key
// links an employee's rows in the five tables; a longer number simply widens it, so keys stay
// distinct.
QString ma(int i)
{
    return QStringLiteral("NV%1").arg(i, 6, 10, QLatin1Char('0'));
}

// Runs a prepared query whose values are already bound. Executing also resets the position
// addBindValue fills, so taoDuLieu can bind the next employee's row to the same query straight
// afterwards.
bool chay(QSqlQuery &q)
{
    if (q.exec())
        return true;
    fprintf(stderr, "sql: %s\n", qPrintable(q.lastError().text()));
    return false;
}

// Gives each employee one row in each of five tables and stops at the first statement that fails.
// THUONG_LE gets no rows, so the bare side's holiday bonuses all come out as 0.
bool taoDuLieu(int soNV)
{
    QSqlQuery q;
    if (!q.exec(QStringLiteral("INSERT INTO PHONG_BAN (PHONGBANID, TEN_PHONG_BAN) VALUES (1, 'Xưởng')"))
        || !q.exec(QStringLiteral("INSERT INTO CHUC_VU (CHUCVUID, TEN_CHUC_VU) VALUES (1, 'Thợ máy')")))
        return false;
    QSqlDatabase db = QSqlDatabase::database();
    // One transaction for the whole load: 2,000 employees mean 10,000 single-row inserts, and a
    // commit for each would make the preparation slow.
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
    // The remainders vary the amounts while keeping them the same on every start. Employee 10 gets
    // a base wage of 4680000 + 3 * 250000 = 5430000, 20 + 3 = 23 days worked, an advance of
    // 1000000 + 2 * 500000 = 2000000 and a bonus of 400000.
    for (int i = 1; i <= soNV; ++i) {
        nv.addBindValue(ma(i));
        nv.addBindValue(QStringLiteral("Nhân viên %1").arg(i));
        nv.addBindValue(4680000 + (i % 7) * 250000);
        nv.addBindValue((i % 3) * 200000);
        nv.addBindValue(7000000 + (i % 11) * 500000);
        nv.addBindValue(i % 3);
        cong.addBindValue(kKy);
        cong.addBindValue(ma(i));
        // From 20 to 26 days, so nobody exceeds the 26 set as SO_NGAY_QUY_DINH.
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
        // Even numbers get LA_DOT_1 = 1 and odd ones 0, so both advance sums in tinhTho's SELECT
        // (d1 and d0) have rows to add up.
        tu.addBindValue(i % 2 == 0);
        th.addBindValue(ma(i));
        th.addBindValue(kKy);
        th.addBindValue(300000 + (i % 9) * 100000);
        if (!chay(nv) || !chay(cong) || !chay(hd) || !chay(tu) || !chay(th))
            return false;
    }
    return db.commit();
}

// Empties the table before each timed run. tinhTho passes over employees who already have a
// payslip for the period, so leftovers from the other side would leave it nothing to compute.
bool xoaPhieu()
{
    QSqlQuery q;
    return q.exec(QStringLiteral("DELETE FROM PHIEU_LUONG"));
}

// The form's run, without the progress bar.
bool tinhBangPhieuLuong(int *soPhieu)
{
    QVector<QuanLyLuong::ChamCongCanTinh> ds;
    QString loi;
    if (!QuanLyLuong::chuaTinhLuong(kKy, &ds, &loi)) {
        fprintf(stderr, "missing: %s\n", qPrintable(loi));
        return false;
    }
    PhieuLuong p;
    // Receives the position in ds of the payslip that failed. If it stays at -1, ds.value gives a
    // default entry instead of reading out of range, and the message just lacks an employee.
    int hong = -1;
    if (!QuanLyLuong::tinhPhieuThieu(&p, ds, kKy, [](int) {}, &hong)) {
        fprintf(stderr, "payslip %s: %s\n", qPrintable(ds.value(hong).nhanVienId), qPrintable(p.loi));
        return false;
    }
    *soPhieu = ds.size();
    return true;
}

// The columns the bare side writes; the rest keep their defaults (0, as the form stores them).
const char *const kCotTho[] = {
    "NHANVIENID", "KYID", "LUONG_CO_BAN", "LUONG_CO_BAN_DC_TANG", "LUONG_THOI_GIAN", "LUONG_THUC_TE",
    "TONG_SO_NGAY_CONG", "NG_SN", "NG_LUONG", "NG_LDTTNCT", "NG_SNTTNCT", "PC_105LCB", "PC_TLHDQT", "PC_DOC_HAI",
    "PHU_CAP_XANG", "PC_TNHIEM", "PC_NUOI_CON", "PC_CONG", "TNB_NGAY_THUONG", "TNB_CHU_NHAT", "TNB_LE", "THUONG_KK",
    "THUONG_LE", "TONG_THU_NHAP", "CKGT_BH105LCB", "CKGT_THUONG_LE", "CKGT_TAM_UNG", "CKGT_TUD1",
    "TNCN_10_PHAN_TRAM", "DUOC_LANH", "TNCN_TNCTCGT", "SO_NGUOI_TRONG_GIA_DINH", "TNCN_GTGC_TNDGT",
    "TNCN_TINH_THUE", "TNCN_PHAI_DONG", "BH_NLD_TANG_LUONG", "TIEU_DE", "CHUC_VU_LUC_TINH",
    "DUOC_HUONG_PHIEU_GAO", "NGAY_CONG_QUY_DINH", "CO_HOP_DONG_KY", "NG_NGAY_THUONG", "NG_CHU_NHAT",
    "NG_NGAY_LE", "SO_TRUC_NGAY_THUONG", "SO_TRUC_CHU_NHAT", "SO_TRUC_LE"};
// Taken from the array, so the placeholders in sqlChenTho follow when a column is added. The
// values appended in tinhTho do not: they must be extended by hand, in the same place.
const int kSoCotTho = int(sizeof kCotTho / sizeof *kCotTho);
// Payslips per INSERT. With 47 columns a full batch binds 4,700 values; MySQL and MariaDB accept
// at most 65,535 placeholders in a prepared statement, which caps this at 1,394 rows.
const int kLo = 100;

// Builds the INSERT for soDong rows, one group of placeholders a row: two rows give VALUES
// (?,...,?),(?,...,?). soDong must be at least 1, since zero rows would leave nothing after
// VALUES.
QString sqlChenTho(int soDong)
{
    QStringList cot;
    for (const char *c : kCotTho)
        cot << QLatin1String(c);
    const QString mot = QLatin1Char('(') + QString(QStringLiteral("?,")).repeated(kSoCotTho - 1) + QStringLiteral("?)");
    QStringList dong;
    for (int i = 0; i < soDong; ++i)
        dong << mot;
    return QStringLiteral("INSERT INTO PHIEU_LUONG (%1) VALUES ").arg(cot.join(QLatin1Char(','))) + dong.join(QLatin1Char(','));
}

// One SELECT for every input, the same formula, batched multi-row inserts in one transaction.
bool tinhTho(int *soPhieu)
{
    const ThamSoLuong ts = ThamSoLuong::tu(Common::thamSo);
    const float tyLe = Common::thamSo.tyLeDongBaoHiem;
    const QDate dauKy(2026, 3, 1);
    QSqlQuery ds;
    // Has to be set before the query runs. The rows are read once, front to back, so the result
    // need not be kept for going back.
    ds.setForwardOnly(true);
    // Bonuses, holiday bonuses and advances are summed per employee before the join, and contracts
    // reduced with DISTINCT, so each join adds at most one row. Joined directly, two bonuses and
    // two advances would make four rows and double both sums. COALESCE turns a missing group into
    // 0.
    ds.prepare(QStringLiteral(
        "SELECT c.NHANVIENID, cv.TEN_CHUC_VU, k.DIEN_GIAI, n.LUONG_CO_BAN, n.LUONG_CO_BAN_TANG_THEO_TG, "
        "n.LUONG_THOI_GIAN, n.PC_NHA_O, n.PC_DI_LAI, n.PHU_CAP_XANG, n.PC_TRACH_NHIEM, n.PC_NUOI_CON, "
        "n.SO_NGUOI_GIAM_TRU, c.SO_NGAY_QUY_DINH, c.TONG_SO_NGAY_CONG, c.NGOAI_GIO_NGAY_THUONG, c.NGOAI_GIO_CHU_NHAT, "
        "c.NGOAI_GIO_LE, c.TRUC_NOI_BO_NGAY_THUONG, c.TRUC_NOI_BO_CHU_NHAT, c.TRUC_NOI_BO_LE, c.PHIEU_GAO, "
        "hd.NHANVIENID IS NOT NULL, COALESCE(t.s, 0), COALESCE(l.s, 0), COALESCE(l.tm, 0), COALESCE(u.d0, 0), "
        "COALESCE(u.d1, 0) "
        "FROM CHAMCONG c JOIN NHAN_VIEN n ON n.NHANVIENID = c.NHANVIENID JOIN KY k ON k.KYID = c.KYID "
        "LEFT JOIN CHUC_VU cv ON cv.CHUCVUID = n.CHUCVUID "
        "LEFT JOIN (SELECT DISTINCT NHANVIENID FROM HOP_DONG WHERE TU_NGAY <= ? AND (DEN_NGAY IS NULL OR DEN_NGAY >= ?)) hd "
        "ON hd.NHANVIENID = c.NHANVIENID "
        "LEFT JOIN (SELECT NHANVIENID, SUM(SO_TIEN) s FROM THUONG WHERE KYID = ? GROUP BY NHANVIENID) t "
        "ON t.NHANVIENID = c.NHANVIENID "
        "LEFT JOIN (SELECT NHANVIENID, SUM(SO_TIEN) s, SUM(IF(TIEN_MAT = 1, SO_TIEN, 0)) tm FROM THUONG_LE "
        "WHERE KYID = ? GROUP BY NHANVIENID) l ON l.NHANVIENID = c.NHANVIENID "
        "LEFT JOIN (SELECT NHANVIENID, SUM(IF(LA_DOT_1 = 0, SO_TIEN, 0)) d0, SUM(IF(LA_DOT_1 = 1, SO_TIEN, 0)) d1 "
        "FROM TAM_UNG WHERE KYID = ? GROUP BY NHANVIENID) u ON u.NHANVIENID = c.NHANVIENID "
        "WHERE c.KYID = ? AND c.NHANVIENID NOT IN (SELECT NHANVIENID FROM PHIEU_LUONG WHERE KYID = ?)"));
    // Bound in the order of the question marks: first the period's last day (1 March plus a month
    // less a day, 31 March), then its first. A contract counts if it starts by the 31st and has no
    // end or ends on the 1st or later.
    ds.addBindValue(dauKy.addMonths(1).addDays(-1));
    ds.addBindValue(dauKy);
    // The five remaining marks all take the period: bonuses, holiday bonuses, advances, timesheets
    // and existing payslips.
    for (int i = 0; i < 5; ++i)
        ds.addBindValue(kKy);
    if (!chay(ds))
        return false;
    QSqlDatabase db = QSqlDatabase::database();
    db.transaction();
    QSqlQuery chen, chenLe;
    // Prepared once and reused for every full batch. The size of the last, smaller one is known
    // only after the final row, so chenLe is prepared then.
    chen.prepare(sqlChenTho(kLo));
    QVariantList lo;
    int n = 0, trongLo = 0;
    // Writes the collected values as one batch. lo is a flat list, row after row, so index i is
    // also the placeholder's position; it is emptied here so that the next row starts a new batch.
    const auto ghi = [&](QSqlQuery &q) {
        for (int i = 0; i < lo.size(); ++i)
            q.bindValue(i, lo.at(i));
        lo.clear();
        trongLo = 0;
        return chay(q);
    };
    while (ds.next()) {
        DauVaoLuong v;
        // Columns 0 to 2 (employee, job title, period text) are read by number further down. From
        // 3 on, the reads depend on the SELECT's column order, so a column added there needs its
        // read at the same place here.
        int i = 3;
        v.luongCoBan = ds.value(i++).toLongLong();
        v.luongCoBanTang = ds.value(i++).toLongLong();
        v.luongThoiGian = ds.value(i++).toLongLong();
        v.pcNhaO = ds.value(i++).toLongLong();
        v.pcDiLai = ds.value(i++).toLongLong();
        v.pcXangXe = ds.value(i++).toLongLong();
        v.pcTrachNhiem = ds.value(i++).toLongLong();
        v.pcNuoiCon = ds.value(i++).toLongLong();
        v.soNguoiGiamTru = ds.value(i++).toInt();
        v.soNgayQuyDinh = ds.value(i++).toDouble();
        v.soNgayCong = ds.value(i++).toDouble();
        v.ngNgayThuong = ds.value(i++).toDouble();
        v.ngChuNhat = ds.value(i++).toDouble();
        v.ngLe = ds.value(i++).toDouble();
        v.soTrucNgayThuong = ds.value(i++).toDouble();
        v.soTrucChuNhat = ds.value(i++).toDouble();
        v.soTrucLe = ds.value(i++).toDouble();
        // Not an input of the formula, only stored; it must still be read at this point to move i
        // past its column.
        const bool phieuGao = ds.value(i++).toBool();
        v.coHopDong = ds.value(i++).toBool();
        v.thuongKhuyenKhich = ds.value(i++).toLongLong();
        v.thuongLe = ds.value(i++).toLongLong();
        v.truThuongLe = ds.value(i++).toLongLong();
        v.truTamUng = ds.value(i++).toLongLong();
        v.truTamUngDot1 = ds.value(i++).toLongLong();
        // Computed rather than selected, and needed before tinhPhieuLuong is called. It is also
        // stored as BH_NLD_TANG_LUONG, which the checksum includes.
        v.bhNguoiLaoDongDong = bhTrenMucTang(v.luongCoBanTang, tyLe);
        const KetQuaLuong k = tinhPhieuLuong(v, ts);
        // The order is that of kCotTho, 47 values a row. k.baoHiem appears twice on purpose of the
        // table: once for PC_105LCB and once for CKGT_BH105LCB.
        lo << ds.value(0) << kKy << v.luongCoBan << v.luongCoBanTang << v.luongThoiGian << k.luongThucTe
           << v.soNgayCong << k.ngSoNgay << k.ngLuong << k.ngLuongKhongThue << k.ngSoNgayKhongThue << k.baoHiem
           << v.pcNhaO << v.pcDiLai << v.pcXangXe << v.pcTrachNhiem << v.pcNuoiCon << k.pcCong
           << k.tienTrucNgayThuong << k.tienTrucChuNhat << k.tienTrucLe << v.thuongKhuyenKhich << v.thuongLe
           << k.tongThuNhap << k.baoHiem << v.truThuongLe << v.truTamUng << v.truTamUngDot1 << k.thueTamTinh
           << k.duocLanh << k.thuNhapChiuThue << v.soNguoiGiamTru << k.giamTruGiaCanh << k.thuNhapTinhThue
           << k.thuePhaiDong << v.bhNguoiLaoDongDong
           << QString(QStringLiteral("Chi tiết phiếu lương ") + ds.value(2).toString()) << ds.value(1).toString()
           << phieuGao << v.soNgayQuyDinh << v.coHopDong << v.ngNgayThuong << v.ngChuNhat << v.ngLe
           << v.soTrucNgayThuong << v.soTrucChuNhat << v.soTrucLe;
        ++n;
        // 2,050 payslips go out as 20 batches here and 50 rows after the loop. With exactly 2,000
        // the count is back at 0 and the block below is skipped, as it is when no payslip was
        // missing.
        if (++trongLo == kLo && !ghi(chen))
            return false;
    }
    if (trongLo > 0) {
        chenLe.prepare(sqlChenTho(trongLo));
        if (!ghi(chenLe))
            return false;
    }
    *soPhieu = n;
    return db.commit();
}

// Both sides must store the same payslips.
qint64 tongDuocLanh()
{
    // The different weights make an amount stored in the wrong column show up: 100 moved from
    // DUOC_LANH to TONG_THU_NHAP changes the sum by 300 - 100 = 200. An empty table gives 0, a
    // failed query -1.
    QSqlQuery q;
    return q.exec(QStringLiteral("SELECT COALESCE(SUM(DUOC_LANH + 3 * TONG_THU_NHAP + 7 * BH_NLD_TANG_LUONG "
                                 "+ 11 * TNCN_PHAI_DONG + 13 * TNCN_10_PHAN_TRAM + 17 * CO_HOP_DONG_KY), 0) FROM PHIEU_LUONG"))
                   && q.next()
               ? q.value(0).toLongLong()
               : -1;
}

} // namespace

// Exits with 0 when both sides stored the same, 2 when they differ, and 1 when the preparation or
// a run failed.
int main(int argc, char *argv[])
{
    // Must exist before the database is opened, because Qt loads its SQL drivers as plugins
    // through the application object.
    QCoreApplication app(argc, argv);
    const int soNV = argc > 1 ? atoi(argv[1]) : 2000;
    const int soLan = argc > 2 ? atoi(argv[2]) : 3;
    TestSupport::CsdlThu csdl;
    if (!Bench::taoCsdl(csdl, "bench_luong"))
        return 1;
    // Set before any run, since tinhTho copies the parameters afresh at each call.
    Common::thamSo.tyLeDongBaoHiem.set(10.5);
    Common::thamSo.tyLeTncnTamTinh.set(10.0);
    int rc = 1;
    if (taoDuLieu(soNV)) {
        QVector<double> tot, tho;
        qint64 lanhTot = 0, lanhTho = 0;
        int soTot = 0, soTho = 0;
        bool ok = true;
        // One timed run of one side. Deleting the old payslips comes before the clock starts and
        // the checksum after it is read, so neither counts. Once ok is false the remaining work is
        // skipped.
        const auto motBen = [&](bool form) {
            ok = ok && xoaPhieu();
            QElapsedTimer t;
            t.start();
            ok = ok && (form ? tinhBangPhieuLuong(&soTot) : tinhTho(&soTho));
            (form ? tot : tho) << t.nsecsElapsed() / 1e6;
            (form ? lanhTot : lanhTho) = tongDuocLanh();
        };
        // Each round runs both sides once: form then bare in round 0, bare then form in round 1.
        // Equal positions in tot and tho therefore belong to the same round, which the pair ratios
        // rely on, and neither side always profits from caches the other has warmed.
        for (int lan = 0; lan < soLan && ok; ++lan) {
            motBen(lan % 2 == 0);
            motBen(lan % 2 != 0);
        }
        if (ok) {
            printf("%d employees with a timesheet, a contract, an advance and a bonus; %d runs a side\n", soNV, soLan);
            printf("missing payslips (form)      %8.1f ms median  %d payslips, checksum %lld\n", Bench::trungVi(tot), soTot,
                   lanhTot);
            printf("set-based bare               %8.1f ms median  %d payslips, checksum %lld\n", Bench::trungVi(tho), soTho,
                   lanhTho);
            Bench::inMucTieu("form / set-based bare", Bench::tyLeTrungVi(tot, tho), 2.0);
            // Compares the checksums and counts left by the last round, as each run overwrites its
            // side's. A difference gives 2 whatever the timing says.
            rc = lanhTot == lanhTho && soTot == soTho ? 0 : 2;
            if (rc)
                fprintf(stderr, "the two sides stored different payslips\n");
        }
    }
    // Reached after a failed run too, so the database created above is dropped in either case.
    csdl.xoa();
    return rc;
}
