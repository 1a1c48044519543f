#include "baoloi.h"
#include "config_sqlconnect.h"

#include <QDebug>
#include <QMessageBox>
#include <QSqlDatabase>
#include <QSqlError>

bool baoLoi(QWidget *parent, const QString &title, const QString &text)
{
    qWarning().noquote() << title << ":" << text;
    QMessageBox::warning(parent, title, text);
    return false;
}

bool baoLoiCsdl(QWidget *parent, const QString &title, const QString &text, const QSqlError &err,
                const QString &statement, bool themLoiDriver)
{
    const QString driver = err.text().trimmed();
    qWarning().noquote() << title << ":" << text << "|" << driver
                         << (statement.isEmpty() ? QString() : QStringLiteral("| ") + statement);
    QString hien = text;
    if (themLoiDriver && !driver.isEmpty())
        hien += (hien.isEmpty() ? QString() : QStringLiteral("\n")) + driver;
    // Forms run their statements on the default connection.
    const QString ghiChu = config_sqlconnect::ghiChuSauLoi(
        QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false), err, statement);
    if (!ghiChu.isEmpty())
        hien += (hien.isEmpty() ? QString() : QStringLiteral("\n")) + ghiChu;
    QMessageBox::warning(parent, title, hien);
    return false;
}
