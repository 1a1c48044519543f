/*
 * Reads the purchase contracts once into a tree when the widget is built, and opens a modal
 * progress form on a double-click.
 */
#include "kd_bangtiendohopdong.h"
#include "ui_kd_bangtiendohopdong.h"

#include "common.h"
#include "customproxymodel.h"

#include "kd_formtiendohopdong.h"
#include "mohinhsql.h"

#include <QSqlQueryModel>

KD_BangTienDoHopDong::KD_BangTienDoHopDong(QWidget *parent) : QWidget(parent), ui(new Ui_KD_BangTienDoHopDong)
{
    ui->setupUi(this);
    m_model = new MoHinhTruyVan;
    Common::docDanhSach(m_model, QStringLiteral("select * from HOP_DONG_MUA_XE"), {}, {}, this);
    ui->treeView->setModel(CustomProxyModel::chiNgay(m_model, this));
}

KD_BangTienDoHopDong::~KD_BangTienDoHopDong()
{
    // The view lets go of the proxy before the source model beneath it goes; m_model has no
    // parent, so it is freed by hand.
    ui->treeView->setModel(nullptr);
    delete m_model;
    delete ui;
}

QTreeView *KD_BangTienDoHopDong::cay() const
{
    return ui->treeView;
}

void KD_BangTienDoHopDong::on_treeView_doubleClicked(const QModelIndex &)
{
    auto *d = new kd_Formtiendohopdong(nullptr);
    d->exec();
    delete d;
}
