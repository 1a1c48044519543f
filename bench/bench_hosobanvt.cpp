// Opens the parts-sale register over 20,000 open parts sales (it lists the newest 500, its
// LIMIT) until its rows are painted, with its total, against the same SELECT run bare into a
// QSqlQueryModel shown in a plain QTableView of the register's table size, painted, and the
// same column summed; neither side's time includes putting it away. The sides take turns, the
// first alternating; prints both median times and the median of the pair ratios (goal: the
// register at most 1.3 times the plain view).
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
#include "testsupport.h"
#include "dv_hosobanvt.h"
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

namespace {

const int kPhieu = 20000;
const int kLo = 1000;

bool taoDuLieu(QString *loi)
{
    GiaoDich gd;
    if (!gd.moDau()) {
        *loi = gd.loi();
        return false;
    }
    QSqlQuery q;
    for (int dau = 0; dau < kPhieu; dau += kLo) {
        QStringList v;
        for (int i = dau; i < dau + kLo; ++i)
            v << QStringLiteral("('PB-%1', 'PB.%2', '51C-%3', '2024-03-%4', 'Công ty Vận tải Bến Thành %5', "
                                "'Bán phụ tùng', 'Trần Cố Vấn', %6, %7)")
                     .arg(i).arg(i, 6, 10, QLatin1Char('0')).arg(10000 + i).arg(i % 28 + 1).arg(i % 100)
                     .arg(1200000 + i * 10).arg(i % 9 == 0 ? 1 : 0);
        if (!q.exec(QStringLiteral("INSERT INTO PHIEU_BAN_VT (PHIEUBANVTID, SOPHIEUID, BIEN_SO, NGAY_BAO_GIA, TEN_KH, "
                                   "TEN_LOAI_CV, TEN_CVDV, TONG_TIEN, HOAN_TAT) VALUES ")
                    + v.join(QLatin1Char(',')))) {
            *loi = q.lastError().text();
            return false;
        }
    }
    return gd.xacNhan();
}

// The register's statement, bare, in a plain view over m; column 7 summed.
bool tran(QSqlQueryModel *m, QTableView *v, const QSize &co, int *dem, double *tong)
{
    QSqlQuery q;
    if (!q.prepare(HoSoChungTu::cauLenhPhieuBan().arg(QStringLiteral("HOAN_TAT = false"))) || !q.exec())
        return false;
    Bench::veTran(q, m, v, 0, co);
    *tong = 0;
    for (int r = 0; r < m->rowCount(); ++r)
        *tong += m->index(r, 7).data().toDouble();
    *dem = m->rowCount();
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The icons, registered as the main windows register them.
    Q_INIT_RESOURCE(qelvo);
    const int soLan = argc > 1 ? atoi(argv[1]) : 7;
    TestSupport::CsdlThu csdl;
    QString loi;
    if (!Bench::taoCsdl(csdl, "bench_hosobanvt"))
        return 1;
    int rc = 1;
    if (!taoDuLieu(&loi)) {
        fprintf(stderr, "data: %s\n", qPrintable(loi));
    } else {
        QVector<double> hoSo, tho;
        int demHs = 0, demTho = 0;
        double tongTho = 0;
        bool ok = true;
        QSize co;
        const auto motBen = [&](bool sanPham) {
            QElapsedTimer t;
            t.start();
            if (sanPham) {
                DV_HoSoBanVt h;
                Bench::veXong(&h);
                hoSo << t.nsecsElapsed() / 1e6;
                co = Bench::coBang(&h);
                demHs = h.modelHoSo()->rowCount();
            } else {
                // Built within the time and, as the register, put away after it.
                auto *m = new QSqlQueryModel;
                auto *v = new QTableView;
                ok = ok && tran(m, v, co, &demTho, &tongTho);
                tho << t.nsecsElapsed() / 1e6;
                delete v;
                delete m;
            }
        };
        for (int lan = 0; lan < soLan && ok; ++lan) {
            motBen(lan % 2 == 0);
            motBen(lan % 2 != 0);
        }
        if (ok) {
            printf("parts-sale register: %d open sales, the newest 500 listed; %d runs a side\n", kPhieu, soLan);
            printf("register %.1f ms, plain view %.1f ms (medians); rows %d/%d\n", Bench::trungVi(hoSo),
                   Bench::trungVi(tho), demHs, demTho);
            Bench::inMucTieu("open, register / plain view", Bench::tyLeTrungVi(hoSo, tho), 1.3);
            rc = demHs == demTho ? 0 : 1;
        }
    }
    csdl.xoa();
    return rc;
}
