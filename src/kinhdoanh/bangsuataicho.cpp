/*
 * Lets table rows be edited in place while key columns and approved customers stay locked.
 * setTable works out the locked columns once per table, and both flags and setData go through
 * suaDuoc. submit runs one transaction: it checks that the edited rows still exist, then the base
 * submit reaches updateRowInTable, where the approval is read again. m_biKhoa carries a refusal
 * for approval from there back to submit, which rolls back and picks the message.
 */
#include "bangsuataicho.h"

#include "baoloi.h"
#include "giaodich.h"
#include "luoidanhmuc.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlIndex>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {
const char *const cotDuyet = "IS_DA_DUYET";
const char *const cotPhienBan = "PHIEN_BAN";
const char *const chuDaDuyet = "Khách hàng đã duyệt, không thể sửa";
} // namespace

BangSuaTaiCho::BangSuaTaiCho(QObject *parent, const QSqlDatabase &db) : MoHinhBang(parent, db) {}

void BangSuaTaiCho::setTable(const QString &tableName)
{
    // The base call comes first because record() and primaryKey() below describe the table it has
    // just set.
    MoHinhBang::setTable(tableName);
    m_laKhachHang = tableName == QLatin1String("KHACH_HANG");
    const QSqlRecord r = record();
    const QSqlIndex khoa = primaryKey();
    m_cotKhoa.fill(false, r.count());
    for (int c = 0; c < r.count(); ++c) {
        const QString ten = r.fieldName(c);
        m_cotKhoa[c] = khoa.contains(ten)
                       || (m_laKhachHang && (ten == QLatin1String(cotDuyet) || ten == QLatin1String(cotPhienBan)));
    }
    m_cotDuyet = m_laKhachHang ? r.indexOf(QLatin1String(cotDuyet)) : -1;
}

bool BangSuaTaiCho::daDuyet(int row) const
{
    return m_cotDuyet >= 0 && QSqlTableModel::data(index(row, m_cotDuyet)).toBool();
}

bool BangSuaTaiCho::suaDuoc(const QModelIndex &index) const
{
    // Until setTable has run m_cotKhoa is empty, so no cell can be edited.
    if (!index.isValid() || index.column() >= m_cotKhoa.size())
        return false;
    return !m_cotKhoa.at(index.column()) && !daDuyet(index.row());
}

Qt::ItemFlags BangSuaTaiCho::flags(const QModelIndex &index) const
{
    // A locked cell skips the table model's look at pending edits: a tree's layout asks it of
    // every row (its query model's flags are the table model's without editing).
    if (!suaDuoc(index))
        return QSqlQueryModel::flags(index);
    return QSqlTableModel::flags(index);
}

bool BangSuaTaiCho::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role == Qt::EditRole && !suaDuoc(index))
        return false;
    return QSqlTableModel::setData(index, value, role);
}

bool BangSuaTaiCho::updateRowInTable(int row, const QSqlRecord &values)
{
    // FOR UPDATE holds the customer row until the transaction opened in submit ends, so an
    // approval cannot slip in between this read and the write.
    if (m_laKhachHang) {
        QSqlQuery q(database());
        q.prepare(QStringLiteral("SELECT IS_DA_DUYET FROM KHACH_HANG WHERE KHID = ? FOR UPDATE"));
        q.addBindValue(record(row).value(QStringLiteral("KHID")));
        if (!q.exec()) {
            qWarning() << "khong the doc trang thai duyet" << q.lastError().text();
            setLastError(q.lastError());
            return false;
        }
        if (q.next() && q.value(0).toBool()) {
            m_biKhoa = true;
            setLastError(QSqlError(QString(), QString::fromUtf8(chuDaDuyet), QSqlError::StatementError));
            return false;
        }
    }
    if (!QSqlTableModel::updateRowInTable(row, values))
        return false;
    if (!m_laKhachHang)
        return true;
    // An edit in place is a save of the customer: a dialog that read it before is refused.
    QSqlQuery q(database());
    // The server adds to the stored number, 4 becoming 5, inside the edit's own transaction, so a
    // failure here undoes the edit too.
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
    if (!isDirty())
        return QSqlTableModel::submit();
    m_biKhoa = false;
    const QString chu = QStringLiteral("Không thể lưu thay đổi ");
    bool veCu = false;
    bool docLai = false;
    QString loi;
    GiaoDich gd(database());
    QSqlError e;
    QString mat;
    if (!gd.moDau()) {
        loi = chuLoi(chu, gd.loi());
    } else if (!dongSuaConDo(this, &mat, &e)) {
        // A valid e is a database error; an invalid one means an edited row is gone, and mat
        // completes the message.
        veCu = !e.isValid();
        loi = veCu ? chu + mat : chuLoiCsdl(chu, e);
    } else if (!QSqlTableModel::submit()) {
        veCu = m_biKhoa;
        loi = m_biKhoa ? chuLoi(chu, QString::fromUtf8(chuDaDuyet)) : chuLoiCsdl(chu, lastError());
    } else if (!gd.xacNhan()) {
        // The rows already read back as written: read what is stored.
        docLai = true;
        loi = chuLoi(chu, gd.loi());
    } else {
        return true;
    }
    gd.huy();
    // After a failed begin or a database error the edits stay pending for another try. revertAll
    // drops every pending row, not just the refused one.
    if (veCu)
        revertAll();
    if (docLai)
        select();
    hopChu(m_noiBao, QMessageBox::Warning, QStringLiteral("Error"), loi);
    return false;
}
