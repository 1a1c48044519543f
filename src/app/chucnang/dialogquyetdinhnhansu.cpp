/*
 * Records a personnel decision for one employee. When the user ticks the resignation box, a
 * DialogNghiviec for the same employee runs first, and its closing signals settle whether the tick
 * stays. The button then copies the form, tick included, into the QuyetDinh and stores it through
 * themMoi(). Success is announced with finished(0), which by itself does not close this dialog.
 */
#include "dialogquyetdinhnhansu.h"
#include "ui_dialogquyetdinhnhansu.h"
#include "chuoitab.h"

#include "dialognghiviec.h"
#include "quyetdinh.h"

#include <QMessageBox>

DialogQuyetDinhNhanSu::DialogQuyetDinhNhanSu(const QString &nhanVienId, QWidget *parent)
    : QDialog(parent), ui(new Ui::DialogQuyetDinhNhanSu), m_quyetDinh(new QuyetDinh), m_nhanVienId(nhanVienId)
{
    ui->setupUi(this);
    ChuoiTab::datChoPhieu(this);
    ui->dateEditNgayVoHL->setDate(QDate::currentDate());
}

DialogQuyetDinhNhanSu::~DialogQuyetDinhNhanSu() = default;

void DialogQuyetDinhNhanSu::setNghiViec(bool nghiViec)
{
    // setChecked does not emit clicked, so presetting the tick does not open the resignation
    // dialog.
    ui->checkBoxNghiViec->setChecked(nghiViec);
}

void DialogQuyetDinhNhanSu::on_pushButton_clicked()
{
    QuyetDinh &qd = *m_quyetDinh;
    // These fields are rewritten on each press, so a retry after a failure sends what the form
    // holds now.
    qd.nhanVienId = m_nhanVienId;
    qd.hinhThuc = ui->comboBoxHinhThuc->currentText();
    qd.cacQuyetDinhId = ui->lineEditQDSo->text();
    qd.lyDo = ui->textEditNoiDung->toPlainText();
    // This format writes no leading zeros: March is 3, not 03.
    qd.ngayCoHieuLuc = ui->dateEditNgayVoHL->date().toString(QStringLiteral("yyyy-M-d"));
    qd.nghiViec = ui->checkBoxNghiViec->isChecked();
    if (!qd.themMoi()) {
        QMessageBox::warning(this, QStringLiteral("LOi"), QStringLiteral("Khong the tao quyet dinh xin thu lai sau"));
        return;
    }
    emit finished(0);
}

void DialogQuyetDinhNhanSu::on_checkBoxNghiViec_clicked(bool checked)
{
    if (!checked)
        return;
    auto *dlg = new DialogNghiviec(m_nhanVienId, nullptr);
    dlg->setAttribute(Qt::WA_DeleteOnClose);
    m_dialogNghiViec = dlg;
    connect(dlg, &QDialog::finished, this, &DialogQuyetDinhNhanSu::khi_NhanTinHieuKetThucThanhCong);
    connect(dlg, &QDialog::rejected, this, &DialogQuyetDinhNhanSu::khi_huyThaoTacNghiViec);
    // exec() blocks until the dialog closes and, with WA_DeleteOnClose set, deletes it, so dlg
    // must not be used after this.
    dlg->exec();
}

void DialogQuyetDinhNhanSu::khi_NhanTinHieuKetThucThanhCong(int code)
{
    // QDialog::accept() gives code 1, which clears the tick at first; a following finished(0) with
    // an Accepted result sets it again.
    if (code == 1) {
        ui->checkBoxNghiViec->setChecked(false);
        return;
    }
    if (code != 0)
        return;
    // finished(0) also comes when the resignation dialog is cancelled; only an accepted one
    // has stored its row, whichever order the closing signals arrive in.
    auto *nguon = qobject_cast<QDialog *>(sender());
    // QDialog sets its result before emitting finished, so the result can tell the zeros apart.
    // Without a sender, as in a direct call, the tick is set.
    ui->checkBoxNghiViec->setChecked(!nguon || nguon->result() == QDialog::Accepted);
    emit finished(0);
}

void DialogQuyetDinhNhanSu::khi_huyThaoTacNghiViec()
{
    // Esc and the window's close button also end up here, since QDialog turns both into a
    // rejection.
    ui->checkBoxNghiViec->setChecked(false);
}
