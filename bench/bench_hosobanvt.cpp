// Opens the slip registers until their rows are painted, with their totals: the parts-sale
// register over 20,000 parts sales (the open ones, newest 500), the repair-order register over
// 100,000 repair orders (the open ones, newest 500), the receipt register over 100,000
// warehouse slips (half receipts, newest 1,000), the completed-and-invoiced register (the
// invoiced repair orders, newest 1,000, and every invoiced parts sale) and the register of the
// completed slips awaiting an invoice (the recent 1,000 of each kind, newest 500). Each is
// timed against its SELECTs run bare into QSqlQueryModels shown in plain QTableViews of the
// register's table size, painted, the same columns summed; neither side's time includes
// putting it away. The sides take turns, the first alternating; prints, per register, both
// median times, the median of the pair ratios and its time for the growth goal (goals: the
// repair-order register at most 1.3 times the plain view; the parts-sale register at most
// 1.8, the cost of the list's own style sheet; the others 1.5). QELVO_BENCH_CO=k makes k times
// the slips; the keys are made in another order than the numbers, as copied rows are.
//
// Run against a private server, with the settings the tests use:
//   export QELVO_DB_DATA=$(mktemp -d) QELVO_DB_PORT=27400
//   bash scripts/db.sh start && bash scripts/db.sh grant bench benchpass
//   export QELVO_TEST_DB_HOST=127.0.0.1 QELVO_TEST_DB_PORT=27400
//   export QELVO_TEST_DB_USER=bench QELVO_TEST_DB_PASS=benchpass QT_QPA_PLATFORM=offscreen
//   build/bin/bench_hosobanvt [runs]
//   bash scripts/db.sh stop
// It creates a database of its own and drops it at the end.

#include "benchsupport.h"
#include "vunglam.h"
#include "dichvumain.h"
#include "testsupport.h"
#include "dv_hosobanvt.h"
#include "dv_hosochohoadon.h"
#include "dv_hosonhapkho.h"
#include "dv_hososuachua.h"
#include "dv_hosoxehoantat.h"
#include "hosochungtu.h"

#include <QApplication>
#include <QStringList>
#include <cstdio>

