/*
 * Prepares a labour contract from an employee record, the catalogues and the employer's area, then
 * copies the whole form into one HopDong and stores it. Most derived values come from signal
 * chains: the contract type sets the months, the months set the end date, and the salary sets the
 * two insurance amounts. The amounts in words are not on the form path: the slots write them
 * straight into the HopDong. After a save the form takes over the ordinal and number that HopDong
 * settled on, and viewing becomes possible.
 */
#include "dialoghopdong.h"
#include "ui_dialoghopdong.h"

#include "baoloi.h"
#include "common.h"
#include "cumkhuvuc.h"
#include "docso.h"
#include "hopdong.h"
#include "nhanvien.h"
#include "thamso.h"
#include "mohinhsql.h"

#include <QDebug>
#include <QMessageBox>
#include <QSqlQueryModel>

namespace {

// pct % of soTien, truncated toward zero; the percentage has one decimal, so the product is
// worked out in tenths of a per cent without rounding error.
int phanTram(double pct, int soTien)
{
    // The product is formed in 64 bits: 10.5 % becomes 105 tenths, and 105 times 30,000,000
    // already exceeds an int. For 5,000,001 it gives 525,000,105 / 1000 = 525,000, the fraction
    // dropped.
    return int(qint64(qRound64(pct * 10)) * soTien / 1000);
}

} // namespace

DialogHopDong::DialogHopDong(QString nhanVienId, QWidget *parent)
    : QDialog(parent), ui(new Ui::DialogHopDong), nhanVienId(nhanVienId), nhanVien(new NhanVien),
      chucVuModel(new MoHinhTruyVan), phongBanModel(new MoHinhTruyVan), hopDong(new HopDong),
      common(new Common)
{
    ui->setupUi(this);
    hopDong->nhanVienId = nhanVienId;
    nhanVien->nhanVienId = nhanVienId;
    chucVuModel->setQuery(QStringLiteral("select TEN_CHUC_VU,CHUCVUID,LUONG_CO_BAN from CHUC_VU"));
    phongBanModel->setQuery(QStringLiteral("select TEN_PHONG_BAN,PHONGBANID from PHONG_BAN"));

    // The item data is the number of months that on_comboBoxLoaiHDThang_currentIndexChanged puts
    // in the spin box, so it must stay a whole number in text form. The second type stands for a
    // range and proposes 6.
    ui->comboBoxLoaiHDThang->addItem(QStringLiteral("3 tháng"), QStringLiteral("3"));
    ui->comboBoxLoaiHDThang->addItem(QStringLiteral("3 đến 12 tháng"), QStringLiteral("6"));
    ui->comboBoxLoaiHDThang->addItem(QStringLiteral("12 tháng"), QStringLiteral("12"));
    ui->comboBoxLoaiHDThang->addItem(QStringLiteral("36 tháng"), QStringLiteral("36"));
    // Set after the items are added: the first item added to an empty combo box becomes current,
    // and through the slots that moves the end date relative to the start date held at that
    // moment.
    ui->dateEditTu->setDate(QDate::currentDate());
    ui->dateEditDen->setDate(QDate::currentDate().addMonths(3));

    nhanVien->layTenNhanVien();
    ui->lineEditKhacPhuongTienLV->hide();
    ui->lineEditKhacThoiGioLV->hide();
    ui->comboBoxChucVu->setModel(chucVuModel);
    ui->comboBoxPhongBan->setModel(phongBanModel);

    ui->lineEditMaNV->setText(nhanVienId);
    ui->lineEditSOCMND->setText(nhanVien->soCmnd);
    ui->lineEditNoiCap->setText(nhanVien->noiCapCmnd);
    // No stored date shows "Null" and is stored as none.
    ui->dateEditNgayCap->setDate(QDate::fromString(nhanVien->ngayCapCmnd, QStringLiteral("yyyy-M-d")));
    ui->lineEditDiaChiNV->setText(nhanVien->diaChi);
    ui->lineEditNgaySinh->setText(nhanVien->getNgaySinh());
    ui->lineEditTenNV->setText(nhanVien->hoVaTen);
    ui->lineEditTrinhDoNLD->setText(nhanVien->trinhDoChuyenMon + QLatin1Char(' ') + nhanVien->nganh);

    ui->comboBoxIdex->addItem(QStringLiteral("Hợp đồng 1"), QStringLiteral("/HĐLĐ1/KĐ"));
    ui->comboBoxIdex->addItem(QStringLiteral("Hợp đồng 2"), QStringLiteral("/HĐLĐ2/KĐ"));
    ui->comboBoxIdex->addItem(QStringLiteral("Hợp đồng 3"), QStringLiteral("/HĐLĐ3/KĐ"));
    ui->comboBoxIdex->addItem(QStringLiteral("-"), QString());

    ui->pushButtonXemHD->hide();
    for (QWidget *x : {static_cast<QWidget *>(ui->label_TenCongTy), static_cast<QWidget *>(ui->lineEditTenCongTy),
                       static_cast<QWidget *>(ui->label_DiaChi), static_cast<QWidget *>(ui->lineEditDiaChiCty),
                       static_cast<QWidget *>(ui->label_DienThoai), static_cast<QWidget *>(ui->lineEditDienThoaiCty)})
        x->hide();
    // Needs the area id that layTenNhanVien read above. The company fields just hidden are filled
    // all the same, because layTuForm stores their text with the contract.
    napNguoiSuDung();

    // Row sttHd: no contract offers the first, after the third "-"; above that nothing.
    ui->comboBoxIdex->setCurrentIndex(nhanVien->sttHd < ui->comboBoxIdex->count() ? nhanVien->sttHd : -1);
    // The record carries the ordinal this form was opened with until a successful save replaces it
    // by -1.
    hopDong->sttDaDoc = nhanVien->sttHd;
    ui->doubleSpinBoxNguoiSuDLD->setValue(Common::thamSo.phanTramBhCongTy);
    ui->doubleSpinBoxNLD->setValue(Common::thamSo.phanTramBhNguoiLaoDong);
}

