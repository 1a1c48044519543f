/*
 * Builds the service main window and shows each user the register groups their rights allow. The
 * constructor only allocates ui and sets the style sheet; dungGiaoDien creates the widgets later,
 * when the base class asks for them. capnhatPhanQuyen gates the menus, then fills the navigation
 * panel from those left enabled. The remaining slots open catalogues and registers, mostly as
 * sub-windows of the MDI area handed to khoiTao.
 */
#include "dichvumain.h"
#include "ui_dichvumain.h"

#include "common.h"
#include "danhmucquanhuyen.h"
#include "danhmucthanhpho.h"
#include "dv_hosohoadondathutien.h"
#include "dv_hosokhachhang.h"
#include "dv_hosoxehoantat.h"
#include "dv_hosoxuathoadon.h"
#include "hs_nghiepvu.h"
#include "hs_noimuaxe.h"
#include "mocuaso.h"

#include <QApplication>

DichVuMain::DichVuMain(QWidget *parent) : CuaSoChinh(parent), ui(new Ui::DichVuMain)
{
    // Set on the application, so the sheet also reaches dialogs and windows outside this one and
    // stays in force after this window is gone.
    qApp->setStyleSheet(styleSheetUngDung());
}

void DichVuMain::dungGiaoDien()
{
    // Must come before khoiTao: ui->mdiArea has no value until setupUi creates it.
    ui->setupUi(this);
    khoiTao(ui->mdiArea);
}

DichVuMain::~DichVuMain()
{
    delete ui;
}

QString DichVuMain::styleSheetUngDung()
{
    // Rules of equal weight are settled by order, the later one winning: a disabled default button
    // gets the grey border of the disabled rule, not navy, because that rule stands below the
    // default one.
    return QStringLiteral(
        "QPushButton {color: rgb(85, 0, 255);border: 2px solid #8f8f91;border-radius: 6px;background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,stop: 0 #f6f7fa, stop: 1 #dadbde);min-width: 80px;}"
        "QPushButton:pressed {background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,stop: 0 #dadbde, stop: 1 #f6f7fa);}"
        "QPushButton:flat {border: none;}"
        "QPushButton:default {border-color: navy;}"
        "QPushButton:hover:!pressed{border: 1px solid red;}"
        "QPushButton:disabled {color: #9a9a9a;border-color: #c8c8ca;background-color: #ededed;}"
        "QTableView {color: rgb(85, 0, 255);selection-background-color: qlineargradient(x1: 0, y1: 0, x2: 0.5, y2: 0.5, stop: 0 #FF92BB, stop: 1 blue);border: 2px solid gray;border-radius: 10px;padding: 0 8px;background: white;}"
        "QHeaderView::section { background-color:#b3b3ff }"
        "QDoubleSpinBox {color: rgb(85, 0, 255);border: 2px solid gray;border-radius: 10px;padding: 0 8px;background: white;selection-background-color: darkgray;}"
        "QLineEdit {color: rgb(85, 0, 255);border: 2px solid gray;border-radius: 10px;padding: 0 8px;background: white;selection-background-color: darkgray;}"
        "QLineEdit:focus{border:1px solid red;}"
        "QToolButton {color: rgb(229, 0, 0);border: 2px solid #8f8f91;border-radius: 6px;background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,stop: 0 #f6f7fa, stop: 1 #dadbde);}"
        "QToolButton:pressed {background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,stop: 0 #dadbde, stop: 1 #f6f7fa);}"
        "QToolButton::menu-button {border: 2px solid gray;border-top-right-radius: 6px;border-bottom-right-radius: 6px;width: 16px;}"
        "QToolButton::menu-arrow:open {top: 1px; left: 1px; /* shift it a bit */}"
        "QToolButton:hover:!pressed{border: 1px solid red;}"
        "QToolButton:disabled {color: #9a9a9a;border-color: #c8c8ca;background-color: #ededed;}");
}

