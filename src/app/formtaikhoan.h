#ifndef FORMTAIKHOAN_H
#define FORMTAIKHOAN_H

#include <QModelIndex>
#include <QWidget>

namespace Ui { class FormTaiKhoan; }
class BangTaiKhoan;
class CustomProxyModel;
class QMenu;
class TaiKhoan;

// The administrator's list of active accounts: add, edit in place, delete, reset a password,
// open the account's group membership.
class FormTaiKhoan : public QWidget
{
    Q_OBJECT
public:
    explicit FormTaiKhoan(QWidget *parent = nullptr);
    ~FormTaiKhoan() override;

private slots:
    void on_pushButtonThemTaiKHoan_clicked();
    void on_toolButtonThemtk_clicked();
    void on_tableViewTaiKhoan_doubleClicked(const QModelIndex &index);
    void customMenuRequested(const QPoint &pos);
    void mo_formDoiMatKhau();
    void xoaMotTaiKhoan();
    void on_capNhat_clicked();

private:
    QString tenDongHienTai() const;

    Ui::FormTaiKhoan *ui;
    BangTaiKhoan *m_model;
    CustomProxyModel *m_proxy;
    TaiKhoan *m_taiKhoan;
    QMenu *m_menu;
};

#endif
