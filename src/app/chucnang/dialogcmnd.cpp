/*
 * Shows the stored identity card fields of one employee and writes them back on OK. The
 * constructor reads the record once and the same NhanVien object is kept for the save, which can
 * then report that someone else changed the data in between. That case gets its own message, and
 * any other failure asks for another try.
 */
#include "dialogcmnd.h"
#include "ui_dialogcmnd.h"

#include "baoloi.h"
#include "nhanvien.h"

#include <QMessageBox>

DialogCMND::DialogCMND(const QString &nhanVienId, QWidget *parent)
    : QDialog(parent), ui(new Ui::DialogCMND), m_nhanVien(new NhanVien), m_nhanVienId(nhanVienId)
{
    ui->setupUi(this);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // layTenNhanVien takes no argument, so the id has to be in the record before the call.
    m_nhanVien->nhanVienId = nhanVienId;
    m_nhanVien->layTenNhanVien();
    setWindowTitle(QStringLiteral("Cập nhật CMND cho: ") + m_nhanVien->hoVaTen);
    ui->lineEditSoCMND->setText(m_nhanVien->soCmnd);
    ui->lineEditNoiCap->setText(m_nhanVien->noiCapCmnd);
    // No stored date shows "Null" and is stored as none again.
    ui->dateEditNgayCap->setDate(QDate::fromString(m_nhanVien->ngayCapCmnd, QStringLiteral("yyyy-M-d")));
}

DialogCMND::~DialogCMND() = default;

void DialogCMND::on_buttonBox_accepted()
{
    m_nhanVien->soCmnd = ui->lineEditSoCMND->text();
    m_nhanVien->noiCapCmnd = ui->lineEditNoiCap->text();
    m_nhanVien->ngayCapCmnd = ui->dateEditNgayCap->nullDate().toString(QStringLiteral("yyyy-M-d"));
    // After a failure the record already holds the typed values. That does no harm to a second
    // try, because each OK copies the fields again.
    if (!m_nhanVien->capNhatCMND(m_nhanVienId)) {
        if (m_nhanVien->biNguoiKhacSua()) {
            // Someone else saved this since it was read: trying again cannot help.
            hopChu(this, QMessageBox::Warning, QStringLiteral("Hồ sơ đã thay đổi"), NhanVien::CHU_NGUOI_KHAC_SUA);
            return;
        }
        QMessageBox::warning(this, QStringLiteral("Lỗi không thê cập nhật"),
                             QStringLiteral("Không thể cập nhật thông tin CMND lúc này, xin thử tắt chuong trình và "
                                            "thử lại"));
        return;
    }
    accept();
}
