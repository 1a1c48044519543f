/*
 * Lists goods receipts from PHK_NHAP_XUAT and opens the receipt dialogs. m_hoSo holds the
 * statement, the base condition and the searchable columns; a search, a refresh and the first read
 * all go through its lietKe. The view has its own filter model, which is given its alignments
 * before the list is attached. Each dialog is handed to m_hoSo.moChungTu, with an empty id for a
 * new receipt.
 */
#include "dv_hosonhapkho.h"
#include "ui_dv_hosonhapkho.h"
#include "hosochungtu.h"

#include "common.h"
#include "constants.h"
#include "dv_phieunhap.h"
#include "dv_phieunhapthongthuong.h"
#include "qabstractfilterproxymodel.h"
#include "cotluoi.h"

#include <QHeaderView>
#include <QSqlQueryModel>

namespace {
// The LEFT JOIN keeps a receipt whose KHOID matches no warehouse; its warehouse name is then NULL.
// Column 0 is the id, hidden in the grid and read on a double-click, and columns 1 to 6 match the
// six titles in the constructor.
const char *const mauLietKeNhapKho =
    "SELECT PHK_NHAP_XUAT.PHIEUNXID,PHK_NHAP_XUAT.SOPHIEUID,if(PHK_NHAP_XUAT.NGAY_PHIEU = '' ,'',"
    "DATE_FORMAT(PHK_NHAP_XUAT.NGAY_PHIEU,'%d-%m-%y')),PHK_NHAP_XUAT.TEN_NCC,KHO.TEN,PHK_NHAP_XUAT.TONG_TIEN,"
    "if(PHK_NHAP_XUAT.NGAYNX = '' ,'',DATE_FORMAT(PHK_NHAP_XUAT.NGAYNX,'%d-%m-%y')) FROM PHK_NHAP_XUAT "
    "LEFT JOIN KHO on KHO.KHOID = PHK_NHAP_XUAT.KHOID where %1 order by PHK_NHAP_XUAT.SOPHIEUID desc limit 1000";
} // namespace

DV_HoSoNhapKho::DV_HoSoNhapKho(QWidget *parent)
    : QWidget(parent), ui(new Ui::DV_HoSoNhapKho),
      // Receipts keep the supplier's name in TEN_NCC, so that is the name searched.
      m_hoSo(cauLenh(), dieuKienGoc(),
             {QStringLiteral("TEN_NCC"), QStringLiteral("SOPHIEUID")},
             {QStringLiteral("Số phiếu"), QStringLiteral("Ngày phiếu"), QStringLiteral("Nhà cung cấp"),
              QStringLiteral("Tên kho"), QStringLiteral("Tổng tiền"), QStringLiteral("Ngày nhập xuất")})
{
    ui->setupUi(this);
    ui->search->setIcon(HoSoChungTu::bieuTuongTim());
    // Ordinary requests are received from here, by the warehouse staff.
    ui->pushButtonTaoPhieuNhapThongThuong->setEnabled(Common::quyen.kho);
    m_hoSo.lietKe(QString());

    QAbstractFilterProxyModel *loc = ui->tableViewHoSo->getDataModel();
    loc->mapText[2] = true;
    for (int c : {1, 2, 4, 6})
        loc->mapAlign[c] = Qt::AlignCenter;
    // Column 5 is TONG_TIEN, kept to the right so that amounts line up.
    loc->mapAlign[5] = Qt::AlignRight | Qt::AlignVCenter;
    ui->tableViewHoSo->setModel(m_hoSo.model());
    ui->tableViewHoSo->setStyleSheet(QStringLiteral("QHeaderView::section { background-color:#b3b3ff }"));
    ui->tableViewHoSo->hideColumn(0);
    QHeaderView *h = ui->tableViewHoSo->horizontalHeader();
    datCheDoCot(h, 2, QHeaderView::ResizeToContents);
    datCheDoCot(h, 3, QHeaderView::Stretch);
    ui->tableViewHoSo->setColumnWidth(1, 130);
    datCheDoCot(h, 5, QHeaderView::ResizeToContents);
    datCheDoCot(h, 6, QHeaderView::ResizeToContents);
}

QString DV_HoSoNhapKho::cauLenh() { return QString::fromLatin1(mauLietKeNhapKho); }

QString DV_HoSoNhapKho::dieuKienGoc() { return QStringLiteral("IS_PHIEU_NHAP = true"); }

DV_HoSoNhapKho::~DV_HoSoNhapKho()
{
    // Child widgets are destroyed after the members, so the view would outlive m_hoSo; it drops
    // the model while both still exist.
    ui->tableViewHoSo->setModel(nullptr);
    delete ui;
}

void DV_HoSoNhapKho::on_lineEdit_returnPressed()
{
    m_hoSo.lietKe(ui->lineEdit->text());
}

void DV_HoSoNhapKho::on_search_clicked() { on_lineEdit_returnPressed(); }

void DV_HoSoNhapKho::on_pushButton_2_clicked()
{
    m_hoSo.lietKe(QString());
    ui->lineEdit->setText(QString());
}

void DV_HoSoNhapKho::on_tableViewHoSo_doubleClicked(const QModelIndex &index)
{
    // The view gives indexes of the list itself, whatever its filter row hides.
    if (index.isValid())
        moPhieu(m_hoSo.model()->index(index.row(), 0).data().toString());
}

void DV_HoSoNhapKho::on_pushButtonTaoPhieuBg_clicked() { moPhieu(QString()); }

void DV_HoSoNhapKho::on_pushButtonTaoPhieuNhapThongThuong_clicked()
{
    // A right is checked on the click too, whatever the button's enabled state; without it no
    // dialog is created.
    if (!Common::kiemTraQuyen(QUYEN_003, QStringLiteral("kho"), this))
        return;
    m_hoSo.moChungTu(new DV_PhieuNhapThongThuong(QString(), this));
}

void DV_HoSoNhapKho::on_toolButtonTaoPhieuBg_clicked() { on_pushButtonTaoPhieuBg_clicked(); }

void DV_HoSoNhapKho::moPhieu(const QString &id) { m_hoSo.moChungTu(new DV_PhieuNhap(id, this)); }
