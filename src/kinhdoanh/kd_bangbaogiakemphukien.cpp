/*
 * Runs the dialog that edits the accessory rows of a quotation. The user picks a kind and a
 * vehicle line, and a double click in the catalogue hands both, with the accessory record, to
 * PhuKienBaoGia::themDong(). The detail table shows the quotation's own accessory model through a
 * proxy, so changes outlive the dialog and view positions must be mapped back before the model is
 * touched. The quotation is borrowed and must outlive the dialog.
 */
#include "kd_bangbaogiakemphukien.h"
#include "osoluong.h"
#include "baoloi.h"
#include "ui_kd_bangbaogiakemphukien.h"
#include "chuoitab.h"

#include "appst.h"
#include "bangbaogia.h"
#include "cauhinhxe.h"
#include "constants.h"
#include "customproxymodel.h"
#include "phukienbaogia.h"
#include "sqlrelationaltablemodel.h"
#include "cotluoi.h"
#include "mohinhsql.h"

#include <QDebug>
#include <QHeaderView>
#include <QInputDialog>
#include <QMessageBox>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QSqlTableModel>
#include <QStandardItemModel>

KD_BangBaoGiaKemPhuKien::KD_BangBaoGiaKemPhuKien(BangBaoGia *bangBaoGia, QWidget *parent)
    : QDialog(parent), ui(new Ui::KD_BangBaoGiaKemPhuKien), m_bangBaoGia(bangBaoGia),
      m_modelHinhThuc(new MoHinhBang(this, QSqlDatabase::database())), m_modelPhuKienOption(new MoHinhTruyVan(this)),
      m_proxyPhuKien(new CustomProxyModel(this))
{
    // This also connects the slots named on_..., matching them by widget and signal name. Renaming
    // a widget or slot breaks the link without a compile error.
    ui->setupUi(this);
    ChuoiTab::nhanBangPhim(ui->tableViewChiTiet);
    ChuoiTab::datChoPhieu(this);
    ChuoiTab::chonBangPhim(ui->treeViewPhuKienOption);
    connect(ui->pushButton, &QPushButton::clicked, this, &QDialog::accept);

    // Only kinds in use are offered.
    m_modelHinhThuc->setTable(QStringLiteral("PHU_KIEN_OPTION_KHUYEN_MAI"));
    m_modelHinhThuc->setFilter(QStringLiteral("IS_DANG_DUNG = true"));
    if (!m_modelHinhThuc->select())
        qDebug() << "KD_BangBaoGiaKemPhuKien" << m_modelHinhThuc->lastError().text();
    ui->comboBoxKhuyenMai->setModel(m_modelHinhThuc);
    ui->comboBoxKhuyenMai->setModelColumn(1);
    // Starts with no kind chosen, so the user must pick one before a row can be added.
    ui->comboBoxKhuyenMai->setCurrentIndex(-1);

    m_modelPhuKienOption->setQuery(QStringLiteral("SELECT * FROM `PHU_KIEN_OPTION` WHERE 1"), QSqlDatabase::database());
    ui->treeViewPhuKienOption->setModel(m_modelPhuKienOption);

    const int giua = Qt::AlignCenter;
    for (int c : {1, 3, 4, 5, 7})
        m_proxyPhuKien->mapAlign.insert(c, giua);
    m_proxyPhuKien->mapAlign.insert(9, Qt::AlignRight | Qt::AlignVCenter);
    m_proxyPhuKien->setSourceModel(m_bangBaoGia->modelPhuKien);
    ui->tableViewChiTiet->setModel(m_proxyPhuKien);
    // These are positions in the accessory model, so a change of its column order must be followed
    // here. BGPKDK_ID is looked up by name instead.
    for (int c : {0, 2, 6, 7, 8, 11, 12, 13})
        ui->tableViewChiTiet->setColumnHidden(c, true);
    ui->tableViewChiTiet->hideColumn(m_bangBaoGia->modelPhuKien->fieldIndex(QStringLiteral("BGPKDK_ID")));
    ui->tableViewChiTiet->setEditTriggers(QAbstractItemView::NoEditTriggers);

    // The catalogue shows only the accessory's name, found by its field name.
    const int cotTen = m_modelPhuKienOption->record().indexOf(QStringLiteral("TEN"));
    for (int c = 0; c < m_modelPhuKienOption->columnCount(); ++c)
        ui->treeViewPhuKienOption->setColumnHidden(c, c != cotTen);
    // If the query failed or has no TEN column the index is -1: the loop above has then hidden
    // every column, and there is no header to set.
    if (cotTen >= 0) {
        m_modelPhuKienOption->setHeaderData(cotTen, Qt::Horizontal, tr("Tên gọi"));
        datCheDoCot(ui->treeViewPhuKienOption->header(), cotTen, QHeaderView::Stretch);
    }

    ui->comboBoxModelXe->setModel(m_bangBaoGia->modelHienThi);
    ui->comboBoxModelXe->setModelColumn(1);
    ui->comboBoxModelXe->setCurrentIndex(m_bangBaoGia->modelHienThi->rowCount() > 0 ? 0 : -1);

    // The saved layout is restored after the columns are set up and can bring back a hidden one,
    // so column 5 is hidden after this call.
    appst::readSettings(ui->tableViewChiTiet, BBANGBAOGIAPHUKIENGEOSTATE, FBANGBAOGIAPHUKIENSTATE);
    // DVTID is a key; the unit's name stands beside it.
    ui->tableViewChiTiet->setColumnHidden(5, true);
}

