#include "baoloi.h"
#include "config_sqlconnect.h"

#include <QDebug>
#include <QMessageBox>
#include <QSqlDatabase>
#include <QSqlError>

namespace {
void hopVanBan(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
} // namespace

bool baoLoi(QWidget *parent, const QString &title, const QString &text)
{
    qWarning().noquote() << title << ":" << text;
    hopVanBan(parent, QMessageBox::Warning, title, text);
    return false;
}

void thongTin(QWidget *parent, const QString &title, const QString &text)
{
    hopVanBan(parent, QMessageBox::Information, title, text);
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
    hopVanBan(parent, QMessageBox::Warning, title, hien);
    return false;
}
