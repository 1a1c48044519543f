/*
 * Builds one vehicle line of a proposal, or edits an existing one after napDuLieu. The combos form
 * a chain: the vehicle type decides the models, and model and body type together decide the body
 * templates, each handler reading the next list again and filling in catalogue values. A new line
 * is put into the proposal's list by the constructor and stays provisional while m_dongMoi holds
 * it; only a confirmed add lets go of it, otherwise done() or the destructor takes it out. On
 * confirmation taoChiTietXe copies the form into the line and its display row.
 */
#include "kd_hddngbchonxe.h"
#include "baoloi.h"
#include "ui_kd_hddngbchonxe.h"
#include "chuoitab.h"

#include "appst.h"
#include "bangtuchon.h"
#include "cauhinhxe.h"
#include "chooseitem.h"
#include "common.h"
#include "constants.h"
#include "hddngb.h"
#include "kd_chitietdongthungmodel.h"
#include "luoichitietthung.h"

#include <QCloseEvent>
#include <QDebug>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QSqlQueryModel>
#include <QStandardItemModel>

namespace {
// A list read again: the combo falls on its first row (running its handler once more), or
// on no row when the list is empty.
void veDongDau(QComboBox *c)
{
    // Going through -1 matters: a combo already on row 0 would emit no signal when set to 0 again,
    // and the lists that depend on it would stay as they were.
    c->setCurrentIndex(-1);
    if (c->count() > 0)
        c->setCurrentIndex(0);
}

// The combo's index is used as a row of m, so m must be the very model attached to that combo.
QString maTheoDong(const QSqlQueryModel *m, const QComboBox *c, const char *field)
{
    return CauHinhXe::giaTri(m, c->currentIndex(), QLatin1String(field)).toString();
}
} // namespace

KD_HDDNGBChonXe::KD_HDDNGBChonXe(HDDNGB *hddngb, QWidget *parent)
    : QDialog(parent), ChonXeCoSo(new CauHinhXe(hddngb->KHID.get().toString(), this)),
      ui(new Ui::KD_HDDNGBChonXe), m_hddngb(hddngb)
{
    // The line exists before the lists are attached: their handlers price with its VAT.
    m_dong = std::make_shared<HDDNGBChiTiet>();
    m_dong->setDeNghiGiaBanId(m_hddngb->DENGHIGIABANID.get().toString());
    m_dong->VAT.set(CauHinhXe::vatMacDinh());

    ui->setupUi(this);
    ChuoiTab::nhanBangPhim(ui->tableViewChiTietMauDongThung);
    ChuoiTab::datChoPhieu(this);
    ui->pushButton_them->setText(tr("Thêm xe"));
    ui->labelTongTaiTrong->hide();
    ui->TongTaiTrongdoubleSpinBox->hide();

    m_cauHinh->docMauSon();
    m_cauHinh->docLoaiThung();
    m_cauHinh->docLoaiXe();
    m_cauHinh->docModel();
    ui->comboBoxLoaiThung->setModel(m_cauHinh->loaiThung());
    ui->comboBoxLoaiXe->setModel(m_cauHinh->loaiXe());
    ui->comboBoxMauSon->setModel(m_cauHinh->mauSon());
    ui->comboBoxMauThung->setModel(m_cauHinh->mauThung());
    // Attached last because its handler reads the templates for this model and the chosen body
    // type, then puts the template combo on its first row; both of those combos need their lists
    // by then.
    ui->comboBoxModel->setModel(m_cauHinh->modelXe());

    ui->tableViewChiTietMauDongThung->setModel(m_dong->modelChiTietDongThung);
    m_chooser = new ChooseItem(ui->tableViewChiTietMauDongThung, m_dong->modelChiTietDongThung, this);
    m_chooser->setupModel(QStringLiteral("QUY_CACH"), QStringLiteral("CHITIETTHUNGID"));
    connect(m_chooser, &ChooseItem::setReturnData, this, &KD_HDDNGBChonXe::reciveDataFromCustomDialog);

    m_dong->setTrangThai(2);
    auto &ds = m_hddngb->listHDDNGBChiTiet;
    // Taken before the append, so it is the new line's own index: with two lines already there, it
    // is 2.
    m_chiSo = ds.size();
    // The line needs its number before parts are loaded, since on_pushButtonLoaddulieu_clicked
    // writes it into column 2 of each part it copies.
    m_dong->IDCHITIETXE.set(common::soChiTietXeKhiMo(parent, m_dong->deNghiGiaBanId(), m_chiSo));
    ds.append(m_dong);
    // This second pointer marks the line as not yet confirmed. While it is set, ending the dialog
    // takes the line out of the proposal again.
    m_dongMoi = m_dong;

    ui->comboBoxLoaiThung->setCurrentIndex(
        Common::findIndex(static_cast<QAbstractItemModel *>(m_cauHinh->loaiThung()), QStringLiteral("1"), 1));
    hienLuoi();
}

