/*
 * Passes the return date, preset to today, and the reason to BaoHiem. If that fails, a message is
 * shown and the dialog is not accepted.
 */
#include "dialogtraso.h"
#include "ui_dialogtraso.h"

#include "baohiem.h"

#include <QMessageBox>

DialogTraSo::DialogTraSo(const QString &nhanVienId, QWidget *parent)
    : QDialog(parent), ui(new Ui::DialogTraSo), m_nhanVienId(nhanVienId)
{
    ui->setupUi(this);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    ui->dateEditNgayTra->setDate(QDate::currentDate());
}

DialogTraSo::~DialogTraSo() = default;

void DialogTraSo::on_buttonBox_accepted()
{
    BaoHiem baoHiem;
    if (!baoHiem.traSoBHXH(ui->dateEditNgayTra->date().toString(QStringLiteral("yyyy-M-d")), ui->lineEditLyDo->text(),
                           m_nhanVienId)) {
        QMessageBox hop;
        hop.setText(QStringLiteral("Khong the tra so BHXH, xin kiem tra lai ket noi, or co so du lieu. "));
        hop.exec();
        return;
    }
    accept();
    // accept() has already emitted finished with 1, so a listener gets the signal a second time,
    // now with 0.
    emit finished(0);
}
