#ifndef KHOIKHACHHANG_H
#define KHOIKHACHHANG_H

#include "khachhang.h"

#include <QStringList>

// The customer block that the quotation, the repair order and the parts sale share: the same
// seven fields on each form (Ui) and the same seven columns on each document (P).
namespace KhoiKhachHang {

// The document's stored customer into the block.
template <class Ui, class P>
void hienTuPhieu(Ui *ui, const P *p)
{
    ui->lineEditTenKh->setText(p->TEN_KH.get().toString());
    ui->lineEditDiaChiKh->setText(p->DIA_CHI_KH.get().toString());
    ui->lineEditDienThoaKh->setText(p->DIEN_THOAI_KH.get().toString());
    ui->lineEditFaxKh->setText(p->FAX_KH.get().toString());
    ui->lineEditMstKh->setText(p->MST_KH.get().toString());
    ui->lineEditTenNLH->setText(p->TEN_NLH.get().toString());
    ui->lineEditDienThoaiNLH->setText(p->DIEN_THOAI_NLH.get().toString());
}

// The block as shown into the document's columns.
template <class Ui, class P>
void ghiVaoPhieu(const Ui *ui, P *p)
{
    p->TEN_KH = ui->lineEditTenKh->text();
    p->DIA_CHI_KH = ui->lineEditDiaChiKh->text();
    p->DIEN_THOAI_KH = ui->lineEditDienThoaKh->text();
    p->FAX_KH = ui->lineEditFaxKh->text();
    p->MST_KH = ui->lineEditMstKh->text();
    p->TEN_NLH = ui->lineEditTenNLH->text();
    p->DIEN_THOAI_NLH = ui->lineEditDienThoaiNLH->text();
}

// Name, full address, telephone, fax and tax code of a customer.
template <class Ui>
void hienKhachHang(Ui *ui, const KhachHang &kh)
{
    ui->lineEditTenKh->setText(kh.TEN.get().toString());
    ui->lineEditDiaChiKh->setText(kh.diaChiDayDu());
    ui->lineEditDienThoaKh->setText(kh.DIEN_THOAI.get().toString());
    ui->lineEditFaxKh->setText(kh.FAX.get().toString());
    ui->lineEditMstKh->setText(kh.MST.get().toString());
}

// The customer and its own contact person.
template <class Ui>
void hienKhachHangVaLienHe(Ui *ui, const KhachHang &kh)
{
    hienKhachHang(ui, kh);
    ui->lineEditTenNLH->setText(kh.tenNguoiLienHe());
    ui->lineEditDienThoaiNLH->setText(kh.DIEN_THOAI_NLH.get().toString());
}

// The seven texts, for telling unsaved changes.
template <class Ui>
QStringList chup(const Ui *ui)
{
    return {ui->lineEditTenKh->text(),   ui->lineEditDiaChiKh->text(), ui->lineEditDienThoaKh->text(),
            ui->lineEditFaxKh->text(),   ui->lineEditMstKh->text(),    ui->lineEditTenNLH->text(),
            ui->lineEditDienThoaiNLH->text()};
}

} // namespace KhoiKhachHang

#endif
