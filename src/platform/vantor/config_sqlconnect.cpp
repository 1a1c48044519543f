#include "config_sqlconnect.h"
#include "baoloi.h"
#include "dqconnection.h"
#include "giaodich.h"
#include "lenhgiu.h"
#include "mohinhketnoi.h"
#include "mohinhsql.h"

#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QHash>
#include <QSet>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <sodium.h>

namespace {

// The 32-byte key, created with mode 0600 on first use. Empty when it cannot be had.
QByteArray docKhoa()
{
    if (sodium_init() < 0)
        return {};
    const QString path = config_sqlconnect::tepKhoa();
    QFile f(path);
    if (f.exists()) {
        if (!f.open(QIODevice::ReadOnly)) {
            qDebug() << "Khong doc duoc tep khoa" << path;
            return {};
        }
        QByteArray key = f.readAll();
        if (key.size() != crypto_secretbox_KEYBYTES) {
            qDebug() << "Tep khoa sai dinh dang" << path;
            return {};
        }
        return key;
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    QByteArray key(crypto_secretbox_KEYBYTES, '\0');
    randombytes_buf(key.data(), size_t(key.size()));
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        qDebug() << "Khong tao duoc tep khoa" << path;
        return {};
    }
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (f.write(key) != key.size()) {
        qDebug() << "Khong ghi duoc tep khoa" << path;
        f.remove();
        return {};
    }
    return key;
}

const int kThoiHanKetNoi = 10;
const int kThoiHanDocGhi = 60;
int g_thoiHanKetNoi = kThoiHanKetNoi;
int g_thoiHanDocGhi = kThoiHanDocGhi;

bool coMa(const QSqlError &e, std::initializer_list<const char *> ma)
{
    const QString n = e.nativeErrorCode();
    for (const char *m : ma)
        if (n == QLatin1String(m))
            return true;
    return false;
}

// The last attempt to open each connection again that met a silent server: a second caller
// right after does not wait for the server once more.
struct LanMoHong
{
    QElapsedTimer luc;
    config_sqlconnect::KetQuaMoLai ketQua;
};
QHash<QString, LanMoHong> &lanMoHong()
{
    static QHash<QString, LanMoHong> h;
    return h;
}
const qint64 kGiuLanMoHongMs = 3000;

// The driver keeps its last error after a successful open: the one each connection had then,
// so that it is not taken for a new loss.
QHash<QString, QString> &loiCuKhiMo()
{
    static QHash<QString, QString> h;
    return h;
}

// The server's code of the last failure reported on each connection.
QHash<QString, QString> &maLoiCuoiCuaKetNoi()
{
    static QHash<QString, QString> h;
    return h;
}

// The real failure of each connection's last opening that failed (forgotten once it opens), and
// what its last reopen came to.
QHash<QString, QSqlError> &loiMoCuoi()
{
    static QHash<QString, QSqlError> h;
    return h;
}
QHash<QString, config_sqlconnect::KetQuaMoLai> &ketQuaMoCuoi()
{
    static QHash<QString, config_sqlconnect::KetQuaMoLai> h;
    return h;
}

// max_allowed_packet of each connection's session, read on its first use after it opened.
QHash<QString, qint64> &goiToiDaCuaKetNoi()
{
    static QHash<QString, qint64> h;
    return h;
}

// The openings of each connection so far.
QHash<QString, quint64> &lanMoCuaKetNoi()
{
    static QHash<QString, quint64> h;
    return h;
}

// What each connection opens with. The connection itself is left pointing at a socket that
// cannot exist, so that only moKetNoi opens it: Qt's own opening (QSqlDatabase::database(), a
// table model's constructor) would skip the session set-up, the count of openings and the
// re-read of the lists.
struct ThamSoMo
{
    QString host, user, pass, ten;
    int port = -1;
};
QHash<QString, ThamSoMo> &thamSoMo()
{
    static QHash<QString, ThamSoMo> h;
    return h;
}

const char kDauSocketKhoa[] = "/proc/self/qelvo-chi-mo-qua-chuong-trinh/";

QString socketKhoa(const QString &tenKetNoi)
{
    return QLatin1String(kDauSocketKhoa) + tenKetNoi;
}

bool laKhoa(const QSqlDatabase &db)
{
    return db.connectOptions().contains(QLatin1String(kDauSocketKhoa));
}

void khoa(QSqlDatabase &db)
{
    db.setHostName(QStringLiteral("localhost"));
    db.setPort(-1);
    db.setPassword(QString());
    db.setConnectOptions(QStringLiteral("UNIX_SOCKET=") + socketKhoa(db.connectionName()));
}

QString dauLoi(const QSqlError &e)
{
    return e.nativeErrorCode() + QLatin1Char('|') + e.text();
}

config_sqlconnect::KetQuaMoLai moLaiNgay(QSqlDatabase db)
{
    auto &hong = lanMoHong();
    const auto it = hong.constFind(db.connectionName());
    if (it != hong.constEnd() && it->luc.isValid() && it->luc.elapsed() < kGiuLanMoHongMs)
        return it->ketQua;
    // A statement run by what the closing below sets off (a model's reset) meets the same loss:
    // it fails, the connection is not opened twice at once.
    static QSet<QString> dangMoLai;
    if (dangMoLai.contains(db.connectionName()))
        return config_sqlconnect::KetQuaMoLai::KhongKetNoiDuoc;
    dangMoLai.insert(db.connectionName());
    struct Xong
    {
        QString ten;
        ~Xong() { dangMoLai.remove(ten); }
    } xong{db.connectionName()};
    DQConnection::quenCauLenh();
    MoHinhKetNoi::truocKhiDong(db);
    emit config_sqlconnect::trangThai()->truocKhiDong(db.connectionName());
    db.close();
    MoHinhKetNoi::sauKhiDong();
    QString loi;
    const bool macDinh = db.connectionName() == QLatin1String(QSqlDatabase::defaultConnection);
    if (config_sqlconnect::moKetNoi(db, &loi)) {
        hong.remove(db.connectionName());
        ketQuaMoCuoi().remove(db.connectionName());
        qDebug().noquote() << "Da mo lai ket noi" << db.connectionName();
        return config_sqlconnect::KetQuaMoLai::DaMoLai;
    }
    if (macDinh)
        config_sqlconnect::baoTrangThai(false);
    // Refused or unknown host: the server is not there. Accepted and then nothing within the
    // time limit: the server is there and does not answer.
    const QSqlError e = db.lastError();
    const QString t = e.text();
    const bool hetGio = t.contains(QLatin1String("handshake")) || t.contains(QLatin1String("(110)"))
                        || t.contains(QLatin1String("error: 110")) || t.contains(QLatin1String("timed out"),
                                                                                  Qt::CaseInsensitive);
    const auto kq = coMa(e, {"2002", "2003", "2005"}) && !hetGio ? config_sqlconnect::KetQuaMoLai::KhongKetNoiDuoc
                                                                 : config_sqlconnect::KetQuaMoLai::KhongTraLoi;
    ketQuaMoCuoi().insert(db.connectionName(), kq);
    // Only a silent server costs a wait worth sparing the next caller.
    if (kq == config_sqlconnect::KetQuaMoLai::KhongTraLoi) {
        LanMoHong &l = hong[db.connectionName()];
        l.luc.start();
        l.ketQua = kq;
    } else {
        hong.remove(db.connectionName());
    }
    return kq;
}

// Before a statement of the record layer: as before a list's read, the first of each pass of the
// event loop meets a connection lost while the program was idle with a round trip, and opens it
// again; then a closed one is opened.
bool moChoBanGhi(QSqlDatabase &db)
{
    MoHinhSql::kiemTraTruocKhiDoc(db);
    return config_sqlconnect::moKhiCan(db);
}

} // namespace

