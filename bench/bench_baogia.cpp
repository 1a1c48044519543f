// Saves a service quotation of 200 part lines with the dialog's save button, until its
// confirmation appears, against the same result written bare in one transaction: a number
// drawn as the dialog draws it (common::getIndex), then the header and the lines, each table's
// rows as one array of values through the client library, the lines read again and the
// confirmation shown as the dialog shows it (Bench::hopXacNhan: the dialog is timed until its
// box is up, and the user needs that box, so the bare side does that work too). The rows
// the bare side writes are those the dialog stored in its first run, with a new key and number.
// Each run writes a new quotation; the sides take turns, the first alternating, and each side
// starts right after a new quotation was given its 200 lines, as a user saves. Prints both
// median times and the median of the pair ratios (goal: the dialog at most 1.15 times that
// bare), then the ratio to a bare that sends each table as one multi-row INSERT through
// QSqlQuery. Then the cost of picking a part line as the grid grows: the median pick over lines
// 591-600 against lines 1-10 of three new quotations (goal: at most 1.5, a pick that does not
// grow with the grid).
//
// Run against a private server, with the settings the tests use:
//   export QELVO_DB_DATA=$(mktemp -d) QELVO_DB_PORT=27400
//   bash scripts/db.sh start && bash scripts/db.sh grant bench benchpass
//   export QELVO_TEST_DB_HOST=127.0.0.1 QELVO_TEST_DB_PORT=27400
//   export QELVO_TEST_DB_USER=bench QELVO_TEST_DB_PASS=benchpass QT_QPA_PLATFORM=offscreen
//   build/bin/bench_baogia [runs]
//   bash scripts/db.sh stop
// It creates a database of its own and drops it at the end.

#include "benchsupport.h"
#include "dichvumain.h"
#include "testsupport.h"
#include "common.h"
#include "constants.h"
#include "dv_baogia.h"
#include "giadong.h"
#include "giaodich.h"
#include "phieubaogia.h"
#include "thamso.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QAbstractProxyModel>
#include <QSqlTableModel>
#include <QTableView>
#include <QElapsedTimer>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVector>
#include <cstdio>
#include <cstdlib>

