/*
 * Defines a family of catalogue dialogs that differ in configuration and record type; the
 * behaviour itself comes from DanhMucDialog. Each constructor builds a CauHinhDanhMuc and hands it
 * to the base together with a new record object. The helpers take a configuration by value, change
 * some fields and return it, so they can be nested. A later step overwrites what an earlier one
 * set, which makes their order significant. They are free functions because they run before the
 * base class is constructed.
 */
#include "kd_danhmuc.h"

#include "danhmuc.h"

namespace {

using RM = QHeaderView::ResizeMode;
constexpr RM noiDung = QHeaderView::ResizeToContents;
constexpr RM gian = QHeaderView::Stretch;

// A catalogue of a key and TEN: "Mã" and the name heading, columns 2-4 hidden, coloured header.
CauHinhDanhMuc tenMa(const QString &tieuDe, const QString &tieuDeTen, QSize kichThuoc = {400, 300})
{
    CauHinhDanhMuc c;
    c.tieuDe = tieuDe;
    c.kichThuoc = kichThuoc;
    c.cotTen = QStringLiteral("TEN");
    c.tieuDeCot = {{0, QStringLiteral("Mã")}, {1, tieuDeTen}};
    // These are defaults for a two-column list; a catalogue with more to show must replace the
    // whole set, as chiPhi() does.
    c.cotAn = {2, 3, 4};
    c.tatCaTheoNoiDung = true;
    return c;
}

// Keeps the key column as wide as its content and gives the remaining width to the name in column
// 1. It leaves tatCaTheoNoiDung as the caller had it.
CauHinhDanhMuc tenGian(CauHinhDanhMuc c)
{
    c.coCot = {{0, noiDung}, {1, gian}};
    return c;
}

// The record's own delete, whose message comes first; the dialog may add its own after it.
template <class T>
CauHinhDanhMuc xoaRieng(CauHinhDanhMuc c, const QString &chuLoi = QString())
{
    // The cast is unchecked, so T must be the type of the record passed to the same dialog's
    // constructor; a mismatch is undefined behaviour. The key arrives as an int, which limits this
    // to catalogues with numeric keys.
    c.xoaRieng = [](DQModel *m, int key) { return static_cast<T *>(m)->xoa(key); };
    // The text decides whether the dialog adds its own message: KD_Nguon passes none and gets
    // KhongHop, while KD_LoaiThung passes one and gets NghiemTrong.
    c.hopLoiXoa = chuLoi.isEmpty() ? CauHinhDanhMuc::KhongHop : CauHinhDanhMuc::NghiemTrong;
    c.tieuDeLoiXoa = QStringLiteral("Error");
    c.chuLoiXoa = chuLoi;
    return c;
}

// Starts from a blank configuration instead of tenMa(), because the name sits in column 2 here and
// no column is to be hidden by tenMa()'s set. Fields not assigned keep the struct's defaults.
CauHinhDanhMuc kho()
{
    CauHinhDanhMuc c;
    c.tieuDe = QStringLiteral("Danh mục kho");
    c.kieuKhoa = CauHinhDanhMuc::SoDangChu;
    c.cotTen = QStringLiteral("TEN");
    c.thongBaoDaThem = QStringLiteral("Đã thêm kho ");
    c.tieuDeCot = {{0, QStringLiteral("Mã")}, {1, QStringLiteral("Cum kv id")},
                   {2, QStringLiteral("Tên kho")}, {3, QStringLiteral("Vị trí")}};
    c.coCot = {{0, noiDung}, {1, noiDung}, {2, gian}, {3, noiDung}};
    c.toMauTieuDe = false;
    c.chuXoa = QStringLiteral("Xoa");
    c.thongBaoDaXoa = QStringLiteral("Đã xóa kho ");
    c.hopLoiXoa = CauHinhDanhMuc::NghiemTrong;
    c.tieuDeLoiXoa = QStringLiteral("Error");
    c.chuLoiXoa = QStringLiteral("Không thể xóa kho này ");
    return c;
}

// Adapts a tenMa() configuration to a list with a price in column 3. The headings are replaced as
// a whole, so the name heading given to tenMa() is lost and callers pass an empty one. The hidden
// set {2, 3, 4} is still in force on return and covers the price, so each caller assigns cotAn
// afterwards.
CauHinhDanhMuc coGia(CauHinhDanhMuc c, const QString &cotTen, const QString &tieuDe1,
                     const QString &tieuDe2)
{
    c.kieuKhoa = CauHinhDanhMuc::SoDangChu;
    c.cotTen = cotTen;
    c.coSpinBox = true;
    c.tieuDeCot = {{0, QStringLiteral("Mã")}, {1, tieuDe1}, {2, tieuDe2}, {3, QStringLiteral("Đơn giá")}};
    c.canhLe = {{3, int(Qt::AlignRight | Qt::AlignVCenter)}};
    return c;
}

CauHinhDanhMuc chiPhi()
{
    CauHinhDanhMuc c = coGia(tenMa(QStringLiteral("Danh mục chi phí cho hợp đồng"), QString(), {569, 310}),
                             QStringLiteral("TEN_CHI_PHI"), QStringLiteral("Tên chi phí"), QStringLiteral("Tỉ lệ"));
    // The form has no input for the ratio, so it is given as the constant 1.0.
    c.giaTriCoDinh = {{QStringLiteral("TI_LE"), 1.0f}};
    c.cotSpinBox = QStringLiteral("DON_GIA");
    // Columns 0, 1 and 3 remain: key, name and price. The ratio in column 2 has a heading but
    // stays hidden.
    c.cotAn = {2, 4};
    return c;
}

CauHinhDanhMuc nguonNganHang()
{
    // The price box is shown and reset as in the cost items, but a bank source has no price.
    CauHinhDanhMuc c = coGia(tenMa(QStringLiteral("Danh mục nguồn ngân hàng"), QString(), {569, 310}),
                             QStringLiteral("TEN_NGUON"), QStringLiteral("Loại hình"), QStringLiteral("Ngày tạo"));
    // Replaces the inherited set, so columns 0 to 3 all show, including the creation date in
    // column 2.
    c.cotAn = {4};
    return c;
}

CauHinhDanhMuc nganHang()
{
    CauHinhDanhMuc c = tenMa(QStringLiteral("Danh mục ngân hàng"), QStringLiteral("Tên ngân hàng"), {807, 422});
    // Keys here are text codes built on the prefix below, unlike the numeric keys of the cost and
    // bank source lists.
    c.kieuKhoa = CauHinhDanhMuc::MaTienTo;
    c.tienTo = QStringLiteral("NH");
    c.cotTen = QStringLiteral("TEN_NGAN_HANG");
    c.coDiaChi = true;
    c.cotDiaChi = QStringLiteral("DIA_CHI");
    c.tieuDeCot[2] = QStringLiteral("Địa chỉ");
    c.cotAn = {2, 4};
    c.canhLe = {{3, int(Qt::AlignRight | Qt::AlignVCenter)}};
    return c;
}

CauHinhDanhMuc dvt()
{
    CauHinhDanhMuc c = tenGian(tenMa(QStringLiteral("Danh mục đơn vị tính"), QStringLiteral("ĐVT")));
    c.kieuKhoa = CauHinhDanhMuc::MaTienTo;
    c.tienTo = QStringLiteral("DVT");
    // xoaRieng() would not fit here: it passes an int key, and a code with a text prefix is not
    // one.
    c.xoaTheoDieuKien = true;
    return c;
}

} // namespace