config_sqlconnect::config_sqlconnect(QObject *parent) : QObject(parent) {}

QString config_sqlconnect::tepCauHinh()
{
    return QStringLiteral("connect.conf");
}

QString config_sqlconnect::tepKhoa()
{
    const QString env = qEnvironmentVariable("QELVO_KEY_FILE");
    if (!env.isEmpty())
        return env;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/Qelvo/connect.key");
}

QString config_sqlconnect::encrypt(const QString &text) const
{
    const QByteArray key = docKhoa();
    if (key.isEmpty())
        return {};
    const QByteArray plain = text.toUtf8();
    QByteArray out(int(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES) + plain.size(), '\0');
    auto *nonce = reinterpret_cast<unsigned char *>(out.data());
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES,
                          reinterpret_cast<const unsigned char *>(plain.constData()),
                          size_t(plain.size()), nonce,
                          reinterpret_cast<const unsigned char *>(key.constData()));
    return QString::fromLatin1(out.toBase64());
}

QString config_sqlconnect::decrypt(const QString &text) const
{
    if (text.isEmpty())
        return {};
    const QByteArray key = docKhoa();
    if (key.isEmpty())
        return {};
    const QByteArray in = QByteArray::fromBase64(text.toLatin1());
    const int head = int(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES);
    if (in.size() < head)
        return {};
    QByteArray plain(in.size() - head, '\0');
    const auto *nonce = reinterpret_cast<const unsigned char *>(in.constData());
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char *>(plain.data()),
                                   nonce + crypto_secretbox_NONCEBYTES,
                                   size_t(in.size()) - crypto_secretbox_NONCEBYTES, nonce,
                                   reinterpret_cast<const unsigned char *>(key.constData())) != 0)
        return {};
    return QString::fromUtf8(plain);
}

