/*
 * Holds an invoice's lines in memory under manual submit and keeps the amount with tax in step
 * with the amount before tax. Edits to other columns or roles go straight to the table model.
 */
#include "hoadonxuatctmodel.h"

#include "common.h"

#include <QDebug>
#include <cmath>

HoaDonXuatCTModel::HoaDonXuatCTModel(QObject *parent) : MoHinhBang(parent, QSqlDatabase::database())
{
    setTable(QStringLiteral("HOA_DON_XUAT_CHI_TIET"));
    setEditStrategy(QSqlTableModel::OnManualSubmit);
}

double HoaDonXuatCTModel::coThue(double truocThue, double vat)
{
    // Scaling by 1e7 before the floor keeps seven decimals: 12345 at 8 percent gives 13332.6.
    return std::floor((truocThue + truocThue * vat / 100) * 1e7 + 0.5) / 1e7;
}

bool HoaDonXuatCTModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || index.column() != cThanhTien)
        return QSqlTableModel::setData(index, value, role);
    const double x = value.toDouble();
    // Both writes call the base class directly, so they do not come back into this override. The
    // rate is the one in force at the moment of the edit.
    const bool ok = QSqlTableModel::setData(index.sibling(index.row(), cCoThue),
                                            coThue(x, Common::thamSo.vat.get().toDouble()), Qt::EditRole);
    qDebug() << "set gia co thue " << ok;
    return QSqlTableModel::setData(index, value, role);
}

QVariant HoaDonXuatCTModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole) {
        switch (section) {
        case cHinhThuc: return QStringLiteral("Hình thức TT");
        case cMoTa: return QStringLiteral("Mô tả");
        case cSoLuong: return QStringLiteral("Số lượng");
        case cDonGia: return QStringLiteral("Đơn giá");
        case cThanhTien: return QStringLiteral("Thành tiền");
        default: break;
        }
    }
    return QSqlTableModel::headerData(section, orientation, role);
}
