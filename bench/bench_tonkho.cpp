// Opens the stock view on a warehouse of 50,000 parts with stock rows and searches it,
// against the same SELECTs (the warehouse list and the stock list) run bare. Opening builds
// the form and returns once it is painted with every row fetched; its bare reads the
// warehouses and shows the stock rows, all fetched, in a plain QTableView of the view's table
// size, painted. A search ends where the user sees the rows: the view's found rows painted,
// the bare's in the opening's plain view, every one read, painted. Both sides read at most 1,000 rows, the view's LIMIT, of the 50,000. Neither
// side's time includes putting it away. Prints both times and the median of the pair ratios
// (goal: the view at most 1.3 times the bare). A bin holds runs of 125 consecutive parts, so
// the parts a search matches lie in every bin, as in a real warehouse, at any size.
//
// Run against a private server, with the settings the tests use:
//   export QELVO_DB_DATA=$(mktemp -d) QELVO_DB_PORT=27400
//   bash scripts/db.sh start && bash scripts/db.sh grant bench benchpass
//   export QELVO_TEST_DB_HOST=127.0.0.1 QELVO_TEST_DB_PORT=27400
//   export QELVO_TEST_DB_USER=bench QELVO_TEST_DB_PASS=benchpass QT_QPA_PLATFORM=offscreen
//   build/bin/bench_tonkho
//   bash scripts/db.sh stop
// It creates a database of its own and drops it at the end.

#include "benchsupport.h"
#include "vunglam.h"
#include "dichvumain.h"
#include "testsupport.h"
#include "common.h"
#include "dv_tonkho.h"
#include "giaodich.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTableView>
#include <algorithm>
#include <cstdio>

