/*
 * Sets up and fills a MySQL-style database from folders of .sql files, then gives it an
 * administrator and passwords. A server connection first creates the database and opens the
 * default connection on it; the script run then splits each file into statements and records its
 * progress in two bookkeeping tables, so a later run goes on where an earlier one stopped. The
 * account steps query group, department and account tables, so those must exist by then. Steps
 * report failure by returning false, with the reason in m_loi or, when opening the connection, in
 * the caller's string.
 */
#include "caidatcsdl.h"

#include "config_sqlconnect.h"
#include "constants.h"
#include "quyen.h"
#include "taikhoan.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>

#ifndef QELVO_DB_SOURCE_DIR
// The build may define this path; the fallback keeps thuMucMacDinh() compiling when it does not.
#define QELVO_DB_SOURCE_DIR ""
#endif

namespace {
// Also the key by which taoQuanTri() finds its group again through MO_TA: with a changed text the
// next run would miss the stored group and add a second one.
const QString TEN_NHOM_QUAN_TRI = QStringLiteral("Quản trị hệ thống");

// A database name cannot be a bound value, so callers paste it between backticks into the
// statement. The pattern admits no backtick, so a name cannot close that quoting; an empty name or
// one of 65 characters fails too.
bool tenCsdlHopLe(const QString &name)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z0-9_]{1,64}$"));
    return re.match(name).hasMatch();
}
} // namespace

CaiDatCsdl::CaiDatCsdl(const QSqlDatabase &db) : m_db(db) {}

// Tries three places in order: the environment variable, a db folder beside the program if it
// contains schema, then the path compiled in. The last is returned without checking that it
// exists; apDung() does that check.
QString CaiDatCsdl::thuMucMacDinh()
{
    const QString env = qEnvironmentVariable("QELVO_DB_SOURCE_DIR");
    if (!env.isEmpty())
        return env;
    // applicationDirPath() needs a living application object, so this place is skipped when there
    // is none.
    if (QCoreApplication::instance()) {
        const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/db");
        if (QFileInfo::exists(beside + QStringLiteral("/schema")))
            return beside;
    }
    return QString::fromUtf8(QELVO_DB_SOURCE_DIR);
}

namespace {

// The server ran out of room: a full disk, a full table or temporary space.
bool laHetCho(const QSqlError &e)
{
    const QString ma = e.nativeErrorCode();
    const QString t = e.databaseText();
    // Either a known code or a known phrase is enough, so the case is still recognised when only
    // one of them identifies it.
    return ma == QLatin1String("1021") || ma == QLatin1String("1114") || ma == QLatin1String("3")
           || t.contains(QLatin1String("No more room"), Qt::CaseInsensitive)
           || t.contains(QLatin1String("No space left"), Qt::CaseInsensitive)
           || t.contains(QLatin1String("Disk full"), Qt::CaseInsensitive) || t.contains(QLatin1String("errno: 28"));
}

} // namespace

// Runs one statement on m_db. A failure overwrites m_loi, while a success leaves the old text
// there, so public steps that need a fresh message clear it first.
bool CaiDatCsdl::chay(const QString &sql)
{
    QSqlQuery q(m_db);
    if (q.exec(sql))
        return true;
    const QSqlError e = q.lastError();
    m_loi = laHetCho(e) ? QStringLiteral("the database server has no disk space left (%1): free space on the disk "
                                         "of the server's data folder, then run the set-up again")
                              .arg(e.text())
                        : e.text();
    // Only the first line, cut at 120 characters, goes to the log, so a long script statement does
    // not flood it.
    qWarning().noquote() << "Loi SQL:" << e.text() << "|" << sql.section(QLatin1Char('\n'), 0, 0).left(120);
    return false;
}

bool CaiDatCsdl::taoCsdl(const QString &name)
{
    if (!tenCsdlHopLe(name)) {
        m_loi = QStringLiteral("Tên cơ sở dữ liệu không hợp lệ: %1").arg(name);
        return false;
    }
    return chay(QStringLiteral("CREATE DATABASE IF NOT EXISTS `%1` CHARACTER SET utf8mb4 "
                               "COLLATE utf8mb4_unicode_ci").arg(name));
}

