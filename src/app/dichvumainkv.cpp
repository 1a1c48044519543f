/*
 * Builds a service window that offers its registers on a tool bar. Once the menus are gated, the
 * tool bar gets the service actions if the customers-and-vehicles menu is enabled and the
 * warehouse actions if the warehouse menu is; a user with neither gets no buttons from here.
 */
#include "dichvumainkv.h"
#include "ui_dichvumainkv.h"

#include "common.h"
#include "dv_hosokhachhang.h"
#include "mocuaso.h"

DichVuMainKV::DichVuMainKV(QWidget *parent) : CuaSoChinh(parent), ui(new Ui::DichVuMainKV) {}

void DichVuMainKV::dungGiaoDien()
{
    ui->setupUi(this);
    khoiTao(ui->mdiArea);
}

DichVuMainKV::~DichVuMainKV()
{
    delete ui;
}

void DichVuMainKV::capnhatPhanQuyen(QString)
{
    // Has to precede the use of the menus, which exist only after dungGiaoDien has run.
    ensurePolished();
    gatMenuDichVu(ui->menuKho, ui->menuKh_ch_h_ng_Xe, ui->menuT_ch_c, ui->menuC_i_t, ui->menuAdmin);
    if (ui->menuKh_ch_h_ng_Xe->isEnabled())
        ui->toolBar->addActions({ui->actionPhieuSC, ui->actionPhieuBanPT, ui->actionPhieuBaoGia,
                                 ui->actionPhieuDeXuatHoaHong, ui->actionXHoanTatChoHD});
    if (ui->menuKho->isEnabled()) {
        ui->toolBar->addSeparator();
        ui->toolBar->addActions({ui->actionPhieuNhapKho, ui->actionPhieuXuatKho, ui->actionTamXuatNoKhach,
                                 ui->actionPhieuDeNghiDT, ui->actionPhieuDeNghiTT, ui->actionTonKhoTieuThu});
    }
    hienDaDangNhap();
}

void DichVuMainKV::on_actionKh_ch_h_ng_triggered() { MoCuaSo::cuaSoCon(mdi(), m_hoSoKhachHang); }
