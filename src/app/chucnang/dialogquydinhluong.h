#ifndef DIALOGQUYDINHLUONG_H
#define DIALOGQUYDINHLUONG_H

#include "nhanvien.h"

#include <QDialog>

namespace Ui { class DialogQuyDinhLuong; }

// The salary rules of one employee: base salary, its raise, time pay and five allowances.
// OK stores them and closes only once they are stored; after a failed load it stays disabled.
class DialogQuyDinhLuong : public QDialog
{
    Q_OBJECT
public:
    explicit DialogQuyDinhLuong(QString const &nhanVienId, QWidget *parent = nullptr);
    ~DialogQuyDinhLuong() override;

private slots:
    void on_buttonBox_accepted();

private:
    Ui::DialogQuyDinhLuong *ui;
    NhanVien *nhanVien;
    QString nhanVienId;
};

#endif