void DichVuMain::capnhatPhanQuyen(QString)
{
    // Runs dungGiaoDien if the window has not been polished yet; without it the menu pointers read
    // on the next line would be unset.
    ensurePolished();
    gatMenuDichVu(ui->menuKho, ui->menuKh_ch_h_ng_Xe, ui->menuT_ch_c, ui->menuC_i_t, ui->menuAdmin);

    // The groups follow the menus as they now stand, not the flags.
    const QPixmap hinh(QStringLiteral(":/res/filesave.png"));
    auto nhom = [&](const QString &tieuDe, const QList<QAction *> &cac) {
        QSint::ActionGroup *g = ui->navigationbar->createGroup(hinh, tieuDe, true);
        for (QAction *a : cac)
            g->addAction(a, true, true);
    };
    if (ui->menuKh_ch_h_ng_Xe->isEnabled()) {
        // Built as a list so the invoice actions can go in before the last entry: six actions
        // without the invoice right, eight with it.
        QList<QAction *> cac{ui->actionPhieuSC, ui->actionPhieuBanPT, ui->actionPhieuBaoGia,
                             ui->actionPhieuDeXuatHoaHong, ui->actionXHoanTatChoHD};
        if (Common::quyen.hoaDon)
            cac << ui->actionHoa_don_xuat << ui->actionHoa_don_ho_n_t_t;
        cac << ui->actionXeDaHoanTat;
        nhom(QStringLiteral("Bộ phận dịch vụ"), cac);
    }
    if (ui->menuKho->isEnabled())
        nhom(QStringLiteral("Bộ phận phụ tùng"),
             {ui->actionPhieuNhapKho, ui->actionPhieuXuatKho, ui->actionTamXuatNoKhach, ui->actionPhuTungNoKhach,
              ui->actionPhieuDeNghiDT, ui->actionPhieuDeNghiTT, ui->actionNhatKykho, ui->actionTonKhoTieuThu});
    // gatMenuDichVu enables this menu only with full service access, so such a user gets four
    // groups, while one with just the warehouse flag gets the parts group alone.
    if (ui->menuAdmin->isEnabled()) {
        nhom(QStringLiteral("Chăm sóc khách hàng"),
             {ui->actionYKienKhachHang, ui->actionNhacXeBaoDuong, ui->actionThongKePhanHoi});
        nhom(QStringLiteral("Báo cáo"), {ui->actionXeVaoXuong, ui->actionBaoCaoDanhThu,
                                         ui->actionDanhThuTheoCongLaoDong, ui->actionNhapXuatTon});
    }
    ui->navigationbar->addStretch(0);
    hienDaDangNhap();
}

// Bound by name in setupUi: renaming an action without its slot leaves this slot unconnected, with
// only a run-time warning. The QPointer passed along turns null by itself when its window is
// deleted, so no dangling pointer is left for the next click.
void DichVuMain::on_actionQu_n_huy_n_triggered() { MoCuaSo::cuaSoCon(mdi(), m_quanHuyen); }
void DichVuMain::on_actionTh_nh_ph_triggered() { MoCuaSo::cuaSoCon(mdi(), m_thanhPho); }
void DichVuMain::on_actionHoa_don_xuat_triggered() { MoCuaSo::cuaSoCon(mdi(), m_hoSoXuatHoaDon); }
void DichVuMain::on_actionHoa_don_ho_n_t_t_triggered() { MoCuaSo::cuaSoCon(mdi(), m_hoSoHoaDonDaThu); }
void DichVuMain::on_actionXeDaHoanTat_triggered() { MoCuaSo::cuaSoCon(mdi(), m_hoSoXeHoanTat); }

void DichVuMain::on_actionKh_ch_h_ng_triggered() { MoCuaSo::cuaSoCon(mdi(), m_hoSoKhachHang); }
void DichVuMain::on_actionNghi_p_v_triggered() { MoCuaSo::hopThoaiKhongChan<HS_NghiepVu>(this); }
void DichVuMain::on_actionN_i_mua_xe_triggered() { MoCuaSo::hopThoai<HS_NoiMuaXe>(this); }
