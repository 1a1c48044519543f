#include "testsupport.h"

#include "caidatcsdl.h"
#include "common.h"
#include "config_sqlconnect.h"
#include "constants.h"
#include "taikhoan.h"
#include "xlsxdocument.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

#include <csignal>
#include <unistd.h>

using namespace TestSupport;

// Qt Test runs the slots in the order declared here, and a slot ending in _data feeds its rows to
// the slot of the same name. The shared database carries over from one slot to the next, so what a
// test leaves in it is there for the tests below.
class TstCaiDat : public QObject
{
    Q_OBJECT
private slots:
    void tachLenh_data();
    void tachLenh();
    void apDungLai();
    void dungGiuaTep();
    void quanTri();
    void congCuCaiDat();
    void nangCapNhomVaTonKho();
    void chiMucHoSo();
    void duLieuMau();
    void khoiTaoMayChuHong_data();
    void khoiTaoMayChuHong();
    void loiVaNangCap_data();
    void loiVaNangCap();
    void congKhacCuaThuMuc();
    void nhapTonKhoSoChu_data();
    void nhapTonKhoSoChu();
};

namespace {

// An executable script named ten in thuMuc.
bool ghiLenh(const QString &thuMuc, const QString &ten, const QByteArray &noiDung)
{
    QFile f(QDir(thuMuc).filePath(ten));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    f.write("#!/usr/bin/env bash\n" + noiDung);
    f.close();
    return f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// bash scripts/db.sh viec in the environment; its code and what it printed.
QPair<int, QString> chayDbSh(const QString &viec, const QProcessEnvironment &e)
{
    // The callers look for messages in one text, so standard error is merged into standard output.
    QProcess p;
    p.setProcessEnvironment(e);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("bash"), {QStringLiteral(QELVO_SCRIPTS_DIR) + QStringLiteral("/db.sh"), viec});
    // False also comes back when bash could not be started, so -1 covers that case too. A script's
    // own exit code is not negative, which keeps the two apart.
    if (!p.waitForFinished(240000)) {
        // The second wait reaps the killed process, so the text read next is complete and p is not
        // destroyed while its child still runs.
        p.kill();
        p.waitForFinished();
        return qMakePair(-1, QStringLiteral("db.sh did not finish: ") + QString::fromUtf8(p.readAll()));
    }
    return qMakePair(p.exitCode(), QString::fromUtf8(p.readAll()));
}

} // namespace

void TstCaiDat::tachLenh_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QStringList>("stmts");
    // The expected statements carry no closing semicolon and no line break between them.
    QTest::newRow("two") << "CREATE TABLE a (x INT);\nINSERT INTO a VALUES (1);\n"
                         << QStringList{"CREATE TABLE a (x INT)", "INSERT INTO a VALUES (1)"};
    // Covers the three comment forms: a double dash, a hash and a block. The semicolon inside the
    // block must not cut a statement, and no comment text may stay in the result.
    QTest::newRow("comments") << "-- head\nSELECT 1; # tail\n/* block;\n still */ SELECT 2;"
                              << QStringList{"SELECT 1", "SELECT 2"};
    // One statement, although it holds semicolons and a double dash: all of them stand inside
    // quotes. A doubled quote and a quote after a backslash do not close the string, so 'it''s'
    // and 'x\'y;' each stay in one piece.
    QTest::newRow("quoted") << "INSERT INTO t VALUES ('a;b', \"c;--d\", 'it''s', 'x\\'y;');"
                            << QStringList{"INSERT INTO t VALUES ('a;b', \"c;--d\", 'it''s', 'x\\'y;')"};
    // DELIMITER is a directive of the command line client that the server does not know, so it
    // must not appear among the statements. While it is $$, the semicolons inside BEGIN and END
    // stay in the text; once it is set back, a semicolon cuts again.
    QTest::newRow("delimiter")
        << "DELIMITER $$\nCREATE FUNCTION f() RETURNS INT\nBEGIN\n  RETURN 1;\nEND$$\nDELIMITER ;\nSELECT f();"
        << QStringList{"CREATE FUNCTION f() RETURNS INT\nBEGIN\n  RETURN 1;\nEND", "SELECT f()"};
}

void TstCaiDat::tachLenh()
{
    QFETCH(QString, sql);
    // QTEST compares with the column of this name in the current row.
    QTEST(CaiDatCsdl::tachLenh(sql), "stmts");
}

void TstCaiDat::apDungLai()
{
    // Applying again changes nothing and fails on nothing; a new file is picked up once.
    CaiDatCsdl c(QSqlDatabase::database());
    QVERIFY2(c.apDung(CaiDatCsdl::thuMucMacDinh()), qPrintable(c.loi()));
    QTemporaryDir dir;
    // apDung() is given the parent folder and looks for the files under schema, which is also how
    // they are named in messages and in DA_CAI_DAT. No seed folder is made here, and that is
    // accepted.
    QDir().mkpath(dir.path() + "/schema");
    QFile f(dir.path() + "/schema/99_thu.sql");
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("CREATE TABLE THU_NANG_CAP (A INT PRIMARY KEY);\nINSERT INTO THU_NANG_CAP VALUES (1);\n");
    // Closing writes the buffered text to disk before apDung() opens the file.
    f.close();
    QVERIFY2(c.apDung(dir.path()), qPrintable(c.loi()));
    // Success is the proof that the file was skipped: run a second time, its CREATE TABLE would
    // fail because the table is there.
    QVERIFY2(c.apDung(dir.path()), qPrintable(c.loi()));
    QCOMPARE(giaTri("SELECT COUNT(*) FROM THU_NANG_CAP").toInt(), 1);

    // A failing file names itself and stops.
    QFile bad(dir.path() + "/schema/99_zz.sql");
    // The name sorts after 99_thu.sql, which is already recorded, so this file is the one left to
    // run.
    QVERIFY(bad.open(QIODevice::WriteOnly));
    bad.write("CREATE TABLE ;\n");
    bad.close();
    QVERIFY(!c.apDung(dir.path()));
    QVERIFY(c.loi().contains("schema/99_zz.sql"));
    // A folder that does not exist is an error, not a set-up with nothing to do.
    QVERIFY(!c.apDung("/khong/co"));
}

namespace {

void ghiTep(const QString &path, const char *sql)
{
    // f closes when the helper returns, so the text is on disk before the next apDung(). QVERIFY
    // leaves this helper alone: after a failed open the caller goes on, with the failure already
    // recorded.
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(sql);
}

} // namespace

