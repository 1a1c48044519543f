/*
 * Runs the form that proposes paying out the commission of one repair or sale slip. A picked slip
 * supplies the proposed amount, which caps the payout for users without service admin rights; the
 * payout and the tax code give the tax, and the tax gives the remainder. These steps hang together
 * through widget signals, so setting one amount can recalculate the others. Saving copies the
 * widgets into m_phieu, and m_daLuu tells whether the proposal is inserted or updated.
 */
#include "dv_phieudxhoahong.h"
#include "cotluoi.h"
#include "baoloi.h"
#include "ui_dv_phieudxhoahong.h"

#include "common.h"
#include "phieubanvt.h"
#include "phieudxchihoahong.h"
#include "phieusc.h"
#include "timphieudacohd.h"

#include <QDebug>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QUuid>

// With a key the stored proposal is opened, without one a new proposal is prepared. The key is put
// into m_phieu before napPhieu, because load takes no argument and relies on it.
DV_PhieuDXHoaHong::DV_PhieuDXHoaHong(const QString &key, QWidget *parent)
    : QDialog(parent), ui(new Ui::DV_PhieuDXHoaHong), m_phieuBan(new PhieuBanVT), m_phieuSC(new PhieuSC),
      m_phieu(new PhieuDXChiHoaHong)
{
    ui->setupUi(this);
    datRongVuaChu(ui->lineEditSoPhieu, QStringLiteral("HH.000000"));
    // The rate follows the tax code as it is typed, whichever comes first.
    connect(ui->lineEditMst, &QLineEdit::textChanged, this, &DV_PhieuDXHoaHong::tinhThue);
    qDebug().noquote() << "Ma phieu " << key;
    if (!key.isEmpty()) {
        m_daLuu = true;
        m_phieu->PHIEUDEXUATHHID = key;
        napPhieu();
    } else {
        m_daLuu = false;
        m_phieu->USERNAME = Common::currentUserName;
        hienNguoiDeXuat(Common::currentUserFullName);
        ui->lineEditSoPhieu->setText(m_phieu->SO_PHIEU.get().toString());
        m_phieu->NGAY_TAO = QDateTime(QDate::currentDate(), QTime(0, 0));
        // mid(1, 36) cuts the braces off the UUID text.
        m_phieu->PHIEUDEXUATHHID = QUuid::createUuid().toString().mid(1, 36);
        ui->dateEditNgayChi->setDate(QDate::currentDate());
    }
    // The proposed amount comes from the slip and is not typed.
    ui->spinBoxDuKienChi->setEnabled(false);
    // Comes last because the limit is read from the proposed amount, which napPhieu may just have
    // filled.
    gioiHanSoTien();
}

DV_PhieuDXHoaHong::~DV_PhieuDXHoaHong()
{
    delete ui;
    delete m_phieuBan;
    delete m_phieuSC;
    delete m_phieu;
}

// Shows a stored proposal. The tax is not read back: filling in the tax code and the payout
// triggers tinhThue, which works it out again.
void DV_PhieuDXHoaHong::napPhieu()
{
    PhieuDXChiHoaHong *p = m_phieu;
    if (!p->load()) {
        hopChu(this, QMessageBox::Warning, QStringLiteral("Lỗi load phiếu"),
               chuLoi(QStringLiteral("Lỗi load phiếu đề xuất hoa hồng "), p->thongBaoLoi), QMessageBox::Ok);
        // Nothing to save over: an unknown key is never written.
        ui->pushButtonUpdate->setEnabled(false);
        return;
    }
    ui->lineEditSoPhieu->setText(p->SO_PHIEU.get().toString());
    hienNguoiDeXuat(p->NV_DE_XUAT.get().toString());
    ui->dateEditNgayChi->setDate(p->NGAY_CHI.get().toDate());
    ui->lineEditTenNguoiNhan->setText(p->KHACH_HANG.get().toString());
    ui->lineEditDiaChi->setText(p->DIA_CHI.get().toString());
    ui->lineEditCmnd->setText(p->CMND_GPLX.get().toString());
    ui->lineEditMst->setText(p->MST_CANHAN.get().toString());
    ui->spinBoxDuKienChi->setValue(p->HOA_HONG_DE_XUAT.get().toInt());
    ui->spinBoxSoTienCHi->setValue(p->HOA_HONG_THUC_CHI.get().toInt());
    ui->dateEditNgayCapCmnd->setDate(p->NGAY_CAP.get().toDate());
    // A pick fills one of the two slip links and empties the other, so normally one of these
    // blocks runs.
    if (!p->PHIEUBANVTID.isNull())
        hienPhieu(true, p->PHIEUBANVTID->SOPHIEUID.get().toString(), p->PHIEUBANVTID->HDID.get().toString());
    if (!p->PHIEUSUACHUAID.isNull())
        hienPhieu(false, p->PHIEUSUACHUAID->SOPHIEUID.get().toString(), p->PHIEUSUACHUAID->HDID.get().toString());
}

