#ifndef BENCHSUPPORT_H
#define BENCHSUPPORT_H

#include "testsupport.h"

#include "baoloi.h"
#include "common.h"
#include "giaodich.h"
#include "giaodienchung.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <memory>
#include <QTimer>
#include <QFile>
#include <QHash>
#include <QPair>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QStringList>
#include <QTableView>
#include <QTest>
#include <QUuid>
#include <QVariant>
#include <QSize>
#include <QWidget>
#include <QWindow>
#include <QVBoxLayout>
#include <QString>
#include <QVector>
#include <QSqlDriver>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

#include <mysql.h>
#include <unistd.h>
#include <valgrind/callgrind.h>

// What the benchmarks share.
namespace Bench {

// A size: lon, or nho under QELVO_BENCH_NHO=1, the smallest size at which the test run checks
// that the benchmark still runs and its sides agree.
inline int co(int lon, int nho)
{
    return qEnvironmentVariableIntValue("QELVO_BENCH_NHO") == 1 ? nho : lon;
}

// The size factor of a large dealership's lists: QELVO_BENCH_CO=k (default 1).
inline int heSo()
{
    return qMax(1, qEnvironmentVariableIntValue("QELVO_BENCH_CO"));
}

// A list's data size: co(lon, nho) times the size factor.
inline int coDs(int lon, int nho)
{
    return co(lon, nho) * (qEnvironmentVariableIntValue("QELVO_BENCH_NHO") == 1 ? 1 : heSo());
}

// The runs of each side: QELVO_BENCH_SO_LAN when set (bench.sh sets it for runs under
// callgrind), else the first argument, else macDinh.
// A save's runs a side. Its CPU time, a few milliseconds a run, is summed over the runs and
// varies by a quarter from run to run: over seven runs the sum moved the ratio between 0.8 and
// 1.3, over thirty-one by a few hundredths.
constexpr int kLanLuu = 31;

inline int soLan(int argc, char *argv[], int macDinh)
{
    if (qEnvironmentVariableIntValue("QELVO_BENCH_SO_LAN") > 0)
        return qEnvironmentVariableIntValue("QELVO_BENCH_SO_LAN");
    return argc > 1 && atoi(argv[1]) > 0 ? atoi(argv[1]) : macDinh;
}

// Runs f; under callgrind, the client instructions it took are dumped under "ten|ben" (ben
// "form" for the program's side, "plain" for the bare one), which bench.sh reads beside the
// wall ratio of the goal line named ten.
// For a timed span inside a side: batDem() where its clock starts, ketDem() where it stops.
// The process's CPU time, user and kernel, in ms.
inline double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Each counted measure's CPU time a side, summed over its runs; printed as the program ends
// ("cpu NAME: form F ms, plain P ms, ratio R"), for bench.sh to put beside the wall and the
// instructions.
struct CpuDem
{
    struct Hai
    {
        double form = 0, plain = 0;
    };
    std::vector<std::pair<std::string, Hai>> ds;
    double batDau = 0;

    ~CpuDem()
    {
        for (const auto &d : ds)
            if (d.second.form > 0 && d.second.plain > 0)
                printf("cpu %s: form %.1f ms, plain %.1f ms, ratio %.2f\n", d.first.c_str(), d.second.form,
                       d.second.plain, d.second.form / d.second.plain);
        fflush(stdout);
    }

