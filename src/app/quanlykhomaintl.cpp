#include "quanlykhomaintl.h"
#include "ui_quanlykhomaintl.h"

#include "common.h"
#include "thamso.h"
#include "dichvu.h"
#include "dialog_setting.h"
#include "dialogdoimatkhau.h"
#include "formquyen.h"
#include "formtaikhoan.h"
#include "mocuaso.h"
#include "reportengine.h"
#include "kd_danhmuc.h"
#include "kd_modelxe.h"
#include "kd_moigioi.h"
#include "kd_nhacungcap.h"
#include "kd_phukienoption.h"
#include "kd_quantritiepxuckh.h"
#include "kd_tiepxuckhachhang.h"
#include "dv_hosokhachhang.h"
#include "kd_chitietthung.h"
#include "kd_maudongthung.h"
#include "kd_quycach.h"
#include "danhmucmasc.h"
#include "dv_thamso.h"
#include "dv_tosc.h"

#include <QApplication>
#include <QDate>
#include <QFileDialog>
#include <QLabel>

// The icons live in the app library; a static library's resources need an explicit init.
static void napTaiNguyen()
{
    Q_INIT_RESOURCE(qelvo);
}

QuanLyKhoMainTL::QuanLyKhoMainTL(QWidget *parent)
    : QMainWindow(parent), ui(new Ui::QuanLyKhoMainTL)
{
    napTaiNguyen();
    ui->setupUi(this);
    qApp->setStyleSheet(styleSheetUngDung());
    labelKetNoi = new QLabel(this);
    labelNguoiDung = new QLabel(this);
    Common::NAM_HIEN_TAI = QDate::currentDate().year();
    labelNguoiDung->setText(QStringLiteral("Bạn chưa đăng nhập"));
    ui->statusbar->addPermanentWidget(labelKetNoi);
    ui->statusbar->addPermanentWidget(labelNguoiDung);
    connect(ui->actionTiepXucKhachHang, &QAction::triggered, this, &QuanLyKhoMainTL::mo_DanhSachKhachHang);
}

QuanLyKhoMainTL::~QuanLyKhoMainTL()
{
    delete ui;
}

QString QuanLyKhoMainTL::styleSheetUngDung()
{
    return QStringLiteral(
        "QPushButton {\n"
        "    color: rgb(85, 0, 255);\n"
        "    border: 2px solid #8f8f91;\n"
        "    border-radius: 6px;\n"
        "    background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #f6f7fa, stop: 1 #dadbde);\n"
        "    min-width: 80px;\n"
        "}\n"
        "QPushButton:pressed {\n"
        "    background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #dadbde, stop: 1 #f6f7fa);\n"
        "}\n"
        "QPushButton:flat {\n"
        "    border: none;\n"
        "}\n"
        "QPushButton:default {\n"
        "    border-color: navy;\n"
        "}\n"
        "QPushButton:hover:!pressed {\n"
        "    border: 1px solid red;\n"
        "}\n"
        "QTableView {\n"
        "    color: rgb(85, 0, 255);\n"
        "    selection-background-color: qlineargradient(x1: 0, y1: 0, x2: 0.5, y2: 0.5, stop: 0 #FF92BB, stop: 1 blue);\n"
        "    border: 2px solid gray;\n"
        "    border-radius: 10px;\n"
        "    padding: 0 8px;\n"
        "    background: white;\n"
        "}\n"
        "QHeaderView::section {\n"
        "    background-color: #b3b3ff;\n"
        "}\n"
        "QDoubleSpinBox, QLineEdit {\n"
        "    color: rgb(85, 0, 255);\n"
        "    border: 2px solid gray;\n"
        "    border-radius: 10px;\n"
        "    padding: 0 8px;\n"
        "    background: white;\n"
        "    selection-background-color: darkgray;\n"
        "}\n"
        "QLineEdit:focus {\n"
        "    border: 2px solid red;\n"
        "}\n"
        "QGroupBox {\n"
        "    border: 2px solid #8f8f91;\n"
        "    border-radius: 6px;\n"
        "}\n"
        "QTextEdit {\n"
        "    border: 2px solid #8f8f91;\n"
        "    border-radius: 6px;\n"
        "}\n");
}

void QuanLyKhoMainTL::capnhatPhanQuyen(QString)
{
    QMenu *gated[] = {ui->menuKho, ui->menuKh_ch_h_ng_Xe, ui->menuT_ch_c, ui->menuC_i_t, ui->menuAdmin};
    for (QMenu *m : gated)
        m->setEnabled(false);
    if (Common::quyen.khachHangXe)
        ui->menuKh_ch_h_ng_Xe->setEnabled(true);
    if (Common::quyen.kho)
        ui->menuKho->setEnabled(true);
    if (Common::quyen.adminDichVu)
        for (QMenu *m : gated)
            m->setEnabled(true);

    if (ui->menuKh_ch_h_ng_Xe->isEnabled()) {
        ui->toolBar->addAction(ui->actionPhieuBanPT);
        ui->toolBar->addAction(ui->actionPhieuBaoGia);
    }
    if (ui->menuKho->isEnabled()) {
        ui->toolBar->addSeparator();
        ui->toolBar->addAction(ui->actionPhieuNhapKho);
        ui->toolBar->addAction(ui->actionPhieuXuatKho);
        ui->toolBar->addAction(ui->actionTamXuatNoKhach);
        ui->toolBar->addAction(ui->actionPhieuDeNghiDT);
        ui->toolBar->addAction(ui->actionPhuTungNoKhach);
        ui->toolBar->addAction(ui->actionTonKhoTieuThu);
    }
    labelKetNoi->setText(QStringLiteral("Đã kết nối. "));
    labelNguoiDung->setText(Common::currentUserFullName);
    Common::thamSo.mauThuMucBaoCao = QCoreApplication::applicationDirPath() + tr("/tralon_report/%1");
}

