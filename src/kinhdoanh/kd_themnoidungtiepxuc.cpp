/*
 * Works in two modes chosen by tiepXucId. Without one, the form starts with today's date and the
 * current user, and themMoi() inserts the contact and updates the customer. With one, the
 * constructor loads the contact and the button rewrites its content alone. Both paths report
 * failure through m_noiDung->thongBaoLoi and close the dialog only on success.
 */
#include "kd_themnoidungtiepxuc.h"
#include "baoloi.h"
#include "ui_kd_themnoidungtiepxuc.h"
#include "chuoitab.h"

#include "common.h"
#include "giaodich.h"
#include "khachhang.h"

#include <QMessageBox>

kd_themNoiDungTiepXuc::kd_themNoiDungTiepXuc(const QString &khid, const QString &tiepXucId, QWidget *parent)
    : QDialog(parent), ui(new Ui::kd_themNoiDungTiepXuc), m_khid(khid), m_tiepXucId(tiepXucId)
{
    ui->setupUi(this);
    ChuoiTab::datChoPhieu(this);
    m_noiDung = new NoiDungTiepXuc;
    if (m_tiepXucId.isEmpty()) {
        ui->dateEdit->setDate(QDate::currentDate());
        ui->lineEditNhanVienTX->setText(Common::currentUserFullName);
        return;
    }
    m_sua = true;
    ui->pushButtonThem->setText(QStringLiteral("Cập nhật"));
    if (!m_noiDung->load(DQWhere(m_noiDung->primaryKeyName(), QStringLiteral("="), m_tiepXucId))) {
        hopChu(this, QMessageBox::Warning, QStringLiteral("Error"),
               chuLoi(QStringLiteral("Lỗi load thông tin"), m_noiDung->thongBaoLoi));
        return;
    }
    ui->dateEdit->setDate(m_noiDung->NGAY_TIEP_XUC);
    ui->lineEditNhanVienTX->setText(m_noiDung->TEN_NGUOI_TIEP_XUC.get().toString());
    ui->textEditNoiDung->setPlainText(m_noiDung->NOI_DUNG.get().toString());
    // Date and name are locked because an update writes only the content; a change to them would
    // be lost.
    ui->dateEdit->setEnabled(false);
    ui->lineEditNhanVienTX->setEnabled(false);
}

kd_themNoiDungTiepXuc::~kd_themNoiDungTiepXuc()
{
    delete ui;
    delete m_noiDung;
}

// The contact row and the customer's latest-contact date, in one transaction.
bool kd_themNoiDungTiepXuc::themMoi()
{
    NoiDungTiepXuc &nd = *m_noiDung;
    nd.clean();
    nd.KHID = m_khid;
    // The key must be known before the insert; an empty result means none could be made and is
    // caught below.
    nd.TIEPXUCID = common::getIndex(QStringLiteral("NOI_DUNG_TIEP_XUC"), QStringLiteral("TX"),
                                    nd.primaryKeyName(), false);
    nd.NOI_DUNG = ui->textEditNoiDung->toPlainText();
    nd.NGAY_TIEP_XUC = ui->dateEdit->date();
    nd.USERNAME = Common::currentUserName;
    nd.TEN_NGUOI_TIEP_XUC = ui->lineEditNhanVienTX->text();
    nd.THOI_GIAN_TAO = QDateTime::currentDateTime();
    GiaoDich gd;
    // The slot that called this shows only nd.thongBaoLoi, so errors from the transaction, the key
    // and the customer are copied into it before returning.
    if (!gd.moDau()) {
        nd.thongBaoLoi = gd.loi();
        return false;
    }
    if (nd.TIEPXUCID.get().toString().isEmpty()) {
        nd.thongBaoLoi = common::lastError();
        return false;
    }
    if (!nd.insert())
        return false;
    KhachHang kh;
    // Uses the same date as the contact row, so the two records agree.
    if (!kh.ghiNgayTiepXuc(m_khid, ui->dateEdit->date())) {
        nd.thongBaoLoi = kh.thongBaoLoi;
        return false;
    }
    // Reached only when both writes succeeded; the earlier returns leave without confirming the
    // transaction.
    if (!gd.xacNhan()) {
        nd.thongBaoLoi = gd.loi();
        return false;
    }
    return true;
}

void kd_themNoiDungTiepXuc::on_pushButtonThem_clicked()
{
    if (m_sua) {
        // Drops the loaded values so that the content is the only field assigned for this update.
        m_noiDung->clean();
        m_noiDung->NOI_DUNG = ui->textEditNoiDung->toPlainText();
        if (!m_noiDung->update(m_tiepXucId)) {
            hopChu(this, QMessageBox::Warning, QStringLiteral("Error"),
                   chuLoi(QStringLiteral("Lỗi cập nhật "), m_noiDung->thongBaoLoi));
            return;
        }
        accept();
        return;
    }
    if (!themMoi()) {
        hopChu(this, QMessageBox::Warning, QStringLiteral("Error"), chuLoi(QStringLiteral("Lỗi thêm mới "), m_noiDung->thongBaoLoi));
        return;
    }
    accept();
}
