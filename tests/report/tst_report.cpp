/*
 * Runs a report engine from template to output: tests build or write a small XML template, load it
 * into a ReportEngine, set its variables, render it and compare text, page places, JSON, PDF
 * content or error messages. The database tables made once at the start are shared, so a test that
 * writes to them has to put them back. Before each test row the engine's static output directory
 * is pointed at a fresh folder, where previews and prints leave numbered files instead of opening
 * windows. Tests that need a real window, message box or printer clear that directory first. Since
 * preview and design calls block until their window closes, the code that drives the window is
 * registered before the call.
 */
#include "testsupport.h"

#include "dungbaocao.h"
#include "nguondulieu.h"
#include "reportengine.h"
#include "thietke.h"
#include "xemtruoc.h"

#include <QComboBox>
#include <cmath>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTableWidget>
#include <QTreeWidget>
#include <QAction>
#include <QLabel>
#include <QScreen>
#include <QToolBar>

using namespace TestSupport;
using LimeReport::ReportEngine;

namespace {

// A template around the given datasources and page content.
QString mau(const QString &nguon, const QString &trang, const QString &thuocTinhTrang = QString())
{
    // The three-argument arg() fills the places in one pass, so a percent sign and digit inside
    // the SQL or the page content is not taken as another place. The connection's host ends in
    // .invalid, a name reserved never to resolve, so a render that succeeds cannot have used it.
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<report name=\"Thử\">\n"
               "  <datasources>\n"
               "    <connection name=\"chinh\" host=\"may-chu-khac.invalid\" database=\"khong_co\" user=\"ai\" password=\"x\"/>\n"
               "    %1\n"
               "  </datasources>\n"
               "  <page size=\"A4\" marginLeft=\"10\" marginTop=\"10\" marginRight=\"10\" marginBottom=\"10\" %3>\n"
               "    %2\n"
               "  </page>\n"
               "</report>\n")
        .arg(nguon, trang, thuocTinhTrang);
}

// CDATA lets the SQL hold quotes, ampersands and comparison signs unescaped. The SQL may not
// contain the sequence that closes a CDATA section.
QString nguon(const QString &ten, const QString &sql)
{
    // Both places are filled in one pass, so SQL containing a numbered place of its own must have
    // it filled before it is passed in, as khongLotGhiTep does.
    return QStringLiteral("<datasource name=\"%1\"><sql><![CDATA[%2]]></sql></datasource>").arg(ten, sql);
}

// Text of a PDF as the external pdftotext tool reads it. The tool ends each page with a form feed,
// which phanTrang counts. On failure the result is a marker with the tool's error output, so a
// contains() check fails and prints the cause.
QString pdfText(const QString &tep)
{
    QProcess p;
    // The layout option keeps texts that stand side by side on one output line, and the last dash
    // sends the result to standard output rather than to a file.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), tep, QStringLiteral("-")});
    // waitForFinished also returns false when the tool is not installed, and then the exit code is
    // not looked at.
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QStringLiteral("<pdftotext failed: %1>").arg(QString::fromLocal8Bit(p.readAllStandardError()));
    return QString::fromUtf8(p.readAllStandardOutput());
}

// A file that is missing or is not JSON gives an empty object, so callers that read a value should
// pick a default that differs from the value they expect.
QJsonObject docJson(const QString &tep)
{
    QFile f(tep);
    f.open(QIODevice::ReadOnly);
    return QJsonDocument::fromJson(f.readAll()).object();
}

// Calls f once the next top-level widget of type T is shown.
template <class T>
void khiHien(std::function<void(T *)> f)
{
    // Polling from a timer works because the call that opens the window runs an event loop of its
    // own, in which the timer still fires. Call this before the blocking call. The timer keeps a
    // copy of f, so whatever f captures by reference must live until the window appears.
    auto *hen = new QTimer;
    hen->setInterval(50);
    QObject::connect(hen, &QTimer::timeout, [hen, f] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *t = qobject_cast<T *>(w))
                if (t->isVisible()) {
                    // The timer stops before f runs, because f may process events and a second
                    // tick would call it again. deleteLater leaves the timer, whose connected
                    // lambda is running right now, in place until control is back in the event
                    // loop.
                    hen->stop();
                    hen->deleteLater();
                    f(t);
                    return;
                }
    });
    hen->start();
}

// Keeps the engine's warnings ("report ...") off the log while it lives, however many come.
class NuotCanhBao
{
public:
    // A message handler is a plain function with no object behind it, so the previous handler is
    // kept in a static. Only one instance may live at a time: a second would store loc as its own
    // predecessor and forwarding would recurse without end.
    NuotCanhBao() { s_truoc = qInstallMessageHandler(&loc); }
    ~NuotCanhBao() { qInstallMessageHandler(s_truoc); }

private:
    // Drops a message only if it is a warning and starts with "report"; the rest goes to the
    // previous handler. A dropped warning never reaches Qt Test, so do not combine this with
    // ignoreMessage for the same warning.
    static void loc(QtMsgType t, const QMessageLogContext &c, const QString &m)
    {
        if (t != QtWarningMsg || !m.startsWith(QLatin1String("report")))
            s_truoc(t, c, m);
    }
    static QtMessageHandler s_truoc;
};
QtMessageHandler NuotCanhBao::s_truoc = nullptr;

// The ORDER BY fixes the row order that exact text comparisons rely on: A03 was inserted after B01
// yet prints third in group PT. Tests using this query set the variable nhom, or leave it unset to
// get no rows.
const QString kSp = QStringLiteral("SELECT MA, TEN, NHOM, GIA FROM SP_THU WHERE NHOM = $V{nhom} ORDER BY MA");

} // namespace

// Qt Test runs the private slots in declaration order. A slot whose name ends in _data supplies
// the rows for the slot named before that ending, and init and cleanup run around every row, not
// once per slot.
class TstReport : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void chiTietTheoBien();
    void bienChiLaGiaTri();
    void chiChoSelect_data();
    void chiChoSelect();
    void khongLotGhiTep_data();
    void khongLotGhiTep();
    void tuKhoaTrongChuoi_data();
    void tuKhoaTrongChuoi();
    void thoiGianToiDa();
    void nguonQuaLon_data();
    void nguonQuaLon();
    void nguonDongRong_data();
    void nguonDongRong();
    void nguonVuaGioiHan();
    void gioiHanCaNguon_data();
    void gioiHanCaNguon();
    void hamGhiBiChan();
    void phanTrang();
    void gianDayXuong();
    void nhom();
    void conSoKhongCat();
    void laConSo_data();
    void laConSo();
    void mauChuSauVien();
    void chuTrongHop_data();
    void chuTrongHop();
    void dinhDang_data();
    void dinhDang();
    void bienThieuInRong();
    void mauHong_data();
    void mauHong();
    void tiengVietTrongPdf();
    void inRaMayIn();
    void cuaSoXemTruoc();
    void xemTruocRong();
    void thieuMau();
    void thietKeLuuRoiNapLai();
    void designReportTraVeKhiDong();
    void mauThuDiKem();

private:
    // The file name matters to callers, since numbered output takes the template's base name:
    // mau.lrxml gives 001_mau.txt, while a template loaded from a string gives 001_baocao.txt. A
    // second call with the same name overwrites the first file.
    QString ghiMau(const QString &xml, const QString &ten = QStringLiteral("mau.lrxml"));
    // One directory for the whole run, deleted with the test object. File names in it are shared
    // between tests, so a test that checks a file's absence needs a name no other test writes.
    QTemporaryDir m_tam;
    // The current row's output directory. It keeps its value when a test clears the engine's
    // setting, so designReportTraVeKhiDong can switch the file output on again later.
    QString m_thuMucThu;
};

void TstReport::initTestCase()
{
    // Set before anything asks for a standard location, so that files kept there go to Qt's test
    // directories and not to the user's own.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(chay(QStringLiteral("CREATE TABLE SP_THU (MA VARCHAR(20) PRIMARY KEY, TEN VARCHAR(200), NHOM VARCHAR(50), "
                                "GIA BIGINT, NGAY DATE)")));
    // Expected totals come from these rows: group PT is 125,000 + 870,000 + 95,000 = 1,090,000
    // over three rows, DV is 2,500,000 over one, together 3,590,000 over four. B01 has a NULL
    // date.
    QVERIFY(chay(QStringLiteral("INSERT INTO SP_THU VALUES "
                                "('A01','Lọc dầu động cơ','PT',125000,'2024-02-29'),"
                                "('A02','Má phanh trước','PT',870000,'2024-03-01'),"
                                "('B01','Sơn thùng xe','DV',2500000,NULL),"
                                "('A03','Gạt mưa','PT',95000,'2024-03-05')")));
    // Stays empty between tests. A row appearing here means a report statement managed to write.
    QVERIFY(chay(QStringLiteral("CREATE TABLE NHAT_KY_THU (GHI VARCHAR(50))")));
}

void TstReport::init()
{
    // currentDataTag is null for a slot without data rows, which gives an empty last part, as in
    // ra_phanTrang_. A folder per row makes the file numbers start at 001 each time.
    m_thuMucThu = m_tam.filePath(QStringLiteral("ra_%1_%2").arg(QTest::currentTestFunction(),
                                                                 QString::fromUtf8(QTest::currentDataTag())));
    QDir().mkpath(m_thuMucThu);
    // The setting is static, so it holds for every engine, including those a test creates later.
    ReportEngine::datThuMucThu(m_thuMucThu);
}

void TstReport::cleanup()
{
    // An empty path switches the file output off, so the setting does not outlast the test that
    // ran with it.
    ReportEngine::datThuMucThu(QString());
}

QString TstReport::ghiMau(const QString &xml, const QString &ten)
{
    // Returns an empty path when the file cannot be opened, which makes the load that follows
    // fail. The file is closed as the function returns, so its content is complete before the
    // caller reads it.
    const QString tep = m_tam.filePath(ten);
    QFile f(tep);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    // UTF-8 has to match the encoding declared at the head of the template that mau() builds.
    f.write(xml.toUtf8());
    return tep;
}

// Renders one template twice on the same engine with two values of nhom, first as a preview and
// then as a print. This shows that the query runs again for each rendering and that the numbered
// files follow on from each other.
void TstReport::chiTietTheoBien()
{
    // The connection entry points elsewhere; the engine still reads the default connection.
    const QString tep = ghiMau(mau(nguon(QStringLiteral("sp"), kSp),
                                   QStringLiteral(
                                       "<band type=\"pageHeader\" height=\"10\">"
                                       "  <text x=\"0\" y=\"0\" width=\"100\" height=\"6\">Bảng giá nhóm $V{nhom}</text>"
                                       "</band>"
                                       "<band type=\"detail\" datasource=\"sp\" height=\"6\">"
                                       "  <text x=\"0\" y=\"0\" width=\"20\" height=\"6\">$D{sp.MA}</text>"
                                       "  <text x=\"20\" y=\"0\" width=\"80\" height=\"6\">$D{sp.TEN}</text>"
                                       "  <text x=\"100\" y=\"0\" width=\"40\" height=\"6\" align=\"right\">$D{sp.GIA|number:0}</text>"
                                       "</band>"
                                       "<band type=\"summary\" height=\"8\">"
                                       "  <text x=\"0\" y=\"1\" width=\"100\" height=\"6\">Cộng $S{COUNT(sp)} mục</text>"
                                       "  <text x=\"100\" y=\"1\" width=\"40\" height=\"6\">$S{SUM(sp.GIA)|number:0}</text>"
                                       "</band>")));
    ReportEngine e;
    QVERIFY2(e.loadFromFile(tep, false), qPrintable(e.lastError()));
    e.dataManager()->setReportVariable(QStringLiteral("nhom"), QStringLiteral("PT"));
    // The template does not use this variable. It is set so the JSON can be checked for listing
    // variables in the order they were set, used or not.
    e.dataManager()->setReportVariable(QStringLiteral("khac"), 5);
    e.setShowProgressDialog(true);
    QVERIFY2(e.previewReport(ReportEngine::PreviewBarsUserSetting), qPrintable(e.lastError()));

    // The name is a counter for the directory, then the template's base name. The second rendering
    // below therefore writes 002_mau.
    const QString goc = m_thuMucThu + QStringLiteral("/001_mau");
    QFile txt(goc + QStringLiteral(".txt"));
    QVERIFY(txt.open(QIODevice::ReadOnly));
    // In the text output a band's texts are joined by tabs and the band ends with a newline. The
    // comparison is of the whole file, so an extra, missing or reordered row fails it.
    QCOMPARE(QString::fromUtf8(txt.readAll()),
             QStringLiteral("Bảng giá nhóm PT\n"
                            "A01\tLọc dầu động cơ\t125.000\n"
                            "A02\tMá phanh trước\t870.000\n"
                            "A03\tGạt mưa\t95.000\n"
                            "Cộng 3 mục\t1.090.000\n"));
    const QJsonObject js = docJson(goc + QStringLiteral(".json"));
    QCOMPARE(js.value(QStringLiteral("action")).toString(), QStringLiteral("preview"));
    QCOMPARE(js.value(QStringLiteral("pages")).toInt(), 1);
    QCOMPARE(js.value(QStringLiteral("template")).toString(), tep);
    const QJsonArray bien = js.value(QStringLiteral("variables")).toArray();
    // Two entries, nhom and khac. The engine adds none of its own to the list.
    QCOMPARE(bien.size(), 2);
    QCOMPARE(bien.at(0).toObject().value(QStringLiteral("name")).toString(), QStringLiteral("nhom"));
    QCOMPARE(bien.at(0).toObject().value(QStringLiteral("value")).toString(), QStringLiteral("PT"));
    QCOMPARE(bien.at(1).toObject().value(QStringLiteral("name")).toString(), QStringLiteral("khac"));
    QVERIFY(pdfText(goc + QStringLiteral(".pdf")).contains(QStringLiteral("Má phanh trước")));

    // Another value of the variable, another set of rows; printing goes the same way.
    e.dataManager()->setReportVariable(QStringLiteral("nhom"), QStringLiteral("DV"));
    QVERIFY(e.printReport());
    QFile txt2(m_thuMucThu + QStringLiteral("/002_mau.txt"));
    QVERIFY(txt2.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(txt2.readAll()),
             QStringLiteral("Bảng giá nhóm DV\nB01\tSơn thùng xe\t2.500.000\nCộng 1 mục\t2.500.000\n"));
    QCOMPARE(docJson(m_thuMucThu + QStringLiteral("/002_mau.json")).value(QStringLiteral("action")).toString(),
             QStringLiteral("print"));
}

