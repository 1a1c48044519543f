/*
 * Shows one employee's month of a pay period, keeps its totals current and stores it on closing or
 * on moving to a neighbour in the list. setDanhSach has to come first, since it supplies the list
 * and starts the first load. Each load builds a new ChamCong and a grid model on top of it, and
 * both live until the next load or the destructor. A change in the grid signals test, which
 * recalculates the month, and setGiaTri then copies the results into the boxes.
 */
#include "dialogchitietchamcongnv.h"
#include "ui_dialogchitietchamcongnv.h"
#include "chuoitab.h"

#include "baoloi.h"
#include "chamcong.h"
#include "chamcongabtractmodel.h"
#include "common.h"

#include <QMessageBox>
#include <QSqlQueryModel>

DialogChiTietChamCongNV::DialogChiTietChamCongNV(int hang_, int kyId_, QWidget *parent)
    : QDialog(parent), ui(new Ui::DialogChiTietChamCongNV), kyId(kyId_), hang(hang_)
{
    ui->setupUi(this);
    ChuoiTab::datChoPhieu(this);
    // Only users with isAdminNhanSu set see the box, and buoc tests the same flag again before it
    // acts on it.
    ui->checkBox_lock->setVisible(Common::isAdminNhanSu);
}

DialogChiTietChamCongNV::~DialogChiTietChamCongNV()
{
    // The form with its view goes first, then the model, then the ChamCong the model was built on,
    // so none of them outlives what it refers to.
    delete ui;
    delete model;
    delete chamCong;
}

void DialogChiTietChamCongNV::setDanhSach(QSqlQueryModel *ds)
{
    danhSach = ds;
    // Column 1 of the list is the employee's code, the key for loading, storing and finding the
    // row again.
    nhanVienId = danhSach->index(hang, 1).data().toString();
    hienThiChamCong();
}

void DialogChiTietChamCongNV::hienThiChamCong()
{
    // The new month and grid replace the old pair, which goes together.
    ChamCong *cuCC = chamCong;
    chamCong = new ChamCong(kyId);
    nhanVienId = danhSach->index(hang, 1).data().toString();
    setWindowTitle(QStringLiteral("Chấm công cho nhân viên: ") + danhSach->index(hang, 2).data().toString()
                   + QStringLiteral(" cho kyid: ") + QString::number(kyId));
    chamCong->layThongTin(nhanVienId, kyId);
    chamCong->tinhCong();
    // When the value differs from the one shown, this calls
    // on_doubleSpinBoxNgayCongQuyDinh_valueChanged, so chamCong must already be the new, loaded
    // month.
    ui->doubleSpinBoxNgayCongQuyDinh->setValue(chamCong->soNgayQuyDinh);
    ChamCongAbtractModel *cu = model;
    model = new ChamCongAbtractModel(chamCong);
    // The view changes to the new model before the old one is deleted, and the old model is
    // deleted before the ChamCong under it.
    ui->tableViewNgay->setModel(model);
    delete cu;
    delete cuCC;
    // Connected on each load, because the connections of the previous model ended when it was
    // deleted.
    connect(model, &ChamCongAbtractModel::thayDoiHeSo, this, &DialogChiTietChamCongNV::test);
    // Queued: the box opens after the grid's editor has closed.
    connect(model, &ChamCongAbtractModel::tuChoi, this,
            [this](const QString &loi) { baoLoi(this, QStringLiteral("Chấm công"), loi); }, Qt::QueuedConnection);
    setGiaTri();
}

// The row is not needed, since the whole month is recalculated.
void DialogChiTietChamCongNV::test(int)
{
    chamCong->tinhCong();
    setGiaTri();
}

void DialogChiTietChamCongNV::setGiaTri()
{
    // Six significant digits hide the noise of a float widened to double: 0.1f shows as 0.1, not
    // as 0.10000000149.
    const auto so = [](float f) { return QString::number(double(f), 'g', 6); };
    const ChamCong &c = *chamCong;
    ui->lineEditNgayCong->setText(so(c.ngayCong));
    ui->lineEditNgayLeTet->setText(so(c.soNgayLeTet));
    ui->doubleSpinBoxNghiPhep->setValue(c.soNgayNghiPhep);
    ui->doubleSpinBoxNgayNghiConLai->setValue(c.ngayNghiConLai);
    ui->lineEditNghiBu->setText(so(c.soNgayNghiBu));
    ui->lineEditCongTac->setText(so(c.soNgayCongTac));
    ui->lineEditCheDo->setText(so(c.soNgayCheDo));
    ui->lineEditNghiOm->setText(so(c.nghiOm));
    ui->lineEditTongNgayCong->setText(so(c.tongSoNgayCong));
    ui->lineEditSoNgayHuongComTrua->setText(so(c.soNgayHuongComTrua));
    ui->ngNgayThuong->setValue(c.ngoaiGioNgayThuong);
    ui->ngChuNhat->setValue(c.ngoaiGioChuNhat);
    ui->ngLe->setValue(c.ngoaiGioLe);
    ui->ngTong->setValue(c.tongNgoaiGio);
    ui->ngTongKhongChiuThue->setValue(c.ngoaiGioKhongChiuThue);
    ui->trucNgayThuong->setValue(c.trucNoiBoNgayThuong);
    ui->trucChuNhat->setValue(c.trucNoiBoChuNhat);
    ui->trucLe->setValue(c.trucNoiBoLe);
    ui->trucTong->setValue(c.tongTrucNoiBo);
    ui->lineEditKHLCDBH->setText(so(c.huongCheDoBH));
    ui->lineEditKHLViecRieng->setText(so(c.viecRieng));
    ui->lineEditKHLKhongPhep->setText(so(c.khongPhep));
    ui->lineEditKHLLamThemNeuNghiBu->setText(so(c.lamThemNeuNghiBu));
    ui->lineEditKHLTong->setText(so(c.tongNgayKhongHuongCong));
    ui->checkBox->setChecked(c.phieuGao);
    ui->textEditGhiChu->setText(c.ghiChu);
    ui->labelThamNien->setText(QStringLiteral("Thâm niên: ") + QString::number(c.thamNien));
}

