/*
 * Lists vehicles with their owners and emits the plate of the row double-clicked. The constructor
 * and the search button both go through timXe, which binds the text twice and hands the result to
 * m_model, the model the table shows. The double click reads the plate from column 0 of that
 * model, so BIEN_SO must stay first in the select.
 */
#include "chonxesc.h"
#include "bansao.h"
#include "ui_chonxesc.h"

#include "chuoitab.h"
#include "dqwhere.h"
#include "mohinhsql.h"
#include "cotluoi.h"

#include <QDebug>
#include <QHeaderView>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>

ChonXeSC::ChonXeSC(QWidget *parent) : QDialog(parent), ui(new Ui::ChonXeSC), m_model(new MoHinhTruyVan)
{
    ui->setupUi(this);
    ui->tableViewKh->setModel(m_model);
    ChuoiTab::chonBangPhim(ui->tableViewKh);
    timXe(QString());
    const QStringList tieuDe = {QStringLiteral("Biển số"), QStringLiteral("Số khung"),
                                QStringLiteral("Số máy"), QStringLiteral("Khách hàng Id"),
                                QStringLiteral("Khách hàng"), QStringLiteral("Địa chỉ"),
                                QStringLiteral("Số điện thoại")};
    // QSqlQueryModel refuses a title for a column it does not have, so the first timXe has to run
    // before this loop.
    for (int i = 0; i < tieuDe.size(); ++i)
        m_model->setHeaderData(i, Qt::Horizontal, tieuDe.at(i), Qt::EditRole);
    datTatCaTheoNoiDung(ui->tableViewKh->horizontalHeader());
    qDebug() << m_model->lastError().text();
}

ChonXeSC::~ChonXeSC()
{
    // The view is a child of the dialog and outlives this body, so it lets go of the model before
    // the delete.
    ui->tableViewKh->setModel(nullptr);
    delete m_model;
    delete ui;
}

void ChonXeSC::timXe(const QString &text)
{
    // The LEFT JOIN keeps a vehicle without an owner; its TEN is NULL, so only the plate can
    // match.
    static const QString sql = QStringLiteral(
        "SELECT XE_SUA_CHUA.BIEN_SO, XE_SUA_CHUA.SO_KHUNG, XE_SUA_CHUA.SO_MAY, KHACH_HANG.KHID, "
        "KHACH_HANG.TEN, KHACH_HANG.DIA_CHI_CHI_TIET, KHACH_HANG.DIEN_THOAI "
        "FROM XE_SUA_CHUA LEFT JOIN KHACH_HANG ON KHACH_HANG.KHID = XE_SUA_CHUA.KHID "
        "WHERE KHACH_HANG.TEN LIKE ? OR XE_SUA_CHUA.BIEN_SO LIKE ? LIMIT 500");
    QSqlQuery q(QSqlDatabase::database());
    q.prepare(sql);
    const QString mau = DQWhere::mauChua(text);
    q.addBindValue(mau);
    q.addBindValue(mau);
    if (!q.exec()) {
        qWarning() << "ChonXeSC:" << q.lastError().text();
        // If docKhiMo returns false too, an empty query removes the rows of the previous search.
        if (!MoHinhKetNoi::docKhiMo(m_model, QLatin1String(QSqlDatabase::defaultConnection), sql, {mau, mau}))
            m_model->setQuery(QSqlQuery());
        return;
    }
    m_model->setQuery(q);
}

void ChonXeSC::on_pushButtonTim_clicked()
{
    timXe(ui->lineEdit->text());
}

void ChonXeSC::on_tableViewKh_doubleClicked(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    emit chonSeSC(m_model->index(index.row(), 0).data().toString());
    accept();
}
