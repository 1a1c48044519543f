/*
 * Edits one supply request: supplier details and notes in the form, parts in a grid over the
 * request's line model. Opening by key or by number copies the record into the form; saving copies
 * the form back into m_phieu, recomputes the total from the lines and calls luu. m_daLuu tells
 * whether the request is already stored, which decides between adding and updating, and m_napLoi
 * blocks saving after a failed opening. Suppliers and parts are chosen in search dialogs opened
 * from the keyboard, whose picks arrive through signals.
 */
#include "dv_pdndutru.h"
#include "giuluachon.h"
#include "baoloi.h"
#include "ui_dv_pdndutru.h"

#include "chuoitab.h"
#include "common.h"
#include "customproxymodel.h"
#include "dndtvtptmodel.h"
#include "giadong.h"
#include "tongtienphieu.h"
#include "luoidanhmuc.h"
#include "pkhdndutru.h"
#include "timnhacungcap.h"
#include "timvtpt.h"
#include "cotluoi.h"
#include "mohinhsql.h"
#include "osoluong.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QSqlRecord>
#include <QSqlTableModel>
#include <QUuid>

DV_PDNDuTru::DV_PDNDuTru(const QString &id, QWidget *parent)
    : QDialog(parent), ui(new Ui_DV_PDNDuTru), m_phieu(new PKHDNDuTru)
{
    ui->setupUi(this);
    ChuoiTab::datChoPhieu(this);
    m_mauDonHang = new MoHinhBang(this, QSqlDatabase::database());
    m_mauDonHang->setTable(QStringLiteral("DC_MAU_DON_HANG"));
    m_mauDonHang->setEditStrategy(QSqlTableModel::OnManualSubmit);
    m_mauDonHang->select();
    ui->comboBoxMauDonHang->setModel(m_mauDonHang);
    // The box shows column 1 of the template table; saving stores column 0 of the chosen row.
    ui->comboBoxMauDonHang->setModelColumn(1);

    m_proxy = new CustomProxyModel(this);
    m_proxy->setSourceModel(m_phieu->modelChiTiet());
    m_proxy->setIsAutoDetectNumber(false);
    m_proxy->mapText[DndtVTPTModel::cDonGia] = false;
    m_proxy->mapText[DndtVTPTModel::cThanhTien] = false;
    ui->tableViewDs->setModel(m_proxy);
    datCotSoLuong(ui->tableViewDs, DndtVTPTModel::cSoLuong);
    // Hidden columns stay in the model, so code can still read and write them. The numbers are
    // those of the line model.
    for (int c : {0, 1, 11, 12, 13, 14, 15, int(DndtVTPTModel::cGiam)})
        ui->tableViewDs->hideColumn(c);
    anCotTuDanh(ui->tableViewDs);
    datCheDoCot(ui->tableViewDs->horizontalHeader(), DndtVTPTModel::cTen, QHeaderView::Stretch);
    for (int c : {2, 4, 5, 6, 7, 8, 9, 10})
        datCheDoCot(ui->tableViewDs->horizontalHeader(), c, QHeaderView::ResizeToContents);

    if (!id.isEmpty()) {
        loadTheoMaPhieu(id);
        ui->pushButtonUpdate->setText(QStringLiteral("Cập nhật"));
        m_phieu->locChiTiet();
        // Opening by key has filled only the header fields; the lines are read here, after the
        // filter has been set to this request.
        m_phieu->modelChiTiet()->select();
        // Also reached when nothing was found. In that case m_napLoi, not this flag, keeps the
        // form from saving.
        m_daLuu = true;
    } else {
        ui->pushButtonUpdate->setText(QStringLiteral("Thêm"));
        // The key is made before the request is stored, so that the lines can be filtered by it
        // from the start.
        m_phieu->PHKDNDUTRUID = QUuid::createUuid().toString(QUuid::WithoutBraces);
        // Restricted to the new request from the start, so a re-read never shows other requests' lines.
        m_phieu->locChiTiet();
        // The number is written to m_phieu, not to the field; daThem shows it there after the
        // save.
        common::soMoiKhiMo(parent, QStringLiteral("PHK_DN_DU_TRU"), QStringLiteral("MDT."),
                           QStringLiteral("SOPHIEUID"), &m_phieu->SOPHIEUID);
        ui->dateEditNgayDeNghi->setDate(QDate::currentDate());
        m_phieu->IS_HOAN_TAT = false;
    }
    m_menu = new QMenu(this);
    m_menu->addAction(ui->actionXoa);
    // Qt emits customContextMenuRequested only under this policy. The menu belongs to the row
    // headers, not to the cells.
    ui->tableViewDs->verticalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->tableViewDs->verticalHeader(), &QWidget::customContextMenuRequested, this,
            &DV_PDNDuTru::customMenuTableRequested);
}

