// qelvo-setup: creates or upgrades a database, the administrator account and connect.conf.
#include "caidatcsdl.h"
#include "config_sqlconnect.h"
#include "dichvu.h"

#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>
#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryFile>
#include <QTextStream>
#include <sodium.h>

namespace {

// Draws 14 characters independently. Besides making the administrator's password, it is handed as
// a function to capMatKhauTaiKhoanTrong for the demo accounts.
QString matKhauNgauNhien()
{
    // Leaves out I, O, l, 0 and 1, which are easily misread when a password shown once is copied
    // by hand. That makes 24 capitals, 25 small letters and 8 digits, 57 characters.
    static const char chars[] = "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789";
    QString s;
    // libsodium must be started before its random functions are used. A repeated call returns 1,
    // not a negative value, so calling this function several times in one run is fine.
    if (sodium_init() < 0)
        return s;
    // sizeof also counts the closing zero byte: 58 - 1 = 57, so the index runs from 0 to 56 and
    // the zero byte is never drawn. randombytes_uniform keeps the draw even, which a plain
    // remainder would not.
    for (int i = 0; i < 14; ++i)
        s += QLatin1Char(chars[randombytes_uniform(sizeof(chars) - 1)]);
    return s;
}

// Why path cannot be written, as the system says it (": Permission denied"): the settings are
// saved through a new file beside it, so the folder is tried first, then the file itself.
QString lyDoKhongGhi(const QString &path)
{
    // A bare name such as connect.conf resolves against the current folder, so that is the folder
    // tried.
    const QFileInfo tep(path);
    // The X's become a unique name, so no existing file is touched, and the probe is removed again
    // when thu goes out of scope.
    QTemporaryFile thu(tep.absolutePath() + QStringLiteral("/.qelvo-setup-XXXXXX"));
    if (!thu.open())
        return QStringLiteral(": ") + thu.errorString();
    // ReadWrite opens the existing file without emptying it, where WriteOnly would truncate the
    // settings. The exists() test keeps the probe from creating a file that was not there.
    QFile f(path);
    if (tep.exists() && !f.open(QIODevice::ReadWrite))
        return QStringLiteral(": ") + f.errorString();
    // With no reason found the caller's message stands on its own, as the ": " prefix is part of
    // the returned text.
    return QString();
}

} // namespace