    void them(const char *ten, bool sanPham, double ms)
    {
        auto it = std::find_if(ds.begin(), ds.end(), [ten](const auto &d) { return d.first == ten; });
        if (it == ds.end())
            it = ds.insert(ds.end(), {std::string(ten), Hai()});
        (sanPham ? it->second.form : it->second.plain) += ms;
    }
};

inline CpuDem &cpuDem()
{
    static CpuDem d;
    return d;
}

// Under QELVO_BENCH_DAU=1 each counted span is marked in the system calls: a write to no file
// naming it, "qelvo>" where it starts and "qelvo<NAME|side" where it ends, for strace's trace
// of one side to be cut out.
inline void dauVet(const QByteArray &nhan)
{
    static const bool co = qEnvironmentVariableIntValue("QELVO_BENCH_DAU") == 1;
    if (co && ::write(-1, nhan.constData(), size_t(nhan.size())) < 0)
        return;
}

inline void batDem()
{
    dauVet("qelvo>");
    if (RUNNING_ON_VALGRIND)
        CALLGRIND_ZERO_STATS;
    cpuDem().batDau = cpuMs();
}

inline void ketDem(const char *ten, bool sanPham)
{
    cpuDem().them(ten, sanPham, cpuMs() - cpuDem().batDau);
    dauVet(QByteArray("qelvo<") + ten + (sanPham ? "|form" : "|plain"));
    if (!RUNNING_ON_VALGRIND)
        return;
    const QByteArray nhan = QByteArray(ten) + (sanPham ? "|form" : "|plain");
    CALLGRIND_DUMP_STATS_AT(nhan.constData());
}

template <class F>
void demLenh(const char *ten, bool sanPham, F &&f)
{
    batDem();
    f();
    ketDem(ten, sanPham);
}

// A list's time at this size, for bench.sh's growth goal: the same list at QELVO_BENCH_CO=k
// takes at most 1.3 times k times its time at 1, or 1.3 times it when the list is capped
// (it shows the same rows at both sizes).
inline void inThoiGian(const char *ten, double ms, int soDong, bool coGioiHan)
{
    printf("time %s: %.1f ms, %d rows, %s, size x%d\n", ten, ms, soDong, coGioiHan ? "capped" : "uncapped", heSo());
}

// The median of the runs' times.
inline double trungVi(QVector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.at(v.size() / 2);
}

// The median of the ratios a[i] / b[i] of runs taken in pairs.
inline double tyLeTrungVi(const QVector<double> &a, const QVector<double> &b)
{
    QVector<double> r;
    for (int i = 0; i < qMin(a.size(), b.size()); ++i)
        r << (b.at(i) > 0 ? a.at(i) / b.at(i) : 0.0);
    return r.isEmpty() ? 0.0 : trungVi(r);
}

// Both bare writes of a run, in turn (the QSqlQuery one first on even runs). Each starts as the
// dialog's save starts: right after a new form was given its lines by lap() and the events that
// left pending were handled, so that neither side runs warm after its twin. The form is
// dropped, untimed, after. Given the name of its goal line, the array-bind write's
// instructions are counted under callgrind (demLenh) as the bare side.
template <class Lap, class Ghi>
void haiTho(int lan, const Lap &lap, const Ghi &ghi, QVector<double> *tran, QVector<double> *tranQ, bool *ok,
            const char *ten = nullptr)
{
    for (int k = 0; k < 2 && *ok; ++k) {
        const bool q = (k == 0) == (lan % 2 == 0);
        const auto form = lap();
        QCoreApplication::processEvents();
        QElapsedTimer t;
        t.start();
        if (ten && !q)
            demLenh(ten, false, [&] { *ok = ghi(q); });
        else
            *ok = ghi(q);
        (q ? tranQ : tran)->append(t.nsecsElapsed() / 1e6);
    }
}

// One pair of runs in turn: the program's side first on even runs, the bare side first on odd
// ones, so neither always meets a warm or a cold server. Given the name of its goal line, each
// side's instructions are counted under callgrind (demLenh).
template <class A, class B>
void luotCap(int lan, A sanPham, B tran, const char *ten = nullptr)
{
    const auto motBen = [ten](bool laSanPham, auto &f) {
        if (ten)
            demLenh(ten, laSanPham, f);
        else
            f();
    };
    if (lan % 2 == 0) {
        motBen(true, sanPham);
        motBen(false, tran);
    } else {
        motBen(false, tran);
        motBen(true, sanPham);
    }
}

// This process's peak resident memory in KiB (VmHWM), -1 when it cannot be read.
inline long dinhBoNhoKb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &dong : f.readAll().split('\n'))
        if (dong.startsWith("VmHWM:"))
            return dong.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

