#ifndef DQCONNECTION_H
#define DQCONNECTION_H

#include <QSqlDatabase>
#include <QString>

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

private:
    QString m_loi;
};

#endif