void QuanLyKhoMainTL::on_actionC_i_t_SQL_triggered()
{
    MoCuaSo::hopThoai<Dialog_setting>(this);
}

void QuanLyKhoMainTL::on_actionT_i_kho_n_triggered()
{
    MoCuaSo::cuaSoRieng<FormTaiKhoan>(nullptr);
}

void QuanLyKhoMainTL::on_actionQuy_n_triggered()
{
    MoCuaSo::hopThoai<FormQuyen>(this);
}

void QuanLyKhoMainTL::on_action_i_m_t_kh_u_triggered()
{
    MoCuaSo::hopThoaiXoaSau<DialogDoiMatKhau>(Common::currentUserName, this);
}

void QuanLyKhoMainTL::on_actionS_a_m_u_b_o_c_o_triggered()
{
    auto *engine = new LimeReport::ReportEngine(this);
    engine->designReport();
    delete engine;
}

void QuanLyKhoMainTL::on_actionImport_dich_vu_triggered()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Open File"), QStringLiteral("/home"),
                                                      tr("Excel (*.xlsx)"));
    if (path.isEmpty())   // cancelled
        return;
    DichVu::importTonKho(path, this);
}

// Sales catalogues: modal, deleted when closed.
void QuanLyKhoMainTL::on_actionKho_Xe_triggered() { MoCuaSo::hopThoai<KD_Kho>(this); }
void QuanLyKhoMainTL::on_action_don_vitinh_triggered() { MoCuaSo::hopThoai<KD_Dvt>(this); }
void QuanLyKhoMainTL::on_actionLoai_xe_triggered() { MoCuaSo::hopThoai<KD_LoaiXe>(this); }
void QuanLyKhoMainTL::on_actionLo_i_th_ng_triggered() { MoCuaSo::hopThoai<KD_LoaiThung>(this); }
void QuanLyKhoMainTL::on_actionL_nh_v_c_triggered() { MoCuaSo::hopThoai<KD_LinhVuc>(this); }
void QuanLyKhoMainTL::on_actionNgu_n_triggered() { MoCuaSo::hopThoai<KD_Nguon>(this); }
void QuanLyKhoMainTL::on_actionNganhNghe_triggered() { MoCuaSo::hopThoai<KD_NganhNghe>(this); }
void QuanLyKhoMainTL::on_actionMucDich_triggered() { MoCuaSo::hopThoai<KD_MucDichSuDung>(this); }
void QuanLyKhoMainTL::on_actionMau_Son_triggered() { MoCuaSo::hopThoai<KD_MauSon>(this); }
void QuanLyKhoMainTL::on_actionModel_Xe_triggered() { MoCuaSo::hopThoai<KD_ModelXe>(this); }
void QuanLyKhoMainTL::on_actionChi_ph_trong_H_triggered() { MoCuaSo::hopThoai<KD_HDChiPhiLienQuan>(this); }
void QuanLyKhoMainTL::on_actionNgu_n_ng_n_h_ng_triggered() { MoCuaSo::hopThoai<KD_DanhMucNguonNganHang>(this); }
void QuanLyKhoMainTL::on_actionNg_n_h_ng_triggered() { MoCuaSo::hopThoai<KD_DanhMucNganHang>(this); }
void QuanLyKhoMainTL::on_actionPhu_ki_n_option_triggered() { MoCuaSo::hopThoai<KD_PhuKienOption>(this); }
void QuanLyKhoMainTL::on_actionNhaCung_Cap_triggered() { MoCuaSo::hopThoai<KD_NhaCungCap>(this); }
void QuanLyKhoMainTL::on_actionMoi_gioi_triggered() { MoCuaSo::hopThoai<KD_MoiGioi>(this); }

void QuanLyKhoMainTL::mo_DanhSachKhachHang()
{
    MoCuaSo::cuaSoCon(ui->mdiArea, m_tiepXucKhachHang);
}

void QuanLyKhoMainTL::on_actionKh_ch_h_ng_triggered()
{
    MoCuaSo::cuaSoCon(ui->mdiArea, m_hoSoKhachHang);
}

void QuanLyKhoMainTL::on_actionQu_n_tr_ti_p_x_c_kh_ch_h_ng_triggered()
{
    MoCuaSo::hopThoai<KD_QuanTriTiepXucKH>(this);
}

// Truck bodies: modal, deleted when closed; the template list as a plain window.
void QuanLyKhoMainTL::on_actionChi_tiet_thung_triggered() { MoCuaSo::hopThoai<KD_ChiTietThung>(this); }
void QuanLyKhoMainTL::on_actionQuy_cach_triggered() { MoCuaSo::hopThoai<KD_QuyCach>(this); }
void QuanLyKhoMainTL::on_actionMau_Chi_Tiet_Thung_triggered()
{
    auto *d = new KD_MauDongThung(this);
    d->setWindowFlags(Qt::Window);
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->setAttribute(Qt::WA_QuitOnClose, false);
    d->exec();
}

void QuanLyKhoMainTL::on_actionTh_ng_s_h_th_ng_triggered() { MoCuaSo::hopThoai<DV_ThamSo>(this); }
void QuanLyKhoMainTL::on_actionMa_SC_triggered() { MoCuaSo::cuaSoRieng<DanhMucMaSc>(nullptr); }
void QuanLyKhoMainTL::on_actionT_s_a_ch_a_triggered() { MoCuaSo::cuaSoRieng<DV_ToSC>(nullptr); }
