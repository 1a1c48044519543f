/*
 * Lists the ordinary purchase requests and opens them in DV_DeNghiTT. m_luoi keeps the query
 * result and the proxy through which the grid shows and sorts it. Since the user can re-sort by
 * clicking a caption, a row on screen is mapped back before its key is read.
 */
#include "dv_hosodenghitt.h"
#include "ui_dv_hosodenghitt.h"
#include "hosochungtu.h"

#include "customproxymodel.h"
#include "dv_denghitt.h"
#include "cotluoi.h"

#include <QHeaderView>
#include <QSqlQueryModel>

// The base condition 1 lets each request through, finished or not; a search then looks in the date
// and the number. Column 0 carries the key for the double-click.
DV_HoSoDeNghiTT::DV_HoSoDeNghiTT(QWidget *parent)
    : QWidget(parent), ui(new Ui::DV_HoSoDeNghiTT),
      m_luoi(QStringLiteral("SELECT PHK_DN_THONG_THUONG.PHKDNTTID, PHK_DN_THONG_THUONG.SOPHIEUID,"
                            "PHK_DN_THONG_THUONG.NGAY_LAP FROM PHK_DN_THONG_THUONG WHERE %1 order by SOPHIEUID desc"),
             DQWhere(QStringLiteral("1")), {QStringLiteral("NGAY_LAP"), QStringLiteral("SOPHIEUID")})
{
    ui->setupUi(this);
    ui->pushButton->setIcon(HoSoChungTu::bieuTuongTim());
    m_luoi.lietKe(QString());
    CustomProxyModel *p = m_luoi.proxy();
    p->mapText[2] = true;
    for (int c : {1, 2})
        p->mapAlign[c] = Qt::AlignCenter;
    m_luoi.ganVao(ui->tableViewHoSo, {QStringLiteral("Số phiếu"), QStringLiteral("Ngày lập")});
    for (int c : {1, 2})
        datCheDoCot(ui->tableViewHoSo->horizontalHeader(), c, QHeaderView::Stretch);
    // Sorted as the statement orders, highest number first, until a caption is clicked.
    ui->tableViewHoSo->horizontalHeader()->setSortIndicator(1, Qt::DescendingOrder);
    // Switching sorting on sorts at once by the header's current indicator, so the indicator has
    // to be set on column 1, descending, before this call.
    ui->tableViewHoSo->setSortingEnabled(true);
}

DV_HoSoDeNghiTT::~DV_HoSoDeNghiTT()
{
    delete ui;
}

void DV_HoSoDeNghiTT::on_lineEdit_returnPressed()
{
    m_luoi.lietKe(ui->lineEdit->text());
}

void DV_HoSoDeNghiTT::on_pushButton_clicked() { on_lineEdit_returnPressed(); }

void DV_HoSoDeNghiTT::on_pushButton_2_clicked()
{
    // An empty search restores the full list; clearing the field runs no further query.
    m_luoi.lietKe(QString());
    ui->lineEdit->clear();
}

void DV_HoSoDeNghiTT::moPhieu(const QString &id)
{
    m_luoi.moChungTu(new DV_DeNghiTT(id, this));
}

void DV_HoSoDeNghiTT::on_toolButtonTaoPhieuBg_clicked() { moPhieu(QString()); }

void DV_HoSoDeNghiTT::on_tableViewHoSo_doubleClicked(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    // After a re-sort the first row on screen may be, say, row 12 of the result; the key must come
    // from that source row.
    const int row = m_luoi.proxy()->mapToSource(index).row();
    moPhieu(m_luoi.model()->index(row, 0).data().toString());
}
