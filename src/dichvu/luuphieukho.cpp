/*
 * Checks the slip's total, stores the slip, then runs the caller's follow-up and the confirmation;
 * a failure at either of the first two steps ends it with false.
 */
#include "luuphieukho.h"
#include "baoloi.h"

#include "giadong.h"
#include "phknhapxuat.h"
#include "tongtienphieu.h"

#include <QWidget>

#include <QMessageBox>

bool luuPhieuKho(QWidget *cha, PHKNhapXuat *phieu, bool daLuu, const PHKNhapXuat::DanhDauNguon &danhDau,
                 const std::function<void()> &daLuuXong, bool xacNhan)
{
    // TONG_TIEN must already be up to date here, since nothing below works it out.
    if (!TongTienPhieu::tongLuuDuoc(cha, cha ? cha->windowTitle() : QString(), phieu->SOPHIEUID.get().toString(),
                                    phieu->TONG_TIEN.get().toLongLong()))
        return false;
    QString loi;
    PHKNhapXuat::LoiLuu kieu = PHKNhapXuat::KhongLoi;
    if (!phieu->luu(daLuu, danhDau, &loi, &kieu)) {
        // An update passes true only for LoiDau, an insert for anything but LoiDong.
        GiaDong::baoLoiLuu(cha, daLuu, daLuu ? kieu == PHKNhapXuat::LoiDau : kieu != PHKNhapXuat::LoiDong, loi);
        return false;
    }
    if (daLuuXong)
        daLuuXong();
    if (xacNhan)
        hopChu(cha, QMessageBox::Information, QStringLiteral("Thông tin"),
               (daLuu ? QStringLiteral("Đã cập nhật phiếu ") : QStringLiteral("Đã thêm phiếu "))
                   + phieu->SOPHIEUID.get().toString(),
               QMessageBox::Ok);
    return true;
}