// Runs the steps in a fixed order: database, schema and seed, administrator, demo passwords,
// stock, then connect.conf, so that settings are written once the steps before them have
// succeeded. Returns 2 for a bad command line, before the server is contacted, 1 when a step fails
// and 0 otherwise. Steps finished before a failure are not undone here.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("qelvo-setup"));
    // Both streams hold text back and flush it when they are destroyed, so leave main by return;
    // exit() would skip their destructors and lose messages.
    QTextStream out(stdout), err(stderr);

    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral(
        "Creates or upgrades the Qelvo database, the administrator account and connect.conf.\n"
        "The server password may also come from the environment variable QELVO_DB_PASS, the\n"
        "administrator's from QELVO_ADMIN_PASS or standard input (--admin-password-stdin)."));
    p.addHelpOption();
    const QCommandLineOption host({QStringLiteral("host")}, QStringLiteral("Server host[:port]."), QStringLiteral("host"), QStringLiteral("127.0.0.1"));
    const QCommandLineOption user({QStringLiteral("user")}, QStringLiteral("Server user."), QStringLiteral("user"));
    const QCommandLineOption pass({QStringLiteral("password")}, QStringLiteral("Server password."), QStringLiteral("password"));
    const QCommandLineOption dbName({QStringLiteral("database")}, QStringLiteral("Database name."), QStringLiteral("name"), QStringLiteral("qelvo"));
    const QCommandLineOption dbDir({QStringLiteral("db-dir")}, QStringLiteral("Folder with schema/, seed/ and demo/."), QStringLiteral("dir"));
    const QCommandLineOption demo({QStringLiteral("demo")}, QStringLiteral("Also load the demo data."));
    const QCommandLineOption admin({QStringLiteral("admin-user")}, QStringLiteral("Administrator account."), QStringLiteral("name"), QStringLiteral("admin"));
    const QCommandLineOption adminPass({QStringLiteral("admin-password")}, QStringLiteral("Administrator password; other users see it in the process list, so prefer QELVO_ADMIN_PASS or --admin-password-stdin (generated and printed when none is given)."), QStringLiteral("password"));
    const QCommandLineOption adminPassStdin({QStringLiteral("admin-password-stdin")}, QStringLiteral("Read the administrator password from the first line of standard input."));
    const QCommandLineOption conf({QStringLiteral("write-conf")}, QStringLiteral("Write connect.conf to this path."), QStringLiteral("path"));
    const QCommandLineOption privConf({QStringLiteral("private-conf")},
                                      QStringLiteral("Write connect.conf to this path unless it names another server: "
                                                     "one missing, unreadable, or naming this user and database on "
                                                     "this machine at another port (an earlier private server) is "
                                                     "written; one that names another server is kept, and said so."),
                                      QStringLiteral("path"));
    const QCommandLineOption stock({QStringLiteral("import-stock")}, QStringLiteral("Import stock figures from a workbook (layout in README)."), QStringLiteral("file.xlsx"));
    p.addOptions({host, user, pass, dbName, dbDir, demo, admin, adminPass, adminPassStdin, conf, privConf, stock});
    // Ends the program itself on --help or an unknown option, so the code below sees a command
    // line that parsed.
    p.process(app);

    if (!p.isSet(user)) {
        err << "qelvo-setup: --user is required\n";
        return 2;
    }
    // Tests whether the option is present, not whether it has text: an explicit empty --password
    // wins over QELVO_DB_PASS.
    const QString password = p.isSet(pass) ? p.value(pass) : qEnvironmentVariable("QELVO_DB_PASS");
    const QString name = p.value(dbName);

    // The administrator's password: standard input, the option, else QELVO_ADMIN_PASS; one is
    // generated when none is given.
    if (p.isSet(adminPassStdin) && p.isSet(adminPass)) {
        err << "qelvo-setup: give --admin-password or --admin-password-stdin, not both\n";
        return 2;
    }
    QString adminPassword;
    if (p.isSet(adminPassStdin))
        adminPassword = QTextStream(stdin).readLine();
    else if (p.isSet(adminPass))
        adminPassword = p.value(adminPass);
    else
        adminPassword = qEnvironmentVariable("QELVO_ADMIN_PASS");
    // An option that is present counts as given even when its value is empty, so --admin-password
    // "" is refused below instead of being replaced by a generated one. An empty QELVO_ADMIN_PASS
    // counts as not given and leads to a generated password.
    const bool givenPass = p.isSet(adminPassStdin) || p.isSet(adminPass) || !adminPassword.isEmpty();
    // Spaces alone are no password either.
    if (givenPass && adminPassword.trimmed().isEmpty()) {
        err << "qelvo-setup: the administrator password is empty or only spaces\n";
        return 2;
    }
    if (!givenPass)
        adminPassword = matKhauNgauNhien();

    QString loi;
    bool khongToi = false;
    // The false is xoaTruoc: this tool does not ask for an existing database to be dropped, which
    // is what makes running it again an upgrade.
    if (!CaiDatCsdl::taoVaMo(p.value(host), p.value(user), password, name, false, &loi, &khongToi)) {
        if (khongToi)
            err << "qelvo-setup: cannot reach the server: " << loi << "\n";
        else
            err << "qelvo-setup: cannot create or open " << name << ": " << loi << "\n";
        return 1;
    }
    // taoVaMo has opened the default connection on the new database; this picks up that same
    // connection.
    QSqlDatabase db = QSqlDatabase::database();
    CaiDatCsdl c(db);
    const QString dir = p.isSet(dbDir) ? p.value(dbDir) : CaiDatCsdl::thuMucMacDinh();
    // A database without tables is being created now.
    QSqlQuery bang(db);
    // Has to be asked before apDung, which creates the tables. The answer just selects the message
    // below, and a query that fails counts as "not new".
    const bool moi = bang.exec(QStringLiteral("SELECT COUNT(*) FROM information_schema.TABLES WHERE TABLE_SCHEMA = DATABASE()"))
                     && bang.next() && bang.value(0).toInt() == 0;
    if (!c.apDung(dir, p.isSet(demo))) {
        err << "qelvo-setup: " << c.loi() << "\n";
        return 1;
    }
    if (moi)
        out << "Database " << name << " was created.\n";
    else if (c.daApDung().isEmpty())
        out << "Database " << name << " is up to date.\n";
    else
        out << "Database " << name << " was upgraded (applied " << c.daApDung().join(QStringLiteral(", "))
            << ") and is up to date.\n";

    bool existed = false;
    // givenPass doubles as resetPassword: a password the user supplied replaces that of an
    // existing account, while a generated one is used for a new account alone.
    if (!c.taoQuanTri(p.value(admin), adminPassword, givenPass, &existed)) {
        err << "qelvo-setup: " << c.loi() << "\n";
        return 1;
    }
    // A supplied password is not echoed. A generated one is printed here, when the account is new,
    // since this is the user's one chance to see it.
    if (!existed || givenPass) {
        out << "Administrator: " << p.value(admin);
        if (!givenPass)
            out << "  password: " << adminPassword << "  (shown once; change it after logging in)";
        out << "\n";
    } else {
        out << "Administrator " << p.value(admin) << " exists; its password is unchanged.\n";
    }

    // Runs after the administrator has a password. Accounts that already have one are passed over,
    // so repeating --demo does not change passwords handed out earlier.
    if (p.isSet(demo)) {
        QList<QPair<QString, QString>> daCap;
        if (!c.capMatKhauTaiKhoanTrong(matKhauNgauNhien, &daCap)) {
            err << "qelvo-setup: " << c.loi() << "\n";
            return 1;
        }
        for (const auto &tk : daCap)
            out << "Demo account: " << tk.first << "  password: " << tk.second << "  (shown once)\n";
    }

    if (p.isSet(stock)) {
        const KetQuaNhapTonKho kq = DichVu::nhapTonKho(p.value(stock));
        if (!kq.ok) {
            err << "qelvo-setup: stock import stopped";
            // dongLoi is 0 when the failure belongs to no row, for example a file that is not a
            // workbook; the place is then left out.
            if (kq.dongLoi > 0)
                err << " at sheet " << kq.sheet << ", row " << kq.dongLoi;
            err << ": " << kq.loi << "; nothing was changed\n";
            return 1;
        }
        out << "Imported " << kq.soDong << " stock rows.\n";
    }

    if (p.isSet(privConf)) {
        const QString path = p.value(privConf);
        const config_sqlconnect cau;
        QString ip, u, pw, ten;
        // A missing file is written without further checks; the comparison below is for a file
        // that exists.
        bool ghi = !QFile::exists(path);
        if (!ghi) {
            cau.docCauHinh(path, &ip, &u, &pw, &ten);
            const auto may = [](const QString &hp) {
                const QString h = hp.section(QLatin1Char(':'), 0, 0).trimmed();
                return h == QLatin1String("127.0.0.1") || h == QLatin1String("localhost") || h == QLatin1String("::1");
            };
            // A file that already holds exactly these settings is neither rewritten nor reported
            // as kept.
            const bool giong = ip == p.value(host) && u == p.value(user) && pw == password && ten == name;
            // Unreadable (another key), or written for this private server by an earlier run at
            // another port: its account and password on this machine. Another local server (the
            // settings dialog's, with its own port and password) is another server.
            ghi = !giong
                  && (ip.isEmpty() || u.isEmpty()
                      || (may(ip) && may(p.value(host)) && u == p.value(user) && pw == password && ten == name));
            if (!giong && !ghi)
                out << "Kept " << path << ": it names another server (" << ip << ", database " << ten << ", user "
                    << u << "), where the program connects, not to " << p.value(host)
                    << ". Move it away to use this server.\n";
        }
        if (ghi) {
            if (!cau.luuCauHinh(path, p.value(host), p.value(user), password, name, &loi)) {
                err << "qelvo-setup: " << loi << lyDoKhongGhi(path)
                    << ". Run it from a folder you can write: connect.conf is written in the folder it is run from.\n";
                return 1;
            }
            out << "Wrote " << path << "\n";
        }
    }

    if (p.isSet(conf)) {
        // Unlike --private-conf, --write-conf replaces whatever the path holds. The two options
        // are independent and may be given together.
        if (!config_sqlconnect().luuCauHinh(p.value(conf), p.value(host), p.value(user), password, name, &loi)) {
            err << "qelvo-setup: " << loi << lyDoKhongGhi(p.value(conf)) << ". Give a path in a folder you can write.\n";
            return 1;
        }
        out << "Wrote " << p.value(conf) << "\n";
    }
    return 0;
}