void config_sqlconnect::datThoiHan(int ketNoiGiay, int docGhiGiay)
{
    g_thoiHanKetNoi = ketNoiGiay > 0 ? ketNoiGiay : kThoiHanKetNoi;
    g_thoiHanDocGhi = docGhiGiay > 0 ? docGhiGiay : kThoiHanDocGhi;
}

void config_sqlconnect::quenLanMoHong()
{
    lanMoHong().clear();
}

bool config_sqlconnect::laMatKetNoi(const QSqlError &e)
{
    // Client: no server on the socket or the port, handshake failed, server gone, lost during
    // a query, lost the handle; server: shutting down, connection killed, closed for
    // inactivity. Never a syntax or constraint error.
    return coMa(e, {"2002", "2003", "2012", "2006", "2013", "2055", "1053", "1927", "4031"});
}

config_sqlconnect::KetQuaMoLai config_sqlconnect::xuLyMatKetNoi(QSqlDatabase db, const QSqlError &e,
                                                                  const QString &cauLenh)
{
    if (!db.isValid())
        return KetQuaMoLai::KhongCan;
    maLoiCuoiCuaKetNoi().insert(db.connectionName(), e.nativeErrorCode());
    if (!laMatKetNoi(e))
        return KetQuaMoLai::KhongCan;
    qWarning().noquote() << "Mat ket noi co so du lieu:" << e.text() << "| cau lenh:" << cauLenh;
    // Inside a transaction the server has dropped the caller's work: the caller must fail,
    // not go on in autocommit on a new connection.
    if (GiaoDich::coGiaoDich(db.connectionName()))
        return KetQuaMoLai::KhongCan;
    return moLaiNgay(db);
}

QString config_sqlconnect::ghiChuSauLoi(QSqlDatabase db, const QSqlError &e, const QString &cauLenh)
{
    return ghiChu(xuLyMatKetNoi(db, e, cauLenh));
}

QString config_sqlconnect::chuSauLoi(QSqlDatabase db, const QSqlError &e, const QString &cauLenh)
{
    return chuLoiCsdl(QString(), e, ghiChuSauLoi(db, e, cauLenh));
}