KD_Kho::KD_Kho(QWidget *parent) : DanhMucDialog(kho(), new Kho, parent) {}

KD_LoaiThung::KD_LoaiThung(QWidget *parent)
    : DanhMucDialog(xoaRieng<LoaiThung>(tenMa(QStringLiteral("Loại thùng"), QStringLiteral("Loại thùng")),
                                        QStringLiteral("Không thể xóa được loại thùng này ")),
                    new LoaiThung, parent)
{
}

KD_LoaiXe::KD_LoaiXe(QWidget *parent)
    : DanhMucDialog(xoaRieng<LoaiXe>(tenGian(tenMa(QStringLiteral("Danh mục loại xe"), QStringLiteral("Loại Xe"),
                                                   {573, 301})),
                                     QStringLiteral("Không thể xóa loại xe này ")),
                    new LoaiXe, parent)
{
}

KD_LinhVuc::KD_LinhVuc(QWidget *parent)
    : DanhMucDialog([] {
          // The lambda is called on the spot, which allows a statement between the helpers inside
          // the base initialiser. Among the dialogs using tenGian() this one alone clears
          // tatCaTheoNoiDung, leaving coCot as the sizing it sets.
          CauHinhDanhMuc c = xoaRieng<LinhVuc>(tenMa(QStringLiteral("Danh mục lĩnh vực"), QStringLiteral("Lĩnh vực")),
                                               QStringLiteral("Không thể xóa một lĩnh vực "));
          c.tatCaTheoNoiDung = false;
          return tenGian(c);
      }(),
                    new LinhVuc, parent)
{
}

KD_Nguon::KD_Nguon(QWidget *parent)
    : DanhMucDialog(xoaRieng<Nguon>(tenMa(QStringLiteral("Danh mục nguồn khách hàng"), QStringLiteral("Nguon"),
                                          {490, 333})),
                    new Nguon, parent)
{
}

KD_NganhNghe::KD_NganhNghe(QWidget *parent)
    : DanhMucDialog(xoaRieng<NganhNghe>(tenMa(QStringLiteral("Danh mục ngành nghề"), QStringLiteral("Ngành nghề"))),
                    new NganhNghe, parent)
{
}

// Without xoaRieng() no delete function of the record is set, so deletion follows the
// configuration's defaults; KD_MauSon does the same.
KD_MucDichSuDung::KD_MucDichSuDung(QWidget *parent)
    : DanhMucDialog(tenMa(QStringLiteral("Danh mục, mục đích sử dụng"), QStringLiteral("Mục đích")),
                    new MucDichSuDung, parent)
{
}

KD_MauSon::KD_MauSon(QWidget *parent)
    : DanhMucDialog(tenGian(tenMa(QStringLiteral("Danh mục màu sơn"), QStringLiteral("Màu sơn"))), new MauSon,
                    parent)
{
}

KD_Dvt::KD_Dvt(QWidget *parent) : DanhMucDialog(dvt(), new Dvt, parent) {}

KD_HDChiPhiLienQuan::KD_HDChiPhiLienQuan(QWidget *parent)
    : DanhMucDialog(chiPhi(), new BangChiPhiTrongHD, parent)
{
}

KD_DanhMucNguonNganHang::KD_DanhMucNguonNganHang(QWidget *parent)
    : DanhMucDialog(nguonNganHang(), new DanhMucNguonNganHang, parent)
{
}

KD_DanhMucNganHang::KD_DanhMucNganHang(QWidget *parent)
    : DanhMucDialog(nganHang(), new DanhMucNganHang, parent)
{
}
