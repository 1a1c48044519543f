/*
 * Stores a new broker from the form's fields. The buttons' accepted signal reaches
 * on_buttonBox_accepted through its name, which setupUi connects, so renaming the slot or the
 * button box cuts the link. A failure at either step reports the error and leaves the dialog open
 * with the input intact.
 */
#include "kd_capnhatupdatemoigioi.h"
#include "ui_kd_capnhatupdatemoigioi.h"
#include "chuoitab.h"

#include "baoloi.h"
#include "common.h"

KD_CapNhatUpdateMoiGioi::KD_CapNhatUpdateMoiGioi(QWidget *parent)
    : QDialog(parent), ui(new Ui::KD_CapNhatUpdateMoiGioi)
{
    ui->setupUi(this);
    ChuoiTab::datChoPhieu(this);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// Defined here because unique_ptr needs the complete Ui class, which only the generated header
// provides.
KD_CapNhatUpdateMoiGioi::~KD_CapNhatUpdateMoiGioi() = default;

void KD_CapNhatUpdateMoiGioi::on_buttonBox_accepted()
{
    // A fresh code for every attempt.
    const QString ma = common::getIndex(m_banGhi.tableName(), QStringLiteral("MG"), m_banGhi.primaryKeyName(), false);
    // Without a code nothing is inserted.
    if (ma.isEmpty())
        return void(baoLoi(this, QStringLiteral("Error"), chuLoi(QStringLiteral("Khong the them moi "), common::lastError())));
    m_banGhi.HOAHONGCHOMOIGIOIID = ma;
    m_banGhi.TEN = ui->lineEditTen->text();
    m_banGhi.TEL = ui->lineEditTEL->text();
    m_banGhi.DIA_CHI = ui->textEditDiaCHi->toPlainText();
    m_banGhi.SO_CMND = ui->lineEditSoCMND->text();
    m_banGhi.NOI_CAP = ui->lineEditNoiCap->text();
    m_banGhi.NGAY_CAP = ui->dateEditNgayCap->nullDate();
    if (!m_banGhi.insert())
        return void(baoLoi(this, QStringLiteral("Error"), chuLoi(QStringLiteral("Khong the them moi "), m_banGhi.thongBaoLoi)));
    accept();
}