KD_HDDNGBChonXe::~KD_HDDNGBChonXe()
{
    // Also when the dialog is deleted without having run.
    if (m_dongMoi)
        m_hddngb->listHDDNGBChiTiet.removeOne(m_dongMoi);
}

// accept(), reject() and closing the window all end here, so this is the one place where an
// unconfirmed line is dropped. It happens before QDialog::done, so the list is already right when
// exec() returns to the caller.
void KD_HDDNGBChonXe::done(int r)
{
    if (m_dongMoi) {
        qDebug() << "xoa doi tuong cuoi danh sach ";
        // The list holds shared pointers and the comparison is by pointer, so another line with
        // equal values is not removed by mistake.
        m_hddngb->listHDDNGBChiTiet.removeOne(m_dongMoi);
        m_dongMoi.reset();
    }
    QDialog::done(r);
}

void KD_HDDNGBChonXe::closeEvent(QCloseEvent *e)
{
    appst::saveTableSetting(ui->tableViewChiTietMauDongThung, TB_CHONXECHITIET_GEOSTATE, F_CHONXECHITIET_FORMSATE);
    qDebug() << "su kien close " << metaObject()->className();
    QDialog::closeEvent(e);
}

// Has to follow each setModel on the grid, as in the constructor and napDuLieu, because it sets up
// the view with the model it has at that moment.
void KD_HDDNGBChonXe::hienLuoi()
{
    LuoiChiTietThung::caiLuoi(ui->tableViewChiTietMauDongThung, CotLuoiThung::deNghi());
}

// The value follows the combo's current row. Reading a list again, or moving the combo, changes
// the result at once, so callers read it after the combos have settled.
QVariant KD_HDDNGBChonXe::giaTriModel(const QString &field) const
{
    return CauHinhXe::giaTri(m_cauHinh->modelXe(), ui->comboBoxModel->currentIndex(), field);
}

QVariant KD_HDDNGBChonXe::giaTriMauThung(const QString &field) const
{
    return CauHinhXe::giaTri(m_cauHinh->mauThung(), ui->comboBoxMauThung->currentIndex(), field);
}

QVariant KD_HDDNGBChonXe::giaTriLoaiThung(const QString &field) const
{
    return CauHinhXe::giaTri(m_cauHinh->loaiThung(), ui->comboBoxLoaiThung->currentIndex(), field);
}

// The rate is taken from the line itself; for a new line the constructor has set it to the
// default.
double KD_HDDNGBChonXe::vat() const
{
    return m_dong->VAT.get().toDouble();
}

// The unit price is rounded before multiplying, so the total always equals the stored price times
// the quantity: 500000.4 for 3 vehicles gives 1500000, not 1500001. The product is 64-bit, as
// amounts can pass the range of an int.
qint64 KD_HDDNGBChonXe::thanhTienXe() const
{
    return qRound64(ui->donGiadoubleSpinBox->value()) * ui->soLuongSpinbox->value();
}

qint64 KD_HDDNGBChonXe::thanhTienThung() const
{
    return qRound64(ui->donGiadoubleSpinBoxThung->value()) * ui->soLuongSpinboxThung->value();
}

void KD_HDDNGBChonXe::on_comboBoxLoaiXe_currentIndexChanged(int i)
{
    // Choosing a type sets off the whole chain: the models of that type are read, the model combo
    // falls on the first, and its handler then fills in the price and reads the templates.
    m_cauHinh->docModelTheoLoai(CauHinhXe::giaTri(m_cauHinh->loaiXe(), i, QStringLiteral("LOAIXEID")));
    veDongDau(ui->comboBoxModel);
}

