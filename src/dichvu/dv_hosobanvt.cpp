#include "dv_hosobanvt.h"
#include "ui_dv_hosobanvt.h"

#include "dv_hosobaogia.h"

#include "customproxymodel.h"
#include "dqwhere.h"
#include "dv_phieubanvt.h"
#include "qabstractfilterproxymodel.h"

#include <QDebug>
#include <QHeaderView>
#include <QPointer>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>

namespace {
const char *const mauLietKe =
    "SELECT PHIEU_BAN_VT.PHIEUBANVTID, PHIEU_BAN_VT.SOPHIEUID,PHIEU_BAN_VT.BIEN_SO,"
    "if(PHIEU_BAN_VT.NGAY_BAO_GIA = '' ,'',DATE_FORMAT(PHIEU_BAN_VT.NGAY_BAO_GIA,'%d-%m-%y')), "
    "PHIEU_BAN_VT.TEN_KH, PHIEU_BAN_VT.TEN_LOAI_CV,PHIEU_BAN_VT.TEN_CVDV,PHIEU_BAN_VT.TONG_TIEN "
    "FROM PHIEU_BAN_VT WHERE %1 order by SOPHIEUID desc limit 500";
const char *const tieuDe[] = {"Số phiếu", "Biển số", "Ngày lập", "Khách hàng", "Loại công việc", "Cố vấn",
                              "Tổng tiền"};
} // namespace

DV_HoSoBanVt::DV_HoSoBanVt(QWidget *parent)
    : QWidget(parent), ui(new Ui::DV_HoSoBanVt), m_truyVan(QString::fromLatin1(mauLietKe))
{
    ui->setupUi(this);
    m_model = new QSqlQueryModel(nullptr);
    m_proxy = new CustomProxyModel(nullptr);
    lietKe(QString());

    QAbstractFilterProxyModel *loc = ui->tableViewHoSo->getDataModel();
    loc->setIsAutoDetectNumber(false);
    for (int c : {1, 2, 3, 6})
        loc->mapAlign[c] = Qt::AlignCenter;
    loc->mapAlign[7] = Qt::AlignRight | Qt::AlignVCenter;
    m_proxy->setSourceModel(m_model);
    m_proxy->mapText[2] = true;
    m_proxy->mapAlign[7] = Qt::AlignRight | Qt::AlignVCenter;
    ui->tableViewHoSo->setModel(m_proxy);

    for (int c : {0, 2, 5})
        ui->tableViewHoSo->hideColumn(c);
    ui->tableViewHoSo->setColumnWidth(3, 90);
    ui->tableViewHoSo->setColumnWidth(6, 110);
    ui->tableViewHoSo->horizontalHeader()->setSectionResizeMode(7, QHeaderView::ResizeToContents);
    ui->tableViewHoSo->horizontalHeader()->setSectionResizeMode(4, QHeaderView::Stretch);
    TinhTong();
}

DV_HoSoBanVt::~DV_HoSoBanVt()
{
    ui->tableViewHoSo->setModel(nullptr);
    delete m_model;
    delete m_proxy;
    delete ui;
}

void DV_HoSoBanVt::lietKe(const QString &timKiem)
{
    const DQWhere dk = DV_HoSoBaoGia::dieuKienMo(timKiem);
    QString sqlDk;
    QString loi;
    QVariantList binds;
    if (!dk.toSql(QSqlDatabase::database().driver(), &sqlDk, &binds, &loi)) {
        qWarning() << "DV_HoSoBanVt:" << loi;
        return;
    }
    m_truyVan.chay(m_model, sqlDk, binds);
    datTieuDe();
}

void DV_HoSoBanVt::chayLai()
{
    m_truyVan.chayLai(m_model);
    datTieuDe();
}

void DV_HoSoBanVt::datTieuDe()
{
    for (int c = 1; c <= 7; ++c)
        m_model->setHeaderData(c, Qt::Horizontal, QString::fromUtf8(tieuDe[c - 1]));
}

void DV_HoSoBanVt::on_lineEdit_returnPressed()
{
    lietKe(ui->lineEdit->text());
    TinhTong();
}

void DV_HoSoBanVt::on_pushButton_clicked() { on_lineEdit_returnPressed(); }

void DV_HoSoBanVt::on_refresh_clicked()
{
    lietKe(QString());
    ui->lineEdit->setText(QString());
    TinhTong();
}

void DV_HoSoBanVt::on_tableViewHoSo_doubleClicked(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    const int row = m_proxy->mapToSource(index).row();
    moPhieu(m_model->index(row, 0).data().toString());
}

void DV_HoSoBanVt::on_toolButtonTaoPhieuBg_clicked() { moPhieu(QString()); }

void DV_HoSoBanVt::moPhieu(const QString &id)
{
    QPointer<DV_PhieuBanVT> d = new DV_PhieuBanVT(id, this);
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->exec();
    chayLai();
}

void DV_HoSoBanVt::TinhTong()
{
    double tong = 0;
    for (int r = 0; r < m_model->rowCount(); ++r)
        tong += m_model->index(r, 7).data().toDouble();
    ui->doubleSpinBox->setValue(tong);
}
