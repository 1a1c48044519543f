/*
 * Prices and costs labour lines as their cells are edited. setData loads the record named by the
 * edited column, copies the row's other keys into the member records with datKhoa, lets ghiGiaVon
 * and capNhatThanhTien write the derived cells, and as a rule stores the edited value last. The
 * records serve all rows and keep the keys of the last one handled, so keys must be set before
 * pricing. Column numbers pass through k(), which lets a derived table reuse the code with its
 * columns shifted.
 */
#include "tabclddongmodelbg.h"

#include "dinhmuccldds.h"
#include "dqwhere.h"
#include "giadong.h"
#include "lamtron.h"
#include "masc.h"
#include "tosc.h"

#include <QDebug>

namespace {

// Unshifted positions, which must follow the table's column order because cells are reached by
// number. With a shift of 1, k(cSoLuong) is 8 instead of 7.
enum Cot {
    cMaSC = 2, cToSC = 3, cDinhMuc = 4, cDienGiai = 5, cDvt = 6, cSoLuong = 7, cSoCong = 8, cDonGia = 9,
    cVat = 10, cGiam = 11, cThanhTien = 12, cGiaVon = 13, cTienGiam = 14, cTienDoiTac = 15, cTenDoiTac = 16
};

const QStringList TIEU_DE = {"Mã tự tăng", "Phiếu báo giá ID", "Mã SC", "Tổ SC", "Định mức SC", "Tên định mức",
                               "Đơn vị tính", "Số lượng", "Số công", "Đơn giá", "VAT", "Giảm(%)", "Thành tiền",
                               "Giá vốn", "Số tiền giảm", "Thành tiền đối tác", "Tên đối tác", "Là vtđ"};

} // namespace

TabCldDongModelBG::TabCldDongModelBG(QObject *parent) : TabCldDongModelBG(TIEU_DE, 0, parent) {}

TabCldDongModelBG::TabCldDongModelBG(const QStringList &tieuDe, int lech, QObject *parent)
    : GiaDong::LuoiGia(tieuDe, parent), m_maSC(new MaSC), m_dinhMuc(new DinhMucCldDS), m_toSC(new ToSC), m_lech(lech)
{
    GiaDong::datTenLuoi(this, tr("Sửa chữa đồng, sơn"));
}

TabCldDongModelBG::~TabCldDongModelBG()
{
    delete m_maSC;
    delete m_dinhMuc;
    delete m_toSC;
}

// Copies keys only; nothing is loaded here. A case that has just loaded a record from the edited
// value passes false for it, because the cell still holds the old key and would replace the new
// one.
void TabCldDongModelBG::datKhoa(int row, bool maSC, bool toSC, bool dinhMuc)
{
    if (maSC)
        m_maSC->MASCID = o(row, k(cMaSC));
    if (toSC)
        m_toSC->TOSUACHUAID = o(row, k(cToSC));
    if (dinhMuc)
        m_dinhMuc->DINHMUCDONGSONID = o(row, k(cDinhMuc));
}

// The team's key must already be in m_toSC, since the technician price is looked up by it. A price
// of 50000 and n of 1.5 cost 75000.
void TabCldDongModelBG::ghiGiaVon(int row, double n)
{
    ghi(row, k(cGiaVon), lamTron(static_cast<double>(layDonGiaKTV()) * n, 0));
}

qint64 TabCldDongModelBG::tinhTongTien() { return tongVaGiaVon(k(cThanhTien), k(cGiaVon)); }

qint64 TabCldDongModelBG::layDonGiaKTV() { return m_toSC->donGiaKtv(m_toSC->TOSUACHUAID.get().toString()); }

// Quantity and discount come as arguments because during an edit their cells still hold the old
// values. True also covers a repair code that does not load: nothing is written, and the caller
// goes on to store the edit.
bool TabCldDongModelBG::capNhatThanhTien(int row, double soLuong, float giam)
{
    if (!m_maSC->load()) {
        qDebug() << "khong tinh tien cho vtpt";
        return true;
    }
    const qint64 donGia = o(row, k(cDonGia)).toLongLong();
    const GiaDong::SoTien t = GiaDong::tinhTien(donGia, soLuong, giam);
    // Tested before the first write, so a refused line keeps its old figures together instead of a
    // mix of old and new.
    if (!t.vua)
        return GiaDong::baoDongKhongVua(GiaDong::tenLuoi(this), row, o(row, k(cDienGiai)), GiaDong::tienQuaLon(soLuong));
    ghi(row, k(cDonGia), donGia);
    ghi(row, k(cThanhTien), t.thanhTien);
    ghi(row, k(cTienGiam), t.giam);
    ghiDoiTac(row, k(cTienDoiTac), k(cTenDoiTac), m_maSC, t.giam);
    emit thanhTienThayDoi(static_cast<int>(t.thanhTien));
    return true;
}

