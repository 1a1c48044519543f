/*
 * Gives test programs a database of their own, readers for SQL models and printed pages, and
 * gestures on the user interface. CsdlThu::tao() comes first: it reads the server from the
 * environment, makes and opens the database and publishes itself through hienTai(); after that the
 * free query helpers work on the default connection. Gestures rely on choXuLyXong(), which drives
 * the event loop until two rounds in a row deliver nothing, while DialogResponder answers modal
 * dialogs from a timer. moMoiForm() joins these parts: it triggers the main window's actions, has
 * XemHopThoai look at the modal dialogs and goes on into the forms that open.
 */
#include "testsupport.h"

#include <QAbstractProxyModel>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QLineEdit>
#include <QHeaderView>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMetaMethod>
#include <QRegularExpression>
#include <typeinfo>
#include <QPushButton>
#include <QMenu>
#include <QTimer>
#include <QDebug>
#include <QApplication>
#include <QTabWidget>
#include <QToolBox>
#include <QTableView>
#include <QSqlTableModel>
#include <QSqlRecord>
#include <QSqlIndex>
#include <QComboBox>
#include <QTreeView>
#include <QSqlQueryModel>
#include <QUuid>
#include <QScreen>
#include <algorithm>
#include <functional>
#include <QPaintEvent>

#include "caidatcsdl.h"
#include "common.h"
#include "config_sqlconnect.h"
#include "mohinhketnoi.h"
#include "taikhoan.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>

namespace TestSupport {

namespace {
// Not owned. Set as the last step of a successful tao() and cleared by xoa(), so hienTai() is null
// outside that span.
CsdlThu *g_hienTai = nullptr;
// Owned here: made at the start of tao() and deleted in xoa(), which also removes the folder with
// the settings and the key file in it.
QTemporaryDir *g_thuMucTam = nullptr;
}

// Host and user are required, while an empty password is accepted. The fields are written before
// the check, so *out is of use only after true. loi must not be null.
bool MayChu::doc(MayChu *out, QString *loi)
{
    out->host = qEnvironmentVariable("QELVO_TEST_DB_HOST");
    out->user = qEnvironmentVariable("QELVO_TEST_DB_USER");
    out->pass = qEnvironmentVariable("QELVO_TEST_DB_PASS");
    const QString port = qEnvironmentVariable("QELVO_TEST_DB_PORT");
    if (out->host.isEmpty() || out->user.isEmpty()) {
        *loi = QStringLiteral("QELVO_TEST_DB_HOST/PORT/USER/PASS are not set (run scripts/test.sh)");
        return false;
    }
    // Without a port in the environment out->port keeps the value it came with.
    if (!port.isEmpty())
        out->port = port.toInt();
    return true;
}

CsdlThu *CsdlThu::hienTai()
{
    return g_hienTai;
}

// The order matters: the environment is redirected before any settings or database code runs, then
// the server is read, the database is made and opened as the default connection, and the contents
// of the default folder are applied to it. hienTai() gets its value last, so it points to a
// database that is ready for use.
bool CsdlThu::tao(const QString &baseName, QString *loi)
{
    // Settings and keys of a test run never touch the user's own.
    g_thuMucTam = new QTemporaryDir();
    // QSettings takes its folder from XDG_CONFIG_HOME, so this has to be set before the first
    // settings are read.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(g_thuMucTam->path() + QStringLiteral("/config")));
    qputenv("QELVO_KEY_FILE", QFile::encodeName(g_thuMucTam->path() + QStringLiteral("/connect.key")));

    if (!MayChu::doc(&m_mayChu, loi))
        return false;
    // The process id keeps programs that run at the same time on one server apart: TestAbc in
    // process 4242 gets t_testabc_4242.
    m_ten = QStringLiteral("t_%1_%2").arg(baseName.toLower()).arg(QCoreApplication::applicationPid());
    // MySQL and MariaDB refuse database names of more than 64 characters.
    m_ten = m_ten.left(64);
    if (!CaiDatCsdl::taoVaMo(m_mayChu.ip(), m_mayChu.user, m_mayChu.pass, m_ten, true, loi))
        return false;
    QSqlDatabase db = QSqlDatabase::database();
    CaiDatCsdl c(db);
    if (!c.apDung(CaiDatCsdl::thuMucMacDinh())) {
        *loi = c.loi();
        return false;
    }
    g_hienTai = this;
    return true;
}

// Without a name there is nothing to drop, as after a tao() that stopped at the server settings. A
// second call has no further effect: the DROP says IF EXISTS, and deleting a null pointer does
// nothing.
void CsdlThu::xoa()
{
    if (m_ten.isEmpty())
        return;
    QSqlQuery q(QSqlDatabase::database());
    q.exec(QStringLiteral("DROP DATABASE IF EXISTS `%1`").arg(m_ten));
    g_hienTai = nullptr;
    delete g_thuMucTam;
    g_thuMucTam = nullptr;
}

// Opens one more session on the same database with the same account. Each connectionName stands
// for a session of its own, apart from the default connection.
QSqlDatabase CsdlThu::ketNoiKhac(const QString &connectionName, QString *loi) const
{
    return config_sqlconnect::moKetNoi(connectionName, m_mayChu.ip(), m_mayChu.user, m_mayChu.pass,
                                       m_ten, loi);
}

// The common path of the query helpers: prepare, bind, run. binds fill the ? marks from left to
// right. The caller passes its own q, so it can read the rows or lastInsertId() from it
// afterwards. An error goes to the test log together with the statement, and the caller sees only
// false.
static bool chuanBi(QSqlQuery &q, const QString &sql, const QVariantList &binds)
{
    if (!q.prepare(sql)) {
        qWarning() << "prepare:" << q.lastError().text() << sql;
        return false;
    }
    for (const QVariant &v : binds)
        q.addBindValue(v);
    if (!q.exec()) {
        qWarning() << "exec:" << q.lastError().text() << sql;
        return false;
    }
    return true;
}

// The peak resident memory of this process in kB: a line "VmHWM:   51234 kB" gives 51234. The
// result is -1 where the file or the line does not exist, as on systems other than Linux.
qint64 dinhBoNhoKb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    // readAll() reads on to the end instead of going by the file size, which /proc reports as 0.
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("VmHWM:\\s+(\\d+)")).match(QString::fromLatin1(f.readAll()));
    return m.hasMatch() ? m.captured(1).toLongLong() : -1;
}

// Brings the peak that dinhBoNhoKb() reads back to the present use, so that one step can be
// measured alone: reset, run the step, read the peak. False means that the old peak still stands.
bool datLaiDinhBoNho()
{
    QFile xoa(QStringLiteral("/proc/self/clear_refs"));
    // The value 5 is the one that resets the peak; the other values the kernel takes here act on
    // page flags instead.
    return xoa.open(QIODevice::WriteOnly) && xoa.write("5") == 1;
}

// Runs script with python3 -c; args arrive as sys.argv[1] and on. *out is written only on success,
// and must not be null. On failure the script's error output goes to the test log.
bool chayPython(const QString &script, const QStringList &args, QByteArray *out)
{
    const QString python = QStringLiteral("/usr/bin/python3");
    if (!QFile::exists(python)) {
        qWarning("no /usr/bin/python3: install python3-openpyxl (scripts/deps.sh)");
        return false;
    }
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // A virtual environment's PYTHONPATH or PYTHONHOME would lead the system interpreter away from
    // the system's packages, where openpyxl is installed.
    env.remove(QStringLiteral("PYTHONPATH"));
    env.remove(QStringLiteral("PYTHONHOME"));
    p.setProcessEnvironment(env);
    p.start(python, QStringList{QStringLiteral("-c"), script} + args);
    // The large workbooks take a while on a loaded machine: waited for, not timed.
    if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        qWarning("python failed: %s", p.readAllStandardError().constData());
        return false;
    }
    *out = p.readAllStandardOutput();
    return true;
}

// Copies the workbook src to dst and replaces one part by head, n copies of unit and tail. Each %d
// in unit becomes a number counted from 4, so n = 3 writes the unit for 4, 5 and 6. dst must be
// another file than src, which is still being read while dst is written. A part name that src does
// not hold gives a plain copy.
const char *const kPhanPhinh = R"PY(
import sys, zipfile
dst, src, part, head, unit, n, tail = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4], sys.argv[5], int(sys.argv[6]), sys.argv[7]
xml = head + ''.join(unit.replace('%d', str(i)) for i in range(4, 4 + n)) + tail
s = zipfile.ZipFile(src)
z = zipfile.ZipFile(dst, 'w', zipfile.ZIP_DEFLATED)
for i in s.infolist():
    data = xml.encode() if i.filename == part else s.read(i.filename)
    z.writestr(i.filename, data)
z.close()
)PY";

// The first column of the first row. An invalid QVariant means a failed statement or no row; a
// NULL in the database comes back valid but null, so isValid() tells whether a row was there.
// dangNhapVoiQuyen() relies on that.
QVariant giaTri(const QString &sql, const QVariantList &binds)
{
    QSqlQuery q;
    if (!chuanBi(q, sql, binds) || !q.next())
        return {};
    return q.value(0);
}

// For statements whose rows do not matter; the query and its result end with this call.
bool chay(const QString &sql, const QVariantList &binds)
{
    QSqlQuery q;
    return chuanBi(q, sql, binds);
}

// Sets the limits first, then closes and opens again each connection that is open, so that it is
// opened under them. Closing ends the server session: its locks, temporary tables and session
// variables are gone afterwards.
void datThoiHanMoLai(int ketNoi, int docGhi)
{
    config_sqlconnect::datThoiHan(ketNoi, docGhi);
    for (const QString &ten : QSqlDatabase::connectionNames()) {
        // false keeps database() from opening a connection that was closed; otherwise the test
        // below would find it open and reopen it as well.
        QSqlDatabase db = QSqlDatabase::database(ten, false);
        if (db.isOpen()) {
            db.close();
            config_sqlconnect::moKetNoi(db);
        }
    }
}

// Changes data from a session other than the default connection's, as a second user would. The
// connection is made at the first call and kept under its name for later ones. Needs a CsdlThu
// whose tao() succeeded, since hienTai() is used without a null test.
bool chayCuaNguoiKhac(const QString &sql, const QVariantList &binds)
{
    const QString ten = QStringLiteral("nguoi-khac-ghi");
    QSqlDatabase db = QSqlDatabase::contains(ten) ? QSqlDatabase::database(ten) : CsdlThu::hienTai()->ketNoiKhac(ten);
    QSqlQuery q(db);
    return chuanBi(q, sql, binds);
}

