/*
 * Supplies the form for an invoice register and, once setupUi has created the widgets, hands them
 * to the HoSoHoaDon base.
 */
#include "dv_hosoxuathoadon.h"
#include "ui_dv_hosoxuathoadon.h"
#include "hosochungtu.h"

DV_HoSoXuatHoaDon::DV_HoSoXuatHoaDon(QWidget *parent) : HoSoHoaDon(false, parent), ui(new Ui::DV_HoSoXuatHoaDon)
{
    ui->setupUi(this);
    ui->search->setIcon(HoSoChungTu::bieuTuongTim());
    khoiTao(ui->lineEdit, ui->tableViewHoSo, ui->doubleSpinBoxTong, ui->actionThanh_toan);
}

DV_HoSoXuatHoaDon::~DV_HoSoXuatHoaDon()
{
    delete ui;
}