void DV_PhieuDXHoaHong::hienNguoiDeXuat(const QString &ten)
{
    QLineEdit *o = ui->lineEditNguoiDeXuat;
    o->setText(ten);
    // Wide enough for the whole name, shown from its first letter.
    QStyleOptionFrame kieu;
    kieu.initFrom(o);
    const QSize co = o->style()->sizeFromContents(
        QStyle::CT_LineEdit, &kieu, QSize(o->fontMetrics().horizontalAdvance(ten) + 8, o->fontMetrics().height()), o);
    // The style adds frame and padding to the text width. A short name cannot push the box below
    // its usual minimum.
    o->setMinimumWidth(qMax(o->minimumSizeHint().width(), co.width()));
    o->setCursorPosition(0);
}

void DV_PhieuDXHoaHong::hienPhieu(bool laBan, const QString &soPhieu, const QString &hdid)
{
    ui->lineEditSoPhieuScPhieuBan->setText(soPhieu);
    ui->lineEditSoHoaDOn->setText(hdid);
    ui->radioButtonLaPhieuBan->setChecked(laBan);
    ui->radioButtonLaPhieuSC->setChecked(!laBan);
}

// Lowering the maximum also cuts a payout already entered. With 500,000 entered and a newly picked
// slip that allows 300,000, the payout drops to 300,000 and its change signal recalculates the
// tax.
void DV_PhieuDXHoaHong::gioiHanSoTien()
{
    ui->spinBoxSoTienCHi->setMaximum(Common::quyen.adminDichVu ? 999999999 : ui->spinBoxDuKienChi->value());
}

// The search closes after one pick and then deletes itself, so even without a parent it needs no
// other owner.
void DV_PhieuDXHoaHong::moTim(QWidget *cha)
{
    QPointer<TimPhieuDaCoHD> d = new TimPhieuDaCoHD(cha);
    d->setCloseOnPick(true);
    connect(d, QOverload<QVariant>::of(&BaseFind::sendData), this, &DV_PhieuDXHoaHong::nhanDulieu);
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->exec();
}

void DV_PhieuDXHoaHong::on_toolButtonTim_clicked() { moTim(this); }

// The key does not say which kind of slip it belongs to, so it is tried as a repair slip first and
// then as a sale slip. When neither loads, a message is shown and the earlier pick stays in
// m_phieu.
void DV_PhieuDXHoaHong::nhanDulieu(QVariant maPhieu)
{
    const QString s = maPhieu.toString();
    m_phieuSC->PHIEUSUACHUAID = s;
    m_phieuBan->PHIEUBANVTID = s;
    // A pick replaces the earlier slip: the proposal names one slip only.
    auto chep = [&](bool laBan, const QVariant &hdid, const QVariant &so, const QVariant &coThe, const QVariant &tong) {
        hienPhieu(laBan, so.toString(), hdid.toString());
        ui->spinBoxDuKienChi->setValue(coThe.toInt());
        m_phieu->HDID = hdid;
        m_phieu->TIEN_DE_XUAT = coThe;
        m_phieu->TIEN_TONG = tong;
        m_phieu->SO_PHIEU_CHI = so;
        hienNguoiDeXuat(Common::currentUserFullName);
        // The link of the other kind is emptied, so changing from a repair slip to a sale leaves
        // no trace of the first.
        m_phieu->PHIEUSUACHUAID = laBan ? QVariant() : QVariant(s);
        m_phieu->PHIEUBANVTID = laBan ? QVariant(s) : QVariant();
    };
    if (m_phieuSC->load()) {
        PhieuSC *p = m_phieuSC;
        chep(false, p->HDID.get(), p->SOPHIEUID.get(), p->HOA_HONG_CO_THE.get(), p->TONG_TIEN.get());
    } else if (m_phieuBan->load()) {
        PhieuBanVT *p = m_phieuBan;
        chep(true, p->HDID.get(), p->SOPHIEUID.get(), p->HOA_HONG_CO_THE.get(), p->TONG_TIEN.get());
    } else {
        hopChu(this, QMessageBox::Warning, QStringLiteral("Lỗi load dữ liệu "),
               QStringLiteral("Chúng tôi không thể lây thông tin của mã ") + s, QMessageBox::Ok);
    }
    // Must follow the pick, which has just changed the amount the limit is taken from.
    gioiHanSoTien();
}

