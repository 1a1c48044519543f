/*
 * Browses the parts catalogue through a list of groups and a grid of goods. A double-clicked group
 * or a search text becomes a condition; lietKe turns it into SQL with bound values and stores
 * both, and chayLai runs what is stored. The part editor is opened from a row or for a new part,
 * and chayLai then repeats the same listing. Before the first listing the stored SQL is empty and
 * the grid stays empty.
 */
#include "dv_hosovtpt.h"
#include "ui_dv_hosovtpt.h"
#include "chuoitab.h"

#include "customproxymodel.h"
#include "dqwhere.h"
#include "dv_vtpt.h"
#include "cotluoi.h"
#include "mohinhsql.h"

#include <QDebug>
#include <QHeaderView>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlTableModel>

DV_HoSoVtpt::DV_HoSoVtpt(QWidget *parent) : QWidget(parent), ui(new Ui::DV_HoSoVtpt)
{
    ui->setupUi(this);
    ChuoiTab::chonBangPhim(ui->listView);
    m_hang = new MoHinhTruyVan(this);
    m_proxy = new CustomProxyModel(this);
    m_proxy->mapText[2] = true;
    m_proxy->mapText[0] = true;
    m_proxy->mapText[1] = true;
    m_proxy->mapAlign[3] = Qt::AlignRight | Qt::AlignVCenter;
    m_proxy->setSourceModel(m_hang);
    ui->tableViewHoSo->setModel(m_proxy);

    m_nhom = new MoHinhBang(this, QSqlDatabase::database());
    m_nhom->setTable(QStringLiteral("DC_NHOM_DANH_MUC"));
    m_nhom->setEditStrategy(QSqlTableModel::OnManualSubmit);
    if (!m_nhom->select())
        qWarning() << "DV_HoSoVtpt:" << m_nhom->lastError().text();
    ui->listView->setModel(m_nhom);
    // The list shows column 2 of the group table, while the key used for filtering is read from
    // column 0 of the same row.
    ui->listView->setModelColumn(2);
}

// Defined here, where the Ui class is complete: the unique_ptr in the header cannot delete a type
// that is only declared.
DV_HoSoVtpt::~DV_HoSoVtpt() = default;

// Completes the SELECT with the condition and remembers statement, values and heading for chayLai.
// If the condition cannot be turned into SQL, it returns before storing, so the previous listing
// stays in the grid and is the one run again later.
void DV_HoSoVtpt::lietKe(const DQWhere &dieuKien, const QString &tieuDeTen)
{
    QString sql = QStringLiteral("SELECT VTPTID, TEN_VTPT, TEN_NHOM_DM, DON_GIA_BAN FROM DC_DANH_MUC_VTPT WHERE ");
    QVariantList binds;
    QString loi;
    if (!dieuKien.toSql(QSqlDatabase::database().driver(), &sql, &binds, &loi)) {
        qWarning() << "DV_HoSoVtpt:" << loi;
        return;
    }
    // Adding 0 makes the server compare the codes as numbers: 9 comes before 10, which text order
    // would reverse.
    m_sql = sql + QStringLiteral(" ORDER BY VTPTID + 0");
    m_binds = binds;
    m_tieuDeTen = tieuDeTen;
    chayLai();
}

// Runs the stored listing. A failed query is logged and still handed to the model, so the grid
// then no longer shows the rows of the earlier listing.
void DV_HoSoVtpt::chayLai()
{
    if (m_sql.isEmpty())
        return;
    QSqlQuery q(QSqlDatabase::database());
    q.prepare(m_sql);
    // The values are positional, so they must be added in the order in which toSql produced them.
    for (const QVariant &v : qAsConst(m_binds))
        q.addBindValue(v);
    if (!q.exec())
        qWarning() << "DV_HoSoVtpt:" << q.lastError().text() << m_sql;
    m_hang->setQuery(std::move(q));
    // Headings are set after setQuery because QSqlQueryModel refuses a heading for a column it
    // does not have yet.
    m_hang->setHeaderData(0, Qt::Horizontal, QStringLiteral("Mã"));
    m_hang->setHeaderData(1, Qt::Horizontal, m_tieuDeTen);
    m_hang->setHeaderData(2, Qt::Horizontal, QStringLiteral("Tên danh mục"));
    m_hang->setHeaderData(3, Qt::Horizontal, QStringLiteral("Giá bán"));
    QHeaderView *h = ui->tableViewHoSo->horizontalHeader();
    // After a failed query the model has no such columns, and sizing header sections that do not
    // exist must be avoided.
    if (m_hang->columnCount() == 4) {
        datCheDoCot(h, 0, QHeaderView::ResizeToContents);
        datCheDoCot(h, 1, QHeaderView::Stretch);
        datCheDoCot(h, 2, QHeaderView::ResizeToContents);
        datCheDoCot(h, 3, QHeaderView::ResizeToContents);
    }
}

void DV_HoSoVtpt::on_lineEdit_returnPressed()
{
    lietKe(DQWhere::chuaTrongCot({QStringLiteral("VTPTID"), QStringLiteral("TEN_VTPT")}, ui->lineEdit->text()),
           QStringLiteral("Tên"));
}

void DV_HoSoVtpt::on_pushButton_clicked()
{
    on_lineEdit_returnPressed();
}

void DV_HoSoVtpt::on_listView_doubleClicked(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    // The clicked index is in the displayed name column; the key is taken from column 0 of its
    // row.
    const QString nhom = m_nhom->index(index.row(), 0).data().toString();
    lietKe(DQWhere(QStringLiteral("NHOMDMPTID"), QStringLiteral("="), nhom), QStringLiteral("Tên VTPT"));
}

void DV_HoSoVtpt::on_tableViewHoSo_doubleClicked(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    // The grid's index belongs to m_proxy, whose rows may be ordered differently, so it is mapped
    // back before the code is read from m_hang.
    const QModelIndex nguon = m_proxy->mapToSource(index);
    moHang(m_hang->index(nguon.row(), 0).data().toString());
}

void DV_HoSoVtpt::on_toolButtonTaoPhieuBg_clicked()
{
    moHang(QString());
}

void DV_HoSoVtpt::moHang(const QString &vtptId)
{
    auto *d = new DV_Vtpt(vtptId, this);
    d->setAttribute(Qt::WA_DeleteOnClose);
    // exec returns once the editor is closed, and WA_DeleteOnClose destroys it then, so d must not
    // be used afterwards. The list is read again whether or not something was saved.
    d->exec();
    chayLai();
}
