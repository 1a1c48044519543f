/*
 * Describes the business-operation catalogue as a configuration and hands it, with a new NghiepVu
 * record, to DanhMucDialog, which does the work.
 */
#include "hs_nghiepvu.h"

#include "nghiepvu.h"

CauHinhDanhMuc HS_NghiepVu::cauHinh()
{
    CauHinhDanhMuc c;
    c.tieuDe = QStringLiteral("Danh mục nghiệp vụ");
    c.kichThuoc = QSize(573, 301);
    // This kind of key goes with tienTo below, so the two have to be changed together.
    c.kieuKhoa = CauHinhDanhMuc::MaTienTo;
    c.tienTo = QStringLiteral("NVU.");
    c.cotTen = QStringLiteral("TEN_NVU");
    c.tieuDeLoiThem = QStringLiteral("Lỗi thêm mới");
    c.chuLoiThem = QStringLiteral("Không thể thêm nghiệp vụ ");
    // Numbers are column positions, not a running count: 5 has no title because cotAn hides it,
    // and the next title stays at 6.
    c.tieuDeCot = {{0, QStringLiteral("Mã")},
                   {1, QStringLiteral("Mô tả")},
                   {2, QStringLiteral("Ghi chú")},
                   {3, QStringLiteral("Chỉ định")},
                   {4, QStringLiteral("Nhâp/Xuất")},
                   {6, QStringLiteral("Là chuyển kho")}};
    c.cotAn = {5};
    c.cotKhoa = {0};
    c.tatCaTheoNoiDung = true;
    c.coCot = {{1, QHeaderView::Stretch}};
    c.hopLoiXoa = CauHinhDanhMuc::NghiemTrong;
    c.tieuDeLoiXoa = QStringLiteral("Error");
    c.chuLoiXoa = QStringLiteral("Không thể xóa nghiệp vụ này ");
    return c;
}

HS_NghiepVu::HS_NghiepVu(QWidget *parent) : DanhMucDialog(cauHinh(), new NghiepVu, parent)
{
    setObjectName(QStringLiteral("HS_NghiepVu"));
}
