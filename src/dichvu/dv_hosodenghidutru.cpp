#include "dv_hosodenghidutru.h"
#include "ui_dv_hosodenghidutru.h"

#include "customproxymodel.h"
#include "dv_pdndutru.h"
#include "hosochungtu.h"

#include <QHeaderView>
#include <QMenu>
#include <QPointer>
#include <QSqlDatabase>
#include <QSqlQueryModel>

namespace {
const char *const mauLietKe =
    "SELECT PHK_DN_DU_TRU.PHKDNDUTRUID, PHK_DN_DU_TRU.SOPHIEUID,if(PHK_DN_DU_TRU.NGAY_LAP = '' ,'',"
    "DATE_FORMAT(PHK_DN_DU_TRU.NGAY_LAP,'%d-%m-%y')),PHK_DN_DU_TRU.LY_DO , PHK_DN_DU_TRU.TONG_TIEN "
    "FROM PHK_DN_DU_TRU WHERE %1";
const char *const locGoc = "1 order by NGAY_LAP desc";
} // namespace

DV_HoSoDeNghiDuTru::DV_HoSoDeNghiDuTru(QWidget *parent)
    : QWidget(parent), ui(new Ui::DV_HoSoDeNghiDuTru), m_model(new QSqlQueryModel(nullptr)),
      m_proxy(new CustomProxyModel(nullptr)), m_truyVan(QString::fromLatin1(mauLietKe))
{
    ui->setupUi(this);
    m_truyVan.chay(m_model, QString::fromLatin1(locGoc));
    datTieuDe();
    m_proxy->mapText[2] = true;
    for (int c : {1, 2, 3})
        m_proxy->mapAlign[c] = Qt::AlignCenter;
    m_proxy->mapAlign[4] = Qt::AlignRight | Qt::AlignVCenter;
    m_proxy->setSourceModel(m_model);
    ui->tableViewHoSo->setModel(m_proxy);
    ui->tableViewHoSo->hideColumn(0);
    QHeaderView *h = ui->tableViewHoSo->horizontalHeader();
    for (int c : {1, 2, 4})
        h->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    h->setSectionResizeMode(3, QHeaderView::Stretch);
    m_menu = new QMenu(this);
    m_menu->addAction(ui->actionXoa);
}

DV_HoSoDeNghiDuTru::~DV_HoSoDeNghiDuTru()
{
    ui->tableViewHoSo->setModel(nullptr);
    delete ui;
    delete m_proxy;
    delete m_model;
}

void DV_HoSoDeNghiDuTru::datTieuDe()
{
    const QStringList t = {QStringLiteral("Số phiếu"), QStringLiteral("Ngày lập"), QStringLiteral("Lý do"),
                           QStringLiteral("Tổng tiền")};
    for (int i = 0; i < t.size(); ++i)
        m_model->setHeaderData(i + 1, Qt::Horizontal, t.at(i));
}

void DV_HoSoDeNghiDuTru::on_lineEdit_returnPressed()
{
    const DQWhere dk = HoSoChungTu::dieuKien(
        DQWhere(QStringLiteral("1")), {QStringLiteral("NGAY_LAP"), QStringLiteral("LY_DO"), QStringLiteral("SOPHIEUID")},
        ui->lineEdit->text());
    QString sql;
    QVariantList binds;
    QString loi;
    if (!dk.toSql(QSqlDatabase::database().driver(), &sql, &binds, &loi) || !m_truyVan.chay(m_model, sql, binds))
        m_model->clear();
    datTieuDe();
}

// The search runs from the button as from Return.
void DV_HoSoDeNghiDuTru::on_pushButton_clicked() { on_lineEdit_returnPressed(); }

void DV_HoSoDeNghiDuTru::on_pushButton_2_clicked()
{
    m_truyVan.chay(m_model, QString::fromLatin1(locGoc));
    datTieuDe();
    ui->lineEdit->setText(QString());
}

void DV_HoSoDeNghiDuTru::on_pushButtonTaoPhieuBg_clicked() { moPhieu(QString()); }

void DV_HoSoDeNghiDuTru::on_tableViewHoSo_doubleClicked(const QModelIndex &index)
{
    const QModelIndex o = m_proxy->mapToSource(index);
    if (o.isValid())
        moPhieu(m_model->index(o.row(), 0).data().toString());
}

void DV_HoSoDeNghiDuTru::customMenuTableRequested(QPoint pos)
{
    const QModelIndex o = ui->tableViewHoSo->indexAt(pos);
    if (o.isValid())
        ui->tableViewHoSo->setCurrentIndex(o);
    m_menu->popup(ui->tableViewHoSo->viewport()->mapToGlobal(pos));
}

void DV_HoSoDeNghiDuTru::on_toolButtonTaoPhieuBg_clicked() { on_pushButtonTaoPhieuBg_clicked(); }

void DV_HoSoDeNghiDuTru::moPhieu(const QString &id)
{
    QPointer<DV_PDNDuTru> d = new DV_PDNDuTru(id, this);
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->exec();
    if (!m_truyVan.chayLai(m_model))
        m_model->clear();
    datTieuDe();
}
