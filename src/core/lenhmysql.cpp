/*
 * Runs prepared statements on the client handle that Qt's connection already holds, without
 * QSqlQuery: single commands, inserts of many rows as arrays, and reads handed over row by row.
 * ketNoiMySql is the gate: only after it has given a handle may the client functions be called
 * through mayKhach. A call then prepares a LenhChuan, lays its values out in a GanGiaTri,
 * executes, and for a read fetches into buffers of its own. Failures of a statement go into *loi
 * as a QSqlError; KhongCo means that this route is not available, and leaves *loi alone.
 */
#include "lenhmysql.h"

#include <QByteArray>
#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <mysql.h>

#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The client functions used here, as Qt's MySQL plugin has them. They are looked up in the
// plugin rather than linked: the program then starts without the client library and the TLS
// libraries under it, which the plugin loads with the first connection.
struct ThuVienMay
{
    // Each pointer takes its type from the declaration in mysql.h. Inside decltype a function is
    // only named, not used, so it leaves nothing to link.
    decltype(&mysql_error) error;
    decltype(&mysql_errno) errnoMay;
    decltype(&mariadb_get_infov) getInfov;
    decltype(&mysql_stmt_init) stmtInit;
    decltype(&mysql_stmt_prepare) stmtPrepare;
    decltype(&mysql_stmt_param_count) stmtParamCount;
    decltype(&mysql_stmt_attr_set) stmtAttrSet;
    decltype(&mysql_stmt_bind_param) stmtBindParam;
    decltype(&mysql_stmt_execute) stmtExecute;
    decltype(&mysql_stmt_error) stmtError;
    decltype(&mysql_stmt_errno) stmtErrno;
    decltype(&mysql_stmt_close) stmtClose;
    decltype(&mysql_stmt_result_metadata) stmtResultMetadata;
    decltype(&mysql_num_fields) numFields;
    decltype(&mysql_fetch_fields) fetchFields;
    decltype(&mysql_free_result) freeResult;
    decltype(&mysql_stmt_bind_result) stmtBindResult;
    decltype(&mysql_stmt_fetch) stmtFetch;
    decltype(&mysql_stmt_fetch_column) stmtFetchColumn;
};

// F is deduced from the member f points to, so the address takes that function's type. Nothing
// checks that ten names the same function as the member: a wrong pair would compile and be called
// with the wrong signature.
template <class F>
bool layHam(void *h, const char *ten, F *f)
{
    *f = reinterpret_cast<F>(dlsym(h, ten));
    return *f != nullptr;
}

// Null unless a loaded Qt MySQL plugin runs on libmariadb of the ABI mysql.h here describes
// (Connector/C 3). A plugin built on another client library (MySQL's libmysqlclient) names its
// handle "MYSQL*" as well, for a structure of its own; so does one linked into Qt itself,
// which no loaded plugin shows. Asked again until a plugin is loaded.
const ThuVienMay *thuVienMay()
{
    static ThuVienMay may;
    static bool co = false;
    if (co)
        return &may;
    std::string tep;
    // The lambda captures nothing, as a C callback requires, so the path goes out through p.
    // Returning 1 ends the walk at the first match, 0 goes on to the next loaded object.
    dl_iterate_phdr(
        [](dl_phdr_info *info, size_t, void *p) {
            if (info->dlpi_name && std::strstr(info->dlpi_name, "/sqldrivers/libqsqlmysql")) {
                *static_cast<std::string *>(p) = info->dlpi_name;
                return 1;
            }
            return 0;
        },
        &tep);
    if (tep.empty())
        return nullptr;
    // Kept open, so that the functions kept below stay loaded.
    void *h = dlopen(tep.c_str(), RTLD_LAZY | RTLD_NOLOAD);
    // RTLD_NOLOAD makes dlopen give a handle only to what is already in memory, so null means the
    // plugin is not loaded, and nothing was loaded by asking.
    if (!h)
        return nullptr;
    // Looked up as the plugin's own symbols are: in it and the libraries it needs.
    ThuVienMay m;
    if (!layHam(h, "mysql_error", &m.error) || !layHam(h, "mysql_errno", &m.errnoMay)
        || !layHam(h, "mariadb_get_infov", &m.getInfov) || !layHam(h, "mysql_stmt_init", &m.stmtInit)
        || !layHam(h, "mysql_stmt_prepare", &m.stmtPrepare) || !layHam(h, "mysql_stmt_param_count", &m.stmtParamCount)
        || !layHam(h, "mysql_stmt_attr_set", &m.stmtAttrSet) || !layHam(h, "mysql_stmt_bind_param", &m.stmtBindParam)
        || !layHam(h, "mysql_stmt_execute", &m.stmtExecute) || !layHam(h, "mysql_stmt_error", &m.stmtError)
        || !layHam(h, "mysql_stmt_errno", &m.stmtErrno) || !layHam(h, "mysql_stmt_close", &m.stmtClose)
        || !layHam(h, "mysql_stmt_result_metadata", &m.stmtResultMetadata) || !layHam(h, "mysql_num_fields", &m.numFields)
        || !layHam(h, "mysql_fetch_fields", &m.fetchFields) || !layHam(h, "mysql_free_result", &m.freeResult)
        || !layHam(h, "mysql_stmt_bind_result", &m.stmtBindResult) || !layHam(h, "mysql_stmt_fetch", &m.stmtFetch)
        || !layHam(h, "mysql_stmt_fetch_column", &m.stmtFetchColumn))
        return nullptr;
    // Finding every name is not enough: the library that holds mysql_stmt_bind_param must also be
    // the right one. dladdr leads from the address back to its file, and strrchr keeps the part
    // from the last slash, so /usr/lib/libmariadb.so.3 passes as /libmariadb.so.3. A path without
    // a slash is refused.
    Dl_info noi;
    const char *ten = dladdr(reinterpret_cast<void *>(m.stmtBindParam), &noi) && noi.dli_fname
                          ? std::strrchr(noi.dli_fname, '/')
                          : nullptr;
    if (!ten || std::strcmp(ten, "/libmariadb.so.3") != 0)
        return nullptr;
    // Copied only when complete: a lookup that fails half way leaves may untouched and co false,
    // and the next call starts afresh.
    may = m;
    co = true;
    return &may;
}

