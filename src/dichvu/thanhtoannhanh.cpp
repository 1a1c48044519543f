/*
 * Marks selected invoice lines as paid. The constructor copies the line keys out of the selection
 * and adds up the invoice totals for display; the button then updates those keys one by one inside
 * a transaction. Nothing is read from the grid after construction, so the payment does not depend
 * on what the register shows by then.
 */
#include "thanhtoannhanh.h"
#include "baoloi.h"
#include "dqmodel.h"
#include "ui_thanhtoannhanh.h"

#include "giaodich.h"

#include <QItemSelectionModel>
#include <QMessageBox>
#include <QSet>
#include <QSqlError>
#include <QSqlQueryModel>
#include <QStringList>

// The selection must belong to the given model itself and not to a proxy over it, because its row
// numbers are used on the model directly. Columns read are 0 for the invoice, 1 for the line key,
// 2 for the invoice number and 6 for the total.
ThanhToanNhanh::ThanhToanNhanh(QItemSelectionModel *chon, QSqlQueryModel *model, QWidget *parent)
    : QDialog(parent), ui(new Ui::ThanhToanNhanh),
      m_cauLenh(QStringLiteral("UPDATE `HOA_DON_XUAT_CHI_TIET` SET NGAY_THANH_TOAN=:ngayThanhToan,DA_THANH_TOAN=true,"
                               "GHI_CHU_THANH_TOAN=:ghiChu where HOADDONXCTID = :id "))
{
    ui->setupUi(this);
    m_query.setForwardOnly(true);
    // Exactly the whole rows selected: the rows the register's check counted.
    const QModelIndexList chonDong = chon->selectedRows();
    ui->dateEdit->setDate(QDate::currentDate());
    QString soHD;
    if (model->rowCount() > 0 && !chonDong.isEmpty()) {
        // The first selected row supplies the number shown, and the other rows are compared with
        // it below.
        soHD = model->index(chonDong.first().row(), 2).data().toString();
        ui->labelSoHD->setText(soHD);
    }
    double tong = 0;
    // Matches no row number, so the first selected row is not skipped.
    int truoc = -999;
    // Each line shows its invoice's total: an invoice counts once however many are selected.
    QSet<QString> daCong;
    for (const QModelIndex &i : chonDong) {
        if (i.row() == truoc)
            continue;
        truoc = i.row();
        // Two lines of an invoice of 500 and one line of an invoice of 300 give 800, not 1300.
        if (!daCong.contains(model->index(truoc, 0).data().toString())) {
            daCong.insert(model->index(truoc, 0).data().toString());
            tong += model->index(truoc, 6).data().toDouble();
        }
        // A different invoice number only raises a warning; the line is still added to the
        // payment.
        if (model->index(truoc, 2).data().toString() != soHD)
            QMessageBox::warning(this, QStringLiteral("Error"),
                                 QStringLiteral("Trong danh sach có 2 <b>hóa đơn khác nhau</b>, bạn có thể bỏ qua tin "
                                                "nhắn này nếu bạn biết mình đang làm gì."),
                                 QMessageBox::Ok);
        m_dong << model->index(truoc, 1).data();
    }
    ui->doubleSpinBoxTongTien->setValue(tong);
}

ThanhToanNhanh::~ThanhToanNhanh()
{
    delete ui;
}

void ThanhToanNhanh::on_pushButtonThanhToan_clicked()
{
    GiaoDich gd;
    bool ok = gd.moDau();
    QString loi = gd.loi();
    if (ok) {
        // Prepared once, after the transaction starts, and run again with fresh values for each
        // key.
        m_query.prepare(m_cauLenh);
        // Lines someone else removed since the register was read: the whole payment is refused.
        QStringList mat;
        for (const QVariant &id : qAsConst(m_dong)) {
            m_query.bindValue(QStringLiteral(":id"), id);
            m_query.bindValue(QStringLiteral(":ngayThanhToan"), ui->dateEdit->date());
            m_query.bindValue(QStringLiteral(":ghiChu"), ui->textEditGhiChu->toPlainText());
            // A database error ends the loop at once, whereas a missing line is only noted, so
            // that the message can name all the missing ones together.
            if (!m_query.exec()) {
                ok = false;
                loi = m_query.loi();
                break;
            }
            // The connection counts matched rows, so a line already paid alike counts too.
            if (m_query.numRowsAffected() == 0)
                mat << DQModel::chuDongDaXoa(QStringLiteral("HOADDONXCTID"), id.toString());
        }
        if (ok && !mat.isEmpty()) {
            ok = false;
            loi = mat.join(QLatin1Char('\n'));
        }
    }
    // Reached with ok still true only when each update ran and matched a row. A failed commit is
    // handled like a failed update.
    if (ok && !gd.xacNhan()) {
        ok = false;
        loi = gd.loi();
    }
    if (!ok) {
        // Cancelled before the message box opens, so the transaction is not held while the user
        // reads it.
        gd.huy();
        hopChu(this, QMessageBox::Warning, QStringLiteral("Error"), chuLoi(QStringLiteral("Không thể câp nhật "), loi), QMessageBox::Ok);
    }
    accept();
}
