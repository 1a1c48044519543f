/*
 * Shows the holiday bonuses of one pay period with their total, and lets the user add or delete
 * one. Each read of the list calls lamMoi, so adding, deleting and changing the period only have
 * to read m_ds again for the total to follow. The period comes from the combo box through
 * kyDangChon, and the key of a bonus from hidden column 6 of its row.
 */
#include "formthuongle.h"
#include "tieudedong.h"
#include "baoloi.h"
#include "ui_formthuongle.h"

#include "common.h"
#include "mohinhsql.h"
#include "cotluoi.h"

#include <QHeaderView>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QSignalBlocker>
#include <QSqlQueryModel>

FormThuongLe::FormThuongLe(int kyId, QWidget *parent)
    : QWidget(parent), ui(new Ui::FormThuongLe), m_ds(new MoHinhTruyVan), m_ky(new MoHinhTruyVan),
      m_nhanVien(new MoHinhTruyVan)
{
    // setupUi also connects the on_... slots by name, so from here on a change in the period combo
    // would read the list.
    ui->setupUi(this);
    datTieuDeDanhSach(ui->tableView);
    Common::docDanhSach(m_nhanVien,
                        QStringLiteral("SELECT CONCAT(NHANVIENID, ' - ', COALESCE(HO_VA_TEN, '')), NHANVIENID "
                                       "FROM NHAN_VIEN WHERE DA_NGHI = false ORDER BY NHANVIENID"),
                        {}, {}, this);
    datComboNhieuMuc(ui->comboBoxNhanVien);
    ui->comboBoxNhanVien->setModel(m_nhanVien);
    ui->tableView->setModel(m_ds);
    // The total follows every read of the period's list.
    Common::datSauKhiDoc(m_ds, [this] { lamMoi(); });
    {
        // The period's list is read once, below, not once for each item the combo passes.
        const QSignalBlocker im(ui->comboBoxKy);
        Common::napDanhSachKy(ui->comboBoxKy, m_ky, kyId);
    }
    // An empty period combo has no current row; the first read then falls back on the kyId passed
    // in.
    Common::docDanhSach(m_ds, ThuongLe::sqlDanhSach(), {ui->comboBoxKy->currentIndex() >= 0 ? kyDangChon() : kyId}, {},
                        this);

    datTieuDeCot(m_ds, {QStringLiteral("Mã kỳ"), QStringLiteral("MS"), QStringLiteral("Họ và tên"),
                        QStringLiteral("Số tiền"), QStringLiteral("Tiền mặt"), QStringLiteral("Ghi chú")});
    ui->tableView->hideColumn(0);
    // Hidden from the user but still in the model: xoaThuongLe reads the key of the bonus from
    // this column.
    ui->tableView->hideColumn(6);
    datCot();

    m_menu = new QMenu(this);
    connect(m_menu->addAction(QStringLiteral("Xóa")), &QAction::triggered, this, &FormThuongLe::xoaThuongLe);
    ui->tableView->verticalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->tableView->verticalHeader(), &QWidget::customContextMenuRequested, this,
            &FormThuongLe::customMenuRequested);
}

void FormThuongLe::datCot()
{
    // Codes, names and amounts whole after every read of the period (datCheDoCot keeps them);
    // the note takes the rest.
    QHeaderView *h = ui->tableView->horizontalHeader();
    for (int c = 1; c < h->count(); ++c)
        datCheDoCot(h, c, c == 5 ? QHeaderView::Stretch : QHeaderView::ResizeToContents);
}

FormThuongLe::~FormThuongLe()
{
    // The models were created without a parent, so they are deleted by hand. Deleting ui frees
    // only the struct of pointers; the widgets go with the QWidget base.
    delete ui;
    delete m_ds;
    delete m_ky;
    delete m_nhanVien;
}

int FormThuongLe::kyDangChon() const
{
    return Common::kyDangChon(ui->comboBoxKy, m_ky).toInt();
}

void FormThuongLe::lamMoi()
{
    qint64 tong = 0;
    // If the total cannot be read, the label keeps its previous text. The amount is grouped the
    // English way: 1500000 shows as 1,500,000.
    if (ThuongLe::tongTrongKy(kyDangChon(), &tong))
        ui->labelTong->setText(QStringLiteral("Tổng thưởng lễ trong kỳ %1: <b>%2</b>")
                                   .arg(Common::kyDangChon(ui->comboBoxKy, m_ky, 0).toString(),
                                        QLocale(QLocale::English).toString(tong)));
}

void FormThuongLe::on_comboBoxKy_currentIndexChanged(int)
{
    Common::docDanhSach(m_ds, ThuongLe::sqlDanhSach(), {kyDangChon()}, {}, this);
}

void FormThuongLe::on_pushButtonThem_clicked()
{
    const int r = ui->comboBoxNhanVien->currentIndex();
    if (r < 0) {
        QMessageBox::warning(this, QStringLiteral("Thưởng lễ"), QStringLiteral("Chưa chọn nhân viên"));
        return;
    }
    // Column 0 of the employee model is the "code - name" label, column 1 the bare code that is
    // stored.
    m_thuongLe.nhanVienId = m_nhanVien->index(r, 1).data().toString();
    m_thuongLe.kyId = kyDangChon();
    // The cast drops any fraction the spin box holds.
    m_thuongLe.soTien = qint64(ui->doubleSpinBoxSoTien->value());
    m_thuongLe.tienMat = ui->checkBoxTienMat->isChecked();
    m_thuongLe.noiDung = ui->lineEditNoiDung->text();
    if (!m_thuongLe.themMoi()) {
        hopChu(this, QMessageBox::Warning, QStringLiteral("Lỗi"),
               QStringLiteral("Không thể thêm thưởng lễ, xin thử lại sau.\n") + m_thuongLe.loi);
        return;
    }
    Common::docLaiDanhSach(m_ds, this);
}

void FormThuongLe::customMenuRequested(const QPoint &pos)
{
    // popup returns at once, so the row under the pointer becomes current before the user can
    // choose Xóa. Where there is no row the current index becomes invalid, and xoaThuongLe then
    // does nothing.
    m_menu->popup(ui->tableView->viewport()->mapToGlobal(pos));
    ui->tableView->setCurrentIndex(ui->tableView->indexAt(pos));
}

void FormThuongLe::xoaThuongLe()
{
    const QModelIndex i = ui->tableView->currentIndex();
    if (!i.isValid())
        return;
    if (!m_thuongLe.xoa(m_ds->index(i.row(), 6).data().toInt())) {
        hopChu(this, QMessageBox::Warning, QStringLiteral("Lỗi xóa"),
               QStringLiteral("Không thể xóa thưởng lễ này\n") + m_thuongLe.loi);
        return;
    }
    Common::docLaiDanhSach(m_ds, this);
}