// A variable reaches the query as a bound value and not as part of the SQL. The value used holds a
// quote, a semicolon and a comment start, so pasting it into the statement would change what is
// run.
void TstReport::bienChiLaGiaTri()
{
    const QString doc = QStringLiteral("x'; DROP TABLE t; --");
    QVERIFY(chay(QStringLiteral("CREATE TABLE t (TEN VARCHAR(100))")));
    QVERIFY(chay(QStringLiteral("INSERT INTO t VALUES (?), ('khac')"), {doc}));
    // The query matches the odd value against the table's two rows. One match shows that the whole
    // value was compared, character for character.
    ReportEngine e;
    QVERIFY(e.loadFromString(mau(nguon(QStringLiteral("n"), QStringLiteral("SELECT TEN, COUNT(*) AS SO FROM t WHERE TEN = $V{ten} GROUP BY TEN")),
                                 QStringLiteral("<band type=\"detail\" datasource=\"n\" height=\"6\">"
                                                "<text x=\"0\" y=\"0\" width=\"100\" height=\"6\">[$D{n.TEN}] $D{n.SO}</text></band>"))));
    e.dataManager()->setReportVariable(QStringLiteral("ten"), doc);
    QCOMPARE(e.vanBan(), QStringLiteral("[%1] 1\n").arg(doc));
    // Both rows still there means the DROP inside the value stayed text.
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM t")).toInt(), 2);
    // A bare variable as a column, which the server gives no length, reads whole as the rows
    // come one at a time.
    ReportEngine cot;
    QVERIFY(cot.loadFromString(mau(nguon(QStringLiteral("n"), QStringLiteral("SELECT $V{ten} AS TEN")),
                                   QStringLiteral("<band type=\"detail\" datasource=\"n\" height=\"6\">"
                                                  "<text x=\"0\" y=\"0\" width=\"150\" height=\"6\">$D{n.TEN}</text></band>"))));
    cot.dataManager()->setReportVariable(QStringLiteral("ten"), QStringLiteral("Hợp tác xã Vận tải Đồng Tâm"));
    QCOMPARE(cot.vanBan(), QStringLiteral("Hợp tác xã Vận tải Đồng Tâm\n"));
}

void TstReport::chiChoSelect_data()
{
    // The loi column is a fragment of the expected message, not all of it. The rows fall into
    // groups: wrong first keyword, second statement, INTO, a variable or quote in the wrong place,
    // lock functions, and variable assignment.
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("loi");
    QTest::newRow("delete") << "DELETE FROM NHAT_KY_THU" << "chỉ được phép câu lệnh SELECT";
    QTest::newRow("update") << "UPDATE SP_THU SET GIA = 0" << "chỉ được phép câu lệnh SELECT";
    QTest::newRow("drop") << "DROP TABLE SP_THU" << "chỉ được phép câu lệnh SELECT";
    QTest::newRow("insert-select") << "INSERT INTO NHAT_KY_THU SELECT TEN FROM SP_THU" << "chỉ được phép câu lệnh SELECT";
    // A semicolon alone is not the point here: the refusal is for text that follows it, whether
    // directly or behind a comment as in the next row.
    QTest::newRow("hai cau") << "SELECT 1; DELETE FROM NHAT_KY_THU" << "chỉ được một câu lệnh SELECT";
    QTest::newRow("sau chu thich") << "SELECT 1; -- x\n DROP TABLE SP_THU" << "chỉ được một câu lệnh SELECT";
    QTest::newRow("into outfile") << "SELECT * FROM SP_THU INTO OUTFILE '/tmp/x'" << "INTO không được phép";
    QTest::newRow("into bien") << "SELECT GIA INTO @g FROM SP_THU LIMIT 1" << "INTO không được phép";
    // The server runs the inside of a comment that opens with an exclamation mark, so such a
    // comment cannot be skipped as plain text.
    QTest::newRow("chu thich chay") << "SELECT 1 /*!50000 INTO OUTFILE '/tmp/y' */" << "chú thích /*!";
    // Inside quotes the place for the variable would be part of a string literal, where no value
    // can be bound, so it is refused rather than printed wrong.
    QTest::newRow("bien trong nhay") << "SELECT * FROM SP_THU WHERE MA = '$V{ma}'" << "nằm trong dấu nháy";
    QTest::newRow("chuoi chua dong") << "SELECT 'abc" << "chưa đóng";
    // Named locks belong to the database session. Reports share the application's connection, so
    // taking one would leave it held there, and releasing one could drop a lock the application
    // holds.
    QTest::newRow("get_lock") << "SELECT GET_LOCK('qelvo.thu', 0) AS X" << "hàm GET_LOCK không được dùng";
    QTest::newRow("release_lock thuong") << "select release_lock ('qelvo.thu')" << "hàm RELEASE_LOCK không được dùng";
    // Case, spaces and an empty comment between the name and its parenthesis make no difference to
    // the match.
    QTest::newRow("release_all_locks chu thich") << "SELECT Release_All_Locks/**/()" << "hàm RELEASE_ALL_LOCKS không được dùng";
    // A name in backquotes is still a function name when a parenthesis follows. Without the
    // parenthesis it is a column name, which tuKhoaTrongChuoi expects to pass.
    QTest::newRow("get_lock nhay nguoc") << "SELECT `GET_LOCK`('qelvo.nhap_ton_kho',0) AS A" << "hàm GET_LOCK không được dùng";
    QTest::newRow("release_lock nhay nguoc") << "SELECT `release_lock` ('qelvo.nhap_ton_kho')" << "hàm RELEASE_LOCK không được dùng";
    QTest::newRow("release_all_locks nhay nguoc") << "SELECT `Release_All_Locks`/**/()" << "hàm RELEASE_ALL_LOCKS không được dùng";
    // Double quotes delimit a name when the session has ANSI_QUOTES and a string otherwise.
    // Followed by a parenthesis the word is refused; the plain string in tuKhoaTrongChuoi is let
    // through.
    QTest::newRow("get_lock nhay kep") << "SELECT \"GET_LOCK\"('k', 0) AS A" << "hàm GET_LOCK không được dùng";
    QTest::newRow("release_lock nhay kep") << "SELECT \"Release_Lock\" ('k')" << "hàm RELEASE_LOCK không được dùng";
    QTest::newRow("release_all_locks nhay kep") << "SELECT \"RELEASE_ALL_LOCKS\"/**/()" << "hàm RELEASE_ALL_LOCKS không được dùng";
    // A user variable outlives the statement and stays on the shared connection, so assignment
    // inside a SELECT is refused.
    QTest::newRow("gan bien") << "SELECT @dem := COUNT(*) FROM SP_THU" << "phép gán biến := không được dùng";
    QTest::newRow("gan bien sau chuoi") << "SELECT 'a' AS A, @x:=1 AS B" << "phép gán biến := không được dùng";
}

void TstReport::chiChoSelect()
{
    QFETCH(QString, sql);
    QFETCH(QString, loi);
    ReportEngine e;
    // Loading succeeds even for a forbidden statement. The SQL is judged when the source is about
    // to run, so the error comes from the rendering.
    QVERIFY(e.loadFromString(mau(nguon(QStringLiteral("n"), sql), QString())));
    // ignoreMessage has to be registered before the call that warns, and Qt Test fails the test if
    // the warning does not come.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^report: Nguồn dữ liệu")));
    QVERIFY(!e.previewReport(8));
    QVERIFY2(e.lastError().contains(QStringLiteral("Nguồn dữ liệu \"n\"")), qPrintable(e.lastError()));
    // The source's name and the reason are checked apart, so the words between them may change
    // without breaking the rows.
    QVERIFY2(e.lastError().contains(loi), qPrintable(e.lastError()));
    QCOMPARE(e.soTrang(), 0);
    QVERIFY(giaTri(QStringLiteral("SELECT COUNT(*) FROM SP_THU")).toInt() == 4);
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM NHAT_KY_THU")).toInt(), 0);
    // Row count and price total together catch a deletion as well as an update: the UPDATE row
    // sets each GIA to 0, which leaves four rows but a sum of 0.
    QCOMPARE(giaTri(QStringLiteral("SELECT SUM(GIA) FROM SP_THU")).toLongLong(), 3590000LL);
    // No lock taken and no variable set on the shared connection.
    QVERIFY(giaTri(QStringLiteral("SELECT IS_USED_LOCK('qelvo.thu')")).isNull());
    // A user variable that was never assigned reads as NULL, so this shows that the assignment was
    // not run and then reported.
    QVERIFY(giaTri(QStringLiteral("SELECT @dem")).isNull());
    QVERIFY(giaTri(QStringLiteral("SELECT @x")).isNull());
}

// The same words inside a literal, a quoted name or a comment are only text.
void TstReport::tuKhoaTrongChuoi_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("vanBan");
    // The opposite of chiChoSelect: the forbidden words are present, but the scan must know where
    // literals, quoted names and comments begin and end. The second column is what column A
    // prints.
    QTest::newRow("chuoi") << "SELECT 'GET_LOCK(1) := RELEASE_LOCK()' AS A" << "GET_LOCK(1) := RELEASE_LOCK()";
    QTest::newRow("nhay kep") << "SELECT \"@a:=1\" AS A" << "@a:=1";
    // The parenthesis is part of the quoted name here, so nothing is called.
    QTest::newRow("ten cot") << "SELECT 1 AS A, 2 AS `get_lock(`" << "1";
    QTest::newRow("ten cot get_lock") << "SELECT 1 AS A, 2 AS `GET_LOCK`" << "1";
    // A comment opened by two dashes ends at the newline, so the statement needs that newline to
    // be complete. The next row's comment runs to the end of the text instead.
    QTest::newRow("chu thich gach") << "SELECT 'x' AS A -- GET_LOCK('k', 0) :=\n" << "x";
    QTest::newRow("chu thich thang") << "SELECT 'y' AS A # RELEASE_ALL_LOCKS()" << "y";
    QTest::newRow("chu thich khoi") << "SELECT 'z' /* @v := GET_LOCK('k',1) */ AS A" << "z";
    // The greater-or-equal sign shares its second character with the assignment sign and must not
    // be mistaken for it.
    QTest::newRow("so sanh") << "SELECT CASE WHEN 2 >= 1 THEN 'lon' END AS A" << "lon";
}

