#include "tabcldmodelbg.h"

#include "cld.h"
#include "common.h"
#include "dqwhere.h"
#include "giadong.h"
#include "masc.h"
#include "tosc.h"

#include <QDebug>

namespace {

enum Cot {
    cMaSC = 2, cCld = 3, cTen = 4, cDvt = 5, cDonGia = 6, cSoLuong = 7, cVat = 8, cToSC = 9, cGiam = 10,
    cThanhTien = 11, cTienGiam = 12, cGiaVon = 14, cTienDoiTac = 15, cTenDoiTac = 16
};

const char *const TIEU_DE[] = {"Phiếu báo giá id", "Mã tự tăng", "Mã sc", "Mã công", "Tên công", "Đơn vị tính",
                               "Đơn giá", "Số lượng", "VAT", "Tổ SC", "Giảm(%)", "Thành tiền", "Số tiền giảm",
                               "Tên KTV", "Giá vốn", "Thành tiền đối tác", "Tên đối tác"};

} // namespace

TabCldModelBG::TabCldModelBG(QObject *parent)
    : QSqlTableModel(parent), m_maSC(new MaSC), m_cld(new Cld), m_toSC(new ToSC)
{
}

TabCldModelBG::~TabCldModelBG()
{
    delete m_maSC;
    delete m_cld;
    delete m_toSC;
}

QVariant TabCldModelBG::o(int row, int column) const { return QSqlTableModel::data(index(row, column), Qt::EditRole); }

bool TabCldModelBG::ghi(int row, int column, const QVariant &value)
{
    return QSqlTableModel::setData(index(row, column), value, Qt::EditRole);
}

void TabCldModelBG::datKhoa(int row, bool maSC, bool cld, bool toSC)
{
    if (maSC)
        m_maSC->MASCID = o(row, cMaSC);
    if (cld)
        m_cld->CONGLAODONGID = o(row, cCld);
    if (toSC)
        m_toSC->TOSUACHUAID = o(row, cToSC);
}

bool TabCldModelBG::theoGiaBan(int row)
{
    m_maSC->MASCID = o(row, cMaSC);
    return m_maSC->load() && static_cast<bool>(m_maSC->THEO_GIA_BAN);
}

qint64 TabCldModelBG::tinhTongTien() { return GiaDong::tongCot(this, cThanhTien, cGiaVon, &m_tongGiaVon); }

qint64 TabCldModelBG::layDonGiaKTV() { return m_toSC->donGiaKtv(m_toSC->TOSUACHUAID.get().toString()); }

void TabCldModelBG::capNhatThanhTien(int row, float soLuong, float giam)
{
    if (!m_maSC->load()) {
        qDebug() << "khong tinh tien cho vtpt";
        return;
    }
    const int coSo = static_cast<int>(m_maSC->MAP_TINH_GIA_CLD);
    const qint64 ktv = layDonGiaKTV();
    qint64 gia = 0;
    switch (coSo) {
    case 0: gia = ktv; break;
    case 1: gia = static_cast<qlonglong>(Common::thamSo.donGiaCongTinhKhach); break;
    case 2: gia = static_cast<qlonglong>(Common::thamSo.donGiaQEL); break;
    default: break;
    }
    // Truncated, not rounded, unlike the part lines.
    const qint64 donGia = static_cast<qint64>(static_cast<double>(static_cast<float>(m_maSC->HE_SO_TINH_GIA_CLD))
                                              * static_cast<double>(gia));
    const GiaDong::SoTien t = GiaDong::tinhTien(donGia, soLuong, giam);
    ghi(row, cDonGia, donGia);
    ghi(row, cGiaVon, static_cast<double>(static_cast<float>(soLuong * static_cast<double>(ktv))));
    ghi(row, cThanhTien, t.thanhTien);
    ghi(row, cTienGiam, t.giam);
    ghi(row, cTienDoiTac, static_cast<bool>(m_maSC->THEO_GIA_BAN) ? qint64(0) : t.giam);
    ghi(row, cTenDoiTac, m_maSC->TEN_DOI_TAC.get());
    emit thanhTienThayDoi(static_cast<int>(t.thanhTien));
}

QVariant TabCldModelBG::data(const QModelIndex &idx, int role) const { return QSqlTableModel::data(idx, role); }

bool TabCldModelBG::setData(const QModelIndex &idx, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !idx.isValid() || GiaDong::KhoiPhuc::dangChay())
        return QSqlTableModel::setData(idx, value, role);
    const int r = idx.row();
    switch (idx.column()) {
    case cMaSC:
        if (!m_maSC->load(DQWhere(m_maSC->primaryKeyName(), QStringLiteral("="), value)))
            return false;
        datKhoa(r, false, true, true);
        capNhatThanhTien(r, o(r, cSoLuong).toFloat(), o(r, cGiam).toFloat());
        ghi(r, cVat, static_cast<double>(Common::thamSo.vat));
        break;
    case cCld:
        if (!m_cld->load(DQWhere(m_cld->primaryKeyName(), QStringLiteral("="), value)))
            return false;
        datKhoa(r, true, false, true);
        ghi(r, cDvt, m_cld->TEN_DVT.get());
        ghi(r, cTen, m_cld->TEN_CONG_LD.get());
        ghi(r, cSoLuong, static_cast<double>(static_cast<float>(m_cld->SO_LUONG_MAC_DINH)));
        capNhatThanhTien(r, o(r, cSoLuong).toFloat(), o(r, cGiam).toFloat());
        break;
    case cSoLuong:
        datKhoa(r, true, true, true);
        capNhatThanhTien(r, value.toFloat(), o(r, cGiam).toFloat());
        break;
    case cToSC:
        datKhoa(r, true, true, false);
        if (m_toSC->load(DQWhere(m_toSC->primaryKeyName(), QStringLiteral("="), value)))
            capNhatThanhTien(r, o(r, cSoLuong).toFloat(), o(r, cGiam).toFloat());
        else
            m_toSC->TOSUACHUAID = value;
        break;
    case cGiam: {
        bool ok = false;
        const double d = value.toDouble(&ok);
        if (!ok || !GiaDong::giamHopLe(d, theoGiaBan(r)))
            return false;
        datKhoa(r, true, true, true);
        capNhatThanhTien(r, o(r, cSoLuong).toFloat(), value.toFloat());
        break;
    }
    default:
        break;
    }
    return QSqlTableModel::setData(idx, value, role);
}

QVariant TabCldModelBG::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0
        && section < int(sizeof TIEU_DE / sizeof *TIEU_DE))
        return QString::fromUtf8(TIEU_DE[section]);
    return QSqlTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags TabCldModelBG::flags(const QModelIndex &idx) const
{
    const Qt::ItemFlags bat = Qt::ItemIsEnabled | Qt::ItemIsEditable;
    switch (idx.column()) {
    case cMaSC:
    case cCld:
    case cSoLuong:
    case cToSC:
    case cGiam:
        return bat;
    case cTen:
    case cDvt:
        return o(idx.row(), cCld).toString().isEmpty() ? bat : Qt::ItemFlags(Qt::ItemIsEditable);
    default:
        return Qt::ItemIsEditable;
    }
}
