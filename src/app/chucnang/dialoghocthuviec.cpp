/*
 * Connects the form of an apprenticeship contract to the shared steps in KhungHocThuViec, adding
 * what is particular to this form: the default period and the way HocThuViec is filled and stored.
 * A change of base salary or percentage leads to deXuat, and a change of salary to vietBangChu.
 */
#include "dialoghocthuviec.h"
#include "ui_dialoghocthuviec.h"

#include "khunghocthuviec.h"

DialogHocThuViec::DialogHocThuViec(QString nhanVienId, QWidget *parent)
    : QDialog(parent), ui(new Ui::DialogHocThuViec), hocThuViec(new HocThuViec), nhanVien(new NhanVien)
{
    // The designer's salary values are set before the slots connect: nothing is proposed yet.
    ui->setupUi(this);
    KhungHocThuViec::napNhanVien(ui, nhanVienId, *nhanVien);
    datKyMacDinh(QDate::currentDate());
    // Nothing has been stored from this form yet, so there is no contract to preview.
    ui->pushButtonIn->hide();
}

DialogHocThuViec::~DialogHocThuViec()
{
    delete ui;
    delete hocThuViec;
    delete nhanVien;
}

void DialogHocThuViec::datKyMacDinh(const QDate &homNay)
{
    ui->dateEditTuNgay->setDate(homNay);
    // addMonths stays within the target month: 31 January gives 28 or 29 February.
    ui->dateEditDenNgay->setDate(homNay.addMonths(1));
}

void DialogHocThuViec::on_spinBoxLuong_valueChanged(int luong)
{
    KhungHocThuViec::vietBangChu(ui, luong);
}

void DialogHocThuViec::on_spinBoxLuongCoBan_valueChanged(int)
{
    // deXuat receives only the form and the percentage, so the new base salary is not passed on.
    KhungHocThuViec::deXuat(ui, ui->doubleSpinBoxPhanTramLuongCb->value());
}

void DialogHocThuViec::on_doubleSpinBoxPhanTramLuongCb_valueChanged(double phanTram)
{
    KhungHocThuViec::deXuat(ui, phanTram);
}

void DialogHocThuViec::on_pushButtonThem_clicked()
{
    KhungHocThuViec::them(this, ui, [this]() {
        HocThuViec &h = *hocThuViec;
        KhungHocThuViec::layTuForm(ui, h, ui->doubleSpinBoxPhanTramLuongCb->value());
        // The period goes into two pairs of fields, and after layTuForm, so that the dates of this
        // form are the ones that stand.
        h.tuNgay = h.hocViecTu = ui->dateEditTuNgay->date().toString(QStringLiteral("yyyy-M-d"));
        h.denNgay = h.hocViecDen = ui->dateEditDenNgay->date().toString(QStringLiteral("yyyy-M-d"));
        return h.themHocViec(ui->lineEditMaNV->text());
    });
}

void DialogHocThuViec::on_pushButtonIn_clicked()
{
    HocThuViec::inHocThuViec(ui->lineEditSoHD->text().trimmed());
}