bool TabCldDongModelBG::setData(const QModelIndex &idx, const QVariant &value, int role)
{
    // While KhoiPhuc::dangChay() is true, values go to the table as they are, with no checks and
    // no pricing.
    if (role != Qt::EditRole || !idx.isValid() || GiaDong::KhoiPhuc::dangChay())
        return QSqlTableModel::setData(idx, value, role);
    const int r = idx.row();
    const double q = o(r, k(cSoLuong)).toDouble();
    // Taking the shift off lets one set of labels serve both layouts: column 8 with a shift of 1
    // is case 7, the quantity.
    switch (idx.column() - m_lech) {
    case cMaSC:
        if (!GiaDong::napTheoKhoa(m_maSC, value))
            return false;
        datKhoa(r, false, true, true);
        capNhatThanhTien(r, q, o(r, k(cGiam)).toFloat());
        break;
    case cToSC:
        // A team that does not load leaves the amounts alone, yet its key is still stored; a
        // repair code or norm that does not load refuses the edit.
        if (!GiaDong::napTheoKhoa(m_toSC, value))
            break;
        datKhoa(r, true, false, true);
        ghiGiaVon(r, q);
        capNhatThanhTien(r, q, o(r, k(cGiam)).toFloat());
        break;
    case cDinhMuc: {
        if (!GiaDong::napTheoKhoa(m_dinhMuc, value))
            return false;
        datKhoa(r, true, true, false);
        // The norm's default number becomes the line's labour units and sets the cost, while the
        // amount still follows the quantity. With quantity 2 and a default of 1.5, the cost uses
        // 1.5 and the amount uses 2.
        const double soCong = m_dinhMuc->SO_LUONG_MAC_DINH;
        ghi(r, k(cDienGiai), m_dinhMuc->DIEN_GIAI.get());
        ghi(r, k(cDvt), m_dinhMuc->TEN_DVT.get());
        ghi(r, k(cSoCong), static_cast<double>(soCong));
        ghiGiaVon(r, soCong);
        capNhatThanhTien(r, q, o(r, k(cGiam)).toFloat());
        break;
    }
    case cSoLuong:
        if (!GiaDong::soLuongHopLe(value))
            return false;
        datKhoa(r, true, true, true);
        if (!capNhatThanhTien(r, value.toDouble(), o(r, k(cGiam)).toFloat()))
            return false;
        break;
    case cSoCong:
        // Labour units enter the cost only, so the team is the one key needed and the amount is
        // not priced again.
        datKhoa(r, false, true, false);
        ghiGiaVon(r, value.toDouble());
        emit thanhTienThayDoi(0);
        break;
    case cDonGia: {
        m_maSC->MASCID = o(r, k(cMaSC));
        // Without a repair code that loads there is nothing to price, so the typed price is stored
        // alone.
        if (!m_maSC->load()) {
            qDebug() << "khong tinh tien cho vtpt";
            return QSqlTableModel::setData(idx, value, role);
        }
        // capNhatThanhTien reads the unit price from the cell, so here the new price has to be
        // stored before pricing. The copy of the row taken first is what traLai puts back when the
        // amounts do not fit.
        GiaDong::DongCu cu(this, r);
        const bool ok = QSqlTableModel::setData(idx, value, role);
        if (!capNhatThanhTien(r, o(r, k(cSoLuong)).toDouble(), o(r, k(cGiam)).toFloat())) {
            cu.traLai();
            return false;
        }
        // Leaves without the common store below, which would put the typed value over the whole
        // number that pricing wrote to this cell.
        return ok;
    }
    case cGiam:
        if (!GiaDong::giamHopLe(m_maSC, o(r, k(cMaSC)), value))
            return false;
        datKhoa(r, true, true, true);
        if (!capNhatThanhTien(r, o(r, k(cSoLuong)).toDouble(), value.toFloat()))
            return false;
        break;
    default:
        break;
    }
    return QSqlTableModel::setData(idx, value, role);
}

Qt::ItemFlags TabCldDongModelBG::flags(const QModelIndex &idx) const
{
    // A view opens an editor only on a cell that is both enabled and editable, so ItemIsEditable
    // alone keeps the user out.
    const Qt::ItemFlags bat = Qt::ItemIsEnabled | Qt::ItemIsEditable;
    const int c = idx.column() - m_lech;
    // Name and unit can be typed only while the line has no norm; once it has one, they are the
    // norm's.
    if (c == cDienGiai || c == cDvt)
        return o(idx.row(), k(cDinhMuc)).toString().isEmpty() ? bat : Qt::ItemFlags(Qt::ItemIsEditable);
    if ((c >= cMaSC && c <= cGiam) && c != cDienGiai && c != cDvt)
        return bat;
    return Qt::ItemIsEditable;
}
