#ifndef KD_HOSOQUANLYKHOXE_H
#define KD_HOSOQUANLYKHOXE_H

#include "khungdanhsachxe.h"

// The vehicle stock: the vehicle table, edited in place.
class KD_HoSoQuanLyKhoXe : public KhungDanhSachXe
{
    Q_OBJECT
public:
    explicit KD_HoSoQuanLyKhoXe(QWidget *parent = nullptr);
};

#endif
