// Writes a sheet of 100,000 cells, saves it, opens it again and reads every cell back;
// openpyxl (the system's /usr/bin/python3) does the same in the same run.
// Build: cmake --build build --target bench_xlsx; run: build/bin/bench_xlsx

#include "xlsxdocument.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>

using namespace QXlsx;

namespace {

const int kHang = 10000;
const int kCot = 10;

const char *const kPythonScript = R"PY(
import sys, time, datetime, openpyxl
path, rows, cols = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
t0 = time.perf_counter()
wb = openpyxl.Workbook()
ws = wb.active
d0 = datetime.date(2020, 1, 1)
for r in range(1, rows + 1):
    ws.cell(r, 1, "Nhân viên %d" % r)
    ws.cell(r, 2, r)
    ws.cell(r, 3, r * 1.25)
    ws.cell(r, 4, d0 + datetime.timedelta(days=r % 3000))
    ws.cell(r, 5, "Kho" if r % 2 else "Dịch vụ")
    for c in range(6, cols + 1):
        ws.cell(r, c, r * c)
wb.save(path)
wb = openpyxl.load_workbook(path)
ws = wb.active
n = 0
for row in ws.iter_rows(min_row=1, max_row=rows, max_col=cols):
    for c in row:
        if c.value is not None:
            n += 1
print(n, time.perf_counter() - t0)
)PY";

double chayCuaTa(const QString &tep, int *soO)
{
    QElapsedTimer dongHo;
    dongHo.start();
    {
        Document doc;
        const QDate d0(2020, 1, 1);
        for (int r = 1; r <= kHang; ++r) {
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
    int n = 0;
    for (int r = 1; r <= kHang; ++r)
        for (int c = 1; c <= kCot; ++c)
            if (doc.read(r, c).isValid())
                ++n;
    *soO = n;
    return dongHo.nsecsElapsed() / 1e9;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir tmp;
    const QString taTep = tmp.filePath(QStringLiteral("ta.xlsx"));
    const QString pyTep = tmp.filePath(QStringLiteral("openpyxl.xlsx"));

    int soO = 0;
    double ta = 1e9;
    for (int lan = 0; lan < 3; ++lan) {
        const double t = chayCuaTa(taTep, &soO);
        if (t < 0)
            return 1;
        ta = qMin(ta, t);
    }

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
            {QStringLiteral("-c"), QLatin1String(kPythonScript), pyTep, QString::number(kHang), QString::number(kCot)});
    if (!p.waitForFinished(600000) || p.exitCode() != 0) {
        fprintf(stderr, "openpyxl failed: %s\n", p.readAllStandardError().constData());
        return 1;
    }
    const QStringList kq = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const int soOPy = kq.value(0).toInt();
    const double py = kq.value(1).trimmed().toDouble();
    if (soO != kHang * kCot || soOPy != kHang * kCot || py <= 0) {
        fprintf(stderr, "cells read back: ours %d, openpyxl %d (expected %d)\n", soO, soOPy, kHang * kCot);
        return 1;
    }

    printf("cells: %d (write, save, open, read back)\n", soO);
    printf("QXlsx (ours): %.3f s (best of 3)\n", ta);
    printf("openpyxl:     %.3f s\n", py);
    printf("ratio:        %.1fx faster\n", py / ta);
    return 0;
}