// Dereferences without a test, so it is for use only after ketNoiMySql has returned a handle. From
// then on thuVienMay keeps giving the same table.
const ThuVienMay &mayKhach()
{
    return *thuVienMay();
}

// Reads the statement's own error, so st has to be open still. Where stmtInit gave no statement,
// LenhChuan takes the error from the connection instead.
QSqlError loiLenh(const char *viec, MYSQL_STMT *st)
{
    return QSqlError(QStringLiteral("QMYSQL3: ") + QLatin1String(viec), QString::fromUtf8(mayKhach().stmtError(st)),
                     QSqlError::StatementError, QString::number(mayKhach().stmtErrno(st)));
}

// The type name is compared before the cast, since each driver puts a handle type of its own into
// the QVariant. constData() is the address of the stored pointer, hence the pointer to a pointer.
// The handle still belongs to the driver: nothing here may close it.
MYSQL *ketNoiMySql(const QSqlDatabase &db)
{
    const QVariant h = db.driver() ? db.driver()->handle() : QVariant();
    if (!h.isValid() || qstrcmp(h.typeName(), "MYSQL*") != 0 || !thuVienMay())
        return nullptr;
    return *static_cast<MYSQL *const *>(h.constData());
}

// A statement prepared on the connection, closed when it goes.
class LenhChuan
{
public:
    // Each early return has filled *loi and leaves m_san false, so callers test san() before they
    // go on. The destructor runs after those returns too and closes whatever was opened.
    LenhChuan(MYSQL *my, const QString &lenh, unsigned long soO, QSqlError *loi) : m_st(mayKhach().stmtInit(my))
    {
        if (!m_st) {
            *loi = QSqlError(QStringLiteral("QMYSQL3: Unable to prepare statement"), QString::fromUtf8(mayKhach().error(my)),
                             QSqlError::StatementError, QString::number(mayKhach().errnoMay(my)));
            return;
        }
        const QByteArray chu = lenh.toUtf8();
        if (mayKhach().stmtPrepare(m_st, chu.constData(), static_cast<unsigned long>(chu.size()))) {
            *loi = loiLenh("Unable to prepare statement", m_st);
            return;
        }
        // The client reads as many binds as the statement has parameters, whatever the caller laid
        // out. Two question marks with one value would make it read past the array, so a differing
        // count stops here.
        if (mayKhach().stmtParamCount(m_st) != soO) {
            *loi = QSqlError(QStringLiteral("QMYSQL3: Unable to bind value"), QStringLiteral("Parameter count mismatch"),
                             QSqlError::StatementError);
            return;
        }
        m_san = true;
    }
    ~LenhChuan()
    {
        if (m_st)
            mayKhach().stmtClose(m_st);
    }
    // Not copyable: two owners would close the same statement twice.
    LenhChuan(const LenhChuan &) = delete;
    LenhChuan &operator=(const LenhChuan &) = delete;
    bool san() const { return m_san; }
    // Binds b and runs the statement.
    KetQuaLenh chay(MYSQL_BIND *b, QSqlError *loi)
    {
        // The client takes over the addresses in b, not the values behind them, so the GanGiaTri
        // that made b has to live until stmtExecute has returned.
        if (b && mayKhach().stmtBindParam(m_st, b)) {
            *loi = loiLenh("Unable to bind value", m_st);
            return KetQuaLenh::Loi;
        }
        if (mayKhach().stmtExecute(m_st)) {
            *loi = loiLenh("Unable to execute statement", m_st);
            return KetQuaLenh::Loi;
        }
        return KetQuaLenh::Xong;
    }
    MYSQL_STMT *st() const { return m_st; }

private:
    MYSQL_STMT *m_st;
    bool m_san = false;
};

