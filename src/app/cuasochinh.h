#ifndef CUASOCHINH_H
#define CUASOCHINH_H

#include "dunglandau.h"

#include <QMainWindow>
#include <QPointer>

class QEvent;
class QLabel;
class QMdiArea;
class QMenu;
class KD_TiepXucKhachHang;
class DV_HoSoVtpt;
class KD_HoSoBaoGia;
class DV_HoSoBaoGia;
class KD_HoSoHopDongMuaBan;
class DV_HoSoBanVt;
class DV_HoSoSuaChua;
class DV_HoSoXeSuaChua;
class KD_HoSoDatHangThung;
class KD_HoSoQuanLyKhoXe;
class KD_HoSoDatHangXe;
class KD_HoSoPhanBoXe;
class KD_BangTienDoHopDong;
class DV_HoSoDeXuatHoaHong;
class DV_XuatTamNoKhach;
class DV_HoSoDeNghiTT;
class DV_HoSoDeNghiDuTru;
class DV_HoSoNhapKho;
class DV_HoSoXuatKho;
class DV_TonKho;
class DV_HoSoPhieuDaHoanTat;
class DV_HoSoChoHoaDon;
class DV_HoSoNoKhach;

// What the main windows share: the status-bar labels, the customer contact list and the
// actions every main window has with the same target (settings, accounts, the sales and
// truck-body catalogues, the report designer, the stock import). The slots are bound by name
// to each window's actions when its designer part is set up. A window's own actions have
// their slots in the window; an action whose form is not built yet has no slot.
class CuaSoChinh : public QMainWindow
{
    Q_OBJECT
public:
    explicit CuaSoChinh(QWidget *parent = nullptr);
    ~CuaSoChinh() override;

public slots:
    virtual void capnhatPhanQuyen(QString userName) = 0;
    void mo_DanhSachKhachHang();

protected:
    // The menus, tool bar, panels and MDI area are built when the window is first polished:
    // when it is shown or its rights are set (capnhatPhanQuyen calls ensurePolished).
    bool event(QEvent *e) override;
    // The window's designer part and what hangs on it; ends with khoiTao.
    virtual void dungGiaoDien() = 0;
    // After setupUi: the MDI area for sub-windows, "Tiếp xúc khách hàng" to the contact list.
    void khoiTao(QMdiArea *mdi);
    // "Đã kết nối. " and the user's full name.
    void hienDaDangNhap();
    // Disables the five menus, then enables "Khách hàng - Xe" with the customers-and-vehicles
    // flag, "Kho" with the warehouse flag and all five with full service access.
    static void gatMenuDichVu(QMenu *kho, QMenu *khachHangXe, QMenu *toChuc, QMenu *caiDat, QMenu *admin);

