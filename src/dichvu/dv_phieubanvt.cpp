/*
 * Runs the form for a counter sale of parts, from an empty, opened or quotation-copied slip to its
 * completion. The header lives in phieu and the lines in model; the widgets only show them, and
 * the header text returns to phieu when saving. A changed line amount leads to tongTien, which
 * redoes the totals and then the commission limit. Lines are found by the slip key, so the key
 * must be set before locTab is called. Each load and each save ends by taking a snapshot of the
 * header, and completion is refused while the form differs from it.
 */
#include "dv_phieubanvt.h"
#include "baoloi.h"
#include "ui_dv_phieubanvt.h"

#include "chonxesc.h"
#include "chuoitab.h"
#include "common.h"
#include "customproxymodel.h"
#include "dqwhere.h"
#include "giadong.h"
#include "hoantatphieu.h"
#include "khoikhachhang.h"
#include "luoidanhmuc.h"
#include "phieubanvt.h"
#include "phieubaogia.h"
#include "tabvtptgcmodelpbvt.h"
#include "taikhoan.h"
#include "timkhachhang.h"
#include "timvtpt.h"
#include "tongtienphieu.h"
#include "tieudedong.h"
#include "cotluoi.h"
#include "mohinhsql.h"
#include "osoluong.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QDebug>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTableView>
#include <QUuid>

// khoiTao comes first because both branches need phieu, model and the actions it creates.
// loadTheoId and taoMoi are virtual, but called from a constructor they run this class's versions,
// not those of a subclass.
DV_PhieuBanVT::DV_PhieuBanVT(QString id, QWidget *parent) : QDialog(parent), ui(new Ui_DV_PhieuBanVT)
{
    ui->setupUi(this);
    khoiTao();
    if (!id.isEmpty()) {
        if (!loadTheoId(id)) {
            QMessageBox::warning(this, QStringLiteral("Không load được phiếu báo giá"),
                                 QStringLiteral("Không thể load được phiếu báo giá lúc này. Xin thử lại sau"),
                                 QMessageBox::Ok);
            // Nothing may be saved over a slip that could not be read.
            loiTai = true;
            ui->pushButtonUpdate->setEnabled(false);
            ui->pushButtonHoanThanh->setEnabled(false);
            actionQuyetToan->setEnabled(false);
            return;
        }
        ui->groupBox_XeSC->hide();
        return;
    }
    // daLuu decides later whether saving inserts or updates, so it has to be false before the user
    // can press the button.
    daLuu = false;
    ui->pushButtonUpdate->setText(QStringLiteral("Thêm mới"));
    taoMoi();
    taiKhoan->layThongTinTK(Common::currentUserName);
    phieu->HOAN_TAT = false;
    phieu->USERNAME = Common::currentUserName;
    ui->lineEditTenCoVan->setText(Common::currentUserFullName);
    phieu->TEN_CVDV = Common::currentUserFullName;
    ui->lineEditDienThoaiCoVan->setText(taiKhoan->tel);
    phieu->TINH_TRANG = true;
    // Completion waits for daThem, after the first save; the settlement print waits for
    // datTrangThai(true), after completion.
    ui->pushButtonHoanThanh->setEnabled(false);
    actionQuyetToan->setEnabled(false);
    phieu->DA_XUAT_KHO = false;
    ui->groupBox_XeSC->hide();
}

