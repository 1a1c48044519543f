/*
 * Shows an employee's stored account number and bank name, and on OK passes the edited texts to
 * capNhatTheNganHang with the id kept from the constructor.
 */
#include "dialogthenganhang.h"
#include "baoloi.h"
#include "ui_dialogthenganhang.h"

#include "nhanvien.h"

#include <QMessageBox>

DialogTheNganHang::DialogTheNganHang(const QString &nhanVienId, QWidget *parent)
    : QDialog(parent), ui(new Ui::DialogTheNganHang), m_nhanVienId(nhanVienId), m_nhanVien(new NhanVien)
{
    ui->setupUi(this);
    // Only rejected is connected by hand: setupUi links on_buttonBox_accepted by its name, so
    // renaming the slot or the box would cut that link.
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    m_nhanVien->layThongTin(nhanVienId);
    ui->lineEditSoTk->setText(m_nhanVien->soTaiKhoanNganHang);
    ui->lineEditTenNganHang->setText(m_nhanVien->tenNganHang);
}

DialogTheNganHang::~DialogTheNganHang() = default;

void DialogTheNganHang::on_buttonBox_accepted()
{
    if (!m_nhanVien->capNhatTheNganHang(ui->lineEditSoTk->text(), ui->lineEditTenNganHang->text(),
                                        ui->lineEditGhiChuNganHang->text(), m_nhanVienId)) {
        hopChu(this, QMessageBox::Warning, QStringLiteral("Lỗi cập nhật"),
               QStringLiteral("Không thể cập nhật số tài khoản lúc này, xin thử lại.\n") +
                   m_nhanVien->loi);
        return;
    }
    accept();
}
