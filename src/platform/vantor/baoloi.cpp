/*
 * Turns failures into message boxes and the texts they show. A database error is first resolved to
 * its real cause, then given a reason by server code, and joined with the caller's text and a note
 * on the connection. The text builders show nothing themselves, so other code can keep their
 * result as a stored failure. The boxes all go through one function, which blocks until the user
 * answers.
 */
#include "baoloi.h"
#include "config_sqlconnect.h"

#include <QDebug>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>

QMessageBox::StandardButton hopChu(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                                   const QString &text, QMessageBox::StandardButtons buttons,
                                   QMessageBox::StandardButton macDinh)
{
    QMessageBox box(icon, title, text, buttons, parent);
    box.setTextFormat(Qt::PlainText);
    if (macDinh != QMessageBox::NoButton)
        box.setDefaultButton(macDinh);
    // exec() gives -1 when the box is closed without a button; that counts as Cancel, even when
    // Cancel was not among the buttons offered.
    if (box.exec() == -1)
        return QMessageBox::Cancel;
    return box.standardButton(box.clickedButton());
}

bool baoLoi(QWidget *parent, const QString &title, const QString &text)
{
    qWarning().noquote() << title << ":" << text;
    hopChu(parent, QMessageBox::Warning, title, text);
    return false;
}

// Writes nothing to the warning output: Common::docDanhSach logs loi itself before it calls this.
void baoLoiDanhSach(QWidget *parent, const QString &loi)
{
    hopChu(parent, QMessageBox::Warning, QStringLiteral("Danh sách"), chuLoi(QStringLiteral("Không đọc được danh sách."), loi));
}

void thongTin(QWidget *parent, const QString &title, const QString &text)
{
    hopChu(parent, QMessageBox::Information, title, text);
}

bool baoLoiCsdl(QWidget *parent, const QString &title, const QString &text, const QSqlError &err,
                const QString &statement, bool themLoiDriver)
{
    // The log gets the server's text and the statement even when themLoiDriver keeps them out of
    // the box.
    qWarning().noquote() << title << ":" << text << "|" << config_sqlconnect::loiThat(err).text().trimmed()
                         << (statement.isEmpty() ? QString() : QStringLiteral("| ") + statement);
    // Forms run their statements on the default connection.
    const QString ghiChu = config_sqlconnect::ghiChuSauLoi(
        QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false), err, statement);
    const QString hien = themLoiDriver ? chuLoiCsdl(text, err, ghiChu) : chuLoi(text, ghiChu);
    hopChu(parent, QMessageBox::Warning, title, hien);
    return false;
}

namespace {

// The server's codes are tested before the connection, and the last return takes whatever matched
// nothing, so a new code must be tested above it.
QString lyDoLoi(const QSqlError &err)
{
    const QString ma = err.nativeErrorCode();
    if (ma == QLatin1String("1062")) {
        // "Duplicate entry 'CLD.000001' for key 'PRIMARY'"
        static const QRegularExpression trung(QStringLiteral("Duplicate entry '(.*)' for key"));
        // The greedy group runs to the last "' for key", so a value holding a quote stays whole:
        // the entry 'A'B' gives A'B.
        const QRegularExpressionMatch m = trung.match(err.databaseText());
        return m.hasMatch() ? QStringLiteral("Mã đã tồn tại: %1.").arg(m.captured(1))
                            : QStringLiteral("Mã đã tồn tại.");
    }
    // A deadlock ends the save; a lock wait times out while another save still holds the rows.
    if (ma == QLatin1String("1213"))
        return QStringLiteral("Một người dùng khác đang lưu cùng hàng hóa vào lúc này. Hãy lưu lại.");
    if (ma == QLatin1String("1205"))
        return QStringLiteral("Một người dùng khác đang giữ cùng hàng hóa này (phiếu của họ chưa lưu xong). "
                              "Hãy đợi một lát rồi lưu lại.");
    // Both codes are the foreign key refusal for a row that other rows still refer to.
    if (ma == QLatin1String("1451") || ma == QLatin1String("1217"))
        return QStringLiteral("Không thể xóa hoặc sửa: dữ liệu đang được dùng ở nơi khác.");
    if (config_sqlconnect::laMatKetNoi(err) || err.type() == QSqlError::ConnectionError)
        return QStringLiteral("Mất kết nối với máy chủ cơ sở dữ liệu.");
    return QStringLiteral("Máy chủ cơ sở dữ liệu từ chối thao tác.");
}

} // namespace

// Blank parts are dropped, so no stray line break appears; the parts kept are not trimmed.
QString chuLoi(const QString &chu, const QString &loi)
{
    if (loi.trimmed().isEmpty())
        return chu;
    if (chu.trimmed().isEmpty())
        return loi;
    return chu + QLatin1Char('\n') + loi;
}

QString chuLoiCsdl(const QString &chu, const QSqlError &loiGoc, const QString &ghiChu)
{
    // Never the refusal Qt left on a connection only the program opens: the real cause.
    const QSqlError err = config_sqlconnect::loiThat(loiGoc);
    const QString may = err.text().trimmed();
    // With no error to explain, lyDoLoi would fall through to its refusal sentence, so only the
    // note is added.
    if (!err.isValid() && may.isEmpty())
        return chuLoi(chu, ghiChu);
    QString duoi = lyDoLoi(err);
    if (!ghiChu.trimmed().isEmpty())
        duoi += QLatin1Char('\n') + ghiChu;
    if (!may.isEmpty())
        duoi += QStringLiteral("\nChi tiết cho bộ phận hỗ trợ: ") + may;
    return chuLoi(chu, duoi);
}
