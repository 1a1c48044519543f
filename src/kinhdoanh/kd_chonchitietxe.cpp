/*
 * Lets the user put together one vehicle line of a quotation: type, model, colour, body type,
 * template, price and body parts. The constructor already appends a new line to the quotation, and
 * closing without adding takes it out again; napDuLieu, called after construction, turns the
 * dialog to an existing line instead. The combo handlers form a chain in which type reloads
 * models, and model or body type reloads templates. On confirmation taoChiTietXe copies the fields
 * into m_dong and brings the quotation's display model up to date, so the line list and the
 * display rows must keep the same order.
 */
#include "kd_chonchitietxe.h"
#include "baoloi.h"
#include "ui_kd_chonchitietxe.h"
#include "chuoitab.h"

#include "appst.h"
#include "bangbaogia.h"
#include "cauhinhxe.h"
#include "chooseitem.h"
#include "common.h"
#include "constants.h"
#include "kd_bangbaogiakemphukien.h"
#include "luoichitietthung.h"

#include <QCloseEvent>
#include <QDebug>
#include <QHeaderView>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSqlQueryModel>
#include <QStandardItemModel>

namespace {
// The chosen row, or -1 when nothing is chosen; combo rows and query rows have the same numbers.
int dong(const QComboBox *c)
{
    return c->currentIndex();
}

// The cast selects the findIndex overload that searches by column number; calls made without it
// search by field name.
int timDong(QSqlQueryModel *m, const QString &text, int column)
{
    return Common::findIndex(static_cast<QAbstractItemModel *>(m), text, column);
}

// The code of the first template marked default; empty when none is.
QString mauMacDinh(BangBaoGiaChiTiet *d)
{
    // Empties the line's template key as a side effect, since the search runs on the line's own
    // template record. taoChiTietXe sets the key again afterwards.
    d->DONGTHUNGID.clear();
    return CauHinhXe::mauThungMacDinh(d->DONGTHUNGID.operator->());
}
} // namespace

kd_chonchitietxe::kd_chonchitietxe(BangBaoGia *baoGia, QWidget *parent)
    : QDialog(parent), ChonXeCoSo(new CauHinhXe(baoGia->KHID.get().toString(), this)),
      ui(new Ui::kd_chonchitietxe), m_baoGia(baoGia), m_menu(new QMenu(this))
{
    ui->setupUi(this);
    ChuoiTab::nhanBangPhim(ui->tableViewChiTietMauDongThung);
    ChuoiTab::datChoPhieu(this);
    ui->pushButton_them->setText(tr("Thêm xe"));
    m_menu->addAction(tr("Xóa"));

    m_cauHinh->docMauSon();
    m_cauHinh->docLoaiThung();
    m_cauHinh->docLoaiXe();
    m_cauHinh->docModel();
    // Each attach chooses the first row and runs its handler: the first type reads its
    // models, the first of those reads the templates of the first body type.
    ui->comboBoxLoaiThung->setModel(m_cauHinh->loaiThung());
    // The body types are attached first, so that the model handler already finds one when it reads
    // the templates.
    ui->comboBoxLoaiXe->setModel(m_cauHinh->loaiXe());
    ui->comboBoxMauSon->setModel(m_cauHinh->mauSon());
    ui->comboBoxMauThung->setModel(m_cauHinh->mauThung());
    ui->comboBoxModel->setModel(m_cauHinh->modelXe());

    // Created only now, after the combos have been filled: the handlers run by those attachments
    // must not use m_dong.
    m_dong = std::make_shared<BangBaoGiaChiTiet>();
    m_dong->setBaoGiaId(m_baoGia->BAOGIAID.get().toString());
    ui->tableViewChiTietMauDongThung->setModel(m_dong->modelChiTietDongThung);
    ui->tableViewChiTietMauDongThung->verticalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);

    // The chooser offers specifications by part code and hands its choice back through the signal
    // connected below.
    m_chooser = new ChooseItem(ui->tableViewChiTietMauDongThung, m_dong->modelChiTietDongThung, this);
    m_chooser->setupModel(QStringLiteral("QUY_CACH"), QStringLiteral("CHITIETTHUNGID"));
    connect(m_chooser, &ChooseItem::setReturnData, this, &kd_chonchitietxe::reciveDataFromCustomDialog);

    // Status 2 marks a line that is new; taoChiTietXe leaves it at 2 when such a line is edited
    // again.
    m_dong->setTrangThai(2);
    m_baoGia->listBangBaoGiaChiTiet.append(m_dong);
    // A second reference to the new line, by which done() and the destructor find it in the list
    // whatever its position.
    m_dongMoi = m_dong;
    // The line just appended is the last: with three lines before it, the list has 4 and the index
    // is 3.
    m_chiSo = m_baoGia->listBangBaoGiaChiTiet.size() - 1;

    // Hidden but still in use: the handlers fill this box and taoChiTietXe stores its value as
    // TONG_TRONG_TAI.
    ui->TongTaiTrongdoubleSpinBox->hide();
    ui->labelTongTaiTrong->hide();
    ui->toolButtonKemPhuKien->hide();

    ui->comboBoxLoaiThung->setCurrentIndex(m_cauHinh->dongLoaiThungMacDinh());
    hienLuoi();
}

