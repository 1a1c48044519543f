/*
 * Adds provinces from two input fields and lists the existing ones in a grid that cannot be
 * edited. Saving goes through the Province record and not through the grid's model, so the two
 * share only the table. datLuoi builds the grid at the start and again whenever the second button
 * asks for a fresh read, which also brings in rows saved meanwhile.
 */
#include "danhmucthanhpho.h"
#include "ui_danhmucthanhpho.h"

#include "baoloi.h"
#include "common.h"
#include "cotluoi.h"
#include "mohinhsql.h"

#include <QMessageBox>
#include <QSqlError>
#include <QSqlTableModel>

DanhMucThanhPho::DanhMucThanhPho(QWidget *parent) : QDialog(parent), ui(new Ui::DanhMucThanhPho)
{
    ui->setupUi(this);
    m_model = new MoHinhBang(this, QSqlDatabase::database());
    // Nothing writes the grid, so it takes no edits.
    ui->tableViewThanhpho->setEditTriggers(QAbstractItemView::NoEditTriggers);
    datLuoi();
}

DanhMucThanhPho::~DanhMucThanhPho() = default;

// Can be run repeatedly on the same model. setTable resets the model and drops its header labels,
// so the labels are set again on each run.
void DanhMucThanhPho::datLuoi()
{
    m_model->setTable(QStringLiteral("province"));
    if (!m_model->select())
        qWarning() << "DanhMucThanhPho:" << m_model->lastError().text();
    m_model->setEditStrategy(QSqlTableModel::OnManualSubmit);
    ui->tableViewThanhpho->setStyleSheet(QStringLiteral("QHeaderView::section { background-color:#b3b3ff }"));
    ui->tableViewThanhpho->setModel(m_model);
    m_model->setHeaderData(0, Qt::Horizontal, QStringLiteral("Mã thành phố"), Qt::EditRole);
    m_model->setHeaderData(1, Qt::Horizontal, QStringLiteral("Tên thành phố"), Qt::EditRole);
    m_model->setHeaderData(2, Qt::Horizontal, QStringLiteral("Kiểu"), Qt::EditRole);
    // The header takes its sections from the model, so the column modes are set after setModel.
    QHeaderView *h = ui->tableViewThanhpho->horizontalHeader();
    datCheDoCot(h, 0, QHeaderView::ResizeToContents);
    datCheDoCot(h, 1, QHeaderView::Stretch);
    datCheDoCot(h, 2, QHeaderView::ResizeToContents);
}

void DanhMucThanhPho::on_pushButtonLuu_clicked()
{
    // An empty name ends the save without a message; the kind may stay empty.
    if (ui->lineEditThanhpho->text().isEmpty())
        return;
    // One record serves all saves of this dialog, so values from the last one are removed first.
    m_province.clean();
    m_province.name = ui->lineEditThanhpho->text();
    m_province.type = ui->lineEditKieu->text();
    const QString ma = common::getIndex(m_province.tableName(), QStringLiteral("T"), m_province.primaryKeyName(), true);
    // No code means no insert: the reason is shown and the inputs stay for another try.
    if (ma.isEmpty()) {
        baoLoi(this, QStringLiteral("Lỗi"), chuLoi(QStringLiteral("Không lưu được "), common::lastError()));
        return;
    }
    m_province.provinceid = ma;
    // A refused insert keeps the inputs, so the user can correct and retry.
    if (!m_province.insert()) {
        baoLoi(this, QStringLiteral("Lỗi"), chuLoi(QStringLiteral("Không lưu được "), m_province.thongBaoLoi));
        return;
    }
    QMessageBox::information(this, QStringLiteral("Thông báo"), QStringLiteral("Lưu thành công"));
    // The dialog stays open after a save, and the emptied fields are ready for the next province.
    ui->lineEditThanhpho->clear();
    ui->lineEditKieu->clear();
}

void DanhMucThanhPho::on_pushButton_clicked()
{
    datLuoi();
}