// The column names in table order, from the default connection's current database. With kieu it
// also maps each name to its type in lower case, such as "int(11)". The list is empty when the
// table does not exist or the statement fails.
QStringList cotCuaBang(const QString &bang, QMap<QString, QString> *kieu)
{
    QSqlQuery q;
    QStringList ten;
    if (!chuanBi(q, QStringLiteral("SELECT COLUMN_NAME, LOWER(COLUMN_TYPE) FROM information_schema.COLUMNS "
                                   "WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = ? ORDER BY ORDINAL_POSITION"),
                 {bang}))
        return ten;
    while (q.next()) {
        ten << q.value(0).toString();
        if (kieu)
            kieu->insert(ten.last(), q.value(1).toString());
    }
    return ten;
}

namespace {
// Looked up beside the executable by docBanIn(): text that does not fit its box fails a test only
// for a template from one of these folders.
const char *const kThuMucMauGiao[] = {"reports", "tralon_report", "demo_reports"};
} // namespace

// Reads the record of one printout: the .json file has the error, template, variables and placed
// items, the .txt file the plain text. Both must open, else co stays false and the rest empty.
// JSON that cannot be parsed reads as an empty object, which gives co true and no pages.
BanIn docBanIn(const QString &thuMuc, const QString &tep)
{
    BanIn b;
    QFile js(QDir(thuMuc).filePath(tep + QStringLiteral(".json")));
    QFile txt(QDir(thuMuc).filePath(tep + QStringLiteral(".txt")));
    if (!js.open(QIODevice::ReadOnly) || !txt.open(QIODevice::ReadOnly))
        return b;
    b.co = true;
    const QJsonObject o = QJsonDocument::fromJson(js.readAll()).object();
    b.loi = o.value(QStringLiteral("error")).toString();
    b.mau = o.value(QStringLiteral("template")).toString();
    for (const QJsonValue &v : o.value(QStringLiteral("variables")).toArray())
        b.bien.append({v.toObject().value(QStringLiteral("name")).toString(), v.toObject().value(QStringLiteral("value")).toString()});
    b.vanBan = QString::fromUtf8(txt.readAll());
    for (const QJsonValue &v : o.value(QStringLiteral("items")).toArray()) {
        const QJsonObject m = v.toObject();
        // Pages count from 1 in the file and from 0 in b.trang. An item without a page number
        // reads as 0 and is left out.
        const int trang = m.value(QStringLiteral("page")).toInt();
        if (trang < 1)
            continue;
        // Grows to the highest page met, so a page without items stays as an empty list: items on
        // pages 1 and 3 give three entries, the middle one empty.
        if (b.trang.size() < trang)
            b.trang.resize(trang);
        b.trang[trang - 1].append({QRectF(m.value(QStringLiteral("x")).toDouble(), m.value(QStringLiteral("y")).toDouble(),
                                          m.value(QStringLiteral("w")).toDouble(), m.value(QStringLiteral("h")).toDouble()),
                                   m.value(QStringLiteral("text")).toString()});
        // An item without the "fits" key counts as fitting.
        if (!m.value(QStringLiteral("fits")).toBool(true))
            b.khongVua << QStringLiteral("page %1: \"%2\"").arg(trang).arg(m.value(QStringLiteral("text")).toString());
    }
    // The template folders beside the executables hold what the program ships.
    const QString thuMucMau = QFileInfo(b.mau).canonicalPath();
    const QDir app(QCoreApplication::applicationDirPath());
    // Canonical paths make links and ".." irrelevant. The path is empty for a folder that does not
    // exist; without the isEmpty() test a missing template would equal a missing shipped folder,
    // since both are empty.
    const bool giao = std::any_of(std::begin(kThuMucMauGiao), std::end(kThuMucMauGiao), [&](const char *t) {
        return !thuMucMau.isEmpty() && thuMucMau == QFileInfo(app.filePath(QLatin1String(t))).canonicalFilePath();
    });
    // qFail() marks the running test as failed but does not leave this function, so the caller
    // still gets the whole record.
    if (!b.khongVua.isEmpty() && giao)
        QTest::qFail(qPrintable(QStringLiteral("%1: chữ không vừa ô: %2").arg(QFileInfo(b.mau).fileName(), b.khongVua.join(QStringLiteral("; ")))),
                     __FILE__, __LINE__);
    return b;
}

// Each search starts one character after the start of the hit before, not after its end, so hits
// may overlap: in "abab" the texts "aba" and "bab" are found at 0 and 1. The same text given twice
// needs two places. *sai gets the first text not found.
bool theoThuTu(const QString &van, const QStringList &chu, QString *sai)
{
    int truoc = -1;
    for (const QString &t : chu) {
        const int o = van.indexOf(t, truoc + 1);
        if (o < 0) {
            if (sai)
                *sai = t;
            return false;
        }
        truoc = o;
    }
    return true;
}

// Compares each pair of items on a page once, as j starts after i, and names the pairs whose boxes
// overlap by the page and the first 40 characters of both texts.
QStringList chuChongNhau(const BanIn &b)
{
    QStringList ra;
    for (int p = 0; p < b.trang.size(); ++p) {
        const QVector<BanIn::Muc> &t = b.trang.at(p);
        for (int i = 0; i < t.size(); ++i)
            for (int j = i + 1; j < t.size(); ++j) {
                // Boxes that do not meet give an empty rectangle. Otherwise both sides must exceed
                // 0.05: spans 0 to 10 and 9.98 to 20 share 0.02 and pass, while 0 to 10 and 9.9 to
                // 20 share 0.1 and are reported if the heights overlap too.
                const QRectF c = t.at(i).hop.intersected(t.at(j).hop);
                // Cells of a table share their edges; that is no overlap.
                if (c.width() > 0.05 && c.height() > 0.05)
                    ra << QStringLiteral("page %1: %2 | %3").arg(p + 1).arg(t.at(i).chu.left(40), t.at(j).chu.left(40));
            }
    }
    return ra;
}

// Points cell o of part phan at another entry of the shared string table. The pattern asks for
// t="s", because only such cells hold an index; another cell gives no match and false. The group
// is written \g<1>, since \1 followed by an index of 7 would read as group 17.
bool doiChiSoChuoi(const QString &tep, const QString &phan, const QString &o, const QString &chiSo)
{
    return doiPhanSoTinh(tep, phan, QStringLiteral("(<c r=\"%1\"[^>]*t=\"s\"[^>]*>\\s*<v>)[^<]*").arg(o),
                         QStringLiteral("\\g<1>") + chiSo);
}

// Replaces each match of the regular expression mau in one part by thay, repeated lap times; thay
// may refer to groups of mau. The other entries are copied as they are into a .tmp file, which
// takes the place of tep only after a match. Without one the result is false and tep is unchanged.
bool doiPhanSoTinh(const QString &tep, const QString &phan, const QString &mau, const QString &thay, int lap)
{
    // The part is searched as bytes, with pattern and replacement encoded as UTF-8, so a dot in
    // mau matches one byte and not one character.
    static const char *const kDoi = R"PY(
import re, sys, zipfile, shutil
tep, phan, mau, thay, lap = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4], int(sys.argv[5])
src = zipfile.ZipFile(tep)
tam = tep + '.tmp'
z = zipfile.ZipFile(tam, 'w', zipfile.ZIP_DEFLATED)
doi = 0
for i in src.infolist():
    data = src.read(i.filename)
    if i.filename == phan:
        data, doi = re.subn(mau.encode(), (thay * lap).encode(), data)
    z.writestr(i, data)
z.close()
src.close()
if doi == 0:
    sys.exit('nothing matches')
shutil.move(tam, tep)
)PY";
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"),
            {QStringLiteral("-c"), QLatin1String(kDoi), tep, phan, mau, thay, QString::number(lap)});
    // After 60 seconds waitForFinished() gives false, and the QProcess kills the child as it goes
    // out of scope.
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        qWarning("doiPhanSoTinh: %s", p.readAllStandardError().constData());
        return false;
    }
    return true;
}

// The SQL model under a view's or combo box's model, through its proxies.
QSqlQueryModel *moHinhSql(QAbstractItemModel *m)
{
    // Looks through at most 16 models, so a longer chain, or one that leads back into itself, ends
    // with null.
    for (int i = 0; m && i < 16; ++i) {
        if (auto *q = qobject_cast<QSqlQueryModel *>(m))
            return q;
        auto *p = qobject_cast<QAbstractProxyModel *>(m);
        m = p ? p->sourceModel() : nullptr;
    }
    return nullptr;
}

// Maps an index down through the proxies to the first model that is none. An invalid index has no
// model, so it ends the loop and comes back invalid. Callers compare the result's model() with
// what moHinhSql() gave before they trust its row.
QModelIndex xuongSql(QModelIndex i)
{
    while (auto *p = qobject_cast<const QAbstractProxyModel *>(i.model()))
        i = p->mapToSource(i);
    return i;
}

// Spells NULL out, so that a row with NULL differs from one with an empty text.
QString chuGiaTri(const QVariant &v)
{
    return v.isNull() ? QStringLiteral("<null>") : v.toString();
}

// A row as the server gives it: every column of the statement.
QString dongMoHinh(QSqlQueryModel *m, int r)
{
    // data() is called on QSqlQueryModel itself, past the override in QSqlTableModel or a class of
    // the program, so the text holds what the query returned and not cached edits or computed
    // values. Values are joined by |: 12 and NULL give 12|<null>.
    QStringList o;
    for (int c = 0; c < m->QSqlQueryModel::record().count(); ++c)
        o << chuGiaTri(m->QSqlQueryModel::data(m->index(r, c), Qt::EditRole));
    return o.join(QLatin1Char('|'));
}

// What names a chosen row: its table's primary key, else all its values.
QString khoaChon(QSqlQueryModel *m, int r)
{
    // A key of two fields, 12 and A, gives 12|A. Without a primary key the result equals
    // dongMoHinh(), and kiemTraSauMoLai() recognises that case by khoa == dong.
    auto *t = qobject_cast<QSqlTableModel *>(m);
    if (!t || t->tableName().isEmpty() || t->primaryKey().isEmpty())
        return dongMoHinh(m, r);
    QStringList o;
    for (int i = 0; i < t->primaryKey().count(); ++i)
        o << chuGiaTri(t->record(r).value(t->primaryKey().fieldName(i)));
    return o.join(QLatin1Char('|'));
}

QStringList dongCua(QSqlQueryModel *m)
{
    // A query model can load its rows in steps, and rowCount() covers just those loaded. The loop
    // also ends when fetchMore() adds nothing, which would otherwise repeat without end.
    for (int n = -1; m->canFetchMore() && m->rowCount() != n;) {
        n = m->rowCount();
        m->fetchMore();
    }
    QStringList ra;
    for (int r = 0; r < m->rowCount(); ++r)
        ra << dongMoHinh(m, r);
    return ra;
}

