#include "bangsuataicho.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlIndex>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {
const char *const cotDuyet = "IS_DA_DUYET";
const char *const cotPhienBan = "PHIEN_BAN";
} // namespace

BangSuaTaiCho::BangSuaTaiCho(QObject *parent, const QSqlDatabase &db) : QSqlTableModel(parent, db) {}

bool BangSuaTaiCho::laKhachHang() const
{
    return tableName() == QLatin1String("KHACH_HANG");
}

bool BangSuaTaiCho::daDuyet(int row) const
{
    return laKhachHang() && record(row).value(QLatin1String(cotDuyet)).toBool();
}

bool BangSuaTaiCho::suaDuoc(const QModelIndex &index) const
{
    if (!index.isValid())
        return false;
    const QString cot = record().fieldName(index.column());
    if (primaryKey().contains(cot))
        return false;
    if (laKhachHang() && (cot == QLatin1String(cotDuyet) || cot == QLatin1String(cotPhienBan) || daDuyet(index.row())))
        return false;
    return true;
}

Qt::ItemFlags BangSuaTaiCho::flags(const QModelIndex &index) const
{
    Qt::ItemFlags f = QSqlTableModel::flags(index);
    if (!suaDuoc(index))
        f &= ~Qt::ItemIsEditable;
    return f;
}

bool BangSuaTaiCho::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role == Qt::EditRole && !suaDuoc(index))
        return false;
    return QSqlTableModel::setData(index, value, role);
}

bool BangSuaTaiCho::updateRowInTable(int row, const QSqlRecord &values)
{
    if (laKhachHang()) {
        QSqlQuery q(database());
        q.prepare(QStringLiteral("SELECT IS_DA_DUYET FROM KHACH_HANG WHERE KHID = ?"));
        q.addBindValue(record(row).value(QStringLiteral("KHID")));
        if (!q.exec()) {
            qWarning() << "khong the doc trang thai duyet" << q.lastError().text();
            return false;
        }
        if (q.next() && q.value(0).toBool()) {
            m_biKhoa = true;
            setLastError(QSqlError(QStringLiteral("Khách hàng đã duyệt, không thể sửa"), QString(),
                                   QSqlError::StatementError));
            return false;
        }
    }
    if (!QSqlTableModel::updateRowInTable(row, values))
        return false;
    if (!laKhachHang())
        return true;
    // An edit in place is a save of the customer: a dialog that read it before is refused.
    QSqlQuery q(database());
    q.prepare(QStringLiteral("UPDATE KHACH_HANG SET PHIEN_BAN = PHIEN_BAN + 1 WHERE KHID = ?"));
    q.addBindValue(record(row).value(QStringLiteral("KHID")));
    if (!q.exec()) {
        setLastError(q.lastError());
        return false;
    }
    return true;
}

bool BangSuaTaiCho::submit()
{
    m_biKhoa = false;
    const bool ok = QSqlTableModel::submit();
    if (!ok && m_biKhoa)
        revertAll();
    return ok;
}
