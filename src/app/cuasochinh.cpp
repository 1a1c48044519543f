/*
 * Ties the main window's menu actions to the methods that open the application's dialogs and
 * sub-windows, nearly all through the MoCuaSo helpers. khoiTao() has to run once the actions
 * exist, because they are looked up by object name, and it stores the MDI area that the
 * sub-windows open in. After sign-in, hienDaDangNhap() fills the status bar and gatMenuDichVu()
 * enables menus by the user's rights; both read what Common holds at that moment.
 */
#include "cuasochinh.h"

#include "common.h"
#include "config_sqlconnect.h"
#include "dialog_setting.h"
#include "dialogdoimatkhau.h"
#include "danhmucmasc.h"
#include "dialogchucvu.h"
#include "dichvu.h"
#include "dv_baogia.h"
#include "dv_hosobaogia.h"
#include "dv_hosobanvt.h"
#include "dv_hososuachua.h"
#include "dv_hosoxesuachua.h"
#include "dv_hosodexuathoahong.h"
#include "dv_hosochohoadon.h"
#include "dv_hosonokhach.h"
#include "dv_hosophieudahoantat.h"
#include "dv_phieubanvt.h"
#include "dv_pdndutru.h"
#include "dv_denghitt.h"
#include "dv_hosodenghitt.h"
#include "dv_phieuxuat.h"
#include "dv_xuattamnokhach.h"
#include "dv_hosodenghidutru.h"
#include "dv_hosonhapkho.h"
#include "dv_hosoxuatkho.h"
#include "dv_phieunhap.h"
#include "dv_tonkho.h"
#include "dv_hosovtpt.h"
#include "dv_loaicongviec.h"
#include "dv_phieusc.h"
#include "dv_nhomdanhmuc.h"
#include "dv_thamso.h"
#include "dv_tosc.h"
#include "formquyen.h"
#include "formtaikhoan.h"
#include "kd_chitietthung.h"
#include "kd_conglaodong.h"
#include "kd_danhmuc.h"
#include "kd_hosobaogia.h"
#include "kd_bangtiendohopdong.h"
#include "kd_hosodathangthung.h"
#include "kd_hosodathangxe.h"
#include "kd_hosohopdongmuaban.h"
#include "kd_hosophanboxe.h"
#include "kd_hosoquanlykhoxe.h"
#include "kd_maudongthung.h"
#include "kd_modelxe.h"
#include "kd_moigioi.h"
#include "kd_nhacungcap.h"
#include "kd_phukienoption.h"
#include "kd_quantritiepxuckh.h"
#include "kd_quycach.h"
#include "kd_tiepxuckhachhang.h"
#include "mocuaso.h"
#include "ns_phongban.h"
#include "reportengine.h"

#include <QDate>
#include <QEvent>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <utility>

// The icons live in the app library; a static library's resources need an explicit init.
static void napTaiNguyen()
{
    // The macro declares a function of the global namespace, so this helper must not be moved into
    // a namespace.
    Q_INIT_RESOURCE(qelvo);
}

CuaSoChinh::CuaSoChinh(QWidget *parent) : QMainWindow(parent), m_dung(this)
{
    // Comes first so that the icons are registered before any part of the interface asks for them.
    napTaiNguyen();
    // Once the user is in, the status bar follows what the connection was last found to be.
    connect(config_sqlconnect::trangThai(), &config_sqlconnect::trangThaiKetNoi, this, [this](bool coKetNoi) {
        // The label's text doubles as the signed-in mark: hienDaDangNhap() fills it, and neither
        // text set here is empty, so once started the updates go on. With this as the connection's
        // context object, the lambda is dropped when the window is destroyed.
        if (!m_dung.phu->text().isEmpty())
            m_dung.phu->setText(coKetNoi ? QStringLiteral("Đã kết nối. ") : QStringLiteral("Mất kết nối. "));
    });
}

CuaSoChinh::~CuaSoChinh() = default;

bool CuaSoChinh::event(QEvent *e)
{
    // dungGiaoDien() is handed over as a callback and not called here, so m_dung decides on which
    // event it runs. A true result ends the handling; other events go on to QMainWindow.
    if (m_dung.suKien(e, [this] { dungGiaoDien(); }))
        return true;
    return QMainWindow::event(e);
}

