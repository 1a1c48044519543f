#ifndef DIALOGBAOTRI_H
#define DIALOGBAOTRI_H

#include "nhanvien.h"

#include <QDialog>
#include <QPointer>
#include <memory>

class DialogNhanVienHieuUng;
namespace Ui {
class DialogBaoTri;
}

// Maintenance: imports birth and start dates or base salaries from a workbook, and opens the
// animation test.
class DialogBaoTri : public QDialog
{
    Q_OBJECT
public:
    explicit DialogBaoTri(QWidget *parent = nullptr);
    ~DialogBaoTri() override;

public slots:
    void on_pushButtonNgaySinhVaolam_clicked();
    void on_pushButton_clicked();
    void on_pushButton_2_clicked();

private:
    using Nhap = bool (NhanVien::*)(const QString &, const NhanVien::TienDo &);
    // Chooses an existing workbook and runs the import with a progress dialog; a failure
    // says why.
    void nhap(Nhap nhap, const QString &nhan);

    std::unique_ptr<Ui::DialogBaoTri> ui;
    QPointer<DialogNhanVienHieuUng> m_hieuUng;
};

#endif