namespace {

const int kPhieuBan = Bench::coDs(20000, 5);
const int kPhieuSc = Bench::coDs(100000, 5);
const int kPhieuKho = Bench::coDs(100000, 6);

// One in nine slips is completed and invoiced, one in nine completed and awaiting its invoice
// (no number, or an empty one) among the newest 9,000 of each kind and invoiced before them;
// the others are open. A dealership's backlog is its recent paperwork: the same 1,000 slips of
// each kind await an invoice at every size.
const int kGanDay = 9000;

// The invoice number and date of slip s.seq of n: the completed ones but the recent awaiting.
QString hoaDon(int n, const char *ngay)
{
    const QString daXuat = QStringLiteral("(s.seq % 9 = 0 OR s.seq < %1)").arg(n - kGanDay);
    return QStringLiteral("IF(%1, CONCAT('HD', s.seq), IF(s.seq % 18 = 1, '', NULL)), "
                          "IF(%1, DATE_ADD('%2', INTERVAL s.seq % 28 DAY), NULL)")
        .arg(daXuat, QLatin1String(ngay));
}

QStringList lenhDuLieu()
{
    return {
        Bench::chenDay(QStringLiteral("PHIEU_BAN_VT"),
                       QStringLiteral("PHIEUBANVTID, SOPHIEUID, BIEN_SO, NGAY_BAO_GIA, TEN_KH, TEN_LOAI_CV, TEN_CVDV, "
                                      "TONG_TIEN, HOAN_TAT, HDID, NGAY_XUAT_HOA_DON"),
                       QStringLiteral("MD5(CONCAT('PB', s.seq)), CONCAT('PB.', LPAD(s.seq, 6, '0')), "
                                      "CONCAT('51C-', 10000 + s.seq), DATE_ADD('2024-03-01', INTERVAL s.seq % 28 DAY), "
                                      "CONCAT('Công ty Vận tải Bến Thành ', s.seq % 100), 'Bán phụ tùng', 'Trần Cố Vấn', "
                                      "1200000 + s.seq * 10, s.seq % 9 IN (0, 1), ") + hoaDon(kPhieuBan, "2024-03-01"),
                       kPhieuBan),
        Bench::chenDay(QStringLiteral("PHIEU_SUA_CHUA"),
                       QStringLiteral("PHIEUSUACHUAID, SOPHIEUID, BIEN_SO, NGAY_GIO_NHAN, NGAY_GIO_GIAO, TEN_KH, "
                                      "TEN_LOAI_CV, TEN_CVDV, TONG_TIEN, HOAN_TAT, HDID, NGAY_XUAT_HOA_DON"),
                       QStringLiteral("MD5(CONCAT('SC', s.seq)), CONCAT('SC.', LPAD(s.seq, 6, '0')), "
                                      "CONCAT('51D-', 10000 + s.seq), DATE_ADD('2024-04-01 08:30', INTERVAL s.seq % 28 DAY), "
                                      "DATE_ADD('2024-04-01 17:00', INTERVAL s.seq % 28 DAY), "
                                      "CONCAT('Công ty Vận tải Sài Gòn ', s.seq % 100), 'Bảo dưỡng', 'Lê Cố Vấn', "
                                      "3500000 + s.seq * 10, s.seq % 9 IN (0, 1), ") + hoaDon(kPhieuSc, "2024-04-01"),
                       kPhieuSc),
        QStringLiteral("INSERT INTO KHO (KHOID, TEN) VALUES ('KB1', 'Kho chính'), ('KB2', 'Kho chi nhánh')"),
        // Receipts "PN." and issues "PX.": by number, every issue comes before the newest receipt.
        Bench::chenDay(QStringLiteral("PHK_NHAP_XUAT"),
                       QStringLiteral("PHIEUNXID, SOPHIEUID, KHOID, NGAY_PHIEU, NGAYNX, TEN_NCC, TEN_KH, TONG_TIEN, "
                                      "IS_PHIEU_NHAP, SOPHIEUNX"),
                       QStringLiteral("MD5(CONCAT('NX', s.seq)), CONCAT(IF(s.seq % 2 = 0, 'PN.', 'PX.'), "
                                      "LPAD(s.seq, 6, '0')), IF(s.seq % 3 = 0, 'KB2', 'KB1'), "
                                      "DATE_ADD('2024-01-01', INTERVAL s.seq % 300 DAY), "
                                      "DATE_ADD('2024-01-01', INTERVAL s.seq % 300 DAY), CONCAT('Nhà cung cấp ', s.seq % 50), "
                                      "CONCAT('Khách ', s.seq % 100), 100000 + s.seq, s.seq % 2 = 0, "
                                      "CONCAT('SC.', LPAD(s.seq, 6, '0'))"),
                       kPhieuKho),
    };
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Bench::kieuChuongTrinh(app, DichVuMain::styleSheetUngDung(), "service");
    // The icons, registered as the main windows register them.
    Q_INIT_RESOURCE(qelvo);
    const int soLan = Bench::soLan(argc, argv, 7);
    TestSupport::CsdlThu csdl;
    QString loi;
    if (!Bench::taoCsdl(csdl, "bench_hosobanvt"))
        return 1;
    int rc = 1;
    QSqlQuery thongKe;
    if (!Bench::chayGiaoDich(lenhDuLieu(), &loi)) {
        fprintf(stderr, "data: %s\n", qPrintable(loi));
    } else if (!thongKe.exec(QStringLiteral("ANALYZE TABLE PHIEU_BAN_VT, PHIEU_SUA_CHUA, PHK_NHAP_XUAT"))) {
        // The statistics a working server has of its tables.
        fprintf(stderr, "analyze: %s\n", qPrintable(thongKe.lastError().text()));
    } else {
        const QString mo = QStringLiteral("HOAN_TAT = false");
        const QString choHd = DV_HoSoXeHoanTat::dieuKienGoc();
        const QByteArray moTaBan = QStringLiteral("parts-sale register: %1 parts sales, the newest 500 open ones listed")
                                       .arg(kPhieuBan).toUtf8();
        const QByteArray moTaSc = QStringLiteral("repair-order register: %1 repair orders, the newest 500 open ones listed")
                                      .arg(kPhieuSc).toUtf8();
        const QByteArray moTaKho = QStringLiteral("receipt register: %1 warehouse slips, half receipts, the newest 1,000 "
                                                  "receipts listed").arg(kPhieuKho).toUtf8();
        const QByteArray moTaHd = QStringLiteral("completed-and-invoiced register: the invoiced of %1 repair orders (newest "
                                                 "1,000) and of %2 parts sales (all)").arg(kPhieuSc).arg(kPhieuBan).toUtf8();
        const QByteArray moTaCho = QStringLiteral("awaiting-invoice register: the completed of %1 repair orders and of %2 "
                                                  "parts sales without an invoice, at most %3 of each (newest 500 listed)")
                                       .arg(kPhieuSc).arg(kPhieuBan).arg(kGanDay / 9).toUtf8();
        const bool ban = Bench::soSanhHoSo<DV_HoSoBanVt>(
            moTaBan.constData(), "open parts sales / plain view", {{HoSoChungTu::cauLenhPhieuBan().arg(mo), 7}},
            [](DV_HoSoBanVt &h) { return Bench::demHet({h.modelHoSo()}); }, soLan, 1.8, true);
        const bool sc = Bench::soSanhHoSo<DV_HoSoSuaChua>(
            moTaSc.constData(), "open repair orders / plain view", {{HoSoChungTu::cauLenhPhieuSC().arg(mo), 8}},
            [](DV_HoSoSuaChua &h) { return Bench::demHet({h.modelHoSo()}); }, soLan, 1.3, true);
        const bool kho = Bench::soSanhHoSo<DV_HoSoNhapKho>(
            moTaKho.constData(), "receipts / plain view",
            {{DV_HoSoNhapKho::cauLenh().arg(DV_HoSoNhapKho::dieuKienGoc()), -1}},
            [](DV_HoSoNhapKho &h) { return Bench::demHet({h.modelHoSo()}); }, soLan, 1.5, true);
        // Its parts-sale tab lists every invoiced parts sale, so it grows with the data.
        const bool hd = Bench::soSanhHoSo<DV_HoSoXeHoanTat>(
            moTaHd.constData(), "invoiced / plain view",
            {{DV_HoSoXeHoanTat::cauLenh(false, false).arg(choHd), 8}, {DV_HoSoXeHoanTat::cauLenh(true, false).arg(choHd), 8}},
            [](DV_HoSoXeHoanTat &h) { return Bench::demHet({h.modelSC(), h.modelBan()}); }, soLan, 1.5, false);
        const QString choHoaDon = DV_HoSoChoHoaDon::dieuKienGoc();
        const bool cho = Bench::soSanhHoSo<DV_HoSoChoHoaDon>(
            moTaCho.constData(), "awaiting invoice / plain view",
            {{HoSoChungTu::cauLenhPhieuSC().arg(choHoaDon), 8}, {HoSoChungTu::cauLenhPhieuBan().arg(choHoaDon), 7}},
            [](DV_HoSoChoHoaDon &h) { return Bench::demHet({h.modelSC(), h.modelBan()}); }, soLan, 1.5, true);
        rc = ban && sc && kho && hd && cho ? 0 : 1;
    }
    csdl.xoa();
    return rc;
}
