#include "tabvtdsmodel.h"

#include "dqwhere.h"
#include "giadong.h"
#include "vtpt.h"

#include <QDebug>
#include <cmath>

namespace {

enum Cot { cDvtId = 2, cVtpt = 3, cTen = 4, cDvt = 5, cSoLuong = 6, cDonGia = 7, cThanhTien = 9, cGiaVon = 10 };

const char *const TIEU_DE[] = {"Mã tự tăng", "Phiếu báo giá ID", "ĐVTID", "Mã phụ tùng", "Tên phụ tùng",
                               "Đơn vị tính", "Số lượng", "Đơn giá", "VAT", "Thành tiền", "Giá vốn", "Là vtđ"};

} // namespace

TabVtDSModel::TabVtDSModel(QObject *parent) : QSqlTableModel(parent), m_vtpt(new Vtpt) {}

TabVtDSModel::~TabVtDSModel() { delete m_vtpt; }

bool TabVtDSModel::ghi(int row, int column, const QVariant &value)
{
    return QSqlTableModel::setData(index(row, column), value, Qt::EditRole);
}

qint64 TabVtDSModel::tinhTongTien() { return GiaDong::tongCot(this, cThanhTien, cGiaVon, &m_tongGiaVon); }

void TabVtDSModel::capNhatThanhTien(int row, float soLuong, float giam)
{
    if (!m_vtpt->load()) {
        qDebug() << "khong tinh tien cho vtpt";
        return;
    }
    const qint64 donGia = static_cast<qint64>(std::floor(static_cast<double>(m_vtpt->DON_GIA_BAN) + 0.5));
    ghi(row, cThanhTien, GiaDong::tinhTien(donGia, soLuong, giam).thanhTien);
    emit thanhTienThayDoi(0);
}

bool TabVtDSModel::setData(const QModelIndex &idx, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !idx.isValid() || GiaDong::KhoiPhuc::dangChay())
        return QSqlTableModel::setData(idx, value, role);
    const int r = idx.row();
    switch (idx.column()) {
    case cVtpt:
        if (!m_vtpt->load(DQWhere(m_vtpt->primaryKeyName(), QStringLiteral("="), value)))
            return false;
        ghi(r, cTen, m_vtpt->TEN_VTPT.get());
        ghi(r, cDvt, m_vtpt->TEN_DVT.get());
        ghi(r, cDvtId, m_vtpt->DVTID.get());
        ghi(r, cGiaVon, static_cast<double>(m_vtpt->DON_GIA_DL));
        ghi(r, cDonGia, static_cast<double>(m_vtpt->DON_GIA_BAN));
        capNhatThanhTien(r, QSqlTableModel::data(index(r, cSoLuong), Qt::EditRole).toFloat(), 0);
        break;
    case cSoLuong:
        m_vtpt->VTPTID = QSqlTableModel::data(index(r, cVtpt), Qt::EditRole);
        capNhatThanhTien(r, value.toFloat(), 0);
        break;
    default:
        break;
    }
    return QSqlTableModel::setData(idx, value, role);
}

QVariant TabVtDSModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0
        && section < int(sizeof TIEU_DE / sizeof *TIEU_DE))
        return tr(TIEU_DE[section]);
    return QSqlTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags TabVtDSModel::flags(const QModelIndex &idx) const
{
    if (idx.column() == cVtpt || idx.column() == cSoLuong)
        return Qt::ItemIsEnabled | Qt::ItemIsEditable;
    return Qt::ItemIsEditable;
}
