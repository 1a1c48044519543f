/*
 * Runs the layer's SQL and keeps prepared statements for the next use. A CauLenh takes a query out
 * of the shared store, or prepares one, in chuanBi(); chay() binds and executes it, and the
 * destructor puts it back. A query is out of the store while in use, so nested uses of one text
 * get separate queries. The store serves one opening of the connection at a time and is emptied
 * when the DauKetNoi mark differs. Store and handlers are globals without a lock, so callers are
 * expected to stay on one thread.
 */
#include "dqconnection.h"
#include "dqnoibo.h"

#include <QCoreApplication>
#include <QDebug>
#include <QSqlDriver>
#include <QSqlError>

namespace {

// The statements kept between operations, one idle copy per statement text, for one
// connection handle; a new handle (the connection was re-opened) empties it.
struct KhoCauLenh
{
    QString tenKetNoi;
    // False until open() names a connection and again after close(); csdl() then uses the default
    // connection.
    bool daMo = false;
    DQConnection::DauKetNoi dau;
    QHash<QString, QSqlQuery> rong;
    // Looked up by the caller's pointer and number without comparing the text, so one pair must
    // stand for one statement text.
    QHash<QPair<const void *, quint64>, QSqlQuery> theoMat;
    void xoa()
    {
        rong.clear();
        theoMat.clear();
    }
};

// Limit for both maps together. Once it is reached, returned statements are dropped; none is
// evicted to make room.
const int kToiDa = 256;

DQConnection::XuLyLoi g_xuLyLoi = nullptr;
quint64 g_lanQuen = 0;
DQConnection::MoLai g_moLai = nullptr;
DQConnection::ChuChuaMo g_chuChuaMo = nullptr;

KhoCauLenh *kho()
{
    static KhoCauLenh *k = nullptr;
    if (!k) {
        k = new KhoCauLenh;
        // Statements must go before the driver does.
        if (QCoreApplication::instance())
            qAddPostRoutine(dqnoibo::xoaKho);
    }
    return k;
}

// The driver hands out its client handle as a variant holding a pointer, and the pointer itself is
// read from the variant's data. A handle of another kind gives null, and then only the forget
// count tells openings apart.
const void *handleCua(const QSqlDriver *driver)
{
    const QVariant h = driver ? driver->handle() : QVariant();
    if (!h.isValid() || !QByteArray(h.typeName()).endsWith('*'))
        return nullptr;
    return *static_cast<void *const *>(h.constData());
}

bool kyTuTen(QChar c, bool dau)
{
    const ushort u = c.unicode();
    if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u == '_' || u == '$')
        return true;
    return !dau && u >= '0' && u <= '9';
}

bool phanHopLe(const QStringRef &p)
{
    if (p.isEmpty() || p.size() > 64)
        return false;
    for (int i = 0; i < p.size(); ++i)
        if (!kyTuTen(p.at(i), i == 0))
            return false;
    return true;
}

// Errors after which a kept statement is prepared again once: the server lost or forgot it
// (a connection opened again may get the old handle's address). When preparing fails too,
// the connection is gone: that is the handler's (DQConnection::datXuLyLoi).
bool loiCauLenhCu(const QSqlError &e)
{
    static const char *const ma[] = {"2006", "2013", "2055", "1243", "1615"};
    const QString n = e.nativeErrorCode();
    for (const char *m : ma)
        if (n == QLatin1String(m))
            return true;
    return false;
}

} // namespace

// One name or two joined by a dot: "KHACH_HANG.TEN" passes, while an empty text, "a..b" and
// "a.b.c" do not.
bool dqnoibo::tenHopLe(const QString &ten)
{
    const QVector<QStringRef> phan = ten.splitRef(QLatin1Char('.'));
    if (phan.size() > 2)
        return false;
    for (const QStringRef &p : phan)
        if (!phanHopLe(p))
            return false;
    return true;
}