// How Qt's MySQL driver sends a value of a type.
enum class Kieu { Long, LongLong, Double, Tiny, Ngay, Gio, NgayGio, Blob, Chu };

// Chu is the catch-all: a type without a case, QString included, is sent as its toString() in
// UTF-8.
Kieu kieuGui(int t)
{
    switch (t) {
    case QMetaType::QByteArray: return Kieu::Blob;
    case QMetaType::QTime: return Kieu::Gio;
    case QMetaType::QDate: return Kieu::Ngay;
    case QMetaType::QDateTime: return Kieu::NgayGio;
    case QMetaType::Int:
    case QMetaType::UInt: return Kieu::Long;
    case QMetaType::Bool: return Kieu::Tiny;
    case QMetaType::Double: return Kieu::Double;
    case QMetaType::LongLong:
    case QMetaType::ULongLong: return Kieu::LongLong;
    default: return Kieu::Chu;
    }
}

enum_field_types loaiTruong(Kieu k)
{
    switch (k) {
    case Kieu::Long: return MYSQL_TYPE_LONG;
    case Kieu::LongLong: return MYSQL_TYPE_LONGLONG;
    case Kieu::Double: return MYSQL_TYPE_DOUBLE;
    case Kieu::Tiny: return MYSQL_TYPE_TINY;
    case Kieu::Ngay: return MYSQL_TYPE_DATE;
    case Kieu::Gio: return MYSQL_TYPE_TIME;
    case Kieu::NgayGio: return MYSQL_TYPE_DATETIME;
    case Kieu::Blob: return MYSQL_TYPE_BLOB;
    case Kieu::Chu: break;
    }
    return MYSQL_TYPE_STRING;
}

// Fills only the parts the kind has and leaves the rest zero; a date with time goes through both
// branches. second_part counts microseconds, so 250 ms becomes 250000.
void ghiGio(const QVariant &v, Kieu k, MYSQL_TIME *t)
{
    std::memset(t, 0, sizeof *t);
    if (k != Kieu::Ngay) {
        const QTime g = v.toTime();
        t->hour = static_cast<unsigned>(g.hour());
        t->minute = static_cast<unsigned>(g.minute());
        t->second = static_cast<unsigned>(g.second());
        t->second_part = static_cast<unsigned long>(g.msec()) * 1000;
    }
    if (k != Kieu::Gio) {
        const QDate d = v.toDate();
        t->year = static_cast<unsigned>(d.year());
        t->month = static_cast<unsigned>(d.month());
        t->day = static_cast<unsigned>(d.day());
    }
    t->time_type = k == Kieu::Gio ? MYSQL_TIMESTAMP_TIME : k == Kieu::Ngay ? MYSQL_TIMESTAMP_DATE : MYSQL_TIMESTAMP_DATETIME;
}

// The bind of soDong rows of soCot values, column by column. As an array (mang), a column
// is its values side by side, texts and dates as pointers, with an indicator per row; else
// the one row's values stand in place, with a null flag each.
class GanGiaTri
{
public:
    // false: a column's values are of different kinds, which one array cannot carry.
    bool lap(int soDong, int soCot, const std::function<const QVariant *(int, int)> &o, bool mang);
    // Null when there are no columns, which chay takes as nothing to bind.
    MYSQL_BIND *bind() { return m_bind.empty() ? nullptr : m_bind.data(); }

private:
    // One slot per value, column after column.
    std::vector<MYSQL_BIND> m_bind;
    std::vector<char> m_so;            // fixed-size values, 8 bytes a slot
    // Owns the bytes of texts and blobs; m_troChu holds their addresses and m_dai their lengths,
    // under the same index.
    std::vector<QByteArray> m_chu;
    std::vector<char *> m_troChu;
    std::vector<unsigned long> m_dai;
    std::vector<MYSQL_TIME> m_gio;
    std::vector<MYSQL_TIME *> m_troGio;
    // One per value at c * n + r, whichever pool the value itself lies in; m_rong has one flag per
    // column and serves the single row.
    std::vector<char> m_chiBao;
    std::vector<my_bool> m_rong;
};

