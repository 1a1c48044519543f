/*
 * Edits the contract terms of one stored price proposal, held in m_deNghi. The constructor loads
 * the row and loadHopDong() fills the fields; luuHopDong() writes them back to the same row with
 * the seller's details from Common::thamSo. Editing an instalment regenerates the payment text
 * from a template. The quick fill dialog works on the same m_deNghi and returns the dates by
 * signal. A failed load sets m_napLoi, which blocks saving.
 */
#include "kd_formhopdong.h"
#include "giuluachon.h"
#include "cotluoi.h"
#include "baoloi.h"
#include "ui_kd_formhopdong.h"
#include "chuoitab.h"

#include "common.h"
#include "customproxymodel.h"
#include "hddngb.h"
#include "indenghigiaban.h"
#include "kd_hdfastfill.h"
#include "luoixe.h"
#include "qdateeditex.h"
#include "mohinhsql.h"

#include <QDebug>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QSqlRelationalTableModel>
#include <QStandardItemModel>

namespace {

// A contract date not yet given: the box shows nothing and the row keeps NULL.
const QDate CHUA_CO_NGAY(1900, 1, 1);

// A QDateEdit cannot hold an invalid date, so a missing one becomes 1 January 1900. The
// constructor makes that day the minimum, where the box shows its blank special text.
void datNgay(QDateEdit *o, const QDate &d)
{
    o->setDate(d.isValid() ? d : CHUA_CO_NGAY);
}

// Reverse of datNgay(): 1 January 1900 becomes a null value of type Date, and another date passes
// unchanged. That one day can therefore not be stored as a real contract date.
QVariant ngayCua(const QDateEdit *o)
{
    return o->date() == CHUA_CO_NGAY ? QVariant(QVariant::Date) : QVariant(o->date());
}
QString docSo(qint64 x)
{
    // docso() is given an unsigned number, in which a negative amount would wrap to a huge one.
    // The clamp turns -1 into 0.
    return Common::docso(quint64(qMax<qint64>(0, x)));
}
} // namespace

KD_FormHopDong::KD_FormHopDong(const QString &deNghiGiaBanId, QWidget *parent)
    : QDialog(parent), ui(new Ui_KD_FormHopDong)
{
    ui->setupUi(this);
    ChuoiTab::datChoPhieu(this);
    setWindowFlags(Qt::Window);
    m_deNghi = new HDDNGB(deNghiGiaBanId);
    for (QDateEdit *o : {ui->dateEditNgayTaoHD, ui->dateEditKyHD}) {
        o->setMinimumDate(CHUA_CO_NGAY);
        // A single space and not an empty string, because an empty special text switches the
        // feature off and the box would show the marker date.
        o->setSpecialValueText(QStringLiteral(" "));
        choGoNgayTrong(o);
    }

    // Never the password column: only what the combo and the save read.
    modelNguoiDaiDien = new MoHinhTruyVan;
    QSqlQuery q(QSqlDatabase::database());
    q.prepare(QStringLiteral("SELECT USERNAME, TEN_NV, SO_GIAY_UY_QUYEN, TEN_CHUC_VU FROM TAI_KHOAN "
                             "WHERE IS_DUOC_UY_QUYEN = TRUE AND DA_NGHI = FALSE ORDER BY TEN_NV"));
    if (!q.exec())
        qWarning() << "Khong doc duoc nguoi dai dien" << q.lastError().text();
    modelNguoiDaiDien->setQuery(q);
    ui->comboBoxNguoiDaiDien->setModel(modelNguoiDaiDien);
    // Column 1 is TEN_NV in the query above. Index -1 leaves the choice open, so the first name in
    // the list is not taken by default.
    ui->comboBoxNguoiDaiDien->setModelColumn(1);
    ui->comboBoxNguoiDaiDien->setCurrentIndex(-1);

    // The key is set by hand because the lines are loaded before load() reads the record.
    m_deNghi->DENGHIGIABANID.set(deNghiGiaBanId);
    m_deNghi->loadBaoGiaChiTietXeModel();
    // The payment form is only shown here. Its index still matters: it selects the template in
    // capNhatNoiDungThanhToan().
    ui->comboBox->setEnabled(false);
    if (!m_deNghi->load(DQWhere(m_deNghi->primaryKeyName(), QStringLiteral("="), deNghiGiaBanId))) {
        qDebug() << "Khong load duoc du lieu " << m_deNghi->thongBaoLoi;
        // No row to write the terms into.
        m_napLoi = true;
        ui->pushButton_insertUpdater->setEnabled(false);
        ui->toolButtonMoRong->setEnabled(false);
        return;
    }
    loadHopDong();
    // From here on the save writes only what this form and the quick fill set.
    m_deNghi->clean();
}

