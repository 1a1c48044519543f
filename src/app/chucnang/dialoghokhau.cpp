/*
 * Takes a household registration number and address and stores them through NhanVien for the
 * employee whose code is in the form.
 */
#include "dialoghokhau.h"
#include "baoloi.h"
#include "ui_dialoghokhau.h"

#include "nhanvien.h"

#include <QMessageBox>

DialogHoKhau::DialogHoKhau(const QString &nhanVienId, QWidget *parent)
    : QDialog(parent), ui(new Ui::DialogHoKhau), m_nhanVienId(nhanVienId), m_nhanVien(new NhanVien)
{
    ui->setupUi(this);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Only the code is filled in. Nothing is read from the employee record here, so the number and
    // address start as the form defines them and OK stores whatever they then hold.
    ui->lineEditMaNV->setText(nhanVienId);
}

DialogHoKhau::~DialogHoKhau() = default;

void DialogHoKhau::on_buttonBox_accepted()
{
    m_nhanVien->hkSo = ui->lineEditHoKhau->text();
    m_nhanVien->hkDiaChi = ui->lineEditDiaChiHk->text();
    // The code field chooses the employee stored; an unknown code is refused.
    if (!m_nhanVien->capNhatHK(ui->lineEditMaNV->text())) {
        hopChu(this, QMessageBox::Warning, QStringLiteral("Lỗi cập nhật"),
               QStringLiteral("Không thể cập nhật hộ khẩu lúc này, xin thử lại.\n") + m_nhanVien->loi);
        return;
    }
    accept();
}
