/*
 * Shows the district table in a grid where edits and deletions take different paths to the
 * database. Edits pass through the proxy into the table model and wait there until OK submits
 * them. A deletion goes straight to the database through the District record, after which the
 * model is read again. The grid starts disabled and follows the check box, so nothing is edited by
 * accident.
 */
#include "danhmucquanhuyen.h"
#include "ui_danhmucquanhuyen.h"

#include "baoloi.h"
#include "customproxymodel.h"
#include "danhmucquanhuyenchitiet.h"
#include "luoidanhmuc.h"
#include "cotluoi.h"
#include "mohinhsql.h"

#include <QMenu>
#include <QSqlError>
#include <QSqlRecord>
#include <QSqlTableModel>
#include <QDebug>

DanhMucQuanHuyen::DanhMucQuanHuyen(QWidget *parent) : QDialog(parent), ui(new Ui::DanhMucQuanHuyen)
{
    ui->setupUi(this);
    // setupUi connects on_buttonBox_accepted by its name; rejected has no slot named that way and
    // is connected by hand.
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(ui->checkBoxChoPhepSua, &QCheckBox::clicked, ui->tableView, &QWidget::setEnabled);

    m_model = new MoHinhBang(this, QSqlDatabase::database());
    m_model->setTable(QStringLiteral("district"));
    // Without manual submit the model would write a changed cell or row by itself, before OK is
    // pressed.
    m_model->setEditStrategy(QSqlTableModel::OnManualSubmit);
    if (!m_model->select())
        qWarning() << "DanhMucQuanHuyen:" << m_model->lastError().text();
    m_proxy = new CustomProxyModel(this);
    m_proxy->setSourceModel(m_model);
    // The proxy holds the alignment per column; column 3 is set right and vertically centred.
    m_proxy->mapAlign[3] = int(Qt::AlignRight | Qt::AlignVCenter);
    ui->tableView->setModel(m_proxy);
    QHeaderView *h = ui->tableView->horizontalHeader();
    datCheDoCot(h, 0, QHeaderView::ResizeToContents);
    datCheDoCot(h, 1, QHeaderView::ResizeToContents);
    datCheDoCot(h, 2, QHeaderView::Stretch);
    datCheDoCot(h, 3, QHeaderView::ResizeToContents);
    m_model->setHeaderData(0, Qt::Horizontal, QStringLiteral("Mã"), Qt::EditRole);
    m_model->setHeaderData(1, Qt::Horizontal, QStringLiteral("Mã tp"), Qt::EditRole);
    m_model->setHeaderData(2, Qt::Horizontal, QStringLiteral("Tên"), Qt::EditRole);
    m_model->setHeaderData(4, Qt::Horizontal, QStringLiteral("Kiểu"), Qt::EditRole);

    m_menu = ganMenuDong(ui->tableView, QStringLiteral("Xóa"), this);
    ui->tableView->setEnabled(false);
}

DanhMucQuanHuyen::~DanhMucQuanHuyen() = default;

void DanhMucQuanHuyen::on_buttonBox_accepted()
{
    // When the save fails the dialog stays open, so the user can correct the edits and press OK
    // again.
    if (luuLuoiHoacBaoLoi(this, {m_model}))
        accept();
}

void DanhMucQuanHuyen::on_toolButton_clicked()
{
    // The add dialog is shown without blocking this one. It has no other owner that ends it early,
    // so WA_DeleteOnClose frees it when it closes, not only when this window goes.
    auto *d = new DanhMucQuanHuyenChiTiet(this);
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->show();
}

void DanhMucQuanHuyen::customMenuRequested(const QPoint &pos)
{
    hienMenuDong(ui->tableView, m_menu, pos);
}

void DanhMucQuanHuyen::xoa()
{
    const int row = dongHienTai(ui->tableView);
    if (row < 0)
        return;
    m_district.clean();
    // The row found in the view is used on the source model unchanged, which is right only as long
    // as the proxy neither sorts nor filters rows.
    const QVariant khoa = m_model->record(row).value(m_district.primaryKeyName());
    if (!m_district.remove(khoa)) {
        baoLoi(this, QStringLiteral("Warning"), chuLoi(QStringLiteral("Khong the xoa "), m_district.thongBaoLoi));
        return;
    }
    // The record deleted the row behind the model's back, so the table is read again to take it
    // off the grid.
    m_model->select();
}
