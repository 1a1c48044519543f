/*
 * Prices the part lines of a repair order as their cells are edited. setData loads catalogue data
 * for a new repair code or part, datGiaDanhMuc turns the inputs kept on the row into a unit price,
 * and capNhatThanhTien turns that into amounts and cost. The edited value itself is stored last,
 * by the base model, so a rejected edit is not stored. The two loaders are shared by the rows of
 * the grid and hold whatever was loaded last, which is why later pricing reads the row's cells
 * instead.
 */
#include "tabvtptgcmodelsc.h"

#include "masc.h"
#include "vtpt.h"

#include <cmath>

namespace {

// Positions in the model's select, so reordering its columns means changing these numbers too.
// Gaps are columns this code does not touch.
enum Cot {
    cMaSC = 1, cVtpt = TabVTPTGCModelSC::cotVtpt, cTen = 3, cDvt = 4, cSoLuong = 5, cViTri = 6, cTamXuat = 7,
    cNoKhach = 8, cTon = 10,
    cDonGia = 11, cGiam = 13, cThanhTien = 14, cTienGiam = 15, cGiaVon = 17, cTienDoiTac = 23, cTenDoiTac = 24,
    cTheoGiaBan = 25, cHeSo = 26, cGiaBan = 27, cGiaDL = 28
};

// Titles go by position: these 25 entries cover columns 0 to 24, and the pricing inputs in 25 to
// 28 have none. An entry added in the middle shifts each title after it.
const QStringList TIEU_DE = {"Phiếu SCID", "Mã SC", "Mã phụ tùng", "Tên Phụ tùng", "Đơn vị tính", "Số lượng",
                             "Vị trí kho", "Là tạm xuất", "Is no khách", "Ngày tạm xuất", "Số lượng tồn", "Đơn giá",
                             "VAT", "Giảm(%)", "Thành tiền", "Thành tiền giảm", "Thành tiền vat", "Giá vốn",
                             "Số lượng thực xuất", "Tạm xuất", "Là vtpt", "Là vật tư đồng", "Là vật tư sơn",
                             "Thành tiền đối tác", "Tên đối tác"};

} // namespace

TabVTPTGCModelSC::TabVTPTGCModelSC(QObject *parent)
    : GiaDong::LuoiGia(TIEU_DE, parent), m_maSC(new MaSC), m_vtpt(new Vtpt)
{
    GiaDong::datTenLuoi(this, QStringLiteral("Vật tư - Phụ tùng - Gia công"));
}

TabVTPTGCModelSC::~TabVTPTGCModelSC()
{
    delete m_maSC;
    delete m_vtpt;
}

qint64 TabVTPTGCModelSC::tinhTongTien() { return tongVaGiaVon(cThanhTien, cGiaVon); }

// Needs the price basis, factor and both catalogue prices on the row already, so callers fill
// those cells first. It leaves the amounts stale until capNhatThanhTien runs.
void TabVTPTGCModelSC::datGiaDanhMuc(int row)
{
    const bool theoGiaBan = o(row, cTheoGiaBan).toBool();
    // The unit price column keeps the product itself, worked out exactly; pricing truncates it.
    ghi(row, cDonGia,
        GiaDong::giaTheoHeSoLe(theoGiaBan ? o(row, cGiaBan).toDouble() : o(row, cGiaDL).toDouble(), o(row, cHeSo).toDouble()));
}

// Quantity and discount come as arguments because, during an edit, their cells still hold the old
// values. Both the amounts and the cost are checked before the first write, so a false result
// leaves the row as it was.
bool TabVTPTGCModelSC::capNhatThanhTien(int row, double soLuong, double giam)
{
    const bool theoGiaBan = o(row, cTheoGiaBan).toBool();
    // Truncated toward zero.
    const double donGia = std::trunc(o(row, cDonGia).toDouble());
    const GiaDong::SoTien t = GiaDong::tinhTienVua(donGia, soLuong, static_cast<float>(giam));
    const double giaVon = GiaDong::giaVonPhuTung(soLuong, o(row, cGiaDL).toDouble());
    if (!t.vua || !GiaDong::tienVua(giaVon))
        return GiaDong::baoDongKhongVua(GiaDong::tenLuoi(this), row, o(row, cVtpt), GiaDong::tienQuaLon(soLuong));
    ghi(row, cThanhTien, t.thanhTien);
    ghi(row, cGiaVon, giaVon);
    ghi(row, cTienGiam, t.giam);
    // Sent before the partner amount is written and, for a quantity or discount edit, before
    // setData stores that value, so a receiver should rely on the argument and not on the row.
    emit thanhTienThayDoi(static_cast<int>(t.thanhTien));
    // A line priced from the sale price owes the partner column nothing; otherwise it takes the
    // full line amount.
    ghi(row, cTienDoiTac, theoGiaBan ? qint64(0) : t.thanhTien);
    return true;
}

