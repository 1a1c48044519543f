// Renders a 1,000-row list to PDF and prints rows per second.
// Needs a server: the QELVO_TEST_DB_HOST/PORT/USER/PASS settings that scripts/test.sh uses.
#include "reportengine.h"
#include "benchsupport.h"
#include "testsupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>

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

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    TestSupport::CsdlThu csdl;
    if (!Bench::taoCsdl(csdl, "bench_report"))
        return 1;
    const int soDong = 1000;
    QSqlQuery q;
    q.exec(QStringLiteral("CREATE TABLE BENCH_DONG (SO INT PRIMARY KEY, TEN VARCHAR(200), SO_TIEN BIGINT, NGAY DATE)"));
    q.exec(QStringLiteral("INSERT INTO BENCH_DONG SELECT seq, CONCAT('Phụ tùng xe tải số ', seq), seq * 12500, "
                          "DATE_ADD('2024-01-01', INTERVAL seq DAY) FROM seq_1_to_%1").arg(soDong));

    QTemporaryDir tam;
    const QString tepPdf = qEnvironmentVariable("BENCH_PDF", tam.filePath(QStringLiteral("bench.pdf")));
    LimeReport::ReportEngine engine;
    int rc = 0;
    if (!engine.loadFromString(QString::fromUtf8(kMau))) {
        fprintf(stderr, "%s\n", qPrintable(engine.lastError()));
        rc = 1;
    } else {
        QElapsedTimer dongHo;
        dongHo.start();
        const bool ok = engine.printToPDF(tepPdf);
        const qint64 ms = qMax<qint64>(1, dongHo.elapsed());
        if (!ok) {
            fprintf(stderr, "%s\n", qPrintable(engine.lastError()));
            rc = 1;
        } else {
            printf("%d rows, %d pages to PDF in %lld ms: %.0f rows/s\n", soDong, engine.soTrang(), ms,
                   soDong * 1000.0 / ms);
        }
    }
    csdl.xoa();
    return rc;
}
