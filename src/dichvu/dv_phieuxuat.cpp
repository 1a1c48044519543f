/*
 * Runs the form for a stock issue slip: it opens a stored slip or starts a new one, fills lines
 * from a repair order or parts sale, and saves header and lines together. The PHKNhapXuat object
 * holds the record and its line model; the widgets are copied into it only when the update button
 * is pressed. m_daLuu decides whether that press inserts or updates, and also stops a stored slip
 * from taking another source. m_nguon remembers the kind of source, so that the first save can
 * mark it as issued. Line edits and model resets bring the displayed total up to date.
 */
#include "dv_phieuxuat.h"
#include "giuluachon.h"
#include "baoloi.h"
#include "ui_dv_phieuxuat.h"

#include "chuoitab.h"
#include "common.h"
#include "dv_themkhachhang.h"
#include "giadong.h"
#include "qabstractfilterproxymodel.h"
#include "qadvancedtableview.h"
#include "khachhang.h"
#include "luuphieukho.h"
#include "phieubanvt.h"
#include "phieusc.h"
#include "phknhapxuatmodel.h"
#include "timkhachhang.h"
#include "timphieudenghixuatkho.h"
#include "timvtpt.h"
#include "luoidanhmuc.h"
#include "cotluoi.h"
#include "mohinhsql.h"
#include "osoluong.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMessageBox>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlTableModel>
#include <QTableView>

namespace {
using C = PHKNhapXuatModel;

// Turns a stored key into the combo box row showing it, by searching the named key column.
int hangTheoKhoa(QSqlTableModel *m, const QString &cot, const QVariant &giaTri)
{
    return Common::findIndex(m, giaTri, cot);
}

// Marks the source's DA_XUAT_KHO; a failure carries the server's reason.
template <class Nguon>
PHKNhapXuat::DanhDauNguon danhDauNguonXuat(Nguon *nguon)
{
    // The lambda holds the raw pointer, so the source object must outlive the save that calls it.
    // Here it is m_phieuSC or m_phieuBan, which live as long as the dialog. The reason is copied
    // only on failure and only when the caller passed a string to receive it.
    return [nguon](QString *loi) {
        const bool ok = nguon->setDaNhapKho(true);
        if (!ok && loi)
            *loi = nguon->thongBaoLoi;
        return ok;
    };
}
} // namespace