KD_FormHopDong::~KD_FormHopDong()
{
    ui->tableViewPhuKienDNGB->setModel(nullptr);
    ui->tableViewChiTietHang->setModel(nullptr);
    // QComboBox does not accept a null model, so each combo gets an empty one that it owns before
    // the real models are deleted below.
    ui->comboBoxNguoiDaiDien->setModel(new QStandardItemModel(ui->comboBoxNguoiDaiDien));
    ui->comboBoxTenNganHang->setModel(new QStandardItemModel(ui->comboBoxTenNganHang));
    ui->comboBoxNguon->setModel(new QStandardItemModel(ui->comboBoxNguon));
    delete ui;
    delete m_deNghi;
    delete proxyPhuKien;
    delete proxyChiTiet;
    delete modelNguonNganHang;
    delete modelNganHang;
    delete modelNguoiDaiDien;
}

// Kept apart from loadHopDong() so that the quick fill can refresh the buyer's fields without
// overwriting other edits in the form.
void KD_FormHopDong::hienBenMua()
{
    ui->lineEditTenKhachHang->setText(chuoi(m_deNghi->TEN_KHACH_HANG.get()));
    ui->lineEditDiaChi->setText(chuoi(m_deNghi->DIA_CHI_KHACH_HANG.get()));
    ui->lineEditTenNguoiDaiDien->setText(chuoi(m_deNghi->TEN_NGUOI_DAI_DIEN.get()));
    ui->lineEditChucVuNguoiDaiDien->setText(chuoi(m_deNghi->CHUC_VU_NGUOI_DAI_DIEN.get()));
}

void KD_FormHopDong::loadHopDong()
{
    HDDNGB *d = m_deNghi;
    ui->lineEditSoHD->setText(chuoi(d->DENGHIGIABANID.get()));
    ui->lineEditNguoiBaoGia->setText(chuoi(d->TEN_NGUOI_DE_NGHI.get()));
    ui->lineEditNguoiBaoGia->setEnabled(false);
    ui->lineEditthoiGianGiaoXedikien->setText(chuoi(d->THOI_GIAN_GIAO_XE_DU_KIEN.get()));
    ui->lineEditDiaChiGiaoXe->setText(chuoi(d->DIA_CHI_GIAO_XE.get()));

    // Looked up by its visible text; a text that is not in the list gives index -1.
    ui->comboBox->setCurrentIndex(ui->comboBox->findData(chuoi(d->HINH_THUC_THANH_TOAN.get()), Qt::DisplayRole,
                                                         Qt::MatchExactly));
    // Entry 1 alone gives false; entry 0 and an unknown text (-1) both give true. luuHopDong()
    // uses this flag to choose the delivery template.
    d->IS_TIEN_MAC.set(ui->comboBox->currentIndex() != 1);

    modelNguonNganHang = new MoHinhBang(nullptr, QSqlDatabase::database());
    modelNguonNganHang->setTable(QStringLiteral("DANH_MUC_NGUON_NGAN_HANG"));
    modelNguonNganHang->select();
    modelNganHang = new MoHinhBang(nullptr, QSqlDatabase::database());
    modelNganHang->setTable(QStringLiteral("DANH_MUC_NGAN_HANG"));
    modelNganHang->select();

    proxyPhuKien = LuoiXe::proxyPhuKien(d->modelPhuKien, nullptr);
    ui->tableViewPhuKienDNGB->setModel(proxyPhuKien);
    LuoiXe::anCotPhuKienDeNghi(ui->tableViewPhuKienDNGB, d->modelPhuKien);

    proxyChiTiet = LuoiXe::proxyDongXe(d->modelHienThi, nullptr);
    ui->tableViewChiTietHang->setModel(proxyChiTiet);
    for (int c : {11, 12, 13, 14})
        ui->tableViewChiTietHang->hideColumn(c);
    datCheDoCot(ui->tableViewChiTietHang->horizontalHeader(), 4, QHeaderView::Stretch);
    ui->tableViewChiTietHang->verticalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    ui->tableViewChiTietHang->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui->tableViewPhuKienDNGB->setEditTriggers(QAbstractItemView::NoEditTriggers);

    ui->comboBoxNguon->setModel(modelNguonNganHang);
    ui->comboBoxNguon->setModelColumn(1);
    ui->comboBoxTenNganHang->setModel(modelNganHang);
    ui->comboBoxTenNganHang->setModelColumn(1);
    ui->comboBoxNguon->setEnabled(false);
    ui->comboBoxTenNganHang->setEnabled(false);
    // The selection is made after setModel(), which resets the current index, and is found by key
    // because the order of the rows is not fixed.
    ui->comboBoxTenNganHang->setCurrentIndex(
        Common::findIndex(modelNganHang, d->DANHMUCNGANHANGID.get(), QStringLiteral("DANHMUCNGANHANGID")));
    ui->comboBoxNguon->setCurrentIndex(
        Common::findIndex(modelNguonNganHang, d->NGUONNGANHANGID.get(), QStringLiteral("NGUONNGANHANGID")));
    // The proposal stores the representative's name and not the account, so the match is made on
    // TEN_NV.
    ui->comboBoxNguoiDaiDien->setCurrentIndex(
        Common::findIndex(modelNguoiDaiDien, d->A_REPRE_NAME.get(), QStringLiteral("TEN_NV")));
    ui->lineEditSoGiayUyQuyen->setText(chuoi(d->A_REPRE_NUMBER.get()));

    // setValue() does not emit editingFinished, so filling the amounts does not regenerate the
    // text, and the stored CONTENT_BILLING below is shown as it was saved.
    ui->doubleSpinBoxd1->setValue(d->FIRST_INSTALLMENT_PAYMENT.get().toDouble());
    ui->doubleSpinBoxd2->setValue(d->SECOND_INSTALLMENT_PAYMENT.get().toDouble());
    ui->doubleSpinBoxd3->setValue(d->THIRD_INSTALLMENT_PAYMENT.get().toDouble());
    ui->textEdit->setPlainText(chuoi(d->CONTENT_BILLING.get()));
    hienBenMua();
    datNgay(ui->dateEditKyHD, d->CONTRACT_DATE_SIGN.get().toDate());
    datNgay(ui->dateEditNgayTaoHD, d->CONTRACT_DATE_CREATE.get().toDate());
}

