/*
 * Hands the form's own widgets to the HoSoHoaDon base, built with true, once setupUi has created
 * them and khoiTao can take them.
 */
#include "dv_hosohoadondathutien.h"
#include "ui_dv_hosohoadondathutien.h"
#include "hosochungtu.h"

DV_HoSoHoaDonDaThuTien::DV_HoSoHoaDonDaThuTien(QWidget *parent) : HoSoHoaDon(true, parent), ui(new Ui::DV_HoSoHoaDonDaThuTien)
{
    ui->setupUi(this);
    ui->search->setIcon(HoSoChungTu::bieuTuongTim());
    khoiTao(ui->lineEdit, ui->tableViewHoSo, ui->doubleSpinBoxTong, ui->actionThanh_toan);
}

DV_HoSoHoaDonDaThuTien::~DV_HoSoHoaDonDaThuTien()
{
    delete ui;
}
