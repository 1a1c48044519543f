/*
 * Builds a goods receipt from ordinary requests, line by line. A request search passes its key to
 * nhanDulieuPhieuDeNghi, which fills the left list; clicking an entry there loads its lines into
 * m_dongDeNghi and offers them in m_popup; a row chosen in the popup reaches nhanDuMaVTPTID and
 * becomes a receipt line. m_dongDeNghi and m_deNghiDangMo carry the state between click and pick.
 * The form can be emptied for another receipt, which makes a new line model, so ganLuoi has to
 * bind the grid again after that.
 */
#include "dv_phieunhapthongthuong.h"
#include "giuluachon.h"
#include "ui_dv_phieunhapthongthuong.h"

#include "chuoitab.h"
#include "common.h"
#include "customproxymodel.h"
#include "giadong.h"
#include "khungphieunhap.h"
#include "listcheckbox.h"
#include "luoidanhmuc.h"
#include "luuphieukho.h"
#include "phknhapxuat.h"
#include "phknhapxuatmodel.h"
#include "pkhdnthongthuong.h"
#include "timnhacungcap.h"
#include "timphieudenghithongthuong.h"
#include "tieudedong.h"
#include "cotluoi.h"
#include "mohinhsql.h"
#include "osoluong.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QSqlTableModel>
#include <QUuid>

using C = PHKNhapXuatModel;

DV_PhieuNhapThongThuong::DV_PhieuNhapThongThuong(const QString &id, QWidget *parent)
    : QDialog(parent), ui(new Ui_DV_PhieuNhapThongThuong), m_phieu(new PHKNhapXuat)
{
    ui->setupUi(this);
    ChuoiTab::nhanBangPhim(ui->tableView);
    ChuoiTab::datChoPhieu(this);
    m_chungTu = new MoHinhTruyVan(this);
    m_dongDeNghi = new MoHinhTruyVan(this);
    m_popup = new ListCheckBox(this);
    // These numbers are columns of the query behind m_dongDeNghi. nhanDuMaVTPTID reads the part
    // from column 0 and the line key from column 2, so a change in the query's column order has to
    // be made in both places.
    m_popup->setLeftColumn(0);
    m_popup->setRightColumn(1);
    m_popup->setSecondKeyColumn(2);
    m_popup->setWindowTitle(QStringLiteral("Chọn hàng hóa nhập"));
    m_popup->setTwoValues(true);
    // The popup reports a row number, not a key, so m_dongDeNghi must keep the rows it showed
    // until the pick has been handled.
    connect(m_popup, &ListCheckBox::sendListIndex, this, &DV_PhieuNhapThongThuong::nhanDuMaVTPTID);
    ui->tableViewLeftList->setModel(m_chungTu);
    ChuoiTab::nhanBangPhim(ui->tableViewLeftList);

    KhungPhieuNhap::ganDanhMuc(this, ui->comboBoxKho, ui->comboBoxNghiepVu, &m_kho, &m_nghiepVu);

    m_proxy = new CustomProxyModel(this);
    m_proxy->setNum_decimal(2);
    m_proxy->setIsAutoDetectNumber(false);
    for (int c : {C::cSoLuong, C::cDonGia, C::cThanhTien, C::cVat})
        m_proxy->mapText[c] = false;
    datTieuDeDanhSach(ui->tableView);
    // The proxy has no source yet. ganLuoi supplies it later, so the view can keep the same proxy
    // when the line model is replaced.
    ui->tableView->setModel(m_proxy);
    datCotSoLuong(ui->tableView, C::cSoLuong);
    datCotSo(ui->tableView, C::cVat, KieuSo::vat());
    datCotSo(ui->tableView, C::cDonGia, KieuSo::gia());
    anCotTuDanh(ui->tableView);
    if (!id.isEmpty()) {
        loadTheoMaPhieu(id);
        m_phieu->locChiTiet();
        m_phieu->modelChiTiet()->select();
        ganLuoi();
        // The lines were read before ganLuoi connected the total to the model, so the first sum is
        // taken by hand.
        setTongTien();
        ui->pushButtonUpdate->setText(QStringLiteral("Cập nhật"));
        ui->pushButtonUpdate->setEnabled(false);
        m_daLuu = true;
    } else {
        // The new receipt's own lines, none stored yet: the read that ends its first save needs
        // no other filter.
        batDauPhieuMoi();
        // Needs the key that batDauPhieuMoi has just given the receipt, so the two calls cannot
        // change places.
        m_phieu->locChiTietMotLan();
        ganLuoi();
    }
    m_menu = new QMenu(this);
    m_menu->addAction(ui->actionXoa);
    ui->tableView->verticalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->tableView->verticalHeader(), &QWidget::customContextMenuRequested, this,
            &DV_PhieuNhapThongThuong::customMenuTableRequested);
    ui->comboBoxKho->setCurrentIndex(
        Common::findIndex(m_kho, Common::thamSo.khoHienTai.get(), QStringLiteral("KHOID")));
}

