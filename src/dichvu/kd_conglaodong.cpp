/*
 * Describes the labour-item catalogue as a configuration and hands it, with a new Cld record, to
 * DanhMucDialog. It asks for more than a name: the code, a default quantity and a unit as well.
 */
#include "kd_conglaodong.h"

#include "cld.h"

CauHinhDanhMuc KD_CongLaoDong::cauHinh()
{
    CauHinhDanhMuc c;
    c.tieuDe = QStringLiteral("Công lao động");
    c.kichThuoc = QSize(664, 320);
    // The user types the code, so the add row needs a box for it, named and hinted by the next two
    // settings.
    c.kieuKhoa = CauHinhDanhMuc::GoTay;
    c.tenOMa = QStringLiteral("lineEditma");
    c.goiYMa = QStringLiteral("Mã");
    c.cotTen = QStringLiteral("TEN_CONG_LD");
    c.tenOTen = QStringLiteral("lineEditMoTa");
    c.goiYTen = QStringLiteral("Mô tả công lao động");
    c.cotSoThuc = QStringLiteral("SO_LUONG_MAC_DINH");
    // The unit takes two columns, its key in DVTID and its name in TEN_DVT; the grid titles both.
    c.coDonVi = true;
    c.cotMaDonVi = QStringLiteral("DVTID");
    c.cotTenDonVi = QStringLiteral("TEN_DVT");
    c.tieuDeLoiThem = QStringLiteral("Lỗi thêm mới");
    c.chuLoiThem = QStringLiteral("Không thể thêm công lao động ");
    c.tieuDeCot = {{0, QStringLiteral("ID")},
                   {1, QStringLiteral("ĐVT ID")},
                   {2, QStringLiteral("ĐVT")},
                   {3, QStringLiteral("SL mặc định")},
                   {4, QStringLiteral("Tên CLĐ")}};
    c.cotKhoa = {0};
    // The description in column 4 takes the spare width, the four short columns fit their
    // contents.
    c.coCot = {{0, QHeaderView::ResizeToContents},
               {1, QHeaderView::ResizeToContents},
               {2, QHeaderView::ResizeToContents},
               {3, QHeaderView::ResizeToContents},
               {4, QHeaderView::Stretch}};
    c.hopLoiXoa = CauHinhDanhMuc::NghiemTrong;
    c.tieuDeLoiXoa = QStringLiteral("Error");
    c.chuLoiXoa = QStringLiteral("Không thể xóa công lao động này ");
    return c;
}

KD_CongLaoDong::KD_CongLaoDong(QWidget *parent) : DanhMucDialog(cauHinh(), new Cld, parent)
{
    setObjectName(QStringLiteral("KD_CongLaoDong"));
}