// A set-up that stops inside a file: a first one leaves an empty database, so the next starts
// over; an upgrade goes on from the statement that failed, the ones before it not run twice.
// A server out of room says so in words.
void TstCaiDat::dungGiuaTep()
{
    const MayChu m = CsdlThu::hienTai()->mayChu();
    // A first set-up needs an empty database, which the shared one is not.
    const QString ten = CsdlThu::hienTai()->ten() + "_dg";
    QVERIFY(chay(QStringLiteral("CREATE DATABASE `%1`").arg(ten)));
    // The connection has a name of its own, so the default one stays on the shared test database.
    QSqlDatabase db = config_sqlconnect::moKetNoi(QStringLiteral("dung_giua"), m.ip(), m.user, m.pass, ten);
    QVERIFY(db.isOpen());
    // Counts the tables of the database that db is on. A failed query gives -1, which cannot be
    // taken for an empty database.
    const auto soBang = [&db] {
        QSqlQuery q(db);
        return q.exec(QStringLiteral("SELECT COUNT(*) FROM information_schema.TABLES WHERE TABLE_SCHEMA = DATABASE()"))
                       && q.next()
                   ? q.value(0).toInt()
                   : -1;
    };
    QTemporaryDir dir;
    QDir().mkpath(dir.path() + "/schema");
    // The number in front sets the order: 01_a.sql is complete before 02_b.sql starts, so the
    // failure below comes after one whole file.
    ghiTep(dir.path() + "/schema/01_a.sql", "CREATE TABLE A1 (K INT PRIMARY KEY);\nCREATE TABLE A2 (K INT PRIMARY KEY);\n");
    // A table that fills up half way through the second file, as a full disk stops one.
    ghiTep(dir.path() + "/schema/02_b.sql",
           "CREATE TABLE B1 (K INT PRIMARY KEY);\nSET SESSION max_heap_table_size = 16384;\n"
           "CREATE TABLE B2 (K INT PRIMARY KEY, T CHAR(255)) ENGINE=MEMORY;\n"
           "INSERT INTO B2 SELECT seq, 'x' FROM seq_1_to_100000;\n");
    {
        CaiDatCsdl c(db);
        // Each row of B2 takes at least 255 bytes, so fewer than 64 fit in 16384 bytes and the
        // insert of 100000 fails. It is the fourth statement, after CREATE, SET and CREATE, and
        // the message must say so.
        QVERIFY(!c.apDung(dir.path()));
        QVERIFY2(c.loi().contains(QStringLiteral("schema/02_b.sql (statement 4)"))
                     && c.loi().contains(QStringLiteral("no disk space left")) && c.loi().contains(QStringLiteral("run the set-up again")),
                 qPrintable(c.loi()));
        // The count takes in the tables of 01_a.sql, which had succeeded, and the set-up's own
        // record tables: nothing may remain.
        QCOMPARE(soBang(), 0);
    }
    // B2 is no longer a MEMORY table, so the small limit set on this connection has no hold on it,
    // and 100 rows go in. Had A1 outlived the failed run, 01_a.sql would now fail on its first
    // statement.
    ghiTep(dir.path() + "/schema/02_b.sql",
           "CREATE TABLE B1 (K INT PRIMARY KEY);\nCREATE TABLE B2 (K INT PRIMARY KEY, T CHAR(255));\n"
           "INSERT INTO B2 SELECT seq, 'x' FROM seq_1_to_100;\n");
    {
        // A new object for each run: where to go on from has to come out of the database, not out
        // of a member kept from the last run.
        CaiDatCsdl c(db);
        QVERIFY2(c.apDung(dir.path()), qPrintable(c.loi()));
    }
    // An upgrade whose third statement fails keeps the two before it and goes on from the third.
    ghiTep(dir.path() + "/schema/03_c.sql",
           "CREATE TABLE C1 (K INT PRIMARY KEY);\nINSERT INTO C1 VALUES (1);\nINSERT INTO KHONG_CO VALUES (1);\n");
    {
        CaiDatCsdl c(db);
        // From here on the database counts as set up, so this failure must not empty it as the
        // first one did.
        QVERIFY(!c.apDung(dir.path()));
        QVERIFY2(c.loi().contains(QStringLiteral("schema/03_c.sql (statement 3)")), qPrintable(c.loi()));
    }
    // The first two statements are the same as before and the third is mended. Starting again at
    // the first would fail because C1 exists, and starting at the second would fail on the
    // duplicate key 1.
    ghiTep(dir.path() + "/schema/03_c.sql",
           "CREATE TABLE C1 (K INT PRIMARY KEY);\nINSERT INTO C1 VALUES (1);\nINSERT INTO C1 VALUES (2);\n");
    {
        CaiDatCsdl c(db);
        QVERIFY2(c.apDung(dir.path()), qPrintable(c.loi()));
    }
    QSqlQuery q(db);
    QVERIFY(q.exec(QStringLiteral("SELECT (SELECT GROUP_CONCAT(K ORDER BY K) FROM C1), (SELECT COUNT(*) FROM B2), "
                                  "(SELECT COUNT(*) FROM DANG_CAI_DAT), (SELECT COUNT(*) FROM DA_CAI_DAT)"))
            && q.next());
    // The 1 comes from the run that failed and the 2 from the run that went on.
    QCOMPARE(q.value(0).toString(), QStringLiteral("1,2"));
    QCOMPARE(q.value(1).toInt(), 100);
    // The mark of an unfinished file is gone once the file is through.
    QCOMPARE(q.value(2).toInt(), 0);
    // One row for each of 01_a.sql, 02_b.sql and 03_c.sql; the failed runs added none of their
    // own.
    QCOMPARE(q.value(3).toInt(), 3);
    db.close();
    QVERIFY(chay(QStringLiteral("DROP DATABASE `%1`").arg(ten)));
}

void TstCaiDat::quanTri()
{
    CaiDatCsdl c(QSqlDatabase::database());
    // Starts as true so that the check below proves taoQuanTri() set it to false.
    bool daCo = true;
    QVERIFY2(c.taoQuanTri("quantri", "Mk-quan-tri", false, &daCo), qPrintable(c.loi()));
    QVERIFY(!daCo);
    TaiKhoan tk;
    QVERIFY(tk.dangNhap("quantri", "Mk-quan-tri"));
    // Read after the login: the new account must hold each code of tatCaMaQuyen(), and the message
    // of a failed check names the code that is not granted.
    for (const QString &code : tatCaMaQuyen())
        QVERIFY2(Common::timQuyen(code), qPrintable(code));
    QVERIFY(Common::quyen.adminDichVu && Common::quyen.khachHangXe && Common::quyen.kho && Common::quyen.hoaDon);

    // Running again keeps the password and the single membership, unless asked to reset.
    QVERIFY(c.taoQuanTri("quantri", "khac", false, &daCo));
    QVERIFY(daCo);
    // "khac" was passed for an account that exists and without a reset, so the first password must
    // still be the one that logs in.
    QVERIFY(tk.dangNhap("quantri", "Mk-quan-tri"));
    QCOMPARE(giaTri("SELECT COUNT(*) FROM THUOC_NHOM WHERE USERNAME = 'quantri'").toInt(), 1);
    // The third argument asks for the reset. The fourth can be left out when the caller does not
    // need to know whether the account was there.
    QVERIFY(c.taoQuanTri("quantri", "khac", true));
    QVERIFY(tk.dangNhap("quantri", "khac"));
}