DV_PhieuXuat::DV_PhieuXuat(QString id, QWidget *parent)
    : QDialog(parent), ui(new Ui_DV_PhieuXuat), m_phieu(new PHKNhapXuat), m_phieuBan(new PhieuBanVT),
      m_phieuSC(new PhieuSC), m_khachHang(new KhachHang)
{
    // The generated setupUi connects the on_<widget>_<signal> slots by name, so renaming a widget
    // or such a slot breaks the connection without a compile error.
    ui->setupUi(this);
    ChuoiTab::datChoPhieu(this);
    m_kho = new MoHinhBang(this, QSqlDatabase::database());
    m_kho->setTable(QStringLiteral("KHO"));
    m_kho->select();
    m_nghiepVu = new MoHinhBang(this, QSqlDatabase::database());
    m_nghiepVu->setTable(QStringLiteral("DC_NGHIEP_VU"));
    // An issue slip offers only the operations that move stock between warehouses or are not
    // receipts.
    m_nghiepVu->setFilter(QStringLiteral("IS_CHUYEN_KHO = true or IS_NHAP =false"));
    m_nghiepVu->select();
    ui->comboBoxKho->setModel(m_kho);
    // The combo shows column 2, while the save and the source pick read the key from column 0 of
    // the same row. Changing the table's column order affects both.
    ui->comboBoxKho->setModelColumn(2);
    ui->comboBoxKho->setCurrentIndex(hangTheoKhoa(m_kho, QStringLiteral("KHOID"), Common::thamSo.khoHienTai.get()));
    ui->comboBoxNghiepVu->setModel(m_nghiepVu);
    ui->comboBoxNghiepVu->setModelColumn(1);

    PHKNhapXuatModel *m = m_phieu->modelChiTiet();
    ui->tableView->setModel(m);
    datCotSoLuong(ui->tableView->view(), C::cSoLuong);
    datCotSo(ui->tableView->view(), C::cVat, KieuSo::vat());
    datCotSo(ui->tableView->view(), C::cDonGia, KieuSo::gia());
    anCotTuDanh(ui->tableView->view());
    if (!id.isEmpty()) {
        loadTheoMaPhieu(id);
        // A slip that cannot be read is not saved over (nothing stored under that key).
        ui->pushButtonUpdate->setEnabled(m_phieu->PHIEUNXID.get().toString() == id);
        // The filter is set before the select, because the model reads its rows with the filter it
        // holds at that moment.
        m_phieu->locChiTiet();
        m->select();
        ui->pushButtonUpdate->setText(QStringLiteral("Cập nhật"));
        m_daLuu = true;
    } else {
        // The new record is prepared before its lines are filtered, since locChiTiet below relies
        // on the slip's own identity.
        m_phieu->khoiTaoMoi(false);
        ui->dateEdit->setDate(QDate::currentDate());
        ui->pushButtonUpdate->setText(QStringLiteral("Lưu"));
        // No line until a source or a part is picked: the new slip's own, none stored yet, so the
        // read that ends its first save needs no other filter.
        m_phieu->locChiTiet();
        m->select();
    }
    const QList<QPair<int, QString>> tieuDe = {
        {0, QStringLiteral("Phiếu sc id")},     {2, QStringLiteral("Kho id")},
        {4, QStringLiteral("Phiếu nx id")},     {6, QStringLiteral("Phiếu bán vt id")},
        {16, QStringLiteral("Đơn giá sau")},    {17, QStringLiteral("Đơn giá trước")},
        {18, QStringLiteral("Ngày nhập xuất")}, {19, QStringLiteral("Thành tiền sau")},
        {20, QStringLiteral("Thành tiền trước")}, {21, QStringLiteral("Tồn sau")},
        {22, QStringLiteral("Tồn trước")},      {23, QStringLiteral("Is sử dụng")},
        {24, QStringLiteral("Is phiếu nhập")},  {25, QStringLiteral("Ngày tạo")},
        {26, QStringLiteral("Đơn giá bán vtpt")}};
    for (const auto &t : tieuDe)
        m->setHeaderData(t.first, Qt::Horizontal, t.second);
    const QList<int> hien = {C::cVtpt, C::cViTri, C::cTen, C::cDvt, C::cSoLuong, C::cVat, C::cDonGia, C::cThanhTien,
                             C::cTonHienTai};
    // Everything outside the nine listed columns is hidden but stays in the model, so code can
    // still read those values by column number.
    for (int c = 0; c < m->columnCount(); ++c)
        ui->tableView->setColumnHidden(c, !hien.contains(c));
    for (int c : hien)
        if (c != C::cTen)
            datCheDoCot(ui->tableView->horizontalHeader(), c, QHeaderView::ResizeToContents);
    // The name column takes the width left over by the columns that fit their contents.
    datCheDoCot(ui->tableView->horizontalHeader(), C::cTen, QHeaderView::Stretch);
    // Connected last, so the reads above do not replace the stored total that loadTheoMaPhieu put
    // in the box. From here on an edited cell or a model reset computes it again from the lines.
    connect(m, &QAbstractItemModel::dataChanged, this, &DV_PhieuXuat::setTongTien);
    // The lines read again after a lost connection was opened again.
    connect(m, &QAbstractItemModel::modelReset, this, &DV_PhieuXuat::setTongTien);
}

// These objects were created without a parent, so they are freed by hand. Deleting ui frees only
// the struct of pointers; the widgets are children of the dialog and go with it.
DV_PhieuXuat::~DV_PhieuXuat()
{
    delete m_khachHang;
    delete m_phieuSC;
    delete m_phieuBan;
    delete m_phieu;
    delete ui;
}

