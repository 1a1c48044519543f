/*
 * Registers three child tables of a price proposal as record classes, the column list of each
 * tying its fields to table columns. Accessory and commission records are bindings only; saving
 * logic exists just for the related cost. There customUpdate() turns the pending code into one
 * insert, update or delete, and dieuKienDong() picks the row for the last two.
 */
#include "hddngbchitietdinhkem.h"

#include <QDebug>

namespace {
const DQClause khacRong = DQClause(DQClause::NotNull);
} // namespace

DQ_DANG_KY_MODEL(HDDNGBChiTietDinhKem, "HD_DNGB_CHI_TIET_DINH_KEM",
    DQ_COT(DENGHIGIABANID, DQ_PHAN_KHOA)
    DQ_COT(DVTID, DQ_PHAN_KHOA)
    DQ_COT(BAOGIAID, DQ_PHAN_KHOA)
    DQ_COT(MODELXEID)
    DQ_COT(PHUKIENID)
    DQ_COT(DIEN_GIAI)
    DQ_COT(SO_LUONG)
    DQ_COT(GIA_BAN)
    DQ_COT(GIA_NHAP)
    DQ_COT(IS_CHI_PHI_LIEN_QUAN)
    DQ_COT(VAT)
    DQ_COT(THANH_TIEN)
    DQ_COT(PKOKHUYENMAIID)
    DQ_COT(NHA_MAY_QUY_DINH)
    DQ_COT(TI_LE)
    DQ_COT(IS_TINH_TIEN)
    DQ_COT(IDHDGBCTDK)
    DQ_COT(DON_GIA))

HDDNGBChiTietDinhKem::HDDNGBChiTietDinhKem()
{
    // Placeholder: the accessory item model sets each record's own condition on IDHDGBCTDK.
    setWhere(DQWhere(QStringLiteral("aa")));
}
HDDNGBChiTietDinhKem::~HDDNGBChiTietDinhKem() = default;

DQ_DANG_KY_MODEL(HDDNGBHoaHong, "HD_DNGB_HOA_HONG",
    DQ_COT(HOAHONGCHOMOIGIOIID, DQ_KHOA)
    DQ_COT(IDCHITIETXE)
    DQ_COT(DENGHIGIABANID))

HDDNGBHoaHong::HDDNGBHoaHong() = default;
HDDNGBHoaHong::~HDDNGBHoaHong() = default;

DQ_DANG_KY_MODEL(HDDNGBChiPhiLienQuan, "HD_DNGB_CHI_PHI_LIEN_QUAN",
    DQ_COT(BANGCHIPHITRONGHDID, DQ_KHOA)
    DQ_COT(IDCHITIETXE, DQ_PHAN_KHOA)
    DQ_COT(DENGHIGIABANID, khacRong)
    DQ_COT(SO_LUONG)
    DQ_COT(DON_GIA)
    DQ_COT(TI_LE)
    DQ_COT(GIA_VON)
    DQ_COT(THANH_TIEN))

HDDNGBChiPhiLienQuan::HDDNGBChiPhiLienQuan() = default;
HDDNGBChiPhiLienQuan::~HDDNGBChiPhiLienQuan() = default;

// Built from the current field values, so changing either key after loading makes an update or
// delete aim at another row.
DQWhere HDDNGBChiPhiLienQuan::dieuKienDong() const
{
    return DQWhere(QStringLiteral("BANGCHIPHITRONGHDID"), QStringLiteral("="), BANGCHIPHITRONGHDID.get())
           && DQWhere(QStringLiteral("IDCHITIETXE"), QStringLiteral("="), IDCHITIETXE.get());
}

// Returns true only when a statement ran and succeeded. A failure keeps the code, so the same
// action can be tried again. Success sets 4, which falls to the default branch: a second call in a
// row returns false without touching the database.
bool HDDNGBChiPhiLienQuan::customUpdate()
{
    switch (m_trangThai) {
    case 1:
        if (!update(dieuKienDong())) {
            qDebug() << "Khong the cap nhat chi phi lien quan ";
            return false;
        }
        break;
    case 2:
        if (!insert()) {
            qDebug() << "Khong the them chi phi lien quan " << thongBaoLoi;
            return false;
        }
        break;
    case 0:
        if (!remove(dieuKienDong()))
            return false;
        break;
    default:
        qDebug() << "No action  ";
        return false;
    }
    m_trangThai = 4;
    return true;
}

// Compares identity, not content: two records with different amounts are equal if they share both
// keys.
bool HDDNGBChiPhiLienQuan::operator==(const HDDNGBChiPhiLienQuan &other) const
{
    return BANGCHIPHITRONGHDID.get() == other.BANGCHIPHITRONGHDID.get()
           && IDCHITIETXE.get() == other.IDCHITIETXE.get();
}
