/*
 * Fills a tree view from one query made in the constructor; the view reads the rows through a
 * proxy.
 */
#include "kd_hosophanboxe.h"
#include "ui_kd_hosophanboxe.h"

#include "common.h"
#include "customproxymodel.h"
#include "mohinhsql.h"

#include <QSqlQueryModel>

KD_HoSoPhanBoXe::KD_HoSoPhanBoXe(QWidget *parent) : QDialog(parent), ui(new Ui_KD_HoSoPhanBoXe)
{
    ui->setupUi(this);
    m_model = new MoHinhTruyVan;
    Common::docDanhSach(m_model, QStringLiteral("select * from CHI_TIET_GIAO_XE"), {}, {}, this);
    ui->treeView->setModel(CustomProxyModel::chiNgay(m_model, this));
}

KD_HoSoPhanBoXe::~KD_HoSoPhanBoXe()
{
    // The model has no parent, so it is deleted by hand, once the view has let go.
    ui->treeView->setModel(nullptr);
    delete m_model;
    delete ui;
}

QTreeView *KD_HoSoPhanBoXe::cay() const
{
    return ui->treeView;
}