void DV_PhieuDXHoaHong::on_spinBoxSoTienCHi_valueChanged(int) { tinhThue(); }

// A tax code of blanks only counts as missing. With a payout of 1,000,000 and a computed tax of
// 100,000, the remainder is 900,000.
void DV_PhieuDXHoaHong::tinhThue()
{
    const int p = ui->spinBoxSoTienCHi->value();
    ui->spinBoxThueTNCN->setValue(
        static_cast<int>(PhieuDXChiHoaHong::thueTNCN(p, !ui->lineEditMst->text().trimmed().isEmpty())));
    // Set here as well as in the tax slot, because that slot stays silent when the tax does not
    // change: going from 200,000 to 300,000 with zero tax both times would leave the old
    // remainder.
    ui->spinBoxHoaHongConLai->setValue(p - ui->spinBoxThueTNCN->value());
}

// Keeps the remainder in step when the tax box changes; the next tinhThue, such as the one made
// when saving, replaces the tax again.
void DV_PhieuDXHoaHong::on_spinBoxThueTNCN_valueChanged(int t)
{
    ui->spinBoxHoaHongConLai->setValue(ui->spinBoxSoTienCHi->value() - t);
}

void DV_PhieuDXHoaHong::on_pushButtonUpdate_clicked()
{
    // Disabled after a failed load: that key is not stored, so nothing is written.
    if (!ui->pushButtonUpdate->isEnabled())
        return;
    // The stored tax is the one of the amount and tax code being stored.
    tinhThue();
    PhieuDXChiHoaHong *p = m_phieu;
    p->KHACH_HANG = ui->lineEditTenNguoiNhan->text();
    p->DIA_CHI = ui->lineEditDiaChi->text();
    p->CMND_GPLX = ui->lineEditCmnd->text();
    p->NGAY_CAP = ui->dateEditNgayCapCmnd->nullDate();
    p->MST_CANHAN = ui->lineEditMst->text();
    p->NGAY_CHI = ui->dateEditNgayChi->date();
    p->HOA_HONG_DE_XUAT = static_cast<qlonglong>(ui->spinBoxDuKienChi->value());
    p->HOA_HONG_THUC_CHI = static_cast<qlonglong>(ui->spinBoxSoTienCHi->value());
    p->HDID = ui->lineEditSoHoaDOn->text();
    p->THUE_TNCN = QString::number(ui->spinBoxThueTNCN->value());
    QString loi;
    // On failure m_daLuu keeps its value, so the next attempt is again an insert or an update as
    // before.
    if (!p->luu(m_daLuu, &loi)) {
        hopChu(this, QMessageBox::Warning, m_daLuu ? QStringLiteral("Lỗi cập nhật") : QStringLiteral("Lỗi truy vấn"), loi,
               QMessageBox::Ok);
        return;
    }
    // After the first save the proposal's number is shown and later saves become updates.
    if (!m_daLuu) {
        ui->lineEditSoPhieu->setText(p->SO_PHIEU.get().toString());
        m_daLuu = true;
    }
}

void DV_PhieuDXHoaHong::on_pushButtonIn_clicked()
{
    // Only the key is handed over, so edits not yet saved are not passed to the print.
    PhieuDXChiHoaHong::inPhieu(m_phieu->PHIEUDEXUATHHID.get().toString());
}

void DV_PhieuDXHoaHong::keyPressEvent(QKeyEvent *event)
{
    // Not QDialog's handling: Escape does not close the form, Enter presses no button.
    if (event->type() == QEvent::KeyPress && event->matches(QKeySequence::Find)
        && ui->lineEditSoPhieuScPhieuBan->hasFocus())
        moTim(nullptr);
}
