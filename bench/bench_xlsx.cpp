// Writes a sheet of rows x 10 cells (100,000 rows: 1,000,000 cells by default), saves it,
// opens it again and reads every cell back, against openpyxl (the system's /usr/bin/python3)
// doing the same in its streaming modes (write_only=True, read_only=True).
// Ours is timed on the row-streaming path (RowWriter, RowReader), which the imports and
// exports use, and for reference on the whole-document path (Document). Every run of every
// side is a fresh process, so each peak memory (ru_maxrss) is that run's own; the sides
// alternate in order. Prints the median of the per-run ratios and whether the goals are met:
// streaming time <= 0.2x and memory <= 1.0x openpyxl's.
// Then the whole-document reader over a sheet of 32,000 rows (each with an empty cell out of
// column order) written in reverse row order, against the same rows in order: at most 1.5x,
// since checking each address once must not grow with the rows read before it.
// Build: cmake --build build --target bench_xlsx; run: build/bin/bench_xlsx [rows] [runs]

#include "xlsxdocument.h"
#include "xlsxstream.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QVector>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <sys/resource.h>

using namespace QXlsx;

namespace {

const int kCot = 10;

const char *const kPythonScript = R"PY(
import sys, time, datetime, resource, openpyxl
path, rows, cols = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
d0 = datetime.date(2020, 1, 1)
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
print(n, time.perf_counter() - t0, resource.getrusage(resource.RUSAGE_SELF).ru_maxrss)
)PY";

QVariant giaTriMau(int r, int c, const QDate &d0)
{
    switch (c) {
    case 1: return QStringLiteral("Nhân viên %1").arg(r);
    case 2: return r;
    case 3: return r * 1.25;
    case 4: return d0.addDays(r % 3000);
    case 5: return r % 2 ? QStringLiteral("Kho") : QStringLiteral("Dịch vụ");
    default: return r * c;
    }
}

// One run of ours in this process: the cells read back, or -1.
int chayDong(const QString &tep, int soHang)
{
    {
        RowWriter w(tep);
        const QDate d0(2020, 1, 1);
        for (int r = 1; r <= soHang; ++r)
            for (int c = 1; c <= kCot; ++c)
                w.write(r, c, giaTriMau(r, c, d0));
        if (!w.close()) {
            fprintf(stderr, "save failed: %s\n", qPrintable(w.lastError()));
            return -1;
        }
    }
    RowReader doc(tep);
    if (!doc.isOpen()) {
        fprintf(stderr, "open failed: %s\n", qPrintable(doc.lastError()));
        return -1;
    }
    int n = 0;
    while (doc.readRow())
        for (int c = 1; c <= kCot; ++c)
            if (doc.read(c).isValid())
                ++n;
    if (!doc.lastError().isEmpty()) {
        fprintf(stderr, "read failed: %s\n", qPrintable(doc.lastError()));
        return -1;
    }
    return n;
}

int chayCa(const QString &tep, int soHang)
{
    {
        Document doc;
        const QDate d0(2020, 1, 1);
        for (int r = 1; r <= soHang; ++r)
            for (int c = 1; c <= kCot; ++c)
                doc.write(r, c, giaTriMau(r, c, d0));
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
    return n;
}

struct KetQua
{
    int soO = -1;
    double giay = 0;
    long kib = 0;
};

// Runs one side in a fresh process: "dong" and "ca" are ours, "py" openpyxl.
bool chayMot(const QString &loai, const QString &tep, int soHang, KetQua *kq)
{
    QProcess p;
    if (loai == QLatin1String("py")) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("PYTHONPATH"));
        env.remove(QStringLiteral("PYTHONHOME"));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QLatin1String(kPythonScript), tep,
                                                     QString::number(soHang), QString::number(kCot)});
    } else {
        p.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--mot"), loai, tep, QString::number(soHang)});
    }
    if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        fprintf(stderr, "%s failed: %s\n", qPrintable(loai), p.readAllStandardError().constData());
        return false;
    }
    const QStringList kqs = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    kq->soO = kqs.value(0).toInt();
    kq->giay = kqs.value(1).toDouble();
    kq->kib = kqs.value(2).trimmed().toLong();
    return kq->giay > 0 && kq->kib > 0;
}

