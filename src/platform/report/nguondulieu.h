#ifndef NGUONDULIEU_H
#define NGUONDULIEU_H

#include <QHash>
#include <QSqlDatabase>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>

namespace LimeReport {

// The rows of one data source, read whole.
struct BangDuLieu
{
    QStringList cot;
    QVector<QVector<QVariant>> dong;
    // Column by name, ignoring case as the server does; -1 when absent.
    int cotCua(const QString &ten) const;

private:
    friend bool chayNguon(QSqlDatabase, const QString &, const QString &,
                          const std::function<QVariant(const QString &)> &, BangDuLieu *, QString *);
    QHash<QString, int> m_chiSo;
};

// Checks that sql is a single SELECT, with no named lock function and no ":=" outside its
// literals and comments, and turns each $V{name} outside quotes into a "?"
// placeholder; tenBien receives the names in placeholder order.
bool chuanBiSelect(const QString &sql, QString *cauLenh, QStringList *tenBien, QString *loi);

// The setting (seconds, 30 by default) that bounds one data source's statements together, its
// measure's and its run's; it must stay below the connection's read timeout.
constexpr const char *KHOA_THOI_GIAN_CHAY = "BaoCao/thoiGianChayToiDa";
double thoiGianChayToiDa();

// What one data source may bring into the program: rows (the server sends no more than one
// past it) and the bytes its values take here, so that a template whose source returns
// millions of rows stops with a message instead of filling the memory.
constexpr int DONG_NGUON_TOI_DA = 100000;
constexpr qint64 BYTE_NGUON_TOI_DA = qint64(128) * 1024 * 1024;

// Runs the SELECT of a data source on db with its variables bound as values, inside a
// read-only transaction of the session and under thoiGianChayToiDa(), and reads every row;
// false, saying so, past DONG_NGUON_TOI_DA rows or BYTE_NGUON_TOI_DA bytes, which the server's
// measure finds before the run and the read finds as the rows come.
bool chayNguon(QSqlDatabase db, const QString &ten, const QString &sql,
               const std::function<QVariant(const QString &)> &layBien, BangDuLieu *ra, QString *loi);

} // namespace LimeReport

#endif