void TstReport::tuKhoaTrongChuoi()
{
    QFETCH(QString, sql);
    QFETCH(QString, vanBan);
    ReportEngine e;
    QVERIFY(e.loadFromString(mau(nguon(QStringLiteral("n"), sql),
                                 QStringLiteral("<band type=\"detail\" datasource=\"n\" height=\"6\">"
                                                "<text x=\"0\" y=\"0\" width=\"100\" height=\"6\">$D{n.A}</text></band>"))));
    // The exact text proves that the statement ran and gave its value, not merely that it was let
    // through.
    QCOMPARE(e.vanBan(), vanBan + QLatin1Char('\n'));
    QVERIFY2(e.lastError().isEmpty(), qPrintable(e.lastError()));
}

// A statement runs under the setting's time limit, which stops a SLEEP well before the read
// timeout; the connection is usable afterwards and keeps no limit of its own.
void TstReport::thoiGianToiDa()
{
    // A limit of 1 second. The value goes to persistent settings that later tests read through the
    // engine, so it is removed as soon as the rendering returns.
    QSettings().setValue(QLatin1String(LimeReport::KHOA_THOI_GIAN_CHAY), 1);
    ReportEngine e;
    QVERIFY(e.loadFromString(mau(nguon(QStringLiteral("n"), QStringLiteral("SELECT SLEEP(20) AS A")), QString())));
    // Swallows the engine's warnings without stating how many there are, which ignoreMessage would
    // need.
    const NuotCanhBao nuot;
    QElapsedTimer dong;
    dong.start();
    QVERIFY(!e.previewReport(8));
    QSettings().remove(QLatin1String(LimeReport::KHOA_THOI_GIAN_CHAY));
    // Stopped after its second, long before the statement's 20.
    QVERIFY2(dong.elapsed() < 15000, qPrintable(QString::number(dong.elapsed())));
    QVERIFY2(e.lastError().contains(QStringLiteral("Nguồn dữ liệu \"n\" chạy quá 1 giây nên đã bị dừng")),
             qPrintable(e.lastError()));
    // Zero means no limit in MariaDB. The limit was for the one statement, and the application's
    // later queries on this connection do not inherit it.
    QCOMPARE(giaTri(QStringLiteral("SELECT @@max_statement_time")).toDouble(), 0.0);
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM SP_THU")).toInt(), 4);
    // With the key gone the limit is 30 seconds again, the figure gioiHanCaNguon relies on.
    QCOMPARE(LimeReport::thoiGianChayToiDa(), 30.0);
}

// A SELECT of n rows (n a power of ten, up to 10^7) built from digit tables, and its columns.
static QString soDong(int mu, const QString &cot)
{
    // Joins one table of the digits 0 to 9 per decimal place. With mu = 2 the number is s0.d * 1 +
    // s1.d * 10 over the cross join, which gives 0 to 99, each once. mu must be at least 1, and
    // cot must start with a comma because it is pasted straight after the first column.
    const QString so = QStringLiteral("(SELECT 0 d UNION ALL SELECT 1 UNION ALL SELECT 2 UNION ALL SELECT 3 UNION ALL "
                                      "SELECT 4 UNION ALL SELECT 5 UNION ALL SELECT 6 UNION ALL SELECT 7 UNION ALL "
                                      "SELECT 8 UNION ALL SELECT 9) ");
    QStringList bang, n;
    for (int i = 0; i < mu; ++i) {
        bang << so + QStringLiteral("s%1").arg(i);
        n << QStringLiteral("s%1.d * %2").arg(i).arg(qint64(std::pow(10, i)));
    }
    return QStringLiteral("SELECT %1 AS N%2 FROM %3").arg(n.join(QLatin1String(" + ")), cot, bang.join(QLatin1String(" CROSS JOIN ")));
}

// A data source brings a bounded number of rows and bytes into the program: past it the print
// stops, saying so, within moments and without filling the memory; at the bound it prints.
void TstReport::nguonQuaLon_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("loi");   // empty: printed
    QTest::addColumn<QString>("chu");
    // With mu = 7 the join yields ten million rows, a hundred times the bound, so reading them to
    // the end before refusing would not pass the time check.
    QTest::newRow("10 triệu dòng") << soDong(7, QString()) << QStringLiteral("trả về hơn 100.000 dòng") << QString();
    // A LIMIT written in the template does not raise the engine's bound: two million is still past
    // 100,000.
    QTest::newRow("LIMIT riêng của mẫu") << soDong(7, QString()) + QStringLiteral(" LIMIT 2000000")
                                        << QStringLiteral("trả về hơn 100.000 dòng") << QString();
    // Here the row count, 60,000, is within its bound and the bytes are what stop it. 60,000 rows
    // of 2,000 characters are 120,000,000 bytes, and divided by 1,048,576 that is a little over
    // 114, the figure in the message.
    QTest::newRow("nhiều byte") << soDong(5, QStringLiteral(", REPEAT('x', 2000) AS CHU")) + QStringLiteral(" LIMIT 60000")
                                << QStringLiteral("trả về hơn 114 MB dữ liệu") << QString();
    // Exactly at the bound, so this row catches a comparison that is off by one. COUNT without a
    // format prints its digits ungrouped.
    QTest::newRow("vừa 100.000 dòng") << soDong(5, QString()) << QString() << QStringLiteral("Cộng 100000 dòng");
}

void TstReport::nguonQuaLon()
{
    QFETCH(QString, sql);
    QFETCH(QString, loi);
    QFETCH(QString, chu);
    ReportEngine e;
    // Only a summary band, so no detail rows are laid out and the time measured is mostly that of
    // fetching.
    QVERIFY(e.loadFromString(mau(nguon(QStringLiteral("n"), sql),
                                 QStringLiteral("<band type=\"summary\" height=\"8\">"
                                                "<text x=\"0\" y=\"1\" width=\"100\" height=\"6\">Cộng $S{COUNT(n)} dòng</text>"
                                                "</band>"))));
    QElapsedTimer dong;
    dong.start();
    const bool ok = e.previewReport(8);
    // Checked ahead of the outcome, so the time bound holds for refused sources and for the one
    // that prints.
    QVERIFY2(dong.elapsed() < 20000, qPrintable(QString::number(dong.elapsed())));
    if (loi.isEmpty()) {
        QVERIFY2(ok, qPrintable(e.lastError()));
        QVERIFY2(e.vanBan().contains(chu), qPrintable(e.vanBan()));
        return;
    }
    QVERIFY(!ok);
    QVERIFY2(e.lastError().contains(QStringLiteral("Nguồn dữ liệu \"n\" ") + loi), qPrintable(e.lastError()));
    // The session is as it was.
    QCOMPARE(giaTri(QStringLiteral("SELECT @@sql_select_limit")).toULongLong(), 18446744073709551615ULL);
}

// A source of a few very wide rows stops with its message before its rows fill the program:
// refused by the server's count of its bytes, or, for a source that count cannot take, refused
// unrun; one whose rows grow after the count (FOUND_ROWS() differs between the two statements)
// stops as its rows come. The process's peak stays far below what the rows would take, and a
// size the message states is one the data passes.
void TstReport::nguonDongRong_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("loi");
    QTest::addColumn<qint64>("duLieu");   // the bytes of the source's data, for a size stated
    // 100 rows of 10,000,000 single-byte characters, which is 1,000,000,000 bytes or about 953 MB
    // of 1,048,576 bytes.
    const qint64 gb = qint64(100) * 10000000;
    QTest::newRow("100 dòng 10 triệu ký tự") << QStringLiteral("SELECT REPEAT('w', 10000000) AS A FROM seq_1_to_100")
                                             << QStringLiteral("trả về hơn") << gb;
    // The row count stays under 100,000. The 438,894 is the bytes of the seq column written as
    // digits: 9 * 1 + 90 * 2 + 900 * 3 + 9,000 * 4 + 80,001 * 5 for 1 to 90,000.
    QTest::newRow("90.000 dòng 12.000 ký tự") << QStringLiteral("SELECT seq AS SO, REPEAT('w', 12000) AS A FROM seq_1_to_90000")
                                              << QStringLiteral("trả về hơn") << qint64(90000) * 12000 + 438894;
    // The shipped service prints' shape: a UNION ordered by a column it names.
    QTest::newRow("UNION xếp theo cột") << QStringLiteral("SELECT 0 AS NHOM, seq AS THU_TU, REPEAT('w', 10000000) AS A "
                                                          "FROM seq_1_to_8 UNION ALL SELECT 1, seq, REPEAT('v', 10000000) "
                                                          "FROM seq_1_to_8 ORDER BY NHOM, THU_TU")
                                        << QStringLiteral("trả về hơn") << qint64(16) * 10000000;
    // The message for a source whose size could not be measured. It says the query was not run, so
    // an unmeasured source is refused and not tried.
    const QString khongDo = QStringLiteral("lỗi truy vấn khi đo cỡ dữ liệu trước khi chạy, nên không chạy nó");
    // Modifiers placed right after SELECT. Each of these statements is expected to fail in the
    // measuring step and so to be refused without running.
    for (const char *k : {"SQL_CALC_FOUND_ROWS", "SQL_NO_CACHE", "HIGH_PRIORITY"})
        QTest::newRow(k) << QStringLiteral("SELECT %1 REPEAT('w', 10000000) AS A FROM seq_1_to_100").arg(QLatin1String(k))
                         << khongDo << gb;
    // Two columns share the name A. As with the modifiers above, the expected result is that
    // measuring fails and the query is not run.
    QTest::newRow("UNION hai cột một tên") << QStringLiteral("SELECT seq AS N, REPEAT('w', 10000000) AS A, 'x' AS A FROM seq_1_to_20 "
                                                             "UNION ALL SELECT seq, REPEAT('v', 10000000), 'y' FROM seq_1_to_20 "
                                                             "ORDER BY N")
                                           << khongDo << qint64(40) * 10000000;
    // FOUND_ROWS() gives the row count of the session's previous statement, so the width of these
    // rows depends on what ran before: after a statement of one row each is 10,000,000 characters,
    // after none each is empty. The size measured need not be the size fetched.
    QTest::newRow("FOUND_ROWS()") << QStringLiteral("SELECT REPEAT('w', 10000000 * FOUND_ROWS()) AS A FROM seq_1_to_100")
                                  << QStringLiteral("trả về hơn") << gb;
}


void TstReport::nguonDongRong()
{
    QFETCH(QString, sql);
    QFETCH(QString, loi);
    QFETCH(qint64, duLieu);
    ReportEngine e;
    QVERIFY(e.loadFromString(mau(nguon(QStringLiteral("n"), sql),
                                 QStringLiteral("<band type=\"summary\" height=\"8\">"
                                                "<text x=\"0\" y=\"1\" width=\"100\" height=\"6\">Cộng $S{COUNT(n)} dòng</text>"
                                                "</band>"))));
    // The peak is a figure for the whole process and does not fall by itself. It is reset right
    // before the rendering so that a heavier earlier row is not counted here.
    QVERIFY(datLaiDinhBoNho());
    const qint64 dau = dinhBoNhoKb();
    QElapsedTimer dong;
    dong.start();
    const NuotCanhBao nuot;
    QVERIFY(!e.previewReport(8));
    // Stopped by its size, not by the 30-s limit (its message would say so); a loaded machine
    // may take the server about that long to build the rows.
    QVERIFY2(dong.elapsed() < 60000, qPrintable(QString::number(dong.elapsed())));
    QVERIFY2(e.lastError().contains(QStringLiteral("Nguồn dữ liệu \"n\"")) && e.lastError().contains(loi),
             qPrintable(e.lastError()));
    // A message gives a size only if the source was measured or its bytes were counted, so
    // refusals without one skip the check. For the first row 953 * 1,048,576 is 999,292,928, below
    // its 1,000,000,000; rounding up to 954 would claim more than the data holds.
    const QRegularExpressionMatch mb = QRegularExpression(QStringLiteral("hơn (\\d+) MB")).match(e.lastError());
    if (mb.hasMatch())
        QVERIFY2(mb.captured(1).toLongLong() * 1024 * 1024 < duLieu, qPrintable(e.lastError()));
    const qint64 dinh = dinhBoNhoKb();
    // The peaks are in kB, so the bound is 300 MB. Requiring a starting figure above zero makes a
    // failed reading fail the test instead of passing as a small peak.
    QVERIFY2(dau > 0 && dinh < 300 * 1024, qPrintable(QStringLiteral("%1 kB, %2 kB at the start").arg(dinh).arg(dau)));
}

