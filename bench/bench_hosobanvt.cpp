// Opens two slip registers until their rows are painted, with their totals: the parts-sale
// register over 20,000 open parts sales and the repair-order register over 100,000 open
// repair orders (each lists the newest 500, its LIMIT). Each is timed against the same SELECT
// run bare into a QSqlQueryModel shown in a plain QTableView of the register's table size,
// painted, and the same column summed; neither side's time includes putting it away. The
// sides take turns, the first alternating; prints, per register, both median times and the
// median of the pair ratios (goal: the repair-order register at most 1.3 times the plain view;
// the parts-sale register at most 1.8, the cost of the list's own style sheet).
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
#include "dichvumain.h"
#include "testsupport.h"
#include "dv_hosobanvt.h"
#include "dv_hososuachua.h"
#include "giaodich.h"
#include "hosochungtu.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QStringList>
#include <QTableView>
#include <QVector>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

const int kPhieuBan = Bench::co(20000, 5);
const int kPhieuSc = Bench::co(100000, 5);
const int kLo = 1000;

// n rows into bang (columns cot) in multi-row INSERTs of kLo rows, one transaction; dong(i)
// gives the values of row i.
bool taoDuLieu(const QString &bang, const QString &cot, int n, const std::function<QString(int)> &dong, QString *loi)
{
    GiaoDich gd;
    if (!gd.moDau()) {
        *loi = gd.loi();
        return false;
    }
    QSqlQuery q;
    for (int dau = 0; dau < n; dau += kLo) {
        QStringList v;
        for (int i = dau; i < qMin(n, dau + kLo); ++i)
            v << dong(i);
        if (!q.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES ").arg(bang, cot) + v.join(QLatin1Char(',')))) {
            *loi = q.lastError().text();
            return false;
        }
    }
    return gd.xacNhan();
}

// A register's open slips listed by its statement, bare, in a plain view over m (the key
// column hidden); column cotTong summed.
bool tran(const QString &cauLenh, int cotTong, QSqlQueryModel *m, QTableView *v, const QSize &co, int *dem,
          double *tong)
{
    QSqlQuery q;
    if (!q.prepare(cauLenh.arg(QStringLiteral("HOAN_TAT = false"))) || !q.exec())
        return false;
    Bench::veTran(q, m, v, 0, co);
    *tong = 0;
    for (int r = 0; r < m->rowCount(); ++r)
        *tong += m->index(r, cotTong).data().toDouble();
    *dem = m->rowCount();
    return true;
}

// soLan pairs: the register F opened until painted against its statement bare; prints the
// times under ten and the ratio line under nhan. False when the bare failed or the rows differ.
template <class F>
bool soSanh(const char *ten, const char *nhan, int soPhieu, const QString &cauLenh, int cotTong, int soLan,
            double mucTieu)
{
    QVector<double> hoSo, tho;
    int demHs = 0, demTho = 0;
    double tongTho = 0;
    bool ok = true;
    QSize co;
    for (int lan = 0; lan < soLan && ok; ++lan)
        Bench::luotCap(
            lan,
            [&] {
                QElapsedTimer t;
                t.start();
                F h;
                Bench::veXong(&h);
                hoSo << t.nsecsElapsed() / 1e6;
                co = Bench::coBang(&h);
                demHs = h.modelHoSo()->rowCount();
            },
            [&] {
                // Built within the time and, as the register, put away after it.
                QElapsedTimer t;
                t.start();
                auto *m = new QSqlQueryModel;
                auto *v = new QTableView;
                ok = ok && tran(cauLenh, cotTong, m, v, co, &demTho, &tongTho);
                tho << t.nsecsElapsed() / 1e6;
                delete v;
                delete m;
            });
    if (!ok)
        return false;
    printf("%s: %d open slips, the newest 500 listed; %d runs a side\n", ten, soPhieu, soLan);
    printf("register %.1f ms, plain view %.1f ms (medians); rows %d/%d\n", Bench::trungVi(hoSo), Bench::trungVi(tho),
           demHs, demTho);
    Bench::inMucTieu(nhan, Bench::tyLeTrungVi(hoSo, tho), mucTieu);
    return demHs == demTho;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Bench::kieuChuongTrinh(app, DichVuMain::styleSheetUngDung(), "service");
    // The icons, registered as the main windows register them.
    Q_INIT_RESOURCE(qelvo);
    const int soLan = argc > 1 ? atoi(argv[1]) : 7;
    TestSupport::CsdlThu csdl;
    QString loi;
    if (!Bench::taoCsdl(csdl, "bench_hosobanvt"))
        return 1;
    int rc = 1;
    const bool coDuLieu =
        taoDuLieu(QStringLiteral("PHIEU_BAN_VT"),
                  QStringLiteral("PHIEUBANVTID, SOPHIEUID, BIEN_SO, NGAY_BAO_GIA, TEN_KH, TEN_LOAI_CV, TEN_CVDV, "
                                 "TONG_TIEN, HOAN_TAT"),
                  kPhieuBan,
                  [](int i) {
                      return QStringLiteral("('PB-%1', 'PB.%2', '51C-%3', '2024-03-%4', 'Công ty Vận tải Bến Thành "
                                            "%5', 'Bán phụ tùng', 'Trần Cố Vấn', %6, %7)")
                          .arg(i).arg(i, 6, 10, QLatin1Char('0')).arg(10000 + i).arg(i % 28 + 1).arg(i % 100)
                          .arg(1200000 + i * 10).arg(i % 9 == 0 ? 1 : 0);
                  },
                  &loi)
        && taoDuLieu(QStringLiteral("PHIEU_SUA_CHUA"),
                     QStringLiteral("PHIEUSUACHUAID, SOPHIEUID, BIEN_SO, NGAY_GIO_NHAN, NGAY_GIO_GIAO, TEN_KH, "
                                    "TEN_LOAI_CV, TEN_CVDV, TONG_TIEN, HOAN_TAT"),
                     kPhieuSc,
                     [](int i) {
                         return QStringLiteral("('SC-%1', 'SC.%2', '51D-%3', '2024-04-%4 08:30:00', "
                                               "'2024-04-%4 17:00:00', 'Công ty Vận tải Sài Gòn %5', 'Bảo dưỡng', "
                                               "'Lê Cố Vấn', %6, %7)")
                             .arg(i).arg(i, 6, 10, QLatin1Char('0')).arg(10000 + i).arg(i % 28 + 1).arg(i % 100)
                             .arg(3500000 + i * 10).arg(i % 9 == 0 ? 1 : 0);
                     },
                     &loi);
    if (!coDuLieu) {
        fprintf(stderr, "data: %s\n", qPrintable(loi));
    } else {
        const bool ban = soSanh<DV_HoSoBanVt>("parts-sale register", "open parts sales / plain view", kPhieuBan,
                                              HoSoChungTu::cauLenhPhieuBan(), 7, soLan, 1.8);
        const bool sc = soSanh<DV_HoSoSuaChua>("repair-order register", "open repair orders / plain view",
                                               kPhieuSc, HoSoChungTu::cauLenhPhieuSC(), 8, soLan, 1.3);
        rc = ban && sc ? 0 : 1;
    }
    csdl.xoa();
    return rc;
}
