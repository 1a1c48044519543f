/*
 * Keeps the owed parts lines of a repair order priced while the user edits them. An edit of the
 * part, repair code, quantity or discount enters through setData, which checks it, has
 * capNhatThanhTien reprice the row and then hands the cell to the base model. The two lookup
 * objects serve all rows in turn, so each pricing loads them again from the row's own codes.
 */
#include "vtpttamnokhachsc.h"

#include "common.h"
#include "giadong.h"
#include "masc.h"
#include "vtpt.h"

#include <QDebug>
#include <QMessageBox>
#include <QSqlDatabase>
#include <cmath>

namespace {
enum {
    cMaSC = 2, cVtpt = 3, cTen = 4, cDvt = 5, cSoLuong = 6, cDonGia = 12, cGiam = 14, cTien = 15, cTienGiam = 16,
    cGiaVon = 18, cTienDoiTac = 24, cTenDoiTac = 25
};
}

VTPTTamNoKhachSC::VTPTTamNoKhachSC(QObject *parent)
    : GiaDong::LuoiGia({}, parent), m_maSC(new MaSC), m_vtpt(new Vtpt)
{
}

VTPTTamNoKhachSC::~VTPTTamNoKhachSC()
{
    delete m_vtpt;
    delete m_maSC;
}

bool VTPTTamNoKhachSC::capNhatThanhTien(int row, double soLuong, float giam)
{
    // A row with no loadable repair code or part stays unpriced, yet this returns true, so the two
    // codes can be entered in either order.
    if (!GiaDong::napTheoKhoa(m_maSC, o(row, cMaSC)) || !GiaDong::napTheoKhoa(m_vtpt, o(row, cVtpt))) {
        qDebug() << "khong tinh tien cho vtpt";
        return true;
    }
    const bool theoGiaBan = m_maSC->THEO_GIA_BAN.get().toBool();
    // Rounds half up to a whole amount: 1234.5 becomes 1235.
    const auto goc = static_cast<qint64>(
        std::floor((theoGiaBan ? m_vtpt->DON_GIA_BAN.get() : m_vtpt->DON_GIA_DL.get()).toDouble() + 0.5));
    const double donGia = GiaDong::giaTheoHeSo(static_cast<double>(goc), m_maSC->HE_SO_TINH_GIA_VT.get().toDouble(), true);
    const GiaDong::SoTien t = GiaDong::tinhTienVua(donGia, soLuong, double(giam), Common::thamSo.vat.get().toDouble());
    if (!t.vua)
        return GiaDong::baoDongKhongVua(GiaDong::tenLuoi(this), row, o(row, cVtpt), GiaDong::tienQuaLon(soLuong));
    ghi(row, cDonGia, qint64(donGia));
    ghi(row, cTien, t.thanhTien);
    ghi(row, cTienGiam, t.giam);
    emit thanhTienThayDoi(static_cast<int>(t.thanhTien));
    // At the sale price the partner's amount is 0; otherwise the whole line amount is the
    // partner's.
    ghi(row, cTienDoiTac, theoGiaBan ? qint64(0) : t.thanhTien);
    ghi(row, cTenDoiTac, m_maSC->TEN_DOI_TAC.get());
    return true;
}

bool VTPTTamNoKhachSC::setData(const QModelIndex &idx, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !idx.isValid())
        return QSqlTableModel::setData(idx, value, role);
    const int r = idx.row();
    switch (idx.column()) {
    case cVtpt:
        if (!GiaDong::napTheoKhoa(m_vtpt, value))
            return GiaDong::baoLoiLay(m_vtpt->thongBaoLoi), false;
        ghi(r, cTen, m_vtpt->TEN_VTPT.get());
        ghi(r, cDvt, m_vtpt->TEN_DVT.get());
        // Must precede the pricing, which reads the part code from the row and not from value.
        ghi(r, cVtpt, value);
        capNhatThanhTien(r, o(r, cSoLuong).toDouble(), o(r, cGiam).toFloat());
        break;
    case cMaSC:
        if (!m_maSC->loadTheoId(value.toString()))
            return GiaDong::baoLoiLay(m_maSC->thongBaoLoi), false;
        ghi(r, cMaSC, value);
        capNhatThanhTien(r, o(r, cSoLuong).toDouble(), o(r, cGiam).toFloat());
        break;
    case cSoLuong:
        // The row still holds the old quantity, so the new one is passed in; a refusal leaves the
        // old one standing.
        if (!capNhatThanhTien(r, value.toDouble(), o(r, cGiam).toFloat()))
            return false;
        break;
    case cGiam:
        if (!GiaDong::giamHopLe(m_maSC, o(r, cMaSC), value))
            return false;
        if (!capNhatThanhTien(r, o(r, cSoLuong).toDouble(), value.toFloat()))
            return false;
        break;
    default:
        break;
    }
    return QSqlTableModel::setData(idx, value, role);
}

Qt::ItemFlags VTPTTamNoKhachSC::flags(const QModelIndex &idx) const
{
    const int c = idx.column();
    // The other columns, quantity included, lack ItemIsEnabled, so a view greys them and opens no
    // editor there.
    if (c == cMaSC || c == cVtpt || c == cGiam)
        return Qt::ItemIsEnabled | Qt::ItemIsEditable;
    return Qt::ItemIsEditable;
}

qint64 VTPTTamNoKhachSC::tinhTongTienHang() { return tongVaGiaVon(cTien, cGiaVon); }