namespace {

// The save's goal line; its instructions are counted under this name.
const char kMucTieu[] = "save, dialog / array-bind bare";

const int kDong = Bench::co(200, 5);
// Picks of the pick-cost figure: the last ten against the first ten.
const int kChon = Bench::co(600, 20);

QString vtpt(int i) { return QStringLiteral("BG%1").arg(i, 4, 10, QLatin1Char('0')); }

bool taoDuLieu()
{
    QStringList v;
    for (int i = 0; i < qMax(kDong, kChon); ++i)
        v << QStringLiteral("('%1', 'Má phanh %2', 'Bộ', 'BO', %3, %4)").arg(vtpt(i)).arg(i).arg(100000 + i * 10).arg(80000 + i * 10);
    QSqlQuery q;
    if (q.exec(QStringLiteral("INSERT INTO DC_DANH_MUC_VTPT (VTPTID, TEN_VTPT, TEN_DVT, DVTID, DON_GIA_BAN, DON_GIA_DL) VALUES ")
               + v.join(QLatin1Char(','))))
        return true;
    fprintf(stderr, "data: %s\n", qPrintable(q.lastError().text()));
    return false;
}

using Mau = Bench::PhieuMau;

// The ms of each pick over the first ten lines and over the last ten of kChon, picked into a
// new quotation as the part search hands them over, added to dau and cuoi; false unless the
// parts tab's total box then shows the totals rule worked out again over the whole grid.
bool giaChon(QVector<double> *dau, QVector<double> *cuoi)
{
    DV_BaoGia d(QString(), nullptr);
    QElapsedTimer t;
    for (int i = 0; i < kChon; ++i) {
        t.start();
        d.nhanDuLieuVtptID(vtpt(i));
        const double ms = t.nsecsElapsed() / 1e6;
        if (i < 10)
            *dau << ms;
        else if (i >= kChon - 10)
            *cuoi << ms;
    }
    const auto *v = d.findChild<QTableView *>(QStringLiteral("tableViewVTPTGC"));
    const auto *p = v ? qobject_cast<const QAbstractProxyModel *>(v->model()) : nullptr;
    const auto *m = p ? qobject_cast<const QSqlTableModel *>(p->sourceModel()) : nullptr;
    const auto *hop = d.findChild<QDoubleSpinBox *>(QStringLiteral("doubleSpinBoxTongTienVtpt"));
    if (!m || !hop || m->rowCount() != kChon)
        return false;
    const qint64 tinhLai = GiaDong::tongCot(m, m->fieldIndex(QStringLiteral("THANH_TIEN")),
                                            m->fieldIndex(QStringLiteral("GIA_VON")), nullptr);
    printf("parts total after %d picks: %lld shown, %lld worked out again\n", kChon, qint64(hop->value()), tinhLai);
    return qint64(hop->value()) == tinhLai;
}

bool bare(const Mau &m, bool quaQSqlQuery = false)
{
    return Bench::ghiPhieu(m, QStringLiteral("PHIEUBAOGIAID"), QStringLiteral("BG."), quaQSqlQuery);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Bench::kieuChuongTrinh(app, DichVuMain::styleSheetUngDung(), "service");
    // The icons, registered as the main windows register them.
    Q_INIT_RESOURCE(qelvo);
    const int soLan = Bench::soLan(argc, argv, Bench::kLanLuu);
    TestSupport::CsdlThu csdl;
    if (!Bench::taoCsdl(csdl, "bench_baogia"))
        return 1;
    int rc = 1;
    if (TestSupport::dangNhapVoiQuyen(QStringLiteral("bench.cvdv"), {QUYEN_001}) && taoDuLieu()) {
        Common::thamSo.vat.set(10.0);
        QVector<double> hopThoai, tran, tranQ;
        Mau mau;
        bool ok = true;
        // A new quotation with its lines picked.
        const auto lap = [] {
            auto d = std::make_unique<DV_BaoGia>(QString(), nullptr);
            for (int i = 0; i < kDong; ++i)
                d->nhanDuLieuVtptID(vtpt(i));
            return d;
        };
        const auto motHopThoai = [&] {
            const auto d = lap();
            // Until the confirmation box appears.
            const double ms = Bench::bamDenHop(d->findChild<QPushButton *>(QStringLiteral("pushButtonUpdate")), kMucTieu);
            ok = ok && d->daLuu() && ms >= 0;
            hopThoai << ms;
            const QString id = d->layIdPhieu();
            if (ok && mau.dong.isEmpty())
                ok = Bench::docPhieu(QStringLiteral("PHIEU_BAO_GIA"), QStringLiteral("PHIEUBAOGIAID"), id,
                                     {{QStringLiteral("PHIEU_BAO_GIA_VTPT_GC"), QStringLiteral("PHIEUBAOGIAVTPTGCID")}}, kDong,
                                     &mau);
        };
        ok = Bench::truocCacLuot(QStringLiteral("PHIEU_BAO_GIA"), QStringLiteral("BG."));
        for (int lan = 0; lan < soLan && ok; ++lan) {
            const auto motTho = [&] { Bench::haiTho(lan, lap, [&](bool q) { return bare(mau, q); }, &tran, &tranQ, &ok, kMucTieu); };
            // The first run of the dialog gives the rows the bare side writes.
            Bench::luotCap(lan, motHopThoai, motTho);
        }
        if (ok) {
            printf("service quotation of %d part lines, %d runs a side, medians   dialog %.1f ms   array-bind bare %.1f ms\n", kDong,
                   soLan, Bench::trungVi(hopThoai), Bench::trungVi(tran));
            Bench::inMucTieu(kMucTieu, Bench::tyLeTrungVi(hopThoai, tran), 1.15);
            printf("%-34s ratio %6.2f  (QSqlQuery multi-row INSERT bare, %.1f ms median)\n", "save, dialog / QSqlQuery bare",
                   Bench::tyLeTrungVi(hopThoai, tranQ), Bench::trungVi(tranQ));
            // The cost of a pick should not grow with the lines already in the grid: three new
            // quotations, so that a pause of the machine moves the medians less.
            QVector<double> dau, cuoi;
            for (int lan = 0; lan < 3; ++lan) {
                if (!giaChon(&dau, &cuoi)) {
                    fprintf(stderr, "the parts total differs from the totals worked out again\n");
                    csdl.xoa();
                    return 1;
                }
            }
            const double a = Bench::trungVi(dau), b = Bench::trungVi(cuoi);
            printf("pick of a part line: %.3f ms over lines 1-10, %.3f ms over lines %d-%d (medians of 3 quotations)\n", a,
                   b, kChon - 9, kChon);
            Bench::inMucTieu("pick, last ten / first ten", a > 0 ? b / a : 0.0, 1.5);
            rc = 0;
        } else {
            fprintf(stderr, "save failed\n");
        }
    }
    csdl.xoa();
    return rc;
}
