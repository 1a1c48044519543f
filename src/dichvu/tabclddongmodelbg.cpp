#include "tabclddongmodelbg.h"

#include "dinhmuccldds.h"
#include "dqwhere.h"
#include "giadong.h"
#include "lamtron.h"
#include "masc.h"
#include "tosc.h"

#include <QDebug>

namespace {

enum Cot {
    cMaSC = 2, cToSC = 3, cDinhMuc = 4, cDienGiai = 5, cDvt = 6, cSoLuong = 7, cSoCong = 8, cDonGia = 9,
    cVat = 10, cGiam = 11, cThanhTien = 12, cGiaVon = 13, cTienGiam = 14, cTienDoiTac = 15, cTenDoiTac = 16
};

const char *const TIEU_DE[] = {"Mã tự tăng", "Phiếu báo giá ID", "Mã SC", "Tổ SC", "Định mức SC", "Tên định mức",
                               "Đơn vị tính", "Số lượng", "Số công", "Đơn giá", "VAT", "Giảm(%)", "Thành tiền",
                               "Giá vốn", "Số tiền giảm", "Thành tiền đối tác", "Tên đối tác", "Là vtđ"};

} // namespace

TabCldDongModelBG::TabCldDongModelBG(QObject *parent)
    : QSqlTableModel(parent), m_maSC(new MaSC), m_dinhMuc(new DinhMucCldDS), m_toSC(new ToSC)
{
}

TabCldDongModelBG::~TabCldDongModelBG()
{
    delete m_maSC;
    delete m_dinhMuc;
    delete m_toSC;
}

QVariant TabCldDongModelBG::o(int row, int column) const
{
    return QSqlTableModel::data(index(row, column), Qt::EditRole);
}

bool TabCldDongModelBG::ghi(int row, int column, const QVariant &value)
{
    return QSqlTableModel::setData(index(row, column), value, Qt::EditRole);
}

void TabCldDongModelBG::datKhoa(int row, bool maSC, bool toSC, bool dinhMuc)
{
    if (maSC)
        m_maSC->MASCID = o(row, cMaSC);
    if (toSC)
        m_toSC->TOSUACHUAID = o(row, cToSC);
    if (dinhMuc)
        m_dinhMuc->DINHMUCDONGSONID = o(row, cDinhMuc);
}

void TabCldDongModelBG::ghiGiaVon(int row, double n)
{
    ghi(row, cGiaVon, lamTron(static_cast<double>(layDonGiaKTV()) * n, 0));
}

qint64 TabCldDongModelBG::tinhTongTien() { return GiaDong::tongCot(this, cThanhTien, cGiaVon, &m_tongGiaVon); }

qint64 TabCldDongModelBG::layDonGiaKTV() { return m_toSC->donGiaKtv(m_toSC->TOSUACHUAID.get().toString()); }

void TabCldDongModelBG::capNhatThanhTien(int row, float soLuong, float giam)
{
    if (!m_maSC->load()) {
        qDebug() << "khong tinh tien cho vtpt";
        return;
    }
    const qint64 donGia = o(row, cDonGia).toLongLong();
    const GiaDong::SoTien t = GiaDong::tinhTien(donGia, soLuong, giam);
    ghi(row, cDonGia, donGia);
    ghi(row, cThanhTien, t.thanhTien);
    ghi(row, cTienGiam, t.giam);
    ghi(row, cTienDoiTac, static_cast<bool>(m_maSC->THEO_GIA_BAN) ? qint64(0) : t.giam);
    ghi(row, cTenDoiTac, m_maSC->TEN_DOI_TAC.get());
    emit thanhTienThayDoi(static_cast<int>(t.thanhTien));
}

bool TabCldDongModelBG::setData(const QModelIndex &idx, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !idx.isValid() || GiaDong::KhoiPhuc::dangChay())
        return QSqlTableModel::setData(idx, value, role);
    const int r = idx.row();
    const float q = o(r, cSoLuong).toFloat();
    switch (idx.column()) {
    case cMaSC:
        if (!m_maSC->load(DQWhere(m_maSC->primaryKeyName(), QStringLiteral("="), value)))
            return false;
        datKhoa(r, false, true, true);
        capNhatThanhTien(r, q, o(r, cGiam).toFloat());
        break;
    case cToSC:
        if (!m_toSC->load(DQWhere(m_toSC->primaryKeyName(), QStringLiteral("="), value)))
            break;
        datKhoa(r, true, false, true);
        ghiGiaVon(r, q);
        capNhatThanhTien(r, q, o(r, cGiam).toFloat());
        break;
    case cDinhMuc: {
        if (!m_dinhMuc->load(DQWhere(m_dinhMuc->primaryKeyName(), QStringLiteral("="), value)))
            return false;
        datKhoa(r, true, true, false);
        const float soCong = m_dinhMuc->SO_LUONG_MAC_DINH;
        ghi(r, cDienGiai, m_dinhMuc->DIEN_GIAI.get());
        ghi(r, cDvt, m_dinhMuc->TEN_DVT.get());
        ghi(r, cSoCong, static_cast<double>(soCong));
        ghiGiaVon(r, soCong);
        capNhatThanhTien(r, q, o(r, cGiam).toFloat());
        break;
    }
    case cSoLuong:
        datKhoa(r, true, true, true);
        capNhatThanhTien(r, value.toFloat(), o(r, cGiam).toFloat());
        break;
    case cSoCong:
        datKhoa(r, false, true, false);
        ghiGiaVon(r, value.toDouble());
        emit thanhTienThayDoi(0);
        break;
    case cDonGia: {
        m_maSC->MASCID = o(r, cMaSC);
        if (!m_maSC->load()) {
            qDebug() << "khong tinh tien cho vtpt";
            return QSqlTableModel::setData(idx, value, role);
        }
        const bool ok = QSqlTableModel::setData(idx, value, role);
        capNhatThanhTien(r, o(r, cSoLuong).toFloat(), o(r, cGiam).toFloat());
        return ok;
    }
    case cGiam: {
        bool ok = false;
        const double d = value.toDouble(&ok);
        m_maSC->MASCID = o(r, cMaSC);
        const bool theoGiaBan = m_maSC->load() && static_cast<bool>(m_maSC->THEO_GIA_BAN);
        if (!ok || !GiaDong::giamHopLe(d, theoGiaBan))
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

QVariant TabCldDongModelBG::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0
        && section < int(sizeof TIEU_DE / sizeof *TIEU_DE))
        return QString::fromUtf8(TIEU_DE[section]);
    return QSqlTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags TabCldDongModelBG::flags(const QModelIndex &idx) const
{
    const Qt::ItemFlags bat = Qt::ItemIsEnabled | Qt::ItemIsEditable;
    const int c = idx.column();
    if (c == cDienGiai || c == cDvt)
        return o(idx.row(), cDinhMuc).toString().isEmpty() ? bat : Qt::ItemFlags(Qt::ItemIsEditable);
    if ((c >= cMaSC && c <= cGiam) && c != cDienGiai && c != cDvt)
        return bat;
    return Qt::ItemIsEditable;
}
