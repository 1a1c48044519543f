/*
 * Edits the accessory rows of a proposal in the model that the proposal window also shows. The
 * catalogue gives the accessory, one combo its kind and the other the vehicle line with its
 * quantity; PhuKienDeNghi::themDong makes one row out of them. The grid shows that model through a
 * proxy, so its indexes are mapped back before a row is changed or removed. After adding or
 * removing, the slots call submit(), which leaves the moment of writing to the model's edit
 * strategy.
 */
#include "kd_hddgbchitietdinhkem.h"
#include "osoluong.h"
#include "baoloi.h"
#include "ui_kd_hddgbchitietdinhkem.h"
#include "chuoitab.h"
#include "luoixe.h"

#include "cauhinhxe.h"
#include "customproxymodel.h"
#include "hddngb.h"
#include "phukiendenghi.h"
#include "luoidanhmuc.h"
#include "cotluoi.h"
#include "mohinhsql.h"

#include <QDebug>
#include <QHeaderView>
#include <QInputDialog>
#include <QMessageBox>
#include <QSqlError>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QSqlRelationalTableModel>
#include <QStandardItemModel>

KD_HDDGBChiTietDinhKem::KD_HDDGBChiTietDinhKem(HDDNGB *hddngb, QWidget *parent)
    : QDialog(parent), ui(new Ui::KD_HDDGBChiTietDinhKem), m_hddngb(hddngb),
      m_modelHinhThuc(new MoHinhBang(this, QSqlDatabase::database())), m_modelPhuKienOption(new MoHinhTruyVan(this)),
      m_proxyPhuKien(new CustomProxyModel(this))
{
    ui->setupUi(this);
    ChuoiTab::nhanBangPhim(ui->tableViewChiTiet);
    ChuoiTab::datChoPhieu(this);
    ChuoiTab::chonBangPhim(ui->treeViewPhuKienOption);
    connect(ui->pushButton, &QPushButton::clicked, this, &QDialog::accept);

    // Only kinds in use are offered.
    m_modelHinhThuc->setTable(QStringLiteral("PHU_KIEN_OPTION_KHUYEN_MAI"));
    m_modelHinhThuc->setFilter(QStringLiteral("IS_DANG_DUNG = true"));
    if (!m_modelHinhThuc->select())
        qDebug() << "KD_HDDGBChiTietDinhKem" << m_modelHinhThuc->lastError().text();
    ui->comboBoxKhuyenMai->setModel(m_modelHinhThuc);
    ui->comboBoxKhuyenMai->setModelColumn(1);
    // No kind is preselected: the add slot refuses index -1, so the user has to choose one before
    // the first row goes in.
    ui->comboBoxKhuyenMai->setCurrentIndex(-1);

    // The catalogue shows only the accessory's name.
    m_modelPhuKienOption->setQuery(QStringLiteral("SELECT * FROM `PHU_KIEN_OPTION` WHERE 1"), QSqlDatabase::database());
    ui->treeViewPhuKienOption->setModel(m_modelPhuKienOption);
    // SELECT * promises no column order, so the name column is looked up. If TEN is absent,
    // indexOf returns -1, the loop hides all columns and no header text is set.
    const int cotTen = m_modelPhuKienOption->record().indexOf(QStringLiteral("TEN"));
    for (int c = 0; c < m_modelPhuKienOption->columnCount(); ++c)
        ui->treeViewPhuKienOption->setColumnHidden(c, c != cotTen);
    if (cotTen >= 0)
        m_modelPhuKienOption->setHeaderData(cotTen, Qt::Horizontal, tr("Tên gọi"));

    for (int c : {1, 3, 4, 5, 7, 11})
        m_proxyPhuKien->mapAlign.insert(c, Qt::AlignCenter);
    for (int c : {9, 6, 10})
        m_proxyPhuKien->mapAlign.insert(c, Qt::AlignRight | Qt::AlignVCenter);
    // The source is the proposal's own model, not a copy, so a row added here appears in the
    // proposal window's grid as well.
    m_proxyPhuKien->setSourceModel(m_hddngb->modelPhuKien);
    QTableView *bang = ui->tableViewChiTiet;
    bang->setModel(m_proxyPhuKien);
    anCotTuDanh(bang);
    for (int c : {3, 11})
        datCheDoCot(bang->horizontalHeader(), c, QHeaderView::Stretch);
    for (int c : {1, 4, 5, 6, 7, 9, 10})
        datCheDoCot(bang->horizontalHeader(), c, QHeaderView::ResizeToContents);
    LuoiXe::anCotPhuKienDeNghi(bang, m_hddngb->modelPhuKien);
    // Cells are not edited in place. Quantity and unit price are changed through the click slot,
    // which asks for the number and hands it to PhuKienDeNghi.
    bang->setEditTriggers(QAbstractItemView::NoEditTriggers);

    ui->comboBoxModelXe->setModel(m_hddngb->modelHienThi);
    ui->comboBoxModelXe->setModelColumn(1);
}

