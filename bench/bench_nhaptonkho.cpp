// The stock import (DichVu::nhapTonKho, as qelvo-setup --import-stock runs it) of a workbook
// of 60,000 rows (parts in three warehouses, every column filled), against a bare load of
// the same workbook: the same row reader, the cells read as the import reads them, and
// multi-row upserts of the parts and the stock rows (500 rows a statement, prepared once)
// in one transaction. Both start from empty tables, in alternating order, and must leave the
// same tables. Prints the median of the per-run ratios, the sizes, the load and whether the
// goal (the import at most 1.5 times the bare load) is met. Then the import's peak memory
// (the resident peak of a process that runs the import alone) at 6,000 and at 600,000 rows,
// and whether the larger stays within 1.5 times the smaller. Last, the peak of a process that
// reads a small workbook whose shared-string part inflates to 246 MB (14.5 million one-digit
// strings, written here) with the row reader and then has the stock import refuse it, and one
// of 50 million empty strings (250 MB inflated), which the reader may refuse (goal: each at
// most 300 MB).
//
// Run against a private server, with the settings the tests use:
//   export QELVO_DB_DATA=$(mktemp -d) QELVO_DB_PORT=27400
//   bash scripts/db.sh start && bash scripts/db.sh grant bench benchpass
//   export QELVO_TEST_DB_HOST=127.0.0.1 QELVO_TEST_DB_PORT=27400
//   export QELVO_TEST_DB_USER=bench QELVO_TEST_DB_PASS=benchpass
//   build/bin/bench_nhaptonkho [rows] [runs] [memory rows]
// (memory rows, 600,000 by default, is the larger workbook of the memory figure, the smaller
// is a hundredth of it; 0 leaves the figure out).
//   bash scripts/db.sh stop
// It creates a database of its own and drops it at the end.

#include "benchsupport.h"
#include "config_sqlconnect.h"
#include "dichvu.h"
#include "giaodich.h"
#include "testsupport.h"
#include "xlsxstream.h"

#include <quazip.h>
#include <quazipfile.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>
#include <cmath>
#include <cstdio>
#include <functional>

