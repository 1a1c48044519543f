/*
 * Shows the PHONG_BAN table in an editable grid and adds departments to it. The two ways of
 * writing are separate: the add button inserts its row at once through a statement of its own,
 * while edits typed in the grid wait in the model until the dialog is accepted.
 */
#include "danhmucphongban.h"
#include "baoloi.h"
#include "ui_danhmucphongban.h"

#include "common.h"
#include "luoidanhmuc.h"
#include "mohinhsql.h"

#include <QDebug>
#include <QMessageBox>
#include <QSqlError>
#include <QSqlTableModel>

DanhMucPhongBan::DanhMucPhongBan(QWidget *parent)
    : QDialog(parent), ui(new Ui::DanhMucPhongBan)
{
    ui->setupUi(this);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QWidget::close);
    m_model = new MoHinhBang(this, QSqlDatabase::database());
    m_model->setTable(QStringLiteral("PHONG_BAN"));
    m_model->setEditStrategy(QSqlTableModel::OnManualSubmit);
    if (!m_model->select())
        qWarning() << "DanhMucPhongBan:" << m_model->lastError().text();
    ui->tableView->setModel(m_model);
}

DanhMucPhongBan::~DanhMucPhongBan() = default;

void DanhMucPhongBan::on_pushButtonThemphongBan_clicked()
{
    // PHONGBANID has no default: the key comes from the same counter as the catalogue's.
    const int khoa = common::getIndexNumber(QStringLiteral("PHONG_BAN"));
    // Taken right after the key request. A failed insert replaces it below, so the box shows the
    // error of the step that failed.
    QString loi = common::lastError();
    if (khoa >= 0) {
        m_query.prepare(QStringLiteral("INSERT INTO PHONG_BAN (PHONGBANID, TEN_PHONG_BAN) VALUES (:phongBanId, :tenPhongBan)"));
        m_query.bindValue(QStringLiteral(":phongBanId"), khoa);
        m_query.bindValue(QStringLiteral(":tenPhongBan"), ui->lineEdit->text());
        if (m_query.exec()) {
            ui->lineEdit->clear();
            m_model->select();
            return;
        }
        loi = m_query.loi();
    }
    QMessageBox box;
    box.setText(QStringLiteral("Khong the them phong ban, kiem tra lai ket noi \n") + loi);
    // Keeps markup characters in the database's error text from being read as rich text.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void DanhMucPhongBan::on_buttonBox_accepted()
{
    // The dialog closes only when the helper returns true, so a refused save leaves it open.
    if (luuLuoiHoacBaoLoi(this, {m_model}))
        accept();
}