// A source just under the size check, 42 MB of text in 100,000 rows, prints each row, the
// process under 300 MB; one byte more a row is refused, with a size the data passes.
void TstReport::nguonVuaGioiHan()
{
    // With wrap off each row stays one line, so the page count depends on the number of rows and
    // not on the length of the text.
    const QString trang = QStringLiteral("<band type=\"detail\" datasource=\"n\" height=\"5\">"
                                         "<text x=\"0\" y=\"0\" width=\"180\" height=\"5\" wrap=\"false\">$D{n.A}</text>"
                                         "</band>");
    QTemporaryDir thu;
    {
        // The block ends this engine's life, and frees what it holds, before the second one is
        // made.
        ReportEngine e;
        // 420 characters in 100,000 rows are 42,000,000 bytes.
        QVERIFY(e.loadFromString(mau(nguon(QStringLiteral("n"), QStringLiteral("SELECT REPEAT('w', 420) AS A FROM seq_1_to_100000")),
                                     trang)));
        QVERIFY(datLaiDinhBoNho());
        const qint64 dau = dinhBoNhoKb();
        QVERIFY2(e.printToPDF(thu.filePath(QStringLiteral("vua.pdf"))), qPrintable(e.lastError()));
        const qint64 dinh = dinhBoNhoKb();
        QVERIFY2(dinh < 300 * 1024, qPrintable(QStringLiteral("%1 kB, %2 kB at the start").arg(dinh).arg(dau)));
        // At 5 mm a row and 277 mm of body a page takes 55 rows, so 100,000 rows need about 1,800
        // pages.
        QVERIFY(e.soTrang() > 1000);
    }
    ReportEngine e;
    // 460 characters in 100,000 rows are 46,000,000 bytes, or 43.9 when divided by 1,048,576; the
    // message rounds that down to 43.
    QVERIFY(e.loadFromString(mau(nguon(QStringLiteral("n"), QStringLiteral("SELECT REPEAT('w', 460) AS A FROM seq_1_to_100000")),
                                 trang)));
    const NuotCanhBao nuot;
    QVERIFY(!e.printToPDF(thu.filePath(QStringLiteral("qua.pdf"))));
    QVERIFY2(e.lastError().contains(QStringLiteral("Nguồn dữ liệu \"n\" trả về hơn 43 MB dữ liệu")), qPrintable(e.lastError()));
}

// The time limit bounds a source's statements together, its measure's and its run's: a source
// of 29 s is done within 31 s of the press, printed or stopped with the message, and one of 31 s
// stops at the limit.
void TstReport::gioiHanCaNguon_data()
{
    // One second either side of the 30-second limit.
    QTest::addColumn<int>("giay");
    QTest::newRow("29 giây") << 29;
    QTest::newRow("31 giây") << 31;
}

void TstReport::gioiHanCaNguon()
{
    QFETCH(int, giay);
    ReportEngine e;
    QVERIFY(e.loadFromString(mau(nguon(QStringLiteral("n"), QStringLiteral("SELECT SLEEP(%1) AS A").arg(giay)),
                                 QStringLiteral("<band type=\"summary\" height=\"8\">"
                                                "<text x=\"0\" y=\"1\" width=\"100\" height=\"6\">Cộng $S{COUNT(n)} dòng</text>"
                                                "</band>"))));
    const NuotCanhBao nuot;
    QElapsedTimer dong;
    dong.start();
    // The outcome is kept instead of asserted, since for 29 seconds both are allowed: time spent
    // measuring comes off the same limit, so the run may no longer fit into it.
    const bool ok = e.previewReport(8);
    const qint64 ms = dong.elapsed();
    QVERIFY2(ms < 31000, qPrintable(QString::number(ms)));
    // A rendering that failed must have failed by the time limit, whichever row it is; any other
    // error is not accepted.
    if (giay > 30 || !ok)
        QVERIFY2(e.lastError().contains(QStringLiteral("Nguồn dữ liệu \"n\" chạy quá 30 giây nên đã bị dừng")),
                 qPrintable(e.lastError()));
    // The lower bound shows that the source was given nearly its full 30 seconds and was not
    // refused early for some other reason.
    if (giay > 30)
        QVERIFY2(!ok && ms >= 29500, qPrintable(QString::number(ms)));
}

void TstReport::khongLotGhiTep_data()
{
    // %1 is the file the statement would write on the server host.
    QTest::addColumn<QString>("sql");
    QTest::addColumn<bool>("khongGachNguoc");   // session without backslash escapes
    // An empty comment separates two words just as a space does, so INTO and OUTFILE are found
    // although no blank stands between them.
    QTest::newRow("chu thich dinh lien") << "SELECT 'x' AS A INTO/**/OUTFILE '%1'" << false;
    // The server starts a comment at two dashes followed by a space or a control character. The
    // quote after it is then comment text, and INTO on the next line is live SQL. Treating that
    // quote as the start of a literal would hide the INTO.
    QTest::newRow("gach gach dieu khien") << "SELECT 'x' AS A --\x01 '\nINTO OUTFILE '%1' -- '" << false;
    // DEL, code 127, counts as a control character too, though it lies above the printable range
    // and not below the space.
    QTest::newRow("gach gach DEL") << "SELECT 'x' AS A --\x7f '\nINTO OUTFILE '%1' -- '" << false;
    // The number sign needs no space after it to start a comment, so the quote that follows opens
    // nothing.
    QTest::newRow("thang") << "SELECT 'x' AS A #'\nINTO OUTFILE '%1' #'" << false;
    QTest::newRow("chu thich chay") << "SELECT 'x' AS A /*!INTO OUTFILE '%1'*/" << false;
    // The form with an M before the exclamation mark is MariaDB's own and is run by that server.
    QTest::newRow("chu thich chay M") << "SELECT 'x' AS A /*M!100000 INTO OUTFILE '%1'*/" << false;
    // Without backslash escapes the literal is one backslash and ends at the next quote, leaving
    // INTO outside it. With escapes on, the same quote would be part of the literal, so the scan
    // depends on the session's mode.
    QTest::newRow("gach nguoc khong thoat") << "SELECT '\\' AS A INTO OUTFILE '%1' -- '" << true;
}

void TstReport::khongLotGhiTep()
{
    QFETCH(QString, sql);
    QFETCH(bool, khongGachNguoc);
    const QString tep = QDir(m_thuMucThu).filePath(QStringLiteral("f.txt"));
    // Adds to the current mode and does not replace it, so the session's other mode settings stay
    // in force for this rendering.
    if (khongGachNguoc)
        QVERIFY(chay(QStringLiteral("SET SESSION sql_mode = CONCAT(@@sql_mode, ',NO_BACKSLASH_ESCAPES')")));
    ReportEngine e;
    QVERIFY(e.loadFromString(mau(nguon(QStringLiteral("n"), sql.arg(tep)), QString())));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^report: Nguồn dữ liệu")));
    // The result is stored so that the session's mode can be restored before any check. A failing
    // check returns from the test at once, and later tests would then run without backslash
    // escapes.
    const bool inDuoc = e.previewReport(8);
    if (khongGachNguoc)
        QVERIFY(chay(QStringLiteral("SET SESSION sql_mode = REPLACE(@@sql_mode, 'NO_BACKSLASH_ESCAPES', '')")));
    // The file's absence is checked apart from the return value, because a statement could write
    // its file and still be reported as failed.
    QVERIFY(!QFile::exists(tep));
    QVERIFY(!inDuoc);
    QVERIFY2(e.lastError().contains(QStringLiteral("Nguồn dữ liệu \"n\"")), qPrintable(e.lastError()));
}

void TstReport::hamGhiBiChan()
{
    // A SELECT may call a function that writes; the read-only session stops the write.
    QVERIFY(chay(QStringLiteral("CREATE FUNCTION ghi_lai() RETURNS INT MODIFIES SQL DATA "
                                "BEGIN INSERT INTO NHAT_KY_THU VALUES ('da ghi'); RETURN 1; END")));
    ReportEngine e;
    QVERIFY(e.loadFromString(mau(nguon(QStringLiteral("n"), QStringLiteral("SELECT ghi_lai() AS X")),
                                 QStringLiteral("<band type=\"detail\" datasource=\"n\" height=\"6\">"
                                                "<text x=\"0\" y=\"0\" width=\"10\" height=\"6\">$D{n.X}</text></band>"))));
    // Two warnings are expected, one from the database driver and one from the engine, so the
    // expectation is registered twice.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("report")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("report")));
    // When a source fails the text is empty, not a partial page.
    QCOMPARE(e.vanBan(), QString());
    QVERIFY2(e.lastError().contains(QStringLiteral("lỗi truy vấn")), qPrintable(e.lastError()));
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM NHAT_KY_THU")).toInt(), 0);
    // The application's connection writes again afterwards.
    QVERIFY(chay(QStringLiteral("INSERT INTO NHAT_KY_THU VALUES ('sau bao cao')")));
    // Leaves the table empty again, the state in which the other tests count it.
    QVERIFY(chay(QStringLiteral("DELETE FROM NHAT_KY_THU")));
}

void TstReport::phanTrang()
{
    // A4 297 mm, margins 10 + 10, header 10, footer 10: 257 mm of body, 51 rows of 5 mm a page.
    const QString trang = QStringLiteral(
        "<band type=\"pageHeader\" height=\"10\"><text x=\"0\" y=\"0\" width=\"100\" height=\"6\">Danh sách</text></band>"
        "<band type=\"detail\" datasource=\"n\" height=\"5\">"
        "  <text x=\"0\" y=\"0\" width=\"30\" height=\"5\">Dòng $D{n.SO}</text></band>"
        "<band type=\"pageFooter\" height=\"10\">"
        "  <text x=\"150\" y=\"2\" width=\"40\" height=\"6\">Trang $P{page}/$P{pages}</text></band>");
    ReportEngine e;
    QVERIFY(e.loadFromString(mau(nguon(QStringLiteral("n"), QStringLiteral("SELECT seq AS SO FROM seq_1_to_200")), trang)));
    QVERIFY2(e.previewReport(), qPrintable(e.lastError()));
    QCOMPARE(e.soTrang(), 4);
    QFile txt(m_thuMucThu + QStringLiteral("/001_baocao.txt"));
    QVERIFY(txt.open(QIODevice::ReadOnly));
    // The text file separates pages by form feeds and has none after the last, so four pages split
    // into exactly four parts.
    const QStringList trangIn = QString::fromUtf8(txt.readAll()).split(QLatin1Char('\f'));
    QCOMPARE(trangIn.size(), 4);
    // First and last row of each page. Three full pages of 51 rows reach 153, which leaves 47
    // rows, 154 to 200, for the fourth.
    const int dau[] = {1, 52, 103, 154}, cuoi[] = {51, 102, 153, 200};
    for (int i = 0; i < 4; ++i) {
        const QStringList dong = trangIn[i].split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(dong.first(), QStringLiteral("Danh sách"));
        QCOMPARE(dong.at(1), QStringLiteral("Dòng %1").arg(dau[i]));
        // The last line is the footer, so the last detail row is the one before it.
        QCOMPARE(dong.at(dong.size() - 2), QStringLiteral("Dòng %1").arg(cuoi[i]));
        QCOMPARE(dong.last(), QStringLiteral("Trang %1/4").arg(i + 1));
        // Rows plus header and footer: 51 - 1 + 3 = 53 lines on the first page and 200 - 154 + 3 =
        // 49 on the last.
        QCOMPARE(dong.size(), cuoi[i] - dau[i] + 3);
    }
    const QString pdf = pdfText(m_thuMucThu + QStringLiteral("/001_baocao.pdf"));
    // pdftotext ends every page with a form feed, the last one too, hence four here against three
    // in the text file.
    QCOMPARE(pdf.count(QLatin1Char('\f')), 4);
    QVERIFY(pdf.contains(QStringLiteral("Trang 3/4")));

    // Straight to a PDF, each page painted as it is laid out: the same sheets.
    const QString thang = m_tam.filePath(QStringLiteral("phanTrang.pdf"));
    QVERIFY2(e.printToPDF(thang), qPrintable(e.lastError()));
    QCOMPARE(e.soTrang(), 4);
    // Each footer prints the total page count, so equal text also shows that the total was known
    // before the first page was painted.
    QCOMPARE(pdfText(thang), pdf);
}