// The steps build on one database, made by the first run and dropped at the end. Each later step
// relies on the administrator's password that the step before it left.
void TstCaiDat::congCuCaiDat()
{
    // The setup tool creates a database, prints the generated password once and writes connect.conf.
    const MayChu m = CsdlThu::hienTai()->mayChu();
    const QString name = CsdlThu::hienTai()->ten() + "_cc";
    QTemporaryDir dir;
    QProcess p;
    // --write-conf is given a bare file name, so the tool's working folder decides where
    // connect.conf lands: here, in the temporary folder.
    p.setWorkingDirectory(dir.path());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The server's password goes in through the environment, so it is not among the command line
    // arguments.
    env.insert("QELVO_DB_PASS", m.pass);
    p.setProcessEnvironment(env);
    const QStringList args{"--host", m.ip(), "--user", m.user, "--database", name, "--write-conf", "connect.conf"};
    p.start(QStringLiteral(QELVO_SETUP_TOOL), args);
    QVERIFY(p.waitForFinished(120000));
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    QVERIFY2(p.exitCode() == 0, qPrintable(out + p.readAllStandardError()));
    QVERIFY2(out.contains(QStringLiteral("Database %1 was created.").arg(name)), qPrintable(out));
    // Takes the run of characters after the label up to the next white space as the generated
    // password.
    const QRegularExpressionMatch mt = QRegularExpression("password: (\\S+)").match(out);
    QVERIFY2(mt.hasMatch(), qPrintable(out));
    const QString adminPass = mt.captured(1);
    QVERIFY(adminPass.size() >= 12);

    // connect.conf opens the new database, where the printed password logs in.
    const QString old = QDir::currentPath();
    // connectsql() takes no path, so the test moves to the folder that holds the connect.conf just
    // written.
    QDir::setCurrent(dir.path());
    config_sqlconnect c;
    const bool ok = c.connectsql();
    // Moves back before ok is checked: a failed QVERIFY returns at once and would leave the tests
    // that follow in a folder that is about to be deleted.
    QDir::setCurrent(old);
    QVERIFY(ok);
    QCOMPARE(c.db.databaseName(), name);
    TaiKhoan tk;
    QVERIFY(tk.dangNhap("admin", adminPass));

    // A second run keeps the password and prints none.
    p.start(QStringLiteral(QELVO_SETUP_TOOL), args);
    QVERIFY(p.waitForFinished(120000));
    QCOMPARE(p.exitCode(), 0);
    const QString lai = QString::fromUtf8(p.readAllStandardOutput());
    // There is nothing to print, as the account exists and no new password was asked for.
    QVERIFY(!lai.contains("password:"));
    QVERIFY2(lai.contains(QStringLiteral("Database %1 is up to date.").arg(name)), qPrintable(lai));
    QVERIFY(tk.dangNhap("admin", adminPass));

    // The administrator's password from QELVO_ADMIN_PASS, standard input or the option; never
    // printed. Both the option and standard input, or an empty line, are refused.
    struct Cach
    {
        // Options added after the common ones.
        QStringList them;
        // bien is the value of QELVO_ADMIN_PASS, vao the text for standard input, matKhau the
        // password that must log in after the run. A null bien leaves the variable unset and a
        // null vao sends no input.
        const char *bien, *vao, *matKhau;
        // The exit code: 0 when the password was taken, 2 when the options or the password are
        // refused. A failure to reach the server gives 1, as tested at the end.
        int ma;
    };
    // The order of the rows matters. The first three each change the password, and the refused
    // ones after them expect the third row's Mk-tuy-chon-3 to be still in force. The second row
    // sets the variable as well, to show that standard input wins over it.
    for (const Cach &ca : {Cach{{}, "Mk-tu-bien-1", nullptr, "Mk-tu-bien-1", 0},
                           Cach{{"--admin-password-stdin"}, "Mk-bi-bo-qua", "Mk-tu-stdin-2\n", "Mk-tu-stdin-2", 0},
                           Cach{{"--admin-password", "Mk-tuy-chon-3"}, nullptr, nullptr, "Mk-tuy-chon-3", 0},
                           Cach{{"--admin-password", "x", "--admin-password-stdin"}, nullptr, "y\n", "Mk-tuy-chon-3", 2},
                           Cach{{"--admin-password-stdin"}, nullptr, "\n", "Mk-tuy-chon-3", 2},
                           // Spaces alone are refused the same way, from each source.
                           Cach{{"--admin-password-stdin"}, nullptr, "   \n", "Mk-tuy-chon-3", 2},
                           Cach{{"--admin-password", "  "}, nullptr, nullptr, "Mk-tuy-chon-3", 2},
                           Cach{{}, " \t ", nullptr, "Mk-tuy-chon-3", 2}}) {
        QProcess q;
        QProcessEnvironment e = env;
        // A value inherited from the caller's environment would otherwise reach the rows that mean
        // to have none.
        e.remove("QELVO_ADMIN_PASS");
        if (ca.bien)
            e.insert("QELVO_ADMIN_PASS", QString::fromUtf8(ca.bien));
        q.setProcessEnvironment(e);
        q.start(QStringLiteral(QELVO_SETUP_TOOL), args + ca.them);
        QVERIFY(q.waitForStarted());
        if (ca.vao)
            q.write(ca.vao);
        // Ends the tool's standard input. A tool that reads it then sees the end of the text
        // instead of waiting until the time runs out.
        q.closeWriteChannel();
        QVERIFY(q.waitForFinished(120000));
        const QString ra = QString::fromUtf8(q.readAllStandardOutput() + q.readAllStandardError());
        QVERIFY2(q.exitCode() == ca.ma, qPrintable(ra));
        // The passwords that could be taken or passed over in these rows share the prefix Mk-, so
        // one search through both output streams finds any of them.
        QVERIFY2(!ra.contains(QLatin1String("Mk-")), qPrintable(ra));
        QVERIFY2(tk.dangNhap("admin", QString::fromUtf8(ca.matKhau)), ca.matKhau);
    }

    // The private server's connect.conf: one an earlier run wrote for another port is written
    // again for this server; one that names another server is kept, and said so.
    {
        // The file the first run wrote; each row below replaces it with its own content before the
        // tool runs.
        const QString tep = dir.filePath(QStringLiteral("connect.conf"));
        const config_sqlconnect cau;
        struct Truong
        {
            // ip holds the host and the port in one text, in the form luuCauHinh() takes.
            const char *ip, *matKhau;   // no password: the private server's own
            // True where the tool must replace the file. A local address with this server's
            // password counts as its own file from an earlier port. Another host is kept even with
            // the same password, and a local address with a different password is kept too, so
            // neither the address nor the password decides alone.
            bool ghiLai;
        };
        // Another local server, as the settings dialog saves it: its own port and password.
        for (const Truong &t : {Truong{"127.0.0.1:1", nullptr, true}, Truong{"csdl.chinhanh.vn:3306", nullptr, false},
                                Truong{"127.0.0.1:3307", "mat-khau-may-khac", false}}) {
            QVERIFY(cau.luuCauHinh(tep, QString::fromLatin1(t.ip), m.user,
                                   t.matKhau ? QString::fromLatin1(t.matKhau) : m.pass, name));
            QProcess q;
            q.setProcessEnvironment(env);
            q.start(QStringLiteral(QELVO_SETUP_TOOL), QStringList{"--host", m.ip(), "--user", m.user, "--database", name,
                                                                  "--private-conf", tep});
            QVERIFY(q.waitForFinished(120000));
            const QString ra = QString::fromUtf8(q.readAllStandardOutput() + q.readAllStandardError());
            QVERIFY2(q.exitCode() == 0, qPrintable(ra));
            QString ip, u, pw, ten;
            // Reads the file back through the program's own reader, so the test does not depend on
            // how the fields are stored.
            cau.docCauHinh(tep, &ip, &u, &pw, &ten);
            QCOMPARE(ip, t.ghiLai ? m.ip() : QString::fromLatin1(t.ip));
            // The comparison with ghiLai works both ways: this message must be there when the file
            // is kept and absent when it is replaced. The check after it asks the opposite of
            // "Wrote", so a run reports one of the two and not both.
            QVERIFY2(ra.contains(QStringLiteral("Kept %1: it names another server (%2,").arg(tep, QLatin1String(t.ip)))
                         != t.ghiLai,
                     qPrintable(ra));
            QVERIFY2(ra.contains(QStringLiteral("Wrote %1").arg(tep)) == t.ghiLai, qPrintable(ra));
        }
    }

    // A wrong server password fails with a message, not a crash.
    QProcess bad;
    // Changes the shared env, so this step has to stay the last one that starts the tool with it.
    env.insert("QELVO_DB_PASS", "sai-mat-khau");
    bad.setProcessEnvironment(env);
    bad.start(QStringLiteral(QELVO_SETUP_TOOL), args);
    QVERIFY(bad.waitForFinished(60000));
    QCOMPARE(bad.exitCode(), 1);
    QVERIFY(bad.readAllStandardError().contains("cannot reach the server"));

    QSqlQuery q;
    QVERIFY(q.exec(QStringLiteral("DROP DATABASE `%1`").arg(name)));
    // connectsql() above moved the default connection to the database just dropped. The tests that
    // follow need it back on the shared one.
    QVERIFY(CsdlThu::hienTai()->ketNoiKhac(QLatin1String(QSqlDatabase::defaultConnection)).isOpen());
}

