#include "lenhmysql.h"

#include <QByteArray>
#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QString>
#include <QVariant>

#include <mysql.h>

#include <cstring>
#include <deque>
#include <vector>

namespace {

QSqlError loiLenh(const char *viec, MYSQL_STMT *st)
{
    return QSqlError(QStringLiteral("QMYSQL3: ") + QLatin1String(viec), QString::fromUtf8(mysql_stmt_error(st)),
                     QSqlError::StatementError, QString::number(mysql_stmt_errno(st)));
}

MYSQL *ketNoiMySql(const QSqlDatabase &db)
{
    const QVariant h = db.driver() ? db.driver()->handle() : QVariant();
    if (!h.isValid() || qstrcmp(h.typeName(), "MYSQL*") != 0)
        return nullptr;
    return *static_cast<MYSQL *const *>(h.constData());
}

// A statement prepared on the connection, closed when it goes.
class LenhChuan
{
public:
    LenhChuan(MYSQL *my, const QString &lenh, unsigned long soO, QSqlError *loi) : m_st(mysql_stmt_init(my))
    {
        if (!m_st) {
            *loi = QSqlError(QStringLiteral("QMYSQL3: Unable to prepare statement"), QString::fromUtf8(mysql_error(my)),
                             QSqlError::StatementError, QString::number(mysql_errno(my)));
            return;
        }
        const QByteArray chu = lenh.toUtf8();
        if (mysql_stmt_prepare(m_st, chu.constData(), static_cast<unsigned long>(chu.size()))) {
            *loi = loiLenh("Unable to prepare statement", m_st);
            return;
        }
        if (mysql_stmt_param_count(m_st) != soO) {
            *loi = QSqlError(QStringLiteral("QMYSQL3: Unable to bind value"), QStringLiteral("Parameter count mismatch"),
                             QSqlError::StatementError);
            return;
        }
        m_san = true;
    }
    ~LenhChuan()
    {
        if (m_st)
            mysql_stmt_close(m_st);
    }
    LenhChuan(const LenhChuan &) = delete;
    LenhChuan &operator=(const LenhChuan &) = delete;
    bool san() const { return m_san; }
    // Binds b and runs the statement.
    KetQuaLenh chay(MYSQL_BIND *b, QSqlError *loi)
    {
        if (b && mysql_stmt_bind_param(m_st, b)) {
            *loi = loiLenh("Unable to bind value", m_st);
            return KetQuaLenh::Loi;
        }
        if (mysql_stmt_execute(m_st)) {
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

} // namespace

KetQuaLenh chayLenhMySql(const QSqlDatabase &db, const QString &lenh, const QVector<const QVariant *> &giaTri,
                         QSqlError *loi)
{
    MYSQL *my = ketNoiMySql(db);
    if (!my)
        return KetQuaLenh::KhongCo;
    const int n = giaTri.size();
    LenhChuan lenhChuan(my, lenh, static_cast<unsigned long>(n), loi);
    if (!lenhChuan.san())
        return KetQuaLenh::Loi;
    // Numbers are read where the values keep them; texts, dates and times get buffers here.
    std::vector<MYSQL_BIND> bind(static_cast<size_t>(n));
    std::memset(bind.data(), 0, bind.size() * sizeof(MYSQL_BIND));
    std::vector<my_bool> rong(static_cast<size_t>(n), 0);
    std::vector<QByteArray> chu;
    chu.reserve(static_cast<size_t>(n));
    std::deque<MYSQL_TIME> gio;
    for (int i = 0; i < n; ++i) {
        const QVariant &v = *giaTri.at(i);
        MYSQL_BIND &b = bind[static_cast<size_t>(i)];
        b.is_null = &rong[static_cast<size_t>(i)];
        if (v.isNull()) {
            rong[static_cast<size_t>(i)] = 1;
            b.buffer_type = MYSQL_TYPE_NULL;
            continue;
        }
        const Kieu k = kieuGui(v.userType());
        b.buffer_type = loaiTruong(k);
        b.is_unsigned = v.userType() == QMetaType::UInt || v.userType() == QMetaType::ULongLong;
        switch (k) {
        case Kieu::Blob:
        case Kieu::Chu:
            chu.push_back(k == Kieu::Blob ? v.toByteArray() : v.toString().toUtf8());
            b.buffer = const_cast<char *>(chu.back().constData());
            b.buffer_length = static_cast<unsigned long>(chu.back().size());
            break;
        case Kieu::Ngay:
        case Kieu::Gio:
        case Kieu::NgayGio:
            gio.emplace_back();
            ghiGio(v, k, &gio.back());
            b.buffer = &gio.back();
            b.buffer_length = sizeof(MYSQL_TIME);
            break;
        default:
            b.buffer = const_cast<void *>(v.constData());
            break;
        }
    }
    return lenhChuan.chay(n > 0 ? bind.data() : nullptr, loi);
}

KetQuaLenh chenMangMySql(const QSqlDatabase &db, const QString &lenh, int soDong, int soCot,
                         const std::function<const QVariant *(int, int)> &o, QSqlError *loi)
{
    MYSQL *my = ketNoiMySql(db);
    if (!my || soDong < 1 || soCot < 1)
        return KetQuaLenh::KhongCo;
    // Arrays of values are the MariaDB server's (a MySQL server says CLIENT_MYSQL).
    unsigned long coMay = 0;
    unsigned long coMayThem = 0;
    if (mariadb_get_infov(my, MARIADB_CONNECTION_SERVER_CAPABILITIES, &coMay)
        || mariadb_get_infov(my, MARIADB_CONNECTION_EXTENDED_SERVER_CAPABILITIES, &coMayThem) || (coMay & CLIENT_MYSQL)
        || !(coMayThem & (MARIADB_CLIENT_STMT_BULK_OPERATIONS >> 32)))
        return KetQuaLenh::KhongCo;
    // One kind per column, as the driver would send each of its values; signed and unsigned
    // integers do not share an array.
    std::vector<Kieu> kieu(static_cast<size_t>(soCot), Kieu::Chu);
    std::vector<char> dau(static_cast<size_t>(soCot), 0);   // 0 none yet, 1 signed, 2 unsigned
    for (int r = 0; r < soDong; ++r) {
        for (size_t c = 0; c < static_cast<size_t>(soCot); ++c) {
            const QVariant *v = o(r, static_cast<int>(c));
            if (!v || v->isNull())
                continue;
            const int t = v->userType();
            const Kieu k = kieuGui(t);
            const char d = t == QMetaType::UInt || t == QMetaType::ULongLong ? 2 : 1;
            if (dau[c] && (kieu[c] != k || dau[c] != d))
                return KetQuaLenh::KhongCo;
            kieu[c] = k;
            dau[c] = d;
        }
    }
    LenhChuan lenhChuan(my, lenh, static_cast<unsigned long>(soCot), loi);
    if (!lenhChuan.san())
        return KetQuaLenh::Loi;
    // Column by column: an array of values (texts as pointers and lengths) and one of
    // indicators.
    struct Cot
    {
        std::vector<char> so;           // fixed-size values side by side
        std::vector<QByteArray> chu;
        std::vector<char *> troChu;
        std::vector<unsigned long> dai;
        std::vector<MYSQL_TIME> gio;
        std::vector<MYSQL_TIME *> troGio;
        std::vector<char> chiBao;
    };
    std::vector<Cot> cot(static_cast<size_t>(soCot));
    std::vector<MYSQL_BIND> bind(static_cast<size_t>(soCot));
    std::memset(bind.data(), 0, bind.size() * sizeof(MYSQL_BIND));
    const size_t n = static_cast<size_t>(soDong);
    for (int c = 0; c < soCot; ++c) {
        Cot &d = cot[static_cast<size_t>(c)];
        MYSQL_BIND &b = bind[static_cast<size_t>(c)];
        const Kieu k = kieu[static_cast<size_t>(c)];
        d.chiBao.assign(n, STMT_INDICATOR_NONE);
        size_t co = 0;
        switch (k) {
        case Kieu::Long: co = sizeof(qint32); break;
        case Kieu::LongLong: co = sizeof(qint64); break;
        case Kieu::Double: co = sizeof(double); break;
        case Kieu::Tiny: co = sizeof(signed char); break;
        default: break;
        }
        const bool laGio = k == Kieu::Ngay || k == Kieu::Gio || k == Kieu::NgayGio;
        if (co)
            d.so.assign(n * co, 0);
        else if (laGio) {
            d.gio.assign(n, MYSQL_TIME());
            d.troGio.resize(n);
            for (size_t r = 0; r < n; ++r)
                d.troGio[r] = &d.gio[r];
        } else {
            d.chu.resize(n);
            d.troChu.assign(n, nullptr);
            d.dai.assign(n, 0);
        }
        for (size_t r = 0; r < n; ++r) {
            const QVariant *v = o(static_cast<int>(r), c);
            if (!v || v->isNull()) {
                d.chiBao[r] = v ? STMT_INDICATOR_NULL : STMT_INDICATOR_DEFAULT;
                continue;
            }
            char *den = co ? d.so.data() + r * co : nullptr;
            switch (k) {
            case Kieu::Long: {
                const qint32 x = v->userType() == QMetaType::UInt ? static_cast<qint32>(v->toUInt()) : v->toInt();
                std::memcpy(den, &x, co);
                break;
            }
            case Kieu::LongLong: {
                const qint64 x = v->userType() == QMetaType::ULongLong ? static_cast<qint64>(v->toULongLong())
                                                                        : v->toLongLong();
                std::memcpy(den, &x, co);
                break;
            }
            case Kieu::Double: {
                const double x = v->toDouble();
                std::memcpy(den, &x, co);
                break;
            }
            case Kieu::Tiny: *den = v->toBool() ? 1 : 0; break;
            case Kieu::Ngay:
            case Kieu::Gio:
            case Kieu::NgayGio: ghiGio(*v, k, &d.gio[r]); break;
            case Kieu::Blob:
            case Kieu::Chu:
                d.chu[r] = k == Kieu::Blob ? v->toByteArray() : v->toString().toUtf8();
                d.troChu[r] = d.chu[r].data();
                d.dai[r] = static_cast<unsigned long>(d.chu[r].size());
                break;
            }
        }
        b.buffer_type = loaiTruong(k);
        b.is_unsigned = dau[static_cast<size_t>(c)] == 2;
        b.u.indicator = d.chiBao.data();
        if (co) {
            b.buffer = d.so.data();
            b.buffer_length = static_cast<unsigned long>(co);
        } else if (laGio) {
            // Dates, like texts, go as an array of pointers.
            b.buffer = d.troGio.data();
            b.buffer_length = sizeof(MYSQL_TIME);
        } else {
            b.buffer = d.troChu.data();
            b.length = d.dai.data();
        }
    }
    unsigned int soMang = static_cast<unsigned int>(soDong);
    if (mysql_stmt_attr_set(lenhChuan.st(), STMT_ATTR_ARRAY_SIZE, &soMang)) {
        *loi = loiLenh("Unable to bind value", lenhChuan.st());
        return KetQuaLenh::Loi;
    }
    return lenhChuan.chay(bind.data(), loi);
}