// An invalid name gives an empty string, which callers must check for. The two parts are quoted
// one by one so that the dot stays a separator.
QString dqnoibo::tenSql(const QSqlDriver *driver, const QString &ten)
{
    if (!tenHopLe(ten))
        return QString();
    if (!driver)
        return ten;
    const int cham = ten.indexOf(QLatin1Char('.'));
    if (cham < 0)
        return driver->escapeIdentifier(ten, QSqlDriver::FieldName);
    return driver->escapeIdentifier(ten.left(cham), QSqlDriver::TableName) + QLatin1Char('.')
           + driver->escapeIdentifier(ten.mid(cham + 1), QSqlDriver::FieldName);
}

QVariant dqnoibo::chuanHoa(const QVariant &v)
{
    // A null text keeps its type; a null of another type becomes an invalid variant.
    if (v.isNull())
        return v.userType() == QMetaType::QString ? v : QVariant();
    switch (v.userType()) {
    case QMetaType::Float:
        return QVariant(double(v.toFloat()));
    case QMetaType::Bool:
        return QVariant(v.toBool() ? 1 : 0);
    case QMetaType::Short:
    case QMetaType::Long:
    case QMetaType::Char:
    case QMetaType::SChar:
        return QVariant(v.toLongLong());
    case QMetaType::UShort:
    case QMetaType::ULong:
    case QMetaType::UChar:
        return QVariant(v.toULongLong());
    case QMetaType::QString:
        // Text typed with combining marks is stored and compared composed.
        return QVariant(v.toString().normalized(QString::NormalizationForm_C));
    default:
        return v;
    }
}

QSqlDatabase dqnoibo::csdl()
{
    KhoCauLenh *k = kho();
    // The named connection is fetched without opening it; the default one below is opened by Qt if
    // it is closed.
    if (k->daMo)
        return QSqlDatabase::database(k->tenKetNoi, false);
    return QSqlDatabase::database();
}

void dqnoibo::xoaKho()
{
    KhoCauLenh *k = kho();
    k->xoa();
    k->dau = DQConnection::DauKetNoi();
    // Moves the count on, so marks taken before this call no longer match.
    ++g_lanQuen;
}

dqnoibo::CauLenh::CauLenh(const QString &sql) : m_sql(sql) {}

dqnoibo::CauLenh::CauLenh(const QString &sql, const void *lop, quint64 mat) : m_sql(sql), m_lop(lop), m_mat(mat) {}

dqnoibo::CauLenh::~CauLenh()
{
    if (!m_daChuanBi)
        return;
    // Releases the result rows but leaves the statement prepared for its next user.
    m_q.finish();
    KhoCauLenh *k = kho();
    // Not kept when the store is full or belongs to another opening. Of two nested copies of one
    // statement, the first to come back is kept and the other dropped.
    if (k->rong.size() + k->theoMat.size() >= kToiDa || DQConnection::dauKetNoi(m_db) != k->dau)
        return;
    if (m_lop) {
        const QPair<const void *, quint64> khoa(m_lop, m_mat);
        if (!k->theoMat.contains(khoa))
            k->theoMat.insert(khoa, m_q);
    } else if (!k->rong.contains(m_sql)) {
        k->rong.insert(m_sql, m_q);
    }
}

bool dqnoibo::CauLenh::chuanBi(QString *loi)
{
    QSqlDatabase db = csdl();
    // The handler's answer is not used; the isOpen() check below decides.
    if (g_moLai)
        g_moLai(db);
    if (!db.isOpen()) {
        if (g_chuChuaMo) {
            *loi = g_chuChuaMo(db);
            return false;
        }
        *loi = QStringLiteral("Chưa kết nối cơ sở dữ liệu");
        const QString moHong = db.lastError().text().trimmed();
        if (!moHong.isEmpty())
            *loi += QStringLiteral(": ") + moHong;
        return false;
    }
    m_db = db;
    KhoCauLenh *k = kho();
    const DQConnection::DauKetNoi d = DQConnection::dauKetNoi(db);
    // Done before the lookup, so that a statement of an earlier opening is not taken out.
    if (d != k->dau) {
        k->xoa();
        k->dau = d;
    }
    if (m_lop) {
        auto it = k->theoMat.find(qMakePair(m_lop, m_mat));
        if (it != k->theoMat.end()) {
            m_q = it.value();
            // Removed, not just copied, because copies of a QSqlQuery share one result.
            k->theoMat.erase(it);
            m_tuKho = true;
            m_daChuanBi = true;
            return true;
        }
    } else {
        auto it = k->rong.find(m_sql);
        if (it != k->rong.end()) {
            m_q = it.value();
            k->rong.erase(it);
            m_tuKho = true;
            m_daChuanBi = true;
            return true;
        }
    }
    m_q = QSqlQuery(db);
    // Rows can only be stepped through forwards, which spares Qt from caching them.
    m_q.setForwardOnly(true);
    m_tuKho = false;
    if (!m_q.prepare(m_sql)) {
        baoLoi(m_q.lastError(), loi);
        return false;
    }
    m_daChuanBi = true;
    return true;
}

