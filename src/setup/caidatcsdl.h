#ifndef CAIDATCSDL_H
#define CAIDATCSDL_H

#include <QSqlDatabase>
#include <QStringList>
#include <functional>

// Creates or upgrades a database from db/schema, db/seed (and db/demo), and sets up the
// administrator. The setup tool and the test fixture both go through here.
class CaiDatCsdl
{
public:
    explicit CaiDatCsdl(const QSqlDatabase &db);

    // The db/ folder: $QELVO_DB_SOURCE_DIR, else "db" beside the executable, else the source tree.
    static QString thuMucMacDinh();

    // Creates the database on the server (dropping it first when asked) and opens the
    // application's default connection on it. *khongToiMayChu tells a server that did not answer.
    static bool taoVaMo(const QString &ip, const QString &user, const QString &pass, const QString &name,
                        bool xoaTruoc, QString *loi, bool *khongToiMayChu = nullptr);

    // CREATE DATABASE IF NOT EXISTS on the connection (opened without a database).
    bool taoCsdl(const QString &name);
    bool xoaCsdl(const QString &name);

    // Applies, in name order, every file of schema/ then seed/ (then demo/) not applied before.
    bool apDung(const QString &thuMuc, bool demo = false);
    bool apDungTep(const QString &path, const QString &key);
    // The files (as "schema/NN_name.sql") the last apDung applied, in order.
    QStringList daApDung() const { return m_daApDung; }

    // Splits a script into statements; understands DELIMITER lines, quotes and comments.
    static QStringList tachLenh(const QString &sql);

    // The group "Quản trị hệ thống" granting every code and the account in it.
    // An existing account keeps its password unless resetPassword is true.
    bool taoQuanTri(const QString &user, const QString &password, bool resetPassword, bool *daCo = nullptr);

    // Gives every account stored without a password (the demo staff) one from taoMatKhau;
    // *daCap receives (user, password) for each, to be shown once.
    bool capMatKhauTaiKhoanTrong(const std::function<QString()> &taoMatKhau,
                                 QList<QPair<QString, QString>> *daCap);


    QString loi() const { return m_loi; }

private:
    bool chay(const QString &sql);
    // Drops the connection's database and creates it empty again, keeping m_loi.
    bool lamRong();
    QSqlDatabase m_db;
    QString m_loi;
    QStringList m_daApDung;
};

#endif
