/*
 * Maintains the CHUC_VU table in a grid. Adding and deleting go through m_chucVu at once and then
 * read the grid again, while edits typed in the grid wait in the model until the dialog is
 * accepted. The grid starts disabled, and the check box unlocks it.
 */
#include "dialogchucvu.h"
#include "baoloi.h"
#include "ui_dialogchucvu.h"

#include "luoidanhmuc.h"
#include "mohinhsql.h"
#include "cotluoi.h"

#include <QDebug>
#include <QMenu>
#include <QMessageBox>
#include <QSqlError>
#include <QSqlTableModel>

DialogChucVu::DialogChucVu(QWidget *parent) : QDialog(parent), ui(new Ui::DialogChucVu)
{
    ui->setupUi(this);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // clicked fires on the user's clicks and not on setChecked, so the starting state is set
    // separately at the end of the constructor.
    connect(ui->checkBoxChoPhepSua, &QCheckBox::clicked, ui->tableView, &QWidget::setEnabled);

    m_model = new MoHinhBang(this, QSqlDatabase::database());
    m_model->setTable(QStringLiteral("CHUC_VU"));
    m_model->setEditStrategy(QSqlTableModel::OnManualSubmit);
    if (!m_model->select())
        qWarning() << "DialogChucVu:" << m_model->lastError().text();
    // QSqlQueryModel falls back to the EditRole text when a header is asked for its DisplayRole.
    m_model->setHeaderData(1, Qt::Horizontal, QStringLiteral("Tên chức vụ"), Qt::EditRole);
    ui->tableView->setModel(m_model);
    datTatCaTheoNoiDung(ui->tableView->horizontalHeader());
    // Hiding works only after setModel, when the view has columns. Column 0 stays readable in the
    // model, and xoaChucVu takes the key from it.
    for (int c : {0, 2, 3, 4})
        ui->tableView->setColumnHidden(c, true);

    m_menu = ganMenuDong(ui->tableView, QStringLiteral("Xoa"), this, &DialogChucVu::customMenuRequested,
                         &DialogChucVu::xoaChucVu);
    ui->tableView->setEnabled(false);
}

DialogChucVu::~DialogChucVu() = default;

void DialogChucVu::on_buttonBox_accepted()
{
    if (luuLuoiHoacBaoLoi(this, {m_model}))
        accept();
}

void DialogChucVu::on_pushButton_clicked()
{
    m_chucVu.tenChucVu = ui->lineEdit->text();
    if (!m_chucVu.themMoi()) {
        hopChu(nullptr, QMessageBox::Critical, QStringLiteral("Error"), chuLoi(QStringLiteral("An error has occured !"), m_chucVu.loi));
        return;
    }
    m_model->select();
}

void DialogChucVu::customMenuRequested(const QPoint &pos)
{
    hienMenuDong(ui->tableView, m_menu, pos);
}

void DialogChucVu::xoaChucVu()
{
    // Below the last row no row is current and the key is the empty text.
    const int row = dongHienTai(ui->tableView);
    const QString id = row < 0 ? QString() : m_model->index(row, 0).data().toString();
    if (m_chucVu.xoa(id)) {
        m_model->select();
        return;
    }
    // khongCoDong separates a delete that found no row, which gets a warning, from other failures,
    // which get the critical box.
    if (m_chucVu.khongCoDong)
        hopChu(nullptr, QMessageBox::Warning, QStringLiteral("Error"), chuLoi(QStringLiteral("Không có dòng nào để xóa !"), m_chucVu.loi));
    else
        hopChu(nullptr, QMessageBox::Critical, QStringLiteral("Error"), chuLoi(QStringLiteral("An error has occured !"), m_chucVu.loi));
}