void KD_HDDNGBChonXe::on_comboBoxModel_currentIndexChanged(int i)
{
    const QSqlQueryModel *m = m_cauHinh->modelXe();
    ui->spinBoxNamSanXuatXe->setValue(0);
    ui->TongTaiTrongdoubleSpinBox->setValue(0);
    ui->donGiadoubleSpinBox->setValue(0);
    ui->spinBoxNamSanXuatXe->setValue(CauHinhXe::giaTri(m, i, QStringLiteral("NAM_SX")).toInt());
    ui->TongTaiTrongdoubleSpinBox->setValue(CauHinhXe::giaTri(m, i, QStringLiteral("TONG_TRONG_TAI")).toLongLong());
    // The catalogue price is turned into one with VAT. A price typed by hand is replaced here
    // whenever the model changes, which is why napDuLieu sets the stored price after the combos.
    // The spin box's own handler then brings the amount up to date.
    ui->donGiadoubleSpinBox->setValue(
        CauHinhXe::giaCoVat(CauHinhXe::giaTri(m, i, QStringLiteral("GIA_BAN")).toLongLong(), vat()));
    ui->soChoNgoidoubleSpinBox_2->setValue(CauHinhXe::giaTri(m, i, QStringLiteral("SO_CHO_NGOI")).toInt());
    // Templates depend on model and body type together, so the handler of the body type reads them
    // again in the same way.
    m_cauHinh->docMauThung(giaTriLoaiThung(QStringLiteral("LOAITHUNGID")),
                           CauHinhXe::giaTri(m, i, QStringLiteral("MODELXEID")));
    veDongDau(ui->comboBoxMauThung);
}

void KD_HDDNGBChonXe::on_comboBoxLoaiThung_currentIndexChanged(int i)
{
    const QSqlQueryModel *lt = m_cauHinh->loaiThung();
    m_cauHinh->docMauThung(CauHinhXe::giaTri(lt, i, QStringLiteral("LOAITHUNGID")),
                           giaTriModel(QStringLiteral("MODELXEID")));
    veDongDau(ui->comboBoxMauThung);
    // Must come after the template combo was reset: its handler has just filled in the load and
    // description of the first template, and these lines replace them with the bare vehicle's
    // values.
    if (CauHinhXe::giaTri(lt, i, QStringLiteral("MAC_DINH")).toBool()) {
        // A vehicle without a built body.
        ui->soChoNgoidoubleSpinBox_2->setValue(giaTriModel(QStringLiteral("SO_CHO_NGOI")).toInt());
        ui->TongTaiTrongdoubleSpinBox->setValue(giaTriModel(QStringLiteral("TONG_TRONG_TAI")).toLongLong());
        ui->lineEditMoTa->clear();
        ui->trongTaiHHduKiendoubleSpinBox_2->setValue(0);
    }
}

// Choosing a template only shows its expected load and description. Its price and parts come into
// the form when on_pushButtonLoaddulieu_clicked runs.
void KD_HDDNGBChonXe::on_comboBoxMauThung_currentIndexChanged(int i)
{
    const QSqlQueryModel *m = m_cauHinh->mauThung();
    ui->trongTaiHHduKiendoubleSpinBox_2->setValue(
        CauHinhXe::giaTri(m, i, QStringLiteral("TAI_TRONG_HH_DU_KIEN")).toLongLong());
    ui->lineEditMoTa->setText(CauHinhXe::giaTri(m, i, QStringLiteral("MO_TA")).toString());
}

void KD_HDDNGBChonXe::on_checkBoxBoGoiY_toggled(bool on)
{
    m_cauHinh->datTheoNhuCau(on);
    veDongDau(ui->comboBoxLoaiThung);
    // The handler of this combo narrows the models to the first type, so the unfiltered read below
    // has to come afterwards or it would be undone.
    veDongDau(ui->comboBoxLoaiXe);
    if (!on) {
        // Unchecked, the models end unfiltered by type.
        m_cauHinh->docModel();
        veDongDau(ui->comboBoxModel);
    }
}

void KD_HDDNGBChonXe::on_donGiadoubleSpinBox_valueChanged(double)
{
    ui->thanhTiendoubleSpinBox->setValue(static_cast<double>(thanhTienXe()));
}

