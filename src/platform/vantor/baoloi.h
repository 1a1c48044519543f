#ifndef BAOLOI_H
#define BAOLOI_H

#include <QString>

class QSqlError;
class QWidget;

// The boxes below show their text as typed (plain text): a name or a server text holding "<b>"
// is never read as formatting.

// Reports a failure to the user and to the warning output, and returns false, so a call
// site reads `if (!ok) return baoLoi(...);`.
// The statement goes to the warning output only; it must never carry a password.
bool baoLoi(QWidget *parent, const QString &title, const QString &text);
// As above, with the driver's text: added to the message when themLoiDriver is set.
bool baoLoiCsdl(QWidget *parent, const QString &title, const QString &text, const QSqlError &err,
                const QString &statement = QString(), bool themLoiDriver = true);

// An information box (OK) over text that may hold what the user typed.
void thongTin(QWidget *parent, const QString &title, const QString &text);

#endif
