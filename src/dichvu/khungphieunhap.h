#ifndef KHUNGPHIEUNHAP_H
#define KHUNGPHIEUNHAP_H

#include "common.h"
#include "phknhapxuat.h"
#include "phknhapxuatmodel.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QSqlRecord>
#include <QSqlTableModel>
#include <QTextEdit>
#include <QtGlobal>

class QAbstractItemModel;
class QWidget;

// What the two goods-receipt dialogs share. U is a dialog's designer class: both name their
// supplier, number, date, note and combo widgets alike.
namespace KhungPhieuNhap {

// The warehouses and the operations that receive goods (receipts and transfers), each read
// into a table model of cha and shown in its combo.
void ganDanhMuc(QObject *cha, QComboBox *kho, QComboBox *nghiepVu, QSqlTableModel **moKho, QSqlTableModel **moNghiepVu);

// Loads the supplier nccId into the receipt's supplier key; one that cannot be read is warned
// about ("Lỗi") and false is returned.
bool napNhaCungCap(QWidget *cha, PHKNhapXuat *phieu, const QVariant &nccId);

// The warning for a receipt without lines; true when it has some.
bool coDong(QWidget *cha, const QAbstractItemModel *dong);

// Asks for a corrected unit price of part vtpt (soLe decimals); false when cancelled.
bool hoiGia(QWidget *cha, const QString &vtpt, double gia, int soLe, double *moi);

// The loaded supplier's card into the supplier fields, its code included.
template <class U>
void hienNhaCungCap(U *ui, PHKNhapXuat *phieu, const QVariant &nccId)
{
    ui->lineEditMaNcc->setText(nccId.toString());
    ui->lineEditTenNcc->setText(phieu->NCCID->TEN_KH.get().toString());
    ui->lineEditMstNcc->setText(phieu->NCCID->MST.get().toString());
    ui->lineEditEmailNcc->setText(phieu->NCCID->EMAIL.get().toString());
    ui->textEditDiaChiNcc->setPlainText(phieu->NCCID->DIA_CHI.get().toString());
    ui->lineEditTelNcc->setText(phieu->NCCID->DIEN_THOAI.get().toString());
    ui->lineEditFaxNcc->setText(phieu->NCCID->FAX.get().toString());
}

// A stored receipt into the fields: its supplier columns (not the supplier's code), number,
// date, operation and warehouse.
template <class U>
void hienPhieu(U *ui, PHKNhapXuat *phieu, QSqlTableModel *kho, QSqlTableModel *nghiepVu)
{
    ui->lineEditTenNcc->setText(phieu->TEN_NCC.get().toString());
    ui->lineEditMstNcc->setText(phieu->MST_NCC.get().toString());
    ui->lineEditEmailNcc->setText(phieu->EMAIL_NCC.get().toString());
    ui->textEditDiaChiNcc->setPlainText(phieu->DIA_CHI_NCC.get().toString());
    ui->lineEditTelNcc->setText(phieu->DIEN_THOAI_NCC.get().toString());
    ui->lineEditFaxNcc->setText(phieu->FAX_NCC.get().toString());
    ui->lineEditMaPhieu->setText(phieu->SOPHIEUID.get().toString());
    ui->dateEdit->setDate(phieu->NGAY_PHIEU.get().toDate());
    ui->comboBoxNghiepVu->setCurrentIndex(
        Common::findIndex(nghiepVu, phieu->NGHIEPVUID.get(), QStringLiteral("NGHIEPVUID")));
    ui->comboBoxKho->setCurrentIndex(Common::findIndex(kho, phieu->KHOID.get(), QStringLiteral("KHOID")));
}

// The header fields back into the receipt, with the total of its lines.
template <class U>
void ghiDau(const U *ui, PHKNhapXuat *phieu, QSqlTableModel *kho, QSqlTableModel *nghiepVu)
{
    phieu->KHOID = kho->record(ui->comboBoxKho->currentIndex()).value(0);
    phieu->NGAY_PHIEU = ui->dateEdit->date();
    phieu->NGHIEPVUID = nghiepVu->record(ui->comboBoxNghiepVu->currentIndex()).value(0);
    phieu->GHI_CHU = ui->textEditGhiChu->toPlainText();
    phieu->TEN_NCC = ui->lineEditTenNcc->text();
    phieu->MST_NCC = ui->lineEditMstNcc->text();
    phieu->EMAIL_NCC = ui->lineEditEmailNcc->text();
    phieu->DIA_CHI_NCC = ui->textEditDiaChiNcc->toPlainText();
    phieu->DIEN_THOAI_NCC = ui->lineEditTelNcc->text();
    phieu->FAX_NCC = ui->lineEditFaxNcc->text();
    phieu->TONG_TIEN = phieu->modelChiTiet()->tongTienLuu();
}

} // namespace KhungPhieuNhap

#endif
