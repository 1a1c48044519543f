#ifndef GIAODICH_H
#define GIAODICH_H

#include <QSqlDatabase>
#include <QString>

// One database transaction: opened by moDau(), rolled back in the destructor unless
// xacNhan() committed it. A save reads "open, write, commit":
//     GiaoDich gd;
//     if (!gd.moDau()) return baoLoi(gd.loi());
//     ... statements ...
//     if (!gd.xacNhan()) return baoLoi(gd.loi());
class GiaoDich
{
public:
    explicit GiaoDich(QSqlDatabase db = QSqlDatabase::database());
    ~GiaoDich();
    GiaoDich(const GiaoDich &) = delete;
    GiaoDich &operator=(const GiaoDich &) = delete;

    bool moDau();
    bool xacNhan();
    // Rolls back now (the destructor then does nothing).
    void huy();

    bool dangMo() const { return m_mo; }
    // True while a guard holds a transaction open on that connection.
    static bool coGiaoDich(const QString &tenKetNoi);
    QString loi() const { return m_loi; }
    QSqlDatabase csdl() const { return m_db; }

private:
    void dong(bool daXacNhan);
    QSqlDatabase m_db;
    bool m_mo = false;
    QString m_loi;
};

#endif