DV_PDNDuTru::~DV_PDNDuTru()
{
    // The request is held by a plain pointer and has no parent to delete it, so the dialog frees
    // it here.
    delete m_phieu;
    delete ui;
}

// Loads a request by its key. Success fills the form; failure leaves it empty and switches saving
// off.
void DV_PDNDuTru::loadTheoMaPhieu(QVariant id)
{
    if (GiaDong::napTheoKhoa(m_phieu, id)) {
        setChiTietTuBangPhieu();
        return;
    }
    // Nothing is stored under that key: saving would write over nothing.
    m_napLoi = true;
    // The flag alone would stop a save; the disabled button also shows it to the user.
    ui->pushButtonUpdate->setEnabled(false);
}

// Copies the loaded request into the form and marks it as stored. It also lifts the block left by
// a failed opening, so loading another request by number makes the form usable again. The lines
// are not read here: callers run select on the line model afterwards.
void DV_PDNDuTru::setChiTietTuBangPhieu()
{
    ui->lineEditMaDN->setText(m_phieu->SOPHIEUID.get().toString());
    ui->dateEditNgayDeNghi->setDate(m_phieu->NGAY_LAP.get().toDateTime().date());
    // A template that is no longer in the table gives -1, which leaves the box without a choice;
    // saving then stores a null template.
    ui->comboBoxMauDonHang->setCurrentIndex(
        Common::findIndex(m_mauDonHang, m_phieu->MAUDONHANGID.get(), QStringLiteral("MAUDONHANGID")));
    ui->spinBoxPhiGuiHang->setValue(m_phieu->PHI_GUI_HANG.get().toInt());
    ui->lineEditTenNcc->setText(m_phieu->TEN_NCC.get().toString());
    ui->lineEditDienThoaiNcc->setText(m_phieu->DIEN_THOAI_NCC.get().toString());
    ui->lineEditEMailNcc->setText(m_phieu->EMAIL_NCC.get().toString());
    ui->lineEditFaxNcc->setText(m_phieu->FAX_NCC.get().toString());
    ui->lineEditMstNcc->setText(m_phieu->MST_NCC.get().toString());
    // These supplier details come from the request's own fields, not from the supplier record, so
    // they show what was saved with the request.
    ui->textEditDiaChiNcc->setPlainText(m_phieu->DIA_CHI_NCC.get().toString());
    ui->textEditGhiChu->setPlainText(m_phieu->LY_DO.get().toString());
    ui->lineEditMaNcc->setText(m_phieu->NCCID.get().toString());
    // Shows the stored total. Later edits of the lines reach this field at the next successful
    // save.
    ui->spinBox->setValue(m_phieu->TONG_TIEN.get().toDouble());
    m_daLuu = true;
    m_napLoi = false;
    ui->pushButtonUpdate->setEnabled(true);
    // The filter must follow the newly loaded key, or the grid would go on selecting the lines of
    // the previous request.
    m_phieu->locChiTiet();
    ui->pushButtonUpdate->setText(QStringLiteral("Cập nhật"));
}

// Switches the dialog to the request whose number was typed. If it cannot be loaded, the message
// is shown and the form fields stay as they were.
void DV_PDNDuTru::on_lineEditMaDN_returnPressed()
{
    if (!m_phieu->load(DQWhere(QStringLiteral("SOPHIEUID"), QStringLiteral("="), ui->lineEditMaDN->text()))) {
        hopChu(this, QMessageBox::Warning, QStringLiteral("Lỗi không load được dữ liệu "),
               chuLoi(QStringLiteral("Kiểm tra lỗi "), m_phieu->thongBaoLoi), QMessageBox::Ok);
        return;
    }
    setChiTietTuBangPhieu();
    m_phieu->modelChiTiet()->select();
}