// Asks o for each value twice, so o has to answer the same both times: the first pass settles each
// column's kind, the second copies the values. A false return comes out of the first pass, before
// any member has changed.
bool GanGiaTri::lap(int soDong, int soCot, const std::function<const QVariant *(int, int)> &o, bool mang)
{
    const size_t n = static_cast<size_t>(soDong);
    const size_t nc = static_cast<size_t>(soCot);
    // One kind per column, as the driver would send each of its values; signed and unsigned
    // integers do not share an array.
    std::vector<Kieu> kieu(nc, Kieu::Chu);
    std::vector<char> dauSo(nc, 0); // 0 none yet, 1 signed, 2 unsigned
    for (size_t r = 0; r < n; ++r) {
        for (size_t c = 0; c < nc; ++c) {
            const QVariant *v = o(static_cast<int>(r), static_cast<int>(c));
            // Nulls have no say in the kind: a column of nothing else stays Chu and is bound as
            // text.
            if (!v || v->isNull())
                continue;
            const int t = v->userType();
            const Kieu k = kieuGui(t);
            // Not zero even for texts and dates, because it also marks the column's kind as
            // settled; kieu alone could not tell a found Chu from the starting one. An int after a
            // uint gives 1 against 2 and ends the attempt.
            const char d = t == QMetaType::UInt || t == QMetaType::ULongLong ? 2 : 1;
            if (dauSo[c] && (kieu[c] != k || dauSo[c] != d))
                return false;
            kieu[c] = k;
            dauSo[c] = d;
        }
    }
    const size_t soO = n * nc;
    // Each kind's values in a pool of its own, a column's rows side by side: only the pools of
    // kinds the rows hold are made.
    std::vector<size_t> dauCot(nc, 0);
    size_t soCo = 0, soChu = 0, soGio = 0;
    // dauCot is the column's first slot within its own pool. With 3 rows of an int, a text and a
    // double column, the int starts at slot 0 and the double at slot 3 of the fixed-size pool, and
    // the text at slot 0 of the text pool.
    for (size_t c = 0; c < nc; ++c) {
        switch (kieu[c]) {
        case Kieu::Long:
        case Kieu::Tiny:
        case Kieu::LongLong:
        case Kieu::Double: dauCot[c] = soCo++ * n; break;
        case Kieu::Ngay:
        case Kieu::Gio:
        case Kieu::NgayGio: dauCot[c] = soGio++ * n; break;
        default: dauCot[c] = soChu++ * n; break;
        }
    }
    // Every pool gets its full size before the loop takes addresses into it: one that grew later
    // would move its slots and leave the binds pointing at freed memory.
    m_bind.assign(nc, MYSQL_BIND());
    m_so.assign(soCo * n * sizeof(qint64), 0);
    m_chu.assign(soChu * n, QByteArray());
    m_troChu.assign(soChu * n, nullptr);
    m_dai.assign(soChu * n, 0);
    m_gio.assign(soGio * n, MYSQL_TIME());
    m_troGio.assign(soGio * n, nullptr);
    m_chiBao.assign(soO, STMT_INDICATOR_NONE);
    m_rong.assign(nc, 0);
    for (size_t c = 0; c < nc; ++c) {
        const Kieu k = kieu[c];
        const size_t dau = dauCot[c];
        // A column's fixed-size values lie packed.
        size_t co = 0;
        // co is the size of one value, and stays 0 for the kinds bound through m_troGio or
        // m_troChu.
        switch (k) {
        case Kieu::Long: co = sizeof(qint32); break;
        case Kieu::Tiny: co = 1; break;
        case Kieu::LongLong:
        case Kieu::Double: co = sizeof(qint64); break;
        default: break;
        }
        // This soCot is the column's first byte and hides the parameter of the same name. A column
        // at slot 3 starts at byte 24; if it holds ints, its rows lie at 24, 28 and 32, since the
        // client steps by the size of the type, not by the slot.
        char *soCot = co ? m_so.data() + dau * sizeof(qint64) : nullptr;
        for (size_t r = 0; r < n; ++r) {
            const size_t i = dau + r;
            const QVariant *v = o(static_cast<int>(r), static_cast<int>(c));
            // In an array a null pointer asks for the column's default and a null value for NULL.
            // A single row binds only m_rong, so there both are sent as NULL.
            if (!v || v->isNull()) {
                m_chiBao[c * n + r] = v ? STMT_INDICATOR_NULL : STMT_INDICATOR_DEFAULT;
                if (!mang)
                    m_rong[c] = 1;
                continue;
            }
            char *den = soCot + r * co;
            switch (k) {
            case Kieu::Long: {
                // The bits are kept: 4000000000 is stored as -294967296 and is read as 4000000000
                // again because is_unsigned is set for the column.
                const qint32 x = v->userType() == QMetaType::UInt ? static_cast<qint32>(v->toUInt()) : v->toInt();
                std::memcpy(den, &x, sizeof x);
                break;
            }
            case Kieu::LongLong: {
                const qint64 x = v->userType() == QMetaType::ULongLong ? static_cast<qint64>(v->toULongLong())
                                                                        : v->toLongLong();
                std::memcpy(den, &x, sizeof x);
                break;
            }
            case Kieu::Double: {
                const double x = v->toDouble();
                std::memcpy(den, &x, sizeof x);
                break;
            }
            case Kieu::Tiny: *den = v->toBool() ? 1 : 0; break;
            case Kieu::Ngay:
            case Kieu::Gio:
            case Kieu::NgayGio:
                ghiGio(*v, k, &m_gio[i]);
                m_troGio[i] = &m_gio[i];
                break;
            case Kieu::Blob:
            case Kieu::Chu:
                // The pointer is taken from the copy kept in m_chu; one into the temporary would
                // dangle before the statement runs.
                m_chu[i] = k == Kieu::Blob ? v->toByteArray() : v->toString().toUtf8();
                m_troChu[i] = m_chu[i].data();
                m_dai[i] = static_cast<unsigned long>(m_chu[i].size());
                break;
            }
        }
        MYSQL_BIND &b = m_bind[c];
        b.buffer_type = loaiTruong(k);
        b.is_unsigned = dauSo[c] == 2;
        if (mang)
            b.u.indicator = &m_chiBao[c * n];
        else
            b.is_null = &m_rong[c];
        if (co) {
            b.buffer = soCot;
            b.buffer_length = static_cast<unsigned long>(co);
        } else if (k == Kieu::Ngay || k == Kieu::Gio || k == Kieu::NgayGio) {
            b.buffer_length = sizeof(MYSQL_TIME);
            // For an array the buffer is a list of pointers, one a row; for a single row it is the
            // value itself. If that value is null the pointer is null too, and the null flag keeps
            // the client from reading it. Texts below follow the same rule.
            b.buffer = mang ? static_cast<void *>(&m_troGio[dau]) : static_cast<void *>(m_troGio[dau]);
        } else {
            b.length = &m_dai[dau];
            b.buffer = mang ? static_cast<void *>(&m_troChu[dau]) : static_cast<void *>(m_troChu[dau]);
            if (!mang)
                b.buffer_length = m_dai[dau];
        }
    }
    return true;
}

} // namespace