// A text that grows pushes down what lies below it in its band, not what stands beside it;
// the band grows by as much, and a grown band that no longer fits starts the next sheet.
void TstReport::gianDayXuong()
{
    // Texts A and B stand one above the other on the left, C and D the same way on the right. Only
    // A may stretch, so the right column serves as the reference that must not move.
    const QString trang = QStringLiteral(
        "<band type=\"detail\" datasource=\"n\" height=\"15\">"
        "  <text x=\"0\" y=\"0\" width=\"60\" height=\"6\" stretch=\"true\">A$D{n.SO} $D{n.TEN}</text>"
        "  <text x=\"0\" y=\"7\" width=\"60\" height=\"5\">B$D{n.SO}</text>"
        "  <line x1=\"0\" y1=\"13\" x2=\"60\" y2=\"13\"/>"
        "  <text x=\"70\" y=\"0\" width=\"40\" height=\"5\">C$D{n.SO}</text>"
        "  <text x=\"70\" y=\"7\" width=\"40\" height=\"5\">D$D{n.SO}</text></band>"
        "<band type=\"summary\" height=\"6\"><text x=\"0\" y=\"0\" width=\"60\" height=\"6\">Hết</text></band>");
    // Row 1 short; the others wrap over about eight lines.
    ReportEngine e;
    QVERIFY(e.loadFromString(mau(nguon(QStringLiteral("n"),
                                       QStringLiteral("SELECT seq AS SO, IF(seq = 1, 'ngắn', REPEAT('chữ dài ', 40)) AS TEN "
                                                      "FROM seq_1_to_12")),
                                 trang)));
    QVERIFY2(e.previewReport(), qPrintable(e.lastError()));
    const BanIn in = docBanIn(m_thuMucThu, QStringLiteral("001_baocao"));
    QVERIFY(in.co);
    QVERIFY(in.trang.size() >= 2);
    // An overlap between two printed texts would mean that something below a grown text was not
    // pushed down far enough.
    const QStringList chong = chuChongNhau(in);
    QVERIFY2(chong.isEmpty(), qPrintable(chong.join(QLatin1Char('\n'))));
    // Items are found by the first word of their text, so "A1 ngắn" is stored as A1. This works
    // because each letter and row number occurs once in the report.
    QHash<QString, QRectF> o;
    QHash<QString, int> trangCua;
    for (int p = 0; p < in.trang.size(); ++p)
        for (const BanIn::Muc &m : in.trang.at(p)) {
            const QString ten = m.chu.section(QLatin1Char(' '), 0, 0);
            o.insert(ten, m.hop);
            trangCua.insert(ten, p);
        }
    // The short row keeps the template's places.
    QCOMPARE(o.value(QStringLiteral("A1")), QRectF(10, 10, 60, 6));
    QCOMPARE(o.value(QStringLiteral("B1")).top(), 17.0);
    QCOMPARE(o.value(QStringLiteral("A2")).top(), 25.0);
    for (int r = 2; r <= 12; ++r) {
        const QRectF a = o.value(QStringLiteral("A%1").arg(r)), b = o.value(QStringLiteral("B%1").arg(r)),
                     c = o.value(QStringLiteral("C%1").arg(r)), d = o.value(QStringLiteral("D%1").arg(r));
        // The template gives A a height of 6, so more than 25 shows that it grew over several
        // lines and that the checks below test a real shift.
        QVERIFY2(a.height() > 25, qPrintable(QString::number(a.height())));
        // The gap of 1 mm is the template's own: B starts at 7 and A ends at 6.
        QCOMPARE(b.top(), a.bottom() + 1);          // pushed by the growth
        QCOMPARE(c.top(), a.top());                 // beside: left alone
        QCOMPARE(d.top(), a.top() + 7);
        // Applies only when both rows are on one sheet, since a row moved to the next sheet starts
        // at its top. The 3 mm are what the template leaves under B: 15 - (7 + 5).
        if (r < 12 && trangCua.value(QStringLiteral("A%1").arg(r)) == trangCua.value(QStringLiteral("A%1").arg(r + 1)))
            // The band grew by as much: the next row starts 3 mm below B, as in the template.
            QCOMPARE(o.value(QStringLiteral("A%1").arg(r + 1)).top(), b.bottom() + 3);
    }
    QVERIFY(o.value(QStringLiteral("Hết")).top() > o.value(QStringLiteral("B12")).bottom());
}

// A figure is never broken or cut: "1.000" stays on one line, 20.000.001 in a 10 mm column is
// drawn whole at a smaller size, and a figure that fits at no readable size stops the print.
void TstReport::conSoKhongCat()
{
    // The width of the last column is left open and filled in with 30 mm for the part that prints
    // and 6 mm for the part that is refused.
    const QString trang = QStringLiteral(
        "<band type=\"detail\" datasource=\"n\" height=\"6\">"
        "  <text x=\"0\" y=\"0\" width=\"10\" height=\"6\" border=\"all\" align=\"right\">$D{n.SL|number:0}</text>"
        "  <text x=\"10\" y=\"0\" width=\"40\" height=\"6\" border=\"all\">$D{n.TEN}</text>"
        "  <text x=\"50\" y=\"0\" width=\"%1\" height=\"6\" border=\"all\" align=\"right\">$D{n.TIEN|number:0}</text></band>");
    const QString sql = QStringLiteral("SELECT 1000 AS SL, 'Lọc dầu' AS TEN, 125000 AS TIEN UNION ALL "
                                       "SELECT 20000001, 'Má phanh', 123456789012");
    {
        ReportEngine e;
        QVERIFY(e.loadFromString(mau(nguon(QStringLiteral("n"), sql), trang.arg(30))));
        QVERIFY2(e.previewReport(), qPrintable(e.lastError()));
        const BanIn in = docBanIn(m_thuMucThu, QStringLiteral("001_baocao"));
        QVERIFY2(in.co && in.loi.isEmpty(), qPrintable(in.loi));
        // khongVua lists texts that did not fit. Empty here means the narrow first column took
        // 20.000.001 by making it smaller, not by reporting it.
        QVERIFY2(in.khongVua.isEmpty(), qPrintable(in.khongVua.join(QStringLiteral("; "))));
        for (const QString &so : {QStringLiteral("1.000"), QStringLiteral("20.000.001"), QStringLiteral("123.456.789.012")})
            QVERIFY2(in.vanBan.contains(so), qPrintable(in.vanBan));
        // The PDF is read as well as the text file, since a figure broken over two lines would no
        // longer be found whole in what was painted.
        const QString pdf = pdfText(m_thuMucThu + QStringLiteral("/001_baocao.pdf"));
        QVERIFY2(pdf.contains(QStringLiteral("20.000.001")) && pdf.contains(QStringLiteral("123.456.789.012")), qPrintable(pdf));
    }
    // Amounts in 6 mm: refused, naming the first figure that does not fit; no PDF is written.
    ReportEngine e;
    QVERIFY(e.loadFromString(mau(nguon(QStringLiteral("n"), sql), trang.arg(6))));
    const QString tep = m_tam.filePath(QStringLiteral("conSo.pdf"));
    ReportEngine::datThuMucThu(QString());
    QVERIFY(!e.printToPDF(tep));
    // In row order the first figure is 1.000 in its 10 mm, which fits. 125.000 in the 6 mm column
    // is the first that does not, and it is the one named.
    QVERIFY2(e.lastError().contains(QStringLiteral("\"125.000\" không vừa ô rộng 6.0 mm")), qPrintable(e.lastError()));
    QVERIFY(!QFile::exists(tep));
}

void TstReport::laConSo_data()
{
    QTest::addColumn<QString>("chu");
    QTest::addColumn<bool>("so");
    // Texts that count as figures begin with a digit once leading spaces and a minus are passed,
    // and may end in a percent sign or a unit.
    QTest::newRow("amount") << "123.456.789" << true;
    QTest::newRow("decimals, spaces round") << "  1.000,50 " << true;
    // A hard space leads like an ordinary one; the row after next but one uses the typographic
    // minus, which also counts as a sign.
    QTest::newRow("hard space first") << QStringLiteral("\u00A01.000") << true;
    QTest::newRow("digits spaced") << "1 2 3" << true;
    QTest::newRow("minus") << "-1.234" << true;
    QTest::newRow("minus sign") << QStringLiteral("\u2212 5") << true;
    QTest::newRow("percent") << "12%" << true;
    QTest::newRow("dong") << QStringLiteral("1.500.000 đ") << true;
    QTest::newRow("unit word") << QStringLiteral("12 chiếc") << true;
    // A separator ahead of the first digit is not a figure, and neither are digits joined by
    // slashes, colons or a hyphen, nor text that starts with letters.
    QTest::newRow("mark first") << ".5" << false;
    QTest::newRow("comma first") << ", 1" << false;
    QTest::newRow("date") << "17/12/2026" << false;
    QTest::newRow("time") << "08:30" << false;
    QTest::newRow("number of a slip") << "SC.000123" << false;
    QTest::newRow("name with a number") << "Xe 12" << false;
    QTest::newRow("plate") << "51C-10001" << false;
    QTest::newRow("name") << QStringLiteral("Lọc dầu") << false;
    QTest::newRow("blank") << "  " << false;
    QTest::newRow("empty") << "" << false;
}

// Which texts are figures (kept on one line, narrowed to fit): told as the rule says, whether
// the quick look or the full pattern decides.
void TstReport::laConSo()
{
    QFETCH(QString, chu);
    QFETCH(bool, so);
    QCOMPARE(LimeReport::laConSo(chu), so);
}