bool TabVTPTGCModelSC::setData(const QModelIndex &idx, const QVariant &value, int role)
{
    // While a restore runs, values go in as they are; pricing here would overwrite cells being put
    // back.
    if (role != Qt::EditRole || !idx.isValid() || GiaDong::KhoiPhuc::dangChay())
        return QSqlTableModel::setData(idx, value, role);
    const int r = idx.row();
    switch (idx.column()) {
    case cMaSC: {
        // Taken before the first write so that traLai can put the old cells back when the new
        // price does not fit.
        GiaDong::DongCu cu(this, r);
        if (!napMaSCPhuTung(m_maSC, r, value, cTenDoiTac, cTheoGiaBan, cHeSo))
            return false;
        datGiaDanhMuc(r);
        if (!capNhatThanhTien(r, o(r, cSoLuong).toDouble(), o(r, cGiam).toDouble())) {
            cu.traLai();
            return false;
        }
        break;
    }
    case cVtpt: {
        // Looked up before the row is touched, so a failed lookup changes nothing.
        if (!m_vtpt->loadTheoKho(value.toString())) {
            GiaDong::baoLoiLay(m_vtpt->thongBaoLoi);
            return false;
        }
        GiaDong::DongCu cu(this, r);
        // Written ahead of pricing because the warning in capNhatThanhTien reads the part code
        // from the row.
        ghi(r, cVtpt, value);
        ghi(r, cTen, m_vtpt->TEN_VTPT.get());
        ghi(r, cDvt, m_vtpt->TEN_DVT.get());
        ghi(r, cViTri, m_vtpt->getViTriKho());
        ghi(r, cTon, static_cast<double>(m_vtpt->getSlTonHT()));
        ghi(r, cGiaBan, static_cast<double>(m_vtpt->DON_GIA_BAN));
        ghi(r, cGiaDL, static_cast<double>(m_vtpt->DON_GIA_DL));
        datGiaDanhMuc(r);
        if (!capNhatThanhTien(r, o(r, cSoLuong).toDouble(), o(r, cGiam).toDouble())) {
            cu.traLai();
            return false;
        }
        break;
    }
    case cSoLuong:
        if (!GiaDong::soLuongHopLe(value) || !capNhatThanhTien(r, value.toDouble(), o(r, cGiam).toDouble()))
            return false;
        break;
    case cGiam:
        // The edited row's own repair code decides the cap.
        if (!GiaDong::giamHopLe(m_maSC, o(r, cMaSC), value))
            return false;
        if (!capNhatThanhTien(r, o(r, cSoLuong).toDouble(), value.toDouble()))
            return false;
        break;
    default:
        break;
    }
    return QSqlTableModel::setData(idx, value, role);
}

Qt::ItemFlags TabVTPTGCModelSC::flags(const QModelIndex &idx) const
{
    const Qt::ItemFlags bat = Qt::ItemIsEnabled | Qt::ItemIsEditable;
    // Tested before the issue and owed marks, so that a marked line still takes a discount.
    // Without ItemIsEnabled a view will not open an editor, even though ItemIsEditable is set.
    if (idx.column() == cGiam)
        return bat;
    if (o(idx.row(), cTamXuat).toBool() || o(idx.row(), cNoKhach).toBool())
        return Qt::ItemIsEditable;
    switch (idx.column()) {
    case cMaSC:
    case cVtpt:
    case cSoLuong:
        return bat;
    default:
        return Qt::ItemIsEditable;
    }
}
