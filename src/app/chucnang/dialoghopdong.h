#ifndef DIALOGHOPDONG_H
#define DIALOGHOPDONG_H

#include <QDialog>

namespace Ui { class DialogHopDong; }
class Common;
class HopDong;
class NhanVien;
class QSqlQueryModel;

// Draws up the next labour contract of one employee and stores it through HopDong.
class DialogHopDong : public QDialog
{
    Q_OBJECT
public:
    explicit DialogHopDong(QString nhanVienId, QWidget *parent = nullptr);
    ~DialogHopDong() override;

    HopDong *banGhi() const { return hopDong; }

private slots:
    void on_pushButtonXemHD_clicked();
    void on_pushButtonLuu_clicked();
    void on_comboBoxLoaiHDThang_currentIndexChanged(int index);
    void on_spinBoxLuong_valueChanged(int luong);
    void on_lineEditTienToHD_textChanged(const QString &text);
    void on_spinBoxSoThang_valueChanged(int soThang);
    void on_pushButtonDong_clicked();
    void on_checkBoxKhongXacDinh_clicked();
    void on_spinBoxNguoiLDBH_valueChanged(int soTien);

private:
    // The employer block defaults to the employee's area (the first area when he has none).
    void napNguoiSuDung();
    void layTuForm();

    Ui::DialogHopDong *ui;
    QString nhanVienId;
    NhanVien *nhanVien;
    QSqlQueryModel *chucVuModel;
    QSqlQueryModel *phongBanModel;
    HopDong *hopDong;
    Common *common;
};

#endif