// Runs the model's statement again in db and gives the rows in the form of dongMoHinh(), so that
// the result compares directly with dongCua(). *loi is written only on failure, which tells an
// error from a statement without rows.
QStringList dongSql(QSqlQueryModel *m, QSqlDatabase db, QString *loi)
{
    QSqlQuery q(db);
    const QSqlQuery cua = m->query();
    if (!q.prepare(cua.lastQuery())) {
        *loi = q.lastError().text();
        return {};
    }
    // The values go over by position, in the order of the ? marks; boundValues() serves just for
    // their number.
    for (int i = 0; i < cua.boundValues().size(); ++i)
        q.bindValue(i, cua.boundValue(i));
    if (!q.exec()) {
        *loi = q.lastError().text();
        return {};
    }
    QStringList ra;
    while (q.next()) {
        QStringList o;
        for (int c = 0; c < q.record().count(); ++c)
            o << chuGiaTri(q.value(c));
        ra << o.join(QLatin1Char('|'));
    }
    return ra;
}

// Records, for the tables, trees and combo boxes in f's window that show an SQL model, the widget,
// the model, its row number and the key and text of the chosen row. khoa and dong stay empty when
// nothing is chosen. kiemTraSauMoLai() takes such a list as the state to compare with.
QList<LuaChon> luaChonCua(QWidget *f)
{
    QList<LuaChon> ra;
    for (QAbstractItemView *v : f->findChildren<QAbstractItemView *>()) {
        // Header views are item views too and sit inside each table. The list of a combo box lives
        // in its own popup window, which the window test leaves out.
        if (qobject_cast<QHeaderView *>(v) || v->window() != f->window() || !v->selectionModel()
            || (!qobject_cast<QTableView *>(v) && !qobject_cast<QTreeView *>(v)))
            continue;
        LuaChon l;
        l.v = v;
        l.m = moHinhSql(v->model());
        if (!l.m)
            continue;
        const QModelIndex i = xuongSql(v->currentIndex());
        // hang is the row as the widget counts it, while khoa and dong are read at the row of the
        // SQL model; a sorting or filtering proxy makes the two differ.
        l.hang = v->currentIndex().row();
        if (i.isValid() && i.model() == l.m) {
            l.khoa = khoaChon(l.m, i.row());
            l.dong = dongMoHinh(l.m, i.row());
        }
        ra << l;
    }
    for (QComboBox *c : f->findChildren<QComboBox *>()) {
        if (c->window() != f->window())
            continue;
        LuaChon l;
        l.c = c;
        l.m = moHinhSql(c->model());
        if (!l.m)
            continue;
        l.hang = c->currentIndex();
        // A combo box gives a row number only, so the index is built from its model column and
        // root. A current index of -1 gives an invalid index and leaves khoa empty.
        const QModelIndex i = xuongSql(c->model()->index(l.hang, c->modelColumn(), c->rootModelIndex()));
        if (i.isValid() && i.model() == l.m) {
            l.khoa = khoaChon(l.m, i.row());
            l.dong = dongMoHinh(l.m, i.row());
        }
        ra << l;
    }
    return ra;
}

// The one row with the values of dong in every column but those that number the rows 0, 1, 2 …
// from some start; -1 when none or several.
static int dongBoDem(QSqlQueryModel *m, const QString &dong)
{
    QVector<QStringList> cac;
    for (const QString &d : dongCua(m))
        cac << d.split(QLatin1Char('|'));
    // The columns that merely count. With rows 7|An, 8|Binh and 9|Chi, column 0 is 7 + r and goes
    // in here, so an old row 3|Binh is compared by its second column alone and is found at row 1.
    QSet<int> dem;
    // Needs two rows at least: in a single row any number would pass for a counter.
    for (int c = 0; cac.size() > 1 && c < cac.first().size(); ++c) {
        bool la = true;
        const qlonglong dau = cac.first().value(c).toLongLong();
        for (int r = 0; r < cac.size() && la; ++r) {
            bool ok = false;
            const qlonglong x = cac.at(r).value(c).toLongLong(&ok);
            la = ok && x == dau + r;
        }
        if (la)
            dem.insert(c);
    }
    // Without a counting column a match would have to be exact, and the caller has already looked
    // for that.
    if (dem.isEmpty())
        return -1;
    const QStringList cu = dong.split(QLatin1Char('|'));
    int ra = -1;
    for (int r = 0; r < cac.size(); ++r) {
        // A value that contains | splits into more parts. Rows with another number of parts are
        // left out, which also keeps at(c) within range.
        bool giong = cac.at(r).size() == cu.size();
        for (int c = 0; c < cu.size() && giong; ++c)
            giong = dem.contains(c) || cac.at(r).at(c) == cu.at(c);
        if (giong) {
            if (ra >= 0)
                return -1;
            ra = r;
        }
    }
    return ra;
}

// Returns the differences, empty when there are none. First each SQL model of f is compared with
// what its statement gives in db; then each choice in truoc is looked for by its key, and the
// widget must stand on that row, or on none if the row is gone. The models in truoc are used
// again, so they must still exist. *daDoi counts the rows still there whose number in the widget
// has changed.
QStringList kiemTraSauMoLai(QWidget *f, const QList<LuaChon> &truoc, QSqlDatabase db, int *daDoi)
{
    QStringList loi;
    QSet<QSqlQueryModel *> da;
    for (const LuaChon &l : luaChonCua(f)) {
        auto *t = qobject_cast<QSqlTableModel *>(l.m);
        // Widgets can share a model, which is compared once. A model with unsaved changes is
        // skipped: rows added but not yet submitted are rightly unknown to the server.
        if (da.contains(l.m) || (t && t->isDirty()))
            continue;
        da.insert(l.m);
        QString loiDoc;
        const QStringList sql = dongSql(l.m, db, &loiDoc);
        if (!loiDoc.isEmpty())
            loi << loiDoc;
        else if (dongCua(l.m) != sql)
            loi << QStringLiteral("%1 rows, the server has %2: %3")
                       .arg(l.m->rowCount()).arg(sql.size()).arg(l.m->query().lastQuery().left(160));
    }
    for (const LuaChon &l : truoc) {
        if (l.khoa.isEmpty() || (!l.v && !l.c))
            continue;
        int coDong = -1;
        // rowCount() covers loaded rows only. The pass above has loaded the models it compared to
        // their end through dongCua().
        for (int r = 0; r < l.m->rowCount() && coDong < 0; ++r)
            if (khoaChon(l.m, r) == l.khoa)
                coDong = r;
        // khoa equals dong when the table has no primary key. A row whose values differ only in a
        // counting column, because rows above it came or went, is then still found.
        if (coDong < 0 && l.khoa == l.dong)
            coDong = dongBoDem(l.m, l.dong);
        QModelIndex hien;
        int hang;
        if (l.v) {
            hien = xuongSql(l.v->currentIndex());
            hang = l.v->currentIndex().row();
        } else {
            hien = xuongSql(l.c->model()->index(l.c->currentIndex(), l.c->modelColumn(), l.c->rootModelIndex()));
            hang = l.c->currentIndex();
        }
        // -1 stands for no row on both sides, so a row that is gone and a widget without a choice
        // agree.
        const int nay = hien.isValid() && hien.model() == l.m ? hien.row() : -1;
        if (nay != coDong)
            loi << QStringLiteral("%1 chose row %2, the row chosen before is %3 (%4)")
                       .arg(l.v ? l.v->objectName() : l.c->objectName())
                       .arg(nay).arg(coDong).arg(l.khoa.left(80));
        if (daDoi && coDong >= 0 && hang != l.hang)
            ++*daDoi;
    }
    return loi;
}

bool conBanSao(QWidget *f)
{
    for (const LuaChon &l : luaChonCua(f))
        if (MoHinhKetNoi::laBanSao(l.m))
            return true;
    return false;
}

// The display texts of one column, for the rows loaded so far: unlike dongCua() it does not fetch
// the rest.
QStringList cotCuaMoHinh(const QAbstractItemModel *m, int cot)
{
    QStringList out;
    for (int r = 0; r < m->rowCount(); ++r)
        out << m->index(r, cot).data().toString();
    return out;
}

// A status counter of the default connection's session, -1 when it cannot be read. Only the first
// row is used, and name is a LIKE pattern, in which _ matches any character. Reading it before and
// after a step shows what the step added.
qlonglong demTrangThai(const QString &name)
{
    // name is a constant of the calling test, never outside input.
    QSqlQuery q;
    if (!q.exec(QStringLiteral("SHOW SESSION STATUS LIKE '%1'").arg(name)) || !q.next())
        return -1;
    return q.value(1).toLongLong();
}

// The number of text lines that fit the screen height: 1080 over a font height of 18 gives 60.
// 1080 also stands in where there is no screen, and qMax() keeps a font height of 0 from becoming
// a divisor.
int dongMotManHinh(const QWidget *w)
{
    const QScreen *s = w->screen();
    return (s ? s->availableGeometry().height() : 1080) / qMax(1, w->fontMetrics().height());
}

// Shows w at a fixed size and then gives v a counting delegate in place of the one it had, so v's
// own delegate does not act while a test counts.
DemKichThuoc *hienVaDem(QWidget *w, QTableView *v)
{
    w->resize(1280, 1024);
    w->show();
    if (!QTest::qWaitForWindowExposed(w))
        qWarning() << "hienVaDem: the window was not exposed";
    choXuLyXongHoacHong();   // counting starts once the first layout and fitting are done
    auto *dem = new DemKichThuoc(v);
    v->setItemDelegate(dem);
    return dem;
}

