/*
 * Runs the login dialog: it reports its first paint, has the connection prepared when OK is
 * pressed, checks the account and announces the user. On success the order is canKetNoi, dangNhap,
 * a possible warning, nvdangnhap, then accept(); on failure a message is shown and neither
 * nvdangnhap nor accept() is reached.
 */
#include "login.h"
#include "baoloi.h"
#include "ui_login.h"

#include "dialog_setting.h"
#include "mocuaso.h"
#include "common.h"
#include "taikhoan.h"

#include <QDebug>
#include <QEvent>
#include <QMessageBox>
#include <QTimer>

login::login(QWidget *parent) : QDialog(parent), ui(new Ui::login), taiKhoan(new TaiKhoan())
{
    ui->setupUi(this);
    ui->toolButtonCaidatSql->hide();
}

login::~login()
{
    qDebug() << "Xoa from Login";
    delete ui;
    // Created without a parent, so no QObject tree frees it.
    delete taiKhoan;
}

void login::hienNutCaiDatSql(bool show)
{
    ui->toolButtonCaidatSql->setVisible(show);
}

bool login::event(QEvent *e)
{
    const bool r = QDialog::event(e);
    // Queued from the dialog's own paint, so it runs after the whole window is on screen.
    if (e->type() == QEvent::Paint && !m_daVe) {
        // Set before the timer is queued, so later repaints cannot emit daVeLanDau again.
        m_daVe = true;
        QTimer::singleShot(0, this, &login::daVeLanDau);
    }
    return r;
}

void login::on_buttonBox_accepted()
{
    // Receivers must be connected directly: a queued slot would run only after dangNhap below had
    // already tried the account.
    emit canKetNoi();
    const QString matKhau = ui->password->text();
    const QString tenDangNhap = ui->user->text();
    if (taiKhoan->dangNhap(tenDangNhap, matKhau)) {
        if (!taiKhoan->canhBao().isEmpty())
            hopChu(this, QMessageBox::Warning, QStringLiteral("Tham số hệ thống"), taiKhoan->canhBao());
        // The stored key: "ADMIN" and "Ádmin" are the account "admin".
        emit nvdangnhap(Common::currentUserName);
        accept();
        return;
    }
    QMessageBox::warning(this, QStringLiteral("Lỗi đăng nhập "),
                         QStringLiteral("Sai tên or mật khâu, hoặc kiểm tra lại đường truyền mạng"),
                         QMessageBox::Ok);
}

void login::on_toolButtonCaidatSql_released()
{
    MoCuaSo::hopThoai<Dialog_setting>(nullptr);
}