// Copies the stored slip into the widgets. If the record cannot be read, the widgets are left as
// they were, and the constructor then finds that the key does not match and disables saving.
void DV_PhieuXuat::loadTheoMaPhieu(QVariant id)
{
    if (!GiaDong::napTheoKhoa(m_phieu, id))
        return;
    ui->lineEditTenkh->setText(m_phieu->TEN_KH.get().toString());
    ui->lineEditMstKh->setText(m_phieu->MST_KH.get().toString());
    ui->lineEditEmailKh->setText(m_phieu->EMAIL_KH.get().toString());
    ui->textEditDiaChiKh->setPlainText(m_phieu->DIA_CHI_KH.get().toString());
    ui->lineEditTelKh->setText(m_phieu->DIEN_THOAI_KH.get().toString());
    ui->lineEditFaxKh->setText(m_phieu->FAX_KH.get().toString());
    ui->textEditGhiChu->setPlainText(m_phieu->GHI_CHU.get().toString());
    ui->lineEditMaPhieu->setText(m_phieu->SOPHIEUID.get().toString());
    ui->lineEditSoPhieuDN->setText(m_phieu->SOPHIEUNX.get().toString());
    ui->dateEdit->setDate(m_phieu->NGAY_PHIEU.get().toDate());
    ui->comboBoxNghiepVu->setCurrentIndex(hangTheoKhoa(m_nghiepVu, QStringLiteral("NGHIEPVUID"), m_phieu->NGHIEPVUID.get()));
    ui->comboBoxKho->setCurrentIndex(hangTheoKhoa(m_kho, QStringLiteral("KHOID"), m_phieu->KHOID.get()));
    ui->doubleSpinBoxTong->setValue(m_phieu->TONG_TIEN.get().toDouble());
}

// Fills the customer fields from the customer record. They are ordinary form text afterwards: the
// save takes name, tax number, address and the rest from the widgets, so a change made here goes
// to the slip and not to the customer. A failed load leaves the fields untouched.
void DV_PhieuXuat::loadKHTheoMa(QVariant khid)
{
    if (!m_khachHang->loadByKhid(khid.toString())) {
        hopChu(this, QMessageBox::Warning, QStringLiteral("Lỗi load thông tin khách hàng"),
               QStringLiteral("Lỗi không thể load thông tin khách hàng ") + m_khachHang->thongBaoLoi
                   + QStringLiteral(" ") + khid.toString(),
               QMessageBox::Ok);
        return;
    }
    ui->lineEditMaKh->setText(khid.toString());
    ui->lineEditTenkh->setText(m_khachHang->TEN.get().toString());
    ui->lineEditMstKh->setText(m_khachHang->MST.get().toString());
    ui->lineEditEmailKh->setText(m_khachHang->MAIL.get().toString());
    ui->textEditDiaChiKh->setPlainText(m_khachHang->diaChiDayDu());
    ui->lineEditTelKh->setText(m_khachHang->DIEN_THOAI.get().toString());
    ui->lineEditFaxKh->setText(m_khachHang->FAX.get().toString());
}

// Takes a source picked in the search dialog or typed by number. The id alone does not tell its
// kind, so it is tried as a repair order first and as a parts sale second. A slip already stored
// ignores the call and keeps its lines.
void DV_PhieuXuat::nhanMaPhieuDN(QVariant id)
{
    if (m_daLuu)
        return;
    // Cleared first because the plate is copied only when the source has one; otherwise the plate
    // of an earlier pick would stay on the slip.
    m_phieu->BIEN_SO = QVariant();
    m_phieuBan->PHIEUBANVTID = id;
    m_phieuSC->PHIEUSUACHUAID = id;
    PHKNhapXuatModel *m = m_phieu->modelChiTiet();
    // The warehouse selected at this moment is handed to the new lines, so it should be chosen
    // before the source is picked.
    const QVariant khoDong = m_kho->record(ui->comboBoxKho->currentIndex()).value(0);
    QString loi;
    if (GiaDong::napTheoKhoa(m_phieuSC, id)) {
        loadKHTheoMa(m_phieuSC->KHID.get());
        // Lines already in the grid, including ones added by hand, are dropped before the new
        // source's are added, so two sources never mix on one slip.
        m->removeRows(0, m->rowCount());
        m_phieu->SOPHIEUNX = m_phieuSC->SOPHIEUID.get();
        ui->lineEditSoPhieuDN->setText(m_phieuSC->SOPHIEUID.get().toString());
        if (!m_phieuSC->BIEN_SO.get().toString().isEmpty())
            m_phieu->BIEN_SO = m_phieuSC->BIEN_SO.get();
        m_nguon = PHKNhapXuat::NguonSuaChua;
        m_phieu->themDongTuNguon(PHKNhapXuat::NguonSuaChua, id.toString(), khoDong, &loi);
    } else if (GiaDong::napTheoKhoa(m_phieuBan, id)) {
        loadKHTheoMa(m_phieuBan->KHID.get());
        m->removeRows(0, m->rowCount());
        m_phieu->SOPHIEUNX = m_phieuBan->SOPHIEUID.get();
        ui->lineEditSoPhieuDN->setText(m_phieuBan->SOPHIEUID.get().toString());
        if (!m_phieuBan->BIEN_SO.get().toString().isEmpty())
            m_phieu->BIEN_SO = m_phieuBan->BIEN_SO.get();
        if (!m_phieu->themDongTuNguon(PHKNhapXuat::NguonBanVT, id.toString(), khoDong, &loi)) {
            hopChu(this, QMessageBox::Critical, QStringLiteral("Lỗi lấy dữ liệu"), chuLoi(QStringLiteral("Không thể lấy dữ liệu "), loi),
                   QMessageBox::Ok);
            return;
        }
        m_nguon = PHKNhapXuat::NguonBanVT;
    }
    setTongTien();
}

