// A list of BENCH_ROWS rows (default 50,000) to PDF: the report engine against a hand-written
// QPainter print of the same page (size, margins, fonts, wrapped names, "Trang p/N" footers).
// Each side runs in a fresh process of its own (this program with --ben), so each peak memory
// (VmHWM) is that side's alone; pairs alternate their order. Goal: ≤ 1.3× the memory and
// ≤ 1.1× the time of the reference (median of the pair ratios).
// Needs a server: the QELVO_TEST_DB_HOST/PORT/USER/PASS settings that scripts/test.sh uses.
#include "reportengine.h"
#include "benchsupport.h"
#include "config_sqlconnect.h"
#include "testsupport.h"

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>
#include <sys/resource.h>

// The engine side's template. thamChieu repeats its geometry by hand: 15 mm margins, a 10 mm
// header, 6 mm rows, an 8 mm summary, a 6 mm footer, and columns of 15 + 95 + 40 + 30 = 180 mm,
// the A4 width less both margins. Change both together, or the page counts drift apart and main
// rejects the pair.
static const char *kMau = R"(<?xml version="1.0" encoding="UTF-8"?>
<report name="Danh sách thử">
  <datasources>
    <connection name="chinh" host="" database="" user="" password=""/>
    <datasource name="dong"><sql>SELECT SO, TEN, SO_TIEN, NGAY FROM BENCH_DONG ORDER BY SO</sql></datasource>
  </datasources>
  <page size="A4" marginLeft="15" marginTop="15" marginRight="15" marginBottom="15">
    <band type="pageHeader" height="10">
      <text x="0" y="0" width="180" height="8" bold="true" align="center" fontSize="12">Danh sách thử nghiệm</text>
    </band>
    <band type="detail" datasource="dong" height="6">
      <text x="0" y="0" width="15" height="6" border="all">$D{dong.SO}</text>
      <text x="15" y="0" width="95" height="6" border="all" stretch="true">$D{dong.TEN}</text>
      <text x="110" y="0" width="40" height="6" border="all" align="right">$D{dong.SO_TIEN|number:0}</text>
      <text x="150" y="0" width="30" height="6" border="all" align="center">$D{dong.NGAY|date:dd/MM/yyyy}</text>
    </band>
    <band type="summary" height="8">
      <text x="0" y="1" width="110" height="6" bold="true">Tổng cộng ($S{COUNT(dong)} dòng)</text>
      <text x="110" y="1" width="40" height="6" bold="true" align="right">$S{SUM(dong.SO_TIEN)|number:0}</text>
    </band>
    <band type="pageFooter" height="6">
      <text x="0" y="0" width="180" height="6" align="right">Trang $P{page}/$P{pages}</text>
    </band>
  </page>
</report>
)";

