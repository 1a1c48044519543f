// The Qt dialog program bench_khoidong compares the start-up with: a dialog with text, made up
// as the login is (two labels, two line edits, OK and Cancel), in plain Qt code; shows it and
// prints the monotonic clock in ns once it is painted.
#include "chove.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

int main(int argc, char *argv[])
{
    ChoVe::UngDung app(argc, argv);
    QDialog d;
    d.setWindowTitle(QStringLiteral("Đăng nhập"));
    auto *luoi = new QGridLayout(&d);
    auto *ten = new QLabel(QStringLiteral("Tên đăng nhập"));
    auto *matKhau = new QLabel(QStringLiteral("Mật khẩu"));
    for (QLabel *l : {ten, matKhau})
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto *oMatKhau = new QLineEdit;
    oMatKhau->setEchoMode(QLineEdit::Password);
    auto *nut = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QObject::connect(nut, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    luoi->addWidget(ten, 0, 0);
    luoi->addWidget(new QLineEdit, 0, 1);
    luoi->addWidget(matKhau, 1, 0);
    luoi->addWidget(oMatKhau, 1, 1);
    luoi->addWidget(nut, 2, 1);
    d.resize(287, 114);
    d.show();
    return app.exec();
}
