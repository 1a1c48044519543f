#ifndef CONFIG_SQLCONNECT_H
#define CONFIG_SQLCONNECT_H

#include <QObject>
#include <QSqlDatabase>

// Connection settings (connect.conf) and the one place where connections are opened.
class config_sqlconnect : public QObject
{
    Q_OBJECT
public:
    explicit config_sqlconnect(QObject *parent = nullptr);

    // Reads connect.conf in the working folder and opens the default connection.
    bool connectsql();

    // Reversible encoding of the ip, user and pass values of connect.conf.
    QString encrypt(const QString &text) const;
    QString decrypt(const QString &text) const;

    // The default connection after a successful connectsql().
    QSqlDatabase db;

    // Opens (or re-opens) the named connection with utf8mb4 and CLIENT_FOUND_ROWS.
    // ip is "host" or "host:port". On failure the driver's text goes to *loi.
    static QSqlDatabase moKetNoi(const QString &tenKetNoi, const QString &ip,
                                 const QString &user, const QString &pass,
                                 const QString &tenCsdl, QString *loi = nullptr);
    // Prepares an already added connection the same way before it opens: connect, read
    // and write timeouts, then the session settings.
    static bool moKetNoi(QSqlDatabase &db, QString *loi = nullptr);

    // Timeouts in seconds of every connection opened from now on (connect about 10 s; read
    // and write long enough for the largest report). Tests shorten them; 0 is the default.
    static void datThoiHan(int ketNoiGiay, int docGhiGiay);

    // True when the error says the connection to the server is gone.
    static bool laMatKetNoi(const QSqlError &e);
    // After a statement failed: when the connection was lost and no transaction is open on
    // it, opens it again with its session settings and reports the statement that met the
    // loss. The statement is not repeated. True when the connection was opened again.
    static bool moLaiKhiMatKetNoi(QSqlDatabase db, const QSqlError &e, const QString &cauLenh);

    // Reads the settings file; a value that does not decrypt (or is missing) reads as empty.
    void docCauHinh(const QString &path, QString *ip, QString *user, QString *pass, QString *tenCsdl) const;
    // Writes the settings file: ip, user and pass encrypted, db plain. False (with *loi) when
    // the values cannot be encrypted or the file cannot be written.
    bool luuCauHinh(const QString &path, const QString &ip, const QString &user,
                    const QString &pass, const QString &tenCsdl, QString *loi = nullptr) const;

    static QString tepCauHinh();   // "connect.conf"
    static QString tepKhoa();      // the key file of the stored values
};

#endif
