#ifndef LENHMYSQL_H
#define LENHMYSQL_H

#include <QVector>
#include <functional>

class QSqlDatabase;
class QSqlError;
class QString;
class QVariant;

// Statements of many bound values run through the client library of the connection itself.
// QSqlQuery parses the text for names and keeps a name and an index list for every bound value,
// which for a multi-row INSERT of thousands of values costs more than sending it. The values go
// as Qt's MySQL driver sends them, and a failure is reported as it reports one.

// The connection is Qt's MySQL driver's, and that driver's plugin runs on libmariadb of the
// version this program is built for (checked at run time; the client functions called are the
// plugin's own). Otherwise the handle is not ours to use: go through QSqlQuery.
bool laKetNoiMySql(const QSqlDatabase &db);

// lenh with its positional values, on a connection of laKetNoiMySql(); false with *loi set.
bool chayLenhMySql(const QSqlDatabase &db, const QString &lenh, const QVector<const QVariant *> &giaTri,
                   QSqlError *loi);

enum class KetQuaLenh { Xong, Loi, KhongCo };

// soDong rows of the one-row INSERT lenh (soCot placeholders) sent together as one array of
// values (libmariadb's bulk execution), on a connection of laKetNoiMySql() to a MariaDB server,
// the only one that takes arrays: the server neither parses nor describes a placeholder per value. o(row, column) is the value, or nullptr for the column's default.
// KhongCo (nothing sent) where the server takes no arrays or a column's values are of
// different kinds: the caller then sends rows of values.
KetQuaLenh chenMangMySql(const QSqlDatabase &db, const QString &lenh, int soDong, int soCot,
                         const std::function<const QVariant *(int, int)> &o, QSqlError *loi);

#endif