// The machine's load average over the last minute, as text.
inline QString tai()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("?");
    return QString::fromLatin1(f.readLine()).section(QLatin1Char(' '), 0, 0);
}

// One result line: what was compared, the ratio, its goal and whether it is met.
inline bool inMucTieu(const char *ten, double tyLe, double mucTieu)
{
    const bool dat = tyLe <= mucTieu;
    printf("%-34s ratio %6.2f  goal <= %.2f  %s  (load %s)\n", ten, tyLe, mucTieu, dat ? "met" : "NOT met",
           qPrintable(tai()));
    return dat;
}

// The payroll period ky (yyyymm) as the program's current one, as the HR forms read it.
inline void datKyHienTai(int ky)
{
    Common::kyHienTai = ky;
    Common::kyHienTai_thang = ky % 100;
    Common::kyHienTai_nam = ky / 100;
    Common::NAM_HIEN_TAI = ky / 100;
}

// The program's application style, as it starts (caiDatKieuChung). It sets its main window's
// style sheet on the whole application: with QELVO_BENCH_KIEU=1 a benchmark runs both sides
// under it, as the form is seen in the program.
inline void kieuChuongTrinh(QApplication &app, const QString &kieu, const char *cuaSo)
{
    caiDatKieuChung();
    if (qEnvironmentVariableIntValue("QELVO_BENCH_KIEU") != 1)
        return;
    app.setStyleSheet(kieu);
    printf("both sides under the %s window's application style sheet\n", cuaSo);
}

// Shows w and returns once it is painted as the program's event loop paints it: its window
// exposed (the first paint) and the paints that left pending done. A repaint() here painted
// every widget but the grids' viewports a second time, which no opening does.
inline void veXong(QWidget *w)
{
    w->show();
    // Polled with no sleep: QTest's wait sleeps 10 ms before it first looks.
    QElapsedTimer t;
    t.start();
    while (!(w->windowHandle() && w->windowHandle()->isExposed()) && t.elapsed() < 5000)
        QCoreApplication::processEvents();
    if (!w->windowHandle() || !w->windowHandle()->isExposed())
        fprintf(stderr, "veXong: the window was not exposed\n");
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// Clicks b and returns the ms until the modal box it opens (the save's confirmation) appears,
// closing the box; -1 when no box opened. The events the form left pending while it was filled
// are handled first, as the program's event loop handles them before the user clicks.
inline double bamDenHop(QAbstractButton *b)
{
    QCoreApplication::processEvents();
    QElapsedTimer t;
    double ms = -1;
    QTimer::singleShot(0, [&] {
        ms = t.nsecsElapsed() / 1e6;
        if (QWidget *w = QApplication::activeModalWidget())
            w->close();
    });
    t.start();
    b->click();
    return ms;
}

// As bamDenHop; under callgrind the click's client instructions, the box's loop with what it
// handled before the box could be painted included, are counted as the program's side of ten.
inline double bamDenHop(QAbstractButton *b, const char *ten)
{
    QCoreApplication::processEvents();
    double ms = -1;
    demLenh(ten, true, [&] { ms = bamDenHop(b); });
    return ms;
}

// Rows a document save stored, to be written again bare: every column but boQua and those the
// server numbers; the columns of khoaMoi take a new key in every row.
struct BangMau
{
    QString bang;
    QStringList cot;
    QVector<QVariantList> dong;
    QStringList khoaMoi;
};

// The rows of bang whose cotKhoa is id.
inline bool docBang(const QString &bang, const QString &cotKhoa, const QVariant &id, const QString &boQua, BangMau *m)
{
    QSqlQuery q;
    q.prepare(QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(bang, cotKhoa));
    q.addBindValue(id);
    if (!q.exec())
        return false;
    m->bang = bang;
    const QSqlRecord r = q.record();
    // Columns the server numbers (a line's entry order) are left to it, as the dialog leaves them.
    for (int c = 0; c < r.count(); ++c)
        if (r.fieldName(c) != boQua && !r.field(c).isAutoValue())
            m->cot << r.fieldName(c);
    while (q.next()) {
        QVariantList d;
        for (const QString &c : qAsConst(m->cot))
            d << q.value(r.indexOf(c));
        m->dong << d;
    }
    return !m->dong.isEmpty();
}

// The rows of m again in one multi-row INSERT of bound values through QSqlQuery, with the
// columns of doi set to its values.
inline bool ghiBang(const BangMau &m, const QHash<QString, QVariant> &doi)
{
    const QString dong = QLatin1Char('(') + QString(QStringLiteral("?,")).repeated(m.cot.size()).chopped(1)
                         + QStringLiteral("),");
    QSqlQuery q;
    q.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES %3")
                  .arg(m.bang, m.cot.join(QLatin1Char(',')), dong.repeated(m.dong.size()).chopped(1)));
    QVector<const QVariant *> dat;
    QVector<bool> moi;
    for (const QString &c : m.cot) {
        const auto it = doi.constFind(c);
        dat << (it != doi.constEnd() ? &*it : nullptr);
        moi << m.khoaMoi.contains(c);
    }
    for (const QVariantList &d : m.dong)
        for (int c = 0; c < m.cot.size(); ++c)
            q.addBindValue(moi.at(c) ? QUuid::createUuid().toString(QUuid::WithoutBraces) : dat.at(c) ? *dat.at(c) : d.at(c));
    if (q.exec())
        return true;
    fprintf(stderr, "%s: %s\n", qPrintable(m.bang), qPrintable(q.lastError().text()));
    return false;
}

