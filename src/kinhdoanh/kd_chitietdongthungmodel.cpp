/*
 * Table model for the body parts of a vehicle line that keeps specification name, specification
 * code and changed flag in step. An edit of the name column makes setData look up the matching
 * code and write the other two columns, and mauNen turns the flag into the row's colour. The two
 * subclasses differ only in the column layout they pass in. Reads and writes of its own cells call
 * QSqlTableModel directly, so they do not run through the overrides here.
 */
#include "kd_chitietdongthungmodel.h"

#include <QBrush>
#include <QDebug>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

ChiTietDongThungModelCoSo::ChiTietDongThungModelCoSo(const CotLuoiThung &cot, QObject *parent)
    : MoHinhBang(parent, QSqlDatabase::database()), m_cot(cot)
{
}

QVariant ChiTietDongThungModelCoSo::data(const QModelIndex &index, int role) const
{
    if (role == Qt::BackgroundRole)
        return QBrush(mauNen(index));
    return QSqlTableModel::data(index, role);
}

QVariant ChiTietDongThungModelCoSo::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole) {
        if (section == m_cot.ma)
            return tr("Chi tiết thùng ID");
        if (section == m_cot.tenChiTiet)
            return tr("Tên chi tiết");
        if (section == m_cot.tenQuyCach)
            return tr("Quy cách");
    }
    return QSqlTableModel::headerData(section, orientation, role);
}

bool ChiTietDongThungModelCoSo::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || index.column() != m_cot.tenQuyCach)
        return QSqlTableModel::setData(index, value, role);
    // Read before the write, which replaces it; an unchanged name needs no lookup and leaves code
    // and flag alone.
    const QString cu = QSqlTableModel::data(index, Qt::EditRole).toString();
    if (!QSqlTableModel::setData(index, value, role))
        return false;
    const QString ten = value.toString();
    if (ten == cu)
        return true;
    const int r = index.row();
    // The template's standard code for this row, against which the flag is decided.
    const QString chuan = QSqlTableModel::data(this->index(r, m_cot.quyCachChuan), Qt::EditRole).toString();
    QSqlQuery q(database());
    // The standard specification is a candidate even if the part's allowed list lacks it, and it
    // sorts first, so it wins when two candidates share a name.
    q.prepare(QStringLiteral("SELECT QUYCACHID, TEN FROM QUY_CACH WHERE QUYCACHID = ? OR QUYCACHID IN (SELECT "
                             "QUYCACHID FROM CHI_TIET_QUY_CACH_THUNG WHERE CHITIETTHUNGID = ?) "
                             "ORDER BY QUYCACHID = ? DESC, QUYCACHID"));
    q.addBindValue(chuan);
    q.addBindValue(QSqlTableModel::data(this->index(r, m_cot.ma), Qt::EditRole));
    q.addBindValue(chuan);
    QString ma;
    if (q.exec()) {
        // Compared here: the column's collation takes case and accents as equal.
        while (ma.isEmpty() && q.next())
            if (q.value(1).toString() == ten)
                ma = q.value(0).toString();
    } else {
        qWarning() << "ChiTietDongThungModelCoSo:" << q.lastError().text();
    }
    // Take standard Q1 "Steel" and allowed Q7 "Inox". "Inox" writes Q7 and flag true, "Steel"
    // writes Q1 and flag false. "Wood" finds nothing, so the old code stays and the flag is true;
    // a failed query ends the same way.
    if (!ma.isEmpty())
        QSqlTableModel::setData(this->index(r, m_cot.quyCach), ma, Qt::EditRole);
    QSqlTableModel::setData(this->index(r, m_cot.thayDoi), ma.isEmpty() || ma != chuan, Qt::EditRole);
    return true;
}

QColor ChiTietDongThungModelCoSo::mauNen(const QModelIndex &index) const
{
    // Depends on the row alone, so its cells share one colour; an empty flag reads as false and
    // gives white.
    const QVariant co = QSqlTableModel::data(this->index(index.row(), m_cot.thayDoi), Qt::DisplayRole);
    return co.toBool() ? QColor(76, 194, 255, 255) : QColor(Qt::white);
}

KD_ChiTietDongThungModel::KD_ChiTietDongThungModel(QObject *parent)
    : ChiTietDongThungModelCoSo(CotLuoiThung::baoGia(), parent)
{
}

KD_DNChiTietDongThungModel::KD_DNChiTietDongThungModel(QObject *parent)
    : ChiTietDongThungModelCoSo(CotLuoiThung::deNghi(), parent)
{
}
