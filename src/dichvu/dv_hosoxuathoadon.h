#ifndef DV_HOSOXUATHOADON_H
#define DV_HOSOXUATHOADON_H

#include "hosohoadon.h"

namespace Ui {
class DV_HoSoXuatHoaDon;
}

// Invoice lines not yet paid, with their invoice's number, customer, date and total (the
// total of an invoice on each of its lines; the register's total over every row). "Tạo mới"
// and a double-click open the invoice form; the row menu pays the selected whole rows.
class DV_HoSoXuatHoaDon : public HoSoHoaDon
{
    Q_OBJECT
public:
    explicit DV_HoSoXuatHoaDon(QWidget *parent = nullptr);
    ~DV_HoSoXuatHoaDon() override;

private:
    Ui::DV_HoSoXuatHoaDon *ui;
};

#endif