// Groups the digits in the Vietnamese way: 1500000 becomes 1.500.000.
QString KD_FormHopDong::soTien(qint64 x)
{
    return QLocale(QLocale::Vietnamese, QLocale::AnyCountry).toString(x);
}

// The template takes each amount in figures and then in words, %1 and %2 for the first instalment
// up to %5 and %6 for the third. With d1 = 5000000, %1 becomes 5.000.000. All six go into one
// arg() call, so a percent sign in an inserted text is not taken for a placeholder.
QString KD_FormHopDong::noiDungThanhToan(const QString &mau, qint64 d1, qint64 d2, qint64 d3)
{
    return mau.arg(soTien(d1), docSo(d1), soTien(d2), docSo(d2), soTien(d3), docSo(d3));
}

QString KD_FormHopDong::giayUyQuyen(const QString &so)
{
    return so.isEmpty() ? QString() : QStringLiteral("Kèm theo giấy ủy quyền số: ") + so;
}

// Rebuilds the whole payment text from the template, replacing what was typed in the box. An index
// other than 0 or 1 has no template and leaves the text alone.
void KD_FormHopDong::capNhatNoiDungThanhToan()
{
    QString mau;
    switch (ui->comboBox->currentIndex()) {
    case 0:
        mau = chuoi(Common::thamSo.mauThanhToanTienMat.get());
        break;
    case 1:
        mau = chuoi(Common::thamSo.mauThanhToanVay.get());
        break;
    default:
        return;
    }
    // The casts drop fractions, as luuHopDong() does, so the text and the stored amounts agree:
    // 1000.9 counts as 1000 in both.
    ui->textEdit->setPlainText(noiDungThanhToan(mau, qint64(ui->doubleSpinBoxd1->value()),
                                           qint64(ui->doubleSpinBoxd2->value()),
                                           qint64(ui->doubleSpinBoxd3->value())));
}

// editingFinished comes on Enter and on loss of focus, not on each keystroke, so merely leaving
// one of these fields also rebuilds the text.
void KD_FormHopDong::on_doubleSpinBoxd1_editingFinished() { capNhatNoiDungThanhToan(); }
void KD_FormHopDong::on_doubleSpinBoxd2_editingFinished() { capNhatNoiDungThanhToan(); }
void KD_FormHopDong::on_doubleSpinBoxd3_editingFinished() { capNhatNoiDungThanhToan(); }

// activated is emitted only for a choice by the user. The selection made in loadHopDong() does not
// come here and cannot replace the stored authorisation text.
void KD_FormHopDong::on_comboBoxNguoiDaiDien_activated(int index)
{
    if (index < 0) {
        ui->lineEditSoGiayUyQuyen->clear();
        return;
    }
    ui->lineEditSoGiayUyQuyen->setText(
        giayUyQuyen(chuoi(modelNguoiDaiDien->record(index).value(QStringLiteral("SO_GIAY_UY_QUYEN")))));
}

