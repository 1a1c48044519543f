#ifndef DQCONNECTION_H
#define DQCONNECTION_H

#include <QSqlDatabase>
#include <QString>

class QSqlError;

// The connection every model reads and writes through. The program opens it once at start
// on its default connection; until then the layer uses the default connection too.
class DQConnection
{
public:
    DQConnection() = default;

    // False (with lastError()) when db is not valid or not open.
    bool open(const QSqlDatabase &db = QSqlDatabase::database());
    bool isOpen() const;
    // Releases the layer's prepared statements; the connection itself stays open.
    void close();
    QSqlDatabase database() const;
    QString lastError() const { return m_loi; }

    // Told of every failed statement of the layer, with its connection and text; returns the
    // failure text (saying, with ghiChuMoLai(), when it opened the connection again; the
    // statement is not repeated). Without a handler the text is the driver's.
    using XuLyLoi = QString (*)(QSqlDatabase db, const QSqlError &e, const QString &cauLenh);
    static void datXuLyLoi(XuLyLoi f);
    // Asked before a statement is prepared: opens the connection again when it is closed or
    // was lost; true when it is open.
    using MoLai = bool (*)(QSqlDatabase &db);
    static void datMoLai(MoLai f);
    // The failure text of a connection that is still not open after that; without one the
    // driver's text.
    using ChuChuaMo = QString (*)(const QSqlDatabase &db);
    static void datChuChuaMo(ChuChuaMo f);
    // Forgets the kept statements; call before the connection is closed and opened again.
    static void quenCauLenh();
    // The line added to a failure text when the handler opened the connection again.
    static QString ghiChuMoLai();

    // Which opening of a connection a prepared statement belongs to: the client handle, and
    // how many times the layer forgot its statements (a handle opened again may get the old
    // address). A statement kept anywhere is dropped once this changes, as the layer's are.
    struct DauKetNoi
    {
        const void *handle = nullptr;
        quint64 lan = 0;
        bool operator==(const DauKetNoi &o) const { return handle == o.handle && lan == o.lan; }
        bool operator!=(const DauKetNoi &o) const { return !(*this == o); }
    };
    static DauKetNoi dauKetNoi(const QSqlDatabase &db);

private:
    QString m_loi;
};

#endif
