// Start-up: the time from starting a process until the login window is painted, through the
// program's own start (KhoiDong, as main runs it: connection from connect.conf, the combined
// main window, the login as its child), run by this executable, against bench_hopthoairong, a
// program that shows an empty QDialog. Each run is a fresh process; the sides take turns, the
// first alternating.
// Prints both median times and the median of the pair ratios (goal: at most 1.3).
//
// Run against a private server, with the settings the tests use:
//   export QELVO_DB_DATA=$(mktemp -d) QELVO_DB_PORT=27400
//   bash scripts/db.sh start && bash scripts/db.sh grant bench benchpass
//   export QELVO_TEST_DB_HOST=127.0.0.1 QELVO_TEST_DB_PORT=27400
//   export QELVO_TEST_DB_USER=bench QELVO_TEST_DB_PASS=benchpass QT_QPA_PLATFORM=offscreen
//   build/bin/bench_khoidong [runs]
//   bash scripts/db.sh stop
// It creates a database of its own and drops it at the end.

#include "benchsupport.h"
#include "config_sqlconnect.h"
#include "khoidong.h"
#include "testsupport.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QVector>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <time.h>

namespace {

qint64 bayGioNs()
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

// Paints every visible window now and prints the monotonic clock.
void inKhiDaVe()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible())
            w->repaint();
    printf("%lld\n", bayGioNs());
    fflush(stdout);
}

// One child run: ms from before the start to the painted window, or -1.
double chayMot(bool chuongTrinh, const QString &thuMuc)
{
    QProcess p;
    p.setWorkingDirectory(thuMuc);
    const qint64 t0 = bayGioNs();
    if (chuongTrinh)
        p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--chuong-trinh")});
    else
        p.start(QCoreApplication::applicationDirPath() + QStringLiteral("/bench_hopthoairong"), QStringList());
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        fprintf(stderr, "%s: %s\n", chuongTrinh ? "program" : "dialog", p.readAllStandardError().constData());
        return -1;
    }
    const QList<QByteArray> dong = p.readAllStandardOutput().trimmed().split('\n');
    return (dong.last().toLongLong() - t0) / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc > 1 && strcmp(argv[1], "--chuong-trinh") == 0) {
        // What main does, up to the login window.
        QApplication app(argc, argv);
        KhoiDong::napBanDichQt();
        KhoiDong khoiDong(QStringLiteral("tonghop"));
        if (!khoiDong.batDau())
            return 1;
        inKhiDaVe();
        return 0;
    }

    QApplication app(argc, argv);
    const int soLan = argc > 1 ? atoi(argv[1]) : 7;
    TestSupport::CsdlThu csdl;
    if (!Bench::taoCsdl(csdl, "bench_khoidong"))
        return 1;
    QTemporaryDir thuMuc;
    qputenv("QELVO_KEY_FILE", QDir(thuMuc.path()).filePath(QStringLiteral("connect.key")).toLocal8Bit());
    QString loi;
    config_sqlconnect cs;
    int rc = 1;
    if (!cs.luuCauHinh(QDir(thuMuc.path()).filePath(config_sqlconnect::tepCauHinh()), csdl.mayChu().ip(),
                       csdl.mayChu().user, csdl.mayChu().pass, csdl.ten(), &loi)) {
        fprintf(stderr, "connect.conf: %s\n", qPrintable(loi));
    } else {
        QVector<double> chuongTrinh, hopThoai;
        bool ok = true;
        for (int lan = 0; lan < soLan && ok; ++lan) {
            for (int ben = 0; ben < 2; ++ben) {
                const bool sanPham = (ben == 0) == (lan % 2 == 0);
                const double ms = chayMot(sanPham, thuMuc.path());
                ok = ok && ms >= 0;
                (sanPham ? chuongTrinh : hopThoai) << ms;
            }
        }
        if (ok) {
            printf("start to painted login window, %d runs a side: program %.1f ms, empty dialog %.1f ms (medians)\n",
                   soLan, Bench::trungVi(chuongTrinh), Bench::trungVi(hopThoai));
            Bench::inMucTieu("login / empty dialog", Bench::tyLeTrungVi(chuongTrinh, hopThoai), 1.3);
            rc = 0;
        }
    }
    csdl.xoa();
    return rc;
}
