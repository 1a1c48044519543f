/*
 * Copies the education fields of an employee record to the form and, on OK, back into the same
 * record, which then stores them under the code typed in the form. The constructor's employee only
 * supplies the starting values: typing another code does not load that employee, so what is stored
 * under it is what the form shows.
 */
#include "dialoghocvan.h"
#include "baoloi.h"
#include "ui_dialoghocvan.h"

#include "nhanvien.h"

#include <QMessageBox>

DialogHocVan::DialogHocVan(const QString &nhanVienId, QWidget *parent)
    : QDialog(parent), ui(new Ui::DialogHocVan), m_nhanVienId(nhanVienId), m_nhanVien(new NhanVien)
{
    ui->setupUi(this);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The id must be set before layTenNhanVien, which has no other way to learn whom to read.
    m_nhanVien->nhanVienId = nhanVienId;
    m_nhanVien->layTenNhanVien();
    const NhanVien &nv = *m_nhanVien;
    ui->lineEditMaNV->setText(nhanVienId);
    ui->lineEditTen->setText(nv.hoVaTen);
    ui->lineEditTrinhDoChuyenMon->setText(nv.trinhDoChuyenMon);
    ui->lineEditNganh->setText(nv.nganh);
    ui->lineEditLoaiHinhDT->setText(nv.loaiHinhDaoTao);
    ui->lineEditKinhNghiem->setText(nv.kinhNghiem);
    // Some box names differ from their fields, such as checkBoxCNKTKhongQuaTayNghe and
    // cnktKhongChungChi. The pairs here and in on_buttonBox_accepted have to match, or a box would
    // change its meaning on saving.
    ui->checkBoxKhongQuaDaoTao->setChecked(nv.khongQuaDaoTao);
    ui->checkBoxCNKTKhongQuaTayNghe->setChecked(nv.cnktKhongChungChi);
    ui->checkBoxChungChiNgheDuoi3Thang->setChecked(nv.chungChiDuoi3Thang);
    ui->checkBoxSC3d12t->setChecked(nv.soCap3Den12Thang);
    ui->checkBoxTrungCap->setChecked(nv.trungCap);
    ui->checkBoxCaoDang->setChecked(nv.caoDang);
    ui->checkBoxDH->setChecked(nv.daiHocTroLen);
}

DialogHocVan::~DialogHocVan() = default;

void DialogHocVan::on_buttonBox_accepted()
{
    NhanVien &nv = *m_nhanVien;
    nv.trinhDoChuyenMon = ui->lineEditTrinhDoChuyenMon->text();
    nv.nganh = ui->lineEditNganh->text();
    nv.loaiHinhDaoTao = ui->lineEditLoaiHinhDT->text();
    nv.kinhNghiem = ui->lineEditKinhNghiem->text();
    nv.khongQuaDaoTao = ui->checkBoxKhongQuaDaoTao->isChecked();
    nv.cnktKhongChungChi = ui->checkBoxCNKTKhongQuaTayNghe->isChecked();
    nv.chungChiDuoi3Thang = ui->checkBoxChungChiNgheDuoi3Thang->isChecked();
    nv.soCap3Den12Thang = ui->checkBoxSC3d12t->isChecked();
    nv.trungCap = ui->checkBoxTrungCap->isChecked();
    nv.caoDang = ui->checkBoxCaoDang->isChecked();
    nv.daiHocTroLen = ui->checkBoxDH->isChecked();
    // The code field chooses the employee stored; an unknown code is refused.
    if (!nv.capNhatTrinhDo(ui->lineEditMaNV->text())) {
        hopChu(this, QMessageBox::Warning, QStringLiteral("Lỗi cập nhật"),
               QStringLiteral("Không thể cập nhật trình độ lúc này, xin thử lại.\n") + nv.loi);
        return;
    }
    accept();
}