// Works in two stages: a temporary connection with no database selected, since the named one may
// not exist yet, then the default connection on that database. With xoaTruoc the old database is
// dropped first. The caller must pass a valid loi, while khongToiMayChu may be null; it separates
// an unreachable server from a failed statement.
bool CaiDatCsdl::taoVaMo(const QString &ip, const QString &user, const QString &pass, const QString &name,
                         bool xoaTruoc, QString *loi, bool *khongToiMayChu)
{
    const QString tenTam = QStringLiteral("qelvo_cai_dat_may_chu");
    bool ok;
    {
        // The inner block ends the lives of server and of the copy held by c before
        // removeDatabase(); Qt requires that no QSqlDatabase object still uses a connection being
        // removed.
        QSqlDatabase server = config_sqlconnect::moKetNoi(tenTam, ip, user, pass, QString(), loi);
        if (khongToiMayChu)
            *khongToiMayChu = !server.isOpen();
        CaiDatCsdl c(server);
        ok = server.isOpen() && (!xoaTruoc || c.xoaCsdl(name)) && c.taoCsdl(name);
        // When the connection itself failed, loi was already handed to moKetNoi(), so it is not
        // overwritten with the empty message of c.
        if (server.isOpen() && !ok)
            *loi = c.loi();
        server.close();
    }
    QSqlDatabase::removeDatabase(tenTam);
    if (!ok)
        return false;
    return config_sqlconnect::moKetNoi(QLatin1String(QSqlDatabase::defaultConnection), ip, user, pass, name, loi)
        .isOpen();
}

bool CaiDatCsdl::xoaCsdl(const QString &name)
{
    if (!tenCsdlHopLe(name)) {
        m_loi = QStringLiteral("Tên cơ sở dữ liệu không hợp lệ: %1").arg(name);
        return false;
    }
    return chay(QStringLiteral("DROP DATABASE IF EXISTS `%1`").arg(name));
}