// The statements the default connection sent while f ran, in order. A failure comes back as a
// single entry starting with "general log:", so a comparison of lists fails with its reason in
// view. f may run up to three times and must bear repeating. The account needs the right to set
// global variables and to read and truncate the log table.
QStringList lenhDaGui(const std::function<void()> &f)
{
    // The log is the server's, shared by every test program: what this connection sent lies
    // between two marks. The programs take turns by a server lock, since one's switch or
    // truncation would cut another's run short; a run cut all the same (the session lost in f,
    // and the lock with it) is run again.
    const QString dau = QStringLiteral("SELECT 'qelvo-lenh-dau'"), cuoi = QStringLiteral("SELECT 'qelvo-lenh-cuoi'");
    const QVariant ketNoi = giaTri(QStringLiteral("SELECT CONNECTION_ID()"));
    for (int lan = 0; lan < 3; ++lan) {
        QSqlQuery q;
        // Waits up to 1200 seconds. GET_LOCK gives 1 when the lock is granted, 0 when time ran out
        // and NULL on an error, which toInt() turns into 0.
        if (!q.exec(QStringLiteral("SELECT GET_LOCK('qelvo-lenh-da-gui', 1200)")) || !q.next() || q.value(0).toInt() != 1)
            return {QStringLiteral("general log: the turn was not given")};
        // Its destructor gives the turn back on each way out of the round, the early returns
        // included. On the full path this comes after the TRUNCATE, so the next program does not
        // meet the old rows.
        struct Tra {
            ~Tra() { QSqlQuery(QStringLiteral("DO RELEASE_LOCK('qelvo-lenh-da-gui')")); }
        } tra;
        // TABLE sends the log to mysql.general_log, where SQL can read it; this is set before
        // logging starts.
        if (!q.exec(QStringLiteral("SET GLOBAL log_output = 'TABLE'")) || !q.exec(QStringLiteral("SET GLOBAL general_log = 1")))
            return {QStringLiteral("general log: ") + q.lastError().text()};
        q.exec(dau);
        f();
        q.exec(cuoi);
        // Off before the log is read, so that the reading is not logged as well.
        q.exec(QStringLiteral("SET GLOBAL general_log = 0"));
        // Plain statements are logged as Query and prepared ones, when run, as Execute. The
        // Prepare entries are left out, so a prepared statement does not count twice.
        q.prepare(QStringLiteral("SELECT CONVERT(argument USING utf8mb4) FROM mysql.general_log WHERE thread_id = ? "
                                 "AND command_type IN ('Query', 'Execute') ORDER BY event_time"));
        q.addBindValue(ketNoi);
        if (!q.exec())
            return {QStringLiteral("general log: ") + q.lastError().text()};
        QStringList ds;
        bool trong = false, xong = false;
        while (q.next()) {
            const QString l = q.value(0).toString();
            // An opening mark clears the list, so what an earlier, cut-off run left in the log
            // before it does not count.
            if (l == dau) {
                trong = true;
                ds.clear();
            } else if (l == cuoi && trong) {
                xong = true;
            } else if (trong && !xong) {
                ds << l;
            }
        }
        QSqlQuery(QStringLiteral("TRUNCATE TABLE mysql.general_log"));
        if (xong)
            return ds;
    }
    return {QStringLiteral("general log: the marks were not logged")};
}

namespace {

// The rights document of a group: the codes, and the departments of each area named.
QString taiLieuQuyen(const QStringList &codes, const QMap<QString, QList<int>> &phong = {})
{
    // For the code X and department 3 in chamCong this gives "X": true and "chamCong": {"3":
    // "pb"}. The three areas are written even when phong has nothing for them, as empty objects.
    // nvChiTiet starts as false, and a code of that name turns it to true, since insert()
    // replaces.
    QJsonObject doc;
    doc.insert(QStringLiteral("nvChiTiet"), false);
    for (const QString &c : codes)
        doc.insert(c, true);
    for (const char *vung : {"chamCong", "tinhLuong", "danhSach"}) {
        QJsonObject pb;
        for (int id : phong.value(QLatin1String(vung)))
            pb.insert(QString::number(id), QStringLiteral("pb"));
        doc.insert(QLatin1String(vung), pb);
    }
    return QString::fromUtf8(QJsonDocument(doc).toJson(QJsonDocument::Indented));
}

} // namespace

// Makes a new group that holds the codes and puts user in it. Returns the group's id, or -1 when
// either insert fails.
int taoNhomQuyen(const QString &user, const QStringList &codes)
{
    QSqlQuery q;
    if (!chuanBi(q, QStringLiteral("INSERT INTO NHOM_QUYEN (MO_TA, COQUYEN) VALUES (?, ?)"),
                 {QStringLiteral("Nhóm thử ") + user, taiLieuQuyen(codes)}))
        return -1;
    const int id = q.lastInsertId().toInt();
    if (!chay(QStringLiteral("INSERT INTO THUOC_NHOM (NHOMQUYENID, USERNAME) VALUES (?, ?)"), {id, user}))
        return -1;
    return id;
}

// Makes the account if there is none, moves the user into a new group with just these codes and
// logs in last, when the rights are already stored. fullName and password are stored only for a
// new account.
bool dangNhapVoiQuyen(const QString &user, const QStringList &codes, const QString &fullName,
                      const QString &password)
{
    if (!giaTri(QStringLiteral("SELECT 1 FROM TAI_KHOAN WHERE USERNAME = ?"), {user}).isValid()) {
        TaiKhoan tk;
        tk.userName = user;
        tk.passWord = password;
        tk.tenNV = fullName;
        if (!tk.themTaiKhoan())
            return false;
    }
    // Otherwise the user would stay in the groups of earlier calls too, next to the new one.
    chay(QStringLiteral("DELETE FROM THUOC_NHOM WHERE USERNAME = ?"), {user});
    if (taoNhomQuyen(user, codes) < 0)
        return false;
    TaiKhoan tk;
    return tk.dangNhap(user, password);
}

// Logs in with the codes alone, then stores the rights document with its departments and loads the
// rights again, because the login came before that. dangNhapVoiQuyen() leaves the user in one
// group, so the UPDATE meets that group alone.
bool dangNhapVoiPhong(const QString &user, const QStringList &codes, const QMap<QString, QList<int>> &phong,
                      const QString &fullName)
{
    return dangNhapVoiQuyen(user, codes, fullName)
           && chay(QStringLiteral("UPDATE NHOM_QUYEN SET COQUYEN = ? WHERE NHOMQUYENID IN "
                                  "(SELECT NHOMQUYENID FROM THUOC_NHOM WHERE USERNAME = ?)"),
                   {taiLieuQuyen(codes, phong), user})
           && Common::napQuyen(user);
}

// The program's arguments, plus, when there are none, the test functions whose names match
// QELVO_TEST_FUNCTIONS. Arguments on the command line win over the variable. The pattern may match
// anywhere in a name: Luu takes both thuLuu and thuLuuLai, and ^thuLuu$ just the first.
QStringList thamSoChay(const QObject *o, int argc, char *argv[])
{
    QStringList ra;
    for (int i = 0; i < argc; ++i)
        ra << QString::fromLocal8Bit(argv[i]);
    const QString mau = qEnvironmentVariable("QELVO_TEST_FUNCTIONS");
    if (argc > 1 || mau.isEmpty())
        return ra;
    const QRegularExpression re(mau);
    const QMetaObject *m = o->metaObject();
    QStringList ham;
    // methodOffset() skips what the class inherits, such as the slots of QObject.
    for (int i = m->methodOffset(); i < m->methodCount(); ++i) {
        const QMetaMethod h = m->method(i);
        const QString ten = QString::fromLatin1(h.name());
        // As QtTest takes them: private slots without arguments, other than its own hooks.
        if (h.methodType() != QMetaMethod::Slot || h.access() != QMetaMethod::Private || h.parameterCount() != 0
            || ten.endsWith(QLatin1String("_data"))
            || QStringList{"initTestCase", "cleanupTestCase", "init", "cleanup"}.contains(ten))
            continue;
        if (re.match(ten).hasMatch())
            ham << ten;
    }
    // None: QtTest names the pattern as an unknown function and fails, rather than run them all.
    return ra + (ham.isEmpty() ? QStringList{mau} : ham);
}

// --- DialogResponder ------------------------------------------------------------

DialogResponder::DialogResponder(QObject *parent) : QObject(parent)
{
    // A modal dialog's exec() runs an event loop of its own in which timers still fire, so the
    // dialog is found and answered while the test's call is still waiting inside exec().
    m_timer.setInterval(20);
    connect(&m_timer, &QTimer::timeout, this, &DialogResponder::poll);
    m_timer.start();
}

DialogResponder::~DialogResponder() = default;

// Handlers are used in the order given, one for each dialog newly seen. With none left, or with an
// empty one, poll() gives its default answer.
void DialogResponder::then(Handler h)
{
    m_queue.append(std::move(h));
}

// The button is clicked, so its signals run and clickedButton() is set as for a user. A box
// without that button is closed with b as its result.
void DialogResponder::thenPress(QMessageBox::StandardButton b)
{
    then([b](QWidget *w) {
        if (auto *mb = qobject_cast<QMessageBox *>(w)) {
            if (QAbstractButton *btn = mb->button(b)) {
                btn->click();
                return;
            }
            mb->done(b);
        }
    });
}

// Compares the whole text with its & mark, so a button shown as Yes may have to be given as
// "&Yes". Without a match the handler is used up and the dialog stays open.
void DialogResponder::thenPressText(const QString &buttonText)
{
    then([buttonText](QWidget *w) {
        for (QAbstractButton *btn : w->findChildren<QAbstractButton *>())
            if (btn->text() == buttonText) {
                btn->click();
                return;
            }
        qWarning() << "khong co nut" << buttonText;
    });
}

// One look for a modal dialog: a new one is noted in seen and its answer is queued. The timer
// calls this, and choXuLyXong() does so directly. An ignored dialog that is active ends the look,
// so nothing beneath it is answered.
void DialogResponder::poll()
{
    const auto boQuaDuoc = [this](QWidget *x) {
        if (m_boQua.contains(x))
            return true;
        for (const QByteArray &lop : qAsConst(m_boQuaLop))
            if (x->inherits(lop.constData()))
                return true;
        return false;
    };
    QWidget *w = QApplication::activeModalWidget();
    if (w && boQuaDuoc(w))
        return;
    if (!w) {
        // Message boxes without a parent may not be active under offscreen yet.
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->isVisible() && top->isModal() && !boQuaDuoc(top)) {
                w = top;
                break;
            }
    }
    if (!w || m_handled.contains(w))
        return;
    // Noted before the answer has run: the dialog stays open for a while, and the next tick would
    // otherwise queue a second answer for it.
    m_handled.append(w);
    Seen s;
    s.className = QString::fromLatin1(w->metaObject()->className());
    s.objectName = w->objectName();
    s.title = w->windowTitle();
    if (auto *mb = qobject_cast<QMessageBox *>(w))
        s.text = mb->text();
    // Copies of the texts, since the dialog may be deleted before the test reads them.
    seen.append(s);

    // Taken now and not when the answer runs, so the dialogs get their handlers in the order in
    // which they were seen, also when one opens over another.
    Handler h = m_queue.isEmpty() ? Handler() : m_queue.takeFirst();
    QPointer<QWidget> guard(w);
    // Act from the event loop, after the dialog has fully started its exec().
    QTimer::singleShot(0, w, [h, guard]() {
        if (!guard)
            return;
        if (h) {
            h(guard);
            return;
        }
        // Without a handler a box gets its escape button, else its default button, else its first
        // one; a question with No as its escape button is thus answered No. A click comes before
        // reject(), because it also sets clickedButton() for the code that asked.
        if (auto *mb = qobject_cast<QMessageBox *>(guard.data())) {
            QAbstractButton *b = mb->escapeButton() ? mb->escapeButton()
                                                    : static_cast<QAbstractButton *>(mb->defaultButton());
            if (!b && !mb->buttons().isEmpty())
                b = mb->buttons().first();
            if (b)
                b->click();
            else
                mb->reject();
        } else if (auto *d = qobject_cast<QDialog *>(guard.data())) {
            d->reject();
        } else {
            guard->close();
        }
    });
}

void DialogResponder::boQua(QWidget *w)
{
    m_boQua.append(w);
}

