/*
 * Shows two grids, the accounts and the grants of one customer, and moves accounts between them.
 * The grants model caches its changes, and ghi() is the one place that submits them. Adding a
 * grant calls ghi() at once, while removing one marks the row and notes the account in m_choXoa.
 * Since ghi() submits the whole cache, a new grant also writes the removals waiting at that
 * moment.
 */
#include "kd_createupdatenhanvientiepxuc.h"
#include "baoloi.h"
#include "ui_kd_createupdatenhanvientiepxuc.h"

#include "bangtaikhoan.h"
#include "mohinhsql.h"
#include "cotluoi.h"

#include <QHeaderView>
#include <QMessageBox>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlRelationalTableModel>

namespace {
const int COT_KHID = 0;
// The relation set below replaces column 1 with two columns, so the grants read as 0 KHID, 1
// TEN_NV, 2 USERNAME. Changing the relation's text shifts this position.
const int COT_USERNAME = 2;
}

KD_CreateUpdateNhanVienTiepXuc::KD_CreateUpdateNhanVienTiepXuc(const QString &khid, QWidget *parent)
    : QDialog(parent), ui(new Ui::KD_CreateUpdateNhanVienTiepXuc), m_khid(khid)
{
    ui->setupUi(this);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // The password column is selected as NULL: the grid never holds its value.
    m_taiKhoan = new BangTaiKhoan(nullptr, QSqlDatabase::database());
    m_taiKhoan->setTable(QStringLiteral("TAI_KHOAN"));
    m_taiKhoan->select();
    m_taiKhoan->setHeaderData(0, Qt::Horizontal, QStringLiteral("Username"));
    m_taiKhoan->setHeaderData(2, Qt::Horizontal, QStringLiteral("Tên NV"));

    m_duocChon = new MoHinhBangQuanHe(nullptr, QSqlDatabase::database());
    m_duocChon->setTable(QStringLiteral("NHAN_VIEN_TIEP_XUC"));
    // Manual submit keeps a removed row in the model until submitAll(), which lets a removal be
    // taken back or dropped.
    m_duocChon->setEditStrategy(QSqlTableModel::OnManualSubmit);
    // Qt pastes the display column into its SELECT, so the comma brings in a second column.
    // relTblAl_1 is the alias Qt gives the table joined for column 1; the 1 must follow the column
    // number passed here.
    m_duocChon->setRelation(1, QSqlRelation(QStringLiteral("TAI_KHOAN"), QStringLiteral("USERNAME"),
                                            QStringLiteral("TEN_NV,relTblAl_1.USERNAME")));
    // The customer code is bound into the filter text by the driver's own quoting.
    QSqlField f(QStringLiteral("KHID"), QVariant::String);
    f.setValue(m_khid);
    // The relation joins a second table, so KHID is qualified with the table it belongs to.
    m_duocChon->setFilter(QStringLiteral("NHAN_VIEN_TIEP_XUC.KHID = ")
                          + QSqlDatabase::database().driver()->formatValue(f));
    m_duocChon->select();
    m_duocChon->setHeaderData(0, Qt::Horizontal, QStringLiteral("Mã khách hàng"));
    m_duocChon->setHeaderData(1, Qt::Horizontal, QStringLiteral("Tên NV được cấp quyền"));

    ui->tableView->setModel(m_taiKhoan);
    for (int c = 1; c < m_taiKhoan->columnCount(); ++c)
        ui->tableView->setColumnHidden(c, c != 2);
    datTatCaTheoNoiDung(ui->tableView->horizontalHeader());
    ui->tableViewDuocChon->setModel(m_duocChon);
    ui->tableViewDuocChon->hideColumn(COT_KHID);
    ui->tableViewDuocChon->hideColumn(COT_USERNAME);
    datTatCaTheoNoiDung(ui->tableViewDuocChon->horizontalHeader());
}

KD_CreateUpdateNhanVienTiepXuc::~KD_CreateUpdateNhanVienTiepXuc()
{
    // Both models were created without a parent, so they are freed here. Deleting ui frees just
    // the struct of pointers; the widgets belong to the dialog.
    delete ui;
    delete m_taiKhoan;
    delete m_duocChon;
}

// Searches the grid's rows, including those marked for removal but not yet submitted. A result of
// 0 or more therefore does not prove a live grant; the caller must also look in m_choXoa.
int KD_CreateUpdateNhanVienTiepXuc::dongCuaTaiKhoan(const QString &user) const
{
    for (int r = 0; r < m_duocChon->rowCount(); ++r)
        if (m_duocChon->data(m_duocChon->index(r, COT_USERNAME)).toString() == user)
            return r;
    return -1;
}

bool KD_CreateUpdateNhanVienTiepXuc::ghi()
{
    // Success means the removals are written, so their names are forgotten. On failure they stay
    // in m_choXoa, matching the changes still cached in the model.
    if (m_duocChon->submitAll()) {
        m_choXoa.clear();
        return true;
    }
    hopChu(this, QMessageBox::Warning, QStringLiteral("Error"),
           chuLoiCsdl(QStringLiteral("Không thể cập nhật danh sach nhân viên tiếp xúc cho khách hàng này."), m_duocChon->lastError()));
    return false;
}

void KD_CreateUpdateNhanVienTiepXuc::on_toolButtonAdd_clicked()
{
    const QModelIndex i = ui->tableView->currentIndex();
    if (!i.isValid()) {
        QMessageBox::warning(this, QStringLiteral("Error"),
                             QStringLiteral("Bạn hãy chọn tài khoản cần cấp quyền."));
        return;
    }
    const QString user = m_taiKhoan->data(m_taiKhoan->index(i.row(), BangTaiKhoan::COT_USERNAME)).toString();
    const int co = dongCuaTaiKhoan(user);
    // Three cases follow: a row not awaiting removal is a duplicate and is refused, a row awaiting
    // removal is restored, and no row (-1) leads to an insert.
    if (co >= 0 && !m_choXoa.contains(user)) {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Error"),
                        QStringLiteral("Tài khoản %1 đã được cấp quyền tiếp xúc với khách hàng này.").arg(user),
                        QMessageBox::Ok, this);
        box.setTextFormat(Qt::PlainText);
        box.exec();
        return;
    }
    if (co >= 0) {
        // Granted again before its removal was written: the removal is dropped.
        m_duocChon->revertRow(co);
        m_choXoa.remove(user);
        ghi();
        return;
    }
    const int row = m_duocChon->rowCount();
    if (!m_duocChon->insertRow(row))
        return;
    // The filter limits what is read but fills nothing in, so the new row needs its customer code
    // set here.
    m_duocChon->setData(m_duocChon->index(row, COT_KHID), m_khid);
    m_duocChon->setData(m_duocChon->index(row, COT_USERNAME), user);
    ghi();
}

void KD_CreateUpdateNhanVienTiepXuc::on_toolButtonRemove_clicked()
{
    const QModelIndex i = ui->tableViewDuocChon->currentIndex();
    if (!i.isValid())
        return;
    // The name is read before the removal, while the row index certainly still refers to this
    // account.
    const QString user = m_duocChon->data(m_duocChon->index(i.row(), COT_USERNAME)).toString();
    if (m_duocChon->removeRow(i.row()))
        m_choXoa.insert(user);
}

void KD_CreateUpdateNhanVienTiepXuc::on_buttonBox_accepted()
{
    if (ghi())
        accept();
}