namespace {

// One side's result. The field order matters: motBen prints the values in this order and chayBen
// fills the struct from them by position.
struct Do
{
    double wallMs = 0, cpuMs = 0;
    long hwmKb = 0;
    int trang = 0;
    qint64 byte = 0;
};

// User plus system time used by this process so far, over all its threads. Only the difference of
// two calls is meaningful; the database server's own work is not in it.
double cpuMs()
{
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    return (ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) * 1e3 + (ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) / 1e3;
}

// The hand-written print: one forward-only query, the names measured for wrapping while the
// rows are read (the first pass, which also counts the pages), then QPainter on QPdfWriter.
bool thamChieu(const QString &tep, int *soTrang)
{
    // The writer runs at 1200 dots per inch, so one millimetre is about 47.24 units. Positions are
    // kept in millimetres and multiplied by mm only when a rectangle is built.
    constexpr qreal dpi = 1200, mm = dpi / 25.4;
    const QLocale vi(QLocale::Vietnamese, QLocale::Vietnam);
    auto font = [](int pt, bool dam) {
        QFont f(QStringLiteral("DejaVu Sans"));
        // Sized in pixels at the writer's resolution (10 pt gives 167, 12 pt gives 200), so that
        // fm, which is made without a paint device, measures in the units that are later drawn.
        f.setPixelSize(qRound(pt * dpi / 72.0));
        f.setBold(dam);
        f.setHintingPreference(QFont::PreferNoHinting);
        f.setKerning(false);
        return f;
    };
    const QFont thuong = font(10, false), tieuDe = font(12, true), dam = font(10, true);
    // The body ends at 297 - 15 - 6 = 276 mm. Rows start at 25 mm, so 251 mm hold 41 rows of 6 mm
    // (246 mm); a 42nd would need 252.
    const qreal le = 15, cao = 297, than = cao - le - 6;   // the body ends above the footer
    const qreal dem = 0.5;
    const QFontMetricsF fm(thuong);

    struct Dong
    {
        int so;
        QString ten;
        qint64 tien;
        QDate ngay;
        // Height in millimetres and page break as decided by the first pass. The drawing pass
        // follows them without measuring again, so it cannot break pages differently from the
        // count in the footers.
        float cao;
        bool trangMoi;
    };
    QVector<Dong> dong;
    QSqlQuery q;
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT SO, TEN, SO_TIEN, NGAY FROM BENCH_DONG ORDER BY SO")))
        return false;
    int trang = 1;
    qreal y = le + 10;
    // 64 bits are needed: with 50,000 rows of seq * 12500 the sum is 15,625,312,500,000.
    qint64 tong = 0;
    while (q.next()) {
        Dong d{q.value(0).toInt(), q.value(1).toString(), q.value(2).toLongLong(), q.value(3).toDate(), 6, false};
        // Measures the wrapped name in the 94 mm left inside the padding, with a height too large
        // to limit it, then converts back to millimetres and adds the padding above and below. The
        // padding must match the one chu applies, or the text would wrap at another width than was
        // measured.
        const qreal can = fm.boundingRect(QRectF(0, 0, (95 - 2 * dem) * mm, 1e7), Qt::TextWordWrap, d.ten).height() / mm
                          + 2 * dem;
        d.cao = float(qMax<qreal>(6, can));
        // A row that does not fit moves whole to the next page. The small tolerance keeps rounding
        // errors in the running sum from pushing out a row that ends exactly at the limit.
        if (y + d.cao > than + 1e-6) {
            ++trang;
            y = le + 10;
            d.trangMoi = true;
        }
        y += d.cao;
        tong += d.tien;
        dong.append(d);
    }
    // The 8 mm summary may need a page of its own, which must be counted now because the first
    // footer already prints the total.
    const bool tongTrangMoi = y + 8 > than + 1e-6;
    const int tongTrang = trang + (tongTrangMoi ? 1 : 0);

    QPdfWriter w(tep);
    w.setResolution(int(dpi));
    w.setTitle(QStringLiteral("Danh sách thử"));
    // The layout has no margins, so coordinates count from the sheet's edge. It is set before the
    // painter begins, as the first page starts there.
    w.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(), QPageLayout::Millimeter));
    QPainter p(&w);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QPen vien(Qt::black, 0.2 * mm, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    // x is relative to the left margin, but yo is measured from the top of the sheet, so callers
    // include the top margin in it.
    auto o = [&](qreal x, qreal yo, qreal r, qreal h) { return QRectF((le + x) * mm, yo * mm, r * mm, h * mm); };
    auto chu = [&](const QRectF &hop, int canLe, const QString &s) {
        p.drawText(hop.adjusted(dem * mm, dem * mm, -dem * mm, -dem * mm), canLe, s);
    };
    auto khung = [&](const QRectF &hop) {
        p.setPen(vien);
        p.drawRect(hop);
        // Text is drawn with the current pen, so the border pen must not stay set.
        p.setPen(Qt::black);
    };
    int so = 1;
    auto dauTrang = [&]() {
        p.setFont(tieuDe);
        chu(o(0, le, 180, 8), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, QStringLiteral("Danh sách thử nghiệm"));
        p.setFont(thuong);
    };
    auto chanTrang = [&]() {
        p.setFont(thuong);
        chu(o(0, cao - le - 6, 180, 6), Qt::AlignRight | Qt::AlignTop | Qt::TextWordWrap,
            QStringLiteral("Trang %1/%2").arg(so).arg(tongTrang));
    };
    // The order matters: the footer belongs to the page being left and shows its number, so it is
    // drawn before newPage and before so is raised. dauTrang then leaves the normal font set for
    // the rows.
    auto sangTrang = [&]() {
        chanTrang();
        w.newPage();
        ++so;
        y = le + 10;
        dauTrang();
    };
    // y still holds the end of the first pass and has to start again at the top of the body.
    y = le + 10;
    dauTrang();
    for (const Dong &d : qAsConst(dong)) {
        if (d.trangMoi)
            sangTrang();
        const qreal h = d.cao;
        // Only the name stretches, as in the template.
        const QRectF a = o(0, y, 15, 6), b = o(15, y, 95, h), c = o(110, y, 40, 6), e = o(150, y, 30, 6);
        chu(a, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, QString::number(d.so));
        chu(b, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, d.ten);
        chu(c, Qt::AlignRight | Qt::AlignTop | Qt::TextWordWrap, vi.toString(d.tien));
        chu(e, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, vi.toString(d.ngay, QStringLiteral("dd/MM/yyyy")));
        for (const QRectF &r : {a, b, c, e})
            khung(r);
        y += h;
    }
    if (tongTrangMoi)
        sangTrang();
    // Set after the possible page change, because sangTrang ends with the normal font.
    p.setFont(dam);
    chu(o(0, y + 1, 110, 6), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
        QStringLiteral("Tổng cộng (%1 dòng)").arg(dong.size()));
    chu(o(110, y + 1, 40, 6), Qt::AlignRight | Qt::AlignTop | Qt::TextWordWrap, vi.toString(tong));
    chanTrang();
    *soTrang = so;
    return p.end();
}

