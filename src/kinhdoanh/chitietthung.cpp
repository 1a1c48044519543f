/*
 * Maps the specification and body-part tables to model classes and gives body parts their own
 * insert and delete. Both commands go through chayLenhRieng with one bound value, and thongBaoLoi
 * is passed along for the error text.
 */
#include "chitietthung.h"

#include "danhmuc.h"

DQ_DANG_KY_MODEL(QuyCach, "QUY_CACH", DQ_COT(QUYCACHID, DQ_KHOA) DQ_COT(TEN) DQ_COT(GIA_CONG_THEM))
QuyCach::QuyCach() { setPrimaryKeyName(QStringLiteral("QUYCACHID")); }
QuyCach::~QuyCach() = default;

DQ_DANG_KY_MODEL(ChiTietThung, "CHI_TIET_THUNG",
    DQ_COT(CHITIETTHUNGID, DQ_KHOA) DQ_COT(QUYCACHID) DQ_COT(TEN) DQ_COT(QUY_CACH))
ChiTietThung::ChiTietThung() { setPrimaryKeyName(QStringLiteral("CHITIETTHUNGID")); }
ChiTietThung::~ChiTietThung() = default;

bool ChiTietThung::themMoi()
{
    // Only TEN is written: a QUYCACHID or QUY_CACH set on the object does not reach the new row.
    return chayLenhRieng(m_query, QStringLiteral("INSERT INTO `CHI_TIET_THUNG`(`TEN`) VALUES (:ten)"),
                         QStringLiteral(":ten"), TEN.get(), QStringLiteral("Không thể thêm mới"),
                         QStringLiteral("Không thể thêm mới"), &thongBaoLoi);
}

bool ChiTietThung::xoa(const QString &key)
{
    // Deletes by the key passed in, not by the object's own CHITIETTHUNGID.
    return chayLenhRieng(m_query,
                         QStringLiteral("DELETE FROM `CHI_TIET_THUNG` WHERE CHITIETTHUNGID = :ChiTietThungid"),
                         QStringLiteral(":ChiTietThungid"), key, QStringLiteral("Không thể xóa "),
                         QStringLiteral("Không xoa duoc"), &thongBaoLoi);
}