kd_chonchitietxe::~kd_chonchitietxe()
{
    // Also when the dialog is deleted without having run.
    if (m_dongMoi)
        m_baoGia->listBangBaoGiaChiTiet.removeOne(m_dongMoi);
}

void kd_chonchitietxe::done(int r)
{
    // Runs for every way of ending the dialog. Resetting the pointer afterwards leaves the
    // destructor nothing to remove.
    if (m_dongMoi && !m_daThem) {
        m_baoGia->listBangBaoGiaChiTiet.removeOne(m_dongMoi);
        m_dongMoi.reset();
    }
    QDialog::done(r);
}

void kd_chonchitietxe::closeEvent(QCloseEvent *e)
{
    appst::saveTableSetting(ui->tableViewChiTietMauDongThung, TB_CHONXECHITIET_GEOSTATE, F_CHONXECHITIET_FORMSATE);
    QDialog::closeEvent(e);
}

// Called again when the view gets another model, because column setup belongs to the model being
// shown.
void kd_chonchitietxe::hienLuoi()
{
    LuoiChiTietThung::caiLuoi(ui->tableViewChiTietMauDongThung, CotLuoiThung::baoGia());
    ui->tableViewChiTietMauDongThung->verticalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
}

// This and the two methods below read a field of the row chosen in their combo, so the answer
// changes as soon as a handler reloads the list or clears the choice.
QVariant kd_chonchitietxe::giaTriModel(const QString &field) const
{
    return CauHinhXe::giaTri(m_cauHinh->modelXe(), dong(ui->comboBoxModel), field);
}

QVariant kd_chonchitietxe::giaTriMauThung(const QString &field) const
{
    return CauHinhXe::giaTri(m_cauHinh->mauThung(), dong(ui->comboBoxMauThung), field);
}

QVariant kd_chonchitietxe::giaTriLoaiThung(const QString &field) const
{
    return CauHinhXe::giaTri(m_cauHinh->loaiThung(), dong(ui->comboBoxLoaiThung), field);
}

QString kd_chonchitietxe::maMauThungChon() const
{
    return giaTriMauThung(QStringLiteral("DONGTHUNGID")).toString();
}

qint64 kd_chonchitietxe::thanhTien() const
{
    // The unit price is rounded before multiplying, so the total agrees with the stored whole
    // price: 1000.6 times 3 gives 1001 x 3 = 3003, not 3002. The product is 64-bit, so 900,000,000
    // x 5 = 4,500,000,000 fits.
    return qRound64(ui->donGiadoubleSpinBox->value()) * ui->soLuongSpinbox->value();
}