// The value of row r, column c of m as a bare side writes it: a new key, a value of doi or
// the stored one.
inline QVariant giaTriBang(const BangMau &m, const QHash<QString, QVariant> &doi, int r, int c)
{
    if (m.khoaMoi.contains(m.cot.at(c)))
        return QUuid::createUuid().toString(QUuid::WithoutBraces);
    const auto it = doi.constFind(m.cot.at(c));
    return it != doi.constEnd() ? *it : m.dong.at(r).at(c);
}

// The client library's connection under the default connection (Qt's MySQL driver).
inline MYSQL *ketNoiMySql()
{
    const QSqlDatabase db = QSqlDatabase::database();
    const QVariant h = db.driver() ? db.driver()->handle() : QVariant();
    if (!h.isValid() || qstrcmp(h.typeName(), "MYSQL*") != 0)
        return nullptr;
    return *static_cast<MYSQL *const *>(h.constData());
}

// The rows of m again in one INSERT of one row of placeholders, sent with every column's
// values as one array (MariaDB's array bind, through the client library, column-wise), with
// the columns of doi set to its values.
inline bool ghiBangMang(const BangMau &m, const QHash<QString, QVariant> &doi)
{
    MYSQL *my = ketNoiMySql();
    const int n = m.dong.size(), soCot = m.cot.size();
    if (!my || n == 0)
        return false;
    // A column's values: integers, reals, times or text, by its first value that is not null.
    struct Cot
    {
        enum_field_types kieu = MYSQL_TYPE_STRING;
        std::vector<long long> so;
        std::vector<double> thuc;
        std::vector<MYSQL_TIME> gio;
        std::vector<QByteArray> chu;
        std::vector<void *> tro;   // times and texts go as an array of pointers
        std::vector<unsigned long> dai;
        std::vector<char> chiBao;
    };
    std::vector<Cot> cot(soCot);
    std::vector<MYSQL_BIND> bind(soCot);
    for (int c = 0; c < soCot; ++c) {
        Cot &k = cot[c];
        QVector<QVariant> v(n);
        int loai = QMetaType::UnknownType;
        for (int r = 0; r < n; ++r) {
            v[r] = giaTriBang(m, doi, r, c);
            if (loai == QMetaType::UnknownType && !v.at(r).isNull())
                loai = v.at(r).userType();
        }
        switch (loai) {
        case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
        case QMetaType::Bool: k.kieu = MYSQL_TYPE_LONGLONG; k.so.resize(n); break;
        case QMetaType::Double: k.kieu = MYSQL_TYPE_DOUBLE; k.thuc.resize(n); break;
        case QMetaType::QDate: k.kieu = MYSQL_TYPE_DATE; k.gio.resize(n); k.tro.resize(n); break;
        case QMetaType::QDateTime: k.kieu = MYSQL_TYPE_DATETIME; k.gio.resize(n); k.tro.resize(n); break;
        default: k.chu.resize(n); k.tro.resize(n); k.dai.resize(n); break;
        }
        k.chiBao.assign(n, STMT_INDICATOR_NONE);
        for (int r = 0; r < n; ++r) {
            const QVariant &x = v.at(r);
            if (x.isNull()) {
                k.chiBao[r] = STMT_INDICATOR_NULL;
                continue;
            }
            if (!k.so.empty()) {
                k.so[r] = x.toLongLong();
            } else if (!k.thuc.empty()) {
                k.thuc[r] = x.toDouble();
            } else if (!k.gio.empty()) {
                const QDateTime t = x.toDateTime();
                MYSQL_TIME &g = k.gio[r];
                g = MYSQL_TIME();
                g.year = unsigned(t.date().year());
                g.month = unsigned(t.date().month());
                g.day = unsigned(t.date().day());
                g.hour = unsigned(t.time().hour());
                g.minute = unsigned(t.time().minute());
                g.second = unsigned(t.time().second());
                g.second_part = unsigned(t.time().msec()) * 1000;
                g.time_type = k.kieu == MYSQL_TYPE_DATE ? MYSQL_TIMESTAMP_DATE : MYSQL_TIMESTAMP_DATETIME;
                k.tro[r] = &g;
            } else {
                k.chu[r] = x.userType() == QMetaType::QByteArray ? x.toByteArray() : x.toString().toUtf8();
                k.tro[r] = k.chu[r].data();
                k.dai[r] = static_cast<unsigned long>(k.chu[r].size());
            }
        }
        MYSQL_BIND &b = bind[c];
        b = MYSQL_BIND();
        b.buffer_type = k.kieu;
        b.u.indicator = k.chiBao.data();
        if (!k.so.empty())
            b.buffer = k.so.data();
        else if (!k.thuc.empty())
            b.buffer = k.thuc.data();
        else
            b.buffer = k.tro.data();
        b.length = k.dai.empty() ? nullptr : k.dai.data();
    }
    const QByteArray lenh = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                .arg(m.bang, m.cot.join(QLatin1Char(',')),
                                     QString(QStringLiteral("?,")).repeated(soCot).chopped(1))
                                .toUtf8();
    MYSQL_STMT *st = mysql_stmt_init(my);
    unsigned int soMang = static_cast<unsigned int>(n);
    const bool ok = st && !mysql_stmt_prepare(st, lenh.constData(), static_cast<unsigned long>(lenh.size()))
                    && !mysql_stmt_attr_set(st, STMT_ATTR_ARRAY_SIZE, &soMang) && !mysql_stmt_bind_param(st, bind.data())
                    && !mysql_stmt_execute(st);
    if (!ok)
        fprintf(stderr, "%s: %s\n", qPrintable(m.bang), st ? mysql_stmt_error(st) : "no statement");
    if (st)
        mysql_stmt_close(st);
    return ok;
}

