/*
 * Lists the reserve purchase requests and opens them in their own dialog. m_luoi holds the
 * statement, the result and the proxy used by the grid. The plain listing and the reset go through
 * lietKe with the date order attached, while a search builds its own condition and runs the
 * unordered statement through chay.
 */
#include "dv_hosodenghidutru.h"
#include "ui_dv_hosodenghidutru.h"
#include "hosochungtu.h"

#include "customproxymodel.h"
#include "dv_pdndutru.h"
#include "hosodichvu.h"
#include "cotluoi.h"

#include <QHeaderView>
#include <QMenu>
#include <QSqlQueryModel>

namespace {
// Kept without an order clause so that the base listing can append one and the search can use it
// bare. Column 0 is the key read on a double-click; 1 to 4 are number, date, reason and total, as
// captioned in the constructor.
const char *const mauLietKeDuTru =
    "SELECT PHK_DN_DU_TRU.PHKDNDUTRUID, PHK_DN_DU_TRU.SOPHIEUID,if(PHK_DN_DU_TRU.NGAY_LAP = '' ,'',"
    "DATE_FORMAT(PHK_DN_DU_TRU.NGAY_LAP,'%d-%m-%y')),PHK_DN_DU_TRU.LY_DO , PHK_DN_DU_TRU.TONG_TIEN "
    "FROM PHK_DN_DU_TRU WHERE %1";
// The base listing, the latest date first.
const char *const thuTuGoc = " order by NGAY_LAP desc";
} // namespace

// The condition 1 is true for each row, so nothing is left out. The list of search columns is
// empty because the search slot names its own.
DV_HoSoDeNghiDuTru::DV_HoSoDeNghiDuTru(QWidget *parent)
    : QWidget(parent), ui(new Ui::DV_HoSoDeNghiDuTru),
      m_luoi(QString::fromLatin1(mauLietKeDuTru) + QLatin1String(thuTuGoc), DQWhere(QStringLiteral("1")), {})
{
    ui->setupUi(this);
    ui->pushButton->setIcon(HoSoChungTu::bieuTuongTim());
    m_luoi.lietKe(QString());
    CustomProxyModel *p = m_luoi.proxy();
    p->mapText[2] = true;
    for (int c : {1, 2, 3})
        p->mapAlign[c] = Qt::AlignCenter;
    p->mapAlign[4] = Qt::AlignRight | Qt::AlignVCenter;
    m_luoi.ganVao(ui->tableViewHoSo,
                  {QStringLiteral("Số phiếu"), QStringLiteral("Ngày lập"), QStringLiteral("Lý do"),
                   QStringLiteral("Tổng tiền")},
                  false);
    QHeaderView *h = ui->tableViewHoSo->horizontalHeader();
    for (int c : {1, 2, 4})
        datCheDoCot(h, c, QHeaderView::ResizeToContents);
    datCheDoCot(h, 3, QHeaderView::Stretch);
    m_menu = new QMenu(this);
    m_menu->addAction(ui->actionXoa);
}

DV_HoSoDeNghiDuTru::~DV_HoSoDeNghiDuTru()
{
    delete ui;
}

QSqlQueryModel *DV_HoSoDeNghiDuTru::modelHoSo() const { return m_luoi.model(); }

// Goes round lietKe, since m_luoi was given no search columns: the condition is built here from
// three of them and handed over with the bare statement.
void DV_HoSoDeNghiDuTru::on_lineEdit_returnPressed()
{
    // The search leaves the rows in the database's order.
    m_luoi.chay(HoSoChungTu::dieuKien(
                    DQWhere(QStringLiteral("1")),
                    {QStringLiteral("NGAY_LAP"), QStringLiteral("LY_DO"), QStringLiteral("SOPHIEUID")}, ui->lineEdit->text()),
                QString::fromLatin1(mauLietKeDuTru));
}

// The search runs from the button as from Return.
void DV_HoSoDeNghiDuTru::on_pushButton_clicked() { on_lineEdit_returnPressed(); }

void DV_HoSoDeNghiDuTru::on_pushButton_2_clicked()
{
    // Returns to the statement given in the constructor, and with it to the date order that a
    // search drops.
    m_luoi.lietKe(QString());
    ui->lineEdit->setText(QString());
}

void DV_HoSoDeNghiDuTru::on_pushButtonTaoPhieuBg_clicked() { moPhieu(QString()); }

void DV_HoSoDeNghiDuTru::on_tableViewHoSo_doubleClicked(const QModelIndex &index)
{
    // oNguon takes the grid's index and yields column 0 of that row, the hidden key of the
    // request.
    if (index.isValid())
        moPhieu(m_luoi.oNguon(index, 0).toString());
}

void DV_HoSoDeNghiDuTru::customMenuTableRequested(QPoint pos)
{
    HoSoDichVu::moMenu(ui->tableViewHoSo, m_menu, pos);
}

void DV_HoSoDeNghiDuTru::on_toolButtonTaoPhieuBg_clicked() { on_pushButtonTaoPhieuBg_clicked(); }

// An empty id, as both create buttons pass, starts a new request.
void DV_HoSoDeNghiDuTru::moPhieu(const QString &id)
{
    m_luoi.moChungTu(new DV_PDNDuTru(id, this));
}