// Matched by inherits(), so dialogs of derived classes are left alone as well.
void DialogResponder::boQuaLop(const char *className)
{
    m_boQuaLop.append(className);
}

// count is the total in seen, not a number of further dialogs: to wait for a second one, pass 2. A
// dialog counts once noticed, so its answer may still be queued on return.
bool DialogResponder::waitFor(int count, int ms)
{
    return QTest::qWaitFor([&] { return seen.size() >= count; }, ms);
}

// Lets the event loop settle, then looks for itself, because a dialog opened in the last round may
// not have met a timer tick. A dialog found there has its answer queued, so another round follows;
// the wait ends when a look finds nothing new.
bool DialogResponder::choXuLyXong(int ms)
{
    QElapsedTimer t;
    t.start();
    for (;;) {
        // TestSupport:: picks the free function; the bare name would call this method again. Each
        // round gets what is left of ms, but at least 1.
        if (!TestSupport::choXuLyXong(int(qMax<qint64>(1, ms - t.elapsed()))))
            return false;
        const int truoc = seen.size();
        poll();
        if (seen.size() == truoc)
            return true;
    }
}

// Runs the gesture cuChi, rejects the message boxes that come before a form and returns them as
// "title: text". The first other dialog goes to form, and *moRa tells whether one came. form has
// to close its dialog, since cuChi may be waiting in that dialog's exec().
QStringList hopTruocForm(const std::function<void()> &cuChi, const std::function<void(QWidget *)> &form, bool *moRa,
                         int ms)
{
    DialogResponder r;
    QStringList hop;
    bool co = false;
    std::function<void(QWidget *)> tl = [&](QWidget *w) {
        if (auto *b = qobject_cast<QMessageBox *>(w)) {
            hop << b->windowTitle() + QStringLiteral(": ") + b->text();
            // A handler serves one dialog, so it queues itself again, and does so before reject():
            // the next dialog may open as soon as this one closes.
            r.then(tl);
            b->reject();
            return;
        }
        // Not queued again from here: dialogs that open from the form or after it get the
        // responder's default answer.
        co = true;
        form(w);
    };
    r.then(tl);
    cuChi();
    r.choXuLyXong(ms);
    if (moRa)
        *moRa = co;
    return hop;
}

// For callers that have no use for a result: a program that does not settle fails the running
// test. With r its dialogs are answered during the wait; without r nothing answers a dialog here.
// The caller's code goes on after a failure.
void choXuLyXongHoacHong(DialogResponder *r, int ms)
{
    if (!(r ? r->choXuLyXong(ms) : choXuLyXong(ms)))
        QTest::qFail("the program did not settle", __FILE__, __LINE__);
}

// Clicks the button and waits until what it set off has come to rest, then returns the dialogs
// that came. hopDau answers the first of them; the others get the default answer.
QList<DialogResponder::Seen> bamVaDoi(QWidget *w, const QString &nut, const DialogResponder::Handler &hopDau)
{
    DialogResponder r;
    if (hopDau)
        r.then(hopDau);
    bam(w, nut);
    choXuLyXongHoacHong(&r);
    return r.seen;
}

// One line for each dialog. The part after the colon is empty unless it was a message box, because
// poll() reads a text from those alone.
QString noiDungHop(const QList<DialogResponder::Seen> &seen)
{
    QStringList ds;
    for (const DialogResponder::Seen &s : seen)
        ds << s.title + QStringLiteral(": ") + s.text;
    return ds.join(QLatin1Char('\n'));
}

namespace {
// Counts the events the application delivers to any object but one.
class DemSuKien : public QObject
{
public:
    // Installed on the application object, the filter sees an event before its receiver does,
    // whichever object of this thread that is.
    explicit DemSuKien(QObject *tru) : m_tru(tru) { qApp->installEventFilter(this); }
    ~DemSuKien() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject *o, QEvent *) override
    {
        if (o != m_tru)
            ++dem;
        // Counted only: false lets the event go on to its receiver.
        return false;
    }
    int dem = 0;

private:
    QObject *m_tru;
};
} // namespace

// Each round queues a call on moc and processes events until it arrives, by which time the events
// posted before it have been delivered. A round in which no other object got an event is quiet,
// and two in a row end the wait; any other event starts the count again. A timer that is not due
// within these rounds is not waited for.
bool choXuLyXong(int ms)
{
    QObject moc;   // its queued call, if cut short, goes with it
    DemSuKien dem(&moc);
    QElapsedTimer t;
    t.start();
    int yen = 0;
    while (yen < 2 && !t.hasExpired(ms)) {
        bool toi = false;
        dem.dem = 0;
        QMetaObject::invokeMethod(&moc, [&toi] { toi = true; }, Qt::QueuedConnection);
        while (!toi && !t.hasExpired(ms)) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            // processEvents() called by hand leaves objects given to deleteLater() waiting. They
            // are deleted here, so that closed forms are really gone when the wait ends.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        // A round cut off by the time limit has not seen its own call and does not count as quiet.
        yen = toi && dem.dem == 0 ? yen + 1 : 0;
    }
    if (yen < 2)
        qWarning() << "choXuLyXong: events still came after" << ms << "ms";
    return yen >= 2;
}

// setText() sends textChanged but not textEdited; code that listens for typing needs goVaoHoi() or
// goTungPhim(). False when there is no line edit of that name.
bool datText(QObject *root, const QString &name, const QString &text)
{
    auto *e = root->findChild<QLineEdit *>(name);
    if (!e)
        return false;
    e->setText(text);
    return true;
}

// True says that the button exists. click() does nothing on a disabled one.
bool bam(QObject *root, const QString &name)
{
    auto *b = root->findChild<QAbstractButton *>(name);
    if (!b)
        return false;
    b->click();
    return true;
}

} // namespace TestSupport

namespace TestSupport {
// Sends the signal a right click on the row header sends, then triggers the first entry of the
// menu. A negative row means the space below the rows. The form has to show its menu with popup():
// with exec() the signal would not return before the menu closed.
bool bamMenuDong(QWidget *root, const QString &viewName, int row)
{
    auto *view = tim<QTableView>(root, viewName);
    if (!view)
        return false;
    // Two pixels inside the row or, for a negative row, just above the lower edge of the viewport,
    // which is empty when the rows do not fill it.
    const int y = row < 0 ? view->viewport()->height() - 2 : view->rowViewportPosition(row) + 2;
    emit view->verticalHeader()->customContextMenuRequested(QPoint(4, y));
    // The menu the right click popped up; a form with one menu may not show it yet.
    QMenu *menu = nullptr;
    for (QMenu *m : root->findChildren<QMenu *>())
        if (m->isVisible())
            menu = m;
    if (!menu)
        menu = root->findChild<QMenu *>();
    if (!menu)
        return false;
    // Hidden first, so that a dialog opened by the entry does not run under an open popup. The
    // menu needs at least one entry for first().
    menu->hide();
    menu->actions().first()->trigger();
    return true;
}

// The same right click as in bamMenuDong(), but the menu is closed with nothing chosen, which
// leaves the effects of the click alone.
void bamPhaiDauDong(QTableView *view, int row)
{
    const int y = row < 0 ? view->viewport()->height() - 2 : view->rowViewportPosition(row) + 2;
    emit view->verticalHeader()->customContextMenuRequested(QPoint(4, y));
    if (QWidget *menu = QApplication::activePopupWidget())
        menu->hide();
}

// A name for w that a test can write down. What lies inside an item view, such as a cell editor,
// takes the view's name, and the line edit of a spin or combo box takes that box's name, since the
// inner widgets are made by Qt. The climb stops at the window, and "-" means no widget.
QString tenTrongChuoi(QWidget *w)
{
    if (!w)
        return QStringLiteral("-");
    for (QWidget *c = w; c && !c->isWindow(); c = c->parentWidget())
        if (qobject_cast<QAbstractItemView *>(c))
            return c->objectName();
    if (qobject_cast<QAbstractSpinBox *>(w->parentWidget()) || qobject_cast<QComboBox *>(w->parentWidget()))
        return w->parentWidget()->objectName();
    // Buttons a button box or a tool box makes carry no name of their own.
    auto *nut = qobject_cast<QAbstractButton *>(w);
    // A button without a usable name goes by its text without the & marks: "&OK" gives OK.
    if (nut && (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_"))))
        return nut->text().remove(QLatin1Char('&'));
    return w->objectName();
}

namespace {
// e must be a paint event. The rectangles of a region do not overlap, so no pixel counts twice: 10
// x 20 and 5 x 4 give 220, where the bounding rectangle could give far more. The cast makes the
// product 64 bits wide.
qint64 dienTichVe(const QEvent *e)
{
    qint64 a = 0;
    for (const QRect &r : static_cast<const QPaintEvent *>(e)->region())
        a += qint64(r.width()) * r.height();
    return a;
}
} // namespace

// Counts the paint events, and the area they cover, of the objects this filter is installed on. It
// does not hold the painting back.
bool DemVe::eventFilter(QObject *, QEvent *e)
{
    if (e->type() == QEvent::Paint) {
        ++lan;
        dienTich += dienTichVe(e);
    }
    return false;
}

// Installed on the application, so views made later are counted too.
DemVeLuoi::DemVeLuoi() { qApp->installEventFilter(this); }

DemVeLuoi::~DemVeLuoi() { qApp->removeEventFilter(this); }

bool DemVeLuoi::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::Paint && o->isWidgetType()) {
        // An item view paints on its viewport, a child widget, so that child gets the event; other
        // children of the view do not count. A header is an item view as well and has an entry for
        // its own viewport.
        auto *luoi = qobject_cast<QAbstractItemView *>(static_cast<QWidget *>(o)->parentWidget());
        if (luoi && luoi->viewport() == o)
            dienTich[o] += dienTichVe(e);
    }
    return false;
}

QString tenTieuDiem() { return tenTrongChuoi(QApplication::focusWidget()); }

namespace {
// Tab (toi) or Shift+Tab pressed on the focused widget at most n times, until du says the focus
// went far enough: the names it went through, each once in a row.
QStringList buocTab(bool toi, int n, const std::function<bool(const QStringList &)> &du)
{
    // The list starts with the present focus, and du is asked before each key, so a goal already
    // reached sends none. A key that leaves the name unchanged adds nothing to the list but uses
    // up one of the n.
    QStringList qua{tenTieuDiem()};
    for (int i = 0; i < n && !du(qua) && QApplication::focusWidget(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), toi ? Qt::Key_Tab : Qt::Key_Backtab,
                        toi ? Qt::NoModifier : Qt::ShiftModifier);
        const QString t = tenTieuDiem();
        if (t != qua.last())
            qua << t;
    }
    return qua;
}
} // namespace

// The goal was reached if the last name is dich. After n keys without reaching it the list ends
// elsewhere, so callers have to look at its end.
QStringList diToi(const QString &dich, bool toi, int n)
{
    return buocTab(toi, n, [&dich](const QStringList &qua) { return qua.last() == dich; });
}

