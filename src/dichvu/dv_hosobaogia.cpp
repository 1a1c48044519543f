#include "dv_hosobaogia.h"
#include "ui_dv_hosobaogia.h"

#include "customproxymodel.h"
#include "dqwhere.h"
#include "dv_baogia.h"
#include "hosodichvu.h"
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
    "SELECT PHIEU_BAO_GIA.PHIEUBAOGIAID, PHIEU_BAO_GIA.SOPHIEUID,PHIEU_BAO_GIA.BIEN_SO,"
    "if(PHIEU_BAO_GIA.NGAY_BAO_GIA = '' ,'',DATE_FORMAT(PHIEU_BAO_GIA.NGAY_BAO_GIA,'%d-%m-%y')), "
    "PHIEU_BAO_GIA.TEN_KH, PHIEU_BAO_GIA.TEN_LOAI_CV,PHIEU_BAO_GIA.TEN_CVDV,PHIEU_BAO_GIA.TONG_TIEN "
    "FROM PHIEU_BAO_GIA where %1  order by SOPHIEUID desc limit 500";
} // namespace

DV_HoSoBaoGia::DV_HoSoBaoGia(QWidget *parent)
    : QWidget(parent), ui(new Ui::DV_HoSoBaoGia), m_truyVan(QString::fromLatin1(mauLietKe))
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
    ui->tableViewHoSo->setModel(m_proxy);

    ui->tableViewHoSo->hideColumn(0);
    ui->tableViewHoSo->setColumnWidth(3, 90);
    ui->tableViewHoSo->horizontalHeader()->setSectionResizeMode(4, QHeaderView::Stretch);
    ui->tableViewHoSo->setColumnWidth(6, 110);
    ui->tableViewHoSo->horizontalHeader()->setSectionResizeMode(7, QHeaderView::ResizeToContents);
    TinhTong();
}

DV_HoSoBaoGia::~DV_HoSoBaoGia()
{
    ui->tableViewHoSo->setModel(nullptr);
    delete m_proxy;
    delete m_model;
    delete ui;
}

DQWhere DV_HoSoBaoGia::dieuKienMo(const QString &timKiem)
{
    return HoSoDichVu::dieuKienTim(DQWhere(QStringLiteral("HOAN_TAT = false")),
                                   {QStringLiteral("BIEN_SO"), QStringLiteral("TEN_KH"), QStringLiteral("SOPHIEUID")},
                                   timKiem);
}

void DV_HoSoBaoGia::lietKe(const QString &timKiem)
{
    const DQWhere dk = dieuKienMo(timKiem);
    QString sqlDk;
    QVariantList binds;
    QString loi;
    if (!dk.toSql(QSqlDatabase::database().driver(), &sqlDk, &binds, &loi)) {
        qWarning() << "DV_HoSoBaoGia:" << loi;
        return;
    }
    m_truyVan.chay(m_model, sqlDk, binds);
    datTieuDe();
}

void DV_HoSoBaoGia::chayLai()
{
    // A failing statement leaves the list empty.
    m_truyVan.chayLai(m_model);
    datTieuDe();
}

void DV_HoSoBaoGia::datTieuDe()
{
    const char *const tieuDe[] = {"Số phiếu", "Biển số", "Ngày báo giá", "Khách hàng", "Loại công việc", "Cố vấn",
                                  "Tổng tiền"};
    for (int c = 1; c <= 7; ++c)
        m_model->setHeaderData(c, Qt::Horizontal, QString::fromUtf8(tieuDe[c - 1]));
}

void DV_HoSoBaoGia::on_lineEdit_returnPressed()
{
    lietKe(ui->lineEdit->text());
    TinhTong();
}

void DV_HoSoBaoGia::on_pushButton_clicked()
{
    on_lineEdit_returnPressed();
}

void DV_HoSoBaoGia::on_pushButton_2_clicked()
{
    lietKe(QString());
    ui->lineEdit->setText(QString());
    TinhTong();
}

void DV_HoSoBaoGia::on_tableViewHoSo_doubleClicked(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    // The view reports rows of the proxy it was given, whatever its filter row hides.
    const int row = m_proxy->mapToSource(index).row();
    moPhieu(m_model->index(row, 0).data().toString());
}

void DV_HoSoBaoGia::on_pushButtonTaoPhieuBg_clicked()
{
    moPhieu(QString());
}

void DV_HoSoBaoGia::moPhieu(const QString &id)
{
    QPointer<DV_BaoGia> d = new DV_BaoGia(id, this);
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->exec();
    chayLai();
}

void DV_HoSoBaoGia::TinhTong()
{
    double tong = 0;
    for (int r = 0; r < m_model->rowCount(); ++r)
        tong += m_model->index(r, 7).data().toDouble();
    ui->doubleSpinBox->setValue(tong);
}