// The rows of the table of m whose cotKhoa is id, all read, as the program reads a grid
// again after its save; their count.
inline int docLai(const BangMau &m, const QString &cotKhoa, const QString &id)
{
    QSqlQuery q;
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(m.bang, cotKhoa));
    q.addBindValue(id);
    if (!q.exec())
        return -1;
    const int soCot = q.record().count();
    int n = 0;
    while (q.next()) {
        for (int c = 0; c < soCot; ++c)
            q.value(c);
        ++n;
    }
    return n;
}

// A stored document to be written again bare: its header row and the lines of each grid.
struct PhieuMau
{
    BangMau dau;
    QVector<BangMau> dong;
};

// The stored document whose cotKhoa is id: its header in bangDau and its lines in each table
// of dong (with the key column the table makes, if any, left out), soDong lines in all.
inline bool docPhieu(const QString &bangDau, const QString &cotKhoa, const QString &id,
                     const QVector<QPair<QString, QString>> &dong, int soDong, PhieuMau *m)
{
    if (!docBang(bangDau, cotKhoa, id, QString(), &m->dau))
        return false;
    int so = 0;
    m->dong.resize(dong.size());
    for (int i = 0; i < dong.size(); ++i) {
        if (!docBang(dong.at(i).first, cotKhoa, id, dong.at(i).second, &m->dong[i]))
            return false;
        so += m->dong.at(i).dong.size();
    }
    if (so == soDong)
        return true;
    fprintf(stderr, "the stored document has %d lines, not %d\n", so, soDong);
    return false;
}

