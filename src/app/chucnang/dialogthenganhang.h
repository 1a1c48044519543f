/*
 * Declares a dialog that owns its form and employee record through unique_ptr to forward-declared
 * types, so the destructor has to be defined where both are complete.
 */
#ifndef DIALOGTHENGANHANG_H
#define DIALOGTHENGANHANG_H

#include <QDialog>
#include <memory>

class NhanVien;
namespace Ui {
class DialogTheNganHang;
}

// The bank account of one employee; closes once stored.
class DialogTheNganHang : public QDialog
{
    Q_OBJECT
public:
    explicit DialogTheNganHang(const QString &nhanVienId, QWidget *parent = nullptr);
    ~DialogTheNganHang() override;

public slots:
    void on_buttonBox_accepted();

private:
    std::unique_ptr<Ui::DialogTheNganHang> ui;
    QString m_nhanVienId;
    std::unique_ptr<NhanVien> m_nhanVien;
};

#endif
