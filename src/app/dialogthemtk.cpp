/*
 * Gathers the dialog's fields into a TaiKhoan and asks it to store the new account; when that
 * fails, its lastError is shown and the fields stay as typed for another try.
 */
#include "dialogthemtk.h"
#include "ui_dialogthemtk.h"

#include "baoloi.h"
#include "taikhoan.h"

DialogThemTK::DialogThemTK(QWidget *parent) : QDialog(parent), ui(new Ui::DialogThemTK)
{
    ui->setupUi(this);
}

DialogThemTK::~DialogThemTK()
{
    delete ui;
}

void DialogThemTK::on_buttonBox_accepted()
{
    TaiKhoan tk;
    tk.userName = ui->lineEdiUser->text();
    tk.passWord = ui->lineEditPass->text();
    tk.tenNV = ui->lineEdit_Hoten->text();
    tk.tel = ui->lineEditSdt->text();
    tk.laNam = ui->checkBoxNam->isChecked();
    tk.diaChi = ui->plainTextEditDiachi->toPlainText();
    if (!tk.themTaiKhoan()) {
        baoLoi(this, QStringLiteral("Error"), QStringLiteral("Không thể thêm tài khoản mới\n") + tk.lastError());
        return;
    }
    accept();
}
