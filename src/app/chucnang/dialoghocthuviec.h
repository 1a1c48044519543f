#ifndef DIALOGHOCTHUVIEC_H
#define DIALOGHOCTHUVIEC_H

#include <QDialog>

namespace Ui { class DialogHocThuViec; }
class HocThuViec;
class NhanVien;

// Draws up an apprenticeship contract of one employee, stores it through HocThuViec and
// then previews it.
class DialogHocThuViec : public QDialog
{
    Q_OBJECT
public:
    explicit DialogHocThuViec(QString nhanVienId, QWidget *parent = nullptr);
    ~DialogHocThuViec() override;

    // The period proposed on day homNay: from that day to one calendar month later.
    void datKyMacDinh(const QDate &homNay);

private slots:
    void on_pushButtonThem_clicked();
    void on_pushButtonIn_clicked();
    void on_spinBoxLuong_valueChanged(int luong);
    void on_spinBoxLuongCoBan_valueChanged(int luongCoBan);
    void on_doubleSpinBoxPhanTramLuongCb_valueChanged(double phanTram);

private:
    Ui::DialogHocThuViec *ui;
    HocThuViec *hocThuViec;
    NhanVien *nhanVien;
};

#endif