// taoMoi runs before anything is copied, so the slip has its own key and the model its filter when
// chepDongBaoGia adds the lines. The result is unsaved: daLuu stays false until the user presses
// the button.
DV_PhieuBanVT::DV_PhieuBanVT(PhieuBaoGia *baoGia, QWidget *parent) : QDialog(parent), ui(new Ui_DV_PhieuBanVT)
{
    ui->setupUi(this);
    khoiTao();
    phieu->DA_XUAT_KHO = false;
    phieu->USERNAME = Common::currentUserName;
    taoMoi();
    phieu->TEN_CVDV = Common::currentUserFullName;
    taiKhoan->layThongTinTK(Common::currentUserName);
    ui->lineEditTenCoVan->setText(Common::currentUserFullName);
    ui->lineEditDienThoaiCoVan->setText(taiKhoan->tel);
    phieu->DIEN_THOAI_CVDV = taiKhoan->tel;
    ui->pushButtonUpdate->setText(QStringLiteral("Thêm"));
    daLuu = false;
    phieu->chepTuBaoGia(baoGia);
    // Parts that could not be copied come back by name. The warning is shown at the end, when the
    // form already holds the lines that were copied.
    const QStringList boQua = phieu->chepDongBaoGia(baoGia, model);
    hienThiPhieu();
    ui->pushButtonHoanThanh->setEnabled(false);
    actionQuyetToan->setEnabled(false);
    if (!boQua.isEmpty())
        hopChu(this, QMessageBox::Warning, QStringLiteral("Không chép được phụ tùng"),
               QStringLiteral("Các phụ tùng sau không lấy được tồn kho nên không được chép: ") +
                   boQua.join(QStringLiteral(", ")),
               QMessageBox::Ok);
}

// The objects deleted here have no Qt parent, so nothing else frees them. The view lets go of the
// proxy first, and the proxy goes before the model it reads from; ui is last because the view is
// reached through it. The menus and actions belong to the dialog and go with it.
DV_PhieuBanVT::~DV_PhieuBanVT()
{
    ui->tableViewVTPTGC->setModel(nullptr);
    delete proxy;
    delete model;
    delete phieu;
    delete taiKhoan;
    delete ui;
}

// Shared by both constructors and run once, after setupUi. The model gets its table before the
// proxy is put on it, and the view gets the proxy before columns are hidden or sized, because a
// header without a model has no sections to act on.
void DV_PhieuBanVT::khoiTao()
{
    ChuoiTab::datChoPhieu(this);
    setWindowFlags(Qt::Window);
    taiKhoan = new TaiKhoan(nullptr);
    phieu = new PhieuBanVT;
    model = new TabVTPTGCModelPBVT(nullptr);
    menuVtpt = new QMenu(this);
    actionXoa = menuVtpt->addAction(QStringLiteral("Xóa"));
    menuIn = new QMenu(this);
    actionQuyetToan = new QAction(QStringLiteral("Quyết toán phụ tùng"), this);
    menuIn->addAction(ui->actionPhieu_ban_PT);
    menuIn->addAction(ui->actionBang_du_toan_pt);
    menuIn->addAction(actionQuyetToan);

    // Edits, new lines and removals stay in the model until the slip is saved, so header and lines
    // can be stored together and isDirty can tell pending work.
    model->setEditStrategy(QSqlTableModel::OnManualSubmit);
    ui->labelTenDangNhap->setText(Common::currentUserFullName);
    datTab();

    proxy = new CustomProxyModel(nullptr);
    proxy->setIsAutoDetectNumber(false);
    proxy->mapText[1] = true;
    proxy->mapText[9] = false;
    proxy->mapText[12] = false;
    for (int c : {1, 3, 11})
        proxy->mapAlign[c] = Qt::AlignCenter;
    proxy->setSourceModel(model);
    QTableView *v = ui->tableViewVTPTGC;
    datTieuDeDanhSach(v);
    v->setModel(proxy);
    datCotSoLuong(v, TabVTPTGCModelPBVT::cSoLuong);
    datCotSo(v, TabVTPTGCModelPBVT::cGiam, KieuSo::phanTram());
    for (int c : {0, 5, 6, 7, 8, 10, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23})
        v->hideColumn(c);
    anCotTuDanh(v);
    QHeaderView *h = v->horizontalHeader();
    // Column 2 takes the width that the content-sized columns leave over.
    datCheDoCot(h, 2, QHeaderView::Stretch);
    for (int c : {3, 4, 9, 10, 11})
        datCheDoCot(h, c, QHeaderView::ResizeToContents);

    // The delete menu hangs on the row headers, not on the cells; this policy makes the header
    // emit the signal connected below.
    v->verticalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(v->verticalHeader(), &QWidget::customContextMenuRequested, this, &DV_PhieuBanVT::customMenuVtptRequested);
    connect(actionXoa, &QAction::triggered, this, &DV_PhieuBanVT::clickXoaVtpt);
    // A line whose amount changes has the whole slip totalled again, not just its own difference
    // added.
    connect(model, &TabVTPTGCModelPBVT::thanhTienThayDoi, this, &DV_PhieuBanVT::tongTien);
    connect(actionQuyetToan, &QAction::triggered, this, &DV_PhieuBanVT::inPhieuQuyetToan);
    connect(ui->pushButtonClose, &QPushButton::clicked, this, &QDialog::reject);
    ui->pushButtonXem->setMenu(menuIn);
}