namespace {

const int kVtpt = Bench::coDs(50000, 1000);
// The first two pairs carry the process's first uses (fonts, style pixmaps, the heap growing
// for a window of each size); of 5 pairs they would decide the median.
const int kLan = Bench::co(11, 1);
const int kLo = 1000;
const char *const kKho = "KB1";
const char *const kMo = "open, view / bare";
const char *const kTimMuc = "search, view / bare";
// Matches one part name in ten.
const char *const kTim = "Lọc nhớt 7";

bool taoDuLieu(QString *loi)
{
    GiaoDich gd;
    if (!gd.moDau()) {
        *loi = gd.loi();
        return false;
    }
    QSqlQuery q;
    if (!q.exec(QStringLiteral("INSERT INTO KHO (KHOID, TEN) VALUES ('KB1', 'Kho chính'), ('KB2', 'Kho chi nhánh')"))) {
        *loi = q.lastError().text();
        return false;
    }
    for (int dau = 0; dau < kVtpt; dau += kLo) {
        QStringList v, t;
        for (int i = dau; i < dau + kLo; ++i) {
            v << QStringLiteral("('VT%1', 'Lọc nhớt %2', 'Cái', %3, %4)")
                     .arg(i, 6, 10, QLatin1Char('0')).arg(i % 100).arg(50000 + i).arg(i % 50 == 0 ? 0 : 1);
            t << QStringLiteral("('VT%1', '%2', %3, 'K%4')").arg(i, 6, 10, QLatin1Char('0')).arg(QLatin1String(kKho))
                     .arg(i % 17).arg(i / 125 % 400, 3, 10, QLatin1Char('0'));
            t << QStringLiteral("('VT%1', 'KB2', 1, 'Z')").arg(i, 6, 10, QLatin1Char('0'));
        }
        if (!q.exec(QStringLiteral("INSERT INTO DC_DANH_MUC_VTPT (VTPTID, TEN_VTPT, TEN_DVT, DON_GIA_DL, SU_DUNG) VALUES ")
                    + v.join(QLatin1Char(',')))
            || !q.exec(QStringLiteral("INSERT INTO TON_KHO (VTPTID, KHOID, SL_TON_HT, VI_TRI_KHO) VALUES ")
                       + t.join(QLatin1Char(',')))) {
            *loi = q.lastError().text();
            return false;
        }
    }
    return gd.xacNhan();
}

// The view's statement for the warehouse and the text, prepared and run bare.
QSqlQuery chayTran(const QString &timKiem)
{
    QString sql;
    QVariantList binds;
    QString loi;
    DV_TonKho::dieuKien(QString::fromLatin1(kKho), timKiem)
        .toSql(QSqlDatabase::database().driver(), &sql, &binds, &loi);
    QSqlQuery q;
    q.prepare(DV_TonKho::cauLenh().arg(sql));
    for (const QVariant &b : binds)
        q.addBindValue(b);
    q.exec();
    return q;
}

// Opening bare: the warehouse list read, the stock rows in a plain view, painted.
int moTho(QSqlQueryModel *m, QTableView *v, const QSize &co)
{
    QSqlQuery k(QStringLiteral("SELECT * FROM KHO"));
    while (k.next())
        k.value(0);
    QSqlQuery q = chayTran(QString());
    Bench::veTran(q, m, v, -1, co);
    return m->rowCount();
}

// A search bare: its rows in the plain view of the opening, every one read, painted.
int timTho(const QString &timKiem, QSqlQueryModel *m, QTableView *v, const QSize &co)
{
    QSqlQuery q = chayTran(timKiem);
    Bench::veTran(q, m, v, -1, co);
    return m->rowCount();
}

int docHet(QSqlQueryModel *m)
{
    while (m->canFetchMore())
        m->fetchMore();
    return m->rowCount();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Bench::kieuChuongTrinh(app, DichVuMain::styleSheetUngDung(), "service");
    // The icons, registered as the main windows register them.
    Q_INIT_RESOURCE(qelvo);
    TestSupport::CsdlThu csdl;
    QString loi;
    if (!Bench::taoCsdl(csdl, "bench_tonkho"))
        return 1;
    Common::thamSo.khoHienTai.set(QString::fromLatin1(kKho));
    int rc = 1;
    if (!taoDuLieu(&loi)) {
        fprintf(stderr, "data: %s\n", qPrintable(loi));
    } else {
        QVector<double> moTk, timTk, moTran, timTran;
        int demTk = 0, demTran = 0, demTimTk = 0, demTimTran = 0;
        QSize co;
        Bench::vungLam();
        for (int lan = 0; lan < kLan; ++lan) {
            Bench::luotCap(
                lan,
                [&] {
                    QElapsedTimer t;
                    Bench::batDem();
                    t.start();
                    auto *tk = Bench::moHoSo<DV_TonKho>();
                    demTk = docHet(tk->modelTonKho());
                    Bench::veXong(tk->window());
                    moTk << t.nsecsElapsed() / 1e6;
                    Bench::ketDem(kMo, true);
                    co = Bench::coBang(tk);
                    tk->findChild<QLineEdit *>(QStringLiteral("lineEdit"))->setText(QString::fromUtf8(kTim));
                    Bench::batDem();
                    t.restart();
                    tk->findChild<QPushButton *>(QStringLiteral("pushButton"))->click();
                    demTimTk = docHet(tk->modelTonKho());
                    Bench::veXong(tk->window());   // the found rows painted
                    timTk << t.nsecsElapsed() / 1e6;
                    Bench::ketDem(kTimMuc, true);
                    Bench::dongHoSo(tk);
                },
                [&] {
                    QElapsedTimer t;
                    Bench::batDem();
                    t.start();
                    auto *m = new QSqlQueryModel;
                    auto *v = new QTableView;
                    demTran = moTho(m, v, co);
                    moTran << t.nsecsElapsed() / 1e6;
                    Bench::ketDem(kMo, false);
                    Bench::batDem();
                    t.restart();
                    demTimTran = timTho(QString::fromUtf8(kTim), m, v, co);
                    timTran << t.nsecsElapsed() / 1e6;
                    Bench::ketDem(kTimMuc, false);
                    delete v;
                    delete m;
                });
        }
        printf("stock view: %d parts with stock rows in one warehouse, rows read limited to 1,000 (the view's "
               "LIMIT); %d runs a side\n", kVtpt, kLan);
        printf("%-28s %10s %10s %14s\n", "", "view", "bare", "rows view/bare");
        printf("%-28s %10.1f %10.1f %7d/%d\n", "open", Bench::trungVi(moTk), Bench::trungVi(moTran), demTk, demTran);
        printf("%-28s %10.1f %10.1f %7d/%d\n", "search", Bench::trungVi(timTk), Bench::trungVi(timTran), demTimTk,
               demTimTran);
        Bench::inMucTieu(kMo, Bench::tyLeTrungVi(moTk, moTran), 1.3);
        Bench::inMucTieu(kTimMuc, Bench::tyLeTrungVi(timTk, timTran), 1.5);
        Bench::inThoiGian("stock view open", Bench::trungVi(moTk), demTk, true);
        Bench::inThoiGian("stock view search", Bench::trungVi(timTk), demTimTk, true);
        rc = demTk == demTran && demTimTk == demTimTran ? 0 : 1;
    }
    csdl.xoa();
    return rc;
}
