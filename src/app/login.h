#ifndef LOGIN_H
#define LOGIN_H

#include <QDialog>

namespace Ui { class login; }
class TaiKhoan;

// The login dialog shown at start.
class login : public QDialog
{
    Q_OBJECT
public:
    explicit login(QWidget *parent = nullptr);
    ~login() override;

    void hienNutCaiDatSql(bool show);

signals:
    void nvdangnhap(QString userName);

private slots:
    void on_buttonBox_accepted();
    void on_toolButtonCaidatSql_released();

private:
    Ui::login *ui;
    TaiKhoan *taiKhoan;
};

#endif
