#ifndef LENHMYSQL_H
#define LENHMYSQL_H

#include <QVector>
#include <functional>

class QSqlDatabase;
class QSqlError;
class QString;
class QStringList;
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

// The SELECT lenh with its positional values, read a row at a time as the server sends it, on a
// connection of laKetNoiMySql(): the client library keeps one row, not the whole result first.
// cot gets the column names once; dong gets each row, its values as Qt's MySQL driver gives
// them, with the bytes of the values sent as text; a false from dong stops the read (the rest of
// the result is read and dropped). KhongCo when the connection is not such a one.
KetQuaLenh docTungDongMySql(const QSqlDatabase &db, const QString &lenh, const QVector<const QVariant *> &giaTri,
                            const std::function<void(const QStringList &)> &cot,
                            const std::function<bool(const QVector<QVariant> &, qint64)> &dong, QSqlError *loi);

// The names of the columns of lenh (soGiaTri placeholders), as the server describes it when it
// prepares it, without running it; false with *loi set when the server refuses it, and false
// with *loi untouched on a connection not of laKetNoiMySql().
bool cotCuaLenhMySql(const QSqlDatabase &db, const QString &lenh, int soGiaTri, QStringList *ten, QSqlError *loi);

#endif
