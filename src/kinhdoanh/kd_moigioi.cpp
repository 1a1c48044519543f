/*
 * Shows the brokers in a grid that stays disabled until the checkbox is ticked. Grid edits collect
 * in the manual-submit model and are written by OK, while a deletion goes straight to the database
 * through m_banGhi and is followed by a new select. New brokers are entered in a dialog of their
 * own.
 */
#include "kd_moigioi.h"
#include "ui_kd_moigioi.h"

#include "baoloi.h"
#include "customproxymodel.h"
#include "danhsachmoigioi.h"
#include "kd_capnhatupdatemoigioi.h"
#include "luoidanhmuc.h"
#include "cotluoi.h"
#include "mohinhsql.h"

#include <QMenu>
#include <QSqlError>
#include <QSqlRecord>
#include <QSqlTableModel>
#include <QDebug>

KD_MoiGioi::KD_MoiGioi(QWidget *parent) : QDialog(parent), ui(new Ui::KD_MoiGioi)
{
    ui->setupUi(this);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The ticked state is passed on as the enabled state: ticking opens the grid for editing,
    // unticking locks it again. The constructor's last line sets the locked starting state.
    connect(ui->checkBoxChoPhepSua, &QCheckBox::clicked, ui->tableView, &QWidget::setEnabled);

    m_model = new MoHinhBang(this, QSqlDatabase::database());
    m_model->setTable(m_banGhi.tableName());
    m_model->setEditStrategy(QSqlTableModel::OnManualSubmit);
    if (!m_model->select())
        qWarning() << "KD_MoiGioi:" << m_model->lastError().text();
    // Labels by column name.
    const QList<QPair<const char *, const char *>> tieuDe = {
        {"HOAHONGCHOMOIGIOIID", "Mã"}, {"TEN", "Tên"}, {"DIA_CHI", "Địa chỉ"}, {"TEL", "Điện thoại"},
        {"SO_CMND", "Số CMND"}, {"NOI_CAP", "Nơi cấp"}, {"NGAY_CAP", "Ngày cấp"}};
    // Looking up each position by name keeps a heading on its own column even if the table's
    // column order changes.
    for (const auto &t : tieuDe)
        m_model->setHeaderData(m_model->fieldIndex(QLatin1String(t.first)), Qt::Horizontal,
                               QString::fromUtf8(t.second), Qt::EditRole);
    DanhSachMoiGioi::datTieuDeChi(m_model);

    m_proxy = new CustomProxyModel(this);
    m_proxy->setSourceModel(m_model);
    // From here on columns are addressed by number, unlike the headings, so a change in the
    // table's column order would need these indexes adjusted.
    m_proxy->mapAlign[3] = int(Qt::AlignRight | Qt::AlignVCenter);
    // A phone number is shown as typed.
    m_proxy->mapText[3] = true;
    ui->tableView->setModel(m_proxy);
    khoaCotMa(ui->tableView, 0);
    QHeaderView *h = ui->tableView->horizontalHeader();
    for (int c = 0; c <= 5; ++c)
        datCheDoCot(h, c, QHeaderView::ResizeToContents);
    // Column 6 takes the width left over by the columns sized to their contents.
    datCheDoCot(h, 6, QHeaderView::Stretch);
    ui->tableView->setStyleSheet(QStringLiteral("QHeaderView::section { background-color:#b3b3ff }"));

    m_menu = ganMenuDong(ui->tableView, QStringLiteral("Xóa"), this);
    ui->tableView->setEnabled(false);
}

KD_MoiGioi::~KD_MoiGioi() = default;

void KD_MoiGioi::on_toolButton_clicked()
{
    auto *d = new KD_CapNhatUpdateMoiGioi(this);
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->exec();
}

// Closes the dialog only when the pending edits were written; otherwise the error is shown and the
// edits stay in the grid.
void KD_MoiGioi::on_buttonBox_accepted()
{
    if (luuLuoiHoacBaoLoi(this, {m_model}))
        accept();
}

void KD_MoiGioi::customMenuRequested(const QPoint &pos)
{
    hienMenuDong(ui->tableView, m_menu, pos);
}

void KD_MoiGioi::xoa()
{
    // Below the last row no row is current: nothing to delete.
    const int row = dongHienTai(ui->tableView);
    if (row < 0)
        return;
    // The record is a member and is reused, so it is cleared before each deletion.
    m_banGhi.clean();
    // The key is read by the record's own primary key name, so it does not depend on where that
    // column stands.
    const QVariant khoa = m_model->record(row).value(m_banGhi.primaryKeyName());
    if (!m_banGhi.remove(khoa))
        return void(baoLoi(this, QStringLiteral("Warning"), chuLoi(QStringLiteral("Khong the xoa "), m_banGhi.thongBaoLoi)));
    // The row was removed outside the model, so the grid is read again.
    m_model->select();
}
