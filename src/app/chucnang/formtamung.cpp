/*
 * Shows the salary advances of one pay period with a summary line, and lets the user delete one or
 * import a sheet of them. Period changes, successful deletions and imports end in a new read of
 * the list, and a hook on that read calls hienTong to refresh the summary. Hence m_kyTong and
 * m_truocTong, which hienTong uses, have to be set before the list is read.
 */
#include "formtamung.h"
#include "baoloi.h"
#include "ui_formtamung.h"
#include "customproxymodel.h"

#include "common.h"
#include "phieuluong.h"
#include "tientrinh.h"
#include "mohinhsql.h"
#include "cotluoi.h"

#include <QHeaderView>
#include <QMenu>
#include <QMessageBox>
#include <QSqlQueryModel>

FormTamUng::FormTamUng(QWidget *parent)
    : QWidget(parent), ui(new Ui::FormTamUng), m_ds(new MoHinhTruyVan), m_ky(new MoHinhTruyVan)
{
    ui->setupUi(this);
    m_menu.reset(new QMenu(this));
    m_xoa = new QAction(QStringLiteral("Xóa"), this);
    m_khongChapNhan = new QAction(QStringLiteral("Không chấp nhận"), this);
    m_duyet = new QAction(QStringLiteral("Duyệt"), this);
    m_menu->addActions({m_xoa, m_khongChapNhan, m_duyet});
    ui->tableView->verticalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->tableView->verticalHeader(), &QWidget::customContextMenuRequested, this,
            &FormTamUng::customMenuRequested);
    connect(m_xoa, &QAction::triggered, this, &FormTamUng::khi_action_xoa);

    Common::napDanhSachKy(ui->comboBox, m_ky, Common::kyHienTai);
    // The total follows every read of the list.
    Common::datSauKhiDoc(m_ds, [this] { hienTong(); });
    m_kyTong = Common::kyHienTai;
    m_truocTong = QStringLiteral("Tổng số tiền tạm ứng trong kỳ");
    Common::docDanhSach(m_ds, TamUng::sqlDanhSach(), {Common::kyHienTai}, {}, this);
    const QStringList tieuDe = {QStringLiteral("Mã kỳ"), QStringLiteral("MS"), QStringLiteral("Họ và tên"),
                                QStringLiteral("Số tiền"), QStringLiteral("Nôi dung"), QStringLiteral("Ngày tạm ứng")};
    for (int c = 0; c < tieuDe.size(); ++c)
        m_ds->setHeaderData(c, Qt::Horizontal, tieuDe.at(c));
    // The payslip deducts the two kinds in two columns: the list says which is which.
    m_ds->setHeaderData(7, Qt::Horizontal, QStringLiteral("Loại tạm ứng"));
    ui->tableView->setModel(CustomProxyModel::chiNgay(m_ds, this));
    // Column 6 holds the key that khi_action_xoa deletes by: hidden from the user, still readable
    // from the model.
    ui->tableView->hideColumn(6);
    vuaTatCaTheoNoiDung(ui->tableView->horizontalHeader());
}

// The two models were created without a parent, so they are deleted here. ui is only the struct of
// widget pointers; the widgets themselves belong to the form.
FormTamUng::~FormTamUng()
{
    delete ui;
    delete m_ds;
    delete m_ky;
}

void FormTamUng::hienTong()
{
    QString tong, thuong, dot1;
    if (TamUng::tongTrongKy(m_kyTong, &tong, &thuong, &dot1))
        ui->label->setText(m_truocTong + QStringLiteral(": <b>") + tong + QStringLiteral("</b> (tạm ứng thường: <b>") + thuong
                           + QStringLiteral("</b>; tạm ứng đợt 1: <b>") + dot1 + QStringLiteral("</b>)"));
}

// Column 0 of the period model is the text shown, column 1 the key. setupUi connects this slot by
// its name, so renaming it or the combo cuts the link without a compile error.
void FormTamUng::on_comboBox_currentIndexChanged(int row)
{
    const int k = m_ky->index(row, 1).data().toInt();
    m_kyTong = k;
    m_truocTong = QStringLiteral("Tổng số tiền tạm ứng trong kỳ ") + m_ky->index(row, 0).data().toString();
    Common::docDanhSach(m_ds, TamUng::sqlDanhSach(), {k}, {}, this);
}

// popup returns at once, so the row under the pointer becomes current before an action can run.
// Row header and viewport share their vertical coordinates, which lets a header position find the
// row; below the last row the index is invalid and khi_action_xoa does nothing.
void FormTamUng::customMenuRequested(const QPoint &pos)
{
    m_menu->popup(ui->tableView->viewport()->mapToGlobal(pos));
    ui->tableView->setCurrentIndex(ui->tableView->indexAt(pos));
}

void FormTamUng::khi_action_xoa()
{
    const QModelIndex i = ui->tableView->currentIndex();
    if (!i.isValid())
        return;
    // Only the advance of the chosen row: an employee may have several in the period.
    if (!m_tamUng.xoa(m_ds->index(i.row(), 6).data().toInt())) {
        hopChu(this, QMessageBox::Warning, QStringLiteral("Loi khong the xoa"),
               QStringLiteral("Xay ra loi khong xoa duoc \n") + m_tamUng.loi);
        return;
    }
    m_kyTong = Common::kyDangChon(ui->comboBox, m_ky).toInt();
    m_truocTong = QStringLiteral("Tổng số tiền tạm ứng trong ") + Common::kyDangChon(ui->comboBox, m_ky, 0).toString();
    Common::docLaiDanhSach(m_ds, this);
}

void FormTamUng::on_pushButton_importExcel_clicked()
{
    QString tep;
    int dong = 0;
    if (!TienTrinh::chonTepVaDong(
            this, QStringLiteral("Điền số dòng cuối cùng"),
            QStringLiteral("Bắt đầu là dòng số 8, Nhâp số dòng kêt thúc trong excel <b>Sheet TAMUNG</b> "),
            QStringLiteral("34"), &tep, &dong))
        return;
    PhieuLuong phieu;
    TienTrinh t(QStringLiteral("Nhập tạm ứng"), this);
    // On failure the list is left as it was and phieu.loi supplies the reason. On success the
    // period slot is called directly, because the combo's index has not changed and sends no
    // signal.
    if (!phieu.importTamUng(tep, Common::kyDangChon(ui->comboBox, m_ky).toInt(), dong, t.baoCao())) {
        t.hop()->reset();
        hopChu(this, QMessageBox::Warning, QStringLiteral("Import tạm ứng"),
               QStringLiteral("Không nhập được tạm ứng, chưa có dòng nào được lưu.\n") + phieu.loi);
        return;
    }
    // The imported advances show at once, with the period's new total.
    on_comboBox_currentIndexChanged(ui->comboBox->currentIndex());
}
