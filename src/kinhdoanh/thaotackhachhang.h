#ifndef THAOTACKHACHHANG_H
#define THAOTACKHACHHANG_H
#include <QString>

class KhachHang;
class QAction;
class QMenu;
class QHeaderView;
class QSqlRecord;
class QWidget;

// The row commands that the customer contact list and the service customer register share.
// Each takes the list model's record of the chosen row (columns KHID, TEN, IS_DA_DUYET).
namespace ThaoTacKhachHang {

// "Sửa": refuses an approved customer, else runs the sales customer dialog; true when it
// ended Accepted (the list then runs its query again).
bool sua(QWidget *parent, const QSqlRecord &dong);
// "Xóa": refuses an approved customer, asks, deletes the KHACH_HANG row only; true when
// the row was deleted. A refused delete shows the database's reason.
bool xoa(QWidget *parent, KhachHang *kh, const QSqlRecord &dong);

// The header layout both lists keep under BTXUCGEOSTATE / FTXUCSTATE.
void napBoCuc(QHeaderView *h);
void luuBoCuc(QHeaderView *h);

// "Tạo báo giá": asks, writes a contact record "Báo giá" of kh dated today and runs a new
// quotation on it (parent as the dialog's parent). True when the quotation was saved; the
// customer's latest contact date is then today.
bool taoBaoGia(QWidget *parent, KhachHang *kh);
// Runs a new quotation of kh on the contact tiepXucId; true when it was saved.
bool moBaoGiaMoi(QWidget *parent, const QString &tiepXucId, KhachHang *kh);
// Runs the stored quotation baoGiaId.
void moBaoGia(QWidget *parent, const QString &baoGiaId);
// "Tạo hợp đồng": runs a new price proposal of the customer khid, without a quotation.
void moDeNghiMoi(QWidget *parent, const QString &khid);

// The row menu of both customer lists: "Tạo báo giá", "Tạo hợp đồng", "Sửa", "Xóa".
QMenu *taoMenuDong(QWidget *parent, QAction **taoBaoGia, QAction **taoHopDong, QAction **sua,
                   QAction **xoa);

} // namespace ThaoTacKhachHang

#endif
