/*
 * Configures the shared catalogue dialog for part groups and passes it a new NhomVtpt record. The
 * class adds no behaviour of its own: texts, key prefix, headings and column settings are in
 * cauHinh.
 */
#include "dv_nhomdanhmuc.h"

#include "nhomvtpt.h"

CauHinhDanhMuc DV_NhomDanhMuc::cauHinh()
{
    CauHinhDanhMuc c;
    c.tieuDe = QStringLiteral("Nhóm danh mục hàng hóa");
    c.kichThuoc = QSize(662, 276);
    // Keys of this kind come with the prefix set on the next line, so no settings for a code field
    // are given, unlike in DV_LoaiCongViec.
    c.kieuKhoa = CauHinhDanhMuc::MaTienTo;
    c.tienTo = QStringLiteral("NHO.");
    c.cotTen = QStringLiteral("TEN_NHOM_DM");
    c.thongBaoDaThem = QStringLiteral("Đã thêm danh mục ");
    c.tieuDeLoiThem = QStringLiteral("Lỗi thêm mới");
    c.chuLoiThem = QStringLiteral("Không thể thêm danh mục mới ");
    c.thongBaoDaLuu = QStringLiteral("Đã cập nhật danh mục ");
    // Column 1 keeps its column name.
    c.tieuDeCot = {{0, QStringLiteral("Nhóm danh mục phụ tùng")},
                   {2, QStringLiteral("Tên nhóm danh mục")},
                   {3, QStringLiteral("Ghi chú")},
                   {4, QStringLiteral("Sử dụng")},
                   {5, QStringLiteral("VTĐS")},
                   {6, QStringLiteral("VTPT")}};
    c.cotKhoa = {0};
    // Applies to the grid as a whole, in place of a list of sizes per column.
    c.tatCaTheoNoiDung = true;
    c.thongBaoDaXoa = QStringLiteral("Đã xóa danh mục ");
    c.daXoaKemTen = false;
    c.hopLoiXoa = CauHinhDanhMuc::NghiemTrong;
    c.tieuDeLoiXoa = QStringLiteral("Error");
    c.chuLoiXoa = QStringLiteral("Không thể xóa nhóm phụ tùng này ");
    return c;
}

// Being static, cauHinh can be called here, before the base object exists.
DV_NhomDanhMuc::DV_NhomDanhMuc(QWidget *parent) : DanhMucDialog(cauHinh(), new NhomVtpt, parent)
{
    setObjectName(QStringLiteral("DV_NhomDanhMuc"));
}
