// Start-up: the time from starting a process until the login window is painted, through the
// program's own start (bench_khoidong_chuongtrinh: KhoiDong as main runs it, the main window,
// the login as its child, the connection from connect.conf), against bench_hopthoairong, a
// plain Qt program that shows a dialog with text made up as the login is, so that both sides
// load and draw fonts. Both children run their event loop and stop the clock when their first
// window has handled its expose event, that is, painted and flushed. The program opens its
// connection just after that paint; the child checks that it did open.
// Each run is a fresh process; the sides take turns, the first alternating.
// Prints both median times and the median of the pair ratios (goal: at most 1.3, read under X,
// as users see the login).
//
// Run against a private server, with the settings the tests use:
//   export QELVO_DB_DATA=$(mktemp -d) QELVO_DB_PORT=27400
//   bash scripts/db.sh start && bash scripts/db.sh grant bench benchpass
//   export QELVO_TEST_DB_HOST=127.0.0.1 QELVO_TEST_DB_PORT=27400
//   export QELVO_TEST_DB_USER=bench QELVO_TEST_DB_PASS=benchpass QT_QPA_PLATFORM=offscreen
//   build/bin/bench_khoidong [runs] [window]     (window: as --window, default tonghop)
//   bash scripts/db.sh stop
// It creates a database of its own and drops it at the end.

#include "benchsupport.h"
#include "chove.h"
#include "config_sqlconnect.h"
#include "testsupport.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QVector>
#include <cstdio>
#include <cstdlib>

namespace {

// One child run: ms from before the start to the painted window, or -1.
double chayMot(bool chuongTrinh, const QString &thuMuc, const QString &cuaSo)
{
    QProcess p;
    p.setWorkingDirectory(thuMuc);
    const QString thuMucBin = QCoreApplication::applicationDirPath();
    const qint64 t0 = ChoVe::bayGioNs();
    if (chuongTrinh)
        p.start(thuMucBin + QStringLiteral("/bench_khoidong_chuongtrinh"), {cuaSo});
    else
        p.start(thuMucBin + QStringLiteral("/bench_hopthoairong"), QStringList());
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        fprintf(stderr, "%s: exit %d: %s\n", chuongTrinh ? "program" : "dialog", p.exitCode(),
                p.readAllStandardError().constData());
        return -1;
    }
    const QList<QByteArray> dong = p.readAllStandardOutput().trimmed().split('\n');
    return (dong.last().toLongLong() - t0) / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int soLan = argc > 1 ? atoi(argv[1]) : 7;
    const QString cuaSo = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("tonghop");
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
                const double ms = chayMot(sanPham, thuMuc.path(), cuaSo);
                ok = ok && ms >= 0;
                (sanPham ? chuongTrinh : hopThoai) << ms;
            }
        }
        if (ok) {
            printf("start to painted login window (--window %s), %d runs a side: program %.1f ms, dialog with text "
                   "%.1f ms (medians)\n",
                   qPrintable(cuaSo), soLan, Bench::trungVi(chuongTrinh), Bench::trungVi(hopThoai));
            Bench::inMucTieu("login / dialog with text", Bench::tyLeTrungVi(chuongTrinh, hopThoai), 1.3);
            // The children run on the platform this process has.
            if (QGuiApplication::platformName() != QLatin1String("xcb"))
                printf("the goal is read under X, as users see the login; on %s both sides skip the work of "
                       "an X client start, and the ratio reads higher\n",
                       qPrintable(QGuiApplication::platformName()));
            rc = 0;
        }
    }
    csdl.xoa();
    return rc;
}
