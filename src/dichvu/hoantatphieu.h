#ifndef HOANTATPHIEU_H
#define HOANTATPHIEU_H

#include <QVariantList>
#include <QStringList>
#include <functional>

class QSqlQueryModel;
class QString;
class QWidget;

// The dialogs that stand in front of completing a repair order or a parts sale.
namespace HoanTatPhieu {

// The "Chưa lưu phiếu" warning when the form still holds unsaved changes; true when shown.
bool tuChoiChuaLuu(QWidget *parent, bool coThayDoi);
// The modal list "Hàng hóa chưa xuất" of the lines that keep the document open.
void hienHangChuaXuat(QWidget *parent, QSqlQueryModel *model);
// Reads the lines not yet issued (sql, its values bound in order) into model, every row fetched;
// true when there are some. A read that cannot run lets nothing through: true, no rows.
bool docHangChuaXuat(QSqlQueryModel *model, const QString &sql, const QVariantList &giaTri);

// The condition a completion (hoanTat) or its undo adds to its UPDATE, so that it changes only
// a document that is not yet as asked; the caller checks the count.
QString dieuKienDoi(bool hoanTat);
// Why that completion or undo of the document matched no row: it was deleted, or someone
// else completed it (when, as stored: the day alone where luuGio is false, as a parts sale
// stores it) or reopened it first.
QString lyDoKhongDoi(const QString &bang, const QString &cotKhoa, const QString &khoa, bool hoanTat, bool luuGio);
// Inside a save of a document its editor opened not completed: false with the message when the
// stored one, read with a lock, was completed since (its time shown as for lyDoKhongDoi).
bool kiemTraChuaHoanTat(const QString &bang, const QString &cotKhoa, const QString &khoa, bool luuGio,
                        QString *loi);

// A completion whose question was open a while: in one transaction (run again after a
// deadlock) the document's row read with a lock, then what keeps it open read again with locks
// (chuaXuat: statements with a VTPTID column, each binding the key once), and only when nothing
// does, ghi (the completing UPDATE). A part found refuses it, naming the parts. False with the
// reason in *loi.
bool hoanTatNeuDaXuatHet(const QString &bang, const QString &cotKhoa, const QString &khoa,
                         const QStringList &chuaXuat, const std::function<bool(QString *loi)> &ghi, QString *loi);

} // namespace HoanTatPhieu

#endif
