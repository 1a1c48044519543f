// Opens the parts-owed-to-customers list until its rows are painted, with its totals, over
// 40,000 invoiced repair orders (a part and a labour-free line each) and 20,000 invoiced parts
// sales (a line each), of which one repair-order line, on an old order, and one parts-sale
// line are owed. Timed against its two SELECTs run bare into QSqlQueryModels shown in plain
// QTableViews of the list's table size, painted, the totals summed; neither side's time
// includes putting it away. The sides take turns, the first alternating; prints both median
// times, the median of the pair ratios (goal: at most 1.5 times the plain view) and the list's
// time for the growth goal (it shows the same two rows at every size). QELVO_BENCH_CO=k makes
// k times the slips.
//
// Run against a private server, with the settings the tests use:
//   export QELVO_DB_DATA=$(mktemp -d) QELVO_DB_PORT=27400
//   bash scripts/db.sh start && bash scripts/db.sh grant bench benchpass
//   export QELVO_TEST_DB_HOST=127.0.0.1 QELVO_TEST_DB_PORT=27400
//   export QELVO_TEST_DB_USER=bench QELVO_TEST_DB_PASS=benchpass QT_QPA_PLATFORM=offscreen
//   build/bin/bench_phutungno [runs]
//   bash scripts/db.sh stop
// It creates a database of its own and drops it at the end.

#include "benchsupport.h"
#include "vunglam.h"
#include "dichvumain.h"
#include "testsupport.h"
#include "dv_hosonokhach.h"

#include <QApplication>
#include <QStringList>
#include <cstdio>

namespace {

const int kPhieuSc = Bench::coDs(40000, 8);
const int kPhieuBan = Bench::coDs(20000, 8);

QStringList lenhDuLieu()
{
    const int noSc = kPhieuSc / 4, noBan = kPhieuBan / 2;
    return {
        Bench::chenDay(QStringLiteral("PHIEU_SUA_CHUA"),
                       QStringLiteral("PHIEUSUACHUAID, SOPHIEUID, BIEN_SO, TEN_KH, TEN_LOAI_CV, TEN_CVDV, TONG_TIEN, "
                                      "HOAN_TAT, HDID, NGAY_XUAT_HOA_DON"),
                       QStringLiteral("MD5(CONCAT('SC', s.seq)), CONCAT('SC.', LPAD(s.seq, 6, '0')), "
                                      "CONCAT('51D-', 10000 + s.seq), CONCAT('Công ty Vận tải Sài Gòn ', s.seq % 100), "
                                      "'Bảo dưỡng', 'Lê Cố Vấn', 3500000 + s.seq * 10, TRUE, CONCAT('HD', s.seq), "
                                      "DATE_ADD('2024-04-01', INTERVAL s.seq % 28 DAY)"),
                       kPhieuSc),
        Bench::chenDay(QStringLiteral("PHIEU_SUA_CHUA_VT_DS"),
                       QStringLiteral("PHIEUSUACHUAVTDSID, PHIEUSUACHUAID, VTPTID, TEN_VTPT, SO_LUONG, IS_NO_KHACH"),
                       QStringLiteral("MD5(CONCAT('DS', s.seq)), MD5(CONCAT('SC', s.seq)), 'SON01', 'Sơn lót', 2, "
                                      "s.seq = %1").arg(noSc),
                       kPhieuSc),
        Bench::chenDay(QStringLiteral("PHIEU_SUA_CHUA_VTPT_GC"),
                       QStringLiteral("PHIEUSUACHUAID, VTPTID, TEN_VTPT, SL_YEU_CAU, IS_NO_KHACH"),
                       QStringLiteral("MD5(CONCAT('SC', s.seq)), 'LOC01', 'Lọc nhớt', 1, FALSE"), kPhieuSc),
        Bench::chenDay(QStringLiteral("PHIEU_BAN_VT"),
                       QStringLiteral("PHIEUBANVTID, SOPHIEUID, BIEN_SO, TEN_KH, TEN_LOAI_CV, TEN_CVDV, TONG_TIEN, "
                                      "HOAN_TAT, HDID, NGAY_XUAT_HOA_DON"),
                       QStringLiteral("MD5(CONCAT('PB', s.seq)), CONCAT('PB.', LPAD(s.seq, 6, '0')), "
                                      "CONCAT('51C-', 10000 + s.seq), CONCAT('Công ty Vận tải Bến Thành ', s.seq % 100), "
                                      "'Bán phụ tùng', 'Trần Cố Vấn', 1200000 + s.seq * 10, TRUE, CONCAT('HDB', s.seq), "
                                      "DATE_ADD('2024-03-01', INTERVAL s.seq % 28 DAY)"),
                       kPhieuBan),
        Bench::chenDay(QStringLiteral("PHIEU_BAN_VT_CHI_TIET"),
                       QStringLiteral("PHIEUBANVTID, VTPTID, TEN_VTPT, SL_YEU_CAU, IS_NO_KHACH"),
                       QStringLiteral("MD5(CONCAT('PB', s.seq)), 'LOC01', 'Lọc nhớt', 1, s.seq = %1").arg(noBan),
                       kPhieuBan),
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
    if (!Bench::taoCsdl(csdl, "bench_phutungno"))
        return 1;
    int rc = 1;
    if (!Bench::chayGiaoDich(lenhDuLieu(), &loi)) {
        fprintf(stderr, "data: %s\n", qPrintable(loi));
    } else {
        const QByteArray moTa = QStringLiteral("parts owed to customers: %1 invoiced repair orders, %2 invoiced parts "
                                               "sales, one owed line in each").arg(kPhieuSc).arg(kPhieuBan).toUtf8();
        const QString tatCa = QStringLiteral("1");
        const bool ok = Bench::soSanhHoSo<DV_HoSoNoKhach>(
            moTa.constData(), "owed parts / plain view",
            {{DV_HoSoNoKhach::cauLenh(false).arg(tatCa), 7}, {DV_HoSoNoKhach::cauLenh(true).arg(tatCa), 7}},
            [](DV_HoSoNoKhach &h) { return Bench::demHet({h.modelSC(), h.modelBan()}); }, soLan, 1.5, true);
        rc = ok ? 0 : 1;
    }
    csdl.xoa();
    return rc;
}