// Call it once for a window: the connections are not unique, so a second call would make each
// action run its method twice.
void CuaSoChinh::khoiTao(QMdiArea *mdi)
{
    // Stored before any action is connected, because the methods that open sub-windows pass this
    // pointer on.
    m_mdi = mdi;
    if (QAction *a = findChild<QAction *>(QStringLiteral("actionTiepXucKhachHang")))
        connect(a, &QAction::triggered, this, &CuaSoChinh::mo_DanhSachKhachHang);
    noiHanhDongChung();
}

// Looks each action up by object name among all descendants of the window and connects it to its
// method. One table can therefore serve windows with different menus: a name without an action is
// passed over.
void CuaSoChinh::noiHanhDongChung()
{
    // A new shared menu entry needs one line here: the action's object name and a method without
    // parameters. The names must match the form exactly, odd spelling included, as a mistyped one
    // gives no error and leaves the menu entry without effect.
    const std::pair<const char *, void (CuaSoChinh::*)()> bang[] = {
        {"actionChuc_vu", &CuaSoChinh::moChucVu},
        {"actionPh_ng_ban", &CuaSoChinh::moPhongBan},
        {"actionV_t_t_ph_t_ng", &CuaSoChinh::moHoSoVtpt},
        {"actionNh_m_VTPT", &CuaSoChinh::moNhomVtpt},
        {"actionTh_ng_s_h_th_ng", &CuaSoChinh::moThamSoDichVu},
        {"actionMa_SC", &CuaSoChinh::moMaSc},
        {"actionT_s_a_ch_a", &CuaSoChinh::moToSuaChua},
        {"actionC_ng_lao_ng", &CuaSoChinh::moCongLaoDong},
        {"actionLo_i_c_ng_vi_c", &CuaSoChinh::moLoaiCongViec},
        {"actionXemHoSoBaoGia", &CuaSoChinh::moHoSoBaoGia},
        {"actionB_o_gi", &CuaSoChinh::moBaoGiaDichVu},
        {"actionPhieuBaoGia", &CuaSoChinh::moHoSoBaoGiaDichVu},
        {"actionPhi_u_SC", &CuaSoChinh::moPhieuSC},
        {"actionXemHopDong", &CuaSoChinh::moHoSoHopDong},
        {"actionPhi_u_B_n_VT", &CuaSoChinh::moPhieuBanVT},
        {"actionPhieuSC", &CuaSoChinh::moHoSoSuaChua},
        {"actionXe_s_a_ch_a", &CuaSoChinh::moHoSoXeSuaChua},
        {"actionDatHangThung", &CuaSoChinh::moDatHangThung},
        {"actionTon_kho", &CuaSoChinh::moTonKhoXe},
        {"actionDatHangXe", &CuaSoChinh::moDatHangXe},
        {"actionPhanBoXe", &CuaSoChinh::moPhanBoXe},
        {"actionTiendohopdong", &CuaSoChinh::moTienDoHopDong},
        {"actionPhieuDeXuatHoaHong", &CuaSoChinh::moHoSoDeXuatHoaHong},
        {"actionPhi_u_xu_t", &CuaSoChinh::moPhieuXuat},
        {"actionTamXuatNoKhach", &CuaSoChinh::moXuatTamNoKhach},
        {"actionT_m_n_khach_hang", &CuaSoChinh::moTamNoKhachHang},
        {"action_ngh_d_tr", &CuaSoChinh::moDeNghiDuTru},
        {"actionPhieuDeNghiTT", &CuaSoChinh::moHoSoDeNghiTT},
        {"action_ngh_TT", &CuaSoChinh::moDeNghiTT},
        {"actionPhieuDeNghiDT", &CuaSoChinh::moHoSoDeNghiDuTru},
        {"actionPhieuNhapKho", &CuaSoChinh::moHoSoNhapKho},
        {"actionPhieuXuatKho", &CuaSoChinh::moHoSoXuatKho},
        {"actionPhi_u_nh_p", &CuaSoChinh::moPhieuNhap},
        {"actionTonKhoTieuThu", &CuaSoChinh::moTonKho},
        {"actionQu_n_l_phi_u_ho_n_t_t", &CuaSoChinh::moHoSoPhieuDaHoanTat},
        {"actionXHoanTatChoHD", &CuaSoChinh::moHoSoChoHoaDon},
    };
    for (const auto &hang : bang)
        if (QAction *a = findChild<QAction *>(QLatin1String(hang.first)))
            connect(a, &QAction::triggered, this, hang.second);
}

