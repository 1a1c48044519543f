/*
 * Creates or edits one customer in a form. The fields shared with other customer forms go through
 * m_khung, while tax code, fax and e-mail are handled here. The constructor fills the form, the
 * update button saves by insert or update according to m_sua, and reject() reports through m_daLuu
 * whether anything was saved.
 */
#include "dv_themkhachhang.h"
#include "ui_dv_themkhachhang.h"

#include "baoloi.h"
#include "common.h"
#include "khachhang.h"
#include "khungkhachhang.h"

#include <QDebug>
#include <QMessageBox>

DV_ThemKhachHang::DV_ThemKhachHang(const QString &khid, QWidget *parent)
    : QDialog(parent), ui(new Ui::DV_ThemKhachHang), m_khid(khid)
{
    ui->setupUi(this);
    connect(ui->pushButton, &QPushButton::clicked, this, &QDialog::reject);
    m_khachHang = new KhachHang;
    m_khung = new KhungKhachHang({ui->lineEditKHID, ui->lineEditTenKh, ui->lineEditDiachi, ui->comboBoxTP,
                                  ui->comboBoxQH, ui->lineEditDienThoai, ui->lineEditTenNguoiLienHe,
                                  ui->lineEditDienThoaiNLH},
                                 this);
    // m_khung has to exist before the province box is filled, because a change of that box calls
    // napQuanHuyen through it.
    m_khung->napTinhThanh();

    if (m_khid.isEmpty()) {
        ui->lineEditKHID->setText(maKhachHangMoi(parent, m_khachHang->primaryKeyName()));
        ui->pushButton_Update->setText(QStringLiteral("Thêm mới"));
    } else {
        m_sua = true;
        if (m_khung->nap(*m_khachHang, m_khid)) {
            ui->lineEditMst->setText(m_khachHang->MST.get().toString());
            ui->lineEditFax->setText(m_khachHang->FAX.get().toString());
            ui->lineEditEmail->setText(m_khachHang->MAIL.get().toString());
            ui->pushButton_Update->setText(QStringLiteral("Cập nhật"));
        } else {
            m_taiLoi = true;
            ui->pushButton_Update->setEnabled(false);
        }
    }
    ui->lineEditKHID->setEnabled(false);
}

DV_ThemKhachHang::~DV_ThemKhachHang()
{
    delete ui;
    delete m_khachHang;
    delete m_khung;
}

// The close button, Escape and the window's own close all end here, so each of them reports an
// earlier save.
void DV_ThemKhachHang::reject()
{
    if (m_daLuu)
        done(QDialog::Accepted);
    else
        QDialog::reject();
}

void DV_ThemKhachHang::on_comboBoxTP_currentIndexChanged(int row)
{
    m_khung->napQuanHuyen(row);
}

void DV_ThemKhachHang::on_pushButton_Update_clicked()
{
    KhachHang &kh = *m_khachHang;
    if (!m_khung->chuanBiLuu(this, kh, m_taiLoi))
        return;
    kh.MAIL = ui->lineEditEmail->text();
    kh.MST = ui->lineEditMst->text();
    kh.FAX = ui->lineEditFax->text();
    // Street "5 A", district "B" and province "C" give "5 A, B, C"; without a district the result
    // is "5 A, C", with no empty part between commas.
    QString chiTiet = ui->lineEditDiachi->text() + QStringLiteral(", ");
    if (!m_khung->tenQh().isEmpty())
        chiTiet += m_khung->tenQh() + QStringLiteral(", ");
    kh.setDiaChiChiTiet(chiTiet + m_khung->tenTp());
    QString thongBao;
    if (!luuKhachHang(kh, !m_sua, nullptr, &thongBao)) {
        baoLoi(this, QStringLiteral("Error"), thongBao);
        return;
    }
    m_daLuu = true;
    if (m_sua) {
        thongTin(this, QStringLiteral("Thông báo"),
                 QStringLiteral("Đã cập nhật thông tin khách hàng ") + ui->lineEditTenKh->text());
        return;
    }
    // Shows the code the record holds after saving. From here m_sua makes another press update
    // this customer instead of inserting a second one.
    ui->lineEditKHID->setText(kh.KHID.get().toString());
    ui->pushButton_Update->setText(QStringLiteral("Cập nhật"));
    m_sua = true;
    thongTin(this, QStringLiteral("Thông báo"), QStringLiteral("Đã lưu khách hàng ") + ui->lineEditTenKh->text());
}