// A full round ends with the name it began with, as in A, B, C, A. The size test keeps the start
// alone from passing for a round.
QStringList vongTab(bool toi, int n)
{
    const QString dau = tenTieuDiem();
    return buocTab(toi, n, [&dau](const QStringList &qua) { return qua.size() > 1 && qua.last() == dau; });
}

// False when the cell has no rectangle, as for an invalid index or a hidden column. The cell has
// to lie inside the viewport, since the clicks go to its centre.
bool nhapDupO(QAbstractItemView *view, const QModelIndex &cell)
{
    const QRect o = view->visualRect(cell);
    if (!o.isValid())
        return false;
    // A view answers a double click only on the cell it saw pressed first.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, o.center());
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, o.center());
    return true;
}

// Opens the cell's editor with F2, sets the text in one go and confirms with Return. The line edit
// can be the editor itself or lie inside it. Nothing is typed, so code that reacts to single keys
// needs goTungPhim().
bool goVaoO(QAbstractItemView *view, const QModelIndex &cell, const QString &text)
{
    view->setFocus();
    view->setCurrentIndex(cell);
    QTest::keyClick(view, Qt::Key_F2);
    // indexWidget() also gives a cell's open editor. Null means that F2 opened none, as for a cell
    // that cannot be edited.
    QWidget *editor = view->indexWidget(cell);
    if (!editor)
        return false;
    auto *dong = qobject_cast<QLineEdit *>(editor);
    if (!dong)
        dong = editor->findChild<QLineEdit *>();
    if (!dong)
        return false;
    dong->selectAll();
    dong->setText(text);
    QTest::keyClick(dong, Qt::Key_Return);
    // Qt's delegate queues the commit when it meets Return, so the model has the new text only
    // after events have run.
    QCoreApplication::processEvents();
    return true;
}

// Types into the first line edit under w and confirms with Return, as for a dialog that asks for
// one value. w may be null; without a visible line edit the result is false and no key is sent.
bool goVaoHoi(QWidget *w, const QString &text)
{
    auto *e = w ? w->findChild<QLineEdit *>() : nullptr;
    if (!e || !e->isVisible())
        return false;
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, text);
    QTest::keyClick(e, Qt::Key_Return);
    return true;
}

// Like goVaoO(), but with a key for each character, so validators, completers and textEdited
// handlers act as they do for a user. The keys go to the editor whatever its type, and Ctrl+A
// selects the old text so that typing replaces it.
bool goTungPhim(QAbstractItemView *view, const QModelIndex &cell, const QString &text)
{
    view->setFocus();
    view->setCurrentIndex(cell);
    QTest::keyClick(view, Qt::Key_F2);
    QWidget *editor = view->indexWidget(cell);
    if (!editor)
        return false;
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    return true;
}

// The way back from xuongSql(): takes an index of the innermost model up to the view's model. The
// proxies are met from the view downwards, and prepend() turns the order round, so the one next to
// the source maps first. The result is invalid when a proxy filters the row out.
QModelIndex oTrenView(const QAbstractItemView *view, const QModelIndex &nguon)
{
    QList<const QAbstractProxyModel *> chuoi;
    for (auto *p = qobject_cast<const QAbstractProxyModel *>(view->model()); p;
         p = qobject_cast<const QAbstractProxyModel *>(p->sourceModel()))
        chuoi.prepend(p);
    QModelIndex o = nguon;
    for (const QAbstractProxyModel *p : qAsConst(chuoi))
        o = p->mapFromSource(o);
    return o;
}

} // namespace TestSupport

namespace TestSupport {
namespace {

// The C++ type: catalogues share one meta-object.
QString tenLop(const QWidget *w)
{
    // className() gives the nearest class with a meta-object of its own, typeid the actual class.
    // For a class outside any namespace GCC and Clang put the length before the name, as in
    // 10DV_PhieuSC, which the allowance of 4 accepts. Any other type is added after a slash, so
    // that two classes sharing a meta-object count as two in daXem.
    const QString lop = QString::fromLatin1(w->metaObject()->className());
    const QString kieu = QString::fromLatin1(typeid(*w).name());
    return kieu.contains(lop) && kieu.size() <= lop.size() + 4 ? lop : lop + QLatin1Char('/') + kieu;
}

// The widgets a gesture left open: new visible top-levels and new sub-windows' forms.
QList<QWidget *> moiMo(const QSet<QWidget *> &truoc, QMdiArea *mdi)
{
    // truoc comes from dangMo(), taken before the gesture. Menus, tooltips and main windows are no
    // forms to look at. A form in a sub-window is not a top-level widget, so the MDI area is
    // searched separately.
    QList<QWidget *> ra;
    for (QWidget *t : QApplication::topLevelWidgets())
        if (t->isVisible() && !truoc.contains(t) && !qobject_cast<QMenu *>(t) && t->isWindow()
            && !t->inherits("QMainWindow") && !t->inherits("QTipLabel"))
            ra << t;
    if (mdi)
        for (QMdiSubWindow *k : mdi->subWindowList())
            if (k->widget() && !truoc.contains(k->widget()))
                ra << k->widget();
    return ra;
}

// Holds the form inside each sub-window and not the sub-window, because moiMo() tests for the
// form.
QSet<QWidget *> dangMo(QMdiArea *mdi)
{
    QSet<QWidget *> s;
    for (QWidget *t : QApplication::topLevelWidgets())
        if (t->isVisible())
            s.insert(t);
    if (mdi)
        for (QMdiSubWindow *k : mdi->subWindowList())
            s.insert(k->widget());
    return s;
}

// While a gesture runs, each modal dialog it opens is looked at and closed. Watchers nest (a
// dialog looked at opens another): only the innermost acts, so a dialog is never closed by an
// outer watcher while the inner one waits for it to show.
class XemHopThoai : public QObject
{
public:
    XemHopThoai(std::function<void(QWidget *)> xem) : m_xem(std::move(xem))
    {
        // The list works as a stack: the watcher made last is the innermost, and xet() acts for
        // that one only. The destructor takes it off, which gives the turn back to the one outside
        // it.
        chong().append(this);
        // A dialog open before the gesture is the one being looked at, not one it opened.
        for (QWidget *t : QApplication::topLevelWidgets())
            if (t->isVisible() && t->isModal())
                m_da << t;
        connect(&m_dh, &QTimer::timeout, this, &XemHopThoai::xet);
        m_dh.start(30);
    }

    ~XemHopThoai() override { chong().removeAll(this); }

    // Looks now; true when it found a dialog not seen before.
    bool xet()
    {
        if (chong().isEmpty() || chong().last() != this)
            return false;
        QWidget *d = QApplication::activeModalWidget();
        if (!d)
            for (QWidget *t : QApplication::topLevelWidgets())
                if (t->isVisible() && t->isModal())
                    d = t;
        if (!d || m_da.contains(d))
            return false;
        // Noted before the dialog is looked at: m_xem runs event loops in which the timer ticks
        // again.
        m_da << d;
        QPointer<QWidget> g(d);
        // Queued on the watcher: a gesture that ends first takes the call with it.
        QTimer::singleShot(0, this, [this, g] {
            if (!g)
                return;
            // A message box is not passed to m_xem, only dismissed below, where reject() fits it
            // because QMessageBox is a QDialog. The second test of g is needed since m_xem may
            // have closed and deleted the dialog.
            if (!qobject_cast<QMessageBox *>(g.data()))
                m_xem(g);
            if (!g)
                return;
            if (auto *h = qobject_cast<QDialog *>(g.data()))
                h->reject();
            else
                g->close();
        });
        return true;
    }

private:
    // A single list for all watchers, by which nested ones find out which is innermost.
    static QList<XemHopThoai *> &chong()
    {
        static QList<XemHopThoai *> c;
        return c;
    }