// The models were made without a parent, so they are deleted by hand. The widgets showing them
// live until the QDialog base is destroyed, and Qt views let go of a model that is destroyed
// before them.
DialogHopDong::~DialogHopDong()
{
    delete ui;
    delete nhanVien;
    delete chucVuModel;
    delete phongBanModel;
    delete hopDong;
    delete common;
}

// When no area can be loaded the employer fields keep what they had, and the user can still fill
// in the visible ones.
void DialogHopDong::napNguoiSuDung()
{
    CumKhuVuc kv;
    if (!kv.loadChoNhanVien(nhanVien->cumKhuVucId))
        return;
    ui->lineEditTenGiamDoc->setText(kv.TEN_GIAM_DOC);
    ui->lineEditDiaChiCty->setText(kv.DIA_CHI_CONG_TY);
    ui->lineEditDienThoaiCty->setText(kv.DIEN_THOAI_CONG_TY);
    kv.datTenCongTy(ui->lineEditTenCongTy);
}

void DialogHopDong::on_comboBoxLoaiHDThang_currentIndexChanged(int index)
{
    // Passes through on_spinBoxSoThang_valueChanged, which moves the end date. If the number of
    // months stays the same no signal follows and the end date is left alone.
    ui->spinBoxSoThang->setValue(ui->comboBoxLoaiHDThang->itemData(index).toString().toInt());
}

void DialogHopDong::on_spinBoxSoThang_valueChanged(int soThang)
{
    // Counts from the start date as it is now: 3 months from 30 November end on the last day of
    // February, since addMonths stays within the month.
    ui->dateEditDen->setDate(ui->dateEditTu->date().addMonths(soThang));
}

