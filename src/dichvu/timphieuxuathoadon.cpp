/*
 * Finds slips whose total is not yet fully invoiced and sends the chosen one with the amount left
 * before tax. tim fills the upper grid from a union of both slip tables; activating a row loads
 * its invoice lines and their sums below. Choosing a slip runs its sums afresh through tongDaXuat,
 * so it works without activating the row first. Both grids show proxies, so a view index has to be
 * mapped back before its row is used on m_phieu.
 */
#include "timphieuxuathoadon.h"
#include "ui_timphieuxuathoadon.h"

#include "common.h"
#include "customproxymodel.h"
#include "dqwhere.h"
#include "cotluoi.h"
#include "mohinhsql.h"

#include <QHeaderView>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>

namespace {

// One half of the slips statement: the slips of a table with the sum of their lines' amounts
// with tax, in a grouped sub-query.
QString phan(const char *bang, const char *khoa)
{
    // The added 1 lets a rounding difference pass as fully invoiced: for a total of 1,000,000, a
    // slip with 999,999 invoiced is left out and one with 999,998 is listed. IFNULL keeps slips
    // with no invoice lines, which the left join gives a null sum. The table and key names go in
    // as text, so they must be fixed identifiers; the searched values are bound.
    return QStringLiteral("SELECT %1.%2, %1.SOPHIEUID, %1.BIEN_SO, %1.NGAY_HOAN_TAT, %1.HDID, %1.TONG_TIEN "
                          "FROM %1 LEFT JOIN (SELECT %2 AS khoa, SUM(IFNULL(TONG_TIEN_CO_THUE, 0)) AS daXuat "
                          "FROM HOA_DON_XUAT_CHI_TIET WHERE %2 IS NOT NULL GROUP BY %2) dx ON dx.khoa = %1.%2 "
                          "WHERE (%1.SOPHIEUID LIKE ? OR %1.BIEN_SO LIKE ?) "
                          "AND IFNULL(dx.daXuat, 0) + 1 < %1.TONG_TIEN")
        .arg(QLatin1String(bang), QLatin1String(khoa));
}

// UNION ALL and not UNION, because two lines with the same text and amounts must both count in the
// sums.
const char *const cauLenhDong =
    "SELECT HOA_DON_XUAT_CHI_TIET.MO_TA,HOA_DON_XUAT_CHI_TIET.THANH_TIEN,HOA_DON_XUAT_CHI_TIET.TONG_TIEN_CO_THUE "
    "FROM HOA_DON_XUAT_CHI_TIET WHERE HOA_DON_XUAT_CHI_TIET.PHIEUSUACHUAID = ? UNION ALL "
    "SELECT HOA_DON_XUAT_CHI_TIET.MO_TA,HOA_DON_XUAT_CHI_TIET.THANH_TIEN,HOA_DON_XUAT_CHI_TIET.TONG_TIEN_CO_THUE "
    "FROM HOA_DON_XUAT_CHI_TIET WHERE HOA_DON_XUAT_CHI_TIET.PHIEUBANVTID = ?";

// The key is bound twice, once for each half. A failed run returns a query without rows, so the
// sums made from it are 0.
QSqlQuery chayDong(const QString &maPhieu)
{
    QSqlQuery q(QSqlDatabase::database());
    q.prepare(QString::fromLatin1(cauLenhDong));
    q.addBindValue(maPhieu);
    q.addBindValue(maPhieu);
    q.exec();
    return q;
}

} // namespace

TimPhieuXuatHoaDon::TimPhieuXuatHoaDon(QWidget *parent) : QDialog(parent), ui(new Ui::TimPhieuXuatHoaDon)
{
    ui->setupUi(this);
    m_phieu = new MoHinhTruyVan(this);
    m_dong = new MoHinhTruyVan(this);
    m_proxy = new CustomProxyModel(this);
    // Fills the grid on opening, with an empty search text.
    tim(QString());

    m_proxy->setIsAutoDetectNumber(false);
    m_proxy->setNum_decimal(2);
    // Column 4 holds the invoice key and is marked as text; column 5 holds the slip total and is
    // not.
    m_proxy->mapText[4] = true;
    m_proxy->mapText[5] = false;
    m_proxy->setSourceModel(m_phieu);
    ui->tableViewTimKiem->setModel(m_proxy);
    // The lines' amounts read as the grid's numbers, not "2e+06".
    auto *dongHien = new CustomProxyModel(this);
    dongHien->setIsAutoDetectNumber(false);
    dongHien->mapText[1] = false;
    dongHien->mapText[2] = false;
    dongHien->setSourceModel(m_dong);
    ui->treeViewChiTiet->setModel(dongHien);

    ui->tableViewTimKiem->hideColumn(0);
    QHeaderView *h = ui->tableViewTimKiem->horizontalHeader();
    for (int c : {1, 2, 3, 5})
        datCheDoCot(h, c, QHeaderView::ResizeToContents);
    datCheDoCot(h, 4, QHeaderView::Stretch);
}

