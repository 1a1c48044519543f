/*
 * Drives the application's start, login, rights, settings dialog, window handling, stock import
 * and translation through their real widgets against a test database. Each test runs in a fresh
 * temporary folder, because connect.conf is found by its relative name, and cleanup() puts the
 * default database connection back. The login tests create an account with chosen rights, clear
 * the logged-in user, write connect.conf and let KhoiDong bring up the login and the main window.
 * Message boxes and modal dialogs are answered by DialogResponder, which also records what was
 * shown. The user, the parameters in Common, the application style sheet and the connection are
 * shared by the whole process, so tests that change them must set or restore them.
 */
#include "testsupport.h"

#include "common.h"
#include "thamso.h"
#include "dqconnection.h"
#include "config_sqlconnect.h"
#include "constants.h"
#include "dialog_setting.h"
#include "khoidong.h"
#include "login.h"
#include "quanlykhomaintl.h"
#include "mainwindow.h"
#include "mocuaso.h"
#include "dichvu.h"
#include "dichvumain.h"
#include "xlsxdocument.h"

#include <QFileDialog>

#include <QMdiArea>

#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSqlDatabase>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QPushButton>

using namespace TestSupport;

// Qt Test runs the slots in the order declared here, not in the order of their definitions below;
// keep banDichQt last.
class TstApp : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void khongKetNoi_data();
    void khongKetNoi();
    void dangNhap();
    void dangNhapNhanSu();
    void dangNhap_thamSoHong();
    void phanQuyenKho();
    void caiDat_thongBao();
    void caiDat_luu();
    void caiDat_mauBaoCao();
    void hanhDong();
    void cuaSoCon();
    void nhapTonKho();
    void nhapTonKho_cuaSo();
    void caiDatTuDangNhap();
    void ketNoiSauKhiVe();
    void nutKhoaTrongKhac_data();
    void nutKhoaTrongKhac();
    // Last: it leaves the translation installed.
    void banDichQt();

private:
    void ghiCauHinhThu(const QString &ip);
    void khoiPhucKetNoi();
    // The current folder during a test; created in init() and deleted, with its files, in
    // cleanup().
    QTemporaryDir *m_dir = nullptr;
    // The folder the process was in before init() moved it, for cleanup() to return to.
    QString m_old;
};

// Starts each test, and each data row, without a connect.conf and without a logged-in user left
// over from the one before.
void TstApp::init()
{
    m_dir = new QTemporaryDir();
    m_old = QDir::currentPath();
    QDir::setCurrent(m_dir->path());
    Common::xoaNguoiDung();
}

void TstApp::cleanup()
{
    // Leave the temporary folder before deleting it, or the process would stand in a folder that
    // no longer exists.
    QDir::setCurrent(m_old);
    delete m_dir;
    khoiPhucKetNoi();
}

// A test that starts the program may leave the default connection closed or on another database.
// It is opened again only in those cases, so tests that left it alone cost no reconnect.
void TstApp::khoiPhucKetNoi()
{
    // The false keeps Qt from opening the connection on lookup; its present state is what has to
    // be examined.
    QSqlDatabase db = QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false);
    if (!db.isOpen() || db.databaseName() != CsdlThu::hienTai()->ten())
        CsdlThu::hienTai()->ketNoiKhac(QLatin1String(QSqlDatabase::defaultConnection));
}

// Writes the test server's account and database with a host of the caller's choice, so a test can
// aim the program at a server that does not answer. A failing QVERIFY leaves this helper alone,
// and the calling test runs on.
void TstApp::ghiCauHinhThu(const QString &ip)
{
    const MayChu m = CsdlThu::hienTai()->mayChu();
    QVERIFY(config_sqlconnect().luuCauHinh(QStringLiteral("connect.conf"), ip, m.user, m.pass,
                                           CsdlThu::hienTai()->ten()));
}

void TstApp::khongKetNoi_data()
{
    QTest::addColumn<QString>("ip");
    // An empty ip means that no file is written at all.
    QTest::newRow("no connect.conf") << QString();
    QTest::newRow("server down") << QStringLiteral("127.0.0.1:1");
    // A marker, not an address: the test replaces it with the port of a socket it opens itself.
    QTest::newRow("server silent") << QStringLiteral("silent");
}

namespace {
// A server that accepts connections (the kernel's backlog does) and never says a word.
struct MayChuImLang
{
    int fd = -1;
    // Closes the socket when the test ends, so the port stays open for as long as the program may
    // try it.
    ~MayChuImLang()
    {
        if (fd >= 0)
            ::close(fd);
    }
    // Opens the socket on the loopback address and returns its port, or -1 when a step fails.
    int mo()
    {
        fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t n = sizeof a;
        // The zeroed address asks for port 0, so the kernel picks a free one at bind, and
        // getsockname reads it back into a. The steps depend on each other and stop at the first
        // failure.
        if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr *>(&a), n) != 0 || ::listen(fd, 8) != 0
            || ::getsockname(fd, reinterpret_cast<sockaddr *>(&a), &n) != 0)
            return -1;
        return ntohs(a.sin_port);
    }
};
}

void TstApp::khongKetNoi()
{
    QFETCH(QString, ip);
    // Declared outside the if below so that the socket outlives the connection attempt.
    MayChuImLang imLang;
    if (ip == QLatin1String("silent")) {
        const int port = imLang.mo();
        QVERIFY(port > 0);
        ip = QStringLiteral("127.0.0.1:%1").arg(port);
        // Short for the test; the read and write timeouts stay as the program has them.
        config_sqlconnect::datThoiHan(1, 0);
    }
    if (!ip.isEmpty())
        ghiCauHinhThu(ip);
    KhoiDong k;
    QElapsedTimer t;
    t.start();
    QVERIFY(k.batDau());
    QVERIFY(!k.daKetNoi());   // tried here at the latest
    // The limits are static and would carry over to later tests. As above, 0 stands for the
    // program's own value.
    config_sqlconnect::datThoiHan(0, 0);
    // An upper bound for the three rows; the silent server is the one that would otherwise hold
    // the start up until a timeout.
    QVERIFY2(t.elapsed() < 8000, qPrintable(QString::number(t.elapsed())));
    QVERIFY(k.hopDangNhap()->isVisible());
    QVERIFY(tim<QToolButton>(k.hopDangNhap(), QStringLiteral("toolButtonCaidatSql"))->isVisible());
    // The label is the last one in the status bar and must still say that nobody is logged in.
    QCOMPARE(k.cuaSoChinh()->statusBar()->findChildren<QLabel *>().last()->text(), QStringLiteral("Bạn chưa đăng nhập"));
    // Cancel: nothing is connected, so the main window never shows.
    k.hopDangNhap()->reject();
    QVERIFY(!k.cuaSoChinh()->isVisible());
    // A loop that ended with an error code makes the program return -1.
    QCOMPARE(k.ketThuc(ip.isEmpty() ? 0 : 1), ip.isEmpty() ? 0 : -1);
}