double trungVi(QVector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.at(v.size() / 2);
}

QString tai()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()).section(QLatin1Char(' '), 0, 2)
                                       : QStringLiteral("?");
}

double mib(long kib) { return kib / 1024.0; }

} // namespace

// A copy of the one-sheet package mau whose sheet holds n rows of three cells, the second
// empty and written after the third, in row order or in reverse.
const char *const kTrangLui = R"PY(
import sys, zipfile
dst, src, n, lui = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4] == '1'
hang = range(n + 1, 1, -1) if lui else range(2, n + 2)
xml = ('<?xml version="1.0" encoding="UTF-8"?><worksheet xmlns="http://schemas.openxmlformats.org/'
       'spreadsheetml/2006/main"><sheetData>' +
       ''.join('<row r="%d"><c r="A%d"><v>%d</v></c><c r="C%d"><v>1</v></c><c r="B%d"/></row>' % (i, i, i, i, i)
               for i in hang) + '</sheetData></worksheet>')
s = zipfile.ZipFile(src)
z = zipfile.ZipFile(dst, 'w', zipfile.ZIP_DEFLATED)
for i in s.infolist():
    z.writestr(i.filename, xml.encode() if i.filename == 'xl/worksheets/sheet1.xml' else s.read(i.filename))
z.close()
)PY";

// Seconds to open path whole, or -1 when it does not read n rows.
double moCa(const QString &path, int n)
{
    QElapsedTimer t;
    t.start();
    Document d(path);
    const double giay = t.nsecsElapsed() / 1e9;
    if (!d.isLoadPackage() || d.dimension().lastRow() != n + 1)
        return -1;
    return giay;
}

