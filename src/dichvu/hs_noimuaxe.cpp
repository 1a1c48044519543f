/*
 * Describes the catalogue of purchase places as a configuration and hands it, with a new NoiMuaXe
 * record, to DanhMucDialog.
 */
#include "hs_noimuaxe.h"

#include "noimuaxe.h"

CauHinhDanhMuc HS_NoiMuaXe::cauHinh()
{
    CauHinhDanhMuc c;
    c.tieuDe = QStringLiteral("Danh mục nơi mua xe");
    c.kichThuoc = QSize(573, 301);
    c.kieuKhoa = CauHinhDanhMuc::SoDangChu;
    c.cotTen = QStringLiteral("NOI_MUA");
    // A fixed value for a column the user is not asked about; TRANG_THAI is also among the
    // untitled columns hidden below.
    c.giaTriCoDinh = {{QStringLiteral("TRANG_THAI"), true}};
    c.tieuDeLoiThem = QStringLiteral("Lỗi thêm mới");
    c.chuLoiThem = QStringLiteral("Không thể thêm nơi mua xe ");
    c.tieuDeCot = {{0, QStringLiteral("Mã")}, {1, QStringLiteral("Nơi mua xe")}};
    c.cotAn = {2, 3, 4};
    c.cotKhoa = {0};
    c.tatCaTheoNoiDung = true;
    c.coCot = {{1, QHeaderView::Stretch}};
    c.hopLoiXoa = CauHinhDanhMuc::NghiemTrong;
    c.tieuDeLoiXoa = QStringLiteral("Error");
    c.chuLoiXoa = QStringLiteral("Không thể xóa nơi mua xe này ");
    return c;
}

// cauHinh is static, so it can be called here while the base class is still to be built.
HS_NoiMuaXe::HS_NoiMuaXe(QWidget *parent) : DanhMucDialog(cauHinh(), new NoiMuaXe, parent)
{
    setObjectName(QStringLiteral("HS_NoiMuaXe"));
}
