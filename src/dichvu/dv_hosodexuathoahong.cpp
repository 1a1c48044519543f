/*
 * Shows commission proposals from PHIEU_DX_CHI_HOA_HONG in one grid. The constructor reads the
 * list through m_luoi, then sets up the proxy and the grid; searches and refreshes go through the
 * same m_luoi.lietKe call. The button for a new proposal and a double-click both end in moPhieu
 * and differ only in the id they pass, empty for a new one.
 */
#include "dv_hosodexuathoahong.h"
#include "ui_dv_hosodexuathoahong.h"
#include "hosochungtu.h"

#include "customproxymodel.h"
#include "dv_phieudxhoahong.h"
#include "cotluoi.h"

#include <QHeaderView>
#include <QSqlQueryModel>

DV_HoSoDeXuatHoaHong::DV_HoSoDeXuatHoaHong(QWidget *parent)
    : QWidget(parent), ui(new Ui::DV_HoSoDeXuatHoaHong),
      m_luoi(cauLenh(), DQWhere(QStringLiteral("1")),
             {QStringLiteral("BIEN_SO"), QStringLiteral("SO_PHIEU"), QStringLiteral("SO_PHIEU_CHI")})
{
    ui->setupUi(this);
    ui->search->setIcon(HoSoChungTu::bieuTuongTim());
    m_luoi.lietKe(QString());
    CustomProxyModel *p = m_luoi.proxy();
    for (int c : {1, 2, 5, 6, 7})
        p->mapAlign[c] = Qt::AlignCenter;
    p->mapText[2] = true;
    m_luoi.ganVao(ui->tableViewHoSo,
                  {QStringLiteral("Số phiếu"), QStringLiteral("Phiếu sửa chữa/Phiếu bán"), QStringLiteral("Khách hàng"),
                   QStringLiteral("Địa chỉ"), QStringLiteral("Nhân viên đề xuất"), QStringLiteral("Ngày tạo"),
                   QStringLiteral("Ngày chi")});
    // The seven titles above belong to columns 1 to 7, so the id in column 0 gets its own here.
    m_luoi.model()->setHeaderData(0, Qt::Horizontal, QStringLiteral("Phiếu đề xuất hoa hồng id"));
    QHeaderView *h = ui->tableViewHoSo->horizontalHeader();
    // The customer whole; the address takes what is left.
    for (int c : {1, 2, 3, 5})
        datCheDoCot(h, c, QHeaderView::ResizeToContents);
    datCheDoCot(h, 4, QHeaderView::Stretch);
    for (int c : {6, 7}) {
        datCheDoCot(h, c, QHeaderView::Fixed);
        ui->tableViewHoSo->setColumnWidth(c, 110);
    }
}

DV_HoSoDeXuatHoaHong::~DV_HoSoDeXuatHoaHong()
{
    delete ui;
}

QString DV_HoSoDeXuatHoaHong::cauLenh()
{
    // The column order is a contract: the grid setup counts from it (4 is DIA_CHI, 6 and 7 the
    // dates) and a double-click takes the id from column 0. %1 stays open for the WHERE condition.
    return QStringLiteral("SELECT PHIEUDEXUATHHID, SO_PHIEU, SO_PHIEU_CHI, KHACH_HANG, DIA_CHI, NV_DE_XUAT, "
                          "if(NGAY_TAO = '', '', DATE_FORMAT(NGAY_TAO, '%d-%m-%y')), "
                          "if(NGAY_CHI = '', '', DATE_FORMAT(NGAY_CHI, '%d-%m-%y')) "
                          "FROM PHIEU_DX_CHI_HOA_HONG WHERE %1 ORDER BY SO_PHIEU DESC LIMIT 1000");
}

void DV_HoSoDeXuatHoaHong::on_lineEdit_returnPressed()
{
    m_luoi.lietKe(ui->lineEdit->text());
}

void DV_HoSoDeXuatHoaHong::on_search_clicked() { on_lineEdit_returnPressed(); }

void DV_HoSoDeXuatHoaHong::on_refresh_clicked()
{
    m_luoi.lietKe(QString());
    ui->lineEdit->clear();
}

void DV_HoSoDeXuatHoaHong::moPhieu(const QString &id)
{
    m_luoi.moChungTu(new DV_PhieuDXHoaHong(id, this));
}

void DV_HoSoDeXuatHoaHong::on_toolButtonTaoPhieuBg_clicked() { moPhieu(QString()); }

void DV_HoSoDeXuatHoaHong::on_tableViewHoSo_doubleClicked(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    // The clicked index belongs to the proxy, whose rows may not stand in the model's order, so it
    // is mapped back before the id is read.
    const int row = m_luoi.proxy()->mapToSource(index).row();
    moPhieu(m_luoi.model()->index(row, 0).data().toString());
}
