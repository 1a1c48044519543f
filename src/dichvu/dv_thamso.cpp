/*
 * Edits the program's pricing, tax and commission parameters, which are kept in one record under a
 * fixed key. The constructor loads that record into the widgets, and the accepting button copies
 * them back, updates the record and has the running program load the new values before the dialog
 * closes. A failed update keeps the dialog open with what was typed.
 */
#include "dv_thamso.h"
#include "baoloi.h"
#include "ui_dv_thamso.h"

#include "common.h"
#include "thamso.h"

#include <QDebug>
#include <QMessageBox>
#include <QTextDocument>
#include <cmath>

namespace {
// The amounts are 64-bit: the editors take any stored value whole, so a save writes back
// what was read.
const double SO_TIEN_TOI_DA = 999999999999999.0;
}

DV_ThamSo::DV_ThamSo(QWidget *parent) : QDialog(parent), ui(new Ui::DV_ThamSo), m_thamSo(new ThamSo())
{
    ui->setupUi(this);
    // The range has to be widened before any value is set, because a QDoubleSpinBox clamps what it
    // is given. With Qt's default maximum of 99.99, a stored 150000 would show as 99.99 and be
    // saved that way.
    const QList<QDoubleSpinBox *> soTien = {ui->spinBoxDonGiaKtvDS, ui->spinBoxDonGiaKtvTQ, ui->spinBoxDonGiaQEL,
                                            ui->spinBoxDonGiaCongTinhKhacH, ui->spinBoxMucHHToiThieuTinhThue,
                                            ui->spinBoxSoTienToiThieuChiHH, ui->spinBoxDoanhThuToiThieu};
    for (QDoubleSpinBox *s : soTien)
        s->setRange(0, SO_TIEN_TOI_DA);

    const QString khoa = QStringLiteral("1");
    m_thamSo->thamSoId.set(khoa);
    if (!m_thamSo->load()) {
        hopChu(this, QMessageBox::Warning, QStringLiteral("Lỗi load dữ liệu"),
               QStringLiteral("Lỗi chúng tôi không thể load dữ liêu tham sô với id ") + khoa,
               QMessageBox::Ok);
        return;
    }
    ui->doubleSpinBoxMucGiamToiDa->setValue(m_thamSo->mucGiamToiDa->toFloat());
    ui->doubleSpinBoxVat->setValue(m_thamSo->vat->toDouble());
    ui->spinBoxDonGiaKtvDS->setValue(m_thamSo->donGiaKtvDS->toLongLong());
    ui->spinBoxDonGiaKtvTQ->setValue(m_thamSo->donGiaKtvTQ->toLongLong());
    ui->spinBoxDonGiaQEL->setValue(m_thamSo->donGiaQEL->toLongLong());
    ui->spinBoxDonGiaCongTinhKhacH->setValue(m_thamSo->donGiaCongTinhKhach->toLongLong());
    ui->spinBoxMucHHToiThieuTinhThue->setValue(m_thamSo->mucHHToiThieuTinhThue->toLongLong());
    ui->doubleSpinBoxThueTNCNKhongMST->setValue(m_thamSo->thueTNCNKhongMST->toFloat());
    ui->doubleSpinBoxThueTNCNcoMST->setValue(m_thamSo->thueTNCNCoMST->toFloat());
    ui->doubleSpinBoxTyLeHoHongTrenPhieu->setValue(m_thamSo->tyLeHoaHongTrenPhieu->toFloat());
    ui->spinBoxSoTienToiThieuChiHH->setValue(m_thamSo->soTienToiThieuChiHH->toLongLong());
    ui->spinBoxDoanhThuToiThieu->setValue(m_thamSo->doanhThuToiThieu->toLongLong());
    // The text editor does not take ownership of a document set on it, so the dialog is made its
    // parent and frees it. The note is loaded as plain text and read back with toPlainText, so
    // markup in it stays literal.
    ui->textEditGhiChuPhieuBG->setDocument(new QTextDocument(m_thamSo->ghiChuPhieuBG->toString(), this));
    ui->textEditGhiChuTrenPhieuQT->setDocument(new QTextDocument(m_thamSo->ghiChuPhieuQT->toString(), this));
}

DV_ThamSo::~DV_ThamSo()
{
    delete ui;
    delete m_thamSo;
}

void DV_ThamSo::on_buttonBox_clicked(QAbstractButton *button)
{
    // Only a button with the accept role saves; for any other button this slot writes nothing.
    if (ui->buttonBox->buttonRole(button) != QDialogButtonBox::AcceptRole) {
        qDebug() << "Khong phai nut save";
        return;
    }
    // Amounts are stored as whole numbers, so the editor's double is rounded to the nearest one. A
    // plain cast would cut the fraction: 149999.99 becomes 150000 here, not 149999.
    auto soTien = [](const QDoubleSpinBox *s) { return QVariant(qlonglong(std::llround(s->value()))); };
    // Only the fourteen parameters are written; the other members keep their stored values.
    m_thamSo->clean();
    m_thamSo->mucGiamToiDa.set(ui->doubleSpinBoxMucGiamToiDa->value());
    m_thamSo->vat.set(ui->doubleSpinBoxVat->value());
    m_thamSo->donGiaKtvDS.set(soTien(ui->spinBoxDonGiaKtvDS));
    m_thamSo->donGiaKtvTQ.set(soTien(ui->spinBoxDonGiaKtvTQ));
    m_thamSo->donGiaQEL.set(soTien(ui->spinBoxDonGiaQEL));
    m_thamSo->donGiaCongTinhKhach.set(soTien(ui->spinBoxDonGiaCongTinhKhacH));
    m_thamSo->mucHHToiThieuTinhThue.set(soTien(ui->spinBoxMucHHToiThieuTinhThue));
    m_thamSo->thueTNCNKhongMST.set(ui->doubleSpinBoxThueTNCNKhongMST->value());
    m_thamSo->thueTNCNCoMST.set(ui->doubleSpinBoxThueTNCNcoMST->value());
    m_thamSo->tyLeHoaHongTrenPhieu.set(ui->doubleSpinBoxTyLeHoHongTrenPhieu->value());
    m_thamSo->soTienToiThieuChiHH.set(soTien(ui->spinBoxSoTienToiThieuChiHH));
    m_thamSo->doanhThuToiThieu.set(soTien(ui->spinBoxDoanhThuToiThieu));
    m_thamSo->ghiChuPhieuBG.set(ui->textEditGhiChuPhieuBG->toPlainText());
    m_thamSo->ghiChuPhieuQT.set(ui->textEditGhiChuTrenPhieuQT->toPlainText());

    const QString khoa = m_thamSo->thamSoId.get().toString();
    // On refusal accept() is not reached, so the entered values stay in the form. The message
    // depends on the cause: a conflict shows the record's own reason, anything else suggests
    // trying again.
    if (!m_thamSo->update(khoa)) {
        qWarning() << "Khong cap nhat duoc tham so:" << m_thamSo->thongBaoLoi;
        // Refused over someone else's newer values: say so, since trying again cannot help.
        hopChu(this, QMessageBox::Warning, QStringLiteral("Error"),
               m_thamSo->biNguoiKhacSua() ? m_thamSo->thongBaoLoi
                                          : QStringLiteral("Không thể cập nhật xin thử lại sau ") + khoa,
               QMessageBox::Ok);
        return;
    }
    // The running program prices with the new values from here on.
    Common::napThamSo();
    // Comes after the reload, so a caller waiting on exec() continues with the new parameters
    // already in use.
    accept();
}
