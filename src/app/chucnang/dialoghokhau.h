#ifndef DIALOGHOKHAU_H
#define DIALOGHOKHAU_H

#include <QDialog>
#include <memory>

class NhanVien;
namespace Ui {
class DialogHoKhau;
}

// The household registration of the employee whose code the code field holds at OK; closes once stored.
class DialogHoKhau : public QDialog
{
    Q_OBJECT
public:
    explicit DialogHoKhau(const QString &nhanVienId, QWidget *parent = nullptr);
    ~DialogHoKhau() override;

public slots:
    void on_buttonBox_accepted();

private:
    std::unique_ptr<Ui::DialogHoKhau> ui;
    QString m_nhanVienId;
    std::unique_ptr<NhanVien> m_nhanVien;
};

#endif
