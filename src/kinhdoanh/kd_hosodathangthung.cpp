/*
 * Gives the shared KhungDanhSachXe window its title and the KHACH_HANG table.
 */
#include "kd_hosodathangthung.h"

KD_HoSoDatHangThung::KD_HoSoDatHangThung(QWidget *parent)
    : KhungDanhSachXe(QStringLiteral("QUẢN LÝ ĐẶT HÀNG THÙNG"), QStringLiteral("KHACH_HANG"), parent)
{
}
