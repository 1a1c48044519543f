/*
 * Moves a customer's data between a KhachHang record and the widgets listed in m_o. nap() loads a
 * record and shows it, chuanBiLuu() collects the widgets back into a record for saving, and both
 * rely on the province and district combos being filled first. The province combo uses a query
 * model with the name in column 0 and the id in column 1, while the district combo holds plain
 * items with the id as item data.
 */
#include "khungkhachhang.h"

#include "baoloi.h"
#include "common.h"
#include "khachhang.h"
#include "mohinhsql.h"

#include <QComboBox>
#include <QDebug>
#include <QLineEdit>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>

namespace {

// Turns an empty text into NULL, so that a district left blank is stored as NULL and not as an
// empty id.
QVariant khongRong(const QString &s)
{
    return s.isEmpty() ? QVariant(QVariant::String) : QVariant(s);
}

} // namespace

KhungKhachHang::KhungKhachHang(const O &o, QObject *parent)
    : m_o(o),
      m_tinhThanh(moHinhTra(QStringLiteral("select name,provinceid from province ORDER BY provinceid"),
                            parent))
{
}

QSqlQueryModel *KhungKhachHang::moHinhTra(const QString &sql, QObject *parent)
{
    // The model belongs to the given parent. A failed query is logged and still returns a model,
    // just without rows.
    auto *m = new MoHinhTruyVan(parent);
    m->setQuery(sql, QSqlDatabase::database());
    if (m->lastError().isValid())
        qWarning().noquote() << sql << m->lastError().text();
    // QSqlQueryModel may load its rows in batches; all are fetched here so that selecting or
    // searching a row can reach the whole list.
    while (m->canFetchMore())
        m->fetchMore();
    return m;
}

void KhungKhachHang::napTinhThanh()
{
    m_o.tp->setModel(m_tinhThanh);
    // The default is a row position, not an id, so it depends on the query's ORDER BY provinceid.
    m_o.tp->setCurrentIndex(TINH_MAC_DINH);
}

void KhungKhachHang::napQuanHuyen(int row)
{
    // The blank first entry stands for no district; it has no item data, which chuanBiLuu() turns
    // into NULL.
    m_o.qh->clear();
    m_o.qh->addItem(QString());
    // A row outside the list, such as -1, gives a null id that matches no district, so only the
    // blank entry remains.
    const QString tinh = row >= 0 && row < m_tinhThanh->rowCount()
                             ? m_tinhThanh->index(row, 1).data().toString()
                             : QString();
    QSqlQuery q(QSqlDatabase::database());
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT  `name`,`districtid`, `type`, `location`, `provinceid` FROM `district` "
                             "WHERE `provinceid` = ?"));
    q.addBindValue(tinh);
    if (!q.exec()) {
        qWarning().noquote() << "district:" << q.lastError().text();
        return;
    }
    while (q.next())
        m_o.qh->addItem(q.value(0).toString(), q.value(1).toString());
}

bool KhungKhachHang::nap(KhachHang &kh, const QString &khid) const
{
    // If the load fails the widgets keep their contents and the reason stays in kh.thongBaoLoi,
    // which chuanBiLuu() shows when called with taiLoi.
    kh.clean();
    if (!kh.load(DQWhere(kh.primaryKeyName(), QStringLiteral("="), khid))) {
        qDebug().noquote() << QStringLiteral("Khong the tai thong tin khach hang ") + kh.thongBaoLoi;
        return false;
    }
    m_o.khid->setText(kh.KHID.get().toString());
    m_o.ten->setText(kh.TEN.get().toString());
    m_o.diaChi->setText(kh.diaChi());
    // The province is set before the district, because the district combo lists one province at a
    // time. An id not in that list gives -1 and clears the selection.
    chonTheoGiaTri(m_o.tp, kh.PROVINCEID.get());
    const QVariant qh = kh.DISTRICTID.get();
    if (!qh.isNull())
        m_o.qh->setCurrentIndex(m_o.qh->findData(qh.toString(), Qt::UserRole,
                                                 Qt::MatchExactly | Qt::MatchCaseSensitive));
    m_o.dienThoai->setText(kh.DIEN_THOAI.get().toString());
    m_o.nguoiLienHe->setText(kh.tenNguoiLienHe());
    m_o.dienThoaiNlh->setText(kh.DIEN_THOAI_NLH.get().toString());
    return true;
}

bool KhungKhachHang::chuanBiLuu(QWidget *parent, KhachHang &kh, bool taiLoi) const
{
    // After a failed load the widgets are not copied into the record; the load's error is shown
    // instead.
    if (taiLoi)
        return baoLoi(parent, QStringLiteral("Error"),
                      chuLoi(QStringLiteral("Không thể cập nhật thông tin khách hàng "), kh.thongBaoLoi));
    kh.clean();
    kh.KHID = m_o.khid->text();
    kh.TEN = m_o.ten->text();
    kh.setDiaChi(m_o.diaChi->text());
    kh.setTenNguoiLienHe(m_o.nguoiLienHe->text());
    const QVariant tp = giaTriChon(m_o.tp);
    // A missing province stays NULL; toString() alone would make it an empty text.
    kh.PROVINCEID = tp.isNull() ? QVariant(QVariant::String) : QVariant(tp.toString());
    kh.DISTRICTID = khongRong(m_o.qh->currentData().toString());
    kh.DIEN_THOAI = m_o.dienThoai->text();
    kh.DIEN_THOAI_NLH = m_o.dienThoaiNlh->text();
    return true;
}

QString KhungKhachHang::tenTp() const
{
    const int r = m_o.tp->currentIndex();
    return r >= 0 ? m_tinhThanh->index(r, 0).data().toString() : QString();
}

QString KhungKhachHang::tenQh() const
{
    return m_o.qh->currentText();
}

QVariant KhungKhachHang::giaTriChon(const QComboBox *combo)
{
    // Reads the id from column 1 of the selected row. A combo with plain items has one column and
    // yields an invalid value, which is why the district is read through currentData().
    const int r = combo->currentIndex();
    if (r < 0 || !combo->model() || combo->model()->columnCount() < 2)
        return QVariant();
    return combo->model()->index(r, 1).data();
}

void KhungKhachHang::chonTheoGiaTri(QComboBox *combo, const QVariant &value)
{
    // The reverse of giaTriChon(), for combos on a query model; others are left unchanged. NULL
    // clears the selection, and a value is searched in column 1 by field name, provinceid for the
    // province list.
    auto *m = qobject_cast<QSqlQueryModel *>(combo->model());
    if (!m)
        return;
    combo->setCurrentIndex(value.isNull() ? -1 : Common::findIndex(m, value, m->record().fieldName(1)));
}