    std::function<void(QWidget *)> m_xem;
    QTimer m_dh;
    QList<QPointer<QWidget>> m_da;
};

// Where a right click on the view's first row asks for its row menu (the row header, the
// column header, else the view), and the point in that widget; null when the view has none.
QWidget *noiMenuDong(QAbstractItemView *v, QPoint *p)
{
    // The order decides: a row header with a menu wins over the column header, and that over the
    // view itself. Only the policy Qt::CustomContextMenu counts, as Qt sends
    // customContextMenuRequested under that one. The view must have a model with a row, which
    // dsCoMenu() checks first.
    if (auto *t = qobject_cast<QTableView *>(v)) {
        QHeaderView *h = t->verticalHeader();
        if (h->isVisible() && h->contextMenuPolicy() == Qt::CustomContextMenu) {
            *p = QPoint(h->width() / 2, h->sectionViewportPosition(0) + h->sectionSize(0) / 2);
            return h;
        }
        // A register whose menu hangs on its column header: its first shown column.
        QHeaderView *n = t->horizontalHeader();
        if (n->isVisible() && n->contextMenuPolicy() == Qt::CustomContextMenu) {
            // The section at the left edge, which is the first one shown even when columns before
            // it are hidden or moved.
            const int c = n->logicalIndexAt(0);
            *p = QPoint(n->sectionViewportPosition(c) + n->sectionSize(c) / 2, n->height() / 2);
            return n;
        }
    }
    // A tree whose menu hangs on its header: there at its first shown column.
    if (auto *c = qobject_cast<QTreeView *>(v)) {
        QHeaderView *n = c->header();
        if (n->isVisible() && n->contextMenuPolicy() == Qt::CustomContextMenu) {
            const int cot = n->logicalIndexAt(0);
            *p = QPoint(n->sectionViewportPosition(cot) + n->sectionSize(cot) / 2, n->height() / 2);
            return n;
        }
    }
    if (v->contextMenuPolicy() != Qt::CustomContextMenu)
        return nullptr;
    QModelIndex o = v->model()->index(0, 0);
    // A hidden column has no valid rectangle, so the search goes on to the first column that has
    // one.
    for (int c = 0; c < v->model()->columnCount() && !v->visualRect(o).isValid(); ++c)
        o = v->model()->index(0, c);
    *p = v->visualRect(o).center();
    return v;
}

// The largest shown view of f that has rows and a row menu.
QAbstractItemView *dsCoMenu(QWidget *f)
{
    QAbstractItemView *ds = nullptr;
    QPoint p;
    for (QAbstractItemView *v : f->findChildren<QAbstractItemView *>())
        if (!qobject_cast<QHeaderView *>(v) && v->isVisible() && v->model() && v->model()->rowCount() > 0
            && noiMenuDong(v, &p)
            && (!ds || v->width() * v->height() > ds->width() * ds->height()))
            ds = v;
    return ds;
}

// The row menu of the view, opened over its first row as a right click opens it; lam gets the
// menu once it shows, whether the form pops it up or runs it. False when none showed.
bool quaMenuDong(QAbstractItemView *ds, const std::function<void(QMenu *)> &lam)
{
    QPoint p;
    QWidget *noi = noiMenuDong(ds, &p);
    if (!noi)
        return false;
    bool thay = false;
    // A timer is needed because a form may run its menu with exec(): the signal below then returns
    // only after lam, called from the timer, has closed the menu. With popup() the signal returns
    // at once and qWaitFor() gives the timer its turn. lam must therefore leave the menu closed.
    QTimer dh;
    QObject::connect(&dh, &QTimer::timeout, [&] {
        auto *m = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!m || thay)
            return;
        // Set before lam runs, which may process events itself, so lam is called once for each
        // gesture.
        thay = true;
        dh.stop();
        lam(m);
    });
    dh.start(20);
    emit noi->customContextMenuRequested(p);
    QTest::qWaitFor([&] { return thay; }, 3000);
    dh.stop();
    return thay;
}

QString chuHanhDong(const QAction *a) { return QString(a->text()).remove(QLatin1Char('&')); }

// The entries a user can choose in menu m, those of its sub-menus too: each as the texts
// from m down to the entry.
void cacMucMenu(const QMenu *m, const QStringList &dau, QList<QStringList> *ra)
{
    // The title of a sub-menu is not an entry of its own: In with PDF below it gives the one path
    // In, PDF. Separators and hidden or disabled entries are left out, and an empty sub-menu adds
    // nothing.
    for (QAction *a : m->actions()) {
        if (a->isSeparator() || !a->isVisible() || !a->isEnabled())
            continue;
        if (a->menu())
            cacMucMenu(a->menu(), dau + QStringList{chuHanhDong(a)}, ra);
        else
            ra->append(dau + QStringList{chuHanhDong(a)});
    }
}

// Chooses the entry at duong in the shown menu m with the keyboard, opening the sub-menus on
// the way as the right arrow does; every menu is closed when it is not there.
void chonMucMenu(QMenu *m, const QStringList &duong)
{
    // Handles one level in each call: for In, PDF it opens In and calls itself on that sub-menu
    // with PDF alone. duong must not be empty.
    for (QAction *a : m->actions()) {
        if (chuHanhDong(a) != duong.first())
            continue;
        m->setActiveAction(a);
        if (duong.size() == 1 && !a->menu()) {
            QTest::keyClick(m, Qt::Key_Return);
            return;
        }
        QMenu *con = a->menu();
        // A path that ends on a sub-menu, or goes on below a plain entry, cannot be chosen.
        if (!con || duong.size() == 1)
            break;
        QTest::keyClick(m, Qt::Key_Right);
        // The sub-menu has to be the active popup before it gets keys of its own.
        if (!QTest::qWaitFor([con] { return QApplication::activePopupWidget() == con; }, 3000))
            break;
        chonMucMenu(con, duong.mid(1));
        return;
    }
    // Closes the popups from the innermost outwards; a form that runs its menu with exec() would
    // otherwise not go on.
    while (QWidget *p = QApplication::activePopupWidget())
        p->close();
}

// A form in an MDI area is closed through its sub-window, so that no empty frame stays behind. A
// dialog is rejected, which counts as cancelled.
void dongLai(QWidget *f)
{
    if (auto *k = qobject_cast<QMdiSubWindow *>(f->parentWidget()))
        k->close();
    else if (auto *h = qobject_cast<QDialog *>(f))
        h->reject();
    else
        f->close();
}

} // namespace

// From a form's class name to the ways in which moMoiForm() opens further forms from it. A name
// can be the object name of an action, button or list, or the text of a menu entry; for a list the
// first row is double-clicked. A name the form does not have fails the test.
QMap<QString, QStringList> nutMoForm()
{
    return {
        {QStringLiteral("DV_HoSoNhapKho"), {QStringLiteral("pushButtonTaoPhieuNhapThongThuong")}},
        {QStringLiteral("DV_HoSoXuatHoaDon"), {QStringLiteral("actionThanh_toan")}},
        {QStringLiteral("KD_HoSoHopDongMuaBan"), {QStringLiteral("Xem HĐ")}},
        {QStringLiteral("FormNhanVien"),
         {QStringLiteral("actionHopDong"), QStringLiteral("actionHocThuViec"), QStringLiteral("actionThuViec"),
          QStringLiteral("actionTamUng"), QStringLiteral("actionQuyDinhLuong"), QStringLiteral("actionSuaCMND"),
          QStringLiteral("actionSuaTrinhDo"), QStringLiteral("actionDoiViTri"), QStringLiteral("actionCapSoBHXH"),
          QStringLiteral("actionTraSoBHXH"), QStringLiteral("actionCapNhatSoTk"), QStringLiteral("pushButtonSinhNhat")}},
        {QStringLiteral("FormQuanLyLuong"), {QStringLiteral("pushButtonChiTieu")}},
        {QStringLiteral("FormQuanLyHopDong"), {QStringLiteral("Thanh ly")}},
        {QStringLiteral("DV_HoSoVtpt"), {QStringLiteral("toolButtonTaoPhieuBg")}},
        {QStringLiteral("KD_TiepXucKhachHang"), {QStringLiteral("Sửa")}},
        // The pickers and finders documents open from their buttons.
        {QStringLiteral("DV_BaoGia"), {QStringLiteral("toolButtonTimBienSo")}},
        {QStringLiteral("DV_PhieuSC"), {QStringLiteral("toolButtonTimBienSo")}},
        {QStringLiteral("DV_PhieuBanVT"), {QStringLiteral("toolButtonTimBienSo")}},
        {QStringLiteral("DV_DeNghiTT"), {QStringLiteral("pushButton")}},
        {QStringLiteral("DV_PhieuNhap"), {QStringLiteral("toolButton")}},
        {QStringLiteral("DV_PhieuDXHoaHong"), {QStringLiteral("toolButtonTim")}},
        {QStringLiteral("DV_XeSuaChua"), {QStringLiteral("toolButtonTimKH")}},
        {QStringLiteral("DV_XuatHoaDonChoPhieu"), {QStringLiteral("toolButtonAdd")}},
        {QStringLiteral("kd_chonchitietxe"), {QStringLiteral("toolButtonKemPhuKien")}},
        {QStringLiteral("KD_FormHopDong"), {QStringLiteral("toolButtonMoRong")}},
        {QStringLiteral("KD_HDDNGB"),
         {QStringLiteral("toolButton"), QStringLiteral("toolButtonBangBaoGiaKemChiTIetPhuKien"),
          QStringLiteral("toolButtonChonChiHoaHong")}},
        {QStringLiteral("KD_HDDNGBChonNguoiChiHH"), {QStringLiteral("toolButtonThemMoiGioi")}},
        {QStringLiteral("KD_MoiGioi"), {QStringLiteral("toolButton")}},
        {QStringLiteral("KD_BangTienDoHopDong"), {QStringLiteral("treeView")}},
        {QStringLiteral("kd_FormBaogia"),
         {QStringLiteral("toolButtonBangBaoGiaKemChiTIetPhuKien"), QStringLiteral("toolButton")}},
        {QStringLiteral("KD_NhaCungCap"), {QStringLiteral("toolButton")}},
        {QStringLiteral("DanhMucQuanHuyen"), {QStringLiteral("toolButton")}},
        {QStringLiteral("FormTaiKhoan"), {QStringLiteral("toolButtonThemtk")}},
        {QStringLiteral("DialogBaoTri"), {QStringLiteral("pushButton_2")}},
        {QStringLiteral("FormTuyenNhanVien"), {QStringLiteral("Tuyển"), QStringLiteral("pushButtonDanhSachDuocTuyen")}},
    };
}

// From the text of a row menu entry to the reason for not choosing it. An empty reason means that
// moMoiForm() chooses the entry, any other text skips it, and an entry not found here fails the
// test, so a new menu entry needs a line in this map. Texts must match letter by letter, hence
// both spellings of some.
QMap<QString, QString> menuDongMoForm()
{
    const QString xoa = QStringLiteral("deletes the row");
    const QString danhDau = QStringLiteral("writes the row's state mark");
    return {
        // Entries that open a dialog, a document, a print or a file dialog.
        {QStringLiteral("Sửa ngày"), {}},
        {QStringLiteral("Export Excel"), {}},
        {QStringLiteral("Export excel"), {}},
        {QStringLiteral("Export"), {}},
        {QStringLiteral("In phiếu xác nhận"), {}},
        {QStringLiteral("In"), {}},
        {QStringLiteral("In đề nghị"), {}},
        {QStringLiteral("In bang danh gia"), {}},
        {QStringLiteral("Đổi mật khẩu"), {}},
        {QStringLiteral("Đổi mã số"), {}},
        {QStringLiteral("Quy định quy cách"), {}},
        {QStringLiteral("Sửa"), {}},
        {QStringLiteral("Tạo báo giá"), {}},   // asks first: answered No
        {QStringLiteral("Tạo hợp đồng"), {}},
        {QStringLiteral("Tạo HĐ"), {}},
        {QStringLiteral("Xem HĐ"), {}},
        {QStringLiteral("Thanh ly"), {}},
        {QStringLiteral("Tuyển"), {}},
        {QStringLiteral("Sửa CMND"), {}},
        {QStringLiteral("Sửa trình độ"), {}},
        {QStringLiteral("Đổi vị trí"), {}},
        {QStringLiteral("Hợp đồng"), {}},
        {QStringLiteral("Học thử việc"), {}},
        {QStringLiteral("Thử việc"), {}},
        {QStringLiteral("Tạm ứng"), {}},
        {QStringLiteral("Quy định lương"), {}},
        {QStringLiteral("Cấp sổ BHXH"), {}},
        {QStringLiteral("Trả sổ BHXH"), {}},
        {QStringLiteral("Cập nhật số tk"), {}},
        {QStringLiteral("Thanh toán"), {}},
        {QStringLiteral("Xem chi tiết"), {}},
        // Entries that change data without asking first.
        {QStringLiteral("Xóa"), xoa},
        {QStringLiteral("Xoa"), xoa},
        {QStringLiteral("Xóa Tài Khoản"), xoa},
        {QStringLiteral("Xóa hợp đồng"), xoa},
        {QStringLiteral("Xóa Thông tin NV"), xoa},
        {QStringLiteral("Tính lại"), QStringLiteral("recomputes and stores the payslip")},
        {QStringLiteral("Set default"), QStringLiteral("stores the default specification")},
        {QStringLiteral("Phục hồi"), QStringLiteral("takes the employee back on the list")},
        {QStringLiteral("Duyệt"), danhDau},
        {QStringLiteral("Không chấp nhận"), danhDau},
    };
}