DV_PhieuNhapThongThuong::~DV_PhieuNhapThongThuong()
{
    // The proxy is a child of the dialog and is destroyed after this body, so the view is detached
    // before m_phieu and its line model go.
    ui->tableView->setModel(nullptr);
    delete m_phieu;
    delete ui;
}

// Ties the current line model to the grid. Captions and signal connections belong to the model
// object, so this runs once for every model put in place; a second run on the same model would
// connect setTongTien twice.
void DV_PhieuNhapThongThuong::ganLuoi()
{
    PHKNhapXuatModel *m = m_phieu->modelChiTiet();
    m_proxy->setSourceModel(m);
    const QList<QPair<int, QString>> tieuDe = {
        {C::cVtpt, QStringLiteral("Mã phụ tùng")},   {8, QStringLiteral("Ghi chú")},
        {C::cViTri, QStringLiteral("Vị trí kho")},
        {C::cTen, QStringLiteral("Tên phụ tùng")},   {C::cDvt, QStringLiteral("Đơn vị tính")},
        {C::cSoLuong, QStringLiteral("Số lượng")},   {C::cVat, QStringLiteral("VAT")},
        {C::cDonGia, QStringLiteral("Đơn giá")},     {C::cThanhTien, QStringLiteral("Thành tiền")},
        {C::cSlDeNghi, QStringLiteral("Số lượng đề nghị")}};
    for (const auto &t : tieuDe)
        m->setHeaderData(t.first, Qt::Horizontal, t.second);
    // Shows the part, the unbroken range from column 8 (the note) to the amount, and the requested
    // quantity. A model column inserted within that range would appear in the grid by itself.
    for (int c = 0; c < m->columnCount(); ++c)
        ui->tableView->setColumnHidden(c, !(c == C::cVtpt || (c >= 8 && c <= C::cThanhTien) || c == C::cSlDeNghi));
    // Codes, names and figures whole; the grid scrolls sideways when they need more room.
    for (int c = 0; c < m->columnCount(); ++c)
        if (!ui->tableView->isColumnHidden(c))
            datCheDoCot(ui->tableView->horizontalHeader(), c, QHeaderView::ResizeToContents);
    connect(m, &QAbstractItemModel::dataChanged, this, &DV_PhieuNhapThongThuong::setTongTien);
    // The lines read again after a lost connection was opened again.
    connect(m, &QAbstractItemModel::modelReset, this, &DV_PhieuNhapThongThuong::setTongTien);
}

void DV_PhieuNhapThongThuong::batDauPhieuMoi()
{
    ui->pushButtonUpdate->setText(QStringLiteral("Lưu"));
    m_phieu->IS_PHIEU_NHAP = true;
    // The key is made here, not by the database, so the line filter can use it before anything is
    // stored. The number the user sees is shown by daThem after the first save.
    m_phieu->PHIEUNXID = QUuid::createUuid().toString(QUuid::WithoutBraces);
    ui->dateEdit->setDate(QDate::currentDate());
    m_phieu->NGAYNX = QDate::currentDate();
    m_phieu->USERNAME = Common::currentUserName;
    m_phieu->IS_HOAN_TAT = false;
    m_phieu->DA_DONG_KY = false;
    m_phieu->SU_DUNG = true;
    m_phieu->DA_EXPORT = false;
    // Makes the next press of the update button an insert, also when the form held a stored
    // receipt before.
    m_daLuu = false;
}

void DV_PhieuNhapThongThuong::loadTheoMaPhieu(QVariant id)
{
    // If the key cannot be loaded, the form's fields are left as they are.
    if (GiaDong::napTheoKhoa(m_phieu, id))
        KhungPhieuNhap::hienPhieu(ui, m_phieu, m_kho, m_nghiepVu);
}