// Limits the grid to the part lines of the current slip. The loaders pass true; taoMoi and the
// save path pass false. For a key a1 the filter reads PHIEUBANVTID = 'a1' and IS_VT_PHU_TUNG =
// true.
void DV_PhieuBanVT::locTab(bool chon)
{
    // The key goes into the filter as the driver quotes it, never pasted raw.
    QSqlField f(QStringLiteral("PHIEUBANVTID"), QVariant::String);
    // The key is read at the time of the call, so locTab has to be called again whenever phieu
    // takes another key. Both placeholders below are filled in one pass, so a percent sign inside
    // the key is not taken for a placeholder.
    f.setValue(layIdPhieu());
    (chon ? docLocLuoi : datLocLuoi)(
        model, tr("PHIEUBANVTID = %1 and %2")
                   .arg(model->database().driver()->formatValue(f), QStringLiteral("IS_VT_PHU_TUNG = true")));
}

// setTable resets the model's filter and sort, so it comes before the ordering and before the
// first locTab.
void DV_PhieuBanVT::datTab()
{
    model->setTable(QStringLiteral("PHIEU_BAN_VT_CHI_TIET"));
    GiaDong::theoThuTuNhap(model, QStringLiteral("PHIEUBANVTCHITIETID"));
}

QString DV_PhieuBanVT::layIdPhieu() { return phieu->PHIEUBANVTID.get().toString(); }

void DV_PhieuBanVT::taoMoi()
{
    // The text form of a UUID has 38 characters with its braces; mid(1, 36) keeps the 36 between
    // them. Making the key here lets lines be filtered by it before the slip is stored.
    phieu->PHIEUBANVTID = QUuid::createUuid().toString().mid(1, 36);
    // The new slip's lines only, before any row is read.
    locTab(false);
}

// Switches the form to another stored slip. When the slip is not found it returns before any
// widget changes. On success it also clears loiTai, and datTrangThai sets the buttons again, so a
// form locked by a failed opening becomes usable with the slip now loaded.
bool DV_PhieuBanVT::loadTheoSoPhieu(QString soPhieu)
{
    Common::timQuyen(QStringLiteral("001"));
    if (!phieu->load(DQWhere(QStringLiteral("SOPHIEUID"), QStringLiteral("="), soPhieu)))
        return false;
    hienThiPhieu();
    locTab(true);
    // The overall total is the one stored in the header, while the parts total beside it is summed
    // from the lines just read.
    ui->doubleSpinBoxTong->setValue(static_cast<double>(phieu->TONG_TIEN.get().toLongLong()));
    ui->doubleSpinBoxTongTienVtpt->setValue(static_cast<double>(model->tinhTongTien()));
    daLuu = true;
    loiTai = false;
    ui->pushButtonUpdate->setText(QStringLiteral("Cập nhật"));
    datTrangThai(phieu->HOAN_TAT.get().toBool());
    // Taken last, once all the widgets are filled. Taken earlier, it would differ from the
    // finished form and coThayDoi would report changes nobody made.
    m_daLuuDau = anhChupDau();
    return true;
}

