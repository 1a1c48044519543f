/*
 * Sets up the shared KhungDanhSachXe window with its own title over KHACH_HANG.
 */
#include "kd_hosodathangxe.h"

KD_HoSoDatHangXe::KD_HoSoDatHangXe(QWidget *parent)
    : KhungDanhSachXe(QStringLiteral("QUẢN LÝ ĐẶT HÀNG XE"), QStringLiteral("KHACH_HANG"), parent)
{
}