QString config_sqlconnect::ghiChu(KetQuaMoLai k)
{
    switch (k) {
    case KetQuaMoLai::DaMoLai:
        return DQConnection::ghiChuMoLai();
    case KetQuaMoLai::KhongTraLoi:
        return QStringLiteral("Máy chủ cơ sở dữ liệu không trả lời. Hãy kiểm tra máy chủ và đường mạng "
                              "(hoặc báo người quản trị), rồi thử lại.");
    case KetQuaMoLai::KhongKetNoiDuoc:
        return QStringLiteral("Không kết nối được máy chủ cơ sở dữ liệu. Hãy kiểm tra máy chủ đã chạy "
                              "và đường mạng, rồi thử lại.");
    case KetQuaMoLai::KhongCan:
        break;
    }
    return QString();
}

config_sqlconnect::KetQuaMoLai config_sqlconnect::damBaoKetNoi(QSqlDatabase db)
{
    if (!db.isValid() || GiaoDich::coGiaoDich(db.connectionName()))
        return KetQuaMoLai::KhongCan;
    const QSqlError e = db.lastError();
    if (db.isOpen() && (!laMatKetNoi(e) || loiCuKhiMo().value(db.connectionName()) == dauLoi(e)))
        return KetQuaMoLai::KhongCan;
    return moLaiNgay(db);
}

QSqlError config_sqlconnect::loiThat(const QSqlError &e)
{
    const QString chu = e.text();
    const int o = chu.indexOf(QLatin1String(kDauSocketKhoa));
    if (o < 0)
        return e;
    // The client library cuts the socket's path, and so the connection's name, short.
    QString ten = chu.mid(o + int(qstrlen(kDauSocketKhoa)));
    const int het = ten.indexOf(QLatin1Char('\''));
    if (het >= 0)
        ten.truncate(het);
    QString chon;
    for (auto it = loiMoCuoi().cbegin(); it != loiMoCuoi().cend(); ++it)
        if (!ten.isEmpty() && it.key().startsWith(ten) && (chon.isEmpty() || it.key() == ten))
            chon = it.key();
    if (!chon.isEmpty())
        return loiMoCuoi().value(chon);
    return QSqlError(QString(), QStringLiteral("Chưa kết nối cơ sở dữ liệu"), QSqlError::ConnectionError,
                     e.nativeErrorCode());
}

QString config_sqlconnect::chuChuaMo(const QSqlDatabase &db)
{
    const KetQuaMoLai kq = ketQuaMoCuoi().value(db.connectionName(), KetQuaMoLai::KhongKetNoiDuoc);
    QSqlError e = db.lastError();
    if (!e.isValid())
        e = loiMoCuoi().value(db.connectionName());
    if (!e.isValid())
        e = QSqlError(QString(), QStringLiteral("Chưa kết nối cơ sở dữ liệu"), QSqlError::ConnectionError);
    return chuLoiCsdl(QString(), e, ghiChu(kq));
}

bool config_sqlconnect::moKhiCan(QSqlDatabase &db)
{
    damBaoKetNoi(db);
    return db.isOpen();
}

bool config_sqlconnect::chayLai(QSqlDatabase db, QSqlQuery *q, const QString &sql, const QVariantList &giaTri,
                                QString *loi)
{
    LenhGiu l(db);
    l.setForwardOnly(q->isForwardOnly());
    l.datLapLai(true);
    bool ok = l.prepare(sql);
    if (ok) {
        for (int i = 0; i < giaTri.size(); ++i)
            l.bindValue(i, giaTri.at(i));
        ok = l.exec();
    }
    *q = l;
    if (ok)
        return true;
    qWarning().noquote() << "Loi cau lenh:" << l.loi() << "|" << sql;
    if (loi)
        *loi = l.loi();
    return false;
}