void DV_PhieuNhapThongThuong::nhanDulieuPhieuDeNghi(QVariant deNghiId, QVariant soPhieu)
{
    PKHDNThongThuong::lietKeChungTuChuaNhap(m_chungTu, deNghiId.toString());
    // Column 0 holds the request key, which the click handler still reads from the model. It is
    // hidden after the query because the view has no columns before the first one has run.
    ui->tableViewLeftList->hideColumn(0);
    ui->lineEditTimSoPhieuDNNhap->setText(soPhieu.toString());
}

void DV_PhieuNhapThongThuong::on_tableViewLeftList_clicked(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    m_dongDeNghi->clear();
    const QString so = m_chungTu->index(index.row(), 1).data().toString();
    // Set before the popup opens: nhanDuMaVTPTID runs while exec is still waiting and writes this
    // key on the new line.
    m_deNghiDangMo = m_chungTu->index(index.row(), 0).data().toString();
    PKHDNThongThuong::lietKeDongChuaNhap(m_dongDeNghi, m_deNghiDangMo, so);
    m_popup->setModel(m_dongDeNghi);
    m_popup->exec();
}

// row counts in m_dongDeNghi, the list shown by the popup, not in the receipt's grid.
void DV_PhieuNhapThongThuong::nhanDuMaVTPTID(int row)
{
    PHKNhapXuatModel *m = m_phieu->modelChiTiet();
    auto o = [&](int c) { return m_dongDeNghi->index(row, c).data(); };
    const QVariant khoaDong = o(2);
    // A request line already on this receipt is not received twice.
    if (Common::findIndex(m, khoaDong.toString(), QStringLiteral("PHKDNTTCTID")) != -1)
        return;
    const QVariant soLuong = o(3);
    // The count before appending is the index of the new line: with 3 lines present, r is 3 and
    // the calls below fill the fourth.
    const int r = m->rowCount();
    // The quantity starts as the requested one, while VAT comes from the general setting and not
    // from the request.
    m_phieu->themVtpt(r, soLuong.toDouble(), Common::thamSo.vat.get().toDouble());
    m->setData(m->index(r, C::cVtpt), o(0));
    // The request line's key is what the duplicate check above looks for: the first pick stores
    // it, and a second pick of the same row finds it and returns.
    m->setData(m->index(r, C::cDnttCt), khoaDong.toString());
    m->setData(m->index(r, C::cSlDeNghi), soLuong.toDouble());
    m->setData(m->index(r, C::cDntt), m_deNghiDangMo);
    m->setData(m->index(r, C::cSuDung), true);
    m->setData(m->index(r, C::cNgayNX), QDate::currentDate());
}

void DV_PhieuNhapThongThuong::on_pushButtonAddNew_clicked()
{
    for (QLineEdit *e : {ui->lineEditMaPhieu, ui->lineEditTimSoPhieuDNNhap, ui->lineEditMaNcc, ui->lineEditTenNcc,
                         ui->lineEditMstNcc, ui->lineEditTelNcc, ui->lineEditEmailNcc, ui->lineEditFaxNcc})
        e->clear();
    ui->textEditDiaChiNcc->clear();
    ui->textEditGhiChu->clear();
    // A fresh line model raises no signal until it changes, so the old total has to be reset here.
    ui->doubleSpinBoxTong->setValue(0);
    m_phieu->clear();
    // The proxy lets go of the old line model before taoModelChiTiet replaces it. After that the
    // order is fixed: new key, filter on that key, then the grid.
    m_proxy->setSourceModel(nullptr);
    m_phieu->taoModelChiTiet();
    batDauPhieuMoi();
    m_phieu->locChiTietMotLan();
    ganLuoi();
}

void DV_PhieuNhapThongThuong::on_pushButtonUpdate_clicked()
{
    if (!MoHinhKetNoi::truocKhiDocForm(this))
        return;
    // A save left unknown at a lost connection and found stored since: the slip is that one, read again.
    nhanLuuTruoc({m_phieu->modelChiTiet()}, [this] {
        // The reload comes first because daThem shows the slip number from the record. With
        // m_daLuu then set, the code below updates this slip rather than inserting another.
        m_phieu->load();
        if (!m_daLuu)
            daThem();
    });
    PHKNhapXuatModel *m = m_phieu->modelChiTiet();
    // Both the update and the insert below store what this call copies from the header inputs.
    KhungPhieuNhap::ghiDau(ui, m_phieu, m_kho, m_nghiepVu);
    // This receipt confirms nothing: a save that worked shows no message.
    if (m_daLuu) {
        // The empty arguments mean there is no source request to close and nothing to run
        // afterwards, since the form is already in its stored state.
        luuPhieuKho(this, m_phieu, true, {}, {}, false);
        // A failed save puts removed lines back and marks them again without a dataChanged.
        setTongTien();
        return;
    }
    // Checked for a first save only; an update returns above without this test.
    if (!KhungPhieuNhap::coDong(this, m))
        return;
    // No source is closed here, because the lines carry the keys of their own requests. daThem is
    // passed along to run once the insert is stored, so a failed one leaves m_daLuu false and can
    // be tried again.
    luuPhieuKho(this, m_phieu, false, {}, [this] { daThem(); }, false);
}