// Defined where the Ui type is complete, as the unique_ptr's deletion requires.
KD_HDDGBChiTietDinhKem::~KD_HDDGBChiTietDinhKem() = default;

void KD_HDDGBChiTietDinhKem::on_treeViewPhuKienOption_doubleClicked(const QModelIndex &)
{
    const int hinhThuc = ui->comboBoxKhuyenMai->currentIndex();
    if (hinhThuc < 0) {
        QMessageBox::warning(this, tr("Thiếu thông tin hình thức"), tr("Xin hãy chọn một hình thức cho xe"),
                             QMessageBox::Ok);
        return;
    }
    const int phuKien = ui->treeViewPhuKienOption->currentIndex().row();
    if (phuKien < 0)
        return;   // no accessory chosen yet
    const QStandardItemModel *hv = m_hddngb->modelHienThi;
    const int xe = ui->comboBoxModelXe->currentIndex();
    const QString modelXe = xe >= 0 ? hv->index(xe, 1).data().toString() : QString();
    // Column 8 of the vehicle line supplies the starting quantity: a line showing 3 starts the
    // accessory at 3. Without a vehicle the model name is empty and the quantity is 1. Text that
    // is not a number would give 0.
    const double soLuong = xe >= 0 ? hv->index(xe, 8).data().toString().toDouble() : 1;
    QSqlRelationalTableModel *m = m_hddngb->modelPhuKien;
    const int r = PhuKienDeNghi::themDong(m, m_hddngb->DENGHIGIABANID.get().toString(), modelXe, soLuong,
                                          m_modelPhuKienOption->record(phuKien), m_modelHinhThuc->record(hinhThuc),
                                          CauHinhXe::vatMacDinh());
    if (r < 0) {
        qDebug() << "Khong the chen cot moi " << m->rowCount() << m->lastError().text();
        return;
    }
    m->submit();   // under manual submit the row stays pending
}

void KD_HDDGBChiTietDinhKem::on_toolButtonThem_clicked()
{
    on_treeViewPhuKienOption_doubleClicked(ui->treeViewPhuKienOption->currentIndex());
}

void KD_HDDGBChiTietDinhKem::on_toolButtonXoa_clicked()
{
    QSqlRelationalTableModel *m = m_hddngb->modelPhuKien;
    // The grid's current index belongs to the proxy, while removeRows needs a row of the source
    // model. With nothing selected the row is -1 and no row is removed.
    const int r = m_proxyPhuKien->mapToSource(ui->tableViewChiTiet->currentIndex()).row();
    if (r >= 0 && m->removeRows(r, 1))
        m->submit();
    else
        qDebug() << m->lastError().text();
}

void KD_HDDGBChiTietDinhKem::on_tableViewChiTiet_clicked(const QModelIndex &index)
{
    // CotSoLuong and CotDonGia are compared with columns of the source model, so the index is
    // mapped first. A click in another column does nothing.
    const QModelIndex o = m_proxyPhuKien->mapToSource(index);
    double v = 0;
    if (o.column() == PhuKienDeNghi::CotSoLuong) {
        // v is used only after hoiSo returns true; otherwise the row keeps its quantity.
        if (hoiSo(this, tr("Số lượng"), tr("Số lượng:"), o.data(Qt::EditRole).toDouble(), soLuongPhuKien(), &v))
            PhuKienDeNghi::doiSoLuong(m_hddngb->modelPhuKien, o.row(), v);
    } else if (o.column() == PhuKienDeNghi::CotDonGia) {
        KieuSo gia = KieuSo::tien();
        gia.ten = QStringLiteral("giá");
        // The price passes through a double, which holds whole numbers exactly far beyond this
        // limit, so the casts lose no digits.
        gia.lonNhat = 999999999;
        if (hoiSo(this, tr("Giá"), tr("Giá: "), static_cast<double>(o.data(Qt::EditRole).toLongLong()), gia, &v))
            PhuKienDeNghi::doiDonGia(m_hddngb->modelPhuKien, o.row(), v);
    }
}

void KD_HDDGBChiTietDinhKem::on_pushButtonCleanCombobox_clicked()
{
    // With index -1 the next accessory is added without a vehicle, at quantity 1.
    ui->comboBoxModelXe->setCurrentIndex(-1);
}

void KD_HDDGBChiTietDinhKem::on_pushButtonthem_clicked()
{
    // Under manual submit this writes nothing: the rows wait for the proposal's save.
    if (!m_hddngb->modelPhuKien->submit()) {
        hopChu(this, QMessageBox::Warning, tr("Error"), chuLoiCsdl(tr("Loi cap nhat "), m_hddngb->modelPhuKien->lastError()));
        // Returning before accept() keeps the dialog open with the rows still in the model.
        return;
    }
    accept();
}