void KD_HDDNGBChonXe::on_soLuongSpinbox_valueChanged(int q)
{
    ui->thanhTiendoubleSpinBox->setValue(static_cast<double>(thanhTienXe()));
    // Each change of the vehicle quantity overwrites the body quantity, while the reverse does not
    // happen. With 5 vehicles and the bodies lowered to 3 by hand, raising the vehicles to 6 sets
    // the bodies to 6 as well.
    ui->soLuongSpinboxThung->setValue(q);
}

void KD_HDDNGBChonXe::on_donGiadoubleSpinBoxThung_valueChanged(double)
{
    ui->thanhTiendoubleSpinBoxThung->setValue(static_cast<double>(thanhTienThung()));
}

void KD_HDDNGBChonXe::on_soLuongSpinboxThung_valueChanged(int)
{
    ui->thanhTiendoubleSpinBoxThung->setValue(static_cast<double>(thanhTienThung()));
}

void KD_HDDNGBChonXe::on_doubleSpinBoxCongThem_valueChanged(double)
{
    ui->thanhTienCongTHem->setValue(
        static_cast<double>(qRound64(ui->doubleSpinBoxCongThem->value()) * ui->soLuongSpinbox->value()));
}

void KD_HDDNGBChonXe::on_pushButtonLoaddulieu_clicked()
{
    const QString ma = giaTriMauThung(QStringLiteral("DONGTHUNGID")).toString();
    if (ma.isEmpty()) {
        QMessageBox::warning(this, tr("Thiếu thông tin"), tr("Bạn hãy chọn một mẫu đóng thùng trước khi load"),
                             QMessageBox::Ok);
        return;
    }
    QList<QSqlRecord> ds;
    QString loi;
    // The template's parts are read into a separate list first, so a failed read leaves the grid
    // and the body price as they were.
    if (!LuoiChiTietThung::docChiTietMau(ma, &ds, &loi)) {
        qDebug() << "Khong chay duoc truy van " << loi;
        return;
    }
    KD_DNChiTietDongThungModel *m = m_dong->modelChiTietDongThung;
    // Emptied before copying, otherwise loading a second template would add its parts to those of
    // the first.
    LuoiChiTietThung::xoaHet(m);
    ui->donGiadoubleSpinBoxThung->setValue(
        CauHinhXe::giaCoVat(giaTriMauThung(QStringLiteral("GIA_BAN")).toLongLong(), vat()));

    // The code is set before the template object is used, since the load and description below are
    // read from the template it refers to.
    m_dong->DONGTHUNGID.set(ma);
    MauDongThung *mau = m_dong->DONGTHUNGID.operator->();
    ui->trongTaiHHduKiendoubleSpinBox_2->setValue(mau->TAI_TRONG_HH_DU_KIEN.get().toLongLong());
    ui->lineEditMoTa->setText(mau->MO_TA.get().toString());
    ui->soChoNgoidoubleSpinBox_2->setValue(giaTriMauThung(QStringLiteral("SO_NGUOI_NGOI")).toLongLong());
    ui->TongTaiTrongdoubleSpinBox->setValue(giaTriMauThung(QStringLiteral("TONG_TRONG_TAI")).toLongLong());

    // A part the model refuses is skipped.
    LuoiChiTietThung::chepTuMau(m, CotLuoiThung::deNghi(), ds, {{2, m_dong->idChiTietXe()}});
}

void KD_HDDNGBChonXe::on_tableViewChiTietMauDongThung_clicked(const QModelIndex &index)
{
    const CotLuoiThung cot = CotLuoiThung::deNghi();
    // Only the specification column opens the chooser, filtered by the part code of the clicked
    // row. The choice comes back through setReturnData to reciveDataFromCustomDialog, which
    // applies it to that row.
    if (index.column() != cot.tenQuyCach)
        return;
    m_chooser->setFilter(index, index.model()->index(index.row(), cot.ma).data().toString());
    m_chooser->exec();
}

void KD_HDDNGBChonXe::reciveDataFromCustomDialog(int row, const QSqlRecord &record)
{
    LuoiChiTietThung::apQuyCach(m_dong->modelChiTietDongThung, CotLuoiThung::deNghi(), row, record);
}