void kd_chonchitietxe::on_comboBoxLoaiXe_currentIndexChanged(int i)
{
    m_cauHinh->docModelTheoLoai(CauHinhXe::giaTri(m_cauHinh->loaiXe(), i, QStringLiteral("LOAIXEID")));
    // The old row number would point into a different list, so the user has to choose a model
    // again.
    ui->comboBoxModel->setCurrentIndex(-1);
}

// Choosing a model puts the quantity back to 1 and replaces year, total weight, price and seats
// with catalogue values. Code that wants other figures in these boxes must set them after choosing
// the model, as napDuLieu does.
void kd_chonchitietxe::on_comboBoxModel_currentIndexChanged(int i)
{
    const QSqlQueryModel *m = m_cauHinh->modelXe();
    const qint64 gia = CauHinhXe::giaTri(m, i, QStringLiteral("GIA_BAN")).toLongLong();
    ui->spinBoxNamSanXuatXe->setValue(0);
    ui->TongTaiTrongdoubleSpinBox->setValue(0);
    ui->soLuongSpinbox->setValue(1);
    ui->donGiadoubleSpinBox->setValue(0);
    ui->spinBoxNamSanXuatXe->setValue(CauHinhXe::giaTri(m, i, QStringLiteral("NAM_SX")).toInt());
    ui->TongTaiTrongdoubleSpinBox->setValue(CauHinhXe::giaTri(m, i, QStringLiteral("TONG_TRONG_TAI")).toLongLong());
    ui->donGiadoubleSpinBox->setValue(CauHinhXe::giaCoVat(gia, CauHinhXe::vatMacDinh()));
    ui->soChoNgoidoubleSpinBox_2->setValue(CauHinhXe::giaTri(m, i, QStringLiteral("SO_CHO_NGOI")).toInt());
    // Templates depend on body type and model together, so both handlers read them again and clear
    // the choice.
    m_cauHinh->docMauThung(giaTriLoaiThung(QStringLiteral("LOAITHUNGID")),
                           CauHinhXe::giaTri(m, i, QStringLiteral("MODELXEID")));
    ui->comboBoxMauThung->setCurrentIndex(-1);
}

void kd_chonchitietxe::on_comboBoxLoaiThung_currentIndexChanged(int i)
{
    const QSqlQueryModel *lt = m_cauHinh->loaiThung();
    m_cauHinh->docMauThung(CauHinhXe::giaTri(lt, i, QStringLiteral("LOAITHUNGID")),
                           giaTriModel(QStringLiteral("MODELXEID")));
    ui->comboBoxMauThung->setCurrentIndex(-1);
    // The total weight and seats then come from the model itself, with no cargo weight and no
    // description, because no template will supply them.
    if (CauHinhXe::giaTri(lt, i, QStringLiteral("MAC_DINH")).toBool()) {
        // A vehicle without a built body.
        ui->soChoNgoidoubleSpinBox_2->setValue(giaTriModel(QStringLiteral("SO_CHO_NGOI")).toInt());
        ui->lineEditMoTa->clear();
        ui->trongTaiHHduKiendoubleSpinBox_2->setValue(0);
        ui->TongTaiTrongdoubleSpinBox->setValue(giaTriModel(QStringLiteral("TONG_TRONG_TAI")).toLongLong());
    }
}

void kd_chonchitietxe::on_comboBoxMauThung_currentIndexChanged(int i)
{
    const QSqlQueryModel *m = m_cauHinh->mauThung();
    ui->trongTaiHHduKiendoubleSpinBox_2->setValue(
        CauHinhXe::giaTri(m, i, QStringLiteral("TAI_TRONG_HH_DU_KIEN")).toLongLong());
    ui->lineEditMoTa->setText(CauHinhXe::giaTri(m, i, QStringLiteral("MO_TA")).toString());
}