bool laKetNoiMySql(const QSqlDatabase &db) { return ketNoiMySql(db) != nullptr; }

bool chayLenhMySql(const QSqlDatabase &db, const QString &lenh, const QVector<const QVariant *> &giaTri,
                   QSqlError *loi)
{
    MYSQL *my = ketNoiMySql(db);
    if (!my) {
        *loi = QSqlError(QStringLiteral("QMYSQL3: Unable to prepare statement"),
                         QStringLiteral("Not a MySQL client connection"), QSqlError::ConnectionError);
        return false;
    }
    const int n = giaTri.size();
    LenhChuan lenhChuan(my, lenh, static_cast<unsigned long>(n), loi);
    if (!lenhChuan.san())
        return false;
    // Each value its own column of one row.
    GanGiaTri gan;
    // A single row cannot hold two kinds in one column, so the result needs no test. With no
    // values at all bind() is null and the statement runs without a bind.
    gan.lap(1, n, [&giaTri](int, int c) { return giaTri.at(c); }, false);
    return lenhChuan.chay(gan.bind(), loi) == KetQuaLenh::Xong;
}

// KhongCo is returned before the statement is sent to the server, so the caller can insert the
// rows another way without doubling any. Loi means that the prepare, the setup or the execution
// failed.
KetQuaLenh chenMangMySql(const QSqlDatabase &db, const QString &lenh, int soDong, int soCot,
                         const std::function<const QVariant *(int, int)> &o, QSqlError *loi)
{
    MYSQL *my = ketNoiMySql(db);
    if (!my || soDong < 1 || soCot < 1)
        return KetQuaLenh::KhongCo;
    // Arrays of values are the MariaDB server's (a MySQL server says CLIENT_MYSQL).
    unsigned long coMay = 0;
    unsigned long coMayThem = 0;
    // A nonzero return from getInfov is a failed question and counts as no array support. The
    // extended capabilities arrive as a word of their own, while the header's constant places them
    // in the upper half of 64 bits, hence the shift by 32.
    if (mayKhach().getInfov(my, MARIADB_CONNECTION_SERVER_CAPABILITIES, &coMay)
        || mayKhach().getInfov(my, MARIADB_CONNECTION_EXTENDED_SERVER_CAPABILITIES, &coMayThem) || (coMay & CLIENT_MYSQL)
        || !(coMayThem & (MARIADB_CLIENT_STMT_BULK_OPERATIONS >> 32)))
        return KetQuaLenh::KhongCo;
    GanGiaTri gan;
    if (!gan.lap(soDong, soCot, o, true))
        return KetQuaLenh::KhongCo;
    // The statement carries the question marks of one row: 500 rows of 4 columns are prepared with
    // 4, and the array size set below makes the client send all 500.
    LenhChuan lenhChuan(my, lenh, static_cast<unsigned long>(soCot), loi);
    if (!lenhChuan.san())
        return KetQuaLenh::Loi;
    unsigned int soMang = static_cast<unsigned int>(soDong);
    // Has to be set before chay executes: without it the client would take the buffers, laid out
    // as arrays, for the values of one row.
    if (mayKhach().stmtAttrSet(lenhChuan.st(), STMT_ATTR_ARRAY_SIZE, &soMang)) {
        *loi = loiLenh("Unable to bind value", lenhChuan.st());
        return KetQuaLenh::Loi;
    }
    return lenhChuan.chay(gan.bind(), loi);
}

