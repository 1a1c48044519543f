/*
 * Keeps price, amount and stock figures on the lines of a temporary issue. Writing a part code
 * loads the part, copies its name, unit, sale price and stock onto the row and then prices it
 * through capNhatThanhTien. That method works only from the row's cells plus the quantity and
 * discount it is given.
 */
#include "tamnokhachmodel.h"
#include "baoloi.h"

#include "common.h"
#include "luoidanhmuc.h"
#include "vtpt.h"

#include <QMessageBox>
#include <QSqlDatabase>
#include <cmath>

namespace {
enum {
    cVtpt = 3, cTen = 4, cDvt = 5, cSoLuong = 6, cVat = 7, cDonGia = 8, cTien = 9, cGia1 = 11, cGia2 = 12,
    cGiaTriSau = 14, cGiaTriTruoc = 15, cTonSau = 16, cTonTruoc = 17, cNhap = 19, cGiaBan = 22, cTon = 23
};
}

TamNoKhachModel::TamNoKhachModel(QObject *parent) : GiaDong::LuoiGia({}, parent), m_vtpt(new Vtpt)
{
    setTable(QStringLiteral("PHK_NHAP_XUAT_CHI_TIET"));
    GiaDong::theoThuTuNhap(this, QStringLiteral("PHKNXCTID"));
    // Edits stay in the model until a submit is asked for, so the cells written while pricing do
    // not each reach the database.
    setEditStrategy(OnManualSubmit);
}

TamNoKhachModel::~TamNoKhachModel()
{
    delete m_vtpt;
}

bool TamNoKhachModel::capNhatThanhTien(int row, double soLuong, float giam)
{
    // Rounds to the nearest whole amount, halves upward: 1250.5 becomes 1251 and 1250.4 becomes
    // 1250.
    const double donGia = std::floor(o(row, cGiaBan).toDouble() + 0.5);
    const GiaDong::SoTien t = GiaDong::tinhTienVua(donGia, soLuong, double(giam), o(row, cVat).toDouble());
    if (!t.vua)
        return GiaDong::baoDongKhongVua(GiaDong::tenLuoi(this), row, o(row, cVtpt), GiaDong::tienQuaLon(soLuong));
    ghi(row, cDonGia, qint64(donGia));
    ghi(row, cTien, t.thanhTien);
    const double truoc = o(row, cTon).toDouble();
    ghi(row, cTonTruoc, truoc);
    // With 10 in stock and a quantity of 3, an issue leaves 7 and a receipt 13.
    const double sau = o(row, cNhap).toBool() ? truoc + soLuong : truoc - soLuong;
    if (sau < 0) {
        hopChu(nullptr, QMessageBox::Warning, QStringLiteral("Không đủ số hàng trong kho để xuất"),
               QStringLiteral("Số lượng hàng trong kho khô đủ để xuất cho vật tư này ")
                   + o(row, cTen).toString(),
               QMessageBox::Ok);
    } else {
        ghi(row, cTonSau, sau);
    }
    ghi(row, cGiaTriTruoc, o(row, cGia2).toDouble() * truoc);
    ghi(row, cGiaTriSau, o(row, cGia1).toDouble() * o(row, cTonSau).toDouble());
    emit thanhTienThayDoi(static_cast<int>(t.thanhTien));
    return true;
}

bool TamNoKhachModel::setData(const QModelIndex &idx, const QVariant &value, int role)
{
    // Only a part code triggers pricing here; a value written to another column is stored as it
    // is, and the caller has to run capNhatThanhTien itself.
    if (role == Qt::EditRole && idx.isValid() && idx.column() == cVtpt) {
        const int r = idx.row();
        if (!m_vtpt->loadTheoKho(value.toString()))
            return false;
        // These cells come first because pricing reads the sale price and stock back from the row.
        ghi(r, cTen, m_vtpt->TEN_VTPT.get());
        ghi(r, cDvt, m_vtpt->TEN_DVT.get());
        ghi(r, cGiaBan, m_vtpt->DON_GIA_BAN.get());
        ghi(r, cTon, static_cast<double>(m_vtpt->getSlTonHT()));
        capNhatThanhTien(r, o(r, cSoLuong).toDouble(), 0);
    }
    return QSqlTableModel::setData(idx, value, role);
}

Qt::ItemFlags TamNoKhachModel::flags(const QModelIndex &idx) const
{
    // The part code and VAT are the only cells a view can edit; the rest lack ItemIsEnabled.
    if (idx.column() == cVtpt || idx.column() == cVat)
        return Qt::ItemIsEnabled | Qt::ItemIsEditable;
    return Qt::ItemIsEditable;
}

// Sums the stored values of the amount column, not their display text; an empty grid gives 0.
qint64 TamNoKhachModel::tinhTongTienHang() const
{
    qint64 tong = 0;
    const int soDong = rowCount();
    for (int r = 0; r < soDong; ++r)
        tong += QSqlTableModel::data(oLuoi(this, r, cTien), Qt::EditRole).toLongLong();
    return tong;
}