// The confirmation a document's save ends with, as the forms show it (hopChu, "Thông tin"),
// closed as soon as it is up, as bamDenHop closes the form's.
inline void hopXacNhan(const QString &so)
{
    QTimer::singleShot(0, [] {
        if (QWidget *w = QApplication::activeModalWidget())
            w->close();
    });
    hopChu(nullptr, QMessageBox::Information, QStringLiteral("Thông tin"), QStringLiteral("Đã thêm phiếu ") + so,
           QMessageBox::Ok);
}

// What is done once, at the first save, by whichever side saves first (always the dialog,
// whose first run gives the bare side its rows): the numbering connection opened, the
// counter of the prefix seeded from the table (once a database), and Qt's icon plugins
// looked up for the first message box. All are done before the runs, a number of the prefix
// drawn, so that each side is timed on what each of its saves does.
inline bool truocCacLuot(const QString &bang, const QString &tienTo)
{
    const QString so = common::getIndex(bang, tienTo, QStringLiteral("SOPHIEUID"));
    if (so.isEmpty())
        return false;
    hopXacNhan(so);
    return true;
}

// The document of m again in one transaction, under a new key in cotKhoa and a number drawn as
// the program draws it for a new document of that prefix: each table's rows as one array of
// values through the client library, committed, then each line table read again, as the
// program does; false unless every line table holds as many rows as m has. With quaQSqlQuery, each table in one
// multi-row INSERT of bound values through QSqlQuery instead, with no reading again.
// Either way it ends as the form's save does, with the confirmation up (hopXacNhan): the
// user needs it, and the form's side is timed until it appears.
inline bool ghiPhieu(const PhieuMau &m, const QString &cotKhoa, const QString &tienTo, bool quaQSqlQuery = false)
{
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    GiaoDich gd;
    if (!gd.moDau())
        return false;
    const QString so = common::getIndex(m.dau.bang, tienTo, QStringLiteral("SOPHIEUID"), false);
    const auto ghi = quaQSqlQuery ? ghiBang : ghiBangMang;
    if (so.isEmpty() || !ghi(m.dau, {{cotKhoa, id}, {QStringLiteral("SOPHIEUID"), so}}))
        return false;
    for (const BangMau &b : m.dong)
        if (!ghi(b, {{cotKhoa, id}}))
            return false;
    if (!gd.xacNhan())
        return false;
    if (!quaQSqlQuery)
        for (const BangMau &b : m.dong)
            if (docLai(b, cotKhoa, id) != b.dong.size()) {
                fprintf(stderr, "%s: the bare side stored another count of lines\n", qPrintable(b.bang));
                return false;
            }
    hopXacNhan(so);
    return true;
}

// The size of the first table of a shown form; the bare side's plain view is given it, so that
// both sides paint as many cells.
inline QSize coBang(const QWidget *form)
{
    const QTableView *t = form->findChild<QTableView *>();
    return t ? t->size() : QSize();
}

// The rows of q, every one fetched, in a plain view over m (column an hidden, of size co when
// valid), returned once painted.
inline void veTran(QSqlQuery &q, QSqlQueryModel *m, QTableView *v, int an = -1, const QSize &co = QSize())
{
    m->setQuery(q);
    while (m->canFetchMore())
        m->fetchMore();
    v->setModel(m);
    if (an >= 0)
        v->hideColumn(an);
    if (co.isValid())
        v->resize(co);
    veXong(v);
}