// Each text keeps its own colour whatever the item before it left in the painter (a border
// of another colour, a dashed one, one of no line): the page painted at once is the page of
// its items each painted by a painter of its own.
void TstReport::mauChuSauVien()
{
    using LimeReport::MucIn;
    using LimeReport::TrangIn;
    using LimeReport::VeMuc;
    // One item's style: colour, the edges that have a border as Qt::Edge bits, the border's line
    // style and its thickness.
    struct Kieu
    {
        QColor mau;
        int vien;
        Qt::PenStyle net;
        qreal netVien;
    };
    const int tatCa = Qt::TopEdge | Qt::BottomEdge | Qt::LeftEdge | Qt::RightEdge;
    // The order is part of the test. Each item follows one that leaves a different pen behind,
    // such as red text without a border straight after a black border.
    const Kieu ds[] = {
        {Qt::black, tatCa, Qt::SolidLine, 0.2},
        {Qt::red, 0, Qt::SolidLine, 0.2},            // after a black border
        {Qt::red, tatCa, Qt::DashLine, 0.5},         // a dashed border of its colour
        {Qt::blue, Qt::BottomEdge, Qt::SolidLine, 0.3},
        {Qt::darkGreen, tatCa, Qt::NoPen, 0.2},      // a border of no line
        {Qt::darkGreen, 0, Qt::SolidLine, 0.2},      // after it
        {Qt::black, 0, Qt::SolidLine, 0.2},
    };
    QVector<MucIn> kieu;
    for (const Kieu &k : ds) {
        MucIn m;
        m.font = QStringLiteral("DejaVu Sans");
        m.coChu = 14;
        m.mau = k.mau;
        m.vien = k.vien;
        m.kieuNet = k.net;
        m.netVien = k.netVien;
        kieu << m;
    }
    TrangIn ca;
    for (int i = 0; i < kieu.size(); ++i) {
        VeMuc v;
        // The item holds a pointer into kieu, so that vector must be complete before this loop and
        // may not grow afterwards, or its storage could move.
        v.kieu = &kieu.at(i);
        // Boxes 24 mm wide at steps of 27 mm do not touch, so no item paints over another. The
        // seventh ends at 10 + 162 + 24 = 196 mm, within the 210 mm image.
        v.hop = QRectF(10 + 27 * i, 10, 24, 10);
        v.chu = QStringLiteral("Mã %1").arg(i);
        ca.muc << v;
    }
    const qreal dpi = 150;
    // Millimetres to pixels at 150 dpi: 210 / 25.4 * 150 gives 1240 and 40 / 25.4 * 150 gives 236.
    const QSize co(qRound(210 / 25.4 * dpi), qRound(40 / 25.4 * dpi));
    QImage motLan(co, QImage::Format_ARGB32_Premultiplied), tungMuc(co, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so both need the same background before they can be
    // compared.
    motLan.fill(Qt::white);
    tungMuc.fill(Qt::white);
    {
        // The block ends the painter, so the page is finished before the image is read.
        QPainter p(&motLan);
        ca.ve(&p, dpi);
    }
    // A new painter for each item starts from default state, so nothing carries over. Equal images
    // then show that nothing carried over in the single pass either.
    for (const VeMuc &v : qAsConst(ca.muc)) {
        TrangIn mot;
        mot.muc << v;
        QPainter p(&tungMuc);
        mot.ve(&p, dpi);
    }
    QCOMPARE(motLan, tungMuc);
    // And the colours are there: some red in the second item, some blue in the fourth.
    const auto coMau = [&](int i, QRgb mau) {
        const QRectF hop = ca.muc.at(i).hop;
        for (int y = qRound(hop.top() / 25.4 * dpi); y < qRound(hop.bottom() / 25.4 * dpi); ++y)
            for (int x = qRound(hop.left() / 25.4 * dpi); x < qRound(hop.right() / 25.4 * dpi); ++x)
                if (motLan.pixel(x, y) == mau)
                    return true;
        return false;
    };
    // The second item has no border, so red there can only come from its text.
    QVERIFY(coMau(1, qRgb(255, 0, 0)));
    QVERIFY(coMau(3, qRgb(0, 0, 255)));
    // The sixth item follows one whose border style is no line. A pen left in that style would
    // draw no text at all.
    QVERIFY(coMau(5, QColor(Qt::darkGreen).rgb()));
}

void TstReport::chuTrongHop_data()
{
    QTest::addColumn<QString>("chu");
    QTest::addColumn<QString>("thuocTinh");
    // True means that nothing of the text is reported as cut off. The rows come in pairs of the
    // same text with a little less and a little more room.
    QTest::addColumn<bool>("vua");
    const QString tong = QStringLiteral("TỔNG CỘNG (gồm VAT)");
    const QString tieuNgu = QStringLiteral("CỘNG HÒA XÃ HỘI CHỦ NGHĨA VIỆT NAM");
    const QString hop8 = QStringLiteral("height=\"8\" bold=\"true\" valign=\"middle\" fontSize=\"9\" ");
    // Broken in two in its 8 mm: the lines pass the padding and the hook of "Ổ" is clipped.
    QTest::newRow("label wrapped in 8 mm") << tong << hop8 + QStringLiteral("width=\"40\"") << false;
    QTest::newRow("label on one line") << tong << hop8 + QStringLiteral("width=\"58\"") << true;
    // 10 pt in 5 mm: the line passes the padding; the dot under "Ộ" is clipped.
    QTest::newRow("dot below clipped") << tieuNgu << QStringLiteral("width=\"100\" height=\"5\" bold=\"true\" fontSize=\"10\"") << false;
    QTest::newRow("narrower padding") << tieuNgu
                                      << QStringLiteral("width=\"100\" height=\"5\" bold=\"true\" fontSize=\"10\" padding=\"0.3\"") << true;
    QTest::newRow("descender clipped") << QStringLiteral("Trang 1/1") << QStringLiteral("width=\"60\" height=\"4\" fontSize=\"8\"") << false;
    QTest::newRow("descender room") << QStringLiteral("Trang 1/1") << QStringLiteral("width=\"60\" height=\"5\" fontSize=\"8\"") << true;
    // The line passes the padding, its glyphs do not: nothing is clipped.
    QTest::newRow("capitals in the line's room") << QStringLiteral("TEN") << QStringLiteral("width=\"60\" height=\"4\" fontSize=\"8\"") << true;
    QTest::newRow("three lines with room") << QStringLiteral("Phát sinh ngoài báo giá sẽ được thông báo trước khi sửa chữa.")
                                           << QStringLiteral("width=\"30\" height=\"19\" fontSize=\"9\"") << true;
}

// A text is whole when no line passes its padding, or, where lines do and painting clips them
// there, when no glyph of theirs does.
void TstReport::chuTrongHop()
{
    QFETCH(QString, chu);
    QFETCH(QString, thuocTinh);
    QFETCH(bool, vua);
    ReportEngine e;
    // The font is named on the page, since the results depend on its glyph heights and widths and
    // the default could differ between machines.
    QVERIFY(e.loadFromString(mau(QString(),
                                 QStringLiteral("<band type=\"summary\" height=\"30\"><text x=\"0\" y=\"0\" %1>%2</text></band>")
                                     .arg(thuocTinh, chu),
                                 QStringLiteral("font=\"DejaVu Sans\""))));
    // The preview succeeds even when a text does not fit; the text is only listed in khongVua. For
    // figures the export in conSoKhongCat is refused instead.
    QVERIFY2(e.previewReport(), qPrintable(e.lastError()));
    const BanIn in = docBanIn(m_thuMucThu, QStringLiteral("001_baocao"));
    QVERIFY2(in.co && in.loi.isEmpty(), qPrintable(in.loi));
    QCOMPARE(in.trang.size(), 1);
    QCOMPARE(in.trang.first().size(), 1);
    QCOMPARE(in.khongVua.isEmpty(), vua);
}

void TstReport::nhom()
{
    // The same expressions appear in several bands and count over the band's own scope: the group
    // in a group header or footer, the whole source in the summary.
    const QString trang = QStringLiteral(
        "<band type=\"groupHeader\" datasource=\"sp\" group=\"$D{sp.NHOM}\" height=\"6\">"
        "  <text x=\"0\" y=\"0\" width=\"60\" height=\"6\">Nhóm $D{sp.NHOM}: $S{COUNT(sp)} mục</text></band>"
        "<band type=\"detail\" datasource=\"sp\" height=\"6\">"
        "  <text x=\"0\" y=\"0\" width=\"10\" height=\"6\">$S{ROW(sp)}</text>"
        "  <text x=\"10\" y=\"0\" width=\"60\" height=\"6\">$D{sp.MA}</text></band>"
        "<band type=\"groupFooter\" datasource=\"sp\" group=\"$D{sp.NHOM}\" height=\"6\">"
        "  <text x=\"0\" y=\"0\" width=\"60\" height=\"6\">Cộng $D{sp.NHOM}: $S{SUM(sp.GIA)|number:0}</text></band>"
        "<band type=\"summary\" height=\"6\">"
        "  <text x=\"0\" y=\"0\" width=\"60\" height=\"6\">Tất cả $S{COUNT(sp)}: $S{SUM(sp.GIA)|number:0}</text></band>");
    ReportEngine e;
    // Sorting by NHOM first keeps each group's rows together, and MA fixes the order within a
    // group.
    QVERIFY(e.loadFromString(mau(nguon(QStringLiteral("sp"), QStringLiteral("SELECT * FROM SP_THU ORDER BY NHOM, MA")), trang)));
    // The header prints its group's count before the group's rows, so it is known ahead of them.
    // ROW runs on over the groups: PT starts at 2, after the one row of DV.
    QCOMPARE(e.vanBan(), QStringLiteral("Nhóm DV: 1 mục\n1\tB01\nCộng DV: 2.500.000\n"
                                        "Nhóm PT: 3 mục\n2\tA01\n3\tA02\n4\tA03\nCộng PT: 1.090.000\n"
                                        "Tất cả 4: 3.590.000\n"));
}

void TstReport::dinhDang_data()
{
    // The dinhDang column holds the format with its leading bar, ready to be placed after the
    // variable's name; empty means the default form.
    QTest::addColumn<QVariant>("giaTri");
    QTest::addColumn<QString>("dinhDang");
    QTest::addColumn<QString>("ra");
    QTest::newRow("so nguyen") << QVariant(qlonglong(1234567890123)) << "|number:0" << "1.234.567.890.123";
    QTest::newRow("so le") << QVariant(1234.5) << "|number:2" << "1.234,50";
    // Text that reads as a number is formatted like one, while "abc" in the next row cannot be and
    // prints unchanged.
    QTest::newRow("chuoi so") << QVariant(QStringLiteral("98765")) << "|number" << "98.765";
    QTest::newRow("khong phai so") << QVariant(QStringLiteral("abc")) << "|number:0" << "abc";
    QTest::newRow("ngay") << QVariant(QDate(2024, 2, 29)) << "|date:dd/MM/yyyy" << "29/02/2024";
    // A date given as text in year-month-day order is parsed first and then written in the
    // requested form.
    QTest::newRow("chuoi ngay") << QVariant(QStringLiteral("2024-03-05")) << "|date:dd.MM.yy" << "05.03.24";
    QTest::newRow("gio") << QVariant(QDateTime(QDate(2024, 3, 5), QTime(14, 7))) << "|date:HH:mm dd/MM" << "14:07 05/03";
    // A fraction reads in the print's one number form: 1,125 is not one thousand.
    QTest::newRow("so le mac dinh") << QVariant(2.5) << "" << "2,5";
    QTest::newRow("so le mac dinh nho") << QVariant(1.125) << "" << "1,125";
    QTest::newRow("so le mac dinh lon") << QVariant(1234.75) << "" << "1.234,75";
    // A whole value held as a double prints without decimals when no format is given.
    QTest::newRow("so nguyen mac dinh") << QVariant(3.0) << "" << "3";
    QTest::newRow("ngay mac dinh") << QVariant(QDate(2024, 12, 1)) << "" << "01/12/2024";
    // An unset value prints as nothing, not as 0, even under a number format.
    QTest::newRow("rong") << QVariant() << "|number:0" << "";
}

void TstReport::dinhDang()
{
    QFETCH(QVariant, giaTri);
    QFETCH(QString, dinhDang);
    QFETCH(QString, ra);
    ReportEngine e;
    // The inner arg() puts the format into the place after v, so "|number:2" gives a reference to
    // v with that format. The brackets in the text make an empty result or stray spaces visible.
    QVERIFY(e.loadFromString(mau(QString(), QStringLiteral("<band type=\"summary\" height=\"6\">"
                                                           "<text x=\"0\" y=\"0\" width=\"100\" height=\"6\">[$V{v%1}]</text></band>")
                                                .arg(dinhDang))));
    e.dataManager()->setReportVariable(QStringLiteral("v"), giaTri);
    QCOMPARE(e.vanBan(), QStringLiteral("[%1]\n").arg(ra));
}

void TstReport::bienThieuInRong()
{
    ReportEngine e;
    QVERIFY(e.loadFromString(mau(nguon(QStringLiteral("sp"), kSp),
                                 QStringLiteral("<band type=\"reportHeader\" height=\"6\">"
                                                "<text x=\"0\" y=\"0\" width=\"100\" height=\"6\">Nhóm [$V{nhom}] của $V{ten}</text></band>"
                                                "<band type=\"detail\" datasource=\"sp\" height=\"6\">"
                                                "<text x=\"0\" y=\"0\" width=\"100\" height=\"6\">$D{sp.MA}</text></band>"))));
    e.dataManager()->setReportVariable(QStringLiteral("ten"), QStringLiteral("An"));
    // One warning for the unset variable, though the query and the header both use it.
    QTest::ignoreMessage(QtWarningMsg, "report: variable nhom is not set; it prints empty");
    // The unset variable matches no row, so the detail band prints nothing while the header still
    // does. It counts as a warning and not as an error, which is why lastError stays empty.
    QCOMPARE(e.vanBan(), QStringLiteral("Nhóm [] của An\n"));
    QVERIFY(e.lastError().isEmpty());
}

void TstReport::mauHong_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QString>("loi");
    // An empty template stands for a file that does not exist; the test then asks for a path
    // nobody wrote.
    QTest::newRow("khong co tep") << QString() << "Không tìm thấy mẫu báo cáo";
    QTest::newRow("xml hong") << "<report><page></report>" << "XML lỗi ở dòng 1";
    QTest::newRow("goc sai") << "<bao_cao/>" << "phần tử gốc phải là <report>";
    QTest::newRow("khong trang") << "<report/>" << "không có <page>";
    QTest::newRow("phan tu la")
        << mau(QString(), QStringLiteral("<band type=\"summary\" height=\"5\"><circle/></band>")) << "<circle> dòng";
    // The misspelled attribute is the case itself: an unknown attribute is an error, so a typing
    // slip is not silently ignored.
    QTest::newRow("thuoc tinh la")
        << mau(QString(), QStringLiteral("<band type=\"summary\" heigth=\"5\"/>")) << "thuộc tính không biết \"heigth\"";
    QTest::newRow("so sai")
        << mau(QString(), QStringLiteral("<band type=\"summary\" height=\"năm\"/>")) << "\"height\" phải là số";
    QTest::newRow("nguon la")
        << mau(QString(), QStringLiteral("<band type=\"summary\" height=\"5\"><text x=\"0\" y=\"0\" width=\"9\" height=\"5\">$D{x.A}</text></band>"))
        << "không có nguồn dữ liệu \"x\"";
    QTest::newRow("detail thieu nguon")
        << mau(QString(), QStringLiteral("<band type=\"detail\" height=\"5\"/>")) << "band này cần \"datasource\"";
    QTest::newRow("bieu thuc do")
        << mau(QString(), QStringLiteral("<band type=\"summary\" height=\"5\"><text x=\"0\" y=\"0\" width=\"9\" height=\"5\">$V{a</text></band>"))
        << "thiếu dấu }";
    // A group footer needs a matching group header, and here there is none.
    QTest::newRow("footer le")
        << mau(nguon(QStringLiteral("sp"), kSp),
               QStringLiteral("<band type=\"detail\" datasource=\"sp\" height=\"5\"/>"
                              "<band type=\"groupFooter\" datasource=\"sp\" height=\"5\"/>"))
        << "không khớp groupHeader";
    // The only row whose template is sound. It loads and fails later, when its query meets a table
    // that does not exist.
    QTest::newRow("truy van loi")
        << mau(nguon(QStringLiteral("sp"), QStringLiteral("SELECT * FROM BANG_KHONG_CO")),
               QStringLiteral("<band type=\"detail\" datasource=\"sp\" height=\"5\"/>"))
        << "Nguồn dữ liệu \"sp\" lỗi truy vấn";
}