KD_BangBaoGiaKemPhuKien::~KD_BangBaoGiaKemPhuKien() = default;

// Works from the catalogue's current row and ignores the argument, which lets the add button share
// this path.
void KD_BangBaoGiaKemPhuKien::on_treeViewPhuKienOption_doubleClicked(const QModelIndex &)
{
    const int hinhThuc = ui->comboBoxKhuyenMai->currentIndex();
    if (hinhThuc < 0) {
        QMessageBox::warning(this, tr("Thiếu thông tin hình thức"), tr("Xin hãy chọn một hình thức cho xe"));
        return;
    }
    const QSqlRecord phuKien = m_modelPhuKienOption->record(ui->treeViewPhuKienOption->currentIndex().row());
    const QStandardItemModel *hv = m_bangBaoGia->modelHienThi;
    // With the vehicle box cleared the index is -1, and the row is added with an empty model name
    // and quantity 0. Otherwise both come from the chosen line, columns 1 and 8.
    const int xe = ui->comboBoxModelXe->currentIndex();
    const QString modelXe = xe >= 0 ? hv->index(xe, 1).data().toString() : QString();
    const int soLuong = xe >= 0 ? hv->index(xe, 8).data().toString().toInt() : 0;
    if (PhuKienBaoGia::themDong(m_bangBaoGia->modelPhuKien, m_bangBaoGia->BAOGIAID.get().toString(), modelXe, soLuong,
                                phuKien, m_modelHinhThuc->record(hinhThuc), CauHinhXe::vatMacDinh())
        < 0)
        qDebug() << "KD_BangBaoGiaKemPhuKien" << m_bangBaoGia->modelPhuKien->lastError().text();
}

void KD_BangBaoGiaKemPhuKien::on_pushButtonthem_clicked()
{
    // Under manual submit this writes nothing: the rows wait for the quotation's save.
    if (!m_bangBaoGia->modelPhuKien->submit()) {
        hopChu(this, QMessageBox::Warning, tr("Error"), chuLoiCsdl(tr("Loi cap nhat "), m_bangBaoGia->modelPhuKien->lastError()));
        return;
    }
    accept();
}

void KD_BangBaoGiaKemPhuKien::on_pushButtonCleanCombobox_clicked()
{
    // Clearing the choice lets the next accessory be added without a vehicle line.
    ui->comboBoxModelXe->setCurrentIndex(-1);
}

void KD_BangBaoGiaKemPhuKien::on_toolButtonThem_clicked()
{
    on_treeViewPhuKienOption_doubleClicked(ui->treeViewPhuKienOption->currentIndex());
}

void KD_BangBaoGiaKemPhuKien::addPhuKien() {}

void KD_BangBaoGiaKemPhuKien::on_toolButtonXoa_clicked()
{
    SqlRelationalTableModel *m = m_bangBaoGia->modelPhuKien;
    // The selected row is a proxy position and must be mapped, or another accessory could be
    // removed. With nothing selected the mapped row is -1.
    const int r = m_proxyPhuKien->mapToSource(ui->tableViewChiTiet->currentIndex()).row();
    // Under manual submit a stored row is only marked for deletion here and leaves the database
    // with the quotation's save.
    if (m->removeRows(r, 1))
        m->submit();
    else
        qDebug() << m->lastError().text();
}

void KD_BangBaoGiaKemPhuKien::on_tableViewChiTiet_clicked(const QModelIndex &index)
{
    // Mapped first because CotSoLuong is compared with a column of the source model, not of the
    // view.
    const QModelIndex o = m_proxyPhuKien->mapToSource(index);
    if (o.column() != PhuKienBaoGia::CotSoLuong)
        return;
    double v = 0;
    // Only a true answer changes the row. The new quantity goes through doiSoLuong() instead of
    // being written to the cell directly.
    if (hoiSo(this, tr("Số lượng"), tr("Số lượng:"), o.data(Qt::EditRole).toDouble(), soLuongPhuKien(), &v))
        PhuKienBaoGia::doiSoLuong(m_bangBaoGia->modelPhuKien, o.row(), v);
}

void KD_BangBaoGiaKemPhuKien::on_KD_BangBaoGiaKemPhuKien_accepted() {}
