#include "dialoghopdongexpired.h"

#include <QDate>
#include <QDebug>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTreeView>
#include <QVBoxLayout>

DialogHopDongExpired::DialogHopDongExpired(QWidget *parent) : QDialog(parent), model(new QSqlQueryModel)
{
    setObjectName(QStringLiteral("DialogHopDongExpired"));
    resize(400, 300);
    auto *lop = new QVBoxLayout(this);
    treeView = new QTreeView(this);
    treeView->setObjectName(QStringLiteral("treeView"));
    buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    lop->addWidget(treeView);
    lop->addWidget(buttonBox);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    setWindowTitle(QStringLiteral("Những hợp đồng sắp hết hạn"));

    QSqlQuery q(QSqlDatabase::database());
    q.prepare(QStringLiteral(
        "select NHANVIENID,ID_HOP_DONG_HT,HO_VA_TEN,DATE_FORMAT(HET_HAN_HD,'%d/%m/%Y') from NHAN_VIEN "
        "where HET_HAN_HD <= ? and HET_HAN_HD is not null and HET_HAN_HD != '0000-00-00' "
        "and NHAN_VIEN.DA_NGHI = false order by DATEDIFF(HET_HAN_HD,NOW()), NHANVIENID"));
    q.addBindValue(QDate::currentDate().addDays(15));
    if (!q.exec())
        qWarning() << "DialogHopDongExpired:" << q.lastError().text();
    model->setQuery(q);
    model->setHeaderData(0, Qt::Horizontal, tr("Mã NV"));
    model->setHeaderData(1, Qt::Horizontal, tr("Mã Hợp Đồng"));
    model->setHeaderData(2, Qt::Horizontal, tr("Tên Nhân Viên"));
    model->setHeaderData(3, Qt::Horizontal, tr("Ngày hết hạn HĐ"));
    treeView->setModel(model);
    treeView->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
}

DialogHopDongExpired::~DialogHopDongExpired()
{
    delete model;
}