TimPhieuXuatHoaDon::~TimPhieuXuatHoaDon()
{
    delete ui;
}

// The limit stands after the last half and so caps the whole union at 200 slips.
QString TimPhieuXuatHoaDon::cauLenhPhieu()
{
    return phan("PHIEU_BAN_VT", "PHIEUBANVTID") + QStringLiteral(" UNION ALL ")
           + phan("PHIEU_SUA_CHUA", "PHIEUSUACHUAID") + QStringLiteral(" LIMIT 200");
}

// One value for each "?" in cauLenhPhieu: two per half, two halves. A condition added to phan
// needs its values added here, in the same order.
QVariantList TimPhieuXuatHoaDon::giaTriTim(const QString &timKiem)
{
    const QString mau = DQWhere::mauChua(timKiem);
    return {mau, mau, mau, mau};
}

// Both pointers must be valid; they are set to 0 first, so a slip without invoice lines gives 0
// and 0.
void TimPhieuXuatHoaDon::tongDaXuat(const QString &maPhieu, double *truocThue, double *coThue)
{
    *truocThue = 0;
    *coThue = 0;
    QSqlQuery q = chayDong(maPhieu);
    while (q.next()) {
        *truocThue += q.value(1).toDouble();
        *coThue += q.value(2).toDouble();
    }
}

void TimPhieuXuatHoaDon::tim(const QString &timKiem)
{
    QSqlQuery q(QSqlDatabase::database());
    q.prepare(cauLenhPhieu());
    for (const QVariant &v : giaTriTim(timKiem))
        q.addBindValue(v);
    if (!q.exec()) {
        // A failed query leaves the grid empty, without a message.
        qWarning().noquote() << q.lastError().text();
        m_phieu->clear();
        return;
    }
    m_phieu->setQuery(q);
    // Set after the query, since the model refuses a heading for a column it does not have yet.
    // Column 0, the key, gets none, hence the c - 1.
    const char *const tieuDe[] = {"Số phiếu", "Biển số", "Ngày hoàn tất", "Số hóa đơn", "Tổng tiền"};
    for (int c = 1; c <= 5; ++c)
        m_phieu->setHeaderData(c, Qt::Horizontal, QString::fromUtf8(tieuDe[c - 1]), Qt::EditRole);
}

void TimPhieuXuatHoaDon::on_pushButton_clicked()
{
    tim(ui->lineEditTimKiem->text());
}

void TimPhieuXuatHoaDon::on_tableViewTimKiem_activated(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    // The proxy's row can differ from the model's, so the key is read through the mapped row.
    const QString ma = m_phieu->index(m_proxy->mapToSource(index).row(), 0).data().toString();
    m_dong->setQuery(chayDong(ma));
    double truoc = 0;
    double sau = 0;
    // Adds up the rows just loaded into the lower grid, so the two totals match the lines on show
    // without a second query.
    for (int r = 0; r < m_dong->rowCount(); ++r) {
        truoc += m_dong->index(r, 1).data().toDouble();
        sau += m_dong->index(r, 2).data().toDouble();
    }
    ui->doubleSpinBoxSau->setValue(sau);
    ui->doubleSpinBoxTruoc->setValue(truoc);
}

void TimPhieuXuatHoaDon::on_pushButtonChon_clicked()
{
    const QModelIndex i = ui->tableViewTimKiem->currentIndex();
    if (!i.isValid())
        return;
    const int row = m_proxy->mapToSource(i).row();
    const QString ma = m_phieu->index(row, 0).data().toString();
    // The figure already invoiced is the picked slip's own, whichever slip was activated.
    double truoc = 0;
    double sau = 0;
    tongDaXuat(ma, &truoc, &sau);
    // Drops any fraction, as the tax calculation is given a whole amount.
    const qint64 tong = static_cast<qint64>(m_phieu->index(row, 5).data().toDouble());
    // The slip's total is brought to its value before tax first, because truoc is a sum before
    // tax. A total worth 1,000,000 before tax with 400,000 already invoiced sends 600,000. The sum
    // with tax is not used here.
    const double soTien = double(Common::tinhTienTruocThue(tong, Common::thamSo.vat.get().toDouble())) - truoc;
    emit sendMaPhieu(QVariant(ma), soTien);
    accept();
}
