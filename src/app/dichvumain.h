#ifndef DICHVUMAIN_H
#define DICHVUMAIN_H

#include "cuasochinh.h"

namespace Ui { class DichVuMain; }
class DanhMucQuanHuyen;
class DanhMucThanhPho;
class DV_HoSoHoaDonDaThuTien;
class DV_HoSoKhachHang;
class DV_HoSoXuatHoaDon;
class DV_HoSoXeHoanTat;

// The service main window: the service, warehouse and invoicing registers in a navigation
// panel gated by the user's rights, the catalogues, settings and administration in menus.
// Its own actions have their slots here, the shared ones in CuaSoChinh.
class DichVuMain : public CuaSoChinh
{
    Q_OBJECT
public:
    explicit DichVuMain(QWidget *parent = nullptr);
    ~DichVuMain() override;

    // The application style sheet the constructor sets.
    static QString styleSheetUngDung();

public slots:
    void capnhatPhanQuyen(QString userName) override;

protected:
    void dungGiaoDien() override;

private slots:
    void on_actionQu_n_huy_n_triggered();
    void on_actionTh_nh_ph_triggered();
    void on_actionKh_ch_h_ng_triggered();
    void on_actionPhieuBanPT_triggered() { moHoSoBanVt(); }
    void on_actionNghi_p_v_triggered();
    void on_actionN_i_mua_xe_triggered();
    void on_actionHoa_don_xuat_triggered();
    void on_actionHoa_don_ho_n_t_t_triggered();
    void on_actionXeDaHoanTat_triggered();
    void on_actionPhuTungNoKhach_triggered() { moHoSoNoKhach(); }

private:
    Ui::DichVuMain *ui;
    QPointer<DV_HoSoKhachHang> m_hoSoKhachHang;
    QPointer<DanhMucQuanHuyen> m_quanHuyen;
    QPointer<DanhMucThanhPho> m_thanhPho;
    QPointer<DV_HoSoXuatHoaDon> m_hoSoXuatHoaDon;
    QPointer<DV_HoSoHoaDonDaThuTien> m_hoSoHoaDonDaThu;
    QPointer<DV_HoSoXeHoanTat> m_hoSoXeHoanTat;
};

#endif
