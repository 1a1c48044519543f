#include "quyen.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>

Quyen::Quyen(QObject *parent) : QObject(parent) {}

bool Quyen::themQuyen()
{
    m_loi.clear();
    QSqlQuery q;
    q.prepare(QStringLiteral("INSERT INTO NHOM_QUYEN (MO_TA, COQUYEN) VALUES (:mota, :coquyen)"));
    q.bindValue(QStringLiteral(":mota"), moTa);
    q.bindValue(QStringLiteral(":coquyen"), QString::fromUtf8(coQuyen));
    if (!q.exec()) {
        m_loi = q.lastError().text();
        qWarning() << "themQuyen:" << m_loi;
        return false;
    }
    nhomQuyenId = q.lastInsertId().toInt();
    return true;
}

bool Quyen::update(int groupId)
{
    m_loi.clear();
    QSqlQuery q;
    q.prepare(QStringLiteral("UPDATE NHOM_QUYEN SET MO_TA = :mota, COQUYEN = :coquyen "
                             "WHERE NHOMQUYENID = :id"));
    q.bindValue(QStringLiteral(":mota"), moTa);
    q.bindValue(QStringLiteral(":coquyen"), QString::fromUtf8(coQuyen));
    q.bindValue(QStringLiteral(":id"), groupId);
    if (!q.exec()) {
        m_loi = q.lastError().text();
        qWarning() << "update quyen:" << m_loi;
        return false;
    }
    return q.numRowsAffected() > 0;
}
