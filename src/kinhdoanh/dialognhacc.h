#ifndef DIALOGNHACC_H
#define DIALOGNHACC_H

#include "nhacungcap.h"

#include <QDialog>
#include <memory>

namespace Ui {
class DialogNhaCC;
}

// The twelve columns that the supplier entry panel and the detail dialog write, from the
// inputs of the same names; the one name goes to TEN_KH and TEN_DN.
template <class UiT>
void ganNhaCungCap(const UiT &ui, NhaCungCap &r)
{
    r.MST = ui.lineEditMST->text();
    r.TEN_NLH = ui.lineEditTen->text();
    r.TEN_KH = ui.lineEditTenDonVienDonVi->text();
    r.TEN_DN = ui.lineEditTenDonVienDonVi->text();
    r.SO_DIEN_THOAI = ui.lineEditSoDienThoai->text();
    r.DIA_CHI = ui.plainTextEditDc->toPlainText();
    r.FAX = ui.lineEditFax->text();
    r.SO_TAI_KHOAN_NGAN_HANG = ui.lineEditSTK->text();
    r.TEN_NGAN_HANG = ui.lineEditTenNH->text();
    r.EMAIL = ui.lineEditEmail->text();
    r.WEB = ui.lineEditWeb_2->text();
    r.DIEN_THOAI_NLH = ui.lineEditDienThoaiNLH->text();
}

// Details of one supplier: an empty code enters a new one, another code edits that one.
class DialogNhaCC : public QDialog
{
    Q_OBJECT
public:
    DialogNhaCC(const QString &code, QWidget *parent = nullptr);
    ~DialogNhaCC() override;

    bool laCapNhat() const { return m_capNhat; }

public slots:
    void on_pushButtonUpdate_clicked();

private:
    std::unique_ptr<Ui::DialogNhaCC> ui;
    NhaCungCap m_banGhi;
    bool m_capNhat = false;
};

#endif