// Does for the primary key what loadTheoSoPhieu does for the slip number. On false the caller
// decides what to lock; the constructor does so through loiTai.
bool DV_PhieuBanVT::loadTheoId(QString id)
{
    if (!phieu->load(DQWhere(phieu->primaryKeyName(), QStringLiteral("="), id)))
        return false;
    hienThiPhieu();
    locTab(true);
    ui->doubleSpinBoxTong->setValue(static_cast<double>(phieu->TONG_TIEN.get().toLongLong()));
    ui->doubleSpinBoxTongTienVtpt->setValue(static_cast<double>(model->tinhTongTien()));
    daLuu = true;
    loiTai = false;
    ui->pushButtonUpdate->setText(QStringLiteral("Cập nhật"));
    datTrangThai(phieu->HOAN_TAT.get().toBool());
    m_daLuuDau = anhChupDau();
    return true;
}

// A completed slip can no longer be saved, completed again or have its commission choice changed,
// and only then can its settlement be printed. An open slip gets the reverse. New slips do not
// pass through here, so the constructors set their buttons themselves.
void DV_PhieuBanVT::datTrangThai(bool hoanTat)
{
    ui->pushButtonUpdate->setEnabled(!hoanTat);
    ui->pushButtonHoanThanh->setEnabled(!hoanTat);
    ui->checkBoxCoChihoaHong->setEnabled(!hoanTat);
    actionQuyetToan->setEnabled(hoanTat);
}

// Fills the widgets from phieu; the lines and totals are left to the callers.
void DV_PhieuBanVT::hienThiPhieu()
{
    auto chu = [](const DQBaseField &f) { return f.get().toString(); };
    KhoiKhachHang::hienTuPhieu(ui, phieu);
    ui->lineEditBienSoXe->setText(chu(phieu->BIEN_SO));
    // The vehicle's model, numbers and purchase date are read from the vehicle record reached
    // through the plate, not from the slip.
    XeSC *xe = phieu->BIEN_SO.operator->();
    ui->lineEditModelXe->setText(chu(xe->MODELXEID));
    ui->lineEditSoKhung->setText(chu(xe->SO_KHUNG));
    ui->lineEditSoMay->setText(chu(xe->SO_MAY));
    ui->dateEditNgayMuaXe->setDate(xe->NGAY_MUA.get().toDate());
    ui->lineEditTenCoVan->setText(chu(phieu->TEN_CVDV));
    ui->lineEditDienThoaiCoVan->setText(chu(phieu->DIEN_THOAI_CVDV));
    ui->textEditYcKh->setPlainText(chu(phieu->YEU_CAU_KH));
    ui->lineEditSoPhieu->setText(chu(phieu->SOPHIEUID));
    // setChecked emits toggled only when the state really changes. When the box already matches,
    // the slot is called directly, so the commission limit is refreshed for this slip in both
    // cases.
    const bool chi = phieu->CO_CHI_HH.get().toBool();
    if (ui->checkBoxCoChihoaHong->isChecked() != chi)
        ui->checkBoxCoChihoaHong->setChecked(chi);
    else
        on_checkBoxCoChihoaHong_toggled(chi);
    // Must follow the slot above, which sets both the limit and a value of its own. If the slot
    // leaves a limit of 500,000 and the slip stores 300,000, this line brings the 300,000 back;
    // set earlier, it would be overwritten.
    ui->doubleSpinBoxHoaHong->setValue(static_cast<double>(phieu->HOA_HONG_THUC_CHI.get().toLongLong()));
}

