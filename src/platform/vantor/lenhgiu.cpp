#include "lenhgiu.h"

#include "baoloi.h"
#include "dqconnection.h"
#include "mohinhsql.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlResult>

namespace {

// A read: running it again changes nothing.
bool laDoc(const QString &sql)
{
    return sql.trimmed().startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive);
}

// Asks a result how many places its statement binds, through the member pointer a subclass
// may name.
struct SoCho : QSqlResult
{
    static int cua(const QSqlResult *r) { return (r->*&SoCho::boundValueCount)(); }
};

} // namespace

QVariantList LenhGiu::giaTriCua(const QSqlQuery &q)
{
    QVariantList v;
    const int n = q.result() ? SoCho::cua(q.result()) : 0;
    for (int i = 0; i < n; ++i)
        v << q.boundValue(i);
    return v;
}

LenhGiu::LenhGiu() : LenhGiu(QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false)) {}

LenhGiu::LenhGiu(const QSqlDatabase &db)
    : QSqlQuery(db), m_tenKetNoi(db.isValid() ? db.connectionName() : QLatin1String(QSqlDatabase::defaultConnection))
{
}

LenhGiu &LenhGiu::operator=(const QSqlQuery &q)
{
    QSqlQuery::operator=(q);
    const QSqlDatabase db = config_sqlconnect::ketNoiCua(q);
    m_tenKetNoi = db.isValid() ? db.connectionName() : QLatin1String(QSqlDatabase::defaultConnection);
    m_sql.clear();
    m_lan = 0;
    m_handle = nullptr;
    m_theoViTri.clear();
    m_theoTen.clear();
    m_soThem = 0;
    m_lapLai = false;
    return *this;
}

QSqlDatabase LenhGiu::ketNoi() const
{
    return QSqlDatabase::database(m_tenKetNoi, false);
}

bool LenhGiu::conMoi(const QSqlDatabase &db) const
{
    return db.isOpen() && driver() == db.driver() && m_lan == config_sqlconnect::lanMo(db)
           && m_handle == DQConnection::dauKetNoi(db).handle;
}

bool LenhGiu::soanLai(const QSqlDatabase &db)
{
    if (!db.isOpen())
        return false;
    if (driver() != db.driver()) {
        const bool motChieu = isForwardOnly();
        const QSql::NumericalPrecisionPolicy chinhXac = numericalPrecisionPolicy();
        QSqlQuery::operator=(QSqlQuery(db));
        setForwardOnly(motChieu);
        setNumericalPrecisionPolicy(chinhXac);
    }
    if (!QSqlQuery::prepare(m_sql))
        return false;
    m_lan = config_sqlconnect::lanMo(db);
    m_handle = DQConnection::dauKetNoi(db).handle;
    ganLai();
    return true;
}

void LenhGiu::ganLai()
{
    for (auto it = m_theoViTri.cbegin(); it != m_theoViTri.cend(); ++it)
        QSqlQuery::bindValue(it.key(), it->first, it->second);
    for (auto it = m_theoTen.cbegin(); it != m_theoTen.cend(); ++it)
        QSqlQuery::bindValue(it.key(), it->first, it->second);
}

bool LenhGiu::prepare(const QString &sql)
{
    QSqlDatabase db = ketNoi();
    m_sql = sql;
    m_theoViTri.clear();
    m_theoTen.clear();
    m_soThem = 0;
    m_lan = 0;
    m_handle = nullptr;
    m_ketQua = config_sqlconnect::damBaoKetNoi(db);
    // Preparing sends nothing that changes data: a connection found lost here is opened
    // again and the statement prepared on the new one.
    for (int lan = 0;; ++lan) {
        if (soanLai(db))
            return true;
        if (!db.isOpen())
            return false;
        m_ketQua = config_sqlconnect::xuLyMatKetNoi(db, lastError(), sql);
        if (lan > 0 || m_ketQua != config_sqlconnect::KetQuaMoLai::DaMoLai)
            return false;
    }
}

bool LenhGiu::exec()
{
    QSqlDatabase db = ketNoi();
    m_ketQua = config_sqlconnect::KetQuaMoLai::KhongCan;
    // A write that is not run again meets a connection lost while the program was idle before
    // it is sent: one round trip for each pass of the event loop, as a list's first read.
    if (!m_sql.isEmpty() && !m_lapLai && !laDoc(m_sql))
        MoHinhSql::kiemTraTruocKhiDoc(db);
    if (!m_sql.isEmpty()) {
        const auto truoc = config_sqlconnect::damBaoKetNoi(db);
        if (truoc != config_sqlconnect::KetQuaMoLai::DaMoLai)
            m_ketQua = truoc;
        if (!conMoi(db) && !soanLai(db)) {
            baoLoi(db, m_sql);
            return false;
        }
    }
    for (int lan = 0;; ++lan) {
        const bool ok = QSqlQuery::exec();
        // Values added after this run start again at the first placeholder, as Qt binds them.
        m_soThem = 0;
        if (ok)
            return true;
        baoLoi(db, lastQuery());
        if (lan > 0 || m_ketQua != config_sqlconnect::KetQuaMoLai::DaMoLai || !(m_lapLai || laDoc(m_sql))
            || !soanLai(db))
            return false;
    }
}

bool LenhGiu::exec(const QString &sql)
{
    QSqlDatabase db = ketNoi();
    m_sql.clear();
    if (!m_lapLai && !laDoc(sql))
        MoHinhSql::kiemTraTruocKhiDoc(db);
    const auto truoc = config_sqlconnect::damBaoKetNoi(db);
    m_ketQua = truoc == config_sqlconnect::KetQuaMoLai::DaMoLai ? config_sqlconnect::KetQuaMoLai::KhongCan : truoc;
    for (int lan = 0;; ++lan) {
        if (driver() != db.driver() && db.isOpen())
            QSqlQuery::operator=(QSqlQuery(db));
        if (QSqlQuery::exec(sql))
            return true;
        baoLoi(db, sql);
        if (lan > 0 || m_ketQua != config_sqlconnect::KetQuaMoLai::DaMoLai || !(m_lapLai || laDoc(sql)))
            return false;
    }
}

void LenhGiu::baoLoi(const QSqlDatabase &db, const QString &sql)
{
    // A closed connection keeps what damBaoKetNoi found.
    if (db.isOpen())
        m_ketQua = config_sqlconnect::xuLyMatKetNoi(db, lastError(), sql);
}

void LenhGiu::bindValue(const QString &placeholder, const QVariant &val, QSql::ParamType type)
{
    m_theoTen.insert(placeholder, qMakePair(val, type));
    QSqlQuery::bindValue(placeholder, val, type);
}

void LenhGiu::bindValue(int pos, const QVariant &val, QSql::ParamType type)
{
    m_theoViTri.insert(pos, qMakePair(val, type));
    QSqlQuery::bindValue(pos, val, type);
}

void LenhGiu::addBindValue(const QVariant &val, QSql::ParamType type)
{
    m_theoViTri.insert(m_soThem++, qMakePair(val, type));
    QSqlQuery::addBindValue(val, type);
}

QString LenhGiu::loi(const QString &truoc) const
{
    // A statement on a closed connection fails before it reaches the driver, with no error.
    const QSqlDatabase db = ketNoi();
    if (!lastError().isValid() && !db.isOpen())
        return chuLoi(truoc, config_sqlconnect::chuChuaMo(db));
    const QSqlError e = lastError().isValid() ? lastError() : db.lastError();
    return chuLoiCsdl(truoc, e, config_sqlconnect::ghiChu(m_ketQua));
}