// Undoes two schema files by hand: the foreign key and the procedure go, and so do the files' rows
// in DA_CAI_DAT. The key has to go first, as UP-MAT names a group that does not exist and would be
// refused. The three goods cover a group that is there, one that is gone and none at all.
void TstCaiDat::nangCapNhomVaTonKho()
{
    // A database from before the group key and the stock check, with goods whose group is gone.
    for (const char *sql : {"ALTER TABLE DC_DANH_MUC_VTPT DROP FOREIGN KEY FK_VTPT_NHOM",
                            "DROP PROCEDURE ton_kho_kiem_tra_xuat",
                            "DELETE FROM DA_CAI_DAT WHERE TEN_TEP IN ('schema/62_xuat_kho_khong_am.sql', "
                            "'schema/63_nhom_vtpt_khoa_ngoai.sql')",
                            "INSERT INTO DC_NHOM_DANH_MUC (NHOMDMPTID, TEN_NHOM_DM, IS_VTPT) VALUES ('NHO.UP1', 'Lọc', 1)",
                            "INSERT INTO DC_DANH_MUC_VTPT (VTPTID, NHOMDMPTID, TEN_VTPT) VALUES "
                            "('UP-CO', 'NHO.UP1', 'Có nhóm'), ('UP-MAT', 'NHO.DA-XOA', 'Nhóm đã xóa'), "
                            "('UP-RONG', NULL, 'Không nhóm')",
                            "INSERT INTO TON_KHO (VTPTID, KHOID, SL_TON_HT) VALUES ('UP-CO', 'K-UP', 1)",
                            "INSERT INTO PHK_NHAP_XUAT (PHIEUNXID, SOPHIEUID) VALUES ('px-up', 'PX.UP')"})
        QVERIFY2(chay(QString::fromLatin1(sql)), sql);
    CaiDatCsdl c(QSqlDatabase::database());
    QVERIFY2(c.apDung(CaiDatCsdl::thuMucMacDinh()), qPrintable(c.loi()));
    // CONCAT_WS leaves out NULL, so UP-CO shows two parts: it keeps its group and no group name
    // was written to it. The other two show three parts, as both the missing group and the NULL
    // were turned into NHO.000000 with its name.
    QCOMPARE(giaTri("SELECT GROUP_CONCAT(CONCAT_WS(':', VTPTID, NHOMDMPTID, TEN_NHOM_DM) ORDER BY VTPTID) "
                    "FROM DC_DANH_MUC_VTPT WHERE VTPTID LIKE 'UP-%'").toString(),
             QStringLiteral("UP-CO:NHO.UP1,UP-MAT:NHO.000000:Chưa phân nhóm,UP-RONG:NHO.000000:Chưa phân nhóm"));
    // The catch-all group needs a row of its own, or the foreign key would refuse the goods moved
    // into it.
    QCOMPARE(giaTri("SELECT CONCAT_WS('|', TEN_NHOM_DM, IS_VTPT) FROM DC_NHOM_DANH_MUC WHERE NHOMDMPTID = 'NHO.000000'")
                 .toString(),
             QStringLiteral("Chưa phân nhóm|1"));
    // The key holds: a group with goods stays, a good cannot name a missing group.
    QVERIFY(!chay("DELETE FROM DC_NHOM_DANH_MUC WHERE NHOMDMPTID = 'NHO.UP1'"));
    QVERIFY(!chay("INSERT INTO DC_DANH_MUC_VTPT (VTPTID, NHOMDMPTID) VALUES ('UP-SAI', 'NHO.KHONG-CO')"));
    // The stock check runs after the upgrade.
    QVERIFY(!chay("INSERT INTO PHK_NHAP_XUAT_CHI_TIET (PHIEUNXID, KHOID, VTPTID, SO_LUONG, IS_PHIEU_NHAP) "
                  "VALUES ('px-up', 'K-UP', 'UP-CO', 2, false)"));
    // The refused slip would have taken 2 out of a stock of 1. The quantity is still 1, so the
    // failed insert left no trace on the stock.
    QCOMPARE(giaTri("SELECT SL_TON_HT FROM TON_KHO WHERE VTPTID = 'UP-CO'").toDouble(), 1.0);
}

namespace {

// The columns, in order, of every index named in the table of cases that the tables hold.
QStringList cotChiMuc()
{
    // The inner query gives one row per index, its columns in index order; the outer one joins
    // them as table.index=columns with a space between, which the split relies on. '%HOAN_TAT%'
    // matches the older, shorter index names as well, so one that was not removed shows up as an
    // extra entry.
    return giaTri("SELECT GROUP_CONCAT(CONCAT(TABLE_NAME, '.', INDEX_NAME, '=', c) ORDER BY TABLE_NAME, INDEX_NAME "
                  "SEPARATOR ' ') FROM (SELECT TABLE_NAME, INDEX_NAME, GROUP_CONCAT(COLUMN_NAME ORDER BY SEQ_IN_INDEX) c "
                  "FROM information_schema.STATISTICS WHERE TABLE_SCHEMA = DATABASE() AND (INDEX_NAME LIKE '%HOAN_TAT%' "
                  "OR INDEX_NAME LIKE '%NO_KHACH' OR INDEX_NAME IN ('IX_PHK_NHAP_XUAT_LOAI_SO', 'IX_PHK_NXCT_DNTTCT')) "
                  "GROUP BY TABLE_NAME, INDEX_NAME) x")
        .toString()
        .split(QLatin1Char(' '));
}

// Every row of the registers' statements, in their order.
QString dongHoSo()
{
    // The sixth statement has no ORDER BY, so the test's data must keep it to one matching row for
    // the text to be the same each time.
    const char *const lenh[] = {
        "SELECT SOPHIEUID FROM PHIEU_SUA_CHUA WHERE HOAN_TAT = false ORDER BY SOPHIEUID DESC LIMIT 500",
        "SELECT SOPHIEUID FROM PHIEU_BAN_VT WHERE HOAN_TAT = false ORDER BY SOPHIEUID DESC LIMIT 500",
        "SELECT SOPHIEUID FROM PHK_NHAP_XUAT WHERE IS_PHIEU_NHAP = true ORDER BY SOPHIEUID DESC LIMIT 1000",
        "SELECT SOPHIEUID FROM PHIEU_SUA_CHUA WHERE HOAN_TAT = true AND HDID IS NOT NULL AND HDID <> '' "
        "AND NGAY_XUAT_HOA_DON >= '2024-01-01' ORDER BY NGAY_XUAT_HOA_DON DESC, SOPHIEUID DESC LIMIT 1000",
        "SELECT SOPHIEUID FROM PHIEU_SUA_CHUA WHERE PHIEUSUACHUAID IN (SELECT PHIEUSUACHUAID FROM PHIEU_SUA_CHUA_VT_DS "
        "WHERE IS_NO_KHACH = true) ORDER BY SOPHIEUID DESC",
        "SELECT PHIEUNXID FROM PHK_NHAP_XUAT_CHI_TIET WHERE PHKDNTTCTID = '7'",
        "SELECT SOPHIEUID FROM PHIEU_SUA_CHUA WHERE HOAN_TAT = true and (HDID = '' OR HDID IS NULL) "
        "order by SOPHIEUID desc limit 500",
        "SELECT SOPHIEUID FROM PHIEU_BAN_VT WHERE HOAN_TAT = true and (HDID = '' OR HDID IS NULL) "
        "order by SOPHIEUID desc limit 500"};
    QStringList out;
    for (const char *l : lenh) {
        QSqlQuery q;
        // The server's error text becomes the result. It cannot equal the expected list, so the
        // comparison fails and shows the reason.
        if (!q.exec(QString::fromLatin1(l)))
            return q.lastError().text();
        QStringList d;
        while (q.next())
            d << q.value(0).toString();
        // Commas join the rows of one statement and bars join the statements, so a statement
        // without rows still keeps its place between two bars.
        out << d.join(QLatin1Char(','));
    }
    return out.join(QLatin1Char('|'));
}

} // namespace