// The openers below differ in the helper and its arguments. hopThoai and cuaSoRieng are given the
// window's class as a template argument, while cuaSoCon takes it from the member passed in.
void CuaSoChinh::moChucVu() { MoCuaSo::hopThoai<DialogChucVu>(this); }
void CuaSoChinh::moPhongBan() { MoCuaSo::hopThoai<NS_PhongBan>(this); }
// Each sub-window has a member of its own, which is handed to cuaSoCon with the area. Two methods
// must not share one, or they would compete for the same window.
void CuaSoChinh::moHoSoVtpt() { MoCuaSo::cuaSoCon(m_mdi, m_hoSoVtpt); }
// The null parent leaves the window outside this one's ownership, so destroying the main window
// does not delete it as a child.
void CuaSoChinh::moNhomVtpt() { MoCuaSo::cuaSoRieng<DV_NhomDanhMuc>(nullptr); }
void CuaSoChinh::moThamSoDichVu() { MoCuaSo::hopThoai<DV_ThamSo>(this); }
void CuaSoChinh::moMaSc() { MoCuaSo::cuaSoRieng<DanhMucMaSc>(nullptr); }
void CuaSoChinh::moToSuaChua() { MoCuaSo::cuaSoRieng<DV_ToSC>(nullptr); }
void CuaSoChinh::moCongLaoDong() { MoCuaSo::cuaSoRieng<KD_CongLaoDong>(nullptr); }
void CuaSoChinh::moLoaiCongViec() { MoCuaSo::cuaSoRieng<DV_LoaiCongViec>(nullptr); }
void CuaSoChinh::moHoSoBaoGia() { MoCuaSo::cuaSoCon(m_mdi, m_hoSoBaoGia); }
void CuaSoChinh::moBaoGiaDichVu() { MoCuaSo::hopThoai<DV_BaoGia>(QString(), this); }
void CuaSoChinh::moHoSoBaoGiaDichVu() { MoCuaSo::cuaSoCon(m_mdi, m_hoSoBaoGiaDichVu); }
void CuaSoChinh::moPhieuSC() { MoCuaSo::hopThoaiKhongChan<DV_PhieuSC>(QString(), this); }
void CuaSoChinh::moHoSoHopDong() { MoCuaSo::cuaSoCon(m_mdi, m_hoSoHopDong); }
void CuaSoChinh::moPhieuXuat() { MoCuaSo::hopThoai<DV_PhieuXuat>(QString(), nullptr); }
void CuaSoChinh::moXuatTamNoKhach() { MoCuaSo::cuaSoCon(m_mdi, m_xuatTamNoKhach, QString()); }
void CuaSoChinh::moDeNghiDuTru() { MoCuaSo::cuaSoRieng<DV_PDNDuTru>(QString(), nullptr); }
void CuaSoChinh::moHoSoDeNghiTT() { MoCuaSo::cuaSoCon(m_mdi, m_hoSoDeNghiTT); }
void CuaSoChinh::moDeNghiTT() { MoCuaSo::cuaSoRieng<DV_DeNghiTT>(QString(), nullptr); }
void CuaSoChinh::moHoSoDeNghiDuTru() { MoCuaSo::cuaSoCon(m_mdi, m_hoSoDeNghiDuTru); }
void CuaSoChinh::moHoSoNhapKho() { MoCuaSo::cuaSoCon(m_mdi, m_hoSoNhapKho); }
void CuaSoChinh::moHoSoXuatKho() { MoCuaSo::cuaSoCon(m_mdi, m_hoSoXuatKho); }
void CuaSoChinh::moPhieuNhap() { MoCuaSo::cuaSoRieng<DV_PhieuNhap>(QString(), nullptr); }
void CuaSoChinh::moTonKho() { MoCuaSo::cuaSoCon(m_mdi, m_tonKho); }
// Opens a DV_XuatTamNoKhach outside the MDI area and without m_xuatTamNoKhach, so the sub-window
// of moXuatTamNoKhach() is not involved.
void CuaSoChinh::moTamNoKhachHang() { MoCuaSo::hopThoai<DV_XuatTamNoKhach>(QString(), nullptr); }
void CuaSoChinh::moPhieuBanVT() { MoCuaSo::cuaSoRieng<DV_PhieuBanVT>(QString(), nullptr); }
void CuaSoChinh::moHoSoDeXuatHoaHong() { MoCuaSo::cuaSoCon(m_mdi, m_hoSoDeXuatHoaHong); }
// Not listed in noiHanhDongChung(), so the shared table does not connect it; the same goes for
// moHoSoNoKhach().
void CuaSoChinh::moHoSoBanVt() { MoCuaSo::cuaSoCon(m_mdi, m_hoSoBanVt); }
void CuaSoChinh::moHoSoSuaChua() { MoCuaSo::cuaSoCon(m_mdi, m_hoSoSuaChua); }
void CuaSoChinh::moHoSoPhieuDaHoanTat() { MoCuaSo::cuaSoCon(m_mdi, m_hoSoPhieuDaHoanTat); }
void CuaSoChinh::moHoSoChoHoaDon() { MoCuaSo::cuaSoCon(m_mdi, m_hoSoChoHoaDon); }
void CuaSoChinh::moHoSoNoKhach() { MoCuaSo::cuaSoCon(m_mdi, m_hoSoNoKhach); }
void CuaSoChinh::moHoSoXeSuaChua() { MoCuaSo::cuaSoCon(m_mdi, m_hoSoXeSuaChua); }
void CuaSoChinh::moDatHangThung() { MoCuaSo::cuaSoCon(m_mdi, m_datHangThung); }
void CuaSoChinh::moTonKhoXe() { MoCuaSo::cuaSoCon(m_mdi, m_tonKhoXe); }
void CuaSoChinh::moDatHangXe() { MoCuaSo::cuaSoCon(m_mdi, m_datHangXe); }
void CuaSoChinh::moTienDoHopDong() { MoCuaSo::cuaSoCon(m_mdi, m_tienDoHopDong); }

