// Opens the unpaid invoice-line register over 100,000 lines of 50,000 invoices (its total
// over every row) and searches it, against the same SELECTs run bare through QSqlQuery with
// every row read as the register's model reads them; prints both times and the median of the
// pair ratios (goal: the register at most 1.5 times the bare queries).
//
// Run against a private server, with the settings the tests use:
//   export QELVO_DB_DATA=$(mktemp -d) QELVO_DB_PORT=27400
//   bash scripts/db.sh start && bash scripts/db.sh grant bench benchpass
//   export QELVO_TEST_DB_HOST=127.0.0.1 QELVO_TEST_DB_PORT=27400
//   export QELVO_TEST_DB_USER=bench QELVO_TEST_DB_PASS=benchpass QT_QPA_PLATFORM=offscreen
//   build/bin/bench_hoadon
//   bash scripts/db.sh stop
// It creates a database of its own and drops it at the end.

#include "benchsupport.h"
#include "dichvumain.h"
#include "testsupport.h"
#include "common.h"
#include "dv_hosoxuathoadon.h"
#include "giaodich.h"
#include "hosohoadon.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <algorithm>
#include <cstdio>

namespace {

const int kHoaDon = Bench::co(50000, 1000);
const int kDong = Bench::co(100000, 2000);
const int kLan = Bench::co(5, 1);
const int kLo = 1000;
// Matches the customers of one invoice in ten.
const char *const kTim = "Bến Thành 7";

bool taoDuLieu(QString *loi)
{
    GiaoDich gd;
    if (!gd.moDau()) {
        *loi = gd.loi();
        return false;
    }
    QSqlQuery q;
    for (int dau = 0; dau < kHoaDon; dau += kLo) {
        QStringList v;
        for (int i = dau; i < dau + kLo; ++i)
            v << QStringLiteral("('HD-%1', '%2', 'HDON.%3', 'Công ty Vận tải Bến Thành %4', '2024-03-%5', %6, 'TM')")
                     .arg(i).arg(1000000 + i).arg(i, 6, 10, QLatin1Char('0')).arg(i % 100).arg(i % 28 + 1)
                     .arg(1100000 + i);
        if (!q.exec(QStringLiteral("INSERT INTO HOA_DON_XUAT (HOADONXUATID, HDID, SOPHIEUID, TEN, NGAY_TREN_HOA_DON, "
                                   "TONG_TIEN, HINH_THUC_TT) VALUES ") + v.join(QLatin1Char(',')))) {
            *loi = q.lastError().text();
            return false;
        }
    }
    for (int dau = 0; dau < kDong; dau += kLo) {
        QStringList v;
        for (int i = dau; i < dau + kLo; ++i)
            v << QStringLiteral("('HD-%1', 'SC.%2', 'Chi phí sửa xe', 550000, 605000, 'TM')")
                     .arg(i % kHoaDon).arg(i, 6, 10, QLatin1Char('0'));
        if (!q.exec(QStringLiteral("INSERT INTO HOA_DON_XUAT_CHI_TIET (HOADONXUATID, SOPHIEU_DCXUAT, MO_TA, THANH_TIEN, "
                                   "TONG_TIEN_CO_THUE, HINH_THUC_TT) VALUES ") + v.join(QLatin1Char(',')))) {
            *loi = q.lastError().text();
            return false;
        }
    }
    return gd.xacNhan();
}

// The register's statement run bare, every row read, column 6 summed.
double tran(const QString &timKiem, int *dem)
{
    QString sql = HoSoHoaDon::cauLenh(false);
    QVariantList binds;
    if (timKiem.isEmpty()) {
        sql = sql.arg(QStringLiteral("1"));
    } else {
        QStringList hoac;
        for (const QString &c : HoSoHoaDon::cotTim()) {
            hoac << c + QStringLiteral(" like ?");
            binds << QLatin1Char('%') + timKiem + QLatin1Char('%');
        }
        sql = sql.arg(QStringLiteral("1 AND (") + hoac.join(QStringLiteral(" OR ")) + QLatin1Char(')'));
    }
    QSqlQuery q;
    q.prepare(sql);
    for (const QVariant &b : binds)
        q.addBindValue(b);
    q.exec();
    double tong = 0;
    *dem = 0;
    // Every value read, as the register's model reads them; nothing copied.
    while (q.next()) {
        for (int c = 0; c < 6; ++c)
            q.value(c);
        tong += q.value(6).toDouble();
        ++*dem;
    }
    return tong;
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
    if (!Bench::taoCsdl(csdl, "bench_hoadon"))
        return 1;
    int rc = 1;
    if (!taoDuLieu(&loi)) {
        fprintf(stderr, "data: %s\n", qPrintable(loi));
    } else {
        QVector<double> moHs, timHs, moTran, timTran;
        int demHs = 0, demTran = 0, demTimHs = 0, demTimTran = 0;
        for (int lan = 0; lan < kLan; ++lan) {
            QElapsedTimer t;
            t.start();
            auto *hs = new DV_HoSoXuatHoaDon(nullptr);
            moHs << t.nsecsElapsed() / 1e6;
            demHs = hs->modelHoSo()->rowCount();
            hs->findChild<QLineEdit *>(QStringLiteral("lineEdit"))->setText(QString::fromUtf8(kTim));
            t.restart();
            hs->findChild<QPushButton *>(QStringLiteral("search"))->click();
            timHs << t.nsecsElapsed() / 1e6;
            demTimHs = hs->modelHoSo()->rowCount();
            delete hs;
            t.restart();
            tran(QString(), &demTran);
            moTran << t.nsecsElapsed() / 1e6;
            t.restart();
            tran(QString::fromUtf8(kTim), &demTimTran);
            timTran << t.nsecsElapsed() / 1e6;
        }
        printf("unpaid invoice lines: %d lines of %d invoices, %d runs a side\n", kDong, kHoaDon, kLan);
        printf("%-28s %10s %10s %14s\n", "", "register", "bare", "rows reg/bare");
        printf("%-28s %10.1f %10.1f %7d/%d\n", "open (total over every row)", Bench::trungVi(moHs),
               Bench::trungVi(moTran), demHs, demTran);
        printf("%-28s %10.1f %10.1f %7d/%d\n", "search", Bench::trungVi(timHs), Bench::trungVi(timTran), demTimHs,
               demTimTran);
        Bench::inMucTieu("open, register / bare", Bench::tyLeTrungVi(moHs, moTran), 1.5);
        Bench::inMucTieu("search, register / bare", Bench::tyLeTrungVi(timHs, timTran), 1.5);
        rc = demHs == demTran && demTimHs == demTimTran ? 0 : 1;
    }
    csdl.xoa();
    return rc;
}
