/*
 * Shows one supplier in a form and writes the inputs back when the update button is pressed. The
 * constructor settles the mode: an empty code leaves a blank form for a new supplier, another code
 * is loaded into m_banGhi and shown. The button handler then updates or inserts that same record
 * according to m_capNhat.
 */
#include "dialognhacc.h"
#include "ui_dialognhacc.h"
#include "chuoitab.h"

#include "baoloi.h"

#include <QMessageBox>

DialogNhaCC::DialogNhaCC(const QString &code, QWidget *parent) : QDialog(parent), ui(new Ui::DialogNhaCC)
{
    ui->setupUi(this);
    ChuoiTab::datChoPhieu(this);
    connect(ui->pushButtonDong, &QPushButton::clicked, this, &QDialog::reject);
    if (code.isEmpty()) {
        ui->pushButtonUpdate->setText(QStringLiteral("Thêm mới"));
        return;
    }
    ui->pushButtonUpdate->setText(QStringLiteral("Cập nhật"));
    // The key has to be in the record before load(), which is given no other condition.
    m_banGhi.NCCID = code;
    if (!m_banGhi.load()) {
        // Nothing to edit: saving must not write empty inputs over the supplier.
        ui->pushButtonUpdate->setEnabled(false);
        baoLoi(this, QStringLiteral("Error"),
               chuLoi(QStringLiteral("Không thể load thông tin nhà cung cấp "), m_banGhi.thongBaoLoi));
        return;
    }
    // Set after a successful load, so a supplier that could not be read does not count as an
    // update.
    m_capNhat = true;
    ui->lineEditMST->setText(m_banGhi.MST.get().toString());
    ui->lineEditTen->setText(m_banGhi.TEN_NLH.get().toString());
    ui->lineEditTenDonVienDonVi->setText(m_banGhi.TEN_KH.get().toString());
    ui->lineEditSoDienThoai->setText(m_banGhi.SO_DIEN_THOAI.get().toString());
    ui->plainTextEditDc->setPlainText(m_banGhi.DIA_CHI.get().toString());
    ui->lineEditFax->setText(m_banGhi.FAX.get().toString());
    ui->lineEditSTK->setText(m_banGhi.SO_TAI_KHOAN_NGAN_HANG.get().toString());
    ui->lineEditTenNH->setText(m_banGhi.TEN_NGAN_HANG.get().toString());
    ui->lineEditEmail->setText(m_banGhi.EMAIL.get().toString());
    ui->lineEditWeb_2->setText(m_banGhi.WEB.get().toString());
    ui->lineEditDienThoaiNLH->setText(m_banGhi.DIEN_THOAI_NLH.get().toString());
}

DialogNhaCC::~DialogNhaCC() = default;

// Connected by its name in setupUi. A failed save leaves the dialog open with the inputs intact,
// so the user can press again.
void DialogNhaCC::on_pushButtonUpdate_clicked()
{
    // The unit's name is the one required input; the others may stay empty.
    if (ui->lineEditTenDonVienDonVi->text().isEmpty())
        return void(baoLoi(this, QStringLiteral("Error"), QStringLiteral("Nhập thiếu thông tin, bạn hãy kiểm tra lại ")));
    ganNhaCungCap(*ui, m_banGhi);
    if (m_capNhat) {
        // By key: a supplier someone else deleted meanwhile matches no row, which is a failure.
        if (!m_banGhi.update(m_banGhi.NCCID.get().toString()))
            return void(baoLoi(this, tr("Error"), chuLoi(tr("Lỗi cập nhật nhà cung cấp"), m_banGhi.thongBaoLoi)));
        accept();
        return;
    }
    // A fresh code for every attempt.
    if (!m_banGhi.themVoiMaMoi())
        return void(baoLoi(this, QStringLiteral("Error"),
                           chuLoi(QStringLiteral("Bạn hãy thử lại, or kiểm tra lại mạng "), m_banGhi.thongBaoLoi)));
    QMessageBox::information(this, QStringLiteral("Thông báo"), QStringLiteral("Lưu thành công"));
    accept();
}