// The allocation window is not marked delete-on-close; its sub-window still is, so closing
// it destroys both and the next use builds it again. Escape only hides the dialog in its
// sub-window, and the next use shows it again.
void CuaSoChinh::moPhanBoXe()
{
    // The result is tested because no window may come back. The attribute is set on every use,
    // since the window may have just been built anew.
    if (auto *w = MoCuaSo::cuaSoCon(m_mdi, m_phanBoXe))
        w->setAttribute(Qt::WA_DeleteOnClose, false);
}

// Call it after Common::currentUserFullName is set, as the name is copied into the label once.
// Filling the first label also switches on the connection updates set up in the constructor.
void CuaSoChinh::hienDaDangNhap()
{
    m_dung.phu->setText(QStringLiteral("Đã kết nối. "));
    m_dung.chinh->setText(Common::currentUserFullName);
}

// Starts by disabling all five menus and then adds what the rights allow, so a second call for
// another user leaves nothing enabled from the first. A user with only the kho right gets the kho
// menu and the other four stay off. None of the pointers may be null.
void CuaSoChinh::gatMenuDichVu(QMenu *kho, QMenu *khachHangXe, QMenu *toChuc, QMenu *caiDat, QMenu *admin)
{
    QMenu *const gated[] = {kho, khachHangXe, toChuc, caiDat, admin};
    for (QMenu *m : gated)
        m->setEnabled(false);
    if (Common::quyen.khachHangXe)
        khachHangXe->setEnabled(true);
    if (Common::quyen.kho)
        kho->setEnabled(true);
    // Comes last and enables all five whatever the other rights say. It is the only right here
    // that opens toChuc, caiDat and admin.
    if (Common::quyen.adminDichVu)
        for (QMenu *m : gated)
            m->setEnabled(true);
}

// Connected by khoiTao() itself and not through the table in noiHanhDongChung().
void CuaSoChinh::mo_DanhSachKhachHang()
{
    MoCuaSo::cuaSoCon(m_mdi, m_tiepXucKhachHang);
}

// The on_..._triggered names follow the pattern Qt uses to connect slots by object name, so
// renaming an action or its method breaks that link without a compile error. Such an action should
// not be added to the table in noiHanhDongChung() as well, or it would run twice.
void CuaSoChinh::on_actionC_i_t_SQL_triggered() { MoCuaSo::hopThoai<Dialog_setting>(this); }
void CuaSoChinh::on_actionQuy_n_triggered() { MoCuaSo::hopThoai<FormQuyen>(this); }
void CuaSoChinh::on_actionT_i_kho_n_triggered() { MoCuaSo::cuaSoRieng<FormTaiKhoan>(nullptr); }
void CuaSoChinh::on_actionQu_n_tr_ti_p_x_c_kh_ch_h_ng_triggered() { MoCuaSo::hopThoai<KD_QuanTriTiepXucKH>(this); }