// Takes the template choice away. The line then gets the default template, both in the duplicate
// check and in taoChiTietXe.
void KD_HDDNGBChonXe::on_pushButton_clicked()
{
    ui->comboBoxMauThung->setCurrentIndex(-1);
}

void KD_HDDNGBChonXe::on_pushButton_them_clicked()
{
    // An edited line is already part of the proposal, so it skips the duplicate check and has no
    // provisional line to confirm.
    if (m_suaDong) {
        if (giaTriLoaiThung(QStringLiteral("MAC_DINH")).toBool())
            LuoiChiTietThung::hoiBoChiTiet(this, m_dong->modelChiTietDongThung);
        taoChiTietXe();
        accept();
        return;
    }

    const QString model = giaTriModel(QStringLiteral("MODELXEID")).toString();
    if (model.isEmpty()) {
        QMessageBox::warning(this, tr("Thiếu thông tin"), tr("Bạn hãy chọn một model xe"), QMessageBox::Ok);
        return;
    }
    // The template the line will have: the chosen one, else the default one.
    QString mau = giaTriMauThung(QStringLiteral("DONGTHUNGID")).toString();
    // Uses the same fallback as taoChiTietXe, so the check sees the code the line will really
    // carry instead of a blank one.
    if (mau.isEmpty()) {
        MauDongThung macDinh;
        mau = CauHinhXe::mauThungMacDinh(&macDinh);
    }
    // Model and template count together: the same model with another template may be added as a
    // further line. On a duplicate the dialog stays open for another choice.
    if (CauHinhXe::trungDong(m_hddngb->modelHienThi, model, mau)) {
        hopChu(this, QMessageBox::Warning, tr("Trùng thông tin "), tr("Xe đã tồn tại ") + model + tr(" và ") + mau,
               QMessageBox::Ok);
        return;
    }
    taoChiTietXe();
    // Released before accept(), because accept() runs done(), which would otherwise remove the
    // line just completed.
    m_dongMoi.reset();
    accept();
}

void KD_HDDNGBChonXe::taoChiTietXe()
{
    if (ui->comboBoxMauThung->currentIndex() >= 0) {
        m_dong->DONGTHUNGID.set(giaTriMauThung(QStringLiteral("DONGTHUNGID")));
    } else {
        m_dong->DONGTHUNGID.clear();
        m_dong->DONGTHUNGID.set(CauHinhXe::mauThungMacDinh(m_dong->DONGTHUNGID.operator->()));
    }
    m_dong->setGiaGomXeThung(ui->checkBoxGiaGomXeTHung->isChecked());
    m_dong->SO_LUONG_THUNG.set(ui->soLuongSpinboxThung->value());
    // The price from the form is kept beside the template's own selling and purchase prices. The
    // vehicle is treated alike below: DON_GIA is the form's price, GIA_BAN the catalogue's before
    // VAT.
    m_dong->GIA_THUNG_THAY_DOI.set(qRound64(ui->donGiadoubleSpinBoxThung->value()));
    m_dong->GIA_BAN_THUNG.set(giaTriMauThung(QStringLiteral("GIA_BAN")).toLongLong());
    m_dong->GIA_NHAP_THUNG.set(giaTriMauThung(QStringLiteral("GIA_NHAP")).toLongLong());
    m_dong->GIA_BAN.set(giaTriModel(QStringLiteral("GIA_BAN")).toLongLong());
    m_dong->GIA_NHAP.set(giaTriModel(QStringLiteral("GIA_NHAP")).toLongLong());
    m_dong->KIEU_SX.set(giaTriModel(QStringLiteral("KIEU_SX")).toString());
    m_dong->DON_GIA.set(qRound64(ui->donGiadoubleSpinBox->value()));
    m_dong->THANH_TIEN_THUNG.set(thanhTienThung());
    m_dong->CONG_THEM.set(qRound64(ui->doubleSpinBoxCongThem->value()));
    m_dong->TONG_CHI_PHI_CONG_THEM.set(qRound64(ui->thanhTienCongTHem->value()));

    if (!m_suaDong) {
        ganThongTinXe();
        return;
    }
    // A line added through this dialog has state 2 and keeps it through later edits; a line in
    // another state goes to 1.
    if (m_dong->trangThai() != 2)
        m_dong->setTrangThai(1);
    // Comes before the display row is built, which reads the codes and weights back from the line.
    ganChung();

    QStandardItemModel *hv = m_hddngb->modelHienThi;
    // The column order is a contract with napDuLieu, which finds the codes again in columns 1, 5,
    // 11, 12 and 13. Column 9 adds the two unit prices, column 10 the two totals with their own
    // quantities: 2 vehicles at 500000000 and 1 body at 40000000 show 540000000 and 1040000000.
    const QVariantList o{ui->comboBoxLoaiXe->currentText(),
                         m_dong->modelXeId(),
                         QString::number(ui->spinBoxNamSanXuatXe->value()),
                         ui->comboBoxMauSon->currentText(),
                         ui->comboBoxLoaiThung->currentText(),
                         m_dong->DONGTHUNGID.get().toString(),
                         m_dong->TONG_TRONG_TAI.get().toLongLong(),
                         m_dong->TRONG_TAI_HH_DU_KIEN.get().toString(),
                         ui->soLuongSpinbox->text(),
                         qRound64(ui->donGiadoubleSpinBox->value()) + qRound64(ui->donGiadoubleSpinBoxThung->value()),
                         thanhTienXe() + thanhTienThung(),
                         m_dong->LOAIXEID.get().toString(),
                         m_dong->MAUSONID.get().toString(),
                         m_dong->LOAITHUNGID.get().toString()};
    for (int c = 0; c < o.size(); ++c)
        hv->setData(hv->index(m_chiSo, c), o.at(c));
}