// Checks the indexes of the database as it stands, then takes schema files 67 and 68 back by hand,
// adds slips, upgrades and compares again. The old single-column HOAN_TAT indexes are put back as
// well, because the upgrade has to remove them and not just add the longer ones.
void TstCaiDat::chiMucHoSo()
{
    // Set up fresh: the registers' indexes are there, each state index replaced by its longer one.
    const QStringList moi{
        "PHIEU_BAN_VT.IX_PHIEU_BAN_VT_HOAN_TAT_HD_SO=HOAN_TAT,HDID,SOPHIEUID",
        "PHIEU_BAN_VT.IX_PHIEU_BAN_VT_HOAN_TAT_NGAY_HD=HOAN_TAT,NGAY_XUAT_HOA_DON,SOPHIEUID",
        "PHIEU_BAN_VT.IX_PHIEU_BAN_VT_HOAN_TAT_SO=HOAN_TAT,SOPHIEUID",
        "PHIEU_BAN_VT_CHI_TIET.IX_PBVT_CT_NO_KHACH=IS_NO_KHACH,PHIEUBANVTID",
        "PHIEU_BAO_GIA.IX_PHIEU_BAO_GIA_HOAN_TAT_SO=HOAN_TAT,SOPHIEUID",
        "PHIEU_SUA_CHUA.IX_PHIEU_SUA_CHUA_HOAN_TAT_HD_SO=HOAN_TAT,HDID,SOPHIEUID",
        "PHIEU_SUA_CHUA.IX_PHIEU_SUA_CHUA_HOAN_TAT_NGAY_HD=HOAN_TAT,NGAY_XUAT_HOA_DON,SOPHIEUID",
        "PHIEU_SUA_CHUA.IX_PHIEU_SUA_CHUA_HOAN_TAT_SO=HOAN_TAT,SOPHIEUID",
        "PHIEU_SUA_CHUA_VTPT_GC.IX_PSC_VTPT_NO_KHACH=IS_NO_KHACH,PHIEUSUACHUAID",
        "PHIEU_SUA_CHUA_VT_DS.IX_PSC_VTDS_NO_KHACH=IS_NO_KHACH,PHIEUSUACHUAID",
        "PHK_NHAP_XUAT.IX_PHK_NHAP_XUAT_LOAI_SO=IS_PHIEU_NHAP,SOPHIEUID",
        "PHK_NHAP_XUAT_CHI_TIET.IX_PHK_NXCT_DNTTCT=PHKDNTTCTID"};
    // The whole list is compared, so an index too many fails as surely as one too few. The entries
    // above must stay sorted by table and then by index, as the query returns them.
    QCOMPARE(cotChiMuc(), moi);

    // A database set up before the file, with slips: the upgrade adds the indexes and every
    // register lists the same rows as before it.
    for (const char *sql :
         {"ALTER TABLE PHIEU_SUA_CHUA DROP INDEX IX_PHIEU_SUA_CHUA_HOAN_TAT_SO, DROP INDEX "
          "IX_PHIEU_SUA_CHUA_HOAN_TAT_NGAY_HD, ADD INDEX IX_PHIEU_SUA_CHUA_HOAN_TAT (HOAN_TAT)",
          "ALTER TABLE PHIEU_BAN_VT DROP INDEX IX_PHIEU_BAN_VT_HOAN_TAT_SO, DROP INDEX IX_PHIEU_BAN_VT_HOAN_TAT_NGAY_HD, "
          "ADD INDEX IX_PHIEU_BAN_VT_HOAN_TAT (HOAN_TAT)",
          "ALTER TABLE PHIEU_BAO_GIA DROP INDEX IX_PHIEU_BAO_GIA_HOAN_TAT_SO, ADD INDEX IX_PHIEU_BAO_GIA_HOAN_TAT (HOAN_TAT)",
          "ALTER TABLE PHK_NHAP_XUAT DROP INDEX IX_PHK_NHAP_XUAT_LOAI_SO",
          "ALTER TABLE PHIEU_SUA_CHUA_VT_DS DROP INDEX IX_PSC_VTDS_NO_KHACH",
          "ALTER TABLE PHIEU_SUA_CHUA_VTPT_GC DROP INDEX IX_PSC_VTPT_NO_KHACH",
          "ALTER TABLE PHIEU_BAN_VT_CHI_TIET DROP INDEX IX_PBVT_CT_NO_KHACH",
          "ALTER TABLE PHK_NHAP_XUAT_CHI_TIET DROP INDEX IX_PHK_NXCT_DNTTCT",
          "DELETE FROM DA_CAI_DAT WHERE TEN_TEP = 'schema/67_chi_muc_dich_vu_kho.sql'",
          "ALTER TABLE PHIEU_SUA_CHUA DROP INDEX IX_PHIEU_SUA_CHUA_HOAN_TAT_HD_SO",
          "ALTER TABLE PHIEU_BAN_VT DROP INDEX IX_PHIEU_BAN_VT_HOAN_TAT_HD_SO",
          "DELETE FROM DA_CAI_DAT WHERE TEN_TEP = 'schema/68_chi_muc_cho_hoa_don.sql'",
          // Numbers out of key order; two completed on one day.
          "INSERT INTO PHIEU_SUA_CHUA (PHIEUSUACHUAID, SOPHIEUID, HOAN_TAT, HDID, NGAY_XUAT_HOA_DON) VALUES "
          "('z1', 'SC.900003', false, NULL, NULL), ('a2', 'SC.900001', false, NULL, NULL), "
          "('m3', 'SC.900002', true, 'HD1', '2024-05-02'), ('b4', 'SC.900004', true, 'HD2', '2024-05-02'), "
          "('c5', 'SC.900005', true, '', '2024-05-03')",
          "INSERT INTO PHIEU_SUA_CHUA_VT_DS (PHIEUSUACHUAVTDSID, PHIEUSUACHUAID, IS_NO_KHACH) VALUES "
          "('d1', 'm3', true), ('d2', 'b4', false), ('d3', 'm3', true)",
          "INSERT INTO PHIEU_BAN_VT (PHIEUBANVTID, SOPHIEUID, HOAN_TAT) VALUES ('p1', 'PB.900002', false), "
          "('p2', 'PB.900001', false), ('p3', 'PB.900003', true)",
          "INSERT INTO PHK_NHAP_XUAT (PHIEUNXID, SOPHIEUID, IS_PHIEU_NHAP) VALUES ('n1', 'PN.900001', true), "
          "('n2', 'PX.900002', false), ('n3', 'PN.900003', true)",
          "INSERT INTO PHK_NHAP_XUAT_CHI_TIET (PHIEUNXID, PHKDNTTCTID, KHOID, VTPTID, SO_LUONG, IS_PHIEU_NHAP) VALUES "
          "('n1', '7', 'K-CM', 'VT-CM', 0, true), ('n3', '8', 'K-CM', 'VT-CM', 0, true)"})
        QVERIFY2(chay(QString::fromLatin1(sql)), sql);
    // Proves that the old state was really made; with the indexes still in place the upgrade would
    // have nothing to show.
    QVERIFY(!cotChiMuc().contains(moi.first()));
    const QString truoc = dongHoSo();
    // Worked out from the rows above. SC.900003 comes before SC.900001 although their keys are z1
    // and a2, so the slip number sets the order. SC.900004 and SC.900002 share a day and fall back
    // on the number. SC.900002 has two debt lines but is listed once. SC.900005 with an empty HDID
    // and PB.900003 with none both count as awaiting an invoice.
    QCOMPARE(truoc, QStringLiteral("SC.900003,SC.900001|PB.900002,PB.900001|PN.900003,PN.900001|SC.900004,SC.900002|"
                                   "SC.900002|n1|SC.900005|PB.900003"));
    CaiDatCsdl c(QSqlDatabase::database());
    QVERIFY2(c.apDung(CaiDatCsdl::thuMucMacDinh()), qPrintable(c.loi()));
    QCOMPARE(cotChiMuc(), moi);
    // Compares the order too: a statement that now reads another index must still return its rows
    // in the same sequence.
    QCOMPARE(dongHoSo(), truoc);
    // Takes the sample slips out of the shared database again.
    for (const char *sql : {"DELETE FROM PHK_NHAP_XUAT WHERE PHIEUNXID IN ('n1', 'n2', 'n3')",
                            "DELETE FROM PHIEU_BAN_VT WHERE PHIEUBANVTID IN ('p1', 'p2', 'p3')",
                            "DELETE FROM PHIEU_SUA_CHUA WHERE PHIEUSUACHUAID IN ('z1', 'a2', 'm3', 'b4', 'c5')"})
        QVERIFY2(chay(QString::fromLatin1(sql)), sql);
}

