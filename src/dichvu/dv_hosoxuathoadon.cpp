#include "dv_hosoxuathoadon.h"
#include "ui_dv_hosoxuathoadon.h"

DV_HoSoXuatHoaDon::DV_HoSoXuatHoaDon(QWidget *parent) : HoSoHoaDon(false, parent), ui(new Ui::DV_HoSoXuatHoaDon)
{
    ui->setupUi(this);
    khoiTao(ui->lineEdit, ui->tableViewHoSo, ui->doubleSpinBoxTong, ui->actionThanh_toan);
}

DV_HoSoXuatHoaDon::~DV_HoSoXuatHoaDon()
{
    delete ui;
}
