#ifndef DIALOGCHITIETCHAMCONGNV_H
#define DIALOGCHITIETCHAMCONGNV_H

#include <QDialog>

namespace Ui { class DialogChiTietChamCongNV; }
class ChamCong;
class ChamCongAbtractModel;
class QSqlQueryModel;

// One employee's month of one period: the day grid with live totals, stored on close or on
// stepping to the next or previous employee of the timekeeping list.
class DialogChiTietChamCongNV : public QDialog
{
    Q_OBJECT
public:
    DialogChiTietChamCongNV(int hang, int kyId, QWidget *parent = nullptr);
    ~DialogChiTietChamCongNV() override;

    void setDanhSach(QSqlQueryModel *danhSach);
    void hienThiChamCong();

    ChamCong *chamCongHienTai() const { return chamCong; }
    // The box of a locked timesheet for a user who may not open one.
    static void baoDaKhoa(QWidget *parent);
    int hangHienTai() const { return hangCua(nhanVienId); }

private slots:
    void test(int row);
    void setGiaTri();
    void on_pushButtonUpAndClose_clicked();
    void on_pushButtonKeTiep_clicked();
    void on_pushButtonLui_clicked();
    void on_doubleSpinBoxNgayCongQuyDinh_valueChanged(double value);

private:
    // Stores the month left and loads row hang + buoc of the list.
    void buoc(int buoc);
    // The note editor's text into the month, when the user changed it.
    void layGhiChu();
    // A store that failed: the month stays in the dialog. Refused as locked or changed by
    // someone else since it was read, it says which.
    void baoLoiLuu();
    // The list's row of employee id; hang when the list does not hold it.
    int hangCua(const QString &id) const;

    Ui::DialogChiTietChamCongNV *ui;
    ChamCong *chamCong = nullptr;
    ChamCongAbtractModel *model = nullptr;
    QString nhanVienId;
    int kyId;
    int hang;                 // found again by nhanVienId before each use: rows move on a new read
    QSqlQueryModel *danhSach = nullptr;
};

#endif
