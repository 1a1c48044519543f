/*
 * Configures the shared catalogue dialog for departments, with integer keys and columns 2 to 4
 * hidden, and hands it a PhongBan model.
 */
#include "ns_phongban.h"

#include "phongban.h"

namespace {

CauHinhDanhMuc cauHinhPhongBan()
{
    CauHinhDanhMuc c;
    c.tieuDe = QStringLiteral("Danh mục phòng ban");
    c.kieuKhoa = CauHinhDanhMuc::SoNguyen;
    c.cotTen = QStringLiteral("TEN_PHONG_BAN");
    c.tieuDeCot = {{0, QStringLiteral("Mã")}, {1, QStringLiteral("Phòng ban")}};
    c.cotAn = {2, 3, 4};
    // The key column fits its contents; the name takes the remaining width.
    c.coCot = {{0, QHeaderView::ResizeToContents}, {1, QHeaderView::Stretch}};
    c.hopLoiXoa = CauHinhDanhMuc::NghiemTrong;
    c.tieuDeLoiXoa = QStringLiteral("Error");
    c.chuLoiXoa = QStringLiteral("Không xóa được phòng ban: ");
    return c;
}

} // namespace

NS_PhongBan::NS_PhongBan(QWidget *parent) : DanhMucDialog(cauHinhPhongBan(), new PhongBan, parent) {}
