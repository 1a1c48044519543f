#ifndef BAOLOI_H
#define BAOLOI_H

#include <QMessageBox>
#include <QString>

class QSqlError;

// The boxes below show their text as typed (plain text): a name or a server text holding "<b>"
// is never read as formatting.

// Reports a failure to the user and to the warning output, and returns false, so a call
// site reads `if (!ok) return baoLoi(...);`.
// The statement goes to the warning output only; it must never carry a password.
bool baoLoi(QWidget *parent, const QString &title, const QString &text);
// As above for a failed database operation: text, then (when themLoiDriver is set) why and
// the server's text as chuLoiCsdl gives them, then what became of a lost connection.
bool baoLoiCsdl(QWidget *parent, const QString &title, const QString &text, const QSqlError &err,
                const QString &statement = QString(), bool themLoiDriver = true);

// The text of a message about a failed database operation: the caller's text as given, then
// why in Vietnamese (a code already stored, a row still in use elsewhere, a lost connection,
// else a refusal), then ghiChu (what to do, when there is something), then the server's own
// text for support. An empty caller text leaves the rest, for a record's last failure.
QString chuLoiCsdl(const QString &chu, const QSqlError &err, const QString &ghiChu = QString());
// Why and the server's text alone: what a record keeps as its last failure.
inline QString loiCsdl(const QSqlError &err) { return chuLoiCsdl(QString(), err); }
// The same with the failure a record kept (its reason and server text, or any text of its
// own) after the caller's text, on a line of its own.
QString chuLoi(const QString &chu, const QString &loi);

// What every list says when its read failed: loi, why and what became of the connection.
void baoLoiDanhSach(QWidget *parent, const QString &loi);

// An information box (OK) over text that may hold what the user typed.
void thongTin(QWidget *parent, const QString &title, const QString &text);
// Any message box over such text, as QMessageBox's own functions build it; the button pressed.
QMessageBox::StandardButton hopChu(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                                   const QString &text,
                                   QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                   QMessageBox::StandardButton macDinh = QMessageBox::NoButton);

#endif