// Triggers the enabled actions of w whose names start with "action", save those in boQua and those
// with a menu, and follows what opens. xem() shows a form and calls kiem on it and on its tabs and
// pages, conCua() opens more forms from it, and moTu() runs one gesture and closes its results.
// daXem goes in and out: a class in it is not checked again. An empty menuDong leaves the row
// menus out.
void moMoiForm(QMainWindow *w, const KiemForm &kiem, QSet<QString> *daXem, const QStringList &boQua,
               const QMap<QString, QStringList> &nut, bool coDinh, const QMap<QString, QString> &menuDong)
{
    QMdiArea *mdi = w->findChild<QMdiArea *>();
    auto xem = [&](QWidget *f, const QString &noi) {
        if (daXem->contains(tenLop(f)))
            return;
        daXem->insert(tenLop(f));
        if (f->isWindow() && coDinh)
            f->resize(1280, 1024);
        f->show();
        if (f->isWindow() && !QTest::qWaitForWindowExposed(f, 30000))
            QTest::qFail(qPrintable(noi + QStringLiteral(" was not shown")), __FILE__, __LINE__);
        choXuLyXongHoacHong();
        kiem(f, noi);
        // Every tab, with the grids and boxes it holds.
        for (QTabWidget *t : f->findChildren<QTabWidget *>()) {
            // kiem may close the form and with it this widget; g then turns null and ends the
            // loop.
            QPointer<QTabWidget> g(t);
            for (int i = 1; g && i < t->count(); ++i) {
                t->setCurrentIndex(i);
                choXuLyXongHoacHong();
                kiem(f, noi + QLatin1Char('#') + t->tabText(i));
            }
        }
        // Every page of a tool box, as a click on its title shows it.
        for (QToolBox *t : f->findChildren<QToolBox *>()) {
            QPointer<QToolBox> g(t);
            for (int i = 0; g && i < t->count(); ++i) {
                if (i == t->currentIndex())
                    continue;
                const int cu = t->currentIndex();
                t->setCurrentIndex(i);
                choXuLyXongHoacHong();
                kiem(f, noi + QLatin1Char('#') + t->itemText(i));
                // Back to the page that was open, so each page is reached from the same one.
                if (g)
                    t->setCurrentIndex(cu);
            }
        }
    };
    // The largest shown grid of f that has rows.
    auto luoiChinh = [](QWidget *f) {
        QTableView *luoi = nullptr;
        for (QTableView *v : f->findChildren<QTableView *>())
            if (v->isVisible() && v->model() && v->model()->rowCount() > 0
                && (!luoi || v->width() * v->height() > luoi->width() * luoi->height()))
                luoi = v;
        return luoi;
    };
    // The cell to double-click: row 0 in the first column not hidden. The bound stops at the last
    // column when all are hidden.
    auto oDau = [](QTableView *luoi) {
        int c = 0;
        while (c < luoi->model()->columnCount() - 1 && luoi->isColumnHidden(c))
            ++c;
        return luoi->model()->index(0, c);
    };
    // Runs a gesture, looks at what it opened (windows and modal dialogs), then at what those
    // open in turn, and closes them.
    std::function<void(const std::function<void()> &, const QString &, int)> moTu;
    // The forms whose row menu was walked: a form first seen with an empty list (a new document)
    // has it walked where it is seen again with rows.
    QSet<QString> menuDaMo;
    // conCua() and moTu() call each other, so moTu is declared above and gets its body below. tang
    // bounds the descent: double clicks at depth 0, row menus up to 1, buttons up to 2, and each
    // gesture passes tang + 1. moiLop tells whether the class was new before xem() entered it in
    // daXem.
    auto conCua = [&](QWidget *f, const QString &o, int tang, bool moiLop) {
        QPointer<QWidget> g(f);
        // A register or list: the document of its first row.
        if (moiLop && tang == 0)
            if (QTableView *luoi = luoiChinh(f))
                moTu([&] { nhapDupO(luoi, oDau(luoi)); }, o, tang + 1);
        // The row menu of its main list (the largest with one): each entry that opens something,
        // the menu opened anew for each as the user does.
        // Qt's own dialogs (the file dialog's list) are not the program's.
        const bool cuaQt = f->metaObject()->className()[0] == 'Q';
        if (tang <= 1 && !menuDong.isEmpty() && g && !cuaQt && !menuDaMo.contains(tenLop(f)))
            if (QAbstractItemView *ds = dsCoMenu(f)) {
                // Entered before the walk, so a form of the same class met further down does not
                // start it again.
                menuDaMo.insert(tenLop(f));
                QList<QStringList> chu;
                // This first opening only collects the entries. The menu is closed again before
                // any is chosen, because choosing one may change the form.
                quaMenuDong(ds, [&](QMenu *m) {
                    cacMucMenu(m, {}, &chu);
                    m->close();
                });
                choXuLyXongHoacHong();
                QStringList ten;
                for (const QStringList &d : qAsConst(chu))
                    ten << d.join(QLatin1Char('/'));
                if (!ten.isEmpty())
                    qInfo().noquote() << "row menu" << o << ":" << ten.join(QStringLiteral(" | "));
                for (const QStringList &d : qAsConst(chu)) {
                    // Only the last text of the path is looked up, so an entry counts the same in
                    // a sub-menu as at the top.
                    const QString &c = d.last();
                    if (!menuDong.contains(c)) {
                        QTest::qFail(qPrintable(o + QStringLiteral(": row menu entry \"") + d.join(QLatin1Char('/'))
                                                + QStringLiteral("\" is neither walked nor skipped")),
                                     __FILE__, __LINE__);
                        continue;
                    }
                    if (!menuDong.value(c).isEmpty())
                        continue;
                    // Looked for again for each entry, since the one before may have closed the
                    // form or changed its lists.
                    QAbstractItemView *l = g ? dsCoMenu(g) : nullptr;
                    if (!l)
                        break;
                    moTu([&] { quaMenuDong(l, [&](QMenu *m) { chonMucMenu(m, d); }); },
                         o + QStringLiteral("/menu:") + d.join(QLatin1Char('/')), tang + 1);
                }
            }
        // The buttons and menu entries by which it opens its other forms, over its first row.
        for (const QString &ten : nut.value(QString::fromLatin1(f->metaObject()->className()))) {
            if (!g || !moiLop || tang > 2)
                break;
            // The form's buttons work on the chosen row, so the first one is selected beforehand.
            if (QTableView *luoi = luoiChinh(f))
                luoi->selectRow(0);
            // The name is tried as an action's object name, then as the text of a menu entry, then
            // as a button and last as a list; the first that exists is used.
            QAction *a = f->findChild<QAction *>(ten);
            for (QMenu *m : f->findChildren<QMenu *>())
                for (QAction *x : m->actions())
                    if (!a && x->text() == ten)
                        a = x;
            auto *b = f->findChild<QAbstractButton *>(ten);
            // A list whose rows open a form on a double click.
            auto *ds = f->findChild<QAbstractItemView *>(ten);
            if (!a && !b && !ds) {
                QTest::qFail(qPrintable(o + QStringLiteral(" has no ") + ten), __FILE__, __LINE__);
                continue;
            }
            moTu([&] {
                if (a)
                    a->trigger();
                else if (b)
                    QTest::mouseClick(b, Qt::LeftButton);
                else if (ds->model() && ds->model()->rowCount() > 0)
                    nhapDupO(ds, ds->model()->index(0, 0));
            }, o + QLatin1Char('/') + ten, tang + 1);
        }
    };
    moTu = [&](const std::function<void()> &cu, const QString &noi, int tang) {
        // Must be taken before the gesture: what is open now does not count as opened by it.
        const QSet<QWidget *> truoc = dangMo(mdi);
        QList<QWidget *> moi;
        {
            // The block ends the watcher before the windows left open are walked. Their own
            // gestures make their own watchers.
            XemHopThoai h([&](QWidget *d) {
                const QString o = noi + QLatin1Char('/') + tenLop(d);
                const bool moiLop = !daXem->contains(tenLop(d));
                xem(d, o);
                conCua(d, o, tang, moiLop);
            });
            cu();
            // A look that finds a dialog only queues its handling, so the loop waits again until a
            // look finds none.
            do
                choXuLyXongHoacHong();
            while (h.xet());
            moi = moiMo(truoc, mdi);
        }
        for (QWidget *f : moi) {
            QPointer<QWidget> g(f);
            const QString o = noi + QLatin1Char('/') + tenLop(f);
            const bool moiLop = !daXem->contains(tenLop(f));
            xem(f, o);
            if (g)
                conCua(f, o, tang, moiLop);
            if (g)
                dongLai(g);
        }
    };
    // Collected once, before the first gesture: forms opened later in the MDI area are children of
    // w too, and their own actions must not join this round.
    const QList<QAction *> cac = w->findChildren<QAction *>(QRegularExpression(QStringLiteral("^action")));
    for (QAction *a : cac) {
        if (boQua.contains(a->objectName()) || a->menu() || !a->isEnabled())
            continue;
        moTu([a] { a->trigger(); }, a->objectName(), 0);
        choXuLyXongHoacHong();
    }
}

// Stores an unfinished repair order and returns its key, "sc-" and the number: 12 gives sc-12. A
// failed insert shows in the test log and not in the result.
QString taoPhieuSuaChua(const QString &so)
{
    const QString id = QStringLiteral("sc-") + so;
    chay(QStringLiteral("INSERT INTO PHIEU_SUA_CHUA (PHIEUSUACHUAID, SOPHIEUID, KHID, TEN_KH, BIEN_SO, HOAN_TAT) "
                        "VALUES (?, ?, 'KH000501', 'Công ty Vận tải Sài Gòn', '51C-222.22', false)"),
         {id, so});
    return id;
}

// Adds a row for each name through the form's button and gives the rows keys in falling order, so
// the order of entry is the reverse of the order by key. A list sorted by key would thus show the
// names backwards. False when the button is missing or a name is not accepted.
bool themCongLdKhoaNguoc(QWidget *form, QSqlTableModel *cld, const QStringList &ten)
{
    QStringList khoa;
    for (int i = 0; i < ten.size(); ++i)
        khoa << QUuid::createUuid().toString(QUuid::WithoutBraces);
    // Random keys sorted as text from the highest down: the first name gets the highest.
    std::sort(khoa.begin(), khoa.end(), std::greater<QString>());
    QAbstractItemModel *v = tim<QTableView>(form, QStringLiteral("tableViewCld"))->model();
    for (int i = 0; i < ten.size(); ++i) {
        if (!bam(form, QStringLiteral("toolButtonThemCongLd")))
            return false;
        // Relies on the button adding its row at the end. r is used for both models, so v must
        // have the rows in the same order as cld.
        const int r = cld->rowCount() - 1;
        // The key goes straight into the table model, past overrides in a derived class, while the
        // name goes through the view's model as an edit in the grid does. Columns 1 and 4 are
        // counted each in its own model.
        cld->QSqlTableModel::setData(cld->index(r, 1), khoa.at(i));
        if (!v->setData(v->index(r, 4), ten.at(i)))
            return false;
    }
    return true;
}

} // namespace TestSupport
