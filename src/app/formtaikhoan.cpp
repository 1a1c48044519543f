/*
 * Shows the accounts whose DA_NGHI is false in an editable grid, with the actions on them. Data
 * runs from the table model through m_proxy to the view, so row numbers from the view are looked
 * up in the proxy. Cell edits are written by the model itself, while adding and deleting go
 * through m_taiKhoan and need m_model->select() to show. The menu on the row headers sets the
 * current row, and its two actions find the account through tenDongHienTai.
 */
#include "formtaikhoan.h"
#include "ui_formtaikhoan.h"

#include "bangtaikhoan.h"
#include "baoloi.h"
#include "customproxymodel.h"
#include "dialogdoimatkhau.h"
#include "dialogthemtk.h"
#include "formphanquyen.h"
#include "mocuaso.h"
#include "taikhoan.h"
#include "cotluoi.h"
#include "chuoitab.h"

#include <QHeaderView>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

FormTaiKhoan::FormTaiKhoan(QWidget *parent)
    : QWidget(parent), ui(new Ui::FormTaiKhoan), m_model(new BangTaiKhoan), m_proxy(new CustomProxyModel),
      m_taiKhoan(new TaiKhoan), m_menu(new QMenu(this))
{
    ui->setupUi(this);
    ChuoiTab::chonBangPhim(ui->tableViewTaiKhoan);
    m_model->setTable(QStringLiteral("TAI_KHOAN"));
    // select() builds its query from the table and the filter, so both are set first.
    m_model->setFilter(QStringLiteral("TAI_KHOAN.DA_NGHI = false"));
    m_model->select();
    // Each edited cell is sent to the database as soon as its edit is finished; there is no
    // separate save step.
    m_model->setEditStrategy(QSqlTableModel::OnFieldChange);
    // Telephone, letter number and the contract flag are shown as stored.
    m_proxy->mapText.insert(6, true);
    m_proxy->mapText.insert(8, true);
    m_proxy->mapText.insert(7, true);
    m_proxy->setSourceModel(m_model);
    ui->tableViewTaiKhoan->setModel(m_proxy);
    setWindowTitle(QStringLiteral("Tài khoản"));
    QHeaderView *ngang = ui->tableViewTaiKhoan->horizontalHeader();
    // A header has sections only once its view has a model, so hiding comes after setModel.
    ngang->hideSection(BangTaiKhoan::COT_MAT_KHAU);
    ui->capNhat->hide();

    QAction *doiMatKhau = m_menu->addAction(QStringLiteral("Đổi mật khẩu"));
    QAction *xoa = m_menu->addAction(QStringLiteral("Xóa Tài Khoản"));
    // The menu hangs on the row headers, not on the cells.
    QHeaderView *doc = ui->tableViewTaiKhoan->verticalHeader();
    doc->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(doc, &QWidget::customContextMenuRequested, this, &FormTaiKhoan::customMenuRequested);
    connect(doiMatKhau, &QAction::triggered, this, &FormTaiKhoan::mo_formDoiMatKhau);
    connect(xoa, &QAction::triggered, this, &FormTaiKhoan::xoaMotTaiKhoan);

    vuaTatCaTheoNoiDung(ngang);
    const QStringList tieuDe{QStringLiteral("User Name"), QStringLiteral("Pass"), QStringLiteral("Tên NV"),
                             QStringLiteral("Ghi chú"), QStringLiteral("Là nam"), QStringLiteral("Địa chỉ"),
                             QStringLiteral("Điện thoại"), QStringLiteral("Số giấy ủy quyền"),
                             QStringLiteral("Có thể đứng tên trên HĐ"), QStringLiteral("Chức vụ")};
    // Titles go by position and must follow the model's column order: 0 is User Name, 2 Tên NV, 9
    // Chức vụ. QSqlQueryModel falls back on the EditRole text when a view asks for the displayed
    // one.
    for (int c = 0; c < tieuDe.size(); ++c)
        m_model->setHeaderData(c, Qt::Horizontal, tieuDe.at(c), Qt::EditRole);
    ui->tableViewTaiKhoan->hideColumn(BangTaiKhoan::COT_MAT_KHAU);
    // Column 4 is the one titled Là nam above.
    ui->tableViewTaiKhoan->hideColumn(4);
    datTatCaTheoNoiDung(ngang);
    // Column 2, Tên NV, takes the width that the others leave.
    datCheDoCot(ngang, 2, QHeaderView::Stretch);
}

// m_menu has the window as its parent and is deleted by Qt; the objects below were given none.
FormTaiKhoan::~FormTaiKhoan()
{
    delete ui;
    delete m_model;
    delete m_taiKhoan;
    delete m_proxy;
}