namespace {

// The type Qt's MySQL driver gives a column's values.
int kieuCot(const MYSQL_FIELD &f)
{
    const bool khongDau = f.flags & UNSIGNED_FLAG;
    switch (f.type) {
    case MYSQL_TYPE_TINY:
    case MYSQL_TYPE_LONG:
    case MYSQL_TYPE_INT24: return khongDau ? QMetaType::UInt : QMetaType::Int;
    case MYSQL_TYPE_SHORT: return khongDau ? QMetaType::UShort : QMetaType::Short;
    case MYSQL_TYPE_YEAR: return QMetaType::Int;
    case MYSQL_TYPE_LONGLONG: return khongDau ? QMetaType::ULongLong : QMetaType::LongLong;
    case MYSQL_TYPE_FLOAT:
    case MYSQL_TYPE_DOUBLE:
    case MYSQL_TYPE_DECIMAL:
    // Decimals count as Double here, yet they are fetched as text, and giaTriChu turns them into a
    // number only if the connection's precision policy says so.
    case MYSQL_TYPE_NEWDECIMAL: return QMetaType::Double;
    case MYSQL_TYPE_DATE: return QMetaType::QDate;
    case MYSQL_TYPE_DATETIME:
    case MYSQL_TYPE_TIMESTAMP: return QMetaType::QDateTime;
    // The server uses these types for texts and for bytes alike (TEXT and BLOB columns both come
    // as blobs), so the flag has to tell them apart.
    case MYSQL_TYPE_STRING:
    case MYSQL_TYPE_VAR_STRING:
    case MYSQL_TYPE_BLOB:
    case MYSQL_TYPE_TINY_BLOB:
    case MYSQL_TYPE_MEDIUM_BLOB:
    case MYSQL_TYPE_LONG_BLOB:
    case MYSQL_TYPE_GEOMETRY: return (f.flags & BINARY_FLAG) ? QMetaType::QByteArray : QMetaType::QString;
    // TIME columns, among others, come out as text.
    default: return QMetaType::QString;
    }
}

// Chooses a column's route in docTungDongMySql: these kinds are fetched into a qint64, the rest as
// text for giaTriChu. Both the binding and the row loop ask here, so that they agree on which
// buffer holds the value.
bool laSoNguyen(int k)
{
    return k == QMetaType::Int || k == QMetaType::UInt || k == QMetaType::Short || k == QMetaType::UShort
           || k == QMetaType::LongLong || k == QMetaType::ULongLong;
}

// A value sent as text, turned as the driver turns it.
QVariant giaTriChu(int k, const char *p, unsigned long n, QSql::NumericalPrecisionPolicy chinhXac)
{
    // Taken before the UTF-8 decoding below, which would damage bytes that are not text.
    // QByteArray copies them, so the caller may reuse its buffer for the next row.
    if (k == QMetaType::QByteArray)
        return QByteArray(p, static_cast<int>(n));
    QString chu = QString::fromUtf8(p, static_cast<int>(n));
    switch (k) {
    case QMetaType::Double: {
        bool ok = false;
        const double x = chu.toDouble(&ok);
        // The high precision policy falls to the default and returns the text, so that no digit is
        // lost. For "2.7" LowPrecisionDouble gives 2.7 and the integer policies give 3, as
        // QVariant rounds.
        switch (chinhXac) {
        case QSql::LowPrecisionInt32: return ok ? QVariant(QVariant(x).toInt()) : QVariant();
        case QSql::LowPrecisionInt64: return ok ? QVariant(QVariant(x).toLongLong()) : QVariant();
        case QSql::LowPrecisionDouble: return ok ? QVariant(x) : QVariant();
        default: return chu;
        }
    }
    case QMetaType::QDate: return chu.isEmpty() ? QVariant(QDate()) : QVariant(QDate::fromString(chu, Qt::ISODate));
    case QMetaType::QDateTime:
        if (chu.isEmpty())
            return QVariant(QDateTime());
        if (chu.size() == 14)   // yyyyMMddhhmmss
            chu.insert(4, QLatin1Char('-')).insert(7, QLatin1Char('-')).insert(10, QLatin1Char('T')).insert(13, QLatin1Char(':')).insert(16, QLatin1Char(':'));
        return QVariant(QDateTime::fromString(chu, Qt::ISODate));
    default: return chu;
    }
}

// A fault while rows are read: an unbuffered read keeps the server's error on the connection.
QSqlError loiDoc(MYSQL *my, MYSQL_STMT *st)
{
    if (mayKhach().stmtErrno(st))
        return loiLenh("Unable to fetch data", st);
    return QSqlError(QStringLiteral("QMYSQL3: Unable to fetch data"), QString::fromUtf8(mayKhach().error(my)),
                     QSqlError::StatementError, QString::number(mayKhach().errnoMay(my)));
}

// The result's description, freed when it goes.
struct MoTaKetQua
{
    MYSQL_RES *r;
    ~MoTaKetQua()
    {
        if (r)
            mayKhach().freeResult(r);
    }
};

} // namespace

