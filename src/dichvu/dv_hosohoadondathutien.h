#ifndef DV_HOSOHOADONDATHUTIEN_H
#define DV_HOSOHOADONDATHUTIEN_H

#include "hosohoadon.h"

namespace Ui {
class DV_HoSoHoaDonDaThuTien;
}

// Invoice lines already paid; the row menu gives selected whole rows a new payment date and
// note. "Tạo mới" and a double-click open the invoice form as in the unpaid-line register.
class DV_HoSoHoaDonDaThuTien : public HoSoHoaDon
{
    Q_OBJECT
public:
    explicit DV_HoSoHoaDonDaThuTien(QWidget *parent = nullptr);
    ~DV_HoSoHoaDonDaThuTien() override;

private:
    Ui::DV_HoSoHoaDonDaThuTien *ui;
};

#endif