namespace {

const int kLo = 500;
const int kSoNhom = 20;

// The part groups the workbook names: the import stores a part of a stored group only.
bool taoNhom()
{
    QSqlQuery q;
    q.prepare(QStringLiteral("INSERT INTO DC_NHOM_DANH_MUC (NHOMDMPTID, TEN_NHOM_DM, SU_DUNG, IS_VTDS, IS_VTPT) "
                             "VALUES (?, ?, TRUE, FALSE, TRUE)"));
    for (int i = 0; i < kSoNhom; ++i) {
        q.addBindValue(QStringLiteral("N%1").arg(i));
        q.addBindValue(QStringLiteral("Nhóm %1").arg(i));
        if (!q.exec()) {
            fprintf(stderr, "cannot store the part groups: %s\n", qPrintable(q.lastError().text()));
            return false;
        }
    }
    return true;
}

// A child process's connection to the benchmark's database, QELVO_BENCH_CSDL; a failure is printed.
bool moCsdlCon()
{
    TestSupport::MayChu m;
    QString loi;
    if (TestSupport::MayChu::doc(&m, &loi)
        && config_sqlconnect::moKetNoi(QLatin1String(QSqlDatabase::defaultConnection), m.ip(), m.user, m.pass,
                                       qEnvironmentVariable("QELVO_BENCH_CSDL"), &loi)
               .isOpen())
        return true;
    fprintf(stderr, "no connection: %s\n", qPrintable(loi));
    return false;
}

// The import alone in a process of its own (this program with --peak), on the database
// QELVO_BENCH_CSDL: prints the process's peak.
int dinhCon(const QString &tep)
{
    if (!moCsdlCon())
        return 1;
    const KetQuaNhapTonKho kq = DichVu::nhapTonKho(tep);
    if (!kq.ok) {
        fprintf(stderr, "import failed at row %d: %s\n", kq.dongLoi, qPrintable(kq.loi));
        return 1;
    }
    printf("%d %.1f\n", kq.soDong, Bench::dinhBoNhoKb() / 1024.0);
    return 0;
}

// A workbook of three rows of shared strings whose string table holds soChuoi one-digit strings,
// deflated: a small file whose table inflates to 17 bytes a string.
// Shared strings of one digit each, or (rong) empty ones.
bool ghiSoPhinh(const QString &tep, int soChuoi, bool rong = false)
{
    QuaZip zip(tep);
    if (!zip.open(QuaZip::mdCreate))
        return false;
    const auto phan = [&](const QString &ten, const std::function<bool(QIODevice &)> &ghi) {
        QuaZipFile f(&zip);
        return f.open(QIODevice::WriteOnly, QuaZipNewInfo(ten)) && ghi(f) && (f.close(), f.getZipError() == UNZ_OK);
    };
    const auto chu = [&](const QString &ten, const QByteArray &xml) {
        return phan(ten, [&](QIODevice &f) { return f.write(xml) == xml.size(); });
    };
    const QByteArray ns = "http://schemas.openxmlformats.org/";
    const QByteArray loai = "application/vnd.openxmlformats-officedocument.spreadsheetml.";
    QByteArray dong;
    for (int r = 1; r <= 3; ++r) {
        dong += "<row r=\"" + QByteArray::number(r) + "\">";
        for (int c = 0; c < 9; ++c)
            dong += "<c r=\"" + QByteArray(1, char('A' + c)) + QByteArray::number(r) + "\" t=\"s\"><v>"
                    + QByteArray::number((r * 9 + c) % soChuoi) + "</v></c>";
        dong += "</row>";
    }
    bool ok = chu(QStringLiteral("[Content_Types].xml"),
                  "<Types xmlns=\"" + ns + "package/2006/content-types\">"
                  "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
                  "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
                  "<Override PartName=\"/xl/workbook.xml\" ContentType=\"" + loai + "sheet.main+xml\"/>"
                  "<Override PartName=\"/xl/worksheets/sheet1.xml\" ContentType=\"" + loai + "worksheet+xml\"/>"
                  "<Override PartName=\"/xl/sharedStrings.xml\" ContentType=\"" + loai + "sharedStrings+xml\"/></Types>")
              && chu(QStringLiteral("_rels/.rels"),
                     "<Relationships xmlns=\"" + ns + "package/2006/relationships\"><Relationship Id=\"rId1\" Type=\"" + ns
                         + "officeDocument/2006/relationships/officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>")
              && chu(QStringLiteral("xl/workbook.xml"),
                     "<workbook xmlns=\"" + ns + "spreadsheetml/2006/main\" xmlns:r=\"" + ns
                         + "officeDocument/2006/relationships\"><sheets><sheet name=\"Sheet1\" sheetId=\"1\" r:id=\"rId1\"/>"
                           "</sheets></workbook>")
              && chu(QStringLiteral("xl/_rels/workbook.xml.rels"),
                     "<Relationships xmlns=\"" + ns + "package/2006/relationships\"><Relationship Id=\"rId1\" Type=\"" + ns
                         + "officeDocument/2006/relationships/worksheet\" Target=\"worksheets/sheet1.xml\"/><Relationship "
                           "Id=\"rId2\" Type=\"" + ns + "officeDocument/2006/relationships/sharedStrings\" "
                           "Target=\"sharedStrings.xml\"/></Relationships>")
              && chu(QStringLiteral("xl/worksheets/sheet1.xml"),
                     "<worksheet xmlns=\"" + ns + "spreadsheetml/2006/main\"><sheetData>" + dong + "</sheetData></worksheet>")
              && phan(QStringLiteral("xl/sharedStrings.xml"), [&](QIODevice &f) {
                     const QByteArray n = QByteArray::number(soChuoi);
                     QByteArray bo = "<sst xmlns=\"" + ns + "spreadsheetml/2006/main\" count=\"" + n + "\" uniqueCount=\"" + n + "\">";
                     for (int i = 0; i < soChuoi; ++i) {
                         bo += rong ? QByteArray("<si/>") : "<si><t>" + QByteArray(1, char('0' + i % 10)) + "</t></si>";
                         if (bo.size() > (1 << 20)) {
                             if (f.write(bo) != bo.size())
                                 return false;
                             bo.clear();
                         }
                     }
                     bo += "</sst>";
                     return f.write(bo) == bo.size();
                 });
    zip.close();
    return ok && zip.getZipError() == UNZ_OK;
}

// The row reader over the whole of tep, then the stock import of it, in a process of its own
// (this program with --bomb): prints the rows read, whether the import took it and the peak.
int dinhPhinh(const QString &tep)
{
    if (!moCsdlCon())
        return 1;
    int soHang = 0;
    bool docDuoc = true;
    {
        QXlsx::RowReader doc(tep);
        while (doc.readRow())
            ++soHang;
        if (!doc.lastError().isEmpty()) {
            fprintf(stderr, "the row reader refused the workbook: %s\n", qPrintable(doc.lastError()));
            docDuoc = false;
        }
    }
    const KetQuaNhapTonKho kq = DichVu::nhapTonKho(tep);
    fprintf(stderr, "the stock import %s%s\n", kq.ok ? "took it" : "refused it: ", qPrintable(kq.loi));
    printf("%d %d %.1f %d\n", soHang, kq.ok ? 1 : 0, Bench::dinhBoNhoKb() * 1024.0 / 1e6, docDuoc ? 1 : 0);
    return 0;
}

bool ghiSo(const QString &tep, int soDong)
{
    QXlsx::RowWriter w(tep);
    const QStringList dau = {"Mã", "Tên", "ĐVT", "Kho", "Tồn", "Vị trí", "Giá ĐL", "Giá bán", "Nhóm", "Thành tiền"};
    for (int c = 0; c < dau.size(); ++c)
        w.write(1, c + 1, dau.at(c));
    for (int i = 0; i < soDong; ++i) {
        const int r = i + 2;
        w.write(r, 1, QStringLiteral("VT%1").arg(i / 3, 6, 10, QLatin1Char('0')));
        w.write(r, 2, QStringLiteral("Phụ tùng %1").arg(i / 3));
        w.write(r, 3, QStringLiteral("Cái"));
        w.write(r, 4, QStringLiteral("K0%1").arg(i % 3 + 1));
        w.write(r, 5, i % 50);
        w.write(r, 6, QStringLiteral("A%1").arg(i % 400));
        w.write(r, 7, 1000 + i / 3);
        w.write(r, 8, 1200 + i / 3);
        w.write(r, 9, QStringLiteral("N%1").arg(i % kSoNhom));
    }
    return w.close();
}

QString chuoiO(const QVariant &v)
{
    if (v.userType() == QMetaType::Double) {
        const double d = v.toDouble();
        if (d == std::floor(d) && std::fabs(d) < 1e15)
            return QString::number(qint64(d));
    }
    return v.toString().trimmed();
}

QVariant soHoacNull(const QVariant &v)
{
    return v.isValid() ? QVariant(v.toDouble()) : QVariant(QVariant::Double);
}

QString nhom(int soDong, int soCot)
{
    QStringList mot, ds;
    for (int c = 0; c < soCot; ++c)
        mot << QStringLiteral("?");
    const QString m = QLatin1Char('(') + mot.join(QStringLiteral(", ")) + QLatin1Char(')');
    for (int i = 0; i < soDong; ++i)
        ds << m;
    return ds.join(QStringLiteral(", "));
}

// The bare load: read, then batched upserts in one transaction.
bool taiTran(const QString &tep, int *soDong, QString *loi)
{
    QXlsx::RowReader doc(tep);
    if (!doc.isOpen()) {
        *loi = doc.lastError();
        return false;
    }
    QVector<QVariantList> hang, ton;
    while (doc.readRow()) {
        if (doc.row() < 2)
            continue;
        const QString ma = chuoiO(doc.read(1));
        const double sl = doc.read(5).toDouble();
        const QVariant giaDl = soHoacNull(doc.read(7));
        hang.append({ma, chuoiO(doc.read(2)), chuoiO(doc.read(3)), chuoiO(doc.read(9)), giaDl, soHoacNull(doc.read(8))});
        ton.append({ma, chuoiO(doc.read(4)), sl, chuoiO(doc.read(6)), qint64(std::llround(sl * giaDl.toDouble()))});
    }
    if (!doc.lastError().isEmpty()) {
        *loi = doc.lastError();
        return false;
    }
    GiaoDich gd;
    if (!gd.moDau()) {
        *loi = gd.loi();
        return false;
    }
    QHash<int, QSqlQuery> qHang, qTon;
    const auto chay = [&](QHash<int, QSqlQuery> &ds, const QString &mau, int soCot, const QVector<QVariantList> &v,
                          int dau, int n) {
        auto it = ds.find(n);
        if (it == ds.end()) {
            it = ds.insert(n, QSqlQuery());
            it->prepare(mau.arg(nhom(n, soCot)));
        }
        int k = 0;
        for (int i = dau; i < dau + n; ++i)
            for (const QVariant &x : v.at(i))
                it->bindValue(k++, x);
        if (it->exec())
            return true;
        *loi = it->lastError().text();
        return false;
    };
    const QString sqlHang = QStringLiteral(
        "INSERT INTO DC_DANH_MUC_VTPT (VTPTID, TEN_VTPT, TEN_DVT, NHOMDMPTID, DON_GIA_DL, DON_GIA_BAN) VALUES %1 "
        "ON DUPLICATE KEY UPDATE TEN_VTPT = VALUES(TEN_VTPT), TEN_DVT = VALUES(TEN_DVT), "
        "NHOMDMPTID = VALUES(NHOMDMPTID), DON_GIA_DL = VALUES(DON_GIA_DL), DON_GIA_BAN = VALUES(DON_GIA_BAN)");
    const QString sqlTon = QStringLiteral(
        "INSERT INTO TON_KHO (VTPTID, KHOID, SL_TON_HT, VI_TRI_KHO, TONG_TIEN) VALUES %1 "
        "ON DUPLICATE KEY UPDATE SL_TON_HT = VALUES(SL_TON_HT), VI_TRI_KHO = VALUES(VI_TRI_KHO), "
        "TONG_TIEN = VALUES(TONG_TIEN)");
    for (int dau = 0; dau < hang.size(); dau += kLo) {
        const int n = qMin(kLo, hang.size() - dau);
        if (!chay(qHang, sqlHang, 6, hang, dau, n) || !chay(qTon, sqlTon, 5, ton, dau, n))
            return false;
    }
    if (!gd.xacNhan()) {
        *loi = gd.loi();
        return false;
    }
    *soDong = ton.size();
    return true;
}

bool lamRong()
{
    QSqlQuery q;
    return q.exec(QStringLiteral("DELETE FROM TON_KHO")) && q.exec(QStringLiteral("DELETE FROM DC_DANH_MUC_VTPT"));
}

QString dauVet()
{
    QSqlQuery q(QStringLiteral(
        "SELECT (SELECT COUNT(*) FROM TON_KHO), (SELECT SUM(TONG_TIEN) FROM TON_KHO), "
        "(SELECT SUM(SL_TON_HT) FROM TON_KHO), (SELECT COUNT(*) FROM DC_DANH_MUC_VTPT), "
        "(SELECT SUM(DON_GIA_BAN) FROM DC_DANH_MUC_VTPT), (SELECT COUNT(DISTINCT TEN_VTPT) FROM DC_DANH_MUC_VTPT)"));
    if (!q.next())
        return QString();
    QStringList v;
    for (int i = 0; i < 6; ++i)
        v << q.value(i).toString();
    return v.join(QLatin1Char(','));
}

// This program again with the mode che on tep and the benchmark's database; *ra its output's words.
bool chayCon(const TestSupport::CsdlThu &csdl, const QString &che, const QString &tep, QStringList *ra)
{
    QProcess con;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QELVO_BENCH_CSDL"), csdl.ten());
    con.setProcessEnvironment(env);
    con.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    con.start(QCoreApplication::applicationFilePath(), {che, tep});
    const bool xong = con.waitForFinished(-1) && con.exitStatus() == QProcess::NormalExit && con.exitCode() == 0;
    *ra = QString::fromLatin1(con.readAllStandardOutput()).simplified().split(QLatin1Char(' '));
    return xong;
}

QString tai()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()).section(QLatin1Char(' '), 0, 2)
                                       : QStringLiteral("?");
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], "--peak") == 0)
        return dinhCon(QString::fromLocal8Bit(argv[2]));
    if (argc == 3 && qstrcmp(argv[1], "--bomb") == 0)
        return dinhPhinh(QString::fromLocal8Bit(argv[2]));
    const int soDong = argc > 1 ? atoi(argv[1]) : 60000;
    const int soLan = argc > 2 ? atoi(argv[2]) : 3;
    const int dongBoNho = argc > 3 ? atoi(argv[3]) : 600000;
    if (soDong < 1 || soLan < 1 || dongBoNho < 0) {
        fprintf(stderr, "usage: bench_nhaptonkho [rows] [runs] [memory rows]\n");
        return 2;
    }
    TestSupport::CsdlThu csdl;
    if (!Bench::taoCsdl(csdl, "bench_nhaptonkho") || !taoNhom())
        return 1;
    QTemporaryDir tmp;
    const QString tep = tmp.filePath(QStringLiteral("ton.xlsx"));
    if (!ghiSo(tep, soDong)) {
        fprintf(stderr, "cannot write the workbook\n");
        return 1;
    }
    const QString taiTruoc = tai();
    QVector<double> tiLe;
    for (int lan = 0; lan < soLan; ++lan) {
        double tg[2] = {0, 0};
        QString vet[2];
        for (int k = 0; k < 2; ++k) {
            const int ben = (lan % 2) ? 1 - k : k;   // 0 the import, 1 bare
            if (!lamRong()) {
                fprintf(stderr, "cannot empty the tables\n");
                return 1;
            }
            QElapsedTimer dongHo;
            dongHo.start();
            int n = 0;
            QString loi;
            if (ben == 0) {
                const KetQuaNhapTonKho kq = DichVu::nhapTonKho(tep);
                if (!kq.ok) {
                    fprintf(stderr, "import failed at row %d: %s\n", kq.dongLoi, qPrintable(kq.loi));
                    return 1;
                }
                n = kq.soDong;
            } else if (!taiTran(tep, &n, &loi)) {
                fprintf(stderr, "bare load failed: %s\n", qPrintable(loi));
                return 1;
            }
            tg[ben] = dongHo.nsecsElapsed() / 1e9;
            vet[ben] = dauVet();
            if (n != soDong) {
                fprintf(stderr, "%s stored %d rows, expected %d\n", ben ? "bare" : "import", n, soDong);
                return 1;
            }
        }
        if (vet[0] != vet[1]) {
            fprintf(stderr, "the tables differ: import %s, bare %s\n", qPrintable(vet[0]), qPrintable(vet[1]));
            return 1;
        }
        tiLe << tg[0] / tg[1];
        printf("run %d: import %.3f s, bare %.3f s, ratio %.2f\n", lan + 1, tg[0], tg[1], tg[0] / tg[1]);
    }
    const double r = Bench::trungVi(tiLe);
    printf("rows: %d (parts in 3 warehouses, from empty tables), %d runs per side\n", soDong, soLan);
    printf("load average: %s before, %s after\n", qPrintable(taiTruoc), qPrintable(tai()));
    printf("stock import vs bare batched load: %.2fx (median of per-run ratios); goal <= 1.5x: %s\n", r,
           r <= 1.5 ? "met" : "NOT met");

    if (dongBoNho > 0) {
        const int co[2] = {qMax(1, dongBoNho / 100), dongBoNho};
        double dinh[2] = {0, 0};
        for (int k = 0; k < 2; ++k) {
            const QString tepLon = tmp.filePath(QStringLiteral("ton_%1.xlsx").arg(co[k]));
            if (!ghiSo(tepLon, co[k]) || !lamRong()) {
                fprintf(stderr, "cannot prepare the memory run of %d rows\n", co[k]);
                return 1;
            }
            QStringList ra;
            if (!chayCon(csdl, QStringLiteral("--peak"), tepLon, &ra) || ra.value(0).toInt() != co[k]) {
                fprintf(stderr, "the import of %d rows failed\n", co[k]);
                return 1;
            }
            dinh[k] = ra.value(1).toDouble();
            QFile::remove(tepLon);
        }
        const double tiLeBoNho = dinh[1] / dinh[0];
        printf("import peak memory: %.1f MiB at %d rows, %.1f MiB at %d rows: %.2fx; goal <= 1.5x: %s\n", dinh[0],
               co[0], dinh[1], co[1], tiLeBoNho, tiLeBoNho <= 1.5 ? "met" : "NOT met");
    }

    // One-digit strings the reader must take; empty ones, five bytes each, it may refuse.
    for (const bool rong : {false, true}) {
        const int soChuoi = rong ? Bench::co(50000000, 20000) : Bench::co(14500000, 20000);
        const QString tepPhinh = tmp.filePath(QStringLiteral("phinh.xlsx"));
        QStringList ra;
        if (!ghiSoPhinh(tepPhinh, soChuoi, rong) || !lamRong() || !chayCon(csdl, QStringLiteral("--bomb"), tepPhinh, &ra)
            || (!rong && (ra.value(0).toInt() != 3 || ra.value(3) != QLatin1String("1")))) {
            fprintf(stderr, "the shared-string workbook could not be read\n");
            return 1;
        }
        const double dinhBom = ra.value(2).toDouble();
        printf("a %.0f KB workbook of %d %s shared strings (%.1f MB inflated), row reader (%s) and the import (%s): "
               "peak %.1f MB; goal <= 300 MB: %s  (load %s)\n",
               QFileInfo(tepPhinh).size() / 1e3, soChuoi, rong ? "empty" : "one-digit", soChuoi * (rong ? 5 : 17) / 1e6,
               ra.value(3) == QLatin1String("1") ? "read" : "refused", ra.value(1) == QLatin1String("1") ? "taken" : "refused",
               dinhBom, dinhBom <= 300 ? "met" : "NOT met", qPrintable(Bench::tai()));
        QFile::remove(tepPhinh);
    }
    return 0;
}
