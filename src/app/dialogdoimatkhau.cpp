/*
 * Changes one account's name, telephone and password in two steps: OK stores the name and
 * telephone first, and only then the password. Reset mode differs in the second step, where the
 * old password is neither asked nor passed. TaiKhoan does the storing and reports back through
 * lastError.
 */
#include "dialogdoimatkhau.h"
#include "ui_dialogdoimatkhau.h"

#include "baoloi.h"
#include "taikhoan.h"

#include <QDebug>
#include <QMessageBox>

DialogDoiMatKhau::DialogDoiMatKhau(QString userName, QWidget *parent)
    : DialogDoiMatKhau(std::move(userName), false, parent)
{
}

DialogDoiMatKhau::DialogDoiMatKhau(QString userName, bool resetMode, QWidget *parent)
    : QDialog(parent), m_userName(std::move(userName)), m_reset(resetMode), ui(new Ui::DialogDoiMatKhau)
{
    ui->setupUi(this);
    TaiKhoan tk;
    // Reads through the member, since the userName parameter has been moved from and may be empty.
    if (tk.layThongTinTK(m_userName)) {
        m_tenDaDoc = tk.tenDaDoc;
        ui->lineEditTen->setText(tk.tenNV);
        ui->lineEditTel->setText(tk.tel);
    } else {
        qDebug().noquote() << QStringLiteral("Khong the lay thong tin nhan vien dang nhap ") + tk.lastError();
    }
    ui->lineEditOldPass->setDisabled(m_reset);
}

DialogDoiMatKhau::~DialogDoiMatKhau()
{
    delete ui;
}

void DialogDoiMatKhau::on_buttonBox_accepted()
{
    // Checked first, so a mistyped repeat stores nothing, not even the name.
    if (ui->lineEditNewPass->text() != ui->lineEditRepass->text()) {
        baoLoi(this, QStringLiteral("Loi"), QStringLiteral("mau khau moi khong khop! Xin kiem tra lai"));
        return;
    }
    TaiKhoan tk;
    tk.tenDaDoc = m_tenDaDoc;
    // Name and telephone are stored whatever the password step does; when they cannot be,
    // the user is told and nothing else is tried.
    if (!tk.capNhatTen(m_userName, ui->lineEditTen->text(), ui->lineEditTel->text())) {
        hopChu(this, QMessageBox::Warning, QStringLiteral("Lỗi"),
               tk.nguoiKhacSua() ? tk.lastError()
                                 : chuLoi(QStringLiteral("Không thể cập nhật tên và điện thoại"), tk.lastError()));
        return;
    }
    // The name is already stored if the password step then fails; taking back tk's record lets
    // another OK start from it instead of the one read at opening.
    m_tenDaDoc = tk.tenDaDoc;
    const bool ok = m_reset ? tk.resetPass(m_userName, ui->lineEditNewPass->text())
                            : tk.doiMatKhau(m_userName, ui->lineEditOldPass->text(), ui->lineEditNewPass->text());
    if (!ok) {
        qWarning() << "doi mat khau:" << tk.lastError();
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Loi khong the cap nhat mat khau."),
                        QStringLiteral("Khong the cap nhat mat khau luc nay. xin kiem tra lai sau "),
                        QMessageBox::Ok, this);
        box.setDefaultButton(QMessageBox::Ok);
        box.exec();
        return;
    }
    accept();
}
