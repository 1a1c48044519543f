#include "kd_hdfastfill.h"

#include "common.h"
#include "ui_kd_hdfastfill.h"

#include "hddngb.h"

KD_HDFastFill::KD_HDFastFill(HDDNGB *deNghi, QWidget *parent)
    : QDialog(parent), ui(new Ui::KD_HDFastFill), deNghi(deNghi)
{
    ui->setupUi(this);
    if (!deNghi)
        return;
    const auto ngay = [](QDateEdit *e, const DQBaseField &f) {
        if (f.get().toDate().isValid())
            e->setDate(f.get().toDate());
    };
    ngay(ui->dateEditNgayTao, deNghi->CONTRACT_DATE_CREATE);
    ngay(ui->dateEditNgayKy, deNghi->CONTRACT_DATE_SIGN);
    ui->lineEditTenKH->setText(chuoi(deNghi->TEN_KHACH_HANG.get()));
    ui->lineEditDiaChiKH->setText(chuoi(deNghi->DIA_CHI_KHACH_HANG.get()));
    ui->lineEditDienThoaiKH->setText(chuoi(deNghi->DIEN_THOAI_KHACH_HANG.get()));
    ui->lineEditFax->setText(chuoi(deNghi->B_FAX.get()));
    ui->lineEditMSTKH->setText(chuoi(deNghi->B_MST.get()));
    ui->lineEditEmail->setText(chuoi(deNghi->B_EMAIL.get()));
    ui->lineEditTenNguoiDaiDienKH->setText(chuoi(deNghi->TEN_NGUOI_DAI_DIEN.get()));
    ui->lineEditChucVuNDDKH->setText(chuoi(deNghi->CHUC_VU_NGUOI_DAI_DIEN.get()));
    ui->lineEditSoGiayUyQuyen->setText(chuoi(deNghi->B_GIAY_UY_QUYEN.get()));
    ui->lineEditSOCMND->setText(chuoi(deNghi->B_IDENTITY_CARD.get()));
    ngay(ui->dateEditNgayTaoCMND, deNghi->B_IDENTITY_DATE);
    ui->lineEditNoiCap->setText(chuoi(deNghi->B_IDENTITY_PLACE.get()));
    ui->lineEditSoTk->setText(chuoi(deNghi->B_ACCOUNT_BANK_NO.get()));
    ui->lineEditTenNh->setText(chuoi(deNghi->B_ACCOUNT_BANK_NAME.get()));
}

KD_HDFastFill::~KD_HDFastFill()
{
    delete ui;
}

void KD_HDFastFill::on_buttonBox_accepted()
{
    if (!deNghi)
        return;
    deNghi->CONTRACT_DATE_CREATE.set(ui->dateEditNgayTao->date());
    deNghi->CONTRACT_DATE_SIGN.set(ui->dateEditNgayKy->date());
    deNghi->TEN_KHACH_HANG.set(ui->lineEditTenKH->text());
    deNghi->DIA_CHI_KHACH_HANG.set(ui->lineEditDiaChiKH->text());
    deNghi->DIEN_THOAI_KHACH_HANG.set(ui->lineEditDienThoaiKH->text());
    deNghi->B_MST.set(ui->lineEditMSTKH->text());
    deNghi->TEN_NGUOI_DAI_DIEN.set(ui->lineEditTenNguoiDaiDienKH->text());
    deNghi->CHUC_VU_NGUOI_DAI_DIEN.set(ui->lineEditChucVuNDDKH->text());
    deNghi->B_IDENTITY_CARD.set(ui->lineEditSOCMND->text());
    deNghi->B_IDENTITY_DATE.set(ui->dateEditNgayTaoCMND->date());
    deNghi->B_IDENTITY_PLACE.set(ui->lineEditNoiCap->text());
    deNghi->B_GIAY_UY_QUYEN.set(ui->lineEditSoGiayUyQuyen->text());
    deNghi->B_FAX.set(ui->lineEditFax->text());
    deNghi->B_EMAIL.set(ui->lineEditEmail->text());
    deNghi->B_ACCOUNT_BANK_NAME.set(ui->lineEditTenNh->text());
    deNghi->B_ACCOUNT_BANK_NO.set(ui->lineEditSoTk->text());
}
