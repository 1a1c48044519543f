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
    // Prepares an already added connection the same way before it opens.
    static bool moKetNoi(QSqlDatabase &db, QString *loi = nullptr);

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