void DialogChiTietChamCongNV::on_doubleSpinBoxNgayCongQuyDinh_valueChanged(double value)
{
    // Before the first load there is no month to change.
    if (!chamCong)
        return;
    chamCong->soNgayQuyDinh = float(value);
    chamCong->tinhCong();
    setGiaTri();
}

void DialogChiTietChamCongNV::on_pushButtonUpAndClose_clicked()
{
    // The note reaches the month only through this call, so it has to come before the update.
    layGhiChu();
    if (!chamCong->update(nhanVienId, kyId)) {
        baoLoiLuu();
        return;
    }
    // Comes after the successful save, so a month that was refused does not get its state changed.
    if (Common::isAdminNhanSu)
        chamCong->updateTrangThai(true);
    accept();
}

void DialogChiTietChamCongNV::layGhiChu()
{
    // A note left as shown stays as stored: no note (NULL) is not made an empty one.
    const QString chu = ui->textEditGhiChu->toPlainText();
    if (chu != chamCong->ghiChu)
        chamCong->ghiChu = chu;
}

void DialogChiTietChamCongNV::baoDaKhoa(QWidget *parent)
{
    QMessageBox hop(QMessageBox::Information, QStringLiteral("Trưởng phòng nhân sự đã duyệt"), ChamCong::CHU_DA_KHOA,
                    QMessageBox::Ok, parent);
    hop.setTextFormat(Qt::RichText);
    hop.exec();
}

void DialogChiTietChamCongNV::baoLoiLuu()
{
    // The lock is tested first: a month both locked and changed by someone else gets the lock
    // message.
    if (chamCong->biKhoa) {
        baoDaKhoa(this);
        return;
    }
    if (chamCong->nguoiKhacSua) {
        hopChu(this, QMessageBox::Warning, QStringLiteral("Chấm công"), chamCong->loi);
        return;
    }
    QMessageBox::information(this, QString(),
                             QStringLiteral("Không thể cập nhật bảng công lúc này.\n"
                                            " Nếu lỗi này xuất hiện liên tục xin hãy liên lạc người quản trị"));
}

int DialogChiTietChamCongNV::hangCua(const QString &id) const
{
    for (int r = 0; danhSach && r < danhSach->rowCount(); ++r)
        if (danhSach->index(r, 1).data().toString() == id)
            return r;
    // An employee no longer in the list keeps his last row, so a step goes on from where he stood.
    return hang;
}

void DialogChiTietChamCongNV::buoc(int b)
{
    disconnect(model, &ChamCongAbtractModel::thayDoiHeSo, this, &DialogChiTietChamCongNV::test);
    layGhiChu();
    ui->tableViewNgay->setModel(nullptr);
    // From the employee shown, by code: the list may have been read again since (rows another
    // user added or removed move it).
    hang = hangCua(nhanVienId);
    const int moi = hang + b;
    // Valid rows run from 0 to rowCount - 1. In a list of 10, a step forward from row 9 gives 10
    // and a step back from row 0 gives -1; both end here, before the update below.
    if (moi < 0 || moi >= danhSach->rowCount()) {
        QMessageBox::information(this, b > 0 ? QStringLiteral("Het danh sach") : QStringLiteral("Dau danh sach"),
                                 QStringLiteral("Ban da duyet den het danh sach, xin hay dong form va kiem tra lai"),
                                 QMessageBox::Yes);
        return;
    }
    if (!chamCong->update(nhanVienId, kyId)) {
        // Refused over someone else's change: the month typed stays on screen.
        if (chamCong->biKhoa || chamCong->nguoiKhacSua) {
            // Undoes the two detachments made at the start of the step, so further edits are
            // visible and counted again.
            ui->tableViewNgay->setModel(model);
            connect(model, &ChamCongAbtractModel::thayDoiHeSo, this, &DialogChiTietChamCongNV::test);
        }
        baoLoiLuu();
        return;
    }
    // Only a step forward changes the state; going back does not, even with the box ticked.
    if (b > 0 && Common::isAdminNhanSu && ui->checkBox_lock->isChecked())
        chamCong->updateTrangThai(true);
    ui->textEditGhiChu->clear();
    // hienThiChamCong reads the employee's code from row hang, so the row has to be set first.
    hang = moi;
    hienThiChamCong();
}

void DialogChiTietChamCongNV::on_pushButtonKeTiep_clicked()
{
    buoc(1);
}

void DialogChiTietChamCongNV::on_pushButtonLui_clicked()
{
    buoc(-1);
}
