/*
 * Sets BaseFind up to look for customers: the constructor calls napDanhSachDau, then gives the
 * return column, the searched columns and the titles. The titles in datCot go by position, so they
 * must keep the order of the columns selected in getSql.
 */
#include "timkhachhang.h"

TimKhachHang::TimKhachHang(QWidget *parent) : BaseFind(parent)
{
    // Columns first: the model takes a title only for a column it has.
    napDanhSachDau(10);
    // Position 0 in getSql is KHID; moving that column changes what a pick sends.
    setReturnColumn(0);
    searchColumns << QStringLiteral("KHID") << QStringLiteral("TEN") << QStringLiteral("MST");
    setTitle(QStringLiteral("Tìm khách hàng"));
    datCot({{QStringLiteral("Mã"), TheoNoiDung},
            {QStringLiteral("Tên khách hàng"), GianRa},
            {QStringLiteral("Địa chỉ chi tiết")},
            {QStringLiteral("Điện thoại"), TuongTac, true},
            {QStringLiteral("FAX"), TheoNoiDung, true},
            {QStringLiteral("MST"), TheoNoiDung, true}});
}

QString TimKhachHang::getSql()
{
    return QStringLiteral("SELECT KHACH_HANG.KHID, KHACH_HANG.TEN, KHACH_HANG.DIA_CHI_CHI_TIET, "
                          "KHACH_HANG.DIEN_THOAI, KHACH_HANG.FAX, KHACH_HANG.MST "
                          "FROM KHACH_HANG WHERE %1");
}

QString TimKhachHang::getHint()
{
    return QStringLiteral("Tìm mã, tên or mst khách hàng");
}