void KD_HDDNGBChonXe::ganChung()
{
    // With the disabled model combo on no row (a model deleted meanwhile) the line keeps
    // its own model and type.
    const QString model = giaTriModel(QStringLiteral("MODELXEID")).toString();
    if (!m_suaDong || !model.isEmpty())
        m_dong->setModelXeId(model, false);
    m_dong->setDeNghiGiaBanId(m_hddngb->DENGHIGIABANID.get().toString(), false);
    m_dong->MAUSONID.set(maTheoDong(m_cauHinh->mauSon(), ui->comboBoxMauSon, "MAUSONID"));
    m_dong->LOAITHUNGID.set(maTheoDong(m_cauHinh->loaiThung(), ui->comboBoxLoaiThung, "LOAITHUNGID"));
    if (!m_suaDong || ui->comboBoxLoaiXe->currentIndex() >= 0)
        m_dong->LOAIXEID.set(maTheoDong(m_cauHinh->loaiXe(), ui->comboBoxLoaiXe, "LOAIXEID"));
    m_dong->NAM_SAN_XUAT_XE.set(ui->spinBoxNamSanXuatXe->value());
    m_dong->TONG_TRONG_TAI.set(static_cast<int>(qRound64(ui->TongTaiTrongdoubleSpinBox->value())));
    m_dong->SO_LUONG.set(ui->soLuongSpinbox->value());
    m_dong->THANH_TIEN.set(thanhTienXe());
    m_dong->TRONG_TAI_HH_DU_KIEN.set(QString::number(qRound64(ui->trongTaiHHduKiendoubleSpinBox_2->value())));
    m_dong->KICH_THUOC_LOT_LONG_THUNG.set(giaTriMauThung(QStringLiteral("KICH_THUOC_LOT_LONG_THUNG")).toString());
    m_dong->KICH_THUOC_PHU_BI.set(giaTriMauThung(QStringLiteral("KICH_THUOC_PHU_BI")).toString());
    m_dong->SO_CHO_NGOI.set(static_cast<int>(qRound64(ui->soChoNgoidoubleSpinBox_2->value())));
}

// Completes a new line: the shared fields go in first, as the gross weight for the display row is
// read back from the line, then one row is appended to the display model.
void KD_HDDNGBChonXe::ganThongTinXe()
{
    ganChung();
    const double tongTai = m_dong->TONG_TRONG_TAI.get().toDouble();
    m_hddngb->modelHienThi->appendRow(dongHienThi(
        *ui, m_dong->DONGTHUNGID.get().toString(), tongTai,
        HDDNGB::soNguyen(qRound64(ui->donGiadoubleSpinBox->value()) + qRound64(ui->donGiadoubleSpinBoxThung->value())),
        HDDNGB::soNguyen(thanhTienXe() + thanhTienThung())));
    m_dong->setTrangThai(2);
}

