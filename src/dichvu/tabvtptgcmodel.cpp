#include "tabvtptgcmodel.h"

#include "dqwhere.h"
#include "giadong.h"
#include "masc.h"
#include "vtpt.h"

#include <QMessageBox>
#include <cmath>

namespace {

enum Cot {
    cPhieu = 0, cMaSC = 1, cVtpt = 2, cTen = 3, cDvt = 4, cSoLuong = 5, cDonGia = 6, cGiam = 7,
    cThanhTien = 8, cTienGiam = 9, cGiaVon = 12, cTienDoiTac = 18, cTenDoiTac = 19,
    cTheoGiaBan = 20, cHeSo = 21, cGiaBan = 22, cGiaDL = 23
};

const char *const TIEU_DE[] = {"Phiếu bgid", "Mã SC", "Mã phụ tùng", "Tên phụ tùng", "ĐVT", "Số lượng",
                               "Đơn giá", "Giảm giá", "Thành tiền", "Thành tiền giảm", "Thành tiền vat", "VAT",
                               "Giá vốn", "Số lượng thực xuất", "Tạm xuất", "Là vtpt", "Là vtđ", "Là vts",
                               "Thành tiền đối tác", "Tên đối tác"};

void baoLoiLay(const QString &loi)
{
    QMessageBox::warning(nullptr, QStringLiteral("Lỗi lấy dữ liệu "), QStringLiteral("Kiểm tra lỗi ") + loi,
                         QMessageBox::Ok);
}

} // namespace

TabVTPTGCModel::TabVTPTGCModel(QObject *parent)
    : QSqlTableModel(parent), m_maSC(new MaSC), m_vtpt(new Vtpt)
{
}

TabVTPTGCModel::~TabVTPTGCModel()
{
    delete m_maSC;
    delete m_vtpt;
}

QVariant TabVTPTGCModel::o(int row, int column) const { return QSqlTableModel::data(index(row, column), Qt::EditRole); }

bool TabVTPTGCModel::ghi(int row, int column, const QVariant &value)
{
    return QSqlTableModel::setData(index(row, column), value, Qt::EditRole);
}

qint64 TabVTPTGCModel::tinhTongTien() { return GiaDong::tongCot(this, cThanhTien, cGiaVon, &m_tongGiaVon); }

void TabVTPTGCModel::capNhatThanhTien(int row, float soLuong, float giam)
{
    const bool theoGiaBan = o(row, cTheoGiaBan).toBool();
    const float heSo = o(row, cHeSo).toFloat();
    const float gia = theoGiaBan ? o(row, cGiaBan).toFloat() : o(row, cGiaDL).toFloat();
    const qint64 donGia = static_cast<qint64>(std::floor(gia * heSo + 0.5f));
    const GiaDong::SoTien t = GiaDong::tinhTien(donGia, soLuong, giam);
    ghi(row, cDonGia, donGia);
    ghi(row, cThanhTien, t.thanhTien);
    ghi(row, cTienGiam, t.giam);
    ghi(row, cTienDoiTac, theoGiaBan ? qint64(0) : t.thanhTien);
    emit thanhTienThayDoi(static_cast<int>(t.thanhTien));
}

bool TabVTPTGCModel::setData(const QModelIndex &idx, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !idx.isValid() || GiaDong::KhoiPhuc::dangChay())
        return QSqlTableModel::setData(idx, value, role);
    const int r = idx.row();
    switch (idx.column()) {
    case cMaSC:
        if (!m_maSC->loadTheoId(value.toString())) {
            baoLoiLay(m_maSC->thongBaoLoi);
            return false;
        }
        ghi(r, cTheoGiaBan, static_cast<bool>(m_maSC->THEO_GIA_BAN));
        ghi(r, cTenDoiTac, m_maSC->TEN_DOI_TAC.get());
        ghi(r, cHeSo, static_cast<double>(static_cast<float>(m_maSC->HE_SO_TINH_GIA_VT)));
        capNhatThanhTien(r, o(r, cSoLuong).toFloat(), o(r, cGiam).toFloat());
        break;
    case cVtpt:
        if (!m_vtpt->load(DQWhere(m_vtpt->primaryKeyName(), QStringLiteral("="), value))) {
            baoLoiLay(m_vtpt->thongBaoLoi);
            return false;
        }
        ghi(r, cTen, m_vtpt->TEN_VTPT.get());
        ghi(r, cDvt, m_vtpt->TEN_DVT.get());
        ghi(r, cGiaBan, static_cast<double>(m_vtpt->DON_GIA_BAN));
        ghi(r, cGiaDL, static_cast<double>(m_vtpt->DON_GIA_DL));
        capNhatThanhTien(r, o(r, cSoLuong).toFloat(), o(r, cGiam).toFloat());
        break;
    case cSoLuong:
        capNhatThanhTien(r, value.toFloat(), o(r, cGiam).toFloat());
        break;
    case cGiam: {
        bool ok = false;
        const double d = value.toDouble(&ok);
        if (!ok || !GiaDong::giamHopLe(d, o(r, cTheoGiaBan).toBool()))
            return false;
        capNhatThanhTien(r, o(r, cSoLuong).toFloat(), value.toFloat());
        break;
    }
    default:
        break;
    }
    return QSqlTableModel::setData(idx, value, role);
}

QVariant TabVTPTGCModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0
        && section < int(sizeof TIEU_DE / sizeof *TIEU_DE))
        return QString::fromUtf8(TIEU_DE[section]);
    return QSqlTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags TabVTPTGCModel::flags(const QModelIndex &idx) const
{
    switch (idx.column()) {
    case cMaSC:
    case cVtpt:
    case cSoLuong:
    case cGiam:
        return Qt::ItemIsEnabled | Qt::ItemIsEditable;
    default:
        return Qt::ItemIsEditable;
    }
}