bool config_sqlconnect::moKetNoi(QSqlDatabase &db, QString *loi)
{
    // The parameters set on a connection not opened here yet are the ones it keeps.
    ThamSoMo &t = thamSoMo()[db.connectionName()];
    if (!laKhoa(db)) {
        t.host = db.hostName();
        t.port = db.port();
        t.user = db.userName();
        t.pass = db.password();
        t.ten = db.databaseName();
    }
    db.setHostName(t.host);
    db.setPort(t.port);
    db.setUserName(t.user);
    db.setPassword(t.pass);
    db.setDatabaseName(t.ten);
    // A server that accepts and never answers must not hold the caller for ever. A statement
    // that meets it is followed by one attempt to open the connection again: the two together
    // stay within the read and write limit.
    db.setConnectOptions(QStringLiteral("CLIENT_FOUND_ROWS=1;MYSQL_OPT_CONNECT_TIMEOUT=%1;"
                                        "MYSQL_OPT_READ_TIMEOUT=%2;MYSQL_OPT_WRITE_TIMEOUT=%2")
                             .arg(g_thoiHanKetNoi)
                             .arg(qMax(1, g_thoiHanDocGhi - g_thoiHanKetNoi)));
    DQConnection::datXuLyLoi(&config_sqlconnect::chuSauLoi);
    DQConnection::datMoLai(&moChoBanGhi);
    DQConnection::datChuChuaMo(&config_sqlconnect::chuChuaMo);
    // A new opening: statements kept for the last one are dropped.
    DQConnection::quenCauLenh();
    // open() closes an open connection first: the rows read from it go over to copies.
    if (db.isOpen())
        MoHinhKetNoi::truocKhiDong(db);
    const bool mo = db.open();
    khoa(db);
    MoHinhKetNoi::sauKhiDong();
    if (!mo) {
        loiMoCuoi().insert(db.connectionName(), db.lastError());
        if (loi)
            *loi = db.lastError().text();
        qWarning() << "Khong the ket noi co so du lieu:" << db.lastError().text();
        return false;
    }
    QSqlQuery q(db);
    // Every session refuses what does not fit a column (a NULL code, a text too long) on every
    // insert path, whatever the server's own mode; its other flags stay.
    const char *const lenh[] = {
        "SET NAMES utf8mb4 COLLATE utf8mb4_unicode_ci",
        "SET SESSION sql_mode = IF(FIND_IN_SET('STRICT_TRANS_TABLES', @@SESSION.sql_mode), @@SESSION.sql_mode, "
        "CONCAT_WS(',', NULLIF(@@SESSION.sql_mode, ''), 'STRICT_TRANS_TABLES'))",
    };
    for (const char *l : lenh) {
        if (!q.exec(QLatin1String(l))) {
            loiMoCuoi().insert(db.connectionName(), q.lastError());
            if (loi)
                *loi = q.lastError().text();
            qWarning() << "Thiet lap phien:" << q.lastError().text();
            db.close();
            return false;
        }
    }
    // The packet limit of this opening is read when first needed.
    goiToiDaCuaKetNoi().remove(db.connectionName());
    ++lanMoCuaKetNoi()[db.connectionName()];
    loiMoCuoi().remove(db.connectionName());
    loiCuKhiMo().insert(db.connectionName(), dauLoi(db.lastError()));
    if (db.connectionName() == QLatin1String(QSqlDatabase::defaultConnection))
        baoTrangThai(true);
    MoHinhKetNoi::sauKhiMo(db);
    return true;
}

config_sqlconnect::ThamSoKetNoi config_sqlconnect::thamSo(const QSqlDatabase &db)
{
    ThamSoKetNoi k;
    if (!laKhoa(db)) {
        k.host = db.hostName();
        k.port = db.port();
        k.user = db.userName();
        k.tenCsdl = db.databaseName();
        return k;
    }
    const ThamSoMo t = thamSoMo().value(db.connectionName());
    k.host = t.host;
    k.port = t.port;
    k.user = t.user;
    k.tenCsdl = t.ten;
    return k;
}

