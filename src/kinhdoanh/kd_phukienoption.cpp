/*
 * Shows the accessories in a grid fed by one fixed SELECT, through a proxy that the view sits on.
 * The editor dialog and the delete action work on the database, not on the grid, so each success
 * is followed by napLai(), which runs the SELECT again. Adding and editing share moTrinhSua(),
 * where the code passed in decides between the two.
 */
#include "kd_phukienoption.h"
#include "ui_kd_phukienoption.h"

#include "baoloi.h"
#include "customproxymodel.h"
#include "kd_createupdatephukienoption.h"
#include "luoidanhmuc.h"
#include "mohinhsql.h"
#include "cotluoi.h"
#include "chuoitab.h"

#include <QMenu>
#include <QSqlError>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QDebug>

// The LEFT JOIN keeps an accessory that has no unit; an inner join would drop it from the list.
// FORMAT(x,0) returns text with grouped digits, 1500000 becoming 1,500,000, so the price columns
// hold strings and not numbers.
const QString KD_PhuKienOption::cauLenh = QStringLiteral(
    "SELECT PHU_KIEN_OPTION.PHUKIENID, PHU_KIEN_OPTION.TEN,DVT.TEN,FORMAT(PHU_KIEN_OPTION.GIA_BAN,0),"
    "FORMAT(PHU_KIEN_OPTION.GIA_NHAP,0) FROM PHU_KIEN_OPTION LEFT JOIN DVT on DVT.DVTID = PHU_KIEN_OPTION.DVTID");

KD_PhuKienOption::KD_PhuKienOption(QWidget *parent) : QDialog(parent), ui(new Ui::KD_PhuKienOption)
{
    ui->setupUi(this);
    ChuoiTab::chonBangPhim(ui->tableView);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);

    m_model = new MoHinhTruyVan(this);
    napLai();
    const QStringList tieuDe = {QStringLiteral("Mã"), QStringLiteral("Tên"), QStringLiteral("DVT"),
                                QStringLiteral("Giá bán"), QStringLiteral("Giá nhập")};
    // QSqlQueryModel refuses a title for a column it does not have, so the query has to run before
    // this loop.
    for (int c = 0; c < tieuDe.size(); ++c)
        m_model->setHeaderData(c, Qt::Horizontal, tieuDe.at(c));

    m_proxy = new CustomProxyModel(this);
    m_proxy->setSourceModel(m_model);
    for (int c = 0; c < 5; ++c)
        m_proxy->mapAlign[c] = c < 3 ? 132 : 130;
    ui->tableView->setModel(m_proxy);
    datTatCaTheoNoiDung(ui->tableView->horizontalHeader());
    ui->tableView->setStyleSheet(QStringLiteral("QHeaderView::section { background-color:#b3b3ff }"));

    m_menu = ganMenuDong(ui->tableView, QStringLiteral("Xóa"), this);
}

KD_PhuKienOption::~KD_PhuKienOption() = default;

void KD_PhuKienOption::napLai()
{
    m_model->setQuery(cauLenh);
    if (m_model->lastError().isValid())
        qWarning() << "KD_PhuKienOption:" << m_model->lastError().text();
}

void KD_PhuKienOption::moTrinhSua(const QString &code)
{
    // An empty code, as on_toolButton_clicked() passes, stands for a new accessory. A cancelled
    // editor skips the reload.
    KD_CreateUpdatePhuKienOption d(code, this);
    if (d.exec() == QDialog::Accepted)
        napLai();
}

void KD_PhuKienOption::on_toolButton_clicked()
{
    moTrinhSua(QString());
}

void KD_PhuKienOption::on_tableView_doubleClicked(const QModelIndex &index)
{
    // The view hands over a proxy index, while record() counts rows of the source model.
    const int row = m_proxy->mapToSource(index).row();
    moTrinhSua(m_model->record(row).value(m_banGhi.primaryKeyName()).toString());
}

void KD_PhuKienOption::customMenuRequested(const QPoint &pos)
{
    hienMenuDong(ui->tableView, m_menu, pos);
}

void KD_PhuKienOption::xoa()
{
    // Below the last row no row is current: nothing to delete.
    const int row = dongHienTai(ui->tableView);
    if (row < 0)
        return;
    m_banGhi.clean();
    if (!m_banGhi.remove(m_model->index(row, 0).data()))
        return void(baoLoi(this, QStringLiteral("Warning"), QStringLiteral("Khong the xoa ")));
    napLai();
}

void KD_PhuKienOption::on_buttonBox_accepted()
{
    accept();
}
