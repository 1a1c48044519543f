#ifndef QUANLYKHOMAINTL_H
#define QUANLYKHOMAINTL_H

#include "cuasochinh.h"

namespace Ui { class QuanLyKhoMainTL; }
class DV_HoSoKhachHang;

// The combined main window: catalogues, settings, administration and the registers' tool bar.
class QuanLyKhoMainTL : public CuaSoChinh
{
    Q_OBJECT
public:
    explicit QuanLyKhoMainTL(QWidget *parent = nullptr);
    ~QuanLyKhoMainTL() override;

    // The application style sheet set by the constructor.
    static QString styleSheetUngDung();

public slots:
    void capnhatPhanQuyen(QString userName) override;

protected:
    void dungGiaoDien() override;

private slots:
    // Customers.
    void on_actionKh_ch_h_ng_triggered();
    // "Phiếu bán" of this window opens the repair-order register too.
    void on_actionPhieuBanPT_triggered() { moHoSoSuaChua(); }
    void on_actionPhuTungNoKhach_triggered() { moHoSoNoKhach(); }

private:
    Ui::QuanLyKhoMainTL *ui;
    QPointer<DV_HoSoKhachHang> m_hoSoKhachHang;
};

#endif