void kd_chonchitietxe::on_checkBoxBoGoiY_toggled(bool on)
{
    // Every choice except the colour is dropped along with the switch, so none is carried over
    // from before it.
    m_cauHinh->datTheoNhuCau(on);
    ui->comboBoxLoaiXe->setCurrentIndex(-1);
    ui->comboBoxModel->setCurrentIndex(-1);
    ui->comboBoxLoaiThung->setCurrentIndex(-1);
    ui->comboBoxMauThung->setCurrentIndex(-1);
}

// Price and quantity each have a slot that recalculates the total, so it follows whichever of the
// two changes.
void kd_chonchitietxe::on_donGiadoubleSpinBox_valueChanged(double)
{
    ui->thanhTiendoubleSpinBox->setValue(static_cast<double>(thanhTien()));
}

void kd_chonchitietxe::on_soLuongSpinbox_valueChanged(int)
{
    ui->thanhTiendoubleSpinBox->setValue(static_cast<double>(thanhTien()));
}

// Fills the line from the chosen template, replacing the part rows and the figures above them. The
// template's parts are read before the grid is emptied, so a missing choice or a failed read
// leaves the present rows in place.
void kd_chonchitietxe::on_pushButtonLoaddulieu_clicked()
{
    const QString ma = maMauThungChon();
    if (ma.isEmpty()) {
        QMessageBox::warning(this, tr("Thiếu thông tin"), tr("Bạn hãy chọn một mẫu đóng thùng trước khi load"),
                             QMessageBox::Ok);
        return;
    }
    QList<QSqlRecord> ds;
    QString loi;
    if (!LuoiChiTietThung::docChiTietMau(ma, &ds, &loi)) {
        qDebug() << "Khong chay duoc truy van" << loi;
        return;
    }
    KD_ChiTietDongThungModel *m = m_dong->modelChiTietDongThung;
    LuoiChiTietThung::xoaHet(m);

    m_dong->DONGTHUNGID.set(giaTriMauThung(QStringLiteral("DONGTHUNGID")));
    // Goes through the key just set to the template's record; setting the key must come first.
    MauDongThung *mau = m_dong->DONGTHUNGID.operator->();
    ui->trongTaiHHduKiendoubleSpinBox_2->setValue(mau->TAI_TRONG_HH_DU_KIEN.get().toLongLong());
    ui->lineEditMoTa->setText(mau->MO_TA.get().toString());
    ui->soChoNgoidoubleSpinBox_2->setValue(giaTriMauThung(QStringLiteral("SO_NGUOI_NGOI")).toLongLong());
    const double vat = CauHinhXe::vatMacDinh();
    // The line's unit price is the vehicle's plus the body's, each passed through giaCoVat with
    // the same rate before they are added.
    ui->donGiadoubleSpinBox->setValue(
        CauHinhXe::giaCoVat(giaTriModel(QStringLiteral("GIA_BAN")).toLongLong(), vat)
        + CauHinhXe::giaCoVat(giaTriMauThung(QStringLiteral("GIA_BAN")).toLongLong(), vat));
    ui->TongTaiTrongdoubleSpinBox->setValue(giaTriMauThung(QStringLiteral("TONG_TRONG_TAI")).toLongLong());

    // Columns 2 and 3 receive the quotation and model codes, which come from this dialog and not
    // from the template. The result lists the rows that could not be inserted, and the user gets
    // one message for each.
    const QList<int> biTuChoi = LuoiChiTietThung::chepTuMau(
        m, CotLuoiThung::baoGia(), ds,
        {{2, m_baoGia->BAOGIAID.get().toString()}, {3, giaTriModel(QStringLiteral("MODELXEID"))}});
    for (int i = 0; i < biTuChoi.size(); ++i)
        QMessageBox::critical(this, tr("Lỗi"),
                              tr("Chúng tôi không thể chèn chi tiết thùng mới vào bảng. Bạn hãy thử liệt kê lại trước "
                                 "khi tiếp tục.\nNếu lỗi này liên tục xuất hiện xin hãy báo với với admin"),
                              QMessageBox::Ok);
}