// Joins the header values into one string for comparison. The separator is a control character, so
// moving text between neighbouring fields still shows: "ab" then "c" differs from "a" then "bc".
// The customer key and plate come from phieu because a pick writes them there at once.
QString DV_PhieuBanVT::anhChupDau() const
{
    return (KhoiKhachHang::chup(ui)
            + QStringList{ui->textEditYcKh->toPlainText(),
                          ui->checkBoxCoChihoaHong->isChecked() ? QStringLiteral("1") : QStringLiteral("0"),
                          QString::number(ui->doubleSpinBoxHoaHong->value(), 'f', 0), phieu->KHID.get().toString(),
                          phieu->BIEN_SO.get().toString()})
        .join(QChar(0x1f));
}

// Pending line edits show in the model and header edits in the snapshot, so both have to be asked.
bool DV_PhieuBanVT::coThayDoi() const { return model->isDirty() || anhChupDau() != m_daLuuDau; }

void DV_PhieuBanVT::on_toolButtonInsert_clicked() { phieu->themDong(model); }

// The argument is ignored: the sum is taken over the whole model, and callers without an amount
// pass 0. The total is kept in tongTienPhieu as an integer for the check made when saving. The
// commission comes last, after the totals are redone.
void DV_PhieuBanVT::tongTien(int)
{
    const TongTienPhieu::KetQua k = phieu->tinhTongTien(model);
    ui->doubleSpinBoxTongTienVtpt->setValue(static_cast<double>(k.tongTien));
    tongTienPhieu = k.tongTien;
    giaVonPhieu = k.giaVon;
    ui->doubleSpinBoxTong->setValue(static_cast<double>(tongTienPhieu));
    on_checkBoxCoChihoaHong_toggled(ui->checkBoxCoChihoaHong->isChecked());
}

void DV_PhieuBanVT::on_checkBoxCoChihoaHong_toggled(bool checked)
{
    const TongTienPhieu::HopHoaHong h = TongTienPhieu::hopHoaHong(
        phieu->HOA_HONG_CO_THE.get().toLongLong(), checked, TongTienPhieu::ThamSoHoaHong::hienTai());
    // The maximum goes first because setValue cuts to the current one: with an old limit of
    // 200,000, a new value of 300,000 would end up as 200,000.
    ui->doubleSpinBoxHoaHong->setMaximum(static_cast<double>(h.toiDa));
    ui->doubleSpinBoxHoaHong->setValue(static_cast<double>(h.giaTri));
}

// Stores the slip in a fixed order: settle an earlier save of unknown outcome, total, check the
// total, copy the widgets into phieu, then write header and lines through luu.
void DV_PhieuBanVT::on_pushButtonUpdate_clicked()
{
    // The button is disabled in this state as well, but the slot is public and can be called
    // without it.
    if (loiTai)
        return;
    // A save left unknown at a lost connection and found stored since: the sale is that one, read again.
    nhanLuuTruoc({model}, [this] {
        phieu->load();
        // A slip already known as stored needs only the reload. Otherwise daThem turns daLuu on,
        // so the luu call further down updates the stored slip instead of inserting it again.
        if (daLuu)
            return;
        daThem();
        locTab(false);
    });
    // The loaders do not fill tongTienPhieu, so without this call the check could judge a zero or
    // an outdated sum.
    tongTien(0);
    if (!TongTienPhieu::tongLuuDuoc(this, windowTitle(), phieu->SOPHIEUID.get().toString(), tongTienPhieu))
        return;
    KhoiKhachHang::ghiVaoPhieu(ui, phieu);
    phieu->CO_CHI_HH = ui->checkBoxCoChihoaHong->isChecked();
    phieu->HOA_HONG_THUC_CHI = static_cast<qlonglong>(ui->doubleSpinBoxHoaHong->value());
    phieu->YEU_CAU_KH = ui->textEditYcKh->toPlainText();
    // Set by the first save only. Later updates leave the adviser, the quotation date and the two
    // flags as phieu has them.
    if (!daLuu) {
        phieu->DA_CHI_HH = false;
        phieu->DA_IN = false;
        phieu->TEN_CVDV = ui->lineEditTenCoVan->text();
        phieu->DIEN_THOAI_CVDV = ui->lineEditDienThoaiCoVan->text();
        phieu->NGAY_BAO_GIA = QDate::currentDate();
    }
    QString loi;
    bool loiDau = false;
    if (!phieu->luu(model, daLuu, &loi, &loiDau)) {
        // loiDau separates a failure in the header from one in the lines; for the header, daLuu
        // then tells a failed update from a failed insert.
        if (!loiDau)
            hopChu(this, QMessageBox::Critical, QStringLiteral("Lỗi cập nhật"), chuLoi(QStringLiteral("Lỗi cập nhật tab "), loi),
                   QMessageBox::Ok);
        else if (daLuu)
            hopChu(this, QMessageBox::Warning, QStringLiteral("Lỗi cập nhật phiếu SC"),
                   chuLoi(QStringLiteral("Lỗi cập nhật phiếu bán phụ tùng "), loi), QMessageBox::Ok);
        else
            hopChu(this, QMessageBox::Warning, tr("ERROR"), chuLoi(QStringLiteral("Không thể thêm phiếu báo giá "), loi),
                   QMessageBox::Ok);
        // daLuu and the snapshot are left alone, so a retry is of the same kind and the form still
        // counts as changed.
        return;
    }
    if (!daLuu)
        daThem();
    locTab(false);
    // From here the form counts as unchanged, which completion requires.
    m_daLuuDau = anhChupDau();
}