void DV_PhieuXuat::on_lineEditSoPhieuDN_returnPressed()
{
    // The field shows a number; the source is found by that number, else taken as an id.
    const QString text = ui->lineEditSoPhieuDN->text().trimmed();
    const QString id = PHKNhapXuat::timNguonTheoSo(text);
    nhanMaPhieuDN(id.isEmpty() ? text : id);
}

void DV_PhieuXuat::nhanDuMaVTPTID(QVariant vtptId)
{
    // The picked part goes to the row that is current when the signal arrives; with no current
    // cell the row passed is -1.
    m_phieu->nhanVtpt(vtptId, ui->tableView->currentIndex().row());
}

void DV_PhieuXuat::on_toolButtonThemVtpt_clicked()
{
    // The row count is the index just past the last line, so with three lines (0 to 2) the new one
    // is placed at 3. It starts with the VAT rate from the program's parameters.
    m_phieu->themVtpt(m_phieu->modelChiTiet()->rowCount(), 1, Common::thamSo.vat.get().toDouble());
}

void DV_PhieuXuat::setTongTien()
{
    // Whole đồng, as the save stores it.
    ui->doubleSpinBoxTong->setValue(static_cast<double>(m_phieu->modelChiTiet()->tongTienLuu()));
}

void DV_PhieuXuat::on_pushButtonIn_clicked()
{
    m_phieu->inPhieu();
}

void DV_PhieuXuat::on_toolButton_clicked()
{
    auto *d = new DV_ThemKhachHang(QString(), this);
    // With this attribute exec() destroys the dialog when it ends, so d must not be used
    // afterwards. Nothing is passed back: a customer added here still has to be picked for the
    // slip.
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->exec();
}