void kd_chonchitietxe::on_tableViewChiTietMauDongThung_clicked(const QModelIndex &index)
{
    // Only the specification name column opens the chooser. It is limited to the part code of the
    // clicked row, and the choice arrives in reciveDataFromCustomDialog.
    if (index.column() != CotLuoiThung::baoGia().tenQuyCach || !m_chooser)
        return;
    const QAbstractItemModel *m = index.model();
    m_chooser->setFilter(index, m->index(index.row(), CotLuoiThung::baoGia().ma).data().toString());
    m_chooser->exec();
}

void kd_chonchitietxe::reciveDataFromCustomDialog(int row, const QSqlRecord &record)
{
    LuoiChiTietThung::apQuyCach(m_dong->modelChiTietDongThung, CotLuoiThung::baoGia(), row, record);
}

void kd_chonchitietxe::on_pushButton_clicked()
{
    // Without a template, a new line gets the default one and an edited line gets the "No Rear
    // Body" code.
    ui->comboBoxMauThung->setCurrentIndex(-1);
}

void kd_chonchitietxe::on_toolButtonKemPhuKien_clicked()
{
    auto *d = new KD_BangBaoGiaKemPhuKien(m_baoGia, this);
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->exec();
}

void kd_chonchitietxe::on_pushButton_them_clicked()
{
    // Editing writes back into the existing line and display row, so it needs neither the checks
    // nor the append below.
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
    QString mau = maMauThungChon();
    if (mau.isEmpty())
        mau = mauMacDinh(m_dong.get());
    // Model and template together identify a line. If M1 with default template D1 is present,
    // adding M1 with no template chosen resolves to D1 and is refused. The check must precede
    // taoChiTietXe, which appends the display row; afterwards the line would match itself.
    if (CauHinhXe::trungDong(m_baoGia->modelHienThi, model, mau)) {
        hopChu(this, QMessageBox::Warning, tr("Trùng thông tin "), tr("Xe đã tồn tại ") + model + tr(" và ") + mau,
               QMessageBox::Ok);
        return;
    }
    taoChiTietXe();
    // Both must be set before accept(), which runs done(): that would otherwise take the new line
    // out of the quotation again.
    m_daThem = true;
    m_dongMoi.reset();
    accept();
}

