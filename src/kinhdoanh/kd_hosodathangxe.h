#ifndef KD_HOSODATHANGXE_H
#define KD_HOSODATHANGXE_H

#include "khungdanhsachxe.h"

// The vehicle orders: the customer table, edited in place.
class KD_HoSoDatHangXe : public KhungDanhSachXe
{
    Q_OBJECT
public:
    explicit KD_HoSoDatHangXe(QWidget *parent = nullptr);
};

#endif