void DV_PDNDuTru::loadNhaCCTheoMa(QVariant nccId)
{
    // Set before the details are read, because NCCID-> reaches the supplier's record through this
    // key. The fields filled below remain editable, and a save stores their text in the request
    // itself.
    m_phieu->NCCID = nccId;
    ui->lineEditMaNcc->setText(nccId.toString());
    ui->lineEditTenNcc->setText(m_phieu->NCCID->TEN_KH.get().toString());
    ui->lineEditMstNcc->setText(m_phieu->NCCID->MST.get().toString());
    ui->lineEditEMailNcc->setText(m_phieu->NCCID->EMAIL.get().toString());
    ui->textEditDiaChiNcc->setPlainText(m_phieu->NCCID->DIA_CHI.get().toString());
    ui->lineEditDienThoaiNcc->setText(m_phieu->NCCID->DIEN_THOAI.get().toString());
    ui->lineEditFaxNcc->setText(m_phieu->NCCID->FAX.get().toString());
}

void DV_PDNDuTru::on_toolButtonThemVtpt_clicked()
{
    m_phieu->themDong();
}

// Receives a part picked in the search dialog. If the current cell is empty, the part goes into
// that line; if it already has a value, or no cell is current, a new line is added for it.
void DV_PDNDuTru::nhanDuLieuVtptID(QVariant vtptId)
{
    DndtVTPTModel *m = m_phieu->modelChiTiet();
    // A part already among the lines is ignored, so picking it twice leaves one line.
    if (Common::findIndex(m, vtptId, QStringLiteral("VTPTID")) != -1)
        return;
    // The current index is the proxy's; the line model needs its own row.
    const QModelIndex o = m_proxy->mapToSource(ui->tableViewDs->currentIndex());
    if (o.isValid() && o.data(Qt::EditRole).toString().isEmpty()) {
        m->setData(m->index(o.row(), DndtVTPTModel::cVtpt), vtptId);
        m->submit();
        return;
    }
    // themDong returns the row of the new line, which is where the part is written.
    const int r = m_phieu->themDong();
    m->setData(m->index(r, DndtVTPTModel::cVtpt), vtptId);
}

// Saves the request. The checks run in order and return before luu, so a refused save leaves the
// dialog open with its entries. Some values have by then been copied to m_phieu, which does no
// harm to a second try, because they are copied from the form again.
void DV_PDNDuTru::on_pushButtonUpdate_clicked()
{
    if (m_napLoi || !MoHinhKetNoi::truocKhiDocForm(this))
        return;
    // A save left unknown at a lost connection and found stored since: the request is that
    // one, read again; a new one's message tells of its adding.
    const bool moi = !m_daLuu;
    nhanLuuTruoc({m_phieu->modelChiTiet()}, [this, moi] {
        m_phieu->load();
        if (moi)
            daThem();
    });
    // Both are required: the name can be edited by hand, so a code does not guarantee one.
    if (ui->lineEditMaNcc->text().isEmpty() || ui->lineEditTenNcc->text().isEmpty()) {
        QMessageBox::warning(this, QStringLiteral("Lỗi cập nhật"),
                             QStringLiteral("Mã hoặc tên nhà cung cấp không được để trống "), QMessageBox::Ok);
        return;
    }
    DndtVTPTModel *m = m_phieu->modelChiTiet();
    const int mau = ui->comboBoxMauDonHang->currentIndex();
    // Column 0 of the chosen template is its key; no choice, index -1, is stored as null.
    m_phieu->MAUDONHANGID = mau < 0 ? QVariant() : m_mauDonHang->record(mau).value(0);
    m_phieu->NGAY_LAP = QDateTime(ui->dateEditNgayDeNghi->date(), QTime(0, 0));
    m_phieu->LY_DO = ui->textEditGhiChu->toPlainText();
    m_phieu->TEN_NCC = ui->lineEditTenNcc->text();
    m_phieu->DIA_CHI_NCC = ui->textEditDiaChiNcc->toPlainText();
    m_phieu->DIEN_THOAI_NCC = ui->lineEditDienThoaiNcc->text();
    m_phieu->FAX_NCC = ui->lineEditFaxNcc->text();
    m_phieu->EMAIL_NCC = ui->lineEditEMailNcc->text();
    m_phieu->MST_NCC = ui->lineEditMstNcc->text();
    m_phieu->PHI_GUI_HANG = static_cast<qlonglong>(ui->spinBoxPhiGuiHang->value());
    // Summed from the lines as they are now, not taken from the field on the form. It has to come
    // before the limit check and luu, which both use it.
    m_phieu->TONG_TIEN = m->tinhTongTien();
    // Only a new request needs a line; one already stored can be saved after its lines have been
    // removed.
    if (!m_daLuu && m->rowCount() == 0) {
        QMessageBox::warning(this, QStringLiteral("Không có vật tư phụ"),
                             QStringLiteral("Bạn hãy kiểm tra lại danh sách vật tư phụ tùng đề nghị"), QMessageBox::Ok);
        return;
    }
    // A total that cannot be stored ends the save here, before the database is touched by luu.
    if (!TongTienPhieu::tongLuuDuoc(this, windowTitle(), m_phieu->SOPHIEUID.get().toString(),
                                    m_phieu->TONG_TIEN.get().toLongLong()))
        return;
    QString loi;
    bool loiDau = false;
    // m_daLuu tells luu whether to update or add. On failure the flag is left unchanged, so the
    // next press tries the same kind of save.
    if (!m_phieu->luu(m_daLuu, &loi, &loiDau)) {
        GiaDong::baoLoiLuu(this, m_daLuu, loiDau, loi);
        return;
    }
    // This sets m_daLuu, so the message below relies on moi, taken at the start, to tell adding
    // from updating.
    daThem();
    ui->spinBox->setValue(static_cast<double>(m_phieu->TONG_TIEN.get().toLongLong()));
    hopChu(this, QMessageBox::Information, QStringLiteral("Thông tin"),
           (moi ? QStringLiteral("Đã thêm phiếu ") : QStringLiteral("Đã cập nhật phiếu "))
               + m_phieu->SOPHIEUID.get().toString(),
           QMessageBox::Ok);
}