void dqnoibo::CauLenh::baoLoi(const QSqlError &e, QString *loi)
{
    // A failed statement is not kept: it goes before the handler may close its connection.
    m_q = QSqlQuery();
    m_daChuanBi = false;
    *loi = g_xuLyLoi ? g_xuLyLoi(m_db, e, m_sql) : e.text();
}

// At most two rounds. A kept statement failing with 2006, say, is thrown away, prepared again and
// run once more; a second failure is reported. Other errors, and failures of a freshly prepared
// statement, are reported at once.
bool dqnoibo::CauLenh::chay(const QVariantList &binds, QString *loi)
{
    for (int lan = 0; lan < 2; ++lan) {
        if (!m_daChuanBi && !chuanBi(loi))
            return false;
        // Bound in each round, since a newly prepared query has no values yet.
        for (int i = 0; i < binds.size(); ++i)
            m_q.bindValue(i, binds.at(i));
        if (m_q.exec())
            return true;
        const QSqlError e = m_q.lastError();
        if (!(m_tuKho && loiCauLenhCu(e)) || lan > 0) {
            baoLoi(e, loi);
            return false;
        }
        // A kept statement that the server no longer knows: prepare it afresh.
        m_q = QSqlQuery();
        m_daChuanBi = false;
        m_tuKho = false;
    }
    return false;
}

bool DQConnection::open(const QSqlDatabase &db)
{
    // A refusal changes only the error text: the connection and statements used so far stay in
    // place.
    if (!db.isValid() || !db.isOpen()) {
        m_loi = db.isValid() ? QStringLiteral("Kết nối %1 chưa mở").arg(db.connectionName())
                             : QStringLiteral("Kết nối không hợp lệ");
        return false;
    }
    dqnoibo::xoaKho();
    KhoCauLenh *k = kho();
    k->tenKetNoi = db.connectionName();
    k->daMo = true;
    m_loi.clear();
    return true;
}

bool DQConnection::isOpen() const
{
    KhoCauLenh *k = kho();
    // Stays false until open() has succeeded, even if the default connection is already open and
    // in use.
    return k->daMo && QSqlDatabase::database(k->tenKetNoi, false).isOpen();
}

void DQConnection::close()
{
    dqnoibo::xoaKho();
    kho()->daMo = false;
}

QSqlDatabase DQConnection::database() const
{
    return dqnoibo::csdl();
}

void DQConnection::datXuLyLoi(XuLyLoi f)
{
    g_xuLyLoi = f;
}

void DQConnection::datMoLai(MoLai f)
{
    g_moLai = f;
}

void DQConnection::datChuChuaMo(ChuChuaMo f)
{
    g_chuChuaMo = f;
}

void DQConnection::quenCauLenh()
{
    dqnoibo::xoaKho();
}

DQConnection::DauKetNoi DQConnection::dauKetNoi(const QSqlDatabase &db)
{
    DauKetNoi d;
    d.handle = handleCua(db.driver());
    d.lan = g_lanQuen;
    return d;
}

QString DQConnection::ghiChuMoLai()
{
    return QStringLiteral("Kết nối cơ sở dữ liệu đã được mở lại, hãy thử lại.");
}