void KD_FormHopDong::on_toolButtonMoRong_clicked()
{
    QPointer<KD_HDFastFill> d = new KD_HDFastFill(m_deNghi, this);
    d->setAttribute(Qt::WA_DeleteOnClose);
    // It opens with the dates as typed here and gives them back on OK.
    d->datNgayHopDong(ui->dateEditNgayTaoHD->date(), ui->dateEditKyHD->date());
    // Connected before exec(), which blocks until the dialog is closed; a later connection would
    // miss the signal.
    connect(d, &KD_HDFastFill::ngayHopDong, this, [this](const QDate &ngayTao, const QDate &ngayKy) {
        datNgay(ui->dateEditNgayTaoHD, ngayTao);
        datNgay(ui->dateEditKyHD, ngayKy);
    });
    // What the quick fill took shows in the form at once.
    if (d->exec() == QDialog::Accepted)
        hienBenMua();
}

// Copies settings and fields into the proposal and updates its row; false after a failed load or
// update. The seller's details are taken from the current settings, so saving an older contract
// again brings them up to date.
bool KD_FormHopDong::luuHopDong()
{
    if (m_napLoi)
        return false;
    HDDNGB *d = m_deNghi;
    const ThamSo &ts = Common::thamSo;
    d->A_ACCOUNT_BANK_NAME.set(ts.tenTaiKhoanBenBan.get());
    d->A_ACCOUNT_BANK_NO.set(ts.soTaiKhoanBenBan.get());
    d->A_ADDRESS.set(ts.diaChiBenBan.get());
    d->A_MST.set(ts.mstBenBan.get());
    d->A_NAME.set(ts.tenBenBan.get());
    qDebug() << "Dien thoai cty " << ts.dienThoaiBenBan.get().toString();
    d->A_TEL.set(ts.dienThoaiBenBan.get());
    const int dd = ui->comboBoxNguoiDaiDien->currentIndex();
    d->A_REPRE_NAME.set(ui->comboBoxNguoiDaiDien->currentText());
    d->A_REPRE_NUMBER.set(ui->lineEditSoGiayUyQuyen->text());
    // Without a selected representative there is no record to read, so the office is stored empty.
    d->A_REPRE_OFFICE.set(dd >= 0 ? chuoi(modelNguoiDaiDien->record(dd).value(QStringLiteral("TEN_CHUC_VU")))
                                  : QString());
    d->FIRST_INSTALLMENT_PAYMENT.set(qint64(ui->doubleSpinBoxd1->value()));
    d->SECOND_INSTALLMENT_PAYMENT.set(qint64(ui->doubleSpinBoxd2->value()));
    d->THIRD_INSTALLMENT_PAYMENT.set(qint64(ui->doubleSpinBoxd3->value()));
    qDebug() << ui->textEdit->toPlainText();
    d->CONTENT_BILLING.set(ui->textEdit->document()->toPlainText());
    d->CONTRACT_DATE_CREATE.set(ngayCua(ui->dateEditNgayTaoHD));
    d->CONTRACT_DATE_SIGN.set(ngayCua(ui->dateEditKyHD));
    // The flag selects the cash or the loan wording, and %1 in it receives the delivery time held
    // in the proposal.
    const QString mauGiaoXe = chuoi(d->IS_TIEN_MAC.get().toBool() ? ts.mauGiaoXeTienMat.get() : ts.mauGiaoXeVay.get());
    d->TIME_GIAO_XE.set(mauGiaoXe.arg(chuoi(d->THOI_GIAN_GIAO_XE_DU_KIEN.get())));
    // Not a no-op: clean() in the constructor dropped the change mark left by loadHopDong(), and
    // setting the value again makes update() write it.
    d->IS_TIEN_MAC.set(d->IS_TIEN_MAC.get());
    // Read before update(), which can change PHIEN_BAN; the signal then carries the old and the
    // new version.
    const int truoc = d->PHIEN_BAN.get().toInt();
    if (!d->update(ui->lineEditSoHD->text()))
        return false;
    emit daLuuHopDong(truoc, d->PHIEN_BAN.get().toInt());
    return true;
}

void KD_FormHopDong::on_pushButton_insertUpdater_clicked()
{
    if (!MoHinhKetNoi::truocKhiDocForm(this))
        return;
    if (!luuHopDong()) {
        // Built by hand because the static warning() offers no text format, and a database error
        // containing markup characters should appear literally.
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Lỗi cập nhật"),
                        chuLoi(QStringLiteral("Không thể lưu thông tin hợp đồng "), m_deNghi->thongBaoLoi), QMessageBox::Ok,
                        this);
        box.setTextFormat(Qt::PlainText);
        box.exec();
        return;
    }
    QMessageBox::information(this, QStringLiteral("Hoàn thành tiến trình"),
                             QStringLiteral("Đã lưu thông tin hợp đồng thành công"), QMessageBox::Ok);
}

void KD_FormHopDong::on_pushButtonInHD_clicked()
{
    // Only the code is passed and no save is made first, so unsaved edits in the fields are not
    // handed to the print.
    inHopDong(chuoi(m_deNghi->DENGHIGIABANID.get()));
}