void TstCaiDat::duLieuMau()
{
    // The demo loads over the whole schema, and its documents name their customer.
    const MayChu m = CsdlThu::hienTai()->mayChu();
    // The demo data goes into a database of its own, so its slips do not mix with the rows other
    // tests count.
    const QString name = CsdlThu::hienTai()->ten() + "_demo";
    QTemporaryDir dir;
    QProcess p;
    p.setWorkingDirectory(dir.path());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QELVO_DB_PASS", m.pass);
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(QELVO_SETUP_TOOL), {"--host", m.ip(), "--user", m.user, "--database", name, "--demo"});
    QVERIFY(p.waitForFinished(180000));
    QVERIFY2(p.exitCode() == 0, qPrintable(QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError())));
    // Collects the numbers of slips whose customer name differs from the customer's record, so a
    // failure lists them. <=> treats NULL as a value: a slip without a name is reported, where a
    // plain comparison would give NULL and hide it. The names carry the database in front, so the
    // default connection can read it without switching. IFNULL turns the NULL of an empty result
    // into an empty text.
    const QString sai = giaTri(QStringLiteral(
        "SELECT IFNULL(GROUP_CONCAT(d.SOPHIEUID ORDER BY d.SOPHIEUID), '') FROM ("
        "SELECT SOPHIEUID, KHID, TEN_KH FROM `%1`.PHIEU_BAO_GIA UNION ALL "
        "SELECT SOPHIEUID, KHID, TEN_KH FROM `%1`.PHIEU_BAN_VT UNION ALL "
        "SELECT SOPHIEUID, KHID, TEN_KH FROM `%1`.PHIEU_SUA_CHUA) d "
        "JOIN `%1`.KHACH_HANG k ON k.KHID = d.KHID WHERE NOT (d.TEN_KH <=> k.TEN)").arg(name)).toString();
    QSqlQuery q;
    // Dropped before the result is checked, so a failed comparison does not leave the database
    // behind.
    QVERIFY(q.exec(QStringLiteral("DROP DATABASE `%1`").arg(name)));
    QCOMPARE(sai, QString());
}


// scripts/db.sh over a server that cannot be set up or used (stand-ins for the server's programs
// first on PATH): a failed install leaves no system tables, so the next init starts over and
// one that succeeds is used; a server that runs but never answers is stopped, not left behind.
void TstCaiDat::khoiTaoMayChuHong_data()
{
    QTest::addColumn<QByteArray>("caiDat");   // the stand-in install's script
    QTest::addColumn<bool>("chay");           // start a server afterwards
    // The exit code of the step under test: init where the install fails, start where the server
    // stays silent.
    QTest::addColumn<int>("ma");
    QTest::addColumn<QString>("loi");
    // Acts like an install that makes its files. "for a" goes through the script's own arguments,
    // and the part after --datadir= becomes d, so --datadir=/x/d gives /x/d/mysql and
    // /x/d/ibdata1.
    const QByteArray taoBang = "d=''; for a; do case $a in --datadir=*) d=${a#--datadir=};; esac; done\n"
                               "mkdir -p \"$d/mysql\"; echo x > \"$d/ibdata1\"\n";
    // The files are made before the exit with 1, so db.sh has something half finished to clear
    // away.
    QTest::newRow("cài đặt hỏng giữa chừng") << taoBang + "echo 'disk full' >&2; exit 1\n" << false << 1
                                              << QStringLiteral("mariadb-install-db failed");
    // Exits with 0 but makes nothing: the exit code alone must not count as a finished install.
    QTest::newRow("cài đặt không tạo bảng") << QByteArray("exit 0\n") << false << 1
                                             << QStringLiteral("mariadb-install-db failed");
    // The same script without a failure, so init succeeds and it is start that has to give up.
    QTest::newRow("máy chủ không trả lời") << taoBang << true << 1
                                            << QStringLiteral("the server did not come up and was stopped");
}

void TstCaiDat::khoiTaoMayChuHong()
{
    QFETCH(QByteArray, caiDat);
    // Inside this test the name stands for this flag and hides the helper chay() that the other
    // tests run SQL with.
    QFETCH(bool, chay);
    QFETCH(int, ma);
    QFETCH(QString, loi);
    QTemporaryDir tam;
    const QString lenh = tam.filePath(QStringLiteral("bin"));
    QVERIFY(QDir().mkpath(lenh));
    const QString pidGia = tam.filePath(QStringLiteral("gia.pid"));
    QVERIFY(ghiLenh(lenh, QStringLiteral("mariadb-install-db"), caiDat));
    // A server that runs and never answers until it is stopped; the client never reaches it.
    QVERIFY(ghiLenh(lenh, QStringLiteral("mariadbd"), "echo $$ > '" + pidGia.toUtf8() + "'; exec sleep infinity\n"));
    // Not left behind when the script failed to stop it.
    struct DungGia
    {
        QString tep;
        // Runs however the test ends, also when a failed check returns early.
        ~DungGia()
        {
            QFile f(tep);
            if (!f.open(QIODevice::ReadOnly))
                return;
            const QByteArray pid = f.readAll().trimmed();
            QFile cmd(QStringLiteral("/proc/%1/cmdline").arg(QString::fromLatin1(pid)));
            if (cmd.open(QIODevice::ReadOnly) && cmd.readAll().startsWith("sleep"))
                ::kill(pid_t(pid.toLongLong()), SIGKILL);
        }
    } dungGia{pidGia};
    QVERIFY(ghiLenh(lenh, QStringLiteral("mariadb"), "exit 1\n"));
    const QString data = tam.filePath(QStringLiteral("data"));
    const auto dbSh = [&](const QString &viec, const QByteArray &caiDatLan) {
        ghiLenh(lenh, QStringLiteral("mariadb-install-db"), caiDatLan);
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert(QStringLiteral("PATH"), lenh + QLatin1Char(':') + e.value(QStringLiteral("PATH")));
        e.insert(QStringLiteral("QELVO_DB_DATA"), data);
        e.insert(QStringLiteral("QELVO_DB_PORT"), QStringLiteral("1"));
        // Kept in the temporary folder, where the end of the test can check that it was removed.
        e.insert(QStringLiteral("QELVO_DB_SOCKET"), tam.filePath(QStringLiteral("s.sock")));
        // The wait for an answer is what gives up, not its length: a short one.
        e.insert(QStringLiteral("QELVO_DB_START_WAIT"), QStringLiteral("2"));
        return chayDbSh(viec, e);
    };
    if (!chay) {
        const auto kq = dbSh(QStringLiteral("init"), caiDat);
        QCOMPARE(kq.first, ma);
        // The script's message is looked for in the merged output, so it does not matter which
        // stream it went to.
        QVERIFY2(kq.second.contains(loi), qPrintable(kq.second));
        // Nothing looks finished: no system tables, no half-made folder.
        QVERIFY(!QFileInfo::exists(data + QStringLiteral("/mysql")));
        QVERIFY(!QFileInfo::exists(data + QStringLiteral(".init")));
        // The log outlives the cleaning up, so the reason for the failure can still be read.
        QVERIFY(QFileInfo::exists(data + QStringLiteral("/install.log")));
    }
    // The next init starts over; one that completes moves every file in.
    const QByteArray tot = "d=''; for a; do case $a in --datadir=*) d=${a#--datadir=};; esac; done\n"
                           "mkdir -p \"$d/mysql\" \"$d/performance_schema\"; echo tot > \"$d/ibdata1\"\n";
    // In the failing rows this is the second init, over the folder the first one left. In the row
    // that starts a server it is the first, with the install that already works.
    const auto lai = dbSh(QStringLiteral("init"), chay ? caiDat : tot);
    QVERIFY2(lai.first == 0, qPrintable(lai.second));
    QVERIFY(QFileInfo(data + QStringLiteral("/mysql")).isDir());
    QVERIFY(QFileInfo::exists(data + QStringLiteral("/ibdata1")));
    QVERIFY(!QFileInfo::exists(data + QStringLiteral(".init")));
    // The rows about a failed install end here; the rest needs a server to start.
    if (!chay)
        return;
    const auto batDau = dbSh(QStringLiteral("start"), caiDat);
    QCOMPARE(batDau.first, ma);
    QVERIFY2(batDau.second.contains(loi), qPrintable(batDau.second));
    QFile f(pidGia);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray pid = f.readAll().trimmed();
    QVERIFY(!pid.isEmpty());
    // Gone, or a zombie that nobody reaped yet.
    QFile stat(QStringLiteral("/proc/%1/stat").arg(QString::fromLatin1(pid)));
    // The file reads like "41 (sleep) Z 1". The name in brackets could itself hold a bracket, so
    // the text after the last one is taken, and it begins with the state. Z is a process that has
    // ended and awaits its parent; a file that cannot be opened means the process is gone.
    QVERIFY2(!stat.open(QIODevice::ReadOnly) || stat.readAll().split(')').last().trimmed().startsWith('Z'),
             pid.constData());
    // A server that was given up must not leave a socket that a later start could take for a
    // running one.
    QVERIFY(!QFileInfo::exists(tam.filePath(QStringLiteral("s.sock"))));
    QVERIFY(!QFileInfo::exists(data + QStringLiteral("/mariadbd.socket")));
}

