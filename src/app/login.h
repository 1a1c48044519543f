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
    // Once, just after the dialog was first painted.
    void daVeLanDau();
    // Before OK reads the account: whatever the login needs must be ready when it returns.
    void canKetNoi();

protected:
    bool event(QEvent *e) override;

private slots:
    void on_buttonBox_accepted();
    void on_toolButtonCaidatSql_released();

private:
    Ui::login *ui;
    TaiKhoan *taiKhoan;
    bool m_daVe = false;
};

#endif