void KD_HDDNGBChonXe::napDuLieu(int row)
{
    // When the row cannot be opened, nothing in the form is changed. Otherwise m_dong is from here
    // on the line being edited.
    if (!moSuaDong(*ui, m_hddngb->listHDDNGBChiTiet, row))
        return;

    ui->comboBoxLoaiThung->setCurrentIndex(
        Common::findIndex(static_cast<QAbstractItemModel *>(m_cauHinh->loaiThung()), QStringLiteral("1"), 1));
    KD_DNChiTietDongThungModel *m = m_dong->modelChiTietDongThung;
    // Parts already in the model are not read again, so changes to them that are not yet saved
    // survive reopening the line.
    if (m->rowCount() == 0)
        m->setFilter(BangTuChon::dieuKienBang(QStringLiteral("IDCHITIETXE"), m_dong->idChiTietXe()));
    // The constructor attached the parts of its provisional line, so the grid has to be moved to
    // this line's model.
    ui->tableViewChiTietMauDongThung->setModel(m);
    hienLuoi();

    const QStandardItemModel *hv = m_hddngb->modelHienThi;
    auto o = [&](int c) { return hv->index(row, c).data().toString(); };
    auto theoCot1 = [](QSqlQueryModel *q, const QString &t) {
        return Common::findIndex(static_cast<QAbstractItemModel *>(q), t, 1);
    };
    // The order follows the chain of handlers. The type's handler reads the models again and the
    // model's handler reads the templates for the body type set before it, so a code looked up
    // earlier would be searched in the wrong list or lost when the combo falls back to its first
    // row.
    ui->comboBoxLoaiThung->setCurrentIndex(theoCot1(m_cauHinh->loaiThung(), o(13)));
    ui->comboBoxMauSon->setCurrentIndex(theoCot1(m_cauHinh->mauSon(), o(12)));
    ui->comboBoxLoaiXe->setCurrentIndex(theoCot1(m_cauHinh->loaiXe(), o(11)));
    ui->comboBoxModel->setCurrentIndex(
        Common::findIndex(m_cauHinh->modelXe(), QVariant(o(1)), QStringLiteral("MODELXEID")));
    ui->comboBoxMauThung->setCurrentIndex(
        Common::findIndex(m_cauHinh->mauThung(), QVariant(o(5)), QStringLiteral("DONGTHUNGID")));

    // The stored values go in only after all the combos, whose handlers have just put catalogue
    // figures into these same fields. Set earlier, a price or load changed by hand would be lost
    // on reopening.
    ui->trongTaiHHduKiendoubleSpinBox_2->setValue(m_dong->TRONG_TAI_HH_DU_KIEN.get().toDouble());
    // The vehicle quantity first: its handler copies it into the body quantity.
    ui->soLuongSpinbox->setValue(m_dong->SO_LUONG.get().toInt());
    ui->soLuongSpinboxThung->setValue(m_dong->SO_LUONG_THUNG.get().toInt());
    ui->soChoNgoidoubleSpinBox_2->setValue(m_dong->SO_CHO_NGOI.get().toDouble());
    ui->donGiadoubleSpinBox->setValue(static_cast<double>(m_dong->DON_GIA.get().toLongLong()));
    ui->donGiadoubleSpinBoxThung->setValue(static_cast<double>(m_dong->GIA_THUNG_THAY_DOI.get().toLongLong()));
    ui->checkBoxGiaGomXeTHung->setChecked(m_dong->giaGomXeThung());
    ui->doubleSpinBoxCongThem->setValue(static_cast<double>(m_dong->CONG_THEM.get().toLongLong()));
    // Follows the surcharge itself, whose handler has just computed this total, so the stored
    // total is what remains.
    ui->thanhTienCongTHem->setValue(static_cast<double>(m_dong->TONG_CHI_PHI_CONG_THEM.get().toLongLong()));
    ui->TongTaiTrongdoubleSpinBox->setValue(static_cast<double>(m_dong->TONG_TRONG_TAI.get().toLongLong()));
    // The stored year, not the catalogue's.
    ui->spinBoxNamSanXuatXe->setValue(m_dong->NAM_SAN_XUAT_XE.get().toInt());
}
