#ifndef BAOLOI_H
#define BAOLOI_H

#include <QString>

class QSqlError;
class QWidget;

// Reports a failure to the user and to the warning output, and returns false, so a call
// site reads `if (!ok) return baoLoi(...);`.
// The statement goes to the warning output only; it must never carry a password.
bool baoLoi(QWidget *parent, const QString &title, const QString &text);
// As above, with the driver's text: added to the message when themLoiDriver is set.
bool baoLoiCsdl(QWidget *parent, const QString &title, const QString &text, const QSqlError &err,
                const QString &statement = QString(), bool themLoiDriver = true);

#endif
