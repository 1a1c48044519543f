#ifndef HOANTATPHIEU_H
#define HOANTATPHIEU_H

class QSqlQueryModel;
class QString;
class QWidget;

// The dialogs that stand in front of completing a repair order or a parts sale.
namespace HoanTatPhieu {

// The "Chưa lưu phiếu" warning when the form still holds unsaved changes; true when shown.
bool tuChoiChuaLuu(QWidget *parent, bool coThayDoi);
// The modal list "Hàng hóa chưa xuất" of the lines that keep the document open.
void hienHangChuaXuat(QWidget *parent, QSqlQueryModel *model);

// The condition a completion (hoanTat) or its undo adds to its UPDATE, so that it changes only
// a document that is not yet as asked; the caller checks the count.
QString dieuKienDoi(bool hoanTat);
// Why that completion or undo of the document matched no row: it was deleted, or someone
// else completed it (when, as stored) or reopened it first.
QString lyDoKhongDoi(const QString &bang, const QString &cotKhoa, const QString &khoa, bool hoanTat);
// Inside a save of a document its editor opened not completed: false with the message when the
// stored one, read with a lock, was completed since.
bool kiemTraChuaHoanTat(const QString &bang, const QString &cotKhoa, const QString &khoa, QString *loi);

} // namespace HoanTatPhieu

#endif