void TstApp::dangNhap()
{
    QVERIFY(dangNhapVoiQuyen(QStringLiteral("cvdv"), {QUYEN_001}, QStringLiteral("Lê Văn Cố Vấn")));
    // dangNhapVoiQuyen made the account but also left it logged in; clearing it makes the dialog
    // do the login.
    Common::xoaNguoiDung();
    ghiCauHinhThu(CsdlThu::hienTai()->mayChu().ip());
    KhoiDong k;
    QVERIFY(k.batDau());
    QVERIFY(k.daKetNoi());
    QVERIFY(k.ketNoiDQ()->isOpen());
    // A deliberately wrong pattern, so that the check further down proves the login has set it
    // anew.
    Common::thamSo.mauThuMucBaoCao = QStringLiteral("/khac/%1");
    login *dlg = k.hopDangNhap();
    QVERIFY(!tim<QToolButton>(dlg, QStringLiteral("toolButtonCaidatSql"))->isVisible());
    QSignalSpy emitted(dlg, &login::nvdangnhap);

    // A wrong password warns and keeps the dialog open, fields as typed.
    DialogResponder r;
    datText(dlg, QStringLiteral("user"), QStringLiteral("cvdv"));
    datText(dlg, QStringLiteral("password"), QStringLiteral("sai"));
    // Calls the slot by its name, and directly, so it has finished before the next line. The
    // second try clicks the real button and so covers the connection between the two.
    QMetaObject::invokeMethod(dlg, "on_buttonBox_accepted", Qt::DirectConnection);
    QVERIFY(r.waitFor(1));
    QCOMPARE(r.last().title, QStringLiteral("Lỗi đăng nhập "));
    QCOMPARE(r.last().text, QStringLiteral("Sai tên or mật khâu, hoặc kiểm tra lại đường truyền mạng"));
    QVERIFY(dlg->isVisible());
    QCOMPARE(tim<QLineEdit>(dlg, QStringLiteral("password"))->text(), QStringLiteral("sai"));
    QCOMPARE(emitted.count(), 0);
    QVERIFY(!k.cuaSoChinh()->isVisible());

    // The second try works: signal once, window set up before it shows maximised.
    datText(dlg, QStringLiteral("password"), QStringLiteral("matkhau-thu"));
    QDialogButtonBox *box = tim<QDialogButtonBox>(dlg, QStringLiteral("buttonBox"));
    box->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(emitted.count(), 1);
    QCOMPARE(emitted.first().first().toString(), QStringLiteral("cvdv"));
    QVERIFY(!dlg->isVisible());
    QMainWindow *w = k.cuaSoChinh();
    QVERIFY(w->isVisible());
    QVERIFY(w->windowState() & Qt::WindowMaximized);
    QCOMPARE(w->windowTitle(), QStringLiteral("Tralon Soft"));
    QCOMPARE(Common::thamSo.mauThuMucBaoCao, QCoreApplication::applicationDirPath() + QStringLiteral("/tralon_report/%1"));
    // Filling %1 shows that the pattern still has its placeholder and gives a full template path.
    QCOMPARE(Common::thamSo.mauThuMucBaoCao.arg("phieu.lrxml"),
             QCoreApplication::applicationDirPath() + QStringLiteral("/tralon_report/phieu.lrxml"));
    const QList<QLabel *> labels = w->statusBar()->findChildren<QLabel *>();
    QStringList status;
    for (QLabel *l : labels)
        status << l->text();
    // The texts are joined first, so the check does not depend on how they are divided among the
    // labels.
    QCOMPARE(status.join(QString()), QStringLiteral("Đã kết nối. Lê Văn Cố Vấn"));

    QStringList toolbar;
    for (QAction *a : w->findChild<QToolBar *>(QStringLiteral("toolBar"))->actions())
        toolbar << (a->isSeparator() ? QStringLiteral("|") : a->objectName());
    // Separators appear as "|". The list has nine items for QUYEN_001; phanQuyenKho checks the
    // shorter bar of QUYEN_003.
    QCOMPARE(toolbar, QStringList({"actionPhieuBanPT", "actionPhieuBaoGia", "|", "actionPhieuNhapKho",
                                   "actionPhieuXuatKho", "actionTamXuatNoKhach", "actionPhieuDeNghiDT",
                                   "actionPhuTungNoKhach", "actionTonKhoTieuThu"}));
    // The action is in the tool bar's list yet hidden, so being listed does not mean being shown.
    QVERIFY(!w->findChild<QAction *>(QStringLiteral("actionPhieuBaoGia"))->isVisible());
    // QUYEN_001 opens these five menus. The name is passed as the failure message to tell which
    // one was disabled.
    for (const char *m : {"menuKho", "menuKh_ch_h_ng_Xe", "menuT_ch_c", "menuC_i_t", "menuAdmin"})
        QVERIFY2(w->findChild<QMenu *>(QLatin1String(m))->isEnabled(), m);
    QCOMPARE(k.ketThuc(0), 0);
    // ketThuc has given up the connection object, so the accessor returns null.
    QVERIFY(!k.ketNoiDQ());
}

