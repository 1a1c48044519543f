#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include "dunglandau.h"

#include <QFont>
#include <QMainWindow>
#include <QPointer>

namespace Ui { class MainWindow; }
class QAction;
class QEvent;
class QLabel;
class FormChamCong;
class FormNhanVien;
class FormQuanLyHopDong;
class FormQuanLyHocThuViec;
class FormTaiKhoan;
class FormThuong;
class FormThuongLe;
class FormQuanLyLuong;

// The HR main window: personnel, contract, timekeeping and payroll forms by the user's rights,
// and the current pay period set at login.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    QLabel *nhanChao() const { return m_dung.chinh; }

public slots:
    void capnhatPhanQuyen(QString user);

protected:
    // The menus, tool bar and MDI area are built when the window is first polished: when it
    // is first shown or its rights are set.
    bool event(QEvent *e) override;

private slots:
    void on_actionSQL_triggered();
    void on_actionS_a_m_u_b_o_c_o_triggered();
    void on_actionQuyen_triggered();
    void on_actionTai_Khoan_triggered();
    void on_actionC_m_khu_v_c1_triggered();
    void on_actionH_a_n_triggered();
    void on_actionAbout_triggered();
    void on_actionAbout_Qt_triggered();
    void on_actionDan_nhap_triggered();
    void on_actionNhanVien_triggered();
    void on_actionTh_ng_n_h_ng_triggered();
    void on_actionNgh_l_u_triggered();
    void on_actionQuan_ly_NKH_triggered();
    void on_actionHop_dong_triggered();
    void on_actionImport_hop_dong_triggered();
    void on_actionHoc_thu_viec_triggered();
    void on_actionNhapHang_triggered();
    void on_actionNgay_phep_triggered();
    void on_actionB_o_tr_triggered();
    void on_actionT_m_ng_triggered();
    void on_actionThuong_triggered();
    void on_actionTh_ng_l_triggered();
    void on_actionQuan_Ly_Luong_triggered();
    void on_actionL_ng_theo_ph_ng_triggered();
    void on_actionT_ng_l_ng_triggered();
    void on_actionT_m_ng_t_1_triggered();
    void on_actionTuy_n_nh_n_vi_n_triggered();
    void on_actionMo_form_bao_tri_triggered();

private:
    void dungGiaoDien();
    // The last opened of the three main lists is shown bold on the tool bar.
    void danhDau(QAction *a);

    Ui::MainWindow *ui;
    QPointer<FormNhanVien> m_nhanVien;
    QPointer<FormChamCong> m_chamCong;
    QPointer<FormTaiKhoan> m_taiKhoan;
    QPointer<FormQuanLyHopDong> m_hopDong;
    QPointer<FormQuanLyHocThuViec> m_hocThuViec;
    QPointer<FormThuong> m_formThuong;
    QPointer<FormThuongLe> m_thuongLe;
    QPointer<FormQuanLyLuong> m_quanLyLuong;
    QFont m_thuong;
    QFont m_dam;
    DungLanDau m_dung;
};

#endif
