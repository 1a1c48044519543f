/*
 * Loads an employee's insurance data into the form on opening and writes the form back on
 * acceptance. One BaoHiem object is kept between the two steps, and its update reports whether
 * another user has saved the record in the meantime.
 */
#include "dialogcapsobhxh.h"
#include "ui_dialogcapsobhxh.h"

#include "baohiem.h"
#include "baoloi.h"
#include "nhanvien.h"

#include <QMessageBox>

namespace {
// Used for reading and for writing; 5 March 2024 is written as 2024-3-5.
const QString kNgaySoBhxh = QStringLiteral("yyyy-M-d");
}

DialogCapSoBHXH::DialogCapSoBHXH(const QString &nhanVienId, QWidget *parent)
    : QDialog(parent), ui(new Ui::DialogCapSoBHXH), m_nhanVienId(nhanVienId), m_baoHiem(new BaoHiem)
{
    ui->setupUi(this);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    m_baoHiem->layDuLieu(nhanVienId);
    // A date not stored shows "Null" and is stored as none again.
    ui->dateEditNgayBatDauDongBHYT->setDate(QDate::fromString(m_baoHiem->ngayBatDauBHYT, kNgaySoBhxh));
    ui->dateEditNgayCap->setDate(QDate::fromString(m_baoHiem->ngayCap, kNgaySoBhxh));
    ui->lineEdit_SoBHYT->setText(m_baoHiem->soBHYT);
    ui->lineEdit_NoiDangKy->setText(m_baoHiem->noiDangKy);
    ui->lineEditSoBHXH->setText(m_baoHiem->soBHXH);
}

DialogCapSoBHXH::~DialogCapSoBHXH() = default;

void DialogCapSoBHXH::on_buttonBox_accepted()
{
    m_baoHiem->soBHYT = ui->lineEdit_SoBHYT->text();
    m_baoHiem->soBHXH = ui->lineEditSoBHXH->text();
    m_baoHiem->noiDangKy = ui->lineEdit_NoiDangKy->text();
    m_baoHiem->ngayBatDauBHYT = ui->dateEditNgayBatDauDongBHYT->nullDate().toString(kNgaySoBhxh);
    m_baoHiem->ngayCap = ui->dateEditNgayCap->nullDate().toString(kNgaySoBhxh);
    // Set again here, so the update does not depend on what the load left in the object.
    m_baoHiem->nhanVienId = m_nhanVienId;
    // After either kind of failure the dialog stays open with the typed values.
    if (!m_baoHiem->update()) {
        if (m_baoHiem->nguoiKhacSua) {
            // Someone else saved this since it was read: trying again cannot help.
            hopChu(this, QMessageBox::Warning, QStringLiteral("Hồ sơ đã thay đổi"), NhanVien::CHU_NGUOI_KHAC_SUA);
            return;
        }
        QMessageBox::critical(this, QStringLiteral("Lỗi cập nhật sổ bảo hiểm"),
                              QStringLiteral("Xảy ra lỗi trong quá trình cập nhật, bạn hãy thử lại sau or kiểm tra "
                                             "lại kết nối mạng"),
                              QMessageBox::Ok);
        return;
    }
    accept();
    // QDialog::accept has already emitted finished(1), so a connected slot runs twice, first with
    // 1 and then with 0.
    emit finished(0);
}
