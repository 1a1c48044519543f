#ifndef DQNOIBO_H
#define DQNOIBO_H

// Inner helpers of the object-relational layer; not for use outside src/platform/dquest.

#include "dqmodelmetainfo.h"

#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QVector>

class QSqlDriver;
class QSqlError;

namespace dqnoibo {

// A plain SQL identifier (letters, digits, '_', '$', not starting with a digit), optionally
// qualified once with '.'.
bool tenHopLe(const QString &ten);
// The identifier quoted by the driver, each part on its own; empty when not allowed.
QString tenSql(const QSqlDriver *driver, const QString &ten);

// Values as the driver binds them best (float to double, narrow integers to 64 bits,
// bool to 0/1); text stays text, composed (NFC).
QVariant chuanHoa(const QVariant &v);

// The connection the layer works on: the one given to DQConnection::open, else the default.
QSqlDatabase csdl();

// One prepared statement taken from the layer's pool for the time of one operation;
// the destructor hands it back for the next run of the same text.
class CauLenh
{
public:
    explicit CauLenh(const QString &sql);
    // Kept under (lop, mat) instead of its text: a model class's statement for one set of
    // fields is found without building or hashing the text.
    CauLenh(const QString &sql, const void *lop, quint64 mat);
    ~CauLenh();
    CauLenh(const CauLenh &) = delete;
    CauLenh &operator=(const CauLenh &) = delete;

    bool chay(const QVariantList &binds, QString *loi);
    QSqlQuery &q() { return m_q; }

private:
    bool chuanBi(QString *loi);
    // The failure text, after the connection's handler has seen the error.
    void baoLoi(const QSqlError &e, QString *loi);
    QString m_sql;
    QSqlDatabase m_db;
    QSqlQuery m_q;
    bool m_tuKho = false;
    bool m_daChuanBi = false;
    const void *m_lop = nullptr;
    quint64 m_mat = 0;
};

// The fields of one model class and the SQL pieces made from them on first use.
struct DanhSachTruong
{
    QList<DQModelMetaInfoField> truong;   // the whole list, base key entry included
    QVector<int> cot;                     // entries that are table columns, in list order
    QHash<QString, int> viTri;            // column name -> entry
    int phienBan = -1;                    // index into cot of the version column, or -1

    // Made by lap(): the quoted table, the quoted columns (parallel to cot) and
    // "SELECT <columns> FROM <table>".
    bool daLap = false;
    QString loiLap;
    QString bang;
    QStringList tenCot;
    QString chonTu;
    // INSERT texts by the mask of the columns set (bit k: cot k), made on first use.
    QHash<quint64, QString> sqlThem;
    bool lap(const QSqlDriver *driver, const QString &table, QString *loi);
};

// Forgets every kept statement (DQConnection::open and close).
void xoaKho();

} // namespace dqnoibo

#endif