    QMdiArea *mdi() const { return m_mdi; }

protected slots:
    // The open parts-sale register, which only the service windows have.
    void moHoSoBanVt();
    // The open repair orders and the vehicles in service, once per window.
    void moHoSoSuaChua();
    void moHoSoXeSuaChua();
    // The completed orders still owing parts, which not every window offers.
    void moHoSoNoKhach();
    void on_actionC_i_t_SQL_triggered();
    void on_actionS_a_m_u_b_o_c_o_triggered();
    void on_actionImport_dich_vu_triggered();
    void on_actionQuy_n_triggered();
    void on_actionT_i_kho_n_triggered();
    void on_action_i_m_t_kh_u_triggered();
    void on_actionQu_n_tr_ti_p_x_c_kh_ch_h_ng_triggered();
    // Sales catalogues.
    void on_actionKho_Xe_triggered();
    void on_action_don_vitinh_triggered();
    void on_actionLoai_xe_triggered();
    void on_actionLo_i_th_ng_triggered();
    void on_actionL_nh_v_c_triggered();
    void on_actionNgu_n_triggered();
    void on_actionNganhNghe_triggered();
    void on_actionMucDich_triggered();
    void on_actionMau_Son_triggered();
    void on_actionModel_Xe_triggered();
    void on_actionChi_ph_trong_H_triggered();
    void on_actionNgu_n_ng_n_h_ng_triggered();
    void on_actionNg_n_h_ng_triggered();
    void on_actionPhu_ki_n_option_triggered();
    void on_actionNhaCung_Cap_triggered();
    void on_actionMoi_gioi_triggered();
    // Truck bodies.
    void on_actionChi_tiet_thung_triggered();
    void on_actionQuy_cach_triggered();
    void on_actionMau_Chi_Tiet_Thung_triggered();

private slots:
    // Actions some of the windows have: connected in khoiTao where the window has them.
    void moChucVu();
    void moPhongBan();
    void moHoSoVtpt();
    void moNhomVtpt();
    void moThamSoDichVu();
    void moMaSc();
    void moToSuaChua();
    void moCongLaoDong();
    void moLoaiCongViec();
    void moHoSoBaoGia();
    void moBaoGiaDichVu();
    void moHoSoBaoGiaDichVu();
    // A new repair order, modeless over the window.
    void moPhieuSC();
    void moHoSoHopDong();
    void moPhieuBanVT();
    // Vehicle orders, stock, allocation and contract progress.
    void moDatHangThung();
    void moTonKhoXe();
    void moDatHangXe();
    void moPhanBoXe();
    void moTienDoHopDong();
    void moHoSoDeXuatHoaHong();
    // A new issue slip, modal without a parent.
    void moPhieuXuat();
    // Temporary issue and owed parts: once per window as a sub-window, or a new one modal.
    void moXuatTamNoKhach();
    void moTamNoKhachHang();
    // A new reserve request in a window of its own.
    void moDeNghiDuTru();
    // The ordinary-request register once per window; a new request in a window of its own.
    void moHoSoDeNghiTT();
    void moDeNghiTT();
    // The warehouse registers and the stock view, once per window; a new receipt on its own.
    void moHoSoDeNghiDuTru();
    void moHoSoNhapKho();
    void moHoSoXuatKho();
    void moPhieuNhap();
    void moTonKho();
    // Completed slips, and those awaiting an invoice.
    void moHoSoPhieuDaHoanTat();
    void moHoSoChoHoaDon();

private:
    void noiHanhDongChung();

    DungLanDau m_dung;
    QMdiArea *m_mdi = nullptr;
    QPointer<KD_TiepXucKhachHang> m_tiepXucKhachHang;
    QPointer<DV_HoSoVtpt> m_hoSoVtpt;
    QPointer<KD_HoSoBaoGia> m_hoSoBaoGia;
    QPointer<DV_HoSoBaoGia> m_hoSoBaoGiaDichVu;
    QPointer<KD_HoSoHopDongMuaBan> m_hoSoHopDong;
    QPointer<DV_HoSoBanVt> m_hoSoBanVt;
    QPointer<DV_HoSoSuaChua> m_hoSoSuaChua;
    QPointer<DV_HoSoXeSuaChua> m_hoSoXeSuaChua;
    QPointer<KD_HoSoDatHangThung> m_datHangThung;
    QPointer<KD_HoSoQuanLyKhoXe> m_tonKhoXe;
    QPointer<KD_HoSoDatHangXe> m_datHangXe;
    QPointer<KD_HoSoPhanBoXe> m_phanBoXe;
    QPointer<KD_BangTienDoHopDong> m_tienDoHopDong;
    QPointer<DV_HoSoDeXuatHoaHong> m_hoSoDeXuatHoaHong;
    QPointer<DV_XuatTamNoKhach> m_xuatTamNoKhach;
    QPointer<DV_HoSoDeNghiTT> m_hoSoDeNghiTT;
    QPointer<DV_HoSoDeNghiDuTru> m_hoSoDeNghiDuTru;
    QPointer<DV_HoSoNhapKho> m_hoSoNhapKho;
    QPointer<DV_HoSoXuatKho> m_hoSoXuatKho;
    QPointer<DV_TonKho> m_tonKho;
    QPointer<DV_HoSoPhieuDaHoanTat> m_hoSoPhieuDaHoanTat;
    QPointer<DV_HoSoChoHoaDon> m_hoSoChoHoaDon;
    QPointer<DV_HoSoNoKhach> m_hoSoNoKhach;
};

#endif
