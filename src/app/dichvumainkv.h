#ifndef DICHVUMAINKV_H
#define DICHVUMAINKV_H

#include "cuasochinh.h"

namespace Ui { class DichVuMainKV; }
class DV_HoSoKhachHang;

// The service main window of the second dealership: the registers on a tool bar with icons
// instead of a navigation panel, no application style sheet of its own.
// Its own actions have their slots here, the shared ones in CuaSoChinh.
class DichVuMainKV : public CuaSoChinh
{
    Q_OBJECT
public:
    explicit DichVuMainKV(QWidget *parent = nullptr);
    ~DichVuMainKV() override;

public slots:
    void capnhatPhanQuyen(QString userName) override;

protected:
    void dungGiaoDien() override;

private slots:
    void on_actionKh_ch_h_ng_triggered();
    void on_actionPhieuBanPT_triggered() { moHoSoBanVt(); }

private:
    Ui::DichVuMainKV *ui;
    QPointer<DV_HoSoKhachHang> m_hoSoKhachHang;
};

#endif
