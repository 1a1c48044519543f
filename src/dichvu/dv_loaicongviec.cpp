/*
 * Describes the job-type catalogue as a configuration and gives it, with a new LoaiCongViec
 * record, to DanhMucDialog, which does the work. Behaviour is changed here by changing the
 * settings, not by overriding methods.
 */
#include "dv_loaicongviec.h"

#include "loaicongviec.h"

CauHinhDanhMuc DV_LoaiCongViec::cauHinh()
{
    CauHinhDanhMuc c;
    c.tieuDe = QStringLiteral("Loaị công việc");
    c.kichThuoc = QSize(827, 402);
    c.kieuKhoa = CauHinhDanhMuc::GoTay;
    c.tenOMa = QStringLiteral("lineEditMa");
    c.goiYMa = QStringLiteral("Mã loại công việc");
    c.nhanMa = QStringLiteral("Mã");
    c.cotTen = QStringLiteral("TEN_LOAI");
    c.tenOTen = QStringLiteral("lineEditMota");
    c.goiYTen = QStringLiteral("Mô tả loại công việc");
    c.nhanTen = QStringLiteral("Mô tả");
    c.coDonVi = true;
    c.nhanDonVi = QStringLiteral("Đơn vị");
    c.cotTenDonVi = QStringLiteral("TEN_DVT");
    c.tieuDeLoiThem = QStringLiteral("Lỗi thêm mới");
    c.chuLoiThem = QStringLiteral("Không thể thêm loại công việc ");
    // Column numbers count in the table, hidden ones included: 0, 1 and 5 get headings and widths,
    // while 2, 3 and 4 are hidden. A change in the table's column order must be followed in these
    // lists.
    c.tieuDeCot = {{0, QStringLiteral("Mã")}, {1, QStringLiteral("Mô tả")}, {5, QStringLiteral("Không xuất hóa đơn")}};
    c.cotAn = {2, 3, 4};
    c.cotKhoa = {0};
    c.coCot = {{0, QHeaderView::ResizeToContents}, {1, QHeaderView::Stretch}, {5, QHeaderView::ResizeToContents}};
    c.hopLoiXoa = CauHinhDanhMuc::NghiemTrong;
    c.tieuDeLoiXoa = QStringLiteral("Error");
    c.chuLoiXoa = QStringLiteral("Không thể xóa một loai công việc ");
    return c;
}

// cauHinh runs before the base is constructed, which is allowed because it is static and uses no
// member.
DV_LoaiCongViec::DV_LoaiCongViec(QWidget *parent) : DanhMucDialog(cauHinh(), new LoaiCongViec, parent)
{
    setObjectName(QStringLiteral("DV_LoaiCongViec"));
}