void CuaSoChinh::on_action_i_m_t_kh_u_triggered()
{
    MoCuaSo::hopThoaiXoaSau<DialogDoiMatKhau>(Common::currentUserName, this);
}

void CuaSoChinh::on_actionS_a_m_u_b_o_c_o_triggered()
{
    auto *engine = new LimeReport::ReportEngine(this);
    engine->designReport();
    delete engine;
}

void CuaSoChinh::on_actionImport_dich_vu_triggered()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Open File"), QStringLiteral("/home"),
                                                      tr("Excel (*.xlsx)"));
    if (path.isEmpty())   // cancelled
        return;
    DichVu::importTonKho(path, this);
}

// Sales catalogues: modal, deleted when closed.
void CuaSoChinh::on_actionKho_Xe_triggered() { MoCuaSo::hopThoai<KD_Kho>(this); }
void CuaSoChinh::on_action_don_vitinh_triggered() { MoCuaSo::hopThoai<KD_Dvt>(this); }
void CuaSoChinh::on_actionLoai_xe_triggered() { MoCuaSo::hopThoai<KD_LoaiXe>(this); }
void CuaSoChinh::on_actionLo_i_th_ng_triggered() { MoCuaSo::hopThoai<KD_LoaiThung>(this); }
void CuaSoChinh::on_actionL_nh_v_c_triggered() { MoCuaSo::hopThoai<KD_LinhVuc>(this); }
void CuaSoChinh::on_actionNgu_n_triggered() { MoCuaSo::hopThoai<KD_Nguon>(this); }
void CuaSoChinh::on_actionNganhNghe_triggered() { MoCuaSo::hopThoai<KD_NganhNghe>(this); }
void CuaSoChinh::on_actionMucDich_triggered() { MoCuaSo::hopThoai<KD_MucDichSuDung>(this); }
void CuaSoChinh::on_actionMau_Son_triggered() { MoCuaSo::hopThoai<KD_MauSon>(this); }
void CuaSoChinh::on_actionModel_Xe_triggered() { MoCuaSo::hopThoai<KD_ModelXe>(this); }
void CuaSoChinh::on_actionChi_ph_trong_H_triggered() { MoCuaSo::hopThoai<KD_HDChiPhiLienQuan>(this); }
void CuaSoChinh::on_actionNgu_n_ng_n_h_ng_triggered() { MoCuaSo::hopThoai<KD_DanhMucNguonNganHang>(this); }
void CuaSoChinh::on_actionNg_n_h_ng_triggered() { MoCuaSo::hopThoai<KD_DanhMucNganHang>(this); }
void CuaSoChinh::on_actionPhu_ki_n_option_triggered() { MoCuaSo::hopThoai<KD_PhuKienOption>(this); }
void CuaSoChinh::on_actionNhaCung_Cap_triggered() { MoCuaSo::hopThoai<KD_NhaCungCap>(this); }
void CuaSoChinh::on_actionMoi_gioi_triggered() { MoCuaSo::hopThoai<KD_MoiGioi>(this); }

// Truck bodies: modal, deleted when closed; the template list as a plain window.
void CuaSoChinh::on_actionChi_tiet_thung_triggered() { MoCuaSo::hopThoai<KD_ChiTietThung>(this); }
void CuaSoChinh::on_actionQuy_cach_triggered() { MoCuaSo::hopThoai<KD_QuyCach>(this); }
void CuaSoChinh::on_actionMau_Chi_Tiet_Thung_triggered()
{
    // This window is built by hand to get its own flags, so the check is made here, before
    // anything is constructed.
    if (!MoCuaSo::sanSangCho<KD_MauDongThung>())
        return;
    auto *d = new KD_MauDongThung(this);
    // Replaces the dialog flags with those of an ordinary window. It is done before exec() because
    // changing the flags hides a widget that is already shown.
    d->setWindowFlags(Qt::Window);
    d->setAttribute(Qt::WA_DeleteOnClose);
    // Closing this window then does not count when Qt decides whether the last window is gone and
    // the application should quit.
    d->setAttribute(Qt::WA_QuitOnClose, false);
    // Still modal in spite of the window flags, because exec() blocks until it is closed. The
    // object is deleted on closing, so d must not be used after this line.
    d->exec();
}