void config_sqlconnect::datCong(QSqlDatabase &db, int cong)
{
    if (laKhoa(db))
        thamSoMo()[db.connectionName()].port = cong;
    else
        db.setPort(cong);
}

void config_sqlconnect::chepThamSo(const QSqlDatabase &goc, QSqlDatabase &db)
{
    const ThamSoMo t = laKhoa(goc) ? thamSoMo().value(goc.connectionName())
                                   : ThamSoMo{goc.hostName(), goc.userName(), goc.password(), goc.databaseName(),
                                              goc.port()};
    const ThamSoMo cu = laKhoa(db) ? thamSoMo().value(db.connectionName())
                                   : ThamSoMo{db.hostName(), db.userName(), db.password(), db.databaseName(), db.port()};
    if (cu.host == t.host && cu.port == t.port && cu.user == t.user && cu.pass == t.pass && cu.ten == t.ten)
        return;
    if (db.isOpen()) {
        MoHinhKetNoi::truocKhiDong(db);
        db.close();
        MoHinhKetNoi::sauKhiDong();
    }
    thamSoMo().insert(db.connectionName(), t);
    khoa(db);
}

QSqlDatabase config_sqlconnect::ketNoiCua(const QSqlQuery &q)
{
    if (!q.driver())
        return {};
    for (const QString &ten : QSqlDatabase::connectionNames()) {
        QSqlDatabase db = QSqlDatabase::database(ten, false);
        if (db.driver() == q.driver())
            return db;
    }
    return {};
}

quint64 config_sqlconnect::lanMo(const QSqlDatabase &db)
{
    return lanMoCuaKetNoi().value(db.connectionName());
}

QString config_sqlconnect::maLoiCuoi(const QSqlDatabase &db)
{
    return maLoiCuoiCuaKetNoi().value(db.connectionName());
}

void config_sqlconnect::xoaMaLoiCuoi(const QSqlDatabase &db)
{
    maLoiCuoiCuaKetNoi().remove(db.connectionName());
}

qint64 config_sqlconnect::goiToiDa(const QSqlDatabase &db)
{
    const auto it = goiToiDaCuaKetNoi().constFind(db.connectionName());
    if (it != goiToiDaCuaKetNoi().constEnd() && it.value() > 0)
        return it.value();
    // Asked once for each opening.
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT @@SESSION.max_allowed_packet")) || !q.next())
        return 0;
    goiToiDaCuaKetNoi().insert(db.connectionName(), q.value(0).toLongLong());
    return q.value(0).toLongLong();
}

bool config_sqlconnect::kiemTraKetNoi(QSqlDatabase db, QString *loi)
{
    if (!db.isValid()) {
        if (loi)
            *loi = QStringLiteral("Chưa kết nối cơ sở dữ liệu");
        return false;
    }
    // Inside a transaction the caller's own statements will say how the connection stands.
    if (GiaoDich::coGiaoDich(db.connectionName()))
        return true;
    KetQuaMoLai kq = damBaoKetNoi(db);
    QSqlError e = db.lastError();
    if (db.isOpen()) {
        QSqlQuery q(db);
        if (q.exec(QStringLiteral("DO 1")))
            return true;
        e = q.lastError();
        kq = xuLyMatKetNoi(db, e, QStringLiteral("DO 1"));
        if (kq == KetQuaMoLai::DaMoLai)
            return true;
        if (kq == KetQuaMoLai::KhongCan && !laMatKetNoi(e)) {
            // Answered, with a refusal: the connection itself is there.
            return true;
        }
    }
    if (kq == KetQuaMoLai::KhongCan)
        kq = KetQuaMoLai::KhongKetNoiDuoc;
    if (loi)
        *loi = chuLoiCsdl(QString(), e, ghiChu(kq));
    if (db.connectionName() == QLatin1String(QSqlDatabase::defaultConnection))
        baoTrangThai(false);
    return false;
}

config_sqlconnect *config_sqlconnect::trangThai()
{
    static config_sqlconnect *t = new config_sqlconnect;
    return t;
}

