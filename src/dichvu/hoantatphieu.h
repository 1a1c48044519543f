#ifndef HOANTATPHIEU_H
#define HOANTATPHIEU_H

class QSqlQueryModel;
class QWidget;

// The dialogs that stand in front of completing a repair order or a parts sale.
namespace HoanTatPhieu {

// The "Chưa lưu phiếu" warning when the form still holds unsaved changes; true when shown.
bool tuChoiChuaLuu(QWidget *parent, bool coThayDoi);
// The modal list "Hàng hóa chưa xuất" of the lines that keep the document open.
void hienHangChuaXuat(QWidget *parent, QSqlQueryModel *model);

} // namespace HoanTatPhieu

#endif