// Copies prices, template and total weight into the line, then splits: a new line gets a display
// row appended, an edited one has its row overwritten. The common fields are copied by ganChung in
// both cases.
void kd_chonchitietxe::taoChiTietXe()
{
    const bool coMau = dong(ui->comboBoxMauThung) >= 0;
    if (coMau)
        m_dong->DONGTHUNGID.set(giaTriMauThung(QStringLiteral("DONGTHUNGID")));
    else
        m_dong->DONGTHUNGID.set(mauMacDinh(m_dong.get()));
    m_dong->GIA_BAN_THUNG.set(giaTriMauThung(QStringLiteral("GIA_BAN")));
    m_dong->GIA_NHAP_THUNG.set(giaTriMauThung(QStringLiteral("GIA_NHAP")));
    m_dong->GIA_BAN.set(giaTriModel(QStringLiteral("GIA_BAN")));
    m_dong->GIA_NHAP.set(giaTriModel(QStringLiteral("GIA_NHAP")));
    m_dong->KIEU_SX.set(giaTriModel(QStringLiteral("KIEU_SX")).toString());
    m_dong->DON_GIA.set(qRound64(ui->donGiadoubleSpinBox->value()));
    m_dong->TONG_TRONG_TAI.set(qRound64(ui->TongTaiTrongdoubleSpinBox->value()));

    if (!m_suaDong) {
        ganThongTinXe();
        return;
    }
    // A line added earlier and still at status 2 keeps it, so that editing does not turn a new
    // line into a changed one.
    if (m_dong->trangThai() != 2)
        m_dong->setTrangThai(1);
    ganChung();
    // Replaces the default template set at the top, and has to happen before the display values
    // are collected, because they include the template code.
    if (!coMau)
        m_dong->DONGTHUNGID.set(QStringLiteral("No Rear Body"));

    QStandardItemModel *hv = m_baoGia->modelHienThi;
    // The order is the column order of the display model. napDuLieu reads the codes back by
    // position: 1 model, 5 template, 11 vehicle type, 12 colour, 13 body type. Inserting a value
    // in the middle would shift them.
    const QVariantList o{ui->comboBoxLoaiXe->currentText(),
                         m_dong->modelXeId(),
                         QString::number(ui->spinBoxNamSanXuatXe->value()),
                         ui->comboBoxMauSon->currentText(),
                         ui->comboBoxLoaiThung->currentText(),
                         m_dong->dongThungId(),
                         m_dong->TONG_TRONG_TAI.get().toLongLong(),
                         m_dong->TRONG_TAI_HH_DU_KIEN.get().toString(),
                         ui->soLuongSpinbox->text(),
                         ui->donGiadoubleSpinBox->text(),
                         ui->thanhTiendoubleSpinBox->text(),
                         m_dong->LOAIXEID.get().toString(),
                         m_dong->MAUSONID.get().toString(),
                         m_dong->LOAITHUNGID.get().toString()};
    for (int c = 0; c < o.size(); ++c)
        hv->setData(hv->index(m_chiSo, c), o.at(c));
}

// Fields that adding and editing share, taken from the widgets as they stand now.
void kd_chonchitietxe::ganChung()
{
    // With the disabled model combo on no row (a model deleted meanwhile) the line keeps
    // its own model, by which the save finds the stored row.
    const QString model = giaTriModel(QStringLiteral("MODELXEID")).toString();
    if (!m_suaDong || !model.isEmpty())
        m_dong->setModelXeId(model, false);
    m_dong->setBaoGiaId(m_baoGia->BAOGIAID.get().toString(), false);
    // Reads the code behind a combo's chosen row from the query model that fills the combo.
    auto ma = [](const QSqlQueryModel *m, const QComboBox *c, const char *f) {
        return CauHinhXe::giaTri(m, dong(c), QLatin1String(f)).toString();
    };
    m_dong->MAUSONID.set(ma(m_cauHinh->mauSon(), ui->comboBoxMauSon, "MAUSONID"));
    m_dong->LOAITHUNGID.set(ma(m_cauHinh->loaiThung(), ui->comboBoxLoaiThung, "LOAITHUNGID"));
    // An edited line whose vehicle type is not on any row keeps the type it had.
    if (!m_suaDong || dong(ui->comboBoxLoaiXe) >= 0)
        m_dong->LOAIXEID.set(ma(m_cauHinh->loaiXe(), ui->comboBoxLoaiXe, "LOAIXEID"));
    m_dong->NAM_SAN_XUAT_XE.set(ui->spinBoxNamSanXuatXe->value());
    m_dong->SO_LUONG.set(ui->soLuongSpinbox->value());
    m_dong->THANH_TIEN.set(thanhTien());
    // Stored as the text of a whole number: 1500.4 becomes "1500".
    m_dong->TRONG_TAI_HH_DU_KIEN.set(QString::number(qRound64(ui->trongTaiHHduKiendoubleSpinBox_2->value())));
    m_dong->SO_CHO_NGOI.set(qRound64(ui->soChoNgoidoubleSpinBox_2->value()));
    m_dong->KICH_THUOC_LOT_LONG_THUNG.set(giaTriMauThung(QStringLiteral("KICH_THUOC_LOT_LONG_THUNG")));
    m_dong->KICH_THUOC_PHU_BI.set(giaTriMauThung(QStringLiteral("KICH_THUOC_PHU_BI")));
}