void DialogHopDong::on_spinBoxLuong_valueChanged(int luong)
{
    // Uses the percentages in force when the salary changes. At 10.5 % a salary of 10,000,000
    // gives 1,050,000. Setting the employee's amount triggers on_spinBoxNguoiLDBH_valueChanged,
    // which keeps its wording in step.
    ui->spinBoxCongTyDongBH->setValue(phanTram(ui->doubleSpinBoxNguoiSuDLD->value(), luong));
    ui->spinBoxNguoiLDBH->setValue(phanTram(ui->doubleSpinBoxNLD->value(), luong));
    // Clamped at 0 before the cast, because a negative int turned into quint64 would become a huge
    // number and be spelled out as such.
    hopDong->tienChuLuong = Common::docso(quint64(qMax(luong, 0)));
}

void DialogHopDong::on_spinBoxNguoiLDBH_valueChanged(int soTien)
{
    hopDong->tienChuBaoHiem = Common::docso(quint64(qMax(soTien, 0)));
}

void DialogHopDong::on_lineEditTienToHD_textChanged(const QString &text)
{
    // The contract number is the typed prefix plus the suffix of the chosen row: "12" with the
    // first row gives "12/HĐLĐ1/KĐ". The row "-" and no row at all add nothing. Typing in the
    // prefix replaces any number edited by hand.
    ui->lineEditSoHD->setText(text + ui->comboBoxIdex->currentData().toString());
}

void DialogHopDong::on_checkBoxKhongXacDinh_clicked()
{
}

// Overwrites the form-backed fields of the record on every save, so a second save picks up later
// edits. The wordings of salary and insurance are not set here; they come from the slots.
void DialogHopDong::layTuForm()
{
    HopDong &h = *hopDong;
    h.nhanVienId = ui->lineEditMaNV->text();
    h.tenNld = ui->lineEditTenNV->text();
    h.diaChiNld = ui->lineEditDiaChiNV->text();
    h.soCmndNld = ui->lineEditSOCMND->text();
    h.noiCapCmndNld = ui->lineEditNoiCap->text();
    h.ngaySinhNld = ui->lineEditNgaySinh->text();
    h.ngayCapNld = ui->dateEditNgayCap->nullDate().toString(QStringLiteral("yyyy-M-d"));
    h.bhCtNop = QString::number(ui->spinBoxCongTyDongBH->value());
    h.bhNldNop = QString::number(ui->spinBoxNguoiLDBH->value());
    h.phanTramBhNld = float(ui->doubleSpinBoxNLD->value());
    h.phanTramBhNsdl = float(ui->doubleSpinBoxNguoiSuDLD->value());
    h.noiLamViec = ui->lineEditNoiLamViec->text();
    h.quocTichNld = ui->lineEditQuocTichNLD->text();
    h.chucVu = ui->lineEditChucVuGD->text();
    h.tenGiamDoc = ui->lineEditTenGiamDoc->text();
    h.tenCongTy = ui->lineEditTenCongTy->text();
    h.dienThoaiCongTy = ui->lineEditDienThoaiCty->text();
    h.diaChiCongTy = ui->lineEditDiaChiCty->text();
    h.hoTroBaoHiem = ui->spinBoxCongTyDongBH->value();
    h.tienLuong = ui->spinBoxLuong->value();
    h.tuNgay = ui->dateEditTu->date();
    // An open-ended contract has an invalid QDate as its end, whatever the end date field still
    // shows.
    h.denNgay = ui->checkBoxKhongXacDinh->isChecked() ? QDate() : ui->dateEditDen->date();

    // The text of the first chosen button, else what "Khác" holds.
    const auto theoNut = [](QRadioButton *a, QRadioButton *b, QLineEdit *khac) {
        // The free text counts only when neither named button is checked, so text left in it does
        // no harm after the user goes back to one of them.
        return a->isChecked() ? a->text() : b->isChecked() ? b->text() : khac->text();
    };
    h.thoiGioLamViec = theoNut(ui->radioButtonTGtheoCa, ui->radioButtonTGVanPhong, ui->lineEditKhacThoiGioLV);
    h.phuongTienDiLam =
        theoNut(ui->radioButtonPTDoCongTyHT, ui->radioButtonPTDoNguoiLaoDong, ui->lineEditKhacPhuongTienLV);

    h.hinhThucTraLuong = ui->lineEditHinhThucTraLuong->text();
    h.phongBan = ui->comboBoxPhongBan->currentText();
    h.chucDanh = ui->comboBoxChucVu->currentText();
    h.soThang = ui->spinBoxSoThang->value();
    // The ordinal counts from 1 while rows count from 0: the second row gives 2, and no row gives
    // 0.
    h.thuTu = ui->comboBoxIdex->currentIndex() + 1;
    h.khongXacDinh = ui->checkBoxKhongXacDinh->isChecked();
    // Takes no argument, so the contract fields it may read have to be assigned before this call.
    h.thoiHanToString();
    h.trinhDoNld = ui->lineEditTrinhDoNLD->text();
    h.luongCoBan = ui->spinBoxLuong->value();
    // Checked before the save: empty is none.
    qint64 phuCap = 0;
    if (DocSo::soTien(ui->lineEditPhuCapKhac->text(), &phuCap))
        h.phuCapKhac = phuCap;
    else
        h.phuCapKhac = 0;
    // The total is the other allowance plus the employer's insurance share: 500,000 and 1,050,000
    // give 1,550,000.
    h.tongPhuCap = h.phuCapKhac + ui->spinBoxCongTyDongBH->value();
}