// Takes the name from the current row, whichever cell is current, and through the proxy, whose row
// order need not be the table model's. Empty when there is no current row; both callers then do
// nothing.
QString FormTaiKhoan::tenDongHienTai() const
{
    const QModelIndex i = ui->tableViewTaiKhoan->currentIndex();
    if (!i.isValid())
        return {};
    return m_proxy->index(i.row(), BangTaiKhoan::COT_USERNAME).data().toString();
}

// An empty full name ends the add without a message. After a failure the fields keep their text
// for another try; they are emptied only once the account is stored.
void FormTaiKhoan::on_pushButtonThemTaiKHoan_clicked()
{
    if (ui->lineEditHoTen->text().isEmpty())
        return;
    m_taiKhoan->userName = ui->lineEditUseName->text();
    m_taiKhoan->passWord = ui->lineEditPass->text();
    m_taiKhoan->diaChi = ui->plainTextEditDiaChi->toPlainText();
    m_taiKhoan->tenNV = ui->lineEditHoTen->text();
    m_taiKhoan->laNam = ui->checkBoxGioiTinh->isChecked();
    m_taiKhoan->tel = ui->lineEditTel->text();
    const bool ok = m_taiKhoan->themTaiKhoan();
    // Done before the result is looked at, so the password does not stay in the long-lived
    // m_taiKhoan on either path.
    m_taiKhoan->passWord.clear();
    if (!ok) {
        baoLoi(this, QStringLiteral("Error"), QStringLiteral("Không thể thêm tài khoản mới\n") + m_taiKhoan->lastError());
        return;
    }
    ui->lineEditUseName->clear();
    ui->lineEditPass->clear();
    ui->plainTextEditDiaChi->clear();
    ui->lineEditHoTen->clear();
    ui->lineEditTel->clear();
    ui->checkBoxGioiTinh->setChecked(false);
    m_model->select();
}

void FormTaiKhoan::on_toolButtonThemtk_clicked()
{
    // The pointer may be null, hence the test before connecting. The list is read again only when
    // the dialog is accepted.
    auto *d = MoCuaSo::hopThoaiKhongChan<DialogThemTK>(this);
    if (d)
        connect(d, &QDialog::accepted, m_model, &QSqlTableModel::select);
}

void FormTaiKhoan::on_tableViewTaiKhoan_doubleClicked(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    const QString user = m_proxy->index(index.row(), BangTaiKhoan::COT_USERNAME).data().toString();
    // Built without a parent, so it is a window of its own; nothing here keeps the pointer, and
    // WA_DeleteOnClose frees it.
    auto *f = new FormPhanQuyen(user);
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->setWindowTitle(QStringLiteral("Phân quyền cho nhân viên: ") + user);
    f->show();
}

// pos is in the row header's coordinates. The header lies beside the grid at the same height, so y
// = 40 there is y = 40 in the viewport and indexAt() finds the clicked row. That row becomes
// current for the two actions.
void FormTaiKhoan::customMenuRequested(const QPoint &pos)
{
    m_menu->popup(ui->tableViewTaiKhoan->viewport()->mapToGlobal(pos));
    const QModelIndex i = ui->tableViewTaiKhoan->indexAt(pos);
    if (i.isValid())
        ui->tableViewTaiKhoan->setCurrentIndex(i);
}

void FormTaiKhoan::mo_formDoiMatKhau()
{
    const QString user = tenDongHienTai();
    if (user.isEmpty())
        return;
    MoCuaSo::hopThoaiKhongChan<DialogDoiMatKhau>(user, true, this);
}

void FormTaiKhoan::xoaMotTaiKhoan()
{
    QMessageBox hoi(this);
    hoi.setText(tr("Bạn có chắc muốn xóa tài khoản này không?"));
    hoi.setWindowTitle(QStringLiteral("Xác nhận xóa tài khoản"));
    QPushButton *co = hoi.addButton(tr("Yes!"), QMessageBox::YesRole);
    hoi.addButton(tr("No"), QMessageBox::NoRole);
    hoi.exec();
    // For buttons added with a text and a role, exec() returns no standard button value, so the
    // clicked one is compared by pointer. Closing the box counts as no.
    if (hoi.clickedButton() != co)
        return;
    const QString user = tenDongHienTai();
    if (user.isEmpty())
        return;
    if (!m_taiKhoan->xoa(user)) {
        baoLoi(this, QStringLiteral("Không thể xóa tài khoản này"),
               QStringLiteral("Lỗi không thể xóa tài khoản này vì có thể tài khoản này đã được liên kết đến các chức năng khác"));
        return;
    }
    m_model->select();
}

void FormTaiKhoan::on_capNhat_clicked() {}
