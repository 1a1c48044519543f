#include "config_sqlconnect.h"
#include "dqconnection.h"
#include "giaodich.h"

#include <QDebug>
#include <QDir>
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
const int kThoiHanDocGhi = 600;
int g_thoiHanKetNoi = kThoiHanKetNoi;
int g_thoiHanDocGhi = kThoiHanDocGhi;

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

bool config_sqlconnect::laMatKetNoi(const QSqlError &e)
{
    // Client: server gone, lost during a query, lost the handle; server: connection killed,
    // closed for inactivity.
    static const char *const ma[] = {"2006", "2013", "2055", "1927", "4031"};
    const QString n = e.nativeErrorCode();
    for (const char *m : ma)
        if (n == QLatin1String(m))
            return true;
    return false;
}

bool config_sqlconnect::moLaiKhiMatKetNoi(QSqlDatabase db, const QSqlError &e, const QString &cauLenh)
{
    if (!db.isValid() || !laMatKetNoi(e))
        return false;
    qWarning().noquote() << "Mat ket noi co so du lieu:" << e.text() << "| cau lenh:" << cauLenh;
    // Inside a transaction the server has dropped the caller's work: the caller must fail,
    // not go on in autocommit on a new connection.
    if (GiaoDich::coGiaoDich(db.connectionName()))
        return false;
    DQConnection::quenCauLenh();
    db.close();
    QString loi;
    if (!moKetNoi(db, &loi))
        return false;
    qWarning().noquote() << "Da mo lai ket noi" << db.connectionName();
    return true;
}

bool config_sqlconnect::moKetNoi(QSqlDatabase &db, QString *loi)
{
    // A server that accepts and never answers must not hold the caller for ever.
    db.setConnectOptions(QStringLiteral("CLIENT_FOUND_ROWS=1;MYSQL_OPT_CONNECT_TIMEOUT=%1;"
                                        "MYSQL_OPT_READ_TIMEOUT=%2;MYSQL_OPT_WRITE_TIMEOUT=%2")
                             .arg(g_thoiHanKetNoi)
                             .arg(g_thoiHanDocGhi));
    DQConnection::datXuLyLoi(&config_sqlconnect::moLaiKhiMatKetNoi);
    if (!db.open()) {
        if (loi)
            *loi = db.lastError().text();
        qWarning() << "Khong the ket noi co so du lieu:" << db.lastError().text();
        return false;
    }
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SET NAMES utf8mb4 COLLATE utf8mb4_unicode_ci"))) {
        if (loi)
            *loi = q.lastError().text();
        qWarning() << "SET NAMES:" << q.lastError().text();
        db.close();
        return false;
    }
    return true;
}

QSqlDatabase config_sqlconnect::moKetNoi(const QString &tenKetNoi, const QString &ip,
                                         const QString &user, const QString &pass,
                                         const QString &tenCsdl, QString *loi)
{
    QSqlDatabase db = QSqlDatabase::contains(tenKetNoi)
                          ? QSqlDatabase::database(tenKetNoi, false)
                          : QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), tenKetNoi);
    if (db.isOpen())
        db.close();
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
    docCauHinh(tepCauHinh(), &ip, &user, &pass, &name);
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
                                   QString *tenCsdl) const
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
}
