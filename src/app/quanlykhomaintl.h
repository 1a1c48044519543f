#ifndef QUANLYKHOMAINTL_H
#define QUANLYKHOMAINTL_H

#include <QMainWindow>
#include <QPointer>

namespace Ui { class QuanLyKhoMainTL; }
class QLabel;
class KD_TiepXucKhachHang;
class DV_HoSoKhachHang;

// The combined main window: catalogues, settings, administration and the registers' tool bar.
class QuanLyKhoMainTL : public QMainWindow
{
    Q_OBJECT
public:
    explicit QuanLyKhoMainTL(QWidget *parent = nullptr);
    ~QuanLyKhoMainTL() override;

    // The application style sheet set by the constructor.
    static QString styleSheetUngDung();

public slots:
    void capnhatPhanQuyen(QString userName);
    void mo_DanhSachKhachHang();

private slots:
    void on_actionC_i_t_SQL_triggered();
    void on_actionS_a_m_u_b_o_c_o_triggered();
    void on_actionImport_dich_vu_triggered();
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
    void on_actionT_i_kho_n_triggered();
    void on_actionQuy_n_triggered();
    void on_action_i_m_t_kh_u_triggered();
    // Customers.
    void on_actionKh_ch_h_ng_triggered();
    void on_actionQu_n_tr_ti_p_x_c_kh_ch_h_ng_triggered();
    // Service master data.
    void on_actionTh_ng_s_h_th_ng_triggered();
    void on_actionMa_SC_triggered();
    void on_actionT_s_a_ch_a_triggered();

private:
    Ui::QuanLyKhoMainTL *ui;
    QLabel *labelKetNoi;
    QLabel *labelNguoiDung;
    QPointer<KD_TiepXucKhachHang> m_tiepXucKhachHang;
    QPointer<DV_HoSoKhachHang> m_hoSoKhachHang;
};

#endif