// Reached after a successful first save, or when an earlier save proves to have gone through. The
// settlement print stays off, since the slip is not completed yet.
void DV_PhieuBanVT::daThem()
{
    daLuu = true;
    ui->pushButtonUpdate->setText(QStringLiteral("Cập nhật"));
    ui->pushButtonHoanThanh->setEnabled(true);
    ui->lineEditSoPhieu->setText(phieu->SOPHIEUID.get().toString());
}

// Unsaved changes are refused first because the search for lines not yet issued gets only the slip
// key and so cannot see what is pending in the form. The user is asked only when both checks pass.
void DV_PhieuBanVT::on_pushButtonHoanThanh_clicked()
{
    if (HoanTatPhieu::tuChoiChuaLuu(this, coThayDoi()))
        return;
    MoHinhTruyVan chuaXuat;
    if (PhieuBanVT::hangChuaXuat(&chuaXuat, layIdPhieu())) {
        HoanTatPhieu::hienHangChuaXuat(this, &chuaXuat);
        return;
    }
    QMessageBox hoi(QMessageBox::Question, tr("Hoàn tất phiếu sửa chữa"),
                    tr("Bạn có chắc muốn hoàn tất phiếu sửa chữa này không?"), QMessageBox::NoButton, this);
    // With custom buttons the result of exec says little, so the clicked button itself is
    // compared. Closing the box counts as no.
    QPushButton *co = hoi.addButton(tr("Có!"), QMessageBox::YesRole);
    hoi.addButton(tr("Không"), QMessageBox::NoRole);
    hoi.exec();
    if (hoi.clickedButton() != co)
        return;
    // A completion that already has its day keeps it; either failure says why.
    if (!phieu->setHoanTat(true, phieu->NGAY_HOAN_TAT.get().isNull())) {
        QMessageBox loiHop(QMessageBox::Warning, QStringLiteral("Lỗi"),
                           chuLoi(QStringLiteral("Không thể cập nhật trạng thái hoàn tất"), phieu->thongBaoLoi),
                           QMessageBox::NoButton, this);
        // Otherwise a database message that contains markup could be displayed as rich text.
        loiHop.setTextFormat(Qt::PlainText);
        loiHop.addButton(QStringLiteral("Kiểm tra lỗi ") + phieu->thongBaoLoi, QMessageBox::AcceptRole);
        loiHop.exec();
        return;
    }
    datTrangThai(true);
}