// One side in this process: "engine" or "ref"; prints wall and CPU ms, peak KiB, pages, bytes.
int motBen(const QString &ben, const QString &csdl, const QString &tep)
{
    TestSupport::MayChu mc;
    QString loi;
    if (!TestSupport::MayChu::doc(&mc, &loi)
        || !config_sqlconnect::moKetNoi(QLatin1String(QSqlDatabase::defaultConnection), mc.ip(), mc.user, mc.pass,
                                        csdl, &loi)
                .isOpen()) {
        fprintf(stderr, "no database: %s\n", qPrintable(loi));
        return 1;
    }
    Do d;
    QElapsedTimer dongHo;
    // Both clocks start after the connection is open, so logging in is not counted. Loading the
    // template and destroying the engine are, as are the reference's query and measuring.
    const double cpu0 = cpuMs();
    dongHo.start();
    bool ok;
    if (ben == QLatin1String("engine")) {
        LimeReport::ReportEngine engine;
        ok = engine.loadFromString(QString::fromUtf8(kMau)) && engine.printToPDF(tep);
        if (!ok)
            fprintf(stderr, "%s\n", qPrintable(engine.lastError()));
        d.trang = engine.soTrang();
    } else {
        ok = thamChieu(tep, &d.trang);
    }
    d.wallMs = dongHo.nsecsElapsed() / 1e6;
    d.cpuMs = cpuMs() - cpu0;
    d.hwmKb = Bench::dinhBoNhoKb();
    if (!ok)
        return 1;
    // chayBen splits this line at the spaces, so standard output must carry nothing before it;
    // messages go to standard error.
    printf("%.1f %.1f %ld %d %lld\n", d.wallMs, d.cpuMs, d.hwmKb, d.trang, QFileInfo(tep).size());
    return 0;
}

// Runs one side in a child process and reads its five numbers into d. On failure d is left as it
// was.
bool chayBen(const QString &ben, const QString &csdl, const QString &tep, Do *d)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--ben"), ben, csdl, tep});
    // Waits without a time limit, since a large list can take longer than the default of 30
    // seconds.
    if (!p.waitForFinished(-1) || p.exitCode() != 0)
        return false;
    const QStringList s = QString::fromLatin1(p.readAllStandardOutput()).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (s.size() < 5)
        return false;
    *d = Do{s[0].toDouble(), s[1].toDouble(), s[2].toLong(), s[3].toInt(), s[4].trimmed().toLongLong()};
    return true;
}

} // namespace