void TstReport::mauHong()
{
    QFETCH(QString, xml);
    QFETCH(QString, loi);
    const QString tep = xml.isEmpty() ? m_tam.filePath(QStringLiteral("khong_co.lrxml")) : ghiMau(xml, QStringLiteral("hong.lrxml"));
    // Rows whose expected message begins with the source's error text fail while running; the
    // others fail while loading. This decides which warnings to expect and when.
    const bool loiKhiChay = loi.startsWith(QStringLiteral("Nguồn dữ liệu"));
    ReportEngine e;
    if (!loiKhiChay)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^report: ")));
    // Loading succeeds exactly for the rows that fail later.
    QCOMPARE(e.loadFromFile(tep, false), loiKhiChay);
    // The driver's warning and the engine's, at each of the two renderings below.
    for (int i = 0; loiKhiChay && i < 4; ++i)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^report")));
    e.dataManager()->setReportVariable(QStringLiteral("nhom"), QStringLiteral("PT"));
    e.dataManager()->setReportVariable(QStringLiteral("ten"), QStringLiteral("Hợp tác xã Vận tải Đồng Tâm"));
    // Rendering after a failed load returns false and keeps the load's message, so callers may
    // check only the rendering.
    QVERIFY(!e.previewReport(8));
    QVERIFY2(e.lastError().contains(loi), qPrintable(e.lastError()));
    // The file is looked up by pattern because its base name differs between rows, khong_co or
    // hong.
    const QJsonObject js = docJson(m_thuMucThu + QStringLiteral("/") + QStringLiteral("%1").arg(
                                       QDir(m_thuMucThu).entryList({QStringLiteral("*.json")}).value(0)));
    // The defaults, true and -1, are the opposite of what is expected, so a missing file or key
    // fails instead of passing.
    QCOMPARE(js.value(QStringLiteral("ok")).toBool(true), false);
    QCOMPARE(js.value(QStringLiteral("pages")).toInt(-1), 0);
    QCOMPARE(js.value(QStringLiteral("error")).toString(), e.lastError());
    QVERIFY(!js.contains(QStringLiteral("pdf")));
    QVERIFY(!e.printToPDF(m_tam.filePath(QStringLiteral("hong.pdf"))));
    QVERIFY(!QFile::exists(m_tam.filePath(QStringLiteral("hong.pdf"))));
    // A failed export over an earlier file of that name leaves it as it was, and nothing beside it.
    QTemporaryDir thuMuc;
    const QString cu = thuMuc.filePath(QStringLiteral("co_san.pdf"));
    QFile f(cu);
    QVERIFY(f.open(QIODevice::WriteOnly) && f.write("%PDF ban truoc") > 0);
    f.close();
    QVERIFY(!e.printToPDF(cu));
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The earlier file keeps its bytes, so a failed export must not open the target for writing
    // before it knows it will succeed.
    QCOMPARE(f.readAll(), QByteArray("%PDF ban truoc"));
    // Hidden files are listed too, so a leftover temporary file would show.
    QCOMPARE(QDir(thuMuc.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"co_san.pdf"});
}

void TstReport::tiengVietTrongPdf()
{
    // Letters with two marks, such as those in "CỘNG HÒA", must come back from the PDF as the same
    // characters, so the document needs a proper mapping from glyphs to text.
    const QString tieuDe = QStringLiteral("CỘNG HÒA XÃ HỘI CHỦ NGHĨA VIỆT NAM");
    const QString cau = QStringLiteral("Độc lập - Tự do - Hạnh phúc; hợp đồng mua bán xe ô tô tải ưu đãi");
    ReportEngine e;
    // The title comes from a variable in bold, the sentence from the template itself in italics
    // and the names from the database, so all three sources of text and three font styles are
    // covered.
    QVERIFY(e.loadFromString(mau(nguon(QStringLiteral("sp"), kSp),
                                 QStringLiteral("<band type=\"reportHeader\" height=\"20\">"
                                                "<text x=\"0\" y=\"0\" width=\"190\" height=\"8\" bold=\"true\" align=\"center\">$V{tieude}</text>"
                                                "<text x=\"0\" y=\"8\" width=\"190\" height=\"6\" italic=\"true\" align=\"center\">%1</text></band>"
                                                "<band type=\"detail\" datasource=\"sp\" height=\"6\">"
                                                "<text x=\"0\" y=\"0\" width=\"100\" height=\"6\">$D{sp.TEN}</text></band>")
                                     .arg(cau))));
    e.dataManager()->setReportVariable(QStringLiteral("tieude"), tieuDe);
    e.dataManager()->setReportVariable(QStringLiteral("nhom"), QStringLiteral("PT"));
    const QString tep = m_tam.filePath(QStringLiteral("tieng_viet.pdf"));
    QVERIFY2(e.printToPDF(tep), qPrintable(e.lastError()));
    const QString chu = pdfText(tep);
    QVERIFY2(chu.contains(tieuDe), qPrintable(chu));
    QVERIFY2(chu.contains(cau), qPrintable(chu));
    QVERIFY2(chu.contains(QStringLiteral("Lọc dầu động cơ")), qPrintable(chu));
}

void TstReport::inRaMayIn()
{
    ReportEngine e;
    QVERIFY(e.loadFromString(mau(nguon(QStringLiteral("sp"), kSp),
                                 QStringLiteral("<band type=\"detail\" datasource=\"sp\" height=\"6\">"
                                                "<text x=\"0\" y=\"0\" width=\"100\" height=\"6\">$D{sp.TEN}</text></band>"),
                                 QStringLiteral("size=\"A5\" orientation=\"landscape\""))));
    e.dataManager()->setReportVariable(QStringLiteral("nhom"), QStringLiteral("DV"));
    // Switched off so that the print goes to the printer passed in and not to numbered files.
    ReportEngine::datThuMucThu(QString());
    QPrinter mayIn(QPrinter::HighResolution);
    // A printer object that writes a PDF, so no device or dialog is needed.
    mayIn.setOutputFormat(QPrinter::PdfFormat);
    const QString tep = m_tam.filePath(QStringLiteral("may_in.pdf"));
    mayIn.setOutputFileName(tep);
    QVERIFY2(e.printReport(&mayIn), qPrintable(e.lastError()));
    QVERIFY(pdfText(tep).contains(QStringLiteral("Sơn thùng xe")));
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {tep});
    QVERIFY(info.waitForFinished(30000));
    // A5 landscape: 595 x 420 pt.
    const QString thongTin = QString::fromUtf8(info.readAllStandardOutput());
    // 210 mm is 595.3 pt and 148 mm is 419.5 pt, so depending on rounding the height reads as 419
    // or 420.
    QVERIFY2(thongTin.contains(QRegularExpression(QStringLiteral("Page size:\\s+595(\\.\\d+)? x 4(19|20)(\\.\\d+)? pts \\(A5\\)"))),
             qPrintable(thongTin));
}

void TstReport::cuaSoXemTruoc()
{
    // Without the output directory previewReport opens its real window and blocks until it is
    // closed.
    ReportEngine::datThuMucThu(QString());
    ReportEngine e;
    QVERIFY(e.loadFromString(mau(nguon(QStringLiteral("n"), QStringLiteral("SELECT seq AS SO FROM seq_1_to_120")),
                                 QStringLiteral("<band type=\"detail\" datasource=\"n\" height=\"5\">"
                                                "<text x=\"0\" y=\"0\" width=\"30\" height=\"5\">Dòng $D{n.SO}</text></band>"))));
    const QString pdf = m_tam.filePath(QStringLiteral("xem_truoc.pdf"));
    // Starting values that no check accepts, so a callback that never ran fails the test.
    int soTrang = -1, trangSau = -1, trangCuoi = -1;
    qreal truoc = 0, sau = 0;
    bool luuOk = false, coThanh = false, vuaManHinh = false;
    // Results are copied to locals and checked after the preview returns, since a failing QVERIFY
    // inside the lambda would leave only the lambda and the window would stay open.
    khiHien<LimeReport::CuaSoXemTruoc>([&](LimeReport::CuaSoXemTruoc *x) {
        soTrang = x->soTrang();
        vuaManHinh = x->screen()->availableGeometry().contains(x->frameGeometry());
        coThanh = x->findChild<QToolBar *>(QStringLiteral("thanhCongCu"))->isVisible();
        x->findChild<QAction *>(QStringLiteral("actionTrangSau"))->trigger();
        trangSau = x->trangHienTai();
        x->findChild<QAction *>(QStringLiteral("actionTrangCuoi"))->trigger();
        x->findChild<QAction *>(QStringLiteral("actionTrangSau"))->trigger();   // stays on the last page
        trangCuoi = x->trangHienTai();
        truoc = x->phongTo();
        x->findChild<QAction *>(QStringLiteral("actionPhongTo"))->trigger();
        sau = x->phongTo();
        // Saves from the open window, so the PDF is made from the pages on show.
        luuOk = x->luuPdf(pdf);
        x->grab();   // paints a page for real
        // Closing the window is what lets previewReport return. Each callback here has to end with
        // it.
        x->accept();
    });
    QVERIFY(e.previewReport(ReportEngine::ShowAllPreviewBars));
    // Rows 1 to 55, 56 to 110 and 111 to 120 make three pages.
    QCOMPARE(soTrang, 3);   // 277 mm of body, 55 rows a page
    QVERIFY(vuaManHinh);   // the offscreen screen is 800 x 600
    QVERIFY(coThanh);
    // Pages are numbered from 0, so one step forward gives 1 and the last of three is 2.
    QCOMPARE(trangSau, 1);
    QCOMPARE(trangCuoi, 2);
    QVERIFY(sau > truoc * 1.2);
    QVERIFY(luuOk);
    QVERIFY(pdfText(pdf).contains(QStringLiteral("Dòng 120")));

    // Hint 1 hides the tool bar.
    bool anThanh = false;
    khiHien<LimeReport::CuaSoXemTruoc>([&](LimeReport::CuaSoXemTruoc *x) {
        anThanh = !x->findChild<QToolBar *>(QStringLiteral("thanhCongCu"))->isVisible();
        x->reject();
    });
    // The window is closed by reject() this time and the preview still returns true: the result
    // tells whether the report could be shown, not how the user left.
    QVERIFY(e.previewReport(ReportEngine::HidePreviewToolBar));
    QVERIFY(anThanh);
}

void TstReport::xemTruocRong()
{
    ReportEngine::datThuMucThu(QString());
    ReportEngine e;
    const QString hong = m_tam.filePath(QStringLiteral("hong.lrxml"));
    {
        // The block closes the file, and so writes it out, before the engine reads it. Both
        // elements are opened but never as complete XML.
        QFile f(hong);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("<report name=\"x\"><page>");
    }
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("report:.*không hợp lệ")));
    // The result is ignored on purpose: the point is what the preview shows after a failed load.
    e.loadFromFile(hong, false);
    // Setting a variable must still work on an engine without a template, since callers set them
    // after loading without regard to its outcome.
    e.dataManager()->setReportVariable(QStringLiteral("a"), 1);
    int soTrang = -1;
    QString thongBao;
    khiHien<LimeReport::CuaSoXemTruoc>([&](LimeReport::CuaSoXemTruoc *x) {
        soTrang = x->soTrang();
        thongBao = x->findChild<QLabel *>(QStringLiteral("nhanLoi"))->text();
        // Paging, zooming and painting are run with no pages, so index or size calculations that
        // assume at least one page would show up here.
        x->findChild<QAction *>(QStringLiteral("actionTrangSau"))->trigger();
        x->findChild<QAction *>(QStringLiteral("actionPhongTo"))->trigger();
        x->grab();
        x->accept();
    });
    // False although the window was accepted, because there was nothing to print.
    QVERIFY(!e.previewReport(8));
    QCOMPARE(soTrang, 0);
    QVERIFY2(thongBao.startsWith(QStringLiteral("Mẫu báo cáo ") + hong), qPrintable(thongBao));
    QCOMPARE(thongBao, e.lastError());
}