// Only the display row is appended here, since the line itself has been in the quotation's list
// since the constructor.
void kd_chonchitietxe::ganThongTinXe()
{
    ganChung();
    const double tongTai = static_cast<double>(m_dong->TONG_TRONG_TAI.get().toLongLong());
    m_baoGia->modelHienThi->appendRow(dongHienThi(*ui, m_dong->dongThungId(), tongTai,
                                                  ui->donGiadoubleSpinBox->text(), ui->thanhTiendoubleSpinBox->text()));
    m_dong->setTrangThai(2);
}

// Turns the dialog to the line at this row of the quotation, used both as list index and as
// display row. If moSuaDong refuses, no stored values are loaded.
void kd_chonchitietxe::napDuLieu(int row)
{
    // Switching this box clears the vehicle and template choices, which an existing line must
    // keep.
    ui->checkBoxBoGoiY->setEnabled(false);
    if (!moSuaDong(*ui, m_baoGia->listBangBaoGiaChiTiet, row))
        return;

    KD_ChiTietDongThungModel *m = m_dong->modelChiTietDongThung;
    // Part rows already in the model are left alone, so changes made to them in an earlier edit
    // are not overwritten by a new read.
    if (m->rowCount() == 0) {
        // A model that was read before reads again under the new filter.
        m->setFilter(m_dong->locChiTietDongThung());
        qDebug() << "truy can loc chi tiet dong thung " << m->query().lastQuery();
    }
    ui->tableViewChiTietMauDongThung->setModel(m);
    hienLuoi();
    ui->toolButtonKemPhuKien->hide();

    const QStandardItemModel *hv = m_baoGia->modelHienThi;
    auto o = [&](int c) { return hv->index(row, c).data().toString(); };
    // The combos go in the order of their dependence. Vehicle type comes before model because its
    // handler reloads the models and clears the choice; the template comes last because body type
    // and model both reload the templates.
    ui->comboBoxLoaiXe->setCurrentIndex(timDong(m_cauHinh->loaiXe(), o(11), 1));
    ui->comboBoxLoaiThung->setCurrentIndex(timDong(m_cauHinh->loaiThung(), o(13), 1));
    ui->comboBoxMauSon->setCurrentIndex(timDong(m_cauHinh->mauSon(), o(12), 1));
    ui->comboBoxModel->setCurrentIndex(Common::findIndex(m_cauHinh->modelXe(), QVariant(o(1)), QStringLiteral("MODELXEID")));
    qDebug() << o(5);
    ui->comboBoxMauThung->setCurrentIndex(
        Common::findIndex(m_cauHinh->mauThung(), QVariant(o(5)), QStringLiteral("DONGTHUNGID")));

    // The stored figures come after all combos: the model's handler has just set quantity 1 and
    // the catalogue price, and the template's its own cargo weight. A line saved with quantity 3
    // would otherwise show 1.
    ui->trongTaiHHduKiendoubleSpinBox_2->setValue(m_dong->TRONG_TAI_HH_DU_KIEN.get().toDouble());
    ui->soLuongSpinbox->setValue(m_dong->SO_LUONG.get().toInt());
    ui->soChoNgoidoubleSpinBox_2->setValue(m_dong->SO_CHO_NGOI.get().toDouble());
    ui->donGiadoubleSpinBox->setValue(static_cast<double>(m_dong->DON_GIA.get().toLongLong()));
    ui->TongTaiTrongdoubleSpinBox->setValue(static_cast<double>(m_dong->TONG_TRONG_TAI.get().toLongLong()));
    // The stored year, not the catalogue's.
    ui->spinBoxNamSanXuatXe->setValue(m_dong->NAM_SAN_XUAT_XE.get().toInt());
}
