#ifndef LENHGIU_H
#define LENHGIU_H

#include "config_sqlconnect.h"

#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariantList>

// A prepared statement that a form or a record keeps between uses. It belongs to one opening
// of its connection: prepare() and exec() make sure of the connection first, and a statement
// prepared on an earlier opening (config_sqlconnect::lanMo moved, or another client handle) is
// prepared afresh, with its bound values, before it runs. A failure goes through
// config_sqlconnect::xuLyMatKetNoi, so that a lost connection is opened again; a read (SELECT)
// that met the loss then runs once more, any other statement is reported, not repeated (unless
// datLapLai says it is safe). Every statement the program repeats after a reopen runs here.
class LenhGiu : public QSqlQuery
{
public:
    // On the default connection.
    LenhGiu();
    explicit LenhGiu(const QSqlDatabase &db);
    // A statement made elsewhere on one of the connections; it is prepared again by prepare().
    LenhGiu &operator=(const QSqlQuery &q);

    bool prepare(const QString &sql);
    bool exec();
    bool exec(const QString &sql);
    void bindValue(const QString &placeholder, const QVariant &val, QSql::ParamType type = QSql::In);
    void bindValue(int pos, const QVariant &val, QSql::ParamType type = QSql::In);
    void addBindValue(const QVariant &val, QSql::ParamType type = QSql::In);

    // The statement is safe to repeat (a write of the same values in autocommit): it runs once
    // more after a reopen, as a read does.
    void datLapLai(bool coThe) { m_lapLai = coThe; }

    // The values a statement was run with, in the order of its places, a name used twice given
    // twice (Qt's boundValues() is a map by name).
    static QVariantList giaTriCua(const QSqlQuery &q);

    // What became of the connection at the last failure (KhongCan when it was not lost).
    config_sqlconnect::KetQuaMoLai ketQua() const { return m_ketQua; }
    // The last failure as a message says it: the reason, what to do, the server's text.
    QString loi(const QString &truoc = QString()) const;

private:
    QSqlDatabase ketNoi() const;
    // True when the statement was prepared on the opening the connection has now.
    bool conMoi(const QSqlDatabase &db) const;
    bool soanLai(const QSqlDatabase &db);
    void ganLai();
    void baoLoi(const QSqlDatabase &db, const QString &sql);

    QString m_tenKetNoi;
    QString m_sql;                      // the statement of the last prepare()
    quint64 m_lan = 0;                  // the opening it was prepared on
    const void *m_handle = nullptr;
    // The values bound since prepare(), by position (added ones too) and by name.
    QHash<int, QPair<QVariant, QSql::ParamType>> m_theoViTri;
    QHash<QString, QPair<QVariant, QSql::ParamType>> m_theoTen;
    int m_soThem = 0;                   // the position of the next added value
    bool m_lapLai = false;
    config_sqlconnect::KetQuaMoLai m_ketQua = config_sqlconnect::KetQuaMoLai::KhongCan;
};

#endif