// Scans character by character; delim, quote and blockComment carry over from line to line, so
// strings, comments and statements may span several. After "DELIMITER //", the text "BEGIN SELECT
// 1; END//" yields one statement with its inner semicolon kept, because only "//" now ends it.
QStringList CaiDatCsdl::tachLenh(const QString &sql)
{
    QStringList out;
    QString delim = QStringLiteral(";");
    QString cur;
    const QStringList lines = sql.split(QLatin1Char('\n'));
    QChar quote;            // inside '...', "..." or `...`
    bool blockComment = false;
    for (const QString &rawLine : lines) {
        const QString line = rawLine;
        // DELIMITER is a command of the mysql client, not of the server, so it is consumed here.
        // It counts only between statements; inside a string, a comment or a started statement the
        // line is ordinary text.
        if (quote.isNull() && !blockComment && cur.trimmed().isEmpty()
            && line.trimmed().startsWith(QLatin1String("DELIMITER "), Qt::CaseInsensitive)) {
            // "DELIMITER " is 10 characters long, so mid(10) of "DELIMITER $$" leaves "$$".
            delim = line.trimmed().mid(10).trimmed();
            cur.clear();
            continue;
        }
        int i = 0;
        while (i < line.size()) {
            const QChar c = line.at(i);
            if (blockComment) {
                if (line.midRef(i, 2) == QLatin1String("*/")) {
                    blockComment = false;
                    i += 2;
                } else {
                    ++i;
                }
                continue;
            }
            if (!quote.isNull()) {
                cur += c;
                // A backslash takes the next character with it, so the quote in 'it\'s' does not
                // end the string. Backtick names have no such escape.
                if (c == QLatin1Char('\\') && quote != QLatin1Char('`') && i + 1 < line.size()) {
                    cur += line.at(i + 1);
                    i += 2;
                    continue;
                }
                // A doubled quote needs no special case: the first closes the string, the second
                // reopens it at once, and both are copied.
                if (c == quote)
                    quote = QChar();
                ++i;
                continue;
            }
            if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`')) {
                quote = c;
                cur += c;
                ++i;
                continue;
            }
            // Reached only outside quotes, so a # or -- within a string stays part of the data.
            if (line.midRef(i, 2) == QLatin1String("--") || c == QLatin1Char('#'))
                break;   // rest of the line is a comment
            if (line.midRef(i, 2) == QLatin1String("/*")) {
                blockComment = true;
                i += 2;
                continue;
            }
            // Comparing delim.size() characters allows delimiters of any length. Blank statements
            // are dropped, so ";;" adds nothing to the list or to the statement count.
            if (line.midRef(i, delim.size()) == delim) {
                if (!cur.trimmed().isEmpty())
                    out << cur.trimmed();
                cur.clear();
                i += delim.size();
                continue;
            }
            cur += c;
            ++i;
        }
        // Restores the newline removed by split(), which keeps words on neighbouring lines apart
        // and preserves strings that span lines.
        cur += QLatin1Char('\n');
    }
    // A last statement without a closing delimiter is still returned.
    if (!cur.trimmed().isEmpty())
        out << cur.trimmed();
    return out;
}

// Applies one file unless DA_CAI_DAT already lists its key. The saved count is a position in the
// list from tachLenh(), so adding or removing statements before that point in a half-applied file
// would make the next run resume at the wrong one.
bool CaiDatCsdl::apDungTep(const QString &path, const QString &key)
{
    // Each statement commits by itself (DDL does): one that stopped part-way leaves the count
    // of its statements already applied, and the file goes on from there next time.
    int daXong = 0;
    {
        QSqlQuery dang(m_db);
        dang.prepare(QStringLiteral("SELECT SO_LENH FROM DANG_CAI_DAT WHERE TEN_TEP = ?"));
        dang.addBindValue(key);
        if (!dang.exec()) {
            m_loi = dang.lastError().text();
            return false;
        }
        if (dang.next())
            daXong = dang.value(0).toInt();
    }
    QSqlQuery done(m_db);
    done.prepare(QStringLiteral("SELECT 1 FROM DA_CAI_DAT WHERE TEN_TEP = ?"));
    done.addBindValue(key);
    if (!done.exec()) {
        m_loi = done.lastError().text();
        return false;
    }
    if (done.next())
        return true;

    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        m_loi = QStringLiteral("Không đọc được %1").arg(path);
        return false;
    }
    const QStringList stmts = tachLenh(QString::fromUtf8(f.readAll()));
    QSqlQuery dem(m_db);
    dem.prepare(QStringLiteral("INSERT INTO DANG_CAI_DAT (TEN_TEP, SO_LENH) VALUES (?, ?) "
                               "ON DUPLICATE KEY UPDATE SO_LENH = VALUES(SO_LENH)"));
    // With 3 statements done, i starts at 3 and runs the fourth, reported as "statement 4" if it
    // fails. The count is stored after the statement succeeds, so a failed one is tried again next
    // time.
    for (int i = daXong; i < stmts.size(); ++i) {
        if (!chay(stmts.at(i))) {
            m_loi = QStringLiteral("%1 (statement %2): %3").arg(key).arg(i + 1).arg(m_loi);
            return false;
        }
        dem.addBindValue(key);
        dem.addBindValue(i + 1);
        if (!dem.exec()) {
            m_loi = QStringLiteral("%1 (statement %2): %3").arg(key).arg(i + 1).arg(dem.lastError().text());
            return false;
        }
    }
    // The file is marked finished before its progress row is deleted. In the reverse order, a stop
    // between the two would make the next run replay the file from its first statement. A progress
    // row left behind does no harm, since the check on DA_CAI_DAT returns first.
    QSqlQuery mark(m_db);
    mark.prepare(QStringLiteral("INSERT INTO DA_CAI_DAT (TEN_TEP) VALUES (?)"));
    mark.addBindValue(key);
    if (!mark.exec()) {
        m_loi = mark.lastError().text();
        return false;
    }
    QSqlQuery xong(m_db);
    xong.prepare(QStringLiteral("DELETE FROM DANG_CAI_DAT WHERE TEN_TEP = ?"));
    xong.addBindValue(key);
    xong.exec();
    m_daApDung << key;
    return true;
}

// Runs the schema, seed and, on request, demo files that are not yet applied. m_daApDung ends up
// with only the files completed by this call.
bool CaiDatCsdl::apDung(const QString &thuMuc, bool demo)
{
    m_loi.clear();
    m_daApDung.clear();
    if (!QFileInfo::exists(thuMuc + QStringLiteral("/schema"))) {
        m_loi = QStringLiteral("Không tìm thấy thư mục %1/schema").arg(thuMuc);
        return false;
    }
    // A database without tables is being set up for the first time.
    QSqlQuery bang(m_db);
    // Must be asked before the bookkeeping tables are created, or the count would never be 0. If
    // the query fails, dauTien is false, so a database of unknown content is not dropped.
    const bool dauTien = bang.exec(QStringLiteral("SELECT COUNT(*) FROM information_schema.TABLES "
                                                  "WHERE TABLE_SCHEMA = DATABASE()"))
                         && bang.next() && bang.value(0).toInt() == 0;
    bool ok = chay(QStringLiteral("CREATE TABLE IF NOT EXISTS DA_CAI_DAT ("
                                  "TEN_TEP VARCHAR(190) NOT NULL PRIMARY KEY, "
                                  "NGAY TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP"
                                  ") ENGINE=InnoDB DEFAULT CHARSET=utf8mb4"))
              && chay(QStringLiteral("CREATE TABLE IF NOT EXISTS DANG_CAI_DAT ("
                                     "TEN_TEP VARCHAR(190) NOT NULL PRIMARY KEY, SO_LENH INT NOT NULL"
                                     ") ENGINE=InnoDB DEFAULT CHARSET=utf8mb4"));
    QStringList parts{QStringLiteral("schema"), QStringLiteral("seed")};
    if (demo)
        parts << QStringLiteral("demo");
    for (int i = 0; ok && i < parts.size(); ++i) {
        const QString &part = parts.at(i);
        QDir d(thuMuc + QLatin1Char('/') + part);
        // Files run in name order, so numbers in names need equal width: "10.sql" sorts before
        // "2.sql". A missing seed or demo folder gives an empty list and is passed over.
        const QStringList files = d.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
        // The break leaves just this folder; the ok in the outer loop's condition stops the
        // folders after it.
        for (const QString &file : files)
            if (!(ok = apDungTep(d.filePath(file), part + QLatin1Char('/') + file)))
                break;
    }
    // A first set-up that stopped leaves nothing behind: the next one starts over.
    if (!ok && dauTien && !lamRong())
        m_loi += QStringLiteral("; the database could not be emptied again (%1): drop it before the next set-up")
                     .arg(m_db.lastError().text());
    return ok;
}

// Drops and recreates the database the connection is on, losing everything in it, so apDung()
// calls it only for one that had no tables at the start.
bool CaiDatCsdl::lamRong()
{
    QSqlQuery q(m_db);
    if (!q.exec(QStringLiteral("SELECT DATABASE()")) || !q.next())
        return false;
    const QString ten = q.value(0).toString();
    if (!tenCsdlHopLe(ten))
        return false;
    // chay() and taoCsdl() may overwrite m_loi, so the error that stopped the set-up is saved and
    // put back.
    const QString loi = m_loi;
    // Dropping the current database leaves the connection with none selected; USE selects the new
    // one.
    const bool ok = chay(QStringLiteral("DROP DATABASE `%1`").arg(ten)) && taoCsdl(ten)
                    && chay(QStringLiteral("USE `%1`").arg(ten));
    m_loi = loi;
    return ok;
}

// Can be repeated: the group is updated if present, the account is created only if missing, and an
// existing account keeps its password unless resetPassword is set. daCo may be null.
bool CaiDatCsdl::taoQuanTri(const QString &user, const QString &password, bool resetPassword, bool *daCo)
{
    m_loi.clear();
    // The group that grants every code.
    QJsonObject doc;
    doc.insert(QStringLiteral("nvChiTiet"), true);
    for (const QString &code : tatCaMaQuyen())
        doc.insert(code, true);

    int groupId = 0;
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("SELECT NHOMQUYENID, COQUYEN FROM NHOM_QUYEN WHERE MO_TA = ? ORDER BY NHOMQUYENID LIMIT 1"));
    q.addBindValue(TEN_NHOM_QUAN_TRI);
    if (!q.exec()) {
        m_loi = q.lastError().text();
        return false;
    }
    // q stays on this row, because both the stored rights and the group id are read from it
    // further down.
    const bool coNhom = q.next();
    // A stored group keeps its department lists; a new one, or one whose staff and timekeeping
    // lists are both empty (as earlier setups left it), gets every department in both.
    const QJsonObject cu = coNhom ? QJsonDocument::fromJson(q.value(1).toString().toUtf8()).object() : QJsonObject();
    // A missing or unreadable list becomes an empty object, so all three keys are written.
    for (const QString &ds : {QStringLiteral("chamCong"), QStringLiteral("tinhLuong"), QStringLiteral("danhSach")})
        doc.insert(ds, cu.value(ds).toObject());
    if (doc.value(QStringLiteral("chamCong")).toObject().isEmpty()
        && doc.value(QStringLiteral("danhSach")).toObject().isEmpty()) {
        QJsonObject moi;
        QSqlQuery pb(m_db);
        if (!pb.exec(QStringLiteral("SELECT PHONGBANID, TEN_PHONG_BAN FROM PHONG_BAN ORDER BY PHONGBANID"))) {
            m_loi = pb.lastError().text();
            return false;
        }
        // Maps department id to name, the id as text because JSON keys are strings. tinhLuong is
        // not filled here and keeps its stored value.
        while (pb.next())
            moi.insert(pb.value(0).toString(), pb.value(1).toString());
        doc.insert(QStringLiteral("chamCong"), moi);
        doc.insert(QStringLiteral("danhSach"), moi);
    }
    Quyen nhom;
    nhom.moTa = TEN_NHOM_QUAN_TRI;
    nhom.coQuyen = QJsonDocument(doc).toJson(QJsonDocument::Indented);
    if (coNhom) {
        groupId = q.value(0).toInt();
        // A false result without an error text does not count as a failure.
        if (!nhom.update(groupId) && !nhom.lastError().isEmpty()) {
            m_loi = nhom.lastError();
            return false;
        }
    } else {
        if (!nhom.themQuyen()) {
            m_loi = nhom.lastError();
            return false;
        }
        groupId = nhom.nhomQuyenId;
    }

    QSqlQuery a(m_db);
    a.prepare(QStringLiteral("SELECT 1 FROM TAI_KHOAN WHERE USERNAME = ?"));
    a.addBindValue(user);
    if (!a.exec()) {
        m_loi = a.lastError().text();
        return false;
    }
    const bool exists = a.next();
    if (daCo)
        *daCo = exists;
    TaiKhoan tk;
    if (!exists) {
        tk.userName = user;
        tk.passWord = password;
        tk.tenNV = QStringLiteral("Quản trị hệ thống");
        if (!tk.themTaiKhoan()) {
            m_loi = tk.lastError();
            return false;
        }
    } else if (resetPassword && !tk.resetPass(user, password)) {
        m_loi = tk.lastError();
        return false;
    }
    QSqlQuery m(m_db);
    // IGNORE lets a repeated run pass over a membership that is already stored under a duplicate
    // key.
    m.prepare(QStringLiteral("INSERT IGNORE INTO THUOC_NHOM (NHOMQUYENID, USERNAME) VALUES (?, ?)"));
    m.addBindValue(groupId);
    m.addBindValue(user);
    if (!m.exec()) {
        m_loi = m.lastError().text();
        return false;
    }
    return true;
}

// Gives each account with an empty stored password a new one from taoMatKhau() and returns the
// name and password pairs. It stops at the first failure, and daCap then still lists the accounts
// already changed, whose passwords the caller needs.
bool CaiDatCsdl::capMatKhauTaiKhoanTrong(const std::function<QString()> &taoMatKhau,
                                         QList<QPair<QString, QString>> *daCap)
{
    m_loi.clear();
    daCap->clear();
    QSqlQuery q(m_db);
    if (!q.exec(QStringLiteral("SELECT USERNAME FROM TAI_KHOAN WHERE MAT_KHAU = '' ORDER BY USERNAME"))) {
        m_loi = q.lastError().text();
        return false;
    }
    // Names are collected before the first reset, so the changes do not run while the query that
    // selects on MAT_KHAU is still being read.
    QStringList users;
    while (q.next())
        users << q.value(0).toString();
    for (const QString &user : users) {
        const QString pw = taoMatKhau();
        TaiKhoan tk;
        if (!tk.resetPass(user, pw)) {
            m_loi = tk.lastError();
            return false;
        }
        daCap->append({user, pw});
    }
    return true;
}