// Saves in a fixed order: settle an earlier save of unknown outcome, copy the form into the
// record, check the stock, then update or insert. The checks come before any write, so a refusal
// leaves the database as it was.
void DV_PhieuXuat::on_pushButtonUpdate_clicked()
{
    if (!MoHinhKetNoi::truocKhiDocForm(this))
        return;
    // A save left unknown at a lost connection and found stored since: the slip is that one, read again.
    nhanLuuTruoc({m_phieu->modelChiTiet()}, [this] {
        // Once daThem has set m_daLuu, the rest of this method takes the update path and does not
        // insert the same slip a second time.
        m_phieu->load();
        if (!m_daLuu)
            daThem();
    });
    PHKNhapXuatModel *m = m_phieu->modelChiTiet();
    m_phieu->KHOID = m_kho->record(ui->comboBoxKho->currentIndex()).value(0);
    m_phieu->NGAY_PHIEU = ui->dateEdit->date();
    m_phieu->NGHIEPVUID = m_nghiepVu->record(ui->comboBoxNghiepVu->currentIndex()).value(0);
    m_phieu->GHI_CHU = ui->textEditGhiChu->toPlainText();
    m_phieu->TEN_KH = ui->lineEditTenkh->text();
    m_phieu->MST_KH = ui->lineEditMstKh->text();
    m_phieu->EMAIL_KH = ui->lineEditEmailKh->text();
    m_phieu->DIA_CHI_KH = ui->textEditDiaChiKh->toPlainText();
    m_phieu->DIEN_THOAI_KH = ui->lineEditTelKh->text();
    m_phieu->FAX_KH = ui->lineEditFaxKh->text();
    // Taken from the lines and not from the spin box, which only displays the sum.
    m_phieu->TONG_TIEN = m->tongTienLuu();
    QString thieu;
    // Checked for new and stored slips alike, after KHOID has been set from the form. The text in
    // thieu is what the user is shown.
    if (!m_phieu->kiemTraTonXuat(&thieu)) {
        hopChu(this, QMessageBox::Warning, QStringLiteral("Không đủ tồn kho"), thieu);
        return;
    }
    if (m_daLuu) {
        // No marking function is passed here: the source is marked only together with the slip's
        // first save.
        luuPhieuKho(this, m_phieu, true, {}, [m] { m->select(); });
        return;
    }
    if (m->rowCount() == 0) {
        QMessageBox::warning(this, QStringLiteral("Không có vtpt xuất"),
                             QStringLiteral("Xem lại vật tư cần xuất, hiện tại không có vật tư nào trong danh sách"),
                             QMessageBox::Ok);
        return;
    }
    // Stays empty for a slip whose lines were all added by hand, as there is then no source to
    // mark.
    PHKNhapXuat::DanhDauNguon danhDau;
    if (m_nguon == PHKNhapXuat::NguonSuaChua)
        danhDau = danhDauNguonXuat(m_phieuSC);
    else if (m_nguon == PHKNhapXuat::NguonBanVT)
        danhDau = danhDauNguonXuat(m_phieuBan);
    luuPhieuKho(this, m_phieu, false, danhDau, [this] { daThem(); });
}

// Moves the form from inserting to updating. It is reached both after a normal first save and when
// an earlier save turns out to have been stored, and it shows the number the record now carries.
void DV_PhieuXuat::daThem()
{
    m_phieu->locChiTietMotLan();
    m_daLuu = true;
    ui->pushButtonUpdate->setText(QStringLiteral("Cập nhật"));
    ui->lineEditMaPhieu->setText(m_phieu->SOPHIEUID.get().toString());
}

// Ctrl+F opens the search that suits the focused widget: customer, part or source. Other keys are
// dropped without reaching QDialog, so Return in a field does not press a default button either.
void DV_PhieuXuat::keyPressEvent(QKeyEvent *event)
{
    if (!event->matches(QKeySequence::Find))
        return;   // Esc does not close the slip
    QTableView *v = ui->tableView->view();
    if (ui->lineEditMaKh->hasFocus()) {
        auto *d = new TimKhachHang(this);
        d->setCloseOnPick(true);
        d->setAttribute(Qt::WA_DeleteOnClose);
        connect(d, QOverload<QVariant>::of(&BaseFind::sendData), this, &DV_PhieuXuat::loadKHTheoMa);
        d->exec();
    } else if (v->hasFocus()) {
        // The part search opens only from the part code column, since the pick fills the current
        // row.
        if (v->currentIndex().column() != C::cVtpt)
            return;
        auto *d = new TimVtpt(false, false, true, this);
        d->setAttribute(Qt::WA_DeleteOnClose);
        connect(d, QOverload<QVariant>::of(&BaseFind::sendData), this, &DV_PhieuXuat::nhanDuMaVTPTID);
        d->exec();
    } else if (ui->lineEditSoPhieuDN->hasFocus()) {
        auto *d = new TimPhieuDeNghiXuatKho(this);
        d->setCloseOnPick(true);
        d->setAttribute(Qt::WA_DeleteOnClose);
        connect(d, QOverload<QVariant>::of(&BaseFind::sendData), this, &DV_PhieuXuat::nhanMaPhieuDN);
        d->exec();
    }
}
