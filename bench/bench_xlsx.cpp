// Writes a sheet of rows x 10 cells (1,000,000 by default), saves it, opens it again and
// reads every cell back; openpyxl (the system's /usr/bin/python3) does the same in its fastest
// modes (write_only=True, read_only=True), the same number of runs. Prints the best time and
// the peak memory of each side.
// Build: cmake --build build --target bench_xlsx; run: build/bin/bench_xlsx [rows] [runs]

#include "xlsxdocument.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <sys/resource.h>

using namespace QXlsx;

namespace {

const int kCot = 10;

const char *const kPythonScript = R"PY(
import sys, time, datetime, resource, openpyxl
path, rows, cols, runs = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4])
d0 = datetime.date(2020, 1, 1)
best, n = None, 0
for _ in range(runs):
    t0 = time.perf_counter()
    wb = openpyxl.Workbook(write_only=True)
    ws = wb.create_sheet()
    for r in range(1, rows + 1):
        ws.append(["Nhân viên %d" % r, r, r * 1.25, d0 + datetime.timedelta(days=r % 3000),
                   "Kho" if r % 2 else "Dịch vụ"] + [r * c for c in range(6, cols + 1)])
    wb.save(path)
    wb = openpyxl.load_workbook(path, read_only=True)
    ws = wb.active
    n = 0
    for row in ws.iter_rows(min_row=1, max_row=rows, max_col=cols, values_only=True):
        for v in row:
            if v is not None:
                n += 1
    wb.close()
    t = time.perf_counter() - t0
    best = t if best is None else min(best, t)
print(n, best, resource.getrusage(resource.RUSAGE_SELF).ru_maxrss)
)PY";

double chayCuaTa(const QString &tep, int soHang, int *soO)
{
    QElapsedTimer dongHo;
    dongHo.start();
    {
        Document doc;
        const QDate d0(2020, 1, 1);
        for (int r = 1; r <= soHang; ++r) {
            doc.write(r, 1, QStringLiteral("Nhân viên %1").arg(r));
            doc.write(r, 2, r);
            doc.write(r, 3, r * 1.25);
            doc.write(r, 4, d0.addDays(r % 3000));
            doc.write(r, 5, r % 2 ? QStringLiteral("Kho") : QStringLiteral("Dịch vụ"));
            for (int c = 6; c <= kCot; ++c)
                doc.write(r, c, r * c);
        }
        if (!doc.saveAs(tep)) {
            fprintf(stderr, "save failed: %s\n", qPrintable(doc.lastError()));
            return -1;
        }
    }
    Document doc(tep);
    if (!doc.isLoadPackage()) {
        fprintf(stderr, "open failed: %s\n", qPrintable(doc.lastError()));
        return -1;
    }
    int n = 0;
    for (int r = 1; r <= soHang; ++r)
        for (int c = 1; c <= kCot; ++c)
            if (doc.read(r, c).isValid())
                ++n;
    *soO = n;
    return dongHo.nsecsElapsed() / 1e9;
}

double mib(long kib) { return kib / 1024.0; }

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int soHang = argc > 1 ? atoi(argv[1]) : 100000;
    const int soLan = argc > 2 ? atoi(argv[2]) : 3;
    if (soHang < 1 || soLan < 1) {
        fprintf(stderr, "usage: bench_xlsx [rows] [runs]\n");
        return 2;
    }
    const int soOMongDoi = soHang * kCot;
    QTemporaryDir tmp;
    const QString taTep = tmp.filePath(QStringLiteral("ta.xlsx"));
    const QString pyTep = tmp.filePath(QStringLiteral("openpyxl.xlsx"));

    int soO = 0;
    double ta = 1e9;
    for (int lan = 0; lan < soLan; ++lan) {
        const double t = chayCuaTa(taTep, soHang, &soO);
        if (t < 0)
            return 1;
        ta = qMin(ta, t);
    }
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    const long taBoNho = ru.ru_maxrss;

    if (!QFile::exists(QStringLiteral("/usr/bin/python3"))) {
        fprintf(stderr, "no /usr/bin/python3 (python3-openpyxl)\n");
        return 1;
    }
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("PYTHONPATH"));
    env.remove(QStringLiteral("PYTHONHOME"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral("/usr/bin/python3"),
            {QStringLiteral("-c"), QLatin1String(kPythonScript), pyTep, QString::number(soHang),
             QString::number(kCot), QString::number(soLan)});
    if (!p.waitForFinished(-1) || p.exitCode() != 0) {
        fprintf(stderr, "openpyxl failed: %s\n", p.readAllStandardError().constData());
        return 1;
    }
    const QStringList kq = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const int soOPy = kq.value(0).toInt();
    const double py = kq.value(1).toDouble();
    const long pyBoNho = kq.value(2).trimmed().toLong();
    if (soO != soOMongDoi || soOPy != soOMongDoi || py <= 0) {
        fprintf(stderr, "cells read back: ours %d, openpyxl %d (expected %d)\n", soO, soOPy, soOMongDoi);
        return 1;
    }

    printf("cells: %d (write, save, open, read back), best of %d runs each\n", soO, soLan);
    printf("QXlsx (ours):                  %7.3f s  peak %6.1f MiB\n", ta, mib(taBoNho));
    printf("openpyxl (write_only/read_only): %5.3f s  peak %6.1f MiB\n", py, mib(pyBoNho));
    printf("ratio:        %.1fx faster, %.2fx the memory\n", py / ta, double(taBoNho) / double(pyBoNho));
    return 0;
}
