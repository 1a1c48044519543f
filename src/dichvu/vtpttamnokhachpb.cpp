/*
 * Prices the lines of a parts grid as they are edited. setData reacts to a new part code, quantity
 * or discount, and capNhatThanhTien reloads the part and rewrites unit price, amount and discount
 * in the row. One Vtpt record serves all rows, so it holds only the part loaded last.
 */
#include "vtpttamnokhachpb.h"

#include "common.h"
#include "giadong.h"
#include "vtpt.h"

#include <QDebug>
#include <QSqlDatabase>
#include <cmath>

namespace {
enum { cVtpt = 1, cTen = 2, cDvt = 3, cSoLuong = 4, cDonGia = 9, cGiam = 11, cTien = 12, cTienGiam = 13, cGiaDL = 15 };
}

VTPTTamNoKhachPB::VTPTTamNoKhachPB(QObject *parent)
    : GiaDong::LuoiGia({}, parent), m_vtpt(new Vtpt)
{
}

VTPTTamNoKhachPB::~VTPTTamNoKhachPB()
{
    // The record has no QObject parent, so the grid frees it itself.
    delete m_vtpt;
}

// False means the amount was too large and has been reported. A part that cannot be loaded gives
// true, so the edit goes through with the amounts left as they were.
bool VTPTTamNoKhachPB::capNhatThanhTien(int row, double soLuong, float giam)
{
    if (!GiaDong::napTheoKhoa(m_vtpt, o(row, cVtpt))) {
        qDebug() << "khong tinh tien cho vtpt";
        return true;
    }
    // Rounds the price to a whole dong before multiplying: 1234.5 becomes 1235.
    const double donGia = std::floor(m_vtpt->DON_GIA_BAN.get().toDouble() + 0.5);
    const GiaDong::SoTien t = GiaDong::tinhTienVua(donGia, soLuong, double(giam), Common::thamSo.vat.get().toDouble());
    if (!t.vua)
        return GiaDong::baoDongKhongVua(GiaDong::tenLuoi(this), row, o(row, cVtpt), GiaDong::tienQuaLon(soLuong));
    ghi(row, cDonGia, qint64(donGia));
    ghi(row, cTien, t.thanhTien);
    ghi(row, cTienGiam, t.giam);
    emit thanhTienThayDoi(static_cast<int>(t.thanhTien));
    return true;
}

bool VTPTTamNoKhachPB::setData(const QModelIndex &idx, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !idx.isValid())
        return QSqlTableModel::setData(idx, value, role);
    const int r = idx.row();
    switch (idx.column()) {
    case cVtpt:
        if (!GiaDong::napTheoKhoa(m_vtpt, value))
            return false;
        ghi(r, cTen, m_vtpt->TEN_VTPT.get());
        ghi(r, cDvt, m_vtpt->TEN_DVT.get());
        ghi(r, cGiaDL, m_vtpt->DON_GIA_DL.get());
        // The code must be in the row before the amounts are worked out, since capNhatThanhTien
        // reads it from there.
        ghi(r, cVtpt, value);
        capNhatThanhTien(r, o(r, cSoLuong).toDouble(), o(r, cGiam).toFloat());
        break;
    case cSoLuong:
        // The new quantity is passed in because the cell still holds the old one; it is stored
        // only after the amount has been accepted.
        if (!capNhatThanhTien(r, value.toDouble(), o(r, cGiam).toFloat()))
            return false;
        break;
    case cGiam:
        if (!capNhatThanhTien(r, o(r, cSoLuong).toDouble(), value.toFloat()))
            return false;
        break;
    default:
        break;
    }
    return QSqlTableModel::setData(idx, value, role);
}

Qt::ItemFlags VTPTTamNoKhachPB::flags(const QModelIndex &idx) const
{
    const int c = idx.column();
    if (c == cVtpt || c == cSoLuong || c == cGiam)
        return Qt::ItemIsEnabled | Qt::ItemIsEditable;
    // Without ItemIsEnabled the user cannot open these cells.
    return Qt::ItemIsEditable;
}

qint64 VTPTTamNoKhachPB::tinhTongTienHang() { return tongVaGiaVon(cTien, cGiaDL); }