// Plays two roles: with --ben, a side, a database name and a file (five arguments with the
// program's name) it measures that side and exits; otherwise it builds the data and starts those
// children.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() == 5 && a.at(1) == QLatin1String("--ben"))
        return motBen(a.at(2), a.at(3), a.at(4));

    TestSupport::CsdlThu csdl;
    if (!Bench::taoCsdl(csdl, "bench_report"))
        return 1;
    const int soDong = qEnvironmentVariableIsSet("BENCH_ROWS") ? qEnvironmentVariableIntValue("BENCH_ROWS") : 50000;
    // At least one pair is run, so the medians have a value to work on.
    const int soLan = qEnvironmentVariableIsSet("BENCH_RUNS") ? qMax(1, qEnvironmentVariableIntValue("BENCH_RUNS")) : 3;
    QSqlQuery q;
    q.exec(QStringLiteral("CREATE TABLE BENCH_DONG (SO INT PRIMARY KEY, TEN VARCHAR(200), SO_TIEN BIGINT, NGAY DATE)"));
    // Every seventh name wraps onto a second line.
    q.exec(QStringLiteral("INSERT INTO BENCH_DONG SELECT seq, IF(seq MOD 7 = 0, CONCAT('Phụ tùng xe tải số ', seq, "
                          "' loại dùng cho xe ben và xe đầu kéo nặng, nhập khẩu nguyên chiếc'), "
                          "CONCAT('Phụ tùng xe tải số ', seq)), seq * 12500, "
                          "DATE_ADD('2024-01-01', INTERVAL seq MOD 3000 DAY) FROM seq_1_to_%1")
               .arg(soDong));

    // Removed with both PDFs when main returns; each run overwrites the files of the one before.
    QTemporaryDir tam;
    const QString tepTa = tam.filePath(QStringLiteral("engine.pdf")), tepRef = tam.filePath(QStringLiteral("ref.pdf"));
    QVector<double> tiMem, tiWall, tiCpu;
    Do ta, ref;
    int rc = 0;
    for (int lan = 0; lan < soLan && rc == 0; ++lan) {
        // Alternate which side goes first, so neither always meets a warm server.
        const bool taTruoc = lan % 2 == 0;
        const bool ok = taTruoc ? chayBen(QStringLiteral("engine"), csdl.ten(), tepTa, &ta)
                                      && chayBen(QStringLiteral("ref"), csdl.ten(), tepRef, &ref)
                                : chayBen(QStringLiteral("ref"), csdl.ten(), tepRef, &ref)
                                      && chayBen(QStringLiteral("engine"), csdl.ten(), tepTa, &ta);
        // Equal page counts are the check that both sides laid out the same list; times for
        // different output would not be comparable.
        if (!ok || ta.trang != ref.trang) {
            fprintf(stderr, "run %d failed (pages: engine %d, reference %d)\n", lan + 1, ta.trang, ref.trang);
            rc = 1;
            break;
        }
        // The cast keeps the fraction: both values are integers, and 130,000 / 100,000 would
        // otherwise give 1 instead of 1.3.
        tiMem << double(ta.hwmKb) / ref.hwmKb;
        tiWall << ta.wallMs / ref.wallMs;
        tiCpu << ta.cpuMs / ref.cpuMs;
        printf("run %d (%s first): engine %.0f ms wall %.0f ms CPU %.1f MiB | reference %.0f ms wall %.0f ms CPU "
               "%.1f MiB\n",
               lan + 1, taTruoc ? "engine" : "reference", ta.wallMs, ta.cpuMs, ta.hwmKb / 1024.0, ref.wallMs, ref.cpuMs,
               ref.hwmKb / 1024.0);
    }
    if (rc == 0) {
        const double mem = Bench::trungVi(tiMem), wall = Bench::trungVi(tiWall), cpu = Bench::trungVi(tiCpu);
        printf("%d rows, %d pages to PDF (engine %lld bytes, reference %lld bytes), %d pairs\n", soDong, ta.trang,
               ta.byte, ref.byte, soLan);
        printf("ratio engine/reference (median of pairs): memory %.2fx, wall %.2fx, CPU %.2fx\n", mem, wall, cpu);
        // Judged on memory and wall time; the CPU ratio is only reported. A missed goal does not
        // change the exit code.
        printf("goal (memory <= 1.3x, time <= 1.1x): %s\n", mem <= 1.3 && wall <= 1.1 ? "met" : "NOT met");
    }
    // Reached after a failed pair too, since the loop breaks instead of returning.
    csdl.xoa();
    return rc;
}