namespace {

// Runs bash scripts/db.sh viec over the data folder at the port; its code and what it printed.
QPair<int, QString> dbSh(const QString &viec, const QString &data, const QString &cong)
{
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert(QStringLiteral("QELVO_DB_DATA"), data);
    // An empty port leaves the choice to the script and the environment it inherits.
    if (!cong.isEmpty())
        e.insert(QStringLiteral("QELVO_DB_PORT"), cong);
    // An inherited socket path would be used whatever the port. Without it the script picks its
    // own, which the test later looks for under a name holding the port.
    e.remove(QStringLiteral("QELVO_DB_SOCKET"));
    return chayDbSh(viec, e);
}

} // namespace

// The setup tool's words on the current test database: a folder it cannot write connect.conf in
// (the reason and the remedy), upgrade files it applied (named).
void TstCaiDat::loiVaNangCap_data()
{
    // Chooses the branch of the test: khongGhi for the folder without write permission, any other
    // value for the upgrade.
    QTest::addColumn<QString>("viec");
    QTest::addColumn<int>("ma");
    // The texts that must all appear in the output; %1 in one stands for the database name.
    QTest::addColumn<QStringList>("chu");
    QTest::newRow("thư mục không ghi được")
        << "khongGhi" << 1
        << QStringList{"qelvo-setup: Không ghi được", "/ro/connect.conf: Permission denied.",
                       "Run it from a folder you can write"};
    QTest::newRow("hai tệp nâng cấp")
        << "nangCap" << 0
        << QStringList{QStringLiteral("Database %1 was upgraded (applied schema/zz_thu_1.sql, schema/zz_thu_2.sql) "
                                      "and is up to date.")};
}

