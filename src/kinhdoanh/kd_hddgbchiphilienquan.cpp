/*
 * Lists the contract cost items next to a combo of the proposal's vehicle lines. A double click
 * and the add button run the same slot, which reads the current cost item and the current vehicle.
 * The last button submits the proposal's accessory model and closes the dialog if that succeeds.
 * The dialog works on the caller's HDDNGB object, which must outlive it.
 */
#include "kd_hddgbchiphilienquan.h"
#include "ui_kd_hddgbchiphilienquan.h"
#include "chuoitab.h"

#include "customproxymodel.h"
#include "hddngb.h"
#include "hddngbchitietdinhkem.h"
#include "mohinhsql.h"

#include <QDebug>
#include <QMessageBox>
#include <QSqlError>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QSqlRelationalTableModel>
#include <QStandardItemModel>

KD_HDDGBChiPhiLienQuan::KD_HDDGBChiPhiLienQuan(HDDNGB *hddngb, QWidget *parent)
    : QDialog(parent), ui(new Ui::KD_HDDGBChiPhiLienQuan), m_hddngb(hddngb), m_modelChiPhi(new MoHinhTruyVan(this)),
      m_proxy(new CustomProxyModel(this))
{
    ui->setupUi(this);
    ChuoiTab::datChoPhieu(this);
    ChuoiTab::chonBangPhim(ui->treeViewPhuKienOption);
    connect(ui->pushButton, &QPushButton::clicked, this, &QDialog::accept);

    // The column numbers used below follow the order of this query: 1 is TEN_CHI_PHI, 2 is TI_LE
    // and 3 is DON_GIA, which is hidden.
    m_modelChiPhi->setQuery(QStringLiteral("SELECT `BANGCHIPHITRONGHDID`, `TEN_CHI_PHI`, `TI_LE`, `DON_GIA` FROM "
                                           "`BANG_CHI_PHI_TRONG_HD` WHERE 1"),
                            QSqlDatabase::database());
    ui->treeViewPhuKienOption->setModel(m_modelChiPhi);
    for (int c : {1, 2})
        m_modelChiPhi->setHeaderData(c, Qt::Horizontal, tr("Tên gọi"));
    ui->treeViewPhuKienOption->setColumnHidden(3, true);

    for (int c : {1, 3, 4, 5, 7})
        m_proxy->mapAlign.insert(c, Qt::AlignCenter);
    m_proxy->mapAlign.insert(9, Qt::AlignRight);
    ui->tableViewChiTiet->setModel(m_proxy);
    ui->tableViewChiTiet->setEditTriggers(QAbstractItemView::NoEditTriggers);

    ui->comboBoxModelXe->setModel(m_hddngb->modelHienThi);
    ui->comboBoxModelXe->setModelColumn(1);
}

// Defined here because the unique_ptr needs the complete Ui type to delete it, and the header has
// just a forward declaration.
KD_HDDGBChiPhiLienQuan::~KD_HDDGBChiPhiLienQuan() = default;

void KD_HDDGBChiPhiLienQuan::on_treeViewPhuKienOption_doubleClicked(const QModelIndex &)
{
    qDebug() << m_hddngb->modelPhuKien->rowCount();
    const int r = ui->treeViewPhuKienOption->currentIndex().row();
    // Without a current item the view returns an invalid index, whose row is -1.
    if (r < 0)
        return;
    // No empty row goes into the accessory model: the proposal's save would store it.
    const QSqlRecord chiPhi = m_modelChiPhi->record(r);
    HDDNGBChiPhiLienQuan banGhi;
    banGhi.BANGCHIPHITRONGHDID.set(chiPhi.value(QStringLiteral("BANGCHIPHITRONGHDID")));
    banGhi.DENGHIGIABANID.set(m_hddngb->DENGHIGIABANID.get().toString());
    const int xe = ui->comboBoxModelXe->currentIndex();
    // The combo row is used as a position in listHDDNGBChiTiet. With no vehicle chosen (-1), or a
    // row past the end of the list, IDCHITIETXE is left unset.
    if (xe >= 0 && xe < m_hddngb->listHDDNGBChiTiet.size())
        banGhi.IDCHITIETXE.set(m_hddngb->listHDDNGBChiTiet.at(xe)->idChiTietXe());
    banGhi.DON_GIA.set(chiPhi.value(QStringLiteral("DON_GIA")).toLongLong());
    banGhi.TI_LE.set(chiPhi.value(QStringLiteral("TI_LE")).toFloat());
}

void KD_HDDGBChiPhiLienQuan::on_toolButtonThem_clicked()
{
    on_treeViewPhuKienOption_doubleClicked(ui->treeViewPhuKienOption->currentIndex());
}

void KD_HDDGBChiPhiLienQuan::on_toolButtonXoa_clicked() {}

void KD_HDDGBChiPhiLienQuan::on_pushButtonCleanCombobox_clicked()
{
    ui->comboBoxModelXe->setCurrentIndex(-1);
}

void KD_HDDGBChiPhiLienQuan::on_pushButtonthem_clicked()
{
    // A failed submit returns before accept(), so the dialog stays open for another try.
    if (!m_hddngb->modelPhuKien->submit()) {
        QMessageBox::warning(this, tr("Error"), tr("Loi cap nhat "));
        return;
    }
    accept();
}