// cot gets the column names before the first row, then dong gets each row. The row vector is
// reused, so a caller that keeps a row copies it. Rows are read unbuffered and keep the connection
// busy, so dong must not run another statement on it. A false from dong ends the reading early and
// still counts as Xong.
KetQuaLenh docTungDongMySql(const QSqlDatabase &db, const QString &lenh, const QVector<const QVariant *> &giaTri,
                            const std::function<void(const QStringList &)> &cot,
                            const std::function<bool(const QVector<QVariant> &, qint64)> &dong, QSqlError *loi)
{
    MYSQL *my = ketNoiMySql(db);
    if (!my)
        return KetQuaLenh::KhongCo;
    const int n = giaTri.size();
    LenhChuan lenhChuan(my, lenh, static_cast<unsigned long>(n), loi);
    if (!lenhChuan.san())
        return KetQuaLenh::Loi;
    GanGiaTri gan;
    gan.lap(1, n, [&giaTri](int, int c) { return giaTri.at(c); }, false);
    if (lenhChuan.chay(gan.bind(), loi) != KetQuaLenh::Xong)
        return KetQuaLenh::Loi;
    MYSQL_STMT *st = lenhChuan.st();
    const MoTaKetQua moTa{mayKhach().stmtResultMetadata(st)};
    // No description means a statement that returns no rows, such as an UPDATE: cot is called with
    // an empty list and dong not at all.
    if (!moTa.r) {
        cot(QStringList());
        return KetQuaLenh::Xong;
    }
    const unsigned soCot = mayKhach().numFields(moTa.r);
    const MYSQL_FIELD *truong = mayKhach().fetchFields(moTa.r);
    QStringList ten;
    std::vector<int> kieu(soCot);
    // The client writes each fetched row into these vectors through the addresses bound below, so
    // they keep their size until the reading ends.
    std::vector<MYSQL_BIND> b(soCot, MYSQL_BIND());
    std::vector<std::vector<char>> dem(soCot);
    std::vector<qint64> so(soCot, 0);
    std::vector<unsigned long> dai(soCot, 0);
    std::vector<my_bool> rong(soCot, 0);
    for (unsigned c = 0; c < soCot; ++c) {
        ten << QString::fromUtf8(truong[c].name, static_cast<int>(truong[c].name_length));
        kieu[c] = kieuCot(truong[c]);
        b[c].is_null = &rong[c];
        b[c].length = &dai[c];
        if (laSoNguyen(kieu[c])) {
            // Every integer width is fetched as 64 bits, and the row loop narrows it to the
            // column's own type.
            b[c].buffer_type = MYSQL_TYPE_LONGLONG;
            b[c].buffer = &so[c];
            b[c].buffer_length = sizeof(qint64);
            b[c].is_unsigned = (truong[c].flags & UNSIGNED_FLAG) != 0;
            continue;
        }
        // A short buffer; a longer value is fetched on its own, so none is kept past its row.
        dem[c].resize(std::min<unsigned long>(truong[c].length, 1024) + 1);
        // Bound as a string, so the client converts dates and decimals to text as well, which is
        // the form giaTriChu expects.
        b[c].buffer_type = MYSQL_TYPE_STRING;
        b[c].buffer = dem[c].data();
        b[c].buffer_length = static_cast<unsigned long>(dem[c].size());
    }
    cot(ten);
    if (soCot && mayKhach().stmtBindResult(st, b.data())) {
        *loi = loiLenh("Unable to bind outvalues", st);
        return KetQuaLenh::Loi;
    }
    const QSql::NumericalPrecisionPolicy chinhXac = db.numericalPrecisionPolicy();
    QVector<QVariant> hang(static_cast<int>(soCot));
    QByteArray dai1;
    for (;;) {
        const int r = mayKhach().stmtFetch(st);
        if (r == MYSQL_NO_DATA)
            break;
        // Only 1 is an error. MYSQL_DATA_TRUNCATED goes on, because a value longer than its buffer
        // is expected here and is fetched whole further down.
        if (r == 1) {
            *loi = loiDoc(my, st);
            return KetQuaLenh::Loi;
        }
        qint64 byteChu = 0;
        for (unsigned c = 0; c < soCot; ++c) {
            const int k = kieu[c];
            QVariant &v = hang[static_cast<int>(c)];
            if (rong[c]) {
                // A null that still carries the column's type; the assignment also clears what the
                // previous row left in this place.
                v = QVariant(QVariant::Type(k));
                continue;
            }
            if (laSoNguyen(k)) {
                const qint64 x = so[c];
                switch (k) {
                case QMetaType::Int: v = static_cast<int>(x); break;
                case QMetaType::UInt: v = static_cast<uint>(x); break;
                case QMetaType::Short: v = QVariant::fromValue(static_cast<short>(x)); break;
                case QMetaType::UShort: v = QVariant::fromValue(static_cast<ushort>(x)); break;
                case QMetaType::LongLong: v = x; break;
                default: v = static_cast<qulonglong>(x); break;
                }
                continue;
            }
            // Adds up the bytes of the values fetched as text or bytes, dates and decimals
            // included; integers and nulls add nothing.
            byteChu += dai[c];
            // dai holds the full length even when the value was cut. A column of length 20 has 21
            // bytes and a very long one 1025, so a value of 1025 bytes is used as it stands and
            // one of 1026 is fetched again.
            if (dai[c] <= dem[c].size()) {
                v = giaTriChu(k, dem[c].data(), dai[c], chinhXac);
                continue;
            }
            dai1.resize(static_cast<int>(dai[c]));
            MYSQL_BIND mot = MYSQL_BIND();
            unsigned long daiMot = 0;
            mot.buffer_type = MYSQL_TYPE_STRING;
            mot.buffer = dai1.data();
            mot.buffer_length = dai[c];
            mot.length = &daiMot;
            // Reads column c of the current row once more from offset 0, now into a buffer of
            // exactly its length.
            if (mayKhach().stmtFetchColumn(st, &mot, c, 0)) {
                *loi = loiDoc(my, st);
                return KetQuaLenh::Loi;
            }
            v = giaTriChu(k, dai1.constData(), dai[c], chinhXac);
            dai1 = QByteArray();
        }
        if (!dong(hang, byteChu))
            break;   // closing the statement reads the rest of its rows and drops them
    }
    return KetQuaLenh::Xong;
}

// Prepares the statement without running it: the names come from the description the server gives
// at prepare, so the number of values is enough and the values are not needed. A statement without
// a result returns true with an empty list.
bool cotCuaLenhMySql(const QSqlDatabase &db, const QString &lenh, int soGiaTri, QStringList *ten, QSqlError *loi)
{
    MYSQL *my = ketNoiMySql(db);
    if (!my)
        return false;
    ten->clear();
    LenhChuan lenhChuan(my, lenh, static_cast<unsigned long>(soGiaTri), loi);
    if (!lenhChuan.san())
        return false;
    const MoTaKetQua moTa{mayKhach().stmtResultMetadata(lenhChuan.st())};
    if (!moTa.r)
        return true;
    const unsigned soCot = mayKhach().numFields(moTa.r);
    const MYSQL_FIELD *truong = mayKhach().fetchFields(moTa.r);
    for (unsigned c = 0; c < soCot; ++c)
        *ten << QString::fromUtf8(truong[c].name, static_cast<int>(truong[c].name_length));
    return true;
}
