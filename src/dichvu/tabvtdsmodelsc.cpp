/*
 * Fits the material lines to the repair order's wider table. It gives the base its own column
 * positions and the row's discount, so quantity edits are priced by the inherited code, and it
 * adds a check box column and a lock on certain rows.
 */
#include "tabvtdsmodelsc.h"

#include <QDebug>
#include <QSqlRecord>

namespace {

const QStringList TIEU_DE = {"Phiếu SCVTĐSID", "Nhóm", "Phiếu SCID", "ĐVTID", "Mã phụ tùng", "Tên phụ tùng",
                             "Đơn vị tính", "Số lượng", "Vị trí kho", "Là tạm xuất", "Is no khách",
                             "Ngày tạm xuất", "Số lượng tồn", "Đơn giá", "VAT", "Thành tiền", "Giá vốn", "Là vtđ",
                             "Số lượng thực xuất"};
enum { cNhom = 1, cVtpt = 4, cSoLuong = 7, cTamXuat = 9, cNoKhach = 10, cLaDong = 17 };

} // namespace

TabVtDSModelSC::TabVtDSModelSC(QObject *parent)
    : TabVtDSModel(TIEU_DE, Cot{3, cVtpt, 5, 6, cSoLuong, 13, 15, 16}, parent)
{
}

// Read by field name, since the discount has no position in Cot. An empty field gives 0, which
// means no discount.
float TabVtDSModelSC::giamDong(int row) const { return record(row).value(QStringLiteral("GIAM_GIA")).toFloat(); }

QVariant TabVtDSModelSC::data(const QModelIndex &idx, int role) const
{
    if (role == Qt::CheckStateRole && idx.column() == cLaDong)
        return o(idx.row(), cLaDong).toBool() ? Qt::Checked : Qt::Unchecked;
    return TabVtDSModel::data(idx, role);
}

bool TabVtDSModelSC::setData(const QModelIndex &idx, const QVariant &value, int role)
{
    if (role == Qt::CheckStateRole && idx.column() == cLaDong) {
        qDebug() << value;
        // A check box sends its state under CheckStateRole, while the table stores values under
        // EditRole, so the state becomes a bool: Checked gives true, Unchecked false. The call
        // goes straight to the table, as this flag has no part in pricing.
        QSqlTableModel::setData(idx, value.toInt() == Qt::Checked, Qt::EditRole);
        return true;
    }
    return TabVtDSModel::setData(idx, value, role);
}

Qt::ItemFlags TabVtDSModelSC::flags(const QModelIndex &idx) const
{
    // Comes before the column tests, so either flag locks the whole row, the group and the check
    // box included.
    if (o(idx.row(), cTamXuat).toBool() || o(idx.row(), cNoKhach).toBool())
        return Qt::ItemIsEditable;
    switch (idx.column()) {
    case cNhom:
        return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
    case cVtpt:
    case cSoLuong:
        return Qt::ItemIsEditable | Qt::ItemIsEnabled;
    case cLaDong:
        return Qt::ItemIsEditable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;
    default:
        return Qt::ItemIsEditable;
    }
}