void DV_PhieuBanVT::on_toolButtonTimBienSo_clicked()
{
    auto *d = new ChonXeSC(this);
    // The dialog deletes itself when it closes, so d must not be used after exec.
    d->setAttribute(Qt::WA_DeleteOnClose);
    connect(d, &ChonXeSC::chonSeSC, this, &DV_PhieuBanVT::khiChonXeSC);
    d->exec();
}

void DV_PhieuBanVT::on_lineEditSoPhieu_returnPressed()
{
    if (!loadTheoSoPhieu(ui->lineEditSoPhieu->text()))
        QMessageBox::warning(this, QStringLiteral("Không tìm thấy số phiếu"),
                             QStringLiteral("Không tìm thấy số phiếu theo yêu cầu. Xin hãy thử lại"), QMessageBox::Ok);
}

void DV_PhieuBanVT::on_lineEditBienSoXe_returnPressed()
{
    const QString bienSo = ui->lineEditBienSoXe->text();
    if (!khiChonXeSC(bienSo))
        hopChu(this, QMessageBox::Warning, QStringLiteral("Không tìm thấy biển số"),
               QStringLiteral("Không tìm thấy biển số xe ") + bienSo +
                   QStringLiteral(" theo yêu cầu. Xin hãy thử lại"),
               QMessageBox::Ok);
}

// Follows the plate to its vehicle and from there to the owner, then fills both blocks. The result
// tells whether the vehicle was found, whatever happened with the customer. When the owner cannot
// be read, the customer and vehicle widgets keep what they showed.
bool DV_PhieuBanVT::khiChonXeSC(QString bienSo)
{
    const QVariant cu = phieu->BIEN_SO.get();
    // Assigned before the record is reached, since the field leads to the vehicle of the plate it
    // currently holds.
    phieu->BIEN_SO = bienSo;
    XeSC *xe = phieu->BIEN_SO.operator->();
    const QString khid = xe->KHID.get().toString();
    KhachHang chu;
    KhachHang *kh = &chu;
    if (kh->loadByKhid(khid)) {
        KhoiKhachHang::hienKhachHang(ui, *kh);
        // The contact person is the vehicle's own, not taken from the customer record.
        ui->lineEditTenNLH->setText(xe->NGUOI_LIEN_HE.get().toString());
        ui->lineEditDienThoaiNLH->setText(xe->DT_NGUOILIENHE.get().toString());
        ui->lineEditBienSoXe->setText(bienSo);
        ui->lineEditModelXe->setText(xe->MODELXEID.get().toString());
        ui->lineEditSoKhung->setText(xe->SO_KHUNG.get().toString());
        ui->lineEditSoMay->setText(xe->SO_MAY.get().toString());
        phieu->KHID = khid;
        // Needs the new KHID from the line above, because the address is read through that field.
        phieu->EMAIL_KH = phieu->KHID->MAIL.get();
        ui->lineEditMaKh->setText(khid);
        ui->dateEditNgayMuaXe->setDate(xe->NGAY_MUA.get().toDate());
    } else {
        hopChu(this, QMessageBox::Warning, QStringLiteral("Lỗi"), QStringLiteral("Không thể lấy thông tin khách hàng ") + khid,
               QMessageBox::Ok);
    }
    // Read before the old plate is put back, as the field then stands for another vehicle.
    const bool coXe = phieu->BIEN_SO.isLoaded();
    // An unknown plate leaves the slip's vehicle as it was.
    if (!coXe)
        phieu->BIEN_SO = cu;
    return coXe;
}

// Changes the customer only; the slip's vehicle stays as it is.
void DV_PhieuBanVT::loadTuMaKhachHang(QVariant khid)
{
    phieu->KHID = khid;
    ui->lineEditMaKh->setText(khid.toString());
    KhachHang *kh = phieu->KHID.operator->();
    // The district and province names of the full address come with loadByKhid.
    kh->loadByKhid(khid.toString());
    KhoiKhachHang::hienKhachHangVaLienHe(ui, *kh);
    phieu->EMAIL_KH = kh->MAIL.get();
}

