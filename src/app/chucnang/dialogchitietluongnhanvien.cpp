/*
 * Shows an employee's stored payslip, takes corrections and either recalculates or stores it.
 * PhieuLuong holds the exact figures while many boxes show shortened ones, so hienThiPhieuLuong
 * records the text of each box and ganDuLieuPhieuLuong copies back only boxes whose text has
 * changed since. Recalculating means copy, calculate, show. Storing means copy, adjust the
 * dependent figures, copy again, update.
 */
#include "dialogchitietluongnhanvien.h"
#include "baoloi.h"
#include "ui_dialogchitietluongnhanvien.h"

#include "common.h"
#include "phieuluong.h"
#include "thamso.h"

#include <QAbstractSpinBox>
#include <QLineEdit>
#include <QMessageBox>
#include <cmath>

namespace {

// Amounts are whole dong: a box shows a float member truncated toward zero.
void hien(QDoubleSpinBox *o, double v)
{
    // 1999.7 shows as 1999 and -1999.7 as -1999.
    o->setValue(std::trunc(v));
}

qint64 doc(const QDoubleSpinBox *o)
{
    // Goes to the nearest whole number, unlike the cut in hien: 1999.6 gives 2000.
    return static_cast<qint64>(std::llround(o->value()));
}

// A day count typed with a decimal point or comma; 0 when it is not a number.
double docSoNgay(const QLineEdit *o)
{
    bool ok = false;
    const double v = o->text().trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok ? v : 0.0;
}

// A day count with its decimals (up to six, 0.03125 of a day from half an hour of overtime).
QString soNgay(double v)
{
    // 2.500000 is cut to 2.5, and 3.000000 to "3." and then to 3. The point stops the loop, so
    // 10.000000 ends as 10 and keeps its own zero.
    QString s = QString::number(v, 'f', 6);
    while (s.endsWith(QLatin1Char('0')))
        s.chop(1);
    if (s.endsWith(QLatin1Char('.')))
        s.chop(1);
    // A tiny negative such as -0.0000001 is formatted as -0.000000 and would otherwise show as -0.
    return s == QLatin1String("-0") ? QStringLiteral("0") : s;
}

// Comparing text lets line edits and spin boxes share one test for changes. Another kind of widget
// gives an empty string.
QString chuCua(const QWidget *o)
{
    if (auto *l = qobject_cast<const QLineEdit *>(o))
        return l->text();
    if (auto *sp = qobject_cast<const QAbstractSpinBox *>(o))
        return sp->text();
    return QString();
}

} // namespace

DialogChiTietLuongNhanVien::DialogChiTietLuongNhanVien(QString const &id, int ky, QWidget *parent)
    : QDialog(parent), ui(new Ui::DialogChiTietLuongNhanVien), phieuLuong(new PhieuLuong), nhanVienId(id), kyId(ky)
{
    ui->setupUi(this);
    phieuLuong->layThongTin(nhanVienId, kyId);
    ui->labelBhNguoiLaoDongDong->setWhatsThis(QStringLiteral("Số tiền đóng bảo hiểm theo quy định của công ty ")
                                              + QString::number(static_cast<float>(Common::thamSo.tyLeDongBaoHiem))
                                              + QStringLiteral("%"));
    // The rate is cut to a whole percent here, so 10.5 would read 10%, while the insurance rate
    // above keeps its decimals.
    ui->labelPhatSinhTamTinh->setText(
        QStringLiteral("Phát sinh tạm tính (")
        + QString::number(static_cast<int>(static_cast<float>(Common::thamSo.tyLePhatSinhTamTinh)))
        + QStringLiteral("%)"));
    hienThiPhieuLuong();
}

DialogChiTietLuongNhanVien::~DialogChiTietLuongNhanVien()
{
    delete ui;
    delete phieuLuong;
}

