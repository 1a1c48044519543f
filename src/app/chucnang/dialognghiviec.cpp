/*
 * Asks for the first day off, a reason and a note, with today proposed as the day, and passes them
 * to NhanVien::nghiViec on OK. The employee is not read beforehand; only the id is handed over.
 */
#include "dialognghiviec.h"
#include "baoloi.h"
#include "ui_dialognghiviec.h"
#include "chuoitab.h"

#include <QDebug>
#include <QMessageBox>

DialogNghiviec::DialogNghiviec(const QString &nhanVienId, QWidget *parent)
    : QDialog(parent), ui(new Ui::DialogNghiviec), m_nhanVienId(nhanVienId)
{
    ui->setupUi(this);
    ChuoiTab::datChoPhieu(this);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    ui->dateEditNgayBatDauNghi->setDate(QDate::currentDate());
}

DialogNghiviec::~DialogNghiviec() = default;

void DialogNghiviec::on_buttonBox_accepted()
{
    if (!m_nhanVien.nghiViec(m_nhanVienId, ui->dateEditNgayBatDauNghi->date(),
                             ui->plainTextEditlyDo->toPlainText(), ui->lineEditGhiChu->text())) {
        const QString text = chuLoi(QStringLiteral("Co loi xay ra không thể cập nhật nghi việc: "), m_nhanVien.loi);
        qDebug() << text;
        QMessageBox hop(QMessageBox::Warning, windowTitle(), text, QMessageBox::Ok, this);
        // Error text can contain characters that look like markup. With the default automatic
        // format the box might render them instead of showing them.
        hop.setTextFormat(Qt::PlainText);
        hop.exec();
        return;
    }
    accept();
    emit finished(0);
}