void config_sqlconnect::baoTrangThai(bool coKetNoi)
{
    emit trangThai()->trangThaiKetNoi(coKetNoi);
}

QSqlDatabase config_sqlconnect::moKetNoi(const QString &tenKetNoi, const QString &ip,
                                         const QString &user, const QString &pass,
                                         const QString &tenCsdl, QString *loi)
{
    QSqlDatabase db = QSqlDatabase::contains(tenKetNoi)
                          ? QSqlDatabase::database(tenKetNoi, false)
                          : QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), tenKetNoi);
    if (db.isOpen()) {
        MoHinhKetNoi::truocKhiDong(db);
        db.close();
        MoHinhKetNoi::sauKhiDong();
    }
    QString host = ip.trimmed();
    int port = -1;
    const int colon = host.lastIndexOf(QLatin1Char(':'));
    if (colon > 0) {
        bool ok = false;
        const int p = host.mid(colon + 1).toInt(&ok);
        if (ok) {
            port = p;
            host = host.left(colon);
        }
    }
    db.setConnectOptions(QString());
    db.setHostName(host);
    db.setPort(port);
    db.setUserName(user);
    db.setPassword(pass);
    db.setDatabaseName(tenCsdl);
    moKetNoi(db, loi);
    return db;
}

bool config_sqlconnect::connectsql()
{
    if (!QFile::exists(tepCauHinh())) {
        qDebug() << "Khong tim thay" << tepCauHinh();
        return false;
    }
    QString ip, user, pass, name;
    // Optional: seconds a statement may wait for the server's answer.
    int docGhi = 0;
    docCauHinh(tepCauHinh(), &ip, &user, &pass, &name, &docGhi);
    if (docGhi > 0)
        datThoiHan(g_thoiHanKetNoi, docGhi);
    if (ip.isEmpty() || user.isEmpty()) {
        qDebug() << "connect.conf khong doc duoc (thieu hoac sai khoa)";
        return false;
    }
    db = moKetNoi(QLatin1String(QSqlDatabase::defaultConnection), ip, user, pass, name);
    return db.isOpen();
}

bool config_sqlconnect::luuCauHinh(const QString &path, const QString &ip, const QString &user,
                                   const QString &pass, const QString &tenCsdl, QString *loi) const
{
    const QString eip = encrypt(ip), euser = encrypt(user), epass = encrypt(pass);
    if (eip.isEmpty() || euser.isEmpty() || epass.isEmpty()) {
        if (loi)
            *loi = QStringLiteral("Không có khóa mã hóa (%1)").arg(tepKhoa());
        return false;
    }
    QSettings s(path, QSettings::IniFormat);
    s.beginGroup(QStringLiteral("Default"));
    s.setValue(QStringLiteral("ip"), eip);
    s.setValue(QStringLiteral("user"), euser);
    s.setValue(QStringLiteral("pass"), epass);
    s.setValue(QStringLiteral("db"), tenCsdl);
    s.endGroup();
    s.sync();
    if (s.status() != QSettings::NoError) {
        if (loi)
            *loi = QStringLiteral("Không ghi được %1").arg(QFileInfo(path).absoluteFilePath());
        return false;
    }
    return true;
}

void config_sqlconnect::docCauHinh(const QString &path, QString *ip, QString *user, QString *pass,
                                   QString *tenCsdl, int *thoiHanDoc) const
{
    QSettings s(path, QSettings::IniFormat);
    s.beginGroup(QStringLiteral("Default"));
    auto doc = [&](const char *key) {
        return decrypt(QString::fromUtf8(s.value(QLatin1String(key)).toByteArray()));
    };
    *ip = doc("ip");
    *user = doc("user");
    *pass = doc("pass");
    *tenCsdl = s.value(QStringLiteral("db")).toString();
    if (thoiHanDoc)
        *thoiHanDoc = s.value(QStringLiteral("thoi_han_doc"), 0).toInt();
}