namespace {

// A money box and the whole-dong member it shows and is copied to.
struct OTien
{
    QDoubleSpinBox *o;
    qint64 PhieuLuong::*m;
};
// A box showing a float member truncated.
struct OSo
{
    QDoubleSpinBox *o;
    double PhieuLuong::*m;
};

// The same pairs serve showing and copying back, so a new whole-dong box needs just one entry here
// to work in both directions.
QList<OTien> cacOTien(Ui::DialogChiTietLuongNhanVien *ui)
{
    return {{ui->spinBoxThuLao, &PhieuLuong::pcNhaO},
            {ui->spinBoxDocHai, &PhieuLuong::pcDiLai},
            {ui->spinBoxXangXe, &PhieuLuong::pcXangXe},
            {ui->spinBoxTrachNhiem, &PhieuLuong::pcTrachNhiem},
            {ui->spinBoxNuoiConPC, &PhieuLuong::pcNuoiCon},
            {ui->spinBoxKhacPC, &PhieuLuong::pcKhac},
            {ui->spinBoxTongPC, &PhieuLuong::pcTong},
            {ui->spinBoxKhuyeKhich, &PhieuLuong::thuongKhuyenKhich},
            {ui->spinBoxLeThuong, &PhieuLuong::thuongLe},
            {ui->spinBoxGiamLuong, &PhieuLuong::giamLuong},
            {ui->spinBoxTienMacTru, &PhieuLuong::tienMat},
            {ui->spinBoxThuNhapChiuThue, &PhieuLuong::thuNhapChiuThue},
            {ui->spinBoxGiamTruGiaCanh, &PhieuLuong::giamTruGiaCanh},
            {ui->spinBoxThuePhaiDong, &PhieuLuong::thuePhaiDong},
            {ui->spinBoxTongThuNhap, &PhieuLuong::tongThuNhap},
            {ui->spinBoxChiuThueNG, &PhieuLuong::ngLuongKhongTinhThue},
            {ui->spinBoxBaoHiemKhauTru, &PhieuLuong::truBaoHiem},
            {ui->spinBoxLeKhauTru, &PhieuLuong::truThuongLe},
            {ui->spinBoxTamUng, &PhieuLuong::truTamUng},
            {ui->spinBoxTruyThuKhac, &PhieuLuong::truyThuKhac},
            {ui->spinBoxChenhLech, &PhieuLuong::chenhLech},
            {ui->spinBoxTamUngD1, &PhieuLuong::truTamUngDot1},
            {ui->spinBoxBhNguoiLaoDongDong, &PhieuLuong::bhNguoiLaoDongDong},
            {ui->spinBoxLuongCoBan, &PhieuLuong::luongCoBan},
            {ui->spinBoxLuongThoiGian, &PhieuLuong::luongThoiGian},
            {ui->spinBoxLuongThucTe, &PhieuLuong::luongThucTe},
            {ui->spinBoxDuocLanh, &PhieuLuong::duocLanh}};
}

// These members can hold a fraction that their boxes do not show.
QList<OSo> cacOSo(Ui::DialogChiTietLuongNhanVien *ui)
{
    return {{ui->spinBoxNgayThuong, &PhieuLuong::trucNgayThuong},
            {ui->spinBoxChuNhat, &PhieuLuong::trucChuNhat},
            {ui->spinBoxLeTrucNoiBo, &PhieuLuong::trucLe},
            {ui->spinBoxTongLuongNG, &PhieuLuong::ngTongLuong}};
}

} // namespace

void DialogChiTietLuongNhanVien::hienThiPhieuLuong()
{
    const PhieuLuong &p = *phieuLuong;
    for (const OTien &o : cacOTien(ui))
        hien(o.o, static_cast<double>(p.*o.m));
    for (const OSo &o : cacOSo(ui))
        hien(o.o, p.*o.m);
    // The insurance deduction is shown as the allowance, and saved as it.
    hien(ui->spinBoxBaoHiemPC, static_cast<double>(p.truBaoHiem));
    hien(ui->doubleSpinBoxPhatSinhTamTinh, static_cast<double>(p.thueTamTinh));
    hien(ui->spinBoxLuongCoBanTangTheoTG, static_cast<double>(p.luongCoBanTangTheoTG));
    // Hidden first, because this method runs again after each recalculation and the flag may
    // differ by then.
    ui->checkBox->hide();
    if (p.conGiamLuong) {
        ui->checkBox->show();
        ui->checkBox->setChecked(true);
    }
    ui->spinBoxSoNguoiDuocGiamTru->setValue(p.soNguoiGiamTru);
    ui->lineEditNgoaiGioSoNgay->setText(soNgay(p.ngSoNgay));
    ui->doubleSpinBoxLuongTruThuNhapNG->setValue(p.ngSoNgayKhongTinhThue);
    ui->lineEditChungSoNgayQuyDinh->setText(soNgay(p.soNgayQuyDinh));
    ui->doubleSpinBoxSoNgayCongThuc->setValue(p.soNgayCongThuc);
    ui->lineEditChungChucVu->setText(p.tenChucVu);
    ui->lineEditChungGhiChu->setText(p.ghiChu);
    // Has to come after all boxes are filled, or a box set later would count as edited.
    // findChildren also returns the line edits inside the spin boxes; their entries are simply not
    // asked for.
    m_daHien.clear();
    for (QWidget *o : findChildren<QWidget *>())
        if (qobject_cast<QLineEdit *>(o) || qobject_cast<QAbstractSpinBox *>(o))
            m_daHien.insert(o, chuCua(o));
}

bool DialogChiTietLuongNhanVien::daDoi(const QWidget *o) const
{
    // An edit that is typed and then taken back counts as no change.
    return chuCua(o) != m_daHien.value(o);
}

