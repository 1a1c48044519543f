// Saves a goods receipt of 200 lines with the receipt dialog's save button, until its
// confirmation appears (the lines picked as the user picks them, each quantity typed), against
// the same result written bare in one transaction: a number drawn as the dialog draws it
// (common::getIndex), then the header and the lines, each table's rows as one array of values
// through the client library, the lines read again and the confirmation shown as the dialog
// shows it (Bench::hopXacNhan: the dialog is timed until its box is up, and the user needs that
// box, so the bare side does that work too). The rows the bare side writes are
// those the dialog stored in its first run, with a new key and number. Each run writes a new
// receipt; the sides take turns, the first alternating, and each side starts right after a
// new receipt was given its lines, as a user saves. Prints both median times and the
// median of the pair ratios (goal: the dialog at most 1.15 times the bare side), then the ratio
// to a bare that sends each table as one multi-row INSERT through QSqlQuery.
//
// Run against a private server, with the settings the tests use:
//   export QELVO_DB_DATA=$(mktemp -d) QELVO_DB_PORT=27400
//   bash scripts/db.sh start && bash scripts/db.sh grant bench benchpass
//   export QELVO_TEST_DB_HOST=127.0.0.1 QELVO_TEST_DB_PORT=27400
//   export QELVO_TEST_DB_USER=bench QELVO_TEST_DB_PASS=benchpass QT_QPA_PLATFORM=offscreen
//   build/bin/bench_phieunhap [runs]
//   bash scripts/db.sh stop
// It creates a database of its own and drops it at the end.

#include "benchsupport.h"
#include "dichvumain.h"
#include "testsupport.h"
#include "common.h"
#include "constants.h"
#include "dv_phieunhap.h"
#include "giaodich.h"
#include "phknhapxuat.h"
#include "phknhapxuatmodel.h"
#include "thamso.h"

#include <QApplication>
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

QString vtpt(int i) { return QStringLiteral("VT%1").arg(i, 4, 10, QLatin1Char('0')); }

bool taoDuLieu(QString *loi)
{
    QSqlQuery q;
    QStringList v, t;
    for (int i = 0; i < kDong; ++i) {
        v << QStringLiteral("('%1', 'Lọc nhớt %2', 'Cái', %3, %4, 1)").arg(vtpt(i)).arg(i).arg(60000 + i * 10).arg(50000 + i * 10);
        t << QStringLiteral("('%1', 'KB1', 5, 'K%2')").arg(vtpt(i)).arg(i % 40);
    }
    if (!q.exec(QStringLiteral("INSERT INTO KHO (KHOID, TEN) VALUES ('KB1', 'Kho chính')"))
        || !q.exec(QStringLiteral("INSERT INTO DC_DANH_MUC_VTPT (VTPTID, TEN_VTPT, TEN_DVT, DON_GIA_BAN, DON_GIA_DL, SU_DUNG) "
                                  "VALUES ") + v.join(QLatin1Char(',')))
        || !q.exec(QStringLiteral("INSERT INTO TON_KHO (VTPTID, KHOID, SL_TON_HT, VI_TRI_KHO) VALUES ") + t.join(QLatin1Char(',')))) {
        *loi = q.lastError().text();
        return false;
    }
    return true;
}

// The stored receipt's header and lines (without their own key).
using Mau = Bench::PhieuMau;

bool docMau(const QString &id, Mau *m)
{
    return Bench::docPhieu(QStringLiteral("PHK_NHAP_XUAT"), QStringLiteral("PHIEUNXID"), id,
                           {{QStringLiteral("PHK_NHAP_XUAT_CHI_TIET"), QStringLiteral("PHKNXCTID")}}, kDong, m);
}

// The same header and lines, bare.
bool bare(const Mau &m, bool quaQSqlQuery = false)
{
    return Bench::ghiPhieu(m, QStringLiteral("PHIEUNXID"), QStringLiteral("PN."), quaQSqlQuery);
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
    QString loi;
    if (!Bench::taoCsdl(csdl, "bench_phieunhap"))
        return 1;
    int rc = 1;
    if (TestSupport::dangNhapVoiQuyen(QStringLiteral("bench.kho"), {QUYEN_003}) && taoDuLieu(&loi)) {
        Common::thamSo.khoHienTai.set(QStringLiteral("KB1"));
        Common::thamSo.vat.set(10.0);
        QVector<double> hopThoai, tran, tranQ;
        Mau mau;
        bool ok = true;
        // A new receipt with its lines picked and each quantity typed.
        const auto lap = [] {
            auto d = std::make_unique<DV_PhieuNhap>(QString());
            PHKNhapXuatModel *m = d->phieu()->modelChiTiet();
            for (int i = 0; i < kDong; ++i) {
                d->nhanDuMaVTPTID(vtpt(i));
                m->setData(m->index(i, PHKNhapXuatModel::cSoLuong), 2.0 + i % 3);
            }
            return d;
        };
        const auto motHopThoai = [&] {
            const auto d = lap();
            // Until the confirmation box appears.
            const double ms = Bench::bamDenHop(d->findChild<QPushButton *>(QStringLiteral("pushButtonUpdate")), kMucTieu);
            ok = ok && ms >= 0 && !d->phieu()->SOPHIEUID.get().toString().isEmpty()
                 && d->findChild<QPushButton *>(QStringLiteral("pushButtonUpdate"))->text() == QStringLiteral("Cập nhật");
            hopThoai << ms;
            if (ok && mau.dong.isEmpty())
                ok = docMau(d->phieu()->PHIEUNXID.get().toString(), &mau);
        };
        ok = Bench::truocCacLuot(QStringLiteral("PHK_NHAP_XUAT"), QStringLiteral("PN."));
        for (int lan = 0; lan < soLan && ok; ++lan) {
            const auto motTho = [&] { Bench::haiTho(lan, lap, [&](bool q) { return bare(mau, q); }, &tran, &tranQ, &ok, kMucTieu); };
            // The first run of the dialog gives the rows the bare side writes.
            Bench::luotCap(lan, motHopThoai, motTho);
        }
        if (ok) {
            printf("goods receipt of %d lines, %d runs a side, medians   dialog %.1f ms   array-bind bare %.1f ms\n", kDong, soLan,
                   Bench::trungVi(hopThoai), Bench::trungVi(tran));
            Bench::inMucTieu(kMucTieu, Bench::tyLeTrungVi(hopThoai, tran), 1.15);
            printf("%-34s ratio %6.2f  (QSqlQuery multi-row INSERT bare, %.1f ms median)\n", "save, dialog / QSqlQuery bare",
                   Bench::tyLeTrungVi(hopThoai, tranQ), Bench::trungVi(tranQ));
            rc = 0;
        } else {
            fprintf(stderr, "save failed\n");
        }
    }
    csdl.xoa();
    return rc;
}