// The reverse-order sheet against the same rows in order; false when it cannot be made or read.
bool soHangLui(const QTemporaryDir &tmp, int n, int soLan)
{
    const QString mau = tmp.filePath(QStringLiteral("mau.xlsx"));
    {
        Document d;
        d.write(1, 1, 1);
        if (!d.saveAs(mau))
            return false;
    }
    QString tep[2];
    for (int lui = 0; lui < 2; ++lui) {
        tep[lui] = tmp.filePath(QStringLiteral("thu_tu_%1.xlsx").arg(lui));
        if (QProcess::execute(QStringLiteral("/usr/bin/python3"),
                              {QStringLiteral("-c"), QLatin1String(kTrangLui), tep[lui], mau, QString::number(n),
                               QString::number(lui)})
            != 0)
            return false;
    }
    QVector<double> tyLe;
    for (int lan = 0; lan < soLan; ++lan) {
        // The two sides take turns at going first.
        double giay[2];
        for (int k = 0; k < 2; ++k) {
            const int i = (k + lan) % 2;
            giay[i] = moCa(tep[i], n);
        }
        if (giay[0] < 0 || giay[1] < 0) {
            fprintf(stderr, "the whole-document reader did not read the %d rows\n", n);
            return false;
        }
        printf("reverse rows run %d: in order %.3f s, reverse %.3f s\n", lan + 1, giay[0], giay[1]);
        tyLe << giay[1] / giay[0];
    }
    const double r = trungVi(tyLe);
    printf("whole document, %d rows in reverse order vs in order: %.2fx\n", n, r);
    printf("goal reverse <= 1.5x: %s\n", r <= 1.5 ? "met" : "NOT met");
    return true;
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc == 5 && strcmp(argv[1], "--mot") == 0) {
        const QString loai = QString::fromLatin1(argv[2]);
        const QString tep = QString::fromLocal8Bit(argv[3]);
        const int soHang = atoi(argv[4]);
        QElapsedTimer dongHo;
        dongHo.start();
        const int n = loai == QLatin1String("ca") ? chayCa(tep, soHang) : chayDong(tep, soHang);
        const double giay = dongHo.nsecsElapsed() / 1e9;
        if (n < 0)
            return 1;
        rusage ru{};
        getrusage(RUSAGE_SELF, &ru);
        printf("%d %.6f %ld\n", n, giay, ru.ru_maxrss);
        return 0;
    }

    const int soHang = argc > 1 ? atoi(argv[1]) : 100000;
    const int soLan = argc > 2 ? atoi(argv[2]) : 3;
    if (soHang < 1 || soLan < 1) {
        fprintf(stderr, "usage: bench_xlsx [rows] [runs]\n");
        return 2;
    }
    // Without openpyxl there is nothing to compare with: 77, which the test run counts as skipped.
    if (QProcess::execute(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QStringLiteral("import openpyxl")})
        != 0) {
        fprintf(stderr, "no openpyxl for /usr/bin/python3 (python3-openpyxl, scripts/deps.sh)\n");
        return 77;
    }
    const int soOMongDoi = soHang * kCot;
    QTemporaryDir tmp;
    const QString taiTruoc = tai();

    QVector<double> tgDong, bnDong, tgCa, bnCa;
    QVector<KetQua> dsDong, dsCa, dsPy;
    for (int lan = 0; lan < soLan; ++lan) {
        // Alternate who runs first.
        const QStringList thuTu = lan % 2 ? QStringList{"py", "dong", "ca"} : QStringList{"dong", "ca", "py"};
        KetQua kq[3];
        for (const QString &loai : thuTu) {
            const int i = loai == QLatin1String("dong") ? 0 : loai == QLatin1String("ca") ? 1 : 2;
            if (!chayMot(loai, tmp.filePath(loai + QStringLiteral(".xlsx")), soHang, &kq[i]))
                return 1;
            if (kq[i].soO != soOMongDoi) {
                fprintf(stderr, "%s read back %d cells, expected %d\n", qPrintable(loai), kq[i].soO, soOMongDoi);
                return 1;
            }
        }
        dsDong << kq[0];
        dsCa << kq[1];
        dsPy << kq[2];
        tgDong << kq[0].giay / kq[2].giay;
        bnDong << double(kq[0].kib) / double(kq[2].kib);
        tgCa << kq[1].giay / kq[2].giay;
        bnCa << double(kq[1].kib) / double(kq[2].kib);
        printf("run %d: streaming %.3f s %.1f MiB | whole document %.3f s %.1f MiB | openpyxl %.3f s %.1f MiB\n",
               lan + 1, kq[0].giay, mib(kq[0].kib), kq[1].giay, mib(kq[1].kib), kq[2].giay, mib(kq[2].kib));
    }

    const double rt = trungVi(tgDong), rm = trungVi(bnDong);
    printf("cells: %d (%d rows x %d: write, save, open, read back), %d runs per side, each in a fresh process\n",
           soOMongDoi, soHang, kCot, soLan);
    printf("load average: %s before, %s after\n", qPrintable(taiTruoc), qPrintable(tai()));
    printf("streaming (RowWriter/RowReader) vs openpyxl: time %.3fx, memory %.2fx (medians of per-run ratios)\n",
           rt, rm);
    printf("whole document (Document) vs openpyxl:       time %.3fx, memory %.2fx\n", trungVi(tgCa),
           trungVi(bnCa));
    printf("goal time <= 0.2x: %s; goal memory <= 1.0x: %s\n", rt <= 0.2 ? "met" : "NOT met",
           rm <= 1.0 ? "met" : "NOT met");
    return soHangLui(tmp, qEnvironmentVariableIsSet("QELVO_BENCH_NHO") ? 2000 : 32000, soLan) ? 0 : 1;
}
