/*
 * Proposes a probation period and salary for an employee and stores the contract. The slots pass
 * salary changes to KhungHocThuViec together with the form; adding gives it a callback that copies
 * the form into hocThuViec, sets the two dates and stores the result.
 */
#include "dialogthuviec.h"
#include "ui_dialogthuviec.h"

#include "khunghocthuviec.h"

DialogThuViec::DialogThuViec(QString nhanVienId, QWidget *parent)
    : QDialog(parent), ui(new Ui::DialogThuViec), hocThuViec(new HocThuViec), nhanVien(new NhanVien)
{
    // The designer's salary values are set before the slots connect: nothing is proposed yet.
    ui->setupUi(this);
    KhungHocThuViec::napNhanVien(ui, nhanVienId, *nhanVien);
    datKyMacDinh(QDate::currentDate());
    ui->pushButtonIn->hide();
}

DialogThuViec::~DialogThuViec()
{
    delete ui;
    delete hocThuViec;
    delete nhanVien;
}

void DialogThuViec::datKyMacDinh(const QDate &homNay)
{
    ui->dateEditBatDauThuViec->setDate(homNay);
    // addMonths falls back to the last day of a shorter month: 31 December gives 28 or 29
    // February.
    ui->dateEditThuViecDen->setDate(homNay.addMonths(2));
}

void DialogThuViec::on_spinBoxLuong_valueChanged(int luong)
{
    KhungHocThuViec::vietBangChu(ui, luong);
}

void DialogThuViec::on_spinBoxLuongCoBan_valueChanged(int)
{
    KhungHocThuViec::deXuat(ui, ui->doubleSpinBox->value());
}

void DialogThuViec::on_doubleSpinBox_valueChanged(double phanTram)
{
    KhungHocThuViec::deXuat(ui, phanTram);
}

void DialogThuViec::on_pushButtonThem_clicked()
{
    KhungHocThuViec::them(this, ui, [this]() {
        HocThuViec &h = *hocThuViec;
        KhungHocThuViec::layTuForm(ui, h, ui->doubleSpinBox->value());
        // The pattern writes no leading zeros: 5 March 2024 becomes 2024-3-5.
        h.thuViecTu = ui->dateEditBatDauThuViec->date().toString(QStringLiteral("yyyy-M-d"));
        h.thuViecDen = ui->dateEditThuViecDen->date().toString(QStringLiteral("yyyy-M-d"));
        return h.themThuViec(ui->lineEditMaNV->text());
    });
}

void DialogThuViec::on_pushButtonIn_clicked()
{
    HocThuViec::inThuViec(ui->lineEditSoHD->text().trimmed());
}
