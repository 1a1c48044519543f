/*
 * Sets up the shared grid base with a title and XE; it adds no behaviour of its own.
 */
#include "kd_hosoquanlykhoxe.h"

KD_HoSoQuanLyKhoXe::KD_HoSoQuanLyKhoXe(QWidget *parent)
    : KhungDanhSachXe(QStringLiteral("QUẢN LÝ TỒN KHO"), QStringLiteral("XE"), parent)
{
}
