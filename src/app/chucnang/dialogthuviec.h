#ifndef DIALOGTHUVIEC_H
#define DIALOGTHUVIEC_H

#include <QDialog>

namespace Ui { class DialogThuViec; }
class HocThuViec;
class NhanVien;

// Draws up a probation contract of one employee, stores it through HocThuViec and
// then previews it.
class DialogThuViec : public QDialog
{
    Q_OBJECT
public:
    explicit DialogThuViec(QString nhanVienId, QWidget *parent = nullptr);
    ~DialogThuViec() override;

    // The period proposed on day homNay: from that day to two calendar months later.
    void datKyMacDinh(const QDate &homNay);

private slots:
    void on_pushButtonThem_clicked();
    void on_pushButtonIn_clicked();
    void on_spinBoxLuong_valueChanged(int luong);
    void on_spinBoxLuongCoBan_valueChanged(int luongCoBan);
    void on_doubleSpinBox_valueChanged(double phanTram);

private:
    Ui::DialogThuViec *ui;
    HocThuViec *hocThuViec;
    NhanVien *nhanVien;
};

#endif