// Both input checks run before layTuForm, so a refused form changes neither the record nor the
// database.
void DialogHopDong::on_pushButtonLuu_clicked()
{
    const QString soHd = ui->lineEditSoHD->text().trimmed();
    if (soHd.isEmpty()) {
        QMessageBox::warning(this, QStringLiteral("Lỗi tạo hợp đồng"), QStringLiteral("Chưa nhập số hợp đồng"));
        return;
    }
    // An allowance that cannot be read is refused rather than stored as 0.
    const QString phuCap = ui->lineEditPhuCapKhac->text();
    // Parsed here only to decide whether to go on; layTuForm parses the same text again for the
    // value. Blank text passes and counts as no allowance.
    qint64 soPhuCap = 0;
    if (!phuCap.trimmed().isEmpty() && !DocSo::soTien(phuCap, &soPhuCap)) {
        ui->lineEditPhuCapKhac->setFocus();
        baoLoi(this, QStringLiteral("Lỗi tạo hợp đồng"), QStringLiteral("Phụ cấp khác không phải là số: ") + phuCap);
        return;
    }
    layTuForm();
    if (!hopDong->themMoi(soHd)) {
        QMessageBox::critical(this, QStringLiteral("Lỗi tạo hợp đồng"),
                              QStringLiteral("Không thể tạo mới hợp đồng lúc này, xin kiểm tra lại kết nối hoặc "
                                             "thông tin nhập vào"),
                              QMessageBox::Ok);
        return;
    }
    qDebug() << "Them thanh cong";
    // The order and number drawn at the save; pressing again stores this contract once more.
    ui->comboBoxIdex->setCurrentIndex(hopDong->thuTu - 1);
    // The number field is updated as well, because it is what on_pushButtonXemHD_clicked passes on
    // to find the contract.
    ui->lineEditSoHD->setText(hopDong->soHopDong);
    hopDong->sttDaDoc = -1;
    ui->pushButtonXemHD->show();
}

void DialogHopDong::on_pushButtonXemHD_clicked()
{
    HopDong::inHopDong(ui->lineEditSoHD->text().trimmed());
}

void DialogHopDong::on_pushButtonDong_clicked()
{
    // DialogNhanVien answers this signal by reloading its contract list.
    emit finished(0);
}