void DV_PhieuNhapThongThuong::daThem()
{
    m_daLuu = true;
    ui->pushButtonUpdate->setText(QStringLiteral("Cập nhật"));
    ui->lineEditMaPhieu->setText(m_phieu->SOPHIEUID.get().toString());
    m_phieu->locChiTietMotLan();
}

void DV_PhieuNhapThongThuong::on_tableView_clicked(const QModelIndex &index)
{
    const QModelIndex o = m_proxy->mapToSource(index);
    if (!o.isValid() || o.column() != C::cDonGia)
        return;
    PHKNhapXuatModel *m = m_phieu->modelChiTiet();
    const double gia = m->index(o.row(), C::cDonGia).data().toDouble();
    const QString vtpt = m->index(o.row(), C::cVtpt).data().toString();
    // moi is used only when hoiGia returns true. The new price goes to this line alone; unlike in
    // DV_PhieuNhap, the part's dealer price is not written.
    double moi = 0;
    if (KhungPhieuNhap::hoiGia(this, vtpt, gia, 6, &moi))
        m->suaDonGia(o.row(), moi);
}

void DV_PhieuNhapThongThuong::loadNhaCCTheoMa(QVariant nccId)
{
    // The supplier fields are redrawn only after the supplier has loaded; otherwise the previous
    // one stays on screen.
    if (KhungPhieuNhap::napNhaCungCap(this, m_phieu, nccId))
        KhungPhieuNhap::hienNhaCungCap(ui, m_phieu, nccId);
}

void DV_PhieuNhapThongThuong::on_pushButtonIn_clicked()
{
    m_phieu->inPhieu();
}

void DV_PhieuNhapThongThuong::on_actionXoa_triggered()
{
    const QModelIndex o = m_proxy->mapToSource(ui->tableView->currentIndex());
    if (o.isValid())
        m_phieu->modelChiTiet()->removeRows(o.row(), 1);
    // A removal need not raise dataChanged or modelReset, the signals the total listens to.
    setTongTien();
}

void DV_PhieuNhapThongThuong::customMenuTableRequested(QPoint pos)
{
    hienMenuDong(ui->tableView, m_menu, pos);
}

void DV_PhieuNhapThongThuong::setTongTien()
{
    ui->doubleSpinBoxTong->setValue(static_cast<double>(m_phieu->modelChiTiet()->tongTienLuu()));
}

void DV_PhieuNhapThongThuong::keyPressEvent(QKeyEvent *event)
{
    if (!event->matches(QKeySequence::Find))
        return;   // Esc does not close the receipt
    // One search at most opens per key press, chosen by the field that has the focus; with the
    // focus elsewhere nothing happens.
    if (ui->lineEditMaNcc->hasFocus()) {
        auto *d = new TimNhaCungCap(this);
        d->setCloseOnPick(true);
        d->setAttribute(Qt::WA_DeleteOnClose);
        connect(d, QOverload<QVariant>::of(&BaseFind::sendData), this, &DV_PhieuNhapThongThuong::loadNhaCCTheoMa);
        d->exec();
    } else if (ui->lineEditTimSoPhieuDNNhap->hasFocus()) {
        auto *d = new TimPhieuDeNghiThongThuong(this);
        d->setCloseOnPick(true);
        // Makes the search answer with two values, the request key and the number from column 1,
        // so the two-argument sendData is the one connected below.
        d->setReturnTwoValues(true);
        d->setSecondReturnColumn(1);
        d->setAttribute(Qt::WA_DeleteOnClose);
        connect(d, QOverload<QVariant, QVariant>::of(&BaseFind::sendData), this,
                &DV_PhieuNhapThongThuong::nhanDulieuPhieuDeNghi);
        d->exec();
    }
}
