/*
 * Lists the vehicle models, with the type's name shown in place of its id. Creating and editing
 * happen in a separate dialog that moTrinhSua opens, after which the list is read again. Deletions
 * are only marked in the manual-submit model, and the OK button writes them.
 */
#include "kd_modelxe.h"
#include "ui_kd_modelxe.h"

#include "customproxymodel.h"
#include "kd_createupdatemodelxe.h"
#include "luoidanhmuc.h"
#include "mohinhsql.h"
#include "cotluoi.h"
#include "chuoitab.h"

#include <QMenu>
#include <QSqlError>
#include <QSqlRecord>
#include <QSqlRelationalTableModel>
#include <QDebug>

KD_ModelXe::KD_ModelXe(QWidget *parent) : QDialog(parent), ui(new Ui::KD_ModelXe)
{
    ui->setupUi(this);
    ChuoiTab::chonBangPhim(ui->tableView);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);

    m_model = new MoHinhBangQuanHe(this, QSqlDatabase::database());
    m_model->setTable(QStringLiteral("MODEL_XE"));
    // The NULL test is needed because a comparison with NULL is not true in SQL: without it,
    // models whose flag was never set would drop out of the list.
    m_model->setFilter(QStringLiteral("IS_SU_DUNG = true or IS_SU_DUNG is NULL"));
    // With an inner join, a model whose LOAIXEID has no row in LOAI_XE is not listed. The relation
    // makes column 1 show TEN instead of the id.
    m_model->setJoinMode(QSqlRelationalTableModel::InnerJoin);
    m_model->setRelation(1, QSqlRelation(QStringLiteral("LOAI_XE"), QStringLiteral("LOAIXEID"), QStringLiteral("TEN")));
    m_model->setEditStrategy(QSqlTableModel::OnManualSubmit);
    if (!m_model->select())
        qWarning() << "KD_ModelXe:" << m_model->lastError().text();

    m_proxy = new CustomProxyModel(this);
    m_proxy->setSourceModel(m_model);
    // Columns 0 and 1 are aligned left, the prices in 2 and 3 right, and 4 to 10 centred; all are
    // centred vertically.
    for (int c = 0; c <= 10; ++c)
        m_proxy->mapAlign[c] = int(Qt::AlignVCenter) | int(c <= 1 ? Qt::AlignLeft : c <= 3 ? Qt::AlignRight : Qt::AlignHCenter);
    m_proxy->mapText[9] = true;
    ui->tableView->setModel(m_proxy);
    datTatCaTheoNoiDung(ui->tableView->horizontalHeader());
    ui->tableView->setStyleSheet(QStringLiteral("QHeaderView::section { background-color:#b3b3ff }"));
    const QStringList tieuDe = {
        QStringLiteral("Model XE"), QStringLiteral("Loại xe"), QStringLiteral("Giá bán"), QStringLiteral("Giá nhập"),
        QStringLiteral("Mô tả & ghi chú"), QStringLiteral("Trọng lượng bản thân"), QStringLiteral("Tổng trọng tải"),
        QStringLiteral("Thời gian bảo hành"), QStringLiteral("Số KM"), QStringLiteral("Năm SX"),
        QStringLiteral("Đang sư dụng"), QStringLiteral("Số chỗ ngồi"), QStringLiteral("Kiểu sx")};
    for (int c = 0; c < tieuDe.size(); ++c)
        m_model->setHeaderData(c, Qt::Horizontal, tieuDe.at(c), Qt::EditRole);
    // Column 10 is the in-use flag, which the filter above already settles.
    ui->tableView->setColumnHidden(10, true);

    m_menu = ganMenuDong(ui->tableView, QStringLiteral("Xóa"), this);
}

KD_ModelXe::~KD_ModelXe() = default;

// An empty key opens the editor for a new model, any other key for the existing one. exec()
// returns when the editor closes, so the select that follows picks up what it saved.
void KD_ModelXe::moTrinhSua(const QString &key)
{
    auto *d = new KD_CreateUpdateModelXe(key, this);
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->exec();
    m_model->select();
}

void KD_ModelXe::on_toolButtonTaoMoi_clicked()
{
    moTrinhSua(QString());
}

void KD_ModelXe::on_tableView_doubleClicked(const QModelIndex &index)
{
    // Maps the proxy index to the source so that the key in column 0 is taken from the row the
    // user clicked.
    const QModelIndex i = m_proxy->mapToSource(index);
    moTrinhSua(m_model->data(m_model->index(i.row(), 0)).toString());
}

void KD_ModelXe::customMenuRequested(const QPoint &pos)
{
    hienMenuDong(ui->tableView, m_menu, pos);
}

// Marks the current row for deletion; the table is unchanged until on_buttonBox_accepted submits
// the model.
void KD_ModelXe::xoa()
{
    const int row = dongHienTai(ui->tableView);
    if (row >= 0)
        m_model->removeRows(row, 1);
}

// A failed write is reported and leaves the dialog open.
void KD_ModelXe::on_buttonBox_accepted()
{
    if (luuLuoiHoacBaoLoi(this, {m_model}))
        accept();
}