// A register's statements run bare, their plain views (column 0 hidden, each of size co) in one
// window, as the register shows its grids, painted once; one whose total column (>= 0) is summed
// has every row fetched, as the register fetches them for its total. Put away, untimed, when it
// goes.
struct TranHoSo
{
    std::vector<std::unique_ptr<QSqlQueryModel>> m;
    std::unique_ptr<QWidget> cua;   // the views' window, after m, so dropped first
    double tong = 0;

    bool ve(const QVector<QPair<QString, int>> &lenh, const QSize &co)
    {
        cua = std::make_unique<QWidget>();
        auto *lop = new QVBoxLayout(cua.get());
        for (const auto &l : lenh) {
            QSqlQuery q;
            if (!q.prepare(l.first) || !q.exec()) {
                fprintf(stderr, "bare: %s\n", qPrintable(q.lastError().text()));
                return false;
            }
            m.emplace_back(new QSqlQueryModel);
            QSqlQueryModel *mh = m.back().get();
            mh->setQuery(q);
            if (l.second >= 0) {
                while (mh->canFetchMore())
                    mh->fetchMore();
                for (int r = 0; r < mh->rowCount(); ++r)
                    tong += mh->index(r, l.second).data().toDouble();
            }
            // Made in its window: a view moved into it once styled is polished again.
            auto *bang = new QTableView(cua.get());
            bang->setModel(mh);
            bang->hideColumn(0);
            if (co.isValid())
                bang->setFixedSize(co);
            lop->addWidget(bang);
        }
        veXong(cua.get());
        return true;
    }
};

// The rows of the models, every one fetched.
inline int demHet(std::initializer_list<QSqlQueryModel *> ds)
{
    int n = 0;
    for (QSqlQueryModel *m : ds) {
        while (m->canFetchMore())
            m->fetchMore();
        n += m->rowCount();
    }
    return n;
}

// n rows into bang made by the server in one statement: the SELECT chon over the sequence
// seq (0 to n - 1), in the order it gives (ORDER BY RAND() shuffles the keys' order).
inline QString chenDay(const QString &bang, const QString &cot, const QString &chon, int n, const QString &sau = QString())
{
    return QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM seq_0_to_%4 s %5").arg(bang, cot, chon).arg(n - 1).arg(sau);
}

// The open connections opened again with a statement's wait of docGhiGiay seconds, and with
// the program's own when it goes.
class ThoiHanDoc
{
public:
    explicit ThoiHanDoc(int docGhiGiay) { TestSupport::datThoiHanMoLai(0, docGhiGiay); }
    ~ThoiHanDoc() { TestSupport::datThoiHanMoLai(0, 0); }
    ThoiHanDoc(const ThoiHanDoc &) = delete;
    ThoiHanDoc &operator=(const ThoiHanDoc &) = delete;
};

// The statements, in order, in one transaction; false with *loi at the first that fails.
// A fill of a million rows takes longer than the program lets a statement wait.
inline bool chayGiaoDich(const QStringList &lenh, QString *loi)
{
    const ThoiHanDoc lau(3600);
    GiaoDich gd;
    if (!gd.moDau()) {
        *loi = gd.loi();
        return false;
    }
    QSqlQuery q;
    for (const QString &l : lenh)
        if (!q.exec(l)) {
            *loi = q.lastError().text();
            return false;
        }
    if (gd.xacNhan())
        return true;
    *loi = gd.loi();
    return false;
}

// A fresh database named ten for the benchmark, as a test gets one; a failure is printed.
inline bool taoCsdl(TestSupport::CsdlThu &csdl, const char *ten)
{
    QString loi;
    if (csdl.tao(QString::fromLatin1(ten), &loi))
        return true;
    fprintf(stderr, "no database: %s\n", qPrintable(loi));
    return false;
}

} // namespace Bench

#endif
