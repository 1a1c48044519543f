#include "dialogphongban.h"
#include "ui_dialogphongban.h"

#include "common.h"
#include "mohinhsql.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlTableModel>

DialogPhongBan::DialogPhongBan(QWidget *parent)
    : QDialog(parent), ui(new Ui::DialogPhongBan)
{
    ui->setupUi(this);
    m_model = new MoHinhBang(this, QSqlDatabase::database());
    m_model->setTable(QStringLiteral("PHONG_BAN"));
    ui->tableView->setModel(m_model);
    if (!m_model->select())
        qWarning() << "DialogPhongBan:" << m_model->lastError().text();
}

DialogPhongBan::~DialogPhongBan() = default;

void DialogPhongBan::on_pushButton_clicked()
{
    // PHONGBANID is an integer: the key is the next number of the table. Table names are
    // case-sensitive on the server, hence PHONG_BAN in capitals.
    const int khoa = common::getIndexNumber(QStringLiteral("PHONG_BAN"));
    if (khoa < 0) {
        qWarning() << "Khong the tao phong ban moi" << common::lastError();
        return;
    }
    m_query.prepare(QStringLiteral("insert into PHONG_BAN(PHONGBANID, TEN_PHONG_BAN) values(:phongBanID,:tenPB)"));
    m_query.bindValue(0, khoa);
    m_query.bindValue(1, ui->lineEditTenPB->text());
    if (!m_query.exec()) {
        qWarning() << "Khong the tao phong ban moi" << m_query.lastError().text();
        return;
    }
    m_model->select();
}
