/*
 * Lists warehouse issue slips, finds them by text or by slip date, prints a report for a date
 * range and opens the slip dialog. Text searches go through m_hoSo.lietKe and date searches
 * through m_hoSo.chay, both filling the one model that the grid shows. Column 0 holds the slip's
 * key and is hidden; double-clicks read it from there.
 */
#include "dv_hosoxuatkho.h"
#include "ui_dv_hosoxuatkho.h"
#include "hosochungtu.h"

#include "dv_phieuxuat.h"
#include "inphieu.h"
#include "qabstractfilterproxymodel.h"
#include "cotluoi.h"

#include <QHeaderView>
#include <QSqlQueryModel>

namespace {
// The warehouse is joined from the left, so a slip without a matching one still appears, with no
// name. Empty dates stay empty, others are shown like 05-03-24. The limit applies after the
// condition and the order, so a search looks through the whole table and keeps the 200 greatest
// numbers.
const char *const mauLietKeXuatKho =
    "SELECT PHK_NHAP_XUAT.PHIEUNXID,PHK_NHAP_XUAT.SOPHIEUID,PHK_NHAP_XUAT.SOPHIEUNX,if(PHK_NHAP_XUAT.NGAY_PHIEU = '' "
    ",'',DATE_FORMAT(PHK_NHAP_XUAT.NGAY_PHIEU,'%d-%m-%y')),KHO.TEN,PHK_NHAP_XUAT.TONG_TIEN,"
    "if(PHK_NHAP_XUAT.NGAYNX = '' ,'',DATE_FORMAT(PHK_NHAP_XUAT.NGAYNX,'%d-%m-%y')) FROM PHK_NHAP_XUAT "
    "LEFT JOIN KHO on KHO.KHOID = PHK_NHAP_XUAT.KHOID where %1 order by PHK_NHAP_XUAT.SOPHIEUID desc limit 200";
// PHK_NHAP_XUAT also holds slips of the other kind, so this condition belongs in each listing. The
// constructor gives it to m_hoSo for searches; the date search has to add it itself.
const char *const locGoc = "IS_PHIEU_NHAP = false";
} // namespace

// The six headings fall on columns 1 to 6, after the hidden key. TEN_KH can be searched although
// the list does not show it.
DV_HoSoXuatKho::DV_HoSoXuatKho(QWidget *parent)
    : QWidget(parent), ui(new Ui::DV_HoSoXuatKho),
      m_hoSo(QString::fromLatin1(mauLietKeXuatKho), QString::fromLatin1(locGoc),
             {QStringLiteral("SOPHIEUNX"), QStringLiteral("TEN_KH"), QStringLiteral("SOPHIEUID")},
             {QStringLiteral("Sô phiếu"), QStringLiteral("Số phiếu nhập xuất"), QStringLiteral("Ngày phiếu"),
              QStringLiteral("Tên"), QStringLiteral("Tổng tiền"), QStringLiteral("Ngày nhập xuất")})
{
    ui->setupUi(this);
    ui->search->setIcon(HoSoChungTu::bieuTuongTim());
    m_hoSo.lietKe(QString());
    QAbstractFilterProxyModel *loc = ui->tableViewHoSo->getDataModel();
    loc->mapText[2] = true;
    ui->tableViewHoSo->setModel(m_hoSo.model());
    for (int c : {1, 2, 3, 4, 6})
        loc->mapAlign[c] = Qt::AlignCenter;
    loc->mapAlign[5] = Qt::AlignRight | Qt::AlignVCenter;
    ui->tableViewHoSo->setStyleSheet(QStringLiteral("QHeaderView::section { background-color:#b3b3ff }"));
    // The dates only prepare the fields: the list read above is not limited to this month.
    ui->dateEdit_2->setDate(QDate::currentDate());
    ui->dateEdit->setDate(QDate::currentDate().addMonths(-1));
    ui->tableViewHoSo->hideColumn(0);
    QHeaderView *h = ui->tableViewHoSo->horizontalHeader();
    for (int c : {1, 2, 3, 5, 6})
        datCheDoCot(h, c, QHeaderView::ResizeToContents);
    datCheDoCot(h, 4, QHeaderView::Stretch);
}

DV_HoSoXuatKho::~DV_HoSoXuatKho()
{
    // The view is deleted with the QWidget base, after m_hoSo, so the model is detached while both
    // still exist.
    ui->tableViewHoSo->setModel(nullptr);
    delete ui;
}

void DV_HoSoXuatKho::on_lineEdit_returnPressed()
{
    m_hoSo.lietKe(ui->lineEdit->text());
}

void DV_HoSoXuatKho::on_search_clicked() { on_lineEdit_returnPressed(); }

void DV_HoSoXuatKho::on_refresh_clicked()
{
    m_hoSo.lietKe(QString());
    // Setting the text does not emit returnPressed, so no further search runs.
    ui->lineEdit->setText(QString());
}

void DV_HoSoXuatKho::on_pushButtonTimtheongay_clicked()
{
    // Year first, with leading zeros, so that the order of the texts is also the order of the
    // dates, as with 2024-03-05 before 2024-11-01.
    const QString f = QStringLiteral("yyyy-MM-dd");
    // No statement is passed, so the usual one with its order and its limit of 200 applies to a
    // date range too. The search text is not part of the condition.
    m_hoSo.chay(DQWhere(QString::fromLatin1(locGoc))
                  && DQWhere(QStringLiteral("PHK_NHAP_XUAT.NGAY_PHIEU"), QStringLiteral(">="),
                             ui->dateEdit->date().toString(f))
                  && DQWhere(QStringLiteral("PHK_NHAP_XUAT.NGAY_PHIEU"), QStringLiteral("<="),
                             ui->dateEdit_2->date().toString(f)));
}

void DV_HoSoXuatKho::on_pushButton_clicked()
{
    // The report receives the two dates as they stand in the fields, not the rows in the grid; a
    // text search therefore does not narrow what is printed.
    xemBaoCaoKhoangNgay(QStringLiteral("dv_bc_phieu_xuat_kho.lrxml"), ui->dateEdit->date(), ui->dateEdit_2->date());
}

void DV_HoSoXuatKho::on_tableViewHoSo_doubleClicked(const QModelIndex &index)
{
    // The view gives indexes of the list itself, whatever its filter row hides.
    if (index.isValid())
        moPhieu(m_hoSo.model()->index(index.row(), 0).data().toString());
}

void DV_HoSoXuatKho::on_pushButtonTaoPhieuBg_clicked() { moPhieu(QString()); }

void DV_HoSoXuatKho::on_toolButtonTaoPhieuBg_clicked() { on_pushButtonTaoPhieuBg_clicked(); }

// An empty id opens a new slip; otherwise the id is the key from hidden column 0.
void DV_HoSoXuatKho::moPhieu(const QString &id)
{
    m_hoSo.moChungTu(new DV_PhieuXuat(id, this));
}