void DialogChiTietLuongNhanVien::ganDuLieuPhieuLuong()
{
    PhieuLuong &p = *phieuLuong;
    p.nhanVienId = nhanVienId;
    p.kyId = kyId;
    // A box the user left as shown keeps the member's value: the boxes show rounded figures.
    for (const OTien &o : cacOTien(ui))
        if (daDoi(o.o))
            p.*o.m = doc(o.o);
    // Without the test, a member of 1999.7 shown as 1999 would become 1999 on a save in which
    // nobody touched the box.
    for (const OSo &o : cacOSo(ui))
        if (daDoi(o.o))
            p.*o.m = static_cast<double>(doc(o.o));
    if (daDoi(ui->spinBoxBaoHiemPC))
        p.pcBaoHiem = doc(ui->spinBoxBaoHiemPC);
    // Cut toward zero, where the amounts above are rounded: 99.6 gives 99.
    if (daDoi(ui->doubleSpinBoxPhatSinhTamTinh))
        p.thueTamTinh = static_cast<qint64>(std::trunc(ui->doubleSpinBoxPhatSinhTamTinh->value()));
    if (daDoi(ui->spinBoxSoNguoiDuocGiamTru))
        p.soNguoiGiamTru = ui->spinBoxSoNguoiDuocGiamTru->value();
    if (daDoi(ui->lineEditNgoaiGioSoNgay))
        p.ngSoNgay = docSoNgay(ui->lineEditNgoaiGioSoNgay);
    if (daDoi(ui->doubleSpinBoxLuongTruThuNhapNG))
        p.ngSoNgayKhongTinhThue = ui->doubleSpinBoxLuongTruThuNhapNG->value();
    if (daDoi(ui->lineEditChungSoNgayQuyDinh))
        p.soNgayQuyDinh = docSoNgay(ui->lineEditChungSoNgayQuyDinh);
    if (daDoi(ui->lineEditChungChucVu))
        p.tenChucVu = ui->lineEditChungChucVu->text();
    if (daDoi(ui->lineEditChungGhiChu))
        p.ghiChu = ui->lineEditChungGhiChu->text();
    // A positive reduction sets the flag that makes the check box appear at the next display.
    if (p.giamLuong > 0)
        p.conGiamLuong = true;
}

void DialogChiTietLuongNhanVien::on_pushButtonGhi_clicked()
{
    // The figures that depend on what was typed follow it; what was typed stays as typed.
    const DauVaoLuong truoc = phieuLuong->dauVao();
    ganDuLieuPhieuLuong();
    phieuLuong->tinhLaiTheo(truoc);
    // The recalculation may have replaced a figure the user typed. The boxes and the recorded
    // texts are still the old ones, so copying again restores it: a tax typed as 100 and
    // recalculated to 90 goes back to 100.
    ganDuLieuPhieuLuong();
    if (!phieuLuong->update()) {
        // Changed by someone else since it was opened: trying again cannot help.
        hopChu(this, QMessageBox::Warning, QStringLiteral("Lỗi cập nhật"),
               phieuLuong->nguoiKhacSua
                   ? phieuLuong->loi
                   : chuLoi(QStringLiteral("Không thể cập nhật thông tin tính lương, xin thử lại sau"), phieuLuong->loi));
        return;
    }
    // 0 is the value of QDialog::Rejected, so accepted is not emitted after a successful save.
    done(0);
}

void DialogChiTietLuongNhanVien::tongPhuCap()
{
    // Adds what the boxes show at this moment, including edits not yet copied, and writes only to
    // the box of the total.
    tongPC = doc(ui->spinBoxBaoHiemPC) + doc(ui->spinBoxThuLao) + doc(ui->spinBoxDocHai) + doc(ui->spinBoxXangXe)
             + doc(ui->spinBoxTrachNhiem) + doc(ui->spinBoxKhacPC);
    ui->spinBoxTongPC->setValue(static_cast<double>(tongPC));
}

void DialogChiTietLuongNhanVien::nhanHeSoNguoiGiamTru()
{
    // The amount per person is cut to a whole number before the multiplication: with 100.9 and 3
    // persons the result is 300, not 302.
    ui->spinBoxGiamTruGiaCanh->setValue(static_cast<double>(
        ui->spinBoxSoNguoiDuocGiamTru->value() * static_cast<qlonglong>(Common::thamSo.giamTruMoiNguoiPhuThuoc)));
}

void DialogChiTietLuongNhanVien::tuTinh()
{
    // Copying first makes the calculation start from the typed values. The display at the end
    // records the texts anew, so earlier edits no longer count as changes. No update is called
    // here.
    ganDuLieuPhieuLuong();
    phieuLuong->tuTinh();
    hienThiPhieuLuong();
}

void DialogChiTietLuongNhanVien::on_pushButtonTinhLai_clicked()
{
    tuTinh();
}

void DialogChiTietLuongNhanVien::on_checkBox_clicked()
{
    ui->checkBox->isChecked();
}
