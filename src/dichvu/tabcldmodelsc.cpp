/*
 * Runs the quotation's labour pricing on repair orders, with m_giuDonGia set so that quantity and
 * discount edits use the unit price already on the line.
 */
#include "tabcldmodelsc.h"

namespace {

const QStringList TIEU_DE = {"Phiếu SC ID", "Mã tự tăng", "Mã SC", "Mã công", "Tên công", "Đơn vị tính",
                             "Đơn giá", "Số lượng", "VAT", "Tổ SC", "Giảm(%)", "Thành tiền", "Số tiền giảm",
                             "Tên KTV", "Giá vốn", "Thành tiền đối tác", "Tên đối tác"};
const int cTenKtv = 13;

} // namespace

TabCldModelSC::TabCldModelSC(QObject *parent) : TabCldModelBG(TIEU_DE, parent) { m_giuDonGia = true; }

Qt::ItemFlags TabCldModelSC::flags(const QModelIndex &idx) const
{
    // The base would leave column 13 disabled, so it is answered here first.
    if (idx.column() == cTenKtv)
        return Qt::ItemIsEnabled | Qt::ItemIsEditable;
    return TabCldModelBG::flags(idx);
}