// --window nhansu: the HR window with the same login flow; the login sets its rights and the
// current pay period.
void TstApp::dangNhapNhanSu()
{
    QVERIFY(dangNhapVoiQuyen(QStringLiteral("hr1"), {QUYEN_XEM_TINH_LUONG}, QStringLiteral("Phạm Nhân Sự")));
    Common::xoaNguoiDung();
    // Cleared so that the period checked at the end can only come from this login.
    Common::kyHienTai = 0;
    ghiCauHinhThu(CsdlThu::hienTai()->mayChu().ip());
    // An unknown window name makes batDau fail instead of falling back to the default window.
    QVERIFY(!KhoiDong(QStringLiteral("khong-co")).batDau());
    KhoiDong k(QStringLiteral("nhansu"));
    QVERIFY(k.batDau());
    auto *w = qobject_cast<MainWindow *>(k.cuaSoChinh());
    QVERIFY(w);
    QCOMPARE(w->nhanChao()->text(), QStringLiteral("Bạn chưa đăng nhập"));
    login *dlg = k.hopDangNhap();
    datText(dlg, QStringLiteral("user"), QStringLiteral("hr1"));
    datText(dlg, QStringLiteral("password"), QStringLiteral("matkhau-thu"));
    tim<QDialogButtonBox>(dlg, QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
    QVERIFY(w->isVisible());
    QCOMPARE(w->windowTitle(), QStringLiteral("Nhân Sự"));
    // The greeting uses the account name; the staff name given above does not appear in it.
    QCOMPARE(w->nhanChao()->text(), QStringLiteral("Xin chào! hr1"));
    QVERIFY(w->findChild<QAction *>(QStringLiteral("actionQuan_Ly_Luong"))->isEnabled());
    QVERIFY(Common::isAdminNhanSu);
    // Seeded start day 25: this month once past it, else the month before.
    const QDate homNay = QDate::currentDate();
    // On the 26th of March the period is March, on the 25th it is February. On 10 January 2025 it
    // is December 2024, so the next check expects 2024 * 100 + 12 = 202412. addMonths may shorten
    // the day, which does not matter as the day is not used.
    const QDate ky = homNay.day() > 25 ? homNay : homNay.addMonths(-1);
    QCOMPARE(Common::kyHienTai, ky.year() * 100 + ky.month());
    QCOMPARE(Common::kyHienTai_thang, ky.month());
    QCOMPARE(k.ketThuc(0), 0);
}

void TstApp::dangNhap_thamSoHong()
{
    // A parameter row that does not load: a warning with the error, and the login goes on.
    QVERIFY(dangNhapVoiQuyen(QStringLiteral("tsh"), {QUYEN_001}));
    Common::xoaNguoiDung();
    ghiCauHinhThu(CsdlThu::hienTai()->mayChu().ip());
    KhoiDong k;
    QVERIFY(k.batDau());
    login *dlg = k.hopDangNhap();
    QSignalSpy emitted(dlg, &login::nvdangnhap);
    // Renamed after the start but before the login, so that loading the parameters is the step
    // that fails.
    QVERIFY(chay(QStringLiteral("RENAME TABLE THAM_SO TO THAM_SO_CU")));
    DialogResponder r;
    // Typed in capitals on purpose: the account is stored as "tsh", and the checks below expect
    // that spelling.
    datText(dlg, QStringLiteral("user"), QStringLiteral("TSH"));
    datText(dlg, QStringLiteral("password"), QStringLiteral("matkhau-thu"));
    tim<QDialogButtonBox>(dlg, QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
    // Put back before the checks, because a failing check returns at once and would leave the
    // later tests without the table.
    QVERIFY(chay(QStringLiteral("RENAME TABLE THAM_SO_CU TO THAM_SO")));
    // Exactly one box: the failed parameters are reported once and no login error follows.
    QCOMPARE(r.seen.size(), 1);
    QCOMPARE(r.last().title, QStringLiteral("Tham số hệ thống"));
    QVERIFY2(r.last().text.contains(QStringLiteral("THAM_SO")), qPrintable(r.last().text));
    // Logged in as the stored key.
    QCOMPARE(emitted.count(), 1);
    QCOMPARE(emitted.first().first().toString(), QStringLiteral("tsh"));
    QCOMPARE(Common::currentUserName, QStringLiteral("tsh"));
    QVERIFY(k.cuaSoChinh()->isVisible());
    QCOMPARE(k.ketThuc(0), 0);
}

void TstApp::phanQuyenKho()
{
    QVERIFY(dangNhapVoiQuyen(QStringLiteral("thukho"), {QUYEN_003}));
    QuanLyKhoMainTL w;
    w.capnhatPhanQuyen(QStringLiteral("thukho"));
    QStringList enabled;
    for (const char *m : {"menuKho", "menuKh_ch_h_ng_Xe", "menuT_ch_c", "menuC_i_t", "menuAdmin"})
        if (w.findChild<QMenu *>(QLatin1String(m))->isEnabled())
            enabled << QLatin1String(m);
    // Among the five guarded menus QUYEN_003 opens the stock menu alone, while the two menus
    // checked next are enabled as well.
    QCOMPARE(enabled, QStringList{"menuKho"});
    QVERIFY(w.findChild<QMenu *>(QStringLiteral("menuDanh_muc"))->isEnabled());
    QVERIFY(w.findChild<QMenu *>(QStringLiteral("menuT_i_kho_n_c_a_t_i"))->isEnabled());
    const QList<QAction *> tb = w.findChild<QToolBar *>(QStringLiteral("toolBar"))->actions();
    // Seven of the nine items seen in dangNhap: the two before the separator are missing, which
    // leaves the separator in first place.
    QCOMPARE(tb.size(), 7);
    QVERIFY(tb.first()->isSeparator());

    // No flag: the five stay disabled and the tool bar empty.
    QVERIFY(dangNhapVoiQuyen(QStringLiteral("khongquyen"), {}));
    QuanLyKhoMainTL w2;
    // An account without rights and an empty name: the window must accept both and show nothing
    // that needs a right.
    w2.capnhatPhanQuyen(QString());
    QVERIFY(!w2.findChild<QMenu *>(QStringLiteral("menuKho"))->isEnabled());
    QVERIFY(w2.findChild<QToolBar *>(QStringLiteral("toolBar"))->actions().isEmpty());
}

void TstApp::caiDat_thongBao()
{
    const MayChu m = CsdlThu::hienTai()->mayChu();
    const QString dbName = CsdlThu::hienTai()->ten();
    Dialog_setting d;
    // A missing connect.conf opens with empty fields.
    QVERIFY(tim<QLineEdit>(&d, QStringLiteral("linedialog_ip"))->text().isEmpty());
    QCOMPARE(d.windowTitle(), QCoreApplication::applicationDirPath());

    DialogResponder r;
    datText(&d, QStringLiteral("linedialog_ip"), m.ip());
    datText(&d, QStringLiteral("linedialog_user"), m.user);
    datText(&d, QStringLiteral("linedialog_db"), dbName);
    // The connection test refuses to run while a field is empty; the other three fields are
    // filled, so the password alone causes the message.
    bam(&d, QStringLiteral("pushButton"));   // password empty
    QVERIFY(r.waitFor(1));
    QCOMPARE(r.last().text, QStringLiteral("Chu y: Phai dien day du thong tin"));
    QCOMPARE(r.last().title, QString());

    // A failed test: the fixed text and then the driver's text; the live connection is untouched.
    datText(&d, QStringLiteral("linedialog_pass"), QStringLiteral("sai-mat-khau"));
    bam(&d, QStringLiteral("pushButton"));
    QVERIFY(r.waitFor(2));
    // The driver's text follows the fixed text with no space between them, which is why the prefix
    // is joined directly to "Access denied".
    const QString prefix = QStringLiteral("Khong the ke noi den co so du lieu!\nVui long kiem tra lai thong tin ket noi.");
    QVERIFY2(r.last().text.startsWith(prefix + QStringLiteral("Access denied")), qPrintable(r.last().text));
    QVERIFY(QSqlDatabase::database().isOpen());
    QCOMPARE(QSqlDatabase::database().databaseName(), dbName);

    // A good test reports success, still on its own connection.
    datText(&d, QStringLiteral("linedialog_pass"), m.pass);
    // A database other than the test's own. If the connection test used the default connection,
    // the name checked below would change to this one.
    datText(&d, QStringLiteral("linedialog_db"), QStringLiteral("mysql"));
    bam(&d, QStringLiteral("pushButton"));
    QVERIFY(r.waitFor(3));
    QCOMPARE(r.last().text, QStringLiteral("Ket noi thanh cong! Ban co the luu lai"));
    QCOMPARE(QSqlDatabase::database().databaseName(), dbName);
    // One name means that the connection opened for the test has been removed again and did not
    // pile up over the three attempts.
    QCOMPARE(QSqlDatabase::connectionNames().size(), 1);
}

void TstApp::caiDat_luu()
{
    {
        Dialog_setting d;
        datText(&d, QStringLiteral("linedialog_ip"), QStringLiteral("db.dai-ly.vn:3307"));
        datText(&d, QStringLiteral("linedialog_user"), QStringLiteral("ketoan"));
        datText(&d, QStringLiteral("linedialog_pass"), QStringLiteral("Bí-mật"));
        datText(&d, QStringLiteral("linedialog_db"), QStringLiteral("qelvo"));
        tim<QDialogButtonBox>(&d, QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(d.result(), int(QDialog::Accepted));
    }
    QFile f(QStringLiteral("connect.conf"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray raw = f.readAll();
    f.close();
    // Host and user must not be readable in the raw file, while the database name is stored as
    // plain text.
    QVERIFY(!raw.contains("dai-ly") && !raw.contains("ketoan") && raw.contains("db=qelvo"));
    // The next dialog reads the values back.
    Dialog_setting again;
    QCOMPARE(tim<QLineEdit>(&again, QStringLiteral("linedialog_ip"))->text(), QStringLiteral("db.dai-ly.vn:3307"));
    QCOMPARE(tim<QLineEdit>(&again, QStringLiteral("linedialog_pass"))->text(), QStringLiteral("Bí-mật"));

    // A file that cannot be written is reported and the dialog stays open.
    QFile::remove(QStringLiteral("connect.conf"));
    // A folder in the file's place makes writing fail for any user, root included, which removing
    // write permission would not.
    QVERIFY(QDir().mkdir(QStringLiteral("connect.conf")));
    Dialog_setting d;
    // Shown first, since the check that the dialog stays open would otherwise fail for a dialog
    // that was never visible.
    d.show();
    datText(&d, QStringLiteral("linedialog_ip"), QStringLiteral("h"));
    DialogResponder r;
    tim<QDialogButtonBox>(&d, QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
    QVERIFY(r.waitFor(1));
    QCOMPARE(r.last().title, QStringLiteral("Lỗi lưu cài đặt"));
    QVERIFY(d.isVisible());
    // The typed value survives the failed save, so the user can correct the cause and press OK
    // again.
    QCOMPARE(tim<QLineEdit>(&d, QStringLiteral("linedialog_ip"))->text(), QStringLiteral("h"));
}

void TstApp::caiDat_mauBaoCao()
{
    QDir().mkdir(QStringLiteral("bc"));
    QFile f(QStringLiteral("bc/phieu.lrxml"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    // A template that carries old connection values and a Vietnamese word, to see the first
    // replaced and the second kept.
    f.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<report><datasources><connection name=\"db\" host=\"cu\" "
            "database=\"cu\" user=\"cu\"/></datasources><page>Phiếu</page></report>\n");
    f.close();
    QFile bad(QStringLiteral("bc/hong.lrxml"));
    QVERIFY(bad.open(QIODevice::WriteOnly));
    // Cut off in the middle, so it is not well-formed XML; it serves the refusal at the end.
    bad.write("<report><datasources>");
    bad.close();

    // Folder choice: a cancelled choice keeps the folder.
    Dialog_setting d;
    d.setThuMucBaoCao(QDir::current().filePath(QStringLiteral("bc")));
    DialogResponder r;   // rejects the folder dialog
    bam(&d, QStringLiteral("toolButton"));
    // The responder rejects the folder dialog, and the empty result must not overwrite the folder
    // set before.
    QCOMPARE(d.thuMucBaoCao(), QDir::current().filePath(QStringLiteral("bc")));

    datText(&d, QStringLiteral("linedialog_ip"), QStringLiteral("may-chu"));
    datText(&d, QStringLiteral("linedialog_user"), QStringLiteral("nguoi-dung"));
    datText(&d, QStringLiteral("linedialog_pass"), QStringLiteral("bi-mat"));
    datText(&d, QStringLiteral("linedialog_db"), QStringLiteral("qelvo"));
    tim<QDialogButtonBox>(&d, QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();

    QVERIFY(d.capNhatKetNoiBaoCao(QStringLiteral("phieu.lrxml")));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    f.close();
    QVERIFY(text.contains(QStringLiteral("host=\"may-chu\"")));
    QVERIFY(text.contains(QStringLiteral("database=\"qelvo\"")));
    QVERIFY(text.contains(QStringLiteral("user=\"nguoi-dung\"")));
    // Host, database and user go into the template, but the password must not, as templates are
    // plain files.
    QVERIFY(!text.contains(QStringLiteral("bi-mat")));
    QVERIFY(text.contains(QStringLiteral("Phiếu")));

    // This path leads to the very template updated above, so it is refused for containing a folder
    // and not for being absent.
    QVERIFY(!d.capNhatKetNoiBaoCao(QStringLiteral("../bc/phieu.lrxml")));
    QVERIFY(!d.capNhatKetNoiBaoCao(QStringLiteral("sub/phieu.lrxml")));
    QVERIFY(!d.capNhatKetNoiBaoCao(QStringLiteral("khong-co.lrxml")));
    QVERIFY(!d.capNhatKetNoiBaoCao(QStringLiteral("hong.lrxml")));
    QVERIFY(bad.open(QIODevice::ReadOnly));
    // The broken template is still as written: a file that cannot be parsed must not be
    // overwritten with a partial result.
    QCOMPARE(bad.readAll(), QByteArray("<report><datasources>"));
}

void TstApp::hanhDong()
{
    // Every action of the window exists with its text; the icons are loaded from resources.
    QuanLyKhoMainTL w;
    w.ensurePolished();   // builds its menus and panels, as showing it would
    // Counts the actions by the start of their object name; adding or removing such an action
    // means changing this number.
    QCOMPARE(w.findChildren<QAction *>(QRegularExpression(QStringLiteral("^action"))).size(), 67);
    QAction *a = w.findChild<QAction *>(QStringLiteral("actionPhieuNhapKho"));
    QCOMPARE(a->text(), QStringLiteral("Hóa Đơn Nhập"));
    QVERIFY(!a->icon().isNull());
    // An icon made from a missing file need not be null, so a pixmap is drawn from it to prove
    // that the picture was loaded.
    QVERIFY(!a->icon().pixmap(48, 48).isNull());
    QCOMPARE(w.findChild<QAction *>(QStringLiteral("actionTonKhoTieuThu"))->text(), QStringLiteral("Tồn kho -  Lượng tiêu thụ"));
    QStringList cai;
    for (QAction *x : w.findChild<QMenu *>(QStringLiteral("menuC_i_t"))->actions())
        cai << (x->isSeparator() ? QStringLiteral("|") : x->text());
    // The space after "Quyền" is part of the menu text.
    QCOMPARE(cai, QStringList({"Cài đặt SQL", "Sửa mẫu báo cáo", "|", "Chức vụ", "Quyền ", "Tài khoản"}));
    QVERIFY(qApp->styleSheet().contains(QStringLiteral("QHeaderView::section")));

    // "Cài đặt SQL" runs the settings dialog modally over the window.
    DialogResponder r;
    w.findChild<QAction *>(QStringLiteral("actionC_i_t_SQL"))->trigger();
    QVERIFY(r.waitFor(1));
    QCOMPARE(r.last().className, QStringLiteral("Dialog_setting"));

    // "Sửa mẫu báo cáo" opens the report designer with no template.
    QTemporaryDir out;
    // With this variable set the designer leaves a JSON record in the folder, which is what the
    // test reads. It is unset right after the trigger so that later tests are not affected.
    qputenv("QELVO_REPORT_TEST_DIR", QFile::encodeName(out.path()));
    w.findChild<QAction *>(QStringLiteral("actionS_a_m_u_b_o_c_o"))->trigger();
    qunsetenv("QELVO_REPORT_TEST_DIR");
    const QStringList logs = QDir(out.path()).entryList({QStringLiteral("*.json")});
    QCOMPARE(logs.size(), 1);
    QFile log(QDir(out.path()).filePath(logs.first()));
    QVERIFY(log.open(QIODevice::ReadOnly));
    QVERIFY(log.readAll().contains("\"design\""));
}

void TstApp::cuaSoCon()
{
    // A register opens once per window, comes back maximised and active, also after the user
    // restored or minimised it, and is built anew after closing.
    QMdiArea mdi;
    mdi.resize(800, 600);
    mdi.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mdi));
    // Each pointer stands for one register. cuaSoCon looks at it to tell an open register from one
    // still to be built, and it turns null by itself when the window is deleted.
    QPointer<QWidget> p, q;
    QWidget *a = MoCuaSo::cuaSoCon(&mdi, p);
    QMdiSubWindow *khungA = mdi.subWindowList().first();
    QVERIFY(khungA->isMaximized());
    QCOMPARE(mdi.activeSubWindow(), khungA);
    MoCuaSo::cuaSoCon(&mdi, q);
    QCOMPARE(mdi.subWindowList().size(), 2);
    // Opening the second register takes the focus, so the later return of khungA is a real change.
    QVERIFY(mdi.activeSubWindow() != khungA);
    // The two member functions are the ways a user can leave the maximised state.
    for (auto doiTrangThai : {&QWidget::showNormal, &QWidget::showMinimized}) {
        (khungA->*doiTrangThai)();
        QVERIFY(!khungA->isMaximized());
        // The other register is made active first; otherwise khungA might be active already and
        // the last check of the loop would prove nothing.
        mdi.setActiveSubWindow(mdi.subWindowList().last());
        QCOMPARE(MoCuaSo::cuaSoCon(&mdi, p), a);
        QCOMPARE(mdi.subWindowList().size(), 2);
        QVERIFY(khungA->isMaximized());
        QVERIFY(!khungA->isMinimized());
        QCOMPARE(mdi.activeSubWindow(), khungA);
    }
    khungA->close();
    // Closing deletes the window later, from the event loop, so the test waits for the pointer to
    // clear before opening the register again.
    QTRY_VERIFY(p.isNull());
    MoCuaSo::cuaSoCon(&mdi, p);
    QVERIFY(!p.isNull());
    // Two again: the register of q and the newly built one, with the closed frame gone.
    QCOMPARE(mdi.subWindowList().size(), 2);

    // A separate window is a new one each time.
    QPointer<QWidget> w1 = MoCuaSo::cuaSoRieng<QWidget>();
    QPointer<QWidget> w2 = MoCuaSo::cuaSoRieng<QWidget>();
    QVERIFY(w1 != w2 && w1->isVisible() && w2->isVisible());
    w1->close();
    w2->close();
    QTRY_VERIFY(w1.isNull() && w2.isNull());
}

// A stock workbook: header row, then the given rows (columns A..J).
static QString soTonKho(const QString &path, const QList<QVariantList> &rows)
{
    QXlsx::Document doc;
    const QStringList head{"Mã hàng", "Tên hàng", "Đơn vị tính", "Mã kho", "Số lượng tồn",
                           "Vị trí kho", "Giá nhập đại lý", "Giá bán", "Mã nhóm hàng", "Thành tiền"};
    // Cells are counted from 1 in the workbook and from 0 in the lists, hence the + 1.
    for (int c = 0; c < head.size(); ++c)
        doc.write(1, c + 1, head.at(c));
    // The heading takes row 1, so the first list lands in row 2; that is why the messages expected
    // below begin with "Dòng 2". A null value is skipped and leaves a truly empty cell.
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows.at(r).size(); ++c)
            if (!rows.at(r).at(c).isNull())
                doc.write(r + 2, c + 1, rows.at(r).at(c));
    doc.saveAs(path);
    return path;
}

void TstApp::nhapTonKho()
{
    // The starting state: one group, one known part, and 3 pieces of it worth 3 * 120000 = 360000.
    QVERIFY(chay("INSERT INTO DC_NHOM_DANH_MUC (NHOMDMPTID, TEN_NHOM_DM, IS_VTPT) VALUES ('NH01', 'Phanh', TRUE)"));
    QVERIFY(chay("INSERT INTO DC_DANH_MUC_VTPT (VTPTID, TEN_VTPT, TEN_DVT, DON_GIA_DL, DON_GIA_BAN) "
                 "VALUES ('LOC-01', 'Lọc dầu cũ', 'Cái', 120000, 150000)"));
    QVERIFY(chay("INSERT INTO TON_KHO (VTPTID, KHOID, SL_TON_HT, VI_TRI_KHO, TONG_TIEN) VALUES ('LOC-01', 'K01', 3, 'A1', 360000)"));
    // A null value stands for an empty cell, which for a known part means "leave as it is".
    const QVariant n;
    const QString tot = soTonKho(QDir::current().filePath("tot.xlsx"), {
        {"LOC-01", n, n, "K01", 10, n, n, n, n, n},                              // only the count changes
        {n, n, n, n, n, n, n, n, n, n},                                           // a blank row is skipped
        {"MA-02", "Má phanh trước", "Bộ", "K01", 2.5, "B-03", 800000, 950000, "NH01", n},
        {1234567, "Bu lông", "Con", "K02", 0, n, n, n, n, 5000},                  // a code typed as a number
    });
    KetQuaNhapTonKho kq = DichVu::nhapTonKho(tot);
    QVERIFY2(kq.ok, qPrintable(kq.loi));
    // Four rows were given; the blank one is neither imported nor counted.
    QCOMPARE(kq.soDong, 3);
    QCOMPARE(giaTri("SELECT SL_TON_HT FROM TON_KHO WHERE VTPTID = 'LOC-01' AND KHOID = 'K01'").toDouble(), 10.0);
    QCOMPARE(giaTri("SELECT VI_TRI_KHO FROM TON_KHO WHERE VTPTID = 'LOC-01'").toString(), QString("A1"));
    // Column J was empty, so the value is computed from the stored dealer price: 10 * 120000 =
    // 1200000.
    QCOMPARE(giaTri("SELECT TONG_TIEN FROM TON_KHO WHERE VTPTID = 'LOC-01'").toLongLong(), 1200000LL);
    QCOMPARE(giaTri("SELECT TEN_VTPT FROM DC_DANH_MUC_VTPT WHERE VTPTID = 'LOC-01'").toString(), QString("Lọc dầu cũ"));
    QCOMPARE(giaTri("SELECT TEN_VTPT FROM DC_DANH_MUC_VTPT WHERE VTPTID = 'MA-02'").toString(), QString("Má phanh trước"));
    // Fractions of a unit count: 2.5 * 800000 = 2000000, with the price from the sheet because the
    // part is new.
    QCOMPARE(giaTri("SELECT TONG_TIEN FROM TON_KHO WHERE VTPTID = 'MA-02'").toLongLong(), 2000000LL);
    // The numeric cell becomes the code '1234567' with no decimals. The value given in column J is
    // kept although the count is 0.
    QCOMPARE(giaTri("SELECT TONG_TIEN FROM TON_KHO WHERE VTPTID = '1234567' AND KHOID = 'K02'").toLongLong(), 5000LL);

    // Each bad row stops the import, names its row, and leaves every table as it was.
    const QList<QPair<QList<QVariantList>, QString>> bad = {
        {{{"LOC-01", n, n, "K01", 99, n, n, n, n, n}, {"X", "Tên", n, n, 1, n, n, n, n, n}}, "Dòng 3: thiếu mã kho"},
        {{{"LOC-01", n, n, "K01", "mười", n, n, n, n, n}}, "Dòng 2: cột E (số lượng tồn): \"mười\" không phải là số"},
        {{{"LOC-01", n, n, "K01", -1, n, n, n, n, n}}, "Dòng 2: số lượng tồn âm"},
        {{{"MOI", n, n, "K01", 1, n, n, n, n, n}}, "Dòng 2: hàng mới MOI thiếu tên"},
        {{{"LOC-01", n, n, "K01", 1, n, n, n, n, n}, {"LOC-01", n, n, "K01", 2, n, n, n, n, n}}, "Dòng 3: trùng mã hàng và kho với dòng 2"},
        {{{"LOC-01", n, n, "K01", 1, n, n, n, "NH-KHONG", n}}, "Dòng 2: mã nhóm hàng NH-KHONG không có trong danh mục nhóm"},
        // No price and no stock value below 0, a number cell or a text.
        {{{"LOC-01", n, n, "K01", 4, n, -150000, n, n, n}}, "Dòng 2: cột G (giá nhập đại lý): -150000 là số âm"},
        {{{"LOC-01", n, n, "K01", 4, n, "-150.000", n, n, n}}, "Dòng 2: cột G (giá nhập đại lý): -150000 là số âm"},
        {{{"LOC-01", n, n, "K01", 4, n, n, -2, n, n}}, "Dòng 2: cột H (giá bán): -2 là số âm"},
        {{{"LOC-01", n, n, "K01", 4, n, n, n, n, -600000}}, "Dòng 2: cột J (thành tiền): -600000 là số âm"},
        {{{"LOC-01", n, n, "K01", 4, n, 150000, n, n, n}, {"LOC-01", n, n, "K02", 4, n, -150000, n, n, n}},
         "Dòng 3: cột G (giá nhập đại lý): -150000 là số âm"},
    };
    // Folds the stock table into one string; the fixed order makes two snapshots comparable. In
    // the first case row 2 is valid and would set 99, so an unchanged snapshot shows that it was
    // not kept when row 3 failed.
    const QVariant before = giaTri("SELECT GROUP_CONCAT(CONCAT_WS(',', VTPTID, KHOID, SL_TON_HT, TONG_TIEN) ORDER BY VTPTID, KHOID) FROM TON_KHO");
    for (const auto &b : bad) {
        kq = DichVu::nhapTonKho(soTonKho(QDir::current().filePath("hong.xlsx"), b.first));
        QVERIFY(!kq.ok);
        // The row number comes from its own field and the text does not contain it; they are
        // joined here to compare both at once.
        QCOMPARE(QStringLiteral("Dòng %1: %2").arg(kq.dongLoi).arg(kq.loi), b.second);
        QCOMPARE(giaTri("SELECT GROUP_CONCAT(CONCAT_WS(',', VTPTID, KHOID, SL_TON_HT, TONG_TIEN) ORDER BY VTPTID, KHOID) FROM TON_KHO"), before);
        // LOC-01, MA-02 and 1234567 from the good import: a failed one must not leave a new part
        // behind.
        QCOMPARE(giaTri("SELECT COUNT(*) FROM DC_DANH_MUC_VTPT").toInt(), 3);
    }

    // A file that is not a workbook says so.
    QFile f("rac.xlsx");
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("not a zip");
    f.close();
    kq = DichVu::nhapTonKho("rac.xlsx");
    QVERIFY(!kq.ok);
    // Row 0 marks an error of the whole file, which setup_main.cpp uses to leave out the sheet and
    // row.
    QCOMPARE(kq.dongLoi, 0);
    QVERIFY(kq.loi.startsWith("Không đọc được tệp"));
    // The next test expects an empty stock table, so the rows made here are removed.
    QVERIFY(chay("DELETE FROM TON_KHO"));
    QVERIFY(chay("DELETE FROM DC_DANH_MUC_VTPT"));
}

void TstApp::nhapTonKho_cuaSo()
{
    const QVariant n;
    const QString path = soTonKho(QDir::current().filePath("ton.xlsx"), {
        {"P-1", "Phụ tùng 1", "Cái", "K01", 4, "C1", 1000, 1200, n, n},
        {"P-2", "Phụ tùng 2", "Cái", "K01", 1, n, 500, 700, n, n},
    });
    QuanLyKhoMainTL w;
    w.ensurePolished();   // builds its menus and panels, as showing it would
    QAction *a = w.findChild<QAction *>(QStringLiteral("actionImport_dich_vu"));

    // A cancelled file choice does nothing.
    DialogResponder r;
    a->trigger();
    QVERIFY(r.waitFor(1));
    QCOMPARE(r.last().className, QStringLiteral("QFileDialog"));
    // Gives a late message the chance to appear before the count is checked, as its absence is
    // what is being tested.
    QVERIFY(r.choXuLyXong());
    QCOMPARE(r.seen.size(), 1);
    QCOMPARE(giaTri("SELECT COUNT(*) FROM TON_KHO").toInt(), 0);

    // A chosen workbook is imported and the count reported.
    r.then([path](QWidget *d) {
        // Type the path and press Open, as a user would.
        d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(path);
        d->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Open)->click();
    });
    a->trigger();
    // The responder counts on from the cancelled dialog: 1 was that one, 2 is the file dialog
    // answered here, 3 is the message with the result.
    QVERIFY(r.waitFor(3));
    QCOMPARE(r.last().title, QStringLiteral("Nhập tồn kho"));
    QCOMPARE(r.last().text, QStringLiteral("Đã nhập 2 dòng tồn kho."));
    QCOMPARE(giaTri("SELECT COUNT(*) FROM TON_KHO WHERE KHOID = 'K01'").toInt(), 2);
}

void TstApp::caiDatTuDangNhap()
{
    // Without a connection the login offers the settings dialog; OK and Cancel both return to
    // the login, and the dialog's closing does not end the program (the login's parent, the
    // main window, is hidden, so the dialog is the last window the toolkit counts).
    KhoiDong k;
    QVERIFY(k.batDau());
    QVERIFY(!k.daKetNoi());
    // This Qt setting is what could end the program when the settings dialog closes. If it were
    // off, the test would pass without proving anything.
    QVERIFY(qApp->quitOnLastWindowClosed());
    QToolButton *nut = tim<QToolButton>(k.hopDangNhap(), QStringLiteral("toolButtonCaidatSql"));
    QStringList thay;
    bool conDangNhap = true;
    // The clicks have to happen inside exec(), since quitting on the last closed window matters
    // only while the event loop runs.
    QTimer::singleShot(0, [&] {
        for (QDialogButtonBox::StandardButton b : {QDialogButtonBox::Ok, QDialogButtonBox::Cancel}) {
            DialogResponder r;
            // Notes the class of the dialog that opened and presses the button of this pass, OK
            // first and Cancel second.
            r.then([&thay, b](QWidget *w) {
                thay << QString::fromLatin1(w->metaObject()->className());
                w->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(b)->click();
            });
            nut->click();
            // Once false it stays false, so a login that vanished after either pass is noticed at
            // the end.
            conDangNhap = conDangNhap && k.hopDangNhap()->isVisible();
        }
        // The delay lets a quit requested by the closing dialog take effect first; it would end
        // the loop with 0 instead of 7.
        QTimer::singleShot(100, [] { qApp->exit(7); });
    });
    QCOMPARE(qApp->exec(), 7);   // 0 when the closing dialog ended the event loop
    QCOMPARE(thay, QStringList({"Dialog_setting", "Dialog_setting"}));
    QVERIFY(conDangNhap);
    QVERIFY(QFile::exists(QStringLiteral("connect.conf")));   // OK stored the settings
    k.hopDangNhap()->reject();
}

void TstApp::ketNoiSauKhiVe()
{
    // The login is painted before the connection is tried and before the main window builds
    // its menus; without connect.conf the settings button then shows by itself.
    KhoiDong k;
    QVERIFY(k.batDau());
    QToolButton *nut = tim<QToolButton>(k.hopDangNhap(), QStringLiteral("toolButtonCaidatSql"));
    // Asking daKetNoi() would itself force the connection attempt, so it is left until after the
    // checks on the order of events.
    QVERIFY(!nut->isVisible());
    // The main window object exists already, but without its QMdiArea its contents have not been
    // built.
    QVERIFY(!k.cuaSoChinh()->findChild<QMdiArea *>());
    QVERIFY(QTest::qWaitForWindowExposed(k.hopDangNhap()));
    QTRY_VERIFY(nut->isVisible());
    // Still not built after the failed connection, so a user who cancels does not wait for it.
    QVERIFY(!k.cuaSoChinh()->findChild<QMdiArea *>());
    QVERIFY(!k.daKetNoi());
    k.hopDangNhap()->reject();
    QVERIFY(!k.cuaSoChinh()->isVisible());
}

void TstApp::banDichQt()
{
    // Installs the translation for the whole application, which changes the captions of dialogs
    // created from here on.
    QVERIFY(KhoiDong::napBanDichQt());
    QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Save
                         | QDialogButtonBox::Discard | QDialogButtonBox::Yes | QDialogButtonBox::No
                         | QDialogButtonBox::Close | QDialogButtonBox::Apply);
    // The ampersand marks the keyboard shortcut and is part of the translated caption.
    const QList<QPair<QDialogButtonBox::StandardButton, QString>> nut = {
        {QDialogButtonBox::Ok, "Đồng ý"}, {QDialogButtonBox::Cancel, "Hủy"}, {QDialogButtonBox::Save, "Lưu"},
        {QDialogButtonBox::Discard, "Không lưu"}, {QDialogButtonBox::Yes, "&Có"}, {QDialogButtonBox::No, "&Không"},
        {QDialogButtonBox::Close, "Đóng"}, {QDialogButtonBox::Apply, "Áp dụng"}};
    for (const auto &n : nut)
        QCOMPARE(box.button(n.first)->text(), n.second);
    QMessageBox hoi(QMessageBox::Question, QStringLiteral("Hỏi"), QStringLiteral("Lưu?"),
                    QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(hoi.button(QMessageBox::Yes)->text(), QStringLiteral("&Có"));
    // A caption the program gives stays as given.
    QCOMPARE(hoi.addButton(QStringLiteral("Yes!"), QMessageBox::AcceptRole)->text(), QStringLiteral("Yes!"));

    QFileDialog tep(nullptr, QStringLiteral("Open File"));
    // The labels checked below belong to Qt's own dialog; a native one would not have them.
    tep.setOption(QFileDialog::DontUseNativeDialog);
    QCOMPARE(tep.windowTitle(), QStringLiteral("Open File"));
    QCOMPARE(tim<QLabel>(&tep, QStringLiteral("lookInLabel"))->text(), QStringLiteral("Tìm trong:"));
    QCOMPARE(tim<QLabel>(&tep, QStringLiteral("fileNameLabel"))->text(), QStringLiteral("&Tên tệp:"));
    QCOMPARE(tim<QLabel>(&tep, QStringLiteral("fileTypeLabel"))->text(), QStringLiteral("Loại tệp:"));
}

QELVO_TEST_MAIN(TstApp)

void TstApp::nutKhoaTrongKhac_data()
{
    QTest::addColumn<QString>("kieu");
    // The sheets themselves are the test data, so each window's style gets its own named result.
    QTest::newRow("tonghop") << QuanLyKhoMainTL::styleSheetUngDung();
    QTest::newRow("dichvu") << DichVuMain::styleSheetUngDung();
}

// Under each window's style sheet a disabled button does not look like an enabled one.
void TstApp::nutKhoaTrongKhac()
{
    QFETCH(QString, kieu);
    // The style sheet applies to the whole application and is kept here to be put back.
    const QString cu = qApp->styleSheet();
    qApp->setStyleSheet(kieu);
    // Same caption, and below the same size, so the enabled state is the one difference that can
    // show in the pictures.
    QPushButton mo(QStringLiteral("Cập nhật")), khoa(QStringLiteral("Cập nhật"));
    khoa.setEnabled(false);
    for (QPushButton *b : {&mo, &khoa}) {
        b->resize(120, 32);
        // The buttons are not shown, so the style sheet is applied to them explicitly before they
        // are drawn.
        b->ensurePolished();
    }
    const QImage a = mo.grab().toImage(), b = khoa.grab().toImage();
    // Restored before the checks, as a failing one would return and leave this sheet on for the
    // following tests.
    qApp->setStyleSheet(cu);
    // Images of different size also compare as different, so equal sizes must be established first
    // for the next check to mean anything.
    QCOMPARE(a.size(), b.size());
    QVERIFY(a != b);
}

#include "tst_app.moc"
