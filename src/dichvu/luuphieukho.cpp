#include "luuphieukho.h"

#include "phknhapxuat.h"

#include <QMessageBox>

bool luuPhieuKho(QWidget *cha, PHKNhapXuat *phieu, bool daLuu, const std::function<bool()> &danhDau,
                 const std::function<void()> &daLuuXong)
{
    QString loi;
    PHKNhapXuat::LoiLuu kieu = PHKNhapXuat::KhongLoi;
    if (!phieu->luu(daLuu, danhDau, &loi, &kieu)) {
        QString vanBan;
        if (daLuu)
            vanBan = kieu == PHKNhapXuat::LoiDau ? QStringLiteral("Xảy ra lỗi trong quá trình cập nhật ")
                                                 : QStringLiteral("Xảy ra lỗi trong quá trình chi tiết đề nghị ");
        else
            vanBan = kieu == PHKNhapXuat::LoiDong ? QStringLiteral("Xảy ra lỗi trong quá trình thêm mới chi tiết đề nghị ")
                                                  : QStringLiteral("Xảy ra lỗi trong quá trình thêm mới ");
        QMessageBox::warning(cha, daLuu ? QStringLiteral("Lỗi cập nhật") : QStringLiteral("Lỗi thêm mới"), vanBan + loi,
                             QMessageBox::Ok);
        return false;
    }
    if (daLuuXong)
        daLuuXong();
    QMessageBox::information(cha, QStringLiteral("Thông tin"),
                             (daLuu ? QStringLiteral("Đã cập nhật phiếu ") : QStringLiteral("Đã thêm phiếu "))
                                 + phieu->SOPHIEUID.get().toString(),
                             QMessageBox::Ok);
    return true;
}
