/*
 * Fills the form with the periods and today's date, then on OK turns the typed amount into a
 * number and copies the fields into m_tamUng to be stored. Each failure shows a message and
 * returns before accept(), with the input left in place for another try.
 */
#include "dialogtamung.h"
#include "baoloi.h"
#include "ui_dialogtamung.h"

#include "common.h"
#include "docso.h"
#include "mohinhsql.h"

#include <QDate>
#include <QMessageBox>
#include <QSqlQueryModel>

DialogTamUng::DialogTamUng(QString nhanVienId, QWidget *parent)
    : QDialog(parent), ui(new Ui::DialogTamUng), m_nhanVienId(std::move(nhanVienId)), m_ky(new MoHinhTruyVan)
{
    ui->setupUi(this);
    Common::napDanhSachKy(ui->comboBox, m_ky, Common::kyHienTai);
    ui->dateEdit->setDate(QDate::currentDate());
}

DialogTamUng::~DialogTamUng()
{
    delete ui;
    // Created without a parent, so it is freed by hand.
    delete m_ky;
}

void DialogTamUng::on_buttonBox_accepted()
{
    qint64 soTien = 0;
    if (!DocSo::soTien(ui->lineEditSoTien->text(), &soTien)) {
        hopChu(this, QMessageBox::Warning, QStringLiteral("Tam Ung"),
               QStringLiteral("Số tiền không phải là số: ") + ui->lineEditSoTien->text());
        ui->lineEditSoTien->setFocus();
        return;
    }
    m_tamUng.nhanVienId = m_nhanVienId;
    m_tamUng.kyId = Common::kyDangChon(ui->comboBox, m_ky).toInt();
    m_tamUng.ngay = ui->dateEdit->date();
    m_tamUng.noiDung = ui->lineEditGhiChu->text();
    m_tamUng.soTien = soTien;
    if (!m_tamUng.themMoi()) {
        QMessageBox hop(QMessageBox::Warning, QString(),
                        chuLoi(QStringLiteral("Khong the tam ung luc nay, xin thu lai."), m_tamUng.loi), QMessageBox::Ok,
                        this);
        // The error text is shown as it is, without being read as rich text.
        hop.setTextFormat(Qt::PlainText);
        hop.exec();
        return;
    }
    accept();
}