// Puts the dialog into its stored state after a save, or after an earlier save has turned out to
// be stored. The number and the lines are taken again from the request and the database, so the
// form shows what was saved.
void DV_PDNDuTru::daThem()
{
    m_daLuu = true;
    ui->pushButtonUpdate->setText(QStringLiteral("Cập nhật"));
    ui->lineEditMaDN->setText(m_phieu->SOPHIEUID.get().toString());
    m_phieu->locChiTiet();
    m_phieu->modelChiTiet()->select();
}

void DV_PDNDuTru::on_pushButtonIn_clicked()
{
    // Only the key is passed on, so entries in the form that are not saved yet are not handed to
    // the printing.
    PKHDNDuTru::inPhieu(m_phieu->PHKDNDUTRUID.get().toString());
}

void DV_PDNDuTru::customMenuTableRequested(QPoint pos)
{
    hienMenuDong(ui->tableViewDs, m_menu, pos);
}

void DV_PDNDuTru::on_actionXoa_triggered()
{
    // Removes the line of the current cell. With no current cell the mapped index is invalid and
    // nothing happens.
    const QModelIndex o = m_proxy->mapToSource(ui->tableViewDs->currentIndex());
    if (o.isValid())
        m_phieu->modelChiTiet()->removeRows(o.row(), 1);
}

void DV_PDNDuTru::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Italic)) {
        if (ui->tableViewDs->hasFocus())
            m_phieu->themDong();
        return;
    }
    if (!event->matches(QKeySequence::Find))
        return;   // Esc does not close the request
    // With the focus on the supplier code, the search closes on the first pick, and
    // loadNhaCCTheoMa fills the supplier fields.
    if (ui->lineEditMaNcc->hasFocus()) {
        auto *d = new TimNhaCungCap(nullptr);
        d->setCloseOnPick(true);
        d->setAttribute(Qt::WA_DeleteOnClose);
        // sendData is overloaded, so QOverload names the variant that carries a QVariant.
        connect(d, QOverload<QVariant>::of(&BaseFind::sendData), this, &DV_PDNDuTru::loadNhaCCTheoMa);
        d->exec();
    } else if (ui->tableViewDs->hasFocus() && ui->tableViewDs->currentIndex().column() == DndtVTPTModel::cVtpt) {
        // Reached only from the part column. The view's column is compared with the model's
        // number, which holds as long as the proxy keeps the columns in order. A pick reaches
        // nhanDuLieuVtptID while exec is still running, so lines can appear behind the open
        // dialog.
        auto *d = new TimVtpt(true, false, false, this);
        d->setAttribute(Qt::WA_DeleteOnClose);
        connect(d, QOverload<QVariant>::of(&BaseFind::sendData), this, &DV_PDNDuTru::nhanDuLieuVtptID);
        d->exec();
    }
}
