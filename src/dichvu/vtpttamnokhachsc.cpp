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

void VTPTTamNoKhachSC::capNhatThanhTien(int row, float soLuong, float giam)
{
    if (!GiaDong::napTheoKhoa(m_maSC, o(row, cMaSC)) || !GiaDong::napTheoKhoa(m_vtpt, o(row, cVtpt))) {
        qDebug() << "khong tinh tien cho vtpt";
        return;
    }
    const bool theoGiaBan = m_maSC->THEO_GIA_BAN.get().toBool();
    const auto goc = static_cast<qint64>(
        std::floor((theoGiaBan ? m_vtpt->DON_GIA_BAN.get() : m_vtpt->DON_GIA_DL.get()).toDouble() + 0.5));
    const auto donGia =
        static_cast<qint64>(std::floor(m_maSC->HE_SO_TINH_GIA_VT.get().toDouble() * static_cast<double>(goc) + 0.5));
    const QMap<int, qint64> t = Common::tinhTien(donGia, soLuong, giam, Common::thamSo.vat.get().toDouble());
    ghi(row, cDonGia, donGia);
    ghi(row, cTien, t.value(2));
    ghi(row, cTienGiam, t.value(1));
    emit thanhTienThayDoi(static_cast<int>(t.value(2)));
    ghi(row, cTienDoiTac, theoGiaBan ? 0 : t.value(2));
    ghi(row, cTenDoiTac, m_maSC->TEN_DOI_TAC.get());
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
        ghi(r, cVtpt, value);
        capNhatThanhTien(r, o(r, cSoLuong).toFloat(), o(r, cGiam).toFloat());
        break;
    case cMaSC:
        if (!m_maSC->loadTheoId(value.toString()))
            return GiaDong::baoLoiLay(m_maSC->thongBaoLoi), false;
        ghi(r, cMaSC, value);
        capNhatThanhTien(r, o(r, cSoLuong).toFloat(), o(r, cGiam).toFloat());
        break;
    case cSoLuong:
        capNhatThanhTien(r, value.toFloat(), o(r, cGiam).toFloat());
        break;
    case cGiam:
        if (!GiaDong::giamHopLe(m_maSC, o(r, cMaSC), value))
            return false;
        capNhatThanhTien(r, o(r, cSoLuong).toFloat(), value.toFloat());
        break;
    default:
        break;
    }
    return QSqlTableModel::setData(idx, value, role);
}

Qt::ItemFlags VTPTTamNoKhachSC::flags(const QModelIndex &idx) const
{
    const int c = idx.column();
    if (c == cMaSC || c == cVtpt || c == cGiam)
        return Qt::ItemIsEnabled | Qt::ItemIsEditable;
    return Qt::ItemIsEditable;
}

qint64 VTPTTamNoKhachSC::tinhTongTienHang() { return tongVaGiaVon(cTien, cGiaVon); }