void TstCaiDat::loiVaNangCap()
{
    QFETCH(QString, viec);
    QFETCH(int, ma);
    QFETCH(QStringList, chu);
    const MayChu m = CsdlThu::hienTai()->mayChu();
    const QString ten = CsdlThu::hienTai()->ten();
    QTemporaryDir tam;
    // QTemporaryDir makes a folder that its owner alone can enter. The tool may run as another
    // user below and has to pass through it.
    QVERIFY(QFile::setPermissions(tam.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                                  | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QELVO_DB_PASS", m.pass);
    QString lenh = QStringLiteral(QELVO_SETUP_TOOL);
    QStringList args{"--host", m.ip(), "--user", m.user, "--database", ten};
    QProcess p;
    if (viec == "khongGhi") {
        const QString ro = tam.filePath(QStringLiteral("ro"));
        QVERIFY(QDir().mkpath(ro));
        // Read and enter for all, write for none, the owner included: creating connect.conf in it
        // is what has to fail.
        QVERIFY(QFile::setPermissions(ro, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
                                              | QFile::ReadOther | QFile::ExeOther));
        p.setWorkingDirectory(ro);
        args << "--private-conf" << ro + QStringLiteral("/connect.conf");
        // root writes anywhere: the tool runs as nobody then, with a copy of the key it can read.
        if (::geteuid() == 0) {
            const QString khoa = tam.filePath(QStringLiteral("connect.key"));
            QVERIFY(config_sqlconnect().luuCauHinh(tam.filePath(QStringLiteral("thu.conf")), m.ip(), m.user, m.pass, ten));
            QVERIFY(QFile::copy(qEnvironmentVariable("QELVO_KEY_FILE"), khoa));
            // The copy is opened to others because the user the tool runs as is neither its owner
            // nor in its group.
            QVERIFY(QFile::setPermissions(khoa, QFile::ReadOwner | QFile::ReadOther));
            env.insert("QELVO_KEY_FILE", khoa);
            // The inherited HOME would be root's, so it is pointed at a folder the other user can
            // enter.
            env.insert("HOME", tam.path());
            // The tool's path becomes the first argument and the setpriv options then go in front
            // of it, which gives setpriv, its options, the tool and the tool's own options in that
            // order.
            args.prepend(lenh);
            args = QStringList{"--reuid=65534", "--regid=65534", "--clear-groups"} + args;
            lenh = QStringLiteral("setpriv");
        }
    } else {
        // The schema as it is, and two files after it; seed/ as it is.
        const QString goc = CaiDatCsdl::thuMucMacDinh();
        QVERIFY(QDir().mkpath(tam.filePath(QStringLiteral("db/schema"))));
        // The links keep the file names, and DA_CAI_DAT records files by name, so those already
        // applied are passed over and just the two new ones remain.
        for (const QString &f : QDir(goc + "/schema").entryList({"*.sql"}, QDir::Files))
            QVERIFY(QFile::link(goc + "/schema/" + f, tam.filePath(QStringLiteral("db/schema/") + f)));
        QVERIFY(QFile::link(goc + "/seed", tam.filePath(QStringLiteral("db/seed"))));
        // zz sorts after the numbered files, so these two come last and in this order, the order
        // the message must name them in.
        ghiTep(tam.filePath(QStringLiteral("db/schema/zz_thu_1.sql")), "CREATE TABLE THU_ZZ1 (A INT PRIMARY KEY);\n");
        ghiTep(tam.filePath(QStringLiteral("db/schema/zz_thu_2.sql")), "CREATE TABLE THU_ZZ2 (A INT PRIMARY KEY);\n");
        args << "--db-dir" << tam.filePath(QStringLiteral("db"));
        p.setWorkingDirectory(tam.path());
    }
    p.setProcessEnvironment(env);
    p.start(lenh, args);
    QVERIFY(p.waitForFinished(120000));
    const QString ra = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
    QVERIFY2(p.exitCode() == ma, qPrintable(ra));
    for (const QString &c : chu)
        QVERIFY2(ra.contains(c.arg(ten)), qPrintable(ra));
    if (viec == "nangCap") {
        // Nothing more to apply the next time.
        p.start(lenh, args);
        QVERIFY(p.waitForFinished(120000));
        const QString lai = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
        QVERIFY2(p.exitCode() == 0 && lai.contains(QStringLiteral("Database %1 is up to date.").arg(ten)), qPrintable(lai));
        // Takes away the two tables and the record of their files, so the shared database is as it
        // was.
        for (const char *sql : {"DROP TABLE THU_ZZ1", "DROP TABLE THU_ZZ2", "DELETE FROM DA_CAI_DAT WHERE TEN_TEP LIKE 'schema/zz_thu_%'"})
            QVERIFY2(chay(QString::fromLatin1(sql)), sql);
    }
}

// run.sh at another port than the one the data folder's private server runs on: db.sh says where
// it runs and how to stop it; stopped by the given command, it starts on the new port.
void TstCaiDat::congKhacCuaThuMuc()
{
    QTemporaryDir tam;
    const QString data = tam.filePath(QStringLiteral("mariadb"));
    const QString cu = dbSh(QStringLiteral("free-port"), data, QString()).second.trimmed();
    QString moi;
    // Nothing listens on the first port yet, so the script may well offer it again. The test needs
    // two different ports and asks until it has them.
    do
        moi = dbSh(QStringLiteral("free-port"), data, QString()).second.trimmed();
    while (moi == cu);
    // toInt() gives 0 for text that is not a number, so an error message in place of a port is
    // caught here.
    QVERIFY(cu.toInt() > 0 && moi.toInt() > 0);
    struct Dung
    {
        QString data;
        // Stops the server also when a check fails half way. The object is declared after tam and
        // so is destroyed before it, which means the server is stopped before its data folder is
        // deleted.
        ~Dung() { dbSh(QStringLiteral("stop"), data, QString()); }
    } dung{data};
    const auto batDau = dbSh(QStringLiteral("start"), data, cu);
    QVERIFY2(batDau.first == 0, qPrintable(batDau.second));

    // The same data folder at another port: the script must refuse with 1 and neither start a
    // second server on it nor pass silently over the difference.
    const auto lech = dbSh(QStringLiteral("start"), data, moi);
    QCOMPARE(lech.first, 1);
    for (const QString &c : {QStringLiteral("the server of the data folder %1 already runs on port %2, not %3.").arg(data, cu, moi),
                             QStringLiteral("use it with QELVO_DB_PORT=%1").arg(cu),
                             QStringLiteral("or stop it (QELVO_DB_DATA='%1' bash '%2/db.sh' stop) and run again to start it on port %3.")
                                 .arg(data, QStringLiteral(QELVO_SCRIPTS_DIR), moi)})
        QVERIFY2(lech.second.contains(c), qPrintable(lech.second));
    // The user should read the explanation, not the client's own error for a socket it cannot
    // connect to.
    QVERIFY2(!lech.second.contains(QLatin1String("ERROR 2002")), qPrintable(lech.second));
    // Asked with the new port, status still names the one the server is really running on.
    QCOMPARE(dbSh(QStringLiteral("status"), data, moi).second.trimmed(),
             QStringLiteral("running on 127.0.0.1:%1 (data %2)").arg(cu, data));

    // The command it gave stops the server, its socket and temporary folder with it.
    QVERIFY(dbSh(QStringLiteral("stop"), data, QString()).first == 0);
    // Both names hold the old port, so files left here would not be cleared by a later stop on the
    // new one.
    QVERIFY(!QFileInfo::exists(QStringLiteral("/tmp/qelvo-db-%1.sock").arg(cu)));
    QVERIFY(!QFileInfo::exists(QStringLiteral("/tmp/qelvo-db-%1.tmp").arg(cu)));
    // The same call that was refused above succeeds once the server is stopped.
    const auto lai = dbSh(QStringLiteral("start"), data, moi);
    QVERIFY2(lai.first == 0, qPrintable(lai.second));
    QCOMPARE(dbSh(QStringLiteral("status"), data, moi).second.trimmed(),
             QStringLiteral("running on 127.0.0.1:%1 (data %2)").arg(moi, data));
}

void TstCaiDat::nhapTonKhoSoChu_data()
{
    // Cells E (quantity), G (dealer price), H (sale price), J (stock value) of one row; then
    // the row stored "SL_TON_HT|DON_GIA_DL|DON_GIA_BAN|TONG_TIEN", or what the tool says.
    QTest::addColumn<QVariantList>("o");
    QTest::addColumn<QString>("ketQua");
    // A null value: its cell is not written at all.
    const QVariant n;
    // The dot groups thousands, so 150.000 is 150000. J is empty and the stock value is worked
    // out: 4 times 150000 is 600000.
    QTest::newRow("gia viet nghin") << QVariantList{4, "150.000", "185.000", n} << "4|150000|185000|600000";
    QTest::newRow("gia viet phay nghin") << QVariantList{4, "150,000", "1,185,000", n} << "4|150000|1185000|600000";
    // One digit after the separator cannot be a group of thousands, so comma and dot both mark
    // decimals here: 2 times 150000.5 is 300001.
    QTest::newRow("gia co phan le") << QVariantList{2, "150000,5", "185000.5", n} << "2|150000.5|185000.5|300001";
    // With both signs present the repeated dots group and the comma marks decimals: 2 times
    // 1500000.5 is 3000001. The missing sale price is stored as 0.
    QTest::newRow("gia nghin va le") << QVariantList{2, "1.500.000,5", n, n} << "2|1500000.5|0|3000001";
    QTest::newRow("so luong le") << QVariantList{"1,5", 1000, n, n} << "1.5|1000|0|1500";
    // Two dots can only be grouping, so this quantity has one reading and is taken.
    QTest::newRow("so luong nhieu nhom") << QVariantList{"1.300.000", 1, n, n} << "1300000|1|0|1300000";
    // J is filled in as text and is read with the same grouping as the prices.
    QTest::newRow("thanh tien viet nghin") << QVariantList{4, 150000, n, "600.000"} << "4|150000|0|600000";
    // One separator with three digits after it could be thousands or decimals. A price written
    // that way is read as thousands, as in the first row, but for a quantity the tool asks instead
    // of choosing.
    QTest::newRow("so luong hai nghia cham")
        << QVariantList{"1.300", 1000, n, n}
        << "at sheet Sheet1, row 2: cột E (số lượng tồn): \"1.300\" đọc được hai cách, 1300 hoặc 1.3";
    QTest::newRow("so luong hai nghia phay")
        << QVariantList{"1,300", 1000, n, n}
        << "at sheet Sheet1, row 2: cột E (số lượng tồn): \"1,300\" đọc được hai cách, 1300 hoặc 1,3";
    // A number cell that a double can hold is refused all the same, so the limit on a quantity
    // lies below what the type allows.
    QTest::newRow("so luong qua lon") << QVariantList{1e308, n, n, n}
                                      << "at sheet Sheet1, row 2: cột E (số lượng tồn): 1e+308 quá lớn";
    QTest::newRow("gia khong phai so") << QVariantList{1, "150.000đ", n, n}
                                       << "at sheet Sheet1, row 2: cột G (giá nhập đại lý): \"150.000đ\" không phải là số";
}

// The setup tool's stock import reads numbers written as text as the salary imports do, and
// refuses, naming sheet, row and column, text it cannot read for sure.
void TstCaiDat::nhapTonKhoSoChu()
{
    QFETCH(QVariantList, o);
    QFETCH(QString, ketQua);
    // Clears what the case before stored. Otherwise a refused import would still find a row, and
    // the check that nothing was written could not tell.
    QVERIFY(chay("DELETE FROM TON_KHO"));
    QVERIFY(chay("DELETE FROM DC_DANH_MUC_VTPT WHERE VTPTID = 'LOC-CHU'"));
    QTemporaryDir dir;
    const QString tep = dir.filePath("ton.xlsx");
    {
        QXlsx::Document doc;
        const QVariantList dong{"LOC-CHU", "Lọc dầu", "Cái", "K01", o.at(0), QVariant(), o.at(1), o.at(2), QVariant(), o.at(3)};
        for (int c = 0; c < dong.size(); ++c) {
            doc.write(1, c + 1, QStringLiteral("Cột %1").arg(c + 1));
            // Rows and columns count from 1, and row 1 holds the headings, so the data is in row
            // 2, the row the messages name. A null value leaves its cell out instead of writing an
            // empty text.
            if (!dong.at(c).isNull())
                doc.write(2, c + 1, dong.at(c));
        }
        QVERIFY(doc.saveAs(tep));
    }
    const MayChu m = CsdlThu::hienTai()->mayChu();
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QELVO_DB_PASS", m.pass);
    env.insert("QELVO_ADMIN_PASS", "Mk-nhap-ton-1");
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(QELVO_SETUP_TOOL),
            {"--host", m.ip(), "--user", m.user, "--database", CsdlThu::hienTai()->ten(), "--import-stock", tep});
    QVERIFY(p.waitForFinished(120000));
    const QString ra = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
    // Read before the branch because both outcomes need it. CONCAT_WS would drop a NULL and leave
    // three parts, so the 0 expected for a missing sale price shows that a real 0 was stored.
    const QString luu = giaTri("SELECT CONCAT_WS('|', t.SL_TON_HT, v.DON_GIA_DL, v.DON_GIA_BAN, t.TONG_TIEN) FROM TON_KHO t "
                               "JOIN DC_DANH_MUC_VTPT v ON v.VTPTID = t.VTPTID WHERE t.VTPTID = 'LOC-CHU'")
                            .toString();
    // The expected text itself tells the two kinds of row apart: one that begins like this is a
    // refusal.
    if (ketQua.startsWith("at sheet")) {
        QVERIFY2(p.exitCode() == 1 && ra.contains(ketQua) && ra.contains("nothing was changed"), qPrintable(ra));
        // The import stored neither the stock nor a part of it: no joined row gives an empty text.
        QCOMPARE(luu, QString());
    } else {
        QVERIFY2(p.exitCode() == 0 && ra.contains("Imported 1 stock rows."), qPrintable(ra));
        QCOMPARE(luu, ketQua);
    }
}

QELVO_TEST_MAIN(TstCaiDat)
#include "tst_caidat.moc"
