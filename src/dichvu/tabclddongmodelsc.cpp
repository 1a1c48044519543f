/*
 * Reuses the quotation's pricing for a table with one more column at position 1, by handing the
 * base a shift of 1 and titles in the wider order.
 */
#include "tabclddongmodelsc.h"

namespace {

const QStringList TIEU_DE = {"Mã tự tăng", "Nhóm", "Phiếu SCID", "Mã SC", "Tổ SC", "Định mức SC", "Tên định mức",
                             "Đơn vị tính", "Số lượng", "Số công", "Đơn giá", "VAT", "Giảm(%)", "Thành tiền",
                             "Giá vốn", "Số tiền giảm", "Thành tiền đối tác", "Tên đối tác", "Là vtđ"};
const int cNhom = 1;

} // namespace

TabCldDongModelSC::TabCldDongModelSC(QObject *parent) : TabCldDongModelBG(TIEU_DE, 1, parent) {}

Qt::ItemFlags TabCldDongModelSC::flags(const QModelIndex &idx) const
{
    // Tested before the base, which would see this column as 0 and lock it.
    if (idx.column() == cNhom)
        return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
    return TabCldDongModelBG::flags(idx);
}
