#ifndef KD_HOSODATHANGTHUNG_H
#define KD_HOSODATHANGTHUNG_H

#include "khungdanhsachxe.h"

// The body orders: the customer table, edited in place.
class KD_HoSoDatHangThung : public KhungDanhSachXe
{
    Q_OBJECT
public:
    explicit KD_HoSoDatHangThung(QWidget *parent = nullptr);
};

#endif