// Puts a picked part on the slip, at most one line for each part. With the cursor on an empty cell
// the part goes into that line; on a filled one a new line is added; with no current cell nothing
// happens. With part A on the slip and the cursor on it, picking B adds a line and picking A again
// does nothing.
void DV_PhieuBanVT::nhanDuLieuVtptID(QVariant vtptId)
{
    if (Common::findIndex(model, vtptId, QStringLiteral("VTPTID")) != -1)
        return;
    // The view's index belongs to the proxy and has to be translated before its row can be used on
    // the model.
    const QModelIndex o = proxy->mapToSource(ui->tableViewVTPTGC->currentIndex());
    if (o.isValid() && o.data(Qt::EditRole).toString().isEmpty()) {
        model->setData(model->index(o.row(), TabVTPTGCModelPBVT::cVtpt), vtptId);
    } else if (o.isValid()) {
        qDebug() << "Khong tim thay id " << vtptId;
        const int row = phieu->themDong(model);
        // A part that cannot be read leaves no new line behind.
        if (!model->setData(model->index(row, TabVTPTGCModelPBVT::cVtpt), vtptId))
            model->removeRows(row, 1);
    } else {
        return;
    }
    model->submit();
}

void DV_PhieuBanVT::customMenuVtptRequested(QPoint pos) { hienMenuDong(ui->tableViewVTPTGC, menuVtpt, pos); }

// Removes the current line unless kiemTraXoaVtpt objects, in which case its reason is shown. A
// stored line is only marked here and leaves the database with the next save.
void DV_PhieuBanVT::clickXoaVtpt()
{
    const int row = dongHienTai(ui->tableViewVTPTGC);
    if (row < 0)
        return;
    QString loi;
    if (!phieu->kiemTraXoaVtpt(model->index(row, TabVTPTGCModelPBVT::cVtpt).data(Qt::EditRole).toString(), &loi)) {
        GiaDong::baoKhongXoa(this, loi);
        return;
    }
    model->removeRows(row, 1);
    // Redoes the totals and the commission limit without the removed line.
    tongTien(0);
}

// The three prints are handed the slip key alone, so edits not yet saved are not passed to them.
void DV_PhieuBanVT::on_actionPhieu_ban_PT_triggered() { PhieuBanVT::inPhieuDeNghiXuatVTPT(layIdPhieu()); }
void DV_PhieuBanVT::on_actionBang_du_toan_pt_triggered() { PhieuBanVT::inDuToanBanVT(layIdPhieu()); }
void DV_PhieuBanVT::inPhieuQuyetToan() { PhieuBanVT::inPhieuQuyetToan(layIdPhieu()); }

void DV_PhieuBanVT::keyPressEvent(QKeyEvent *event)
{
    QTableView *v = ui->tableViewVTPTGC;
    if (event->matches(QKeySequence::Italic)) {
        if (v->hasFocus())
            on_toolButtonInsert_clicked();
        return;
    }
    if (!event->matches(QKeySequence::Find))
        return;   // not QDialog's handling: Esc does not close the form
    if (v->hasFocus()) {
        if (v->currentIndex().column() != TabVTPTGCModelPBVT::cVtpt)
            return;
        auto *d = new TimVtpt(true, false, false, this);
        d->setAttribute(Qt::WA_DeleteOnClose);
        connect(d, QOverload<QVariant>::of(&BaseFind::sendData), this, &DV_PhieuBanVT::nhanDuLieuVtptID);
        d->exec();
    } else if (ui->lineEditMaKh->hasFocus()) {
        auto *d = new TimKhachHang(this);
        d->setCloseOnPick(true);
        d->setAttribute(Qt::WA_DeleteOnClose);
        connect(d, QOverload<QVariant>::of(&BaseFind::sendData), this, &DV_PhieuBanVT::loadTuMaKhachHang);
        d->exec();
    }
}