void TstReport::thieuMau()
{
    // A template file that is not there: preview, print and a job of several each name it in
    // a message box, and show nothing else.
    ReportEngine::datThuMucThu(QString());
    const QString tep = m_tam.filePath(QStringLiteral("khong_co_dau.lrxml"));
    const QString chu = QStringLiteral("Không tìm thấy mẫu báo cáo: ") + tep;
    QPrinter mayIn(QPrinter::HighResolution);
    mayIn.setOutputFormat(QPrinter::PdfFormat);
    mayIn.setOutputFileName(m_tam.filePath(QStringLiteral("thieu_mau.pdf")));
    // Three ways to print, each wrapped to return true on success. printReports returns a number,
    // compared here with 1, the count of engines handed to it.
    const QList<std::function<bool(ReportEngine &)>> cach{
        [](ReportEngine &e) { return e.previewReport(8); },
        [](ReportEngine &e) { return e.printReport(); },
        [&mayIn](ReportEngine &e) {
            QString loi;
            return ReportEngine::printReports({&e}, &mayIn, &loi) == 1;
        },
    };
    for (int i = 0; i < cach.size(); ++i) {
        ReportEngine e;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("report:.*Không tìm thấy")));
        QVERIFY(!e.loadFromFile(tep, false));
        // Created before the call, because the message box blocks until it is answered.
        DialogResponder r;
        QVERIFY(!cach.at(i)(e));
        QVERIFY2(r.waitFor(1), qPrintable(QString::number(i)));
        // Exactly one dialog: no second message and no empty preview window after the first.
        QCOMPARE(r.seen.size(), 1);
        QCOMPARE(r.last().className, QStringLiteral("QMessageBox"));
        QCOMPARE(r.last().title, QStringLiteral("Báo cáo"));
        QCOMPARE(r.last().text, chu);
        QCOMPARE(e.lastError(), chu);
    }
}

void TstReport::thietKeLuuRoiNapLai()
{
    const QString goc = QCoreApplication::applicationDirPath() + QStringLiteral("/demo_reports/mau_thu.lrxml");
    // One function sets the same values on every engine, so that texts from separate engines can
    // be compared.
    auto datBien = [](LimeReport::IDataSourceManager *m) {
        m->setReportVariable(QStringLiteral("tieude"), QStringLiteral("BẢNG KÊ"));
        m->setReportVariable(QStringLiteral("khachhang"), QStringLiteral("Công ty Vận tải Sông Hồng"));
        m->setReportVariable(QStringLiteral("soluongtoithieu"), 1);
        m->setReportVariable(QStringLiteral("ngayin"), QStringLiteral("2024-03-05"));
        m->setReportVariable(QStringLiteral("ghichu"), QStringLiteral("Giá đã gồm thuế."));
    };
    ReportEngine truoc;
    QVERIFY(truoc.loadFromFile(goc, false));
    datBien(truoc.dataManager());
    const QString chuTruoc = truoc.vanBan();
    QVERIFY(!chuTruoc.isEmpty());

    // The designer is given the first engine's data manager, so its live preview has the variables
    // set above.
    LimeReport::CuaSoThietKe w(truoc.dataManager());
    QVERIFY(w.moTep(goc));
    w.show();
    QVERIFY(w.screen()->availableGeometry().contains(w.frameGeometry()));
    // The tree holds the two pages, their bands and items.
    const auto tatCa = w.cay()->findItems(QStringLiteral("band *"), Qt::MatchWildcard | Qt::MatchRecursive);
    QCOMPARE(tatCa.size(), 9);
    QVERIFY(w.loiXemTruoc().isEmpty());
    QVERIFY(w.khungXem()->taiLieu().trang.size() >= 2);

    // Saved unchanged, it loads again with the same content.
    const QString tep1 = m_tam.filePath(QStringLiteral("thiet_ke_1.lrxml"));
    QVERIFY(w.luuTep(tep1));
    ReportEngine lai;
    QVERIFY2(lai.loadFromFile(tep1, false), qPrintable(lai.lastError()));
    datBien(lai.dataManager());
    // Compares the printed text, not the file, so saving may change the layout of the XML but not
    // what it prints.
    QCOMPARE(lai.vanBan(), chuTruoc);

    // Edit a text and a property in the designer; the live preview and the saved file follow.
    QVERIFY(w.chonPhanTu(QStringLiteral("text"), 0));   // "CÔNG TY TNHH Ô TÔ QELVO"
    QCOMPARE(w.oNoiDung()->toPlainText(), QStringLiteral("CÔNG TY TNHH Ô TÔ QELVO"));
    w.oNoiDung()->setPlainText(QStringLiteral("CHI NHÁNH $V{khachhang}"));
    QVERIFY(w.datThuocTinh(QStringLiteral("align"), QStringLiteral("right")));
    QVERIFY(w.datThuocTinh(QStringLiteral("fontSize"), QStringLiteral("12")));
    QVERIFY(w.daSua());
    // Asks for the preview at once, so the next check does not depend on when the designer would
    // refresh by itself.
    w.xemLai();
    QVERIFY(w.khungXem()->taiLieu().vanBan().contains(QStringLiteral("CHI NHÁNH Công ty Vận tải Sông Hồng")));
    // A broken value shows in the designer instead of a preview.
    QVERIFY(w.datThuocTinh(QStringLiteral("fontSize"), QStringLiteral("to")));
    w.xemLai();
    QVERIFY(w.loiXemTruoc().contains(QStringLiteral("\"fontSize\" phải là số")));
    // No pages remain, so an outdated preview is not left on show beside the error.
    QCOMPARE(w.khungXem()->taiLieu().trang.size(), 0);
    // Back to a valid number before saving, since the saved file has to load in the next engine.
    QVERIFY(w.datThuocTinh(QStringLiteral("fontSize"), QStringLiteral("12")));

    const QString tep2 = m_tam.filePath(QStringLiteral("thiet_ke_2.lrxml"));
    QVERIFY(w.luuTep(tep2));
    QVERIFY(!w.daSua());
    ReportEngine sau;
    QVERIFY2(sau.loadFromFile(tep2, false), qPrintable(sau.lastError()));
    datBien(sau.dataManager());
    // The edited text is the only one that changes, so the expected result is the first text with
    // that line replaced. Alignment and size do not show in plain text.
    QString mong = chuTruoc;
    mong.replace(QStringLiteral("CÔNG TY TNHH Ô TÔ QELVO"), QStringLiteral("CHI NHÁNH Công ty Vận tải Sông Hồng"));
    QCOMPARE(sau.vanBan(), mong);

    // Opened again, the designer shows the same document it saved.
    LimeReport::CuaSoThietKe w2;
    QVERIFY(w2.moTep(tep2));
    QCOMPARE(w2.noiDung(), w.noiDung());
    QVERIFY(w2.chonPhanTu(QStringLiteral("text"), 0));
    QCOMPARE(w2.oNoiDung()->toPlainText(), QStringLiteral("CHI NHÁNH $V{khachhang}"));

    // Structure edits: a new band with a text item, then moving and deleting.
    QVERIFY(w2.chonPhanTu(QStringLiteral("band"), 4));   // the first page's summary
    w2.findChild<QAction *>(QStringLiteral("actionThemBang_summary"))->trigger();
    // The text goes into the band just added, and the content set next goes into that text,
    // because each new element becomes the current one.
    w2.findChild<QAction *>(QStringLiteral("actionThem_text"))->trigger();
    w2.oNoiDung()->setPlainText(QStringLiteral("Dòng thêm"));
    w2.xemLai();
    QVERIFY(w2.khungXem()->taiLieu().vanBan().contains(QStringLiteral("Dòng thêm")));
    QVERIFY(w2.chonPhanTu(QStringLiteral("band"), 5));
    w2.findChild<QAction *>(QStringLiteral("actionXoa"))->trigger();
    w2.xemLai();
    QVERIFY(!w2.khungXem()->taiLieu().vanBan().contains(QStringLiteral("Dòng thêm")));
    // Adding and then deleting gives back exactly the same document, with no trace of the edit.
    QCOMPARE(w2.noiDung(), w.noiDung());
    w2.setWindowModified(false);
}

void TstReport::designReportTraVeKhiDong()
{
    ReportEngine::datThuMucThu(QString());
    const QString tep = ghiMau(mau(QString(), QStringLiteral("<band type=\"summary\" height=\"6\">"
                                                             "<text x=\"0\" y=\"0\" width=\"60\" height=\"6\">Một</text></band>")),
                               QStringLiteral("thiet_ke.lrxml"));
    QWidget cha;
    // The engine is a child of cha and is deleted with it, so there is no delete here.
    auto *e = new ReportEngine(&cha);
    QVERIFY(e->loadFromFile(tep, false));
    QString tieuDe;
    khiHien<LimeReport::CuaSoThietKe>([&](LimeReport::CuaSoThietKe *w) {
        tieuDe = w->windowTitle();
        QVERIFY(w->chonPhanTu(QStringLiteral("text")));
        w->oNoiDung()->setPlainText(QStringLiteral("Hai"));
        // Saved before closing, so the window has no unsaved change and the engine finds the new
        // text in the file.
        w->luuTep(tep);
        w->close();
    });
    e->designReport();   // returns once the window has closed
    QVERIFY(tieuDe.contains(QStringLiteral("thiet_ke.lrxml")));
    // The engine was loaded with "Một" and now prints "Hai", so it has read the template again
    // after the designer closed.
    QCOMPARE(e->vanBan(), QStringLiteral("Hai\n"));

    // Without a template it opens an empty one.
    ReportEngine trong;
    // Starts at -1 because the expected count is 0; otherwise a window that never opened would
    // pass.
    int soBang = -1;
    khiHien<LimeReport::CuaSoThietKe>([&](LimeReport::CuaSoThietKe *w) {
        soBang = w->cay()->findItems(QStringLiteral("band *"), Qt::MatchWildcard | Qt::MatchRecursive).size();
        w->close();
    });
    trong.designReport();
    QCOMPARE(soBang, 0);

    // In test mode nothing opens.
    ReportEngine::datThuMucThu(m_thuMucThu);
    e->designReport();
    QCOMPARE(docJson(m_thuMucThu + QStringLiteral("/001_thiet_ke.json")).value(QStringLiteral("action")).toString(),
             QStringLiteral("design"));
}

void TstReport::mauThuDiKem()
{
    // The sample template lies beside the test program and has to be copied there by the build.
    const QString tep = QCoreApplication::applicationDirPath() + QStringLiteral("/demo_reports/mau_thu.lrxml");
    ReportEngine e;
    QVERIFY2(e.loadFromFile(tep, false), qPrintable(e.lastError()));
    e.dataManager()->setReportVariable(QStringLiteral("tieude"), QStringLiteral("BẢNG KÊ XE VÀ DỊCH VỤ"));
    e.dataManager()->setReportVariable(QStringLiteral("khachhang"), QStringLiteral("Hợp tác xã Vận tải Đồng Tâm"));
    e.dataManager()->setReportVariable(QStringLiteral("soluongtoithieu"), 1);
    e.dataManager()->setReportVariable(QStringLiteral("ngayin"), QStringLiteral("2024-03-05"));
    e.dataManager()->setReportVariable(QStringLiteral("ghichu"), QStringLiteral("Giá đã gồm thuế giá trị gia tăng."));
    QVERIFY2(e.previewReport(8), qPrintable(e.lastError()));
    QCOMPARE(e.soTrang(), 2);
    const QString chu = pdfText(m_thuMucThu + QStringLiteral("/001_mau_thu.pdf"));
    // The texts cover the variables, a group header, a group total with its count, and the date
    // 2024-03-05 split into day, month and year. "Trang 2/2" agrees with the page count above.
    for (const QString &s : {QStringLiteral("BẢNG KÊ XE VÀ DỊCH VỤ"), QStringLiteral("Khách hàng: Hợp tác xã Vận tải Đồng Tâm"),
                             QStringLiteral("Nhóm: Xe tải"), QStringLiteral("3.376.500.000"),
                             QStringLiteral("Cộng Xe tải (3 mục):"), QStringLiteral("Ngày 05 tháng 03 năm 2024"),
                             QStringLiteral("Trang 2/2")})
        QVERIFY2(chu.contains(s), qPrintable(s + QStringLiteral(" not in:\n") + chu));
}

// The moc output is included after this because a Q_OBJECT class defined in a .cpp file needs its
// generated code compiled in the same file, after the class.
QELVO_TEST_MAIN(TstReport)
#include "tst_report.moc"
