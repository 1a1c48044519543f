/*
 * Describes the area catalogue to DanhMucDialog, which gets the description and a new CumKhuVuc
 * from the constructor. Columns are named by their number, so the settings must follow the order
 * of the columns the catalogue is read with.
 */
#include "ds_cumkhuvuc.h"

#include "cumkhuvuc.h"

namespace {

CauHinhDanhMuc cauHinhCumKhuVuc()
{
    CauHinhDanhMuc c;
    c.tieuDe = QStringLiteral("Danh mục cụm khu vực");
    c.kichThuoc = {551, 327};
    c.kieuKhoa = CauHinhDanhMuc::SoNguyen;
    c.cotTen = QStringLiteral("DIA_CHI_CONG_TY");
    c.tieuDeCot = {{0, QStringLiteral("Mã")},
                   {1, QStringLiteral("Tên giám đốc")},
                   {5, QStringLiteral("Địa chỉ công ty")},
                   {6, QStringLiteral("Huyện/TP")},
                   {7, QStringLiteral("Công việc phải làm")},
                   {8, QStringLiteral("Tiền thưởng")},
                   {9, QStringLiteral("Thỏa thuận khác")},
                   {10, QStringLiteral("Nơi tạo hợp đồng")}};
    // Exactly the columns that tieuDeCot skips between 1 and 5.
    c.cotAn = {2, 3, 4};
    c.tatCaTheoNoiDung = true;
    c.xoaTheoDieuKien = true;
    c.tieuDeLoiXoa = QStringLiteral("Error");
    c.chuLoiXoa = QStringLiteral("Không xóa được cụm khu vực: ");
    return c;
}

} // namespace

DS_CumKhuVuc::DS_CumKhuVuc(QWidget *parent) : DanhMucDialog(cauHinhCumKhuVuc(), new CumKhuVuc, parent) {}
