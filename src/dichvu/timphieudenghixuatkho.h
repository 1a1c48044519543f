#ifndef TIMPHIEUDENGHIXUATKHO_H
#define TIMPHIEUDENGHIXUATKHO_H

#include "basefind.h"

// Finds the repair order or parts sale an issue slip is made from; a pick sends its id.
class TimPhieuDeNghiXuatKho : public BaseFind
{
    Q_OBJECT
public:
    explicit TimPhieuDeNghiXuatKho(QWidget *parent = nullptr);
    QString getSql() override;
    QString getHint() override;

    // The open parts sales (condition dieuKienBan) and open repair orders with the vehicle's
    // chassis number, as the list "u" (id as tenId, SOPHIEUID, BIEN_SO, SO_KHUNG) searched by %1;
    // bienSoCuaXe takes the plate from XE_SUA_CHUA instead of the slip.
    static QString sqlPhieuMo(const QString &dieuKienBan, bool bienSoCuaXe, const QString &tenId);
    // Return column, search columns, title and column layout of both open-slip finders.
    static void datCotPhieuMo(BaseFind *f);
};

#endif
