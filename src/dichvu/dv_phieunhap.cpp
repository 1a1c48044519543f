/*
 * Shows a goods receipt as a header and a grid of part lines, both held by one PHKNhapXuat whose
 * line model the grid sees through a CustomProxyModel. Lines arrive either from nhanPhieuDN, which
 * swaps the grid's content for the lines of a reserve request, or from the add button followed by
 * a part search. The searches opened in keyPressEvent hand their key back through sendData to the
 * loading slots. m_daLuu decides whether the update button inserts or updates, and daThem sets it
 * after the first insert. Grid indexes belong to the proxy and go through mapToSource before the
 * line model is touched.
 */
#include "dv_phieunhap.h"
#include "giuluachon.h"
#include "baoloi.h"
#include "ui_dv_phieunhap.h"

#include "chuoitab.h"
#include "common.h"
#include "customproxymodel.h"
#include "dndtvtptmodel.h"
#include "giadong.h"
#include "kd_nhacungcap.h"
#include "khungphieunhap.h"
#include "luoidanhmuc.h"
#include "luuphieukho.h"
#include "phknhapxuat.h"
#include "phknhapxuatmodel.h"
#include "pkhdndutru.h"
#include "timnhacungcap.h"
#include "timphieudenghinhapkho.h"
#include "timvtptnhapxuat.h"
#include "vtpt.h"
#include "tieudedong.h"
#include "cotluoi.h"
#include "osoluong.h"

#include <QDebug>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QSqlRecord>
#include <QSqlTableModel>
#include <memory>

using C = PHKNhapXuatModel;

DV_PhieuNhap::DV_PhieuNhap(const QString &id, QWidget *parent)
    : QDialog(parent), ui(new Ui_DV_PhieuNhap), m_duTru(new PKHDNDuTru), m_vtpt(new Vtpt)
{
    ui->setupUi(this);
    ChuoiTab::nhanBangPhim(ui->tableView);
    ChuoiTab::datChoPhieu(this);
    // Sets m_kho and m_nghiepVu through their addresses, so it has to run before anything below
    // that reads either list.
    KhungPhieuNhap::ganDanhMuc(this, ui->comboBoxKho, ui->comboBoxNghiepVu, &m_kho, &m_nghiepVu);

    m_phieu = new PHKNhapXuat;
    PHKNhapXuatModel *m = m_phieu->modelChiTiet();
    m_proxy = new CustomProxyModel(this);
    m_proxy->setNum_decimal(2);
    m_proxy->setIsAutoDetectNumber(false);
    // With number detection off, the figure columns have to be marked as not text by hand.
    for (int c : {C::cSoLuong, C::cDonGia, C::cThanhTien, C::cVat})
        m_proxy->mapText[c] = false;
    m_proxy->setSourceModel(m);
    datTieuDeDanhSach(ui->tableView);
    ui->tableView->setModel(m_proxy);
    datCotSoLuong(ui->tableView, C::cSoLuong);
    datCotSo(ui->tableView, C::cVat, KieuSo::vat());
    datCotSo(ui->tableView, C::cDonGia, KieuSo::gia());
    anCotTuDanh(ui->tableView);

    const QList<QPair<int, QString>> tieuDe = {
        {C::cVtpt, QStringLiteral("Mã phụ tùng")}, {C::cViTri, QStringLiteral("Vị trí kho")},
        {C::cTen, QStringLiteral("Tên phụ tùng")}, {C::cDvt, QStringLiteral("Đơn vị tính")},
        {C::cSoLuong, QStringLiteral("Số lượng")}, {C::cVat, QStringLiteral("VAT")},
        {C::cDonGia, QStringLiteral("Đơn giá")},   {C::cThanhTien, QStringLiteral("Thành tiền")}};
    for (const auto &t : tieuDe)
        m->setHeaderData(t.first, Qt::Horizontal, t.second);
    // A column missing from this list is hidden, so a new model column stays out of sight until it
    // is added here and captioned above.
    const QList<int> hien = {C::cVtpt, C::cViTri, C::cTen, C::cDvt, C::cSoLuong, C::cVat, C::cDonGia, C::cThanhTien};
    for (int c = 0; c < m->columnCount(); ++c)
        ui->tableView->setColumnHidden(c, !hien.contains(c));
    // The name takes what the codes, captions and figures leave; in a narrow window every text
    // stays whole and the grid scrolls.
    datCheDoCot(ui->tableView->horizontalHeader(), C::cTen, QHeaderView::Stretch);

    if (!id.isEmpty()) {
        // The header is loaded first because the line filter needs to know which receipt is open.
        loadTheoMaPhieu(id);
        m_phieu->locChiTiet();
        m->select();
        ui->pushButtonUpdate->setText(QStringLiteral("Cập nhật"));
        ui->pushButtonUpdate->setEnabled(false);
        m_daLuu = true;
    } else {
        ui->pushButtonUpdate->setText(QStringLiteral("Thêm"));
        // The receipt has to be started before locChiTiet, which narrows the lines to this
        // receipt.
        m_phieu->khoiTaoMoi(true);
        ui->dateEdit->setDate(QDate::currentDate());
        // No line until a request or a part is taken: the new receipt's own, none stored yet, so
        // the read that ends its first save needs no other filter.
        m_phieu->locChiTiet();
        m->select();
    }

    m_menu = new QMenu(this);
    m_menu->addAction(ui->actionXoa);
    ui->tableView->verticalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->tableView->verticalHeader(), &QWidget::customContextMenuRequested, this,
            &DV_PhieuNhap::customMenuTableRequested);
    // Connected after the first select, so opening a stored receipt shows the total
    // loadTheoMaPhieu took from the header, and later line edits replace it with the sum from the
    // lines.
    connect(m, &QAbstractItemModel::dataChanged, this, &DV_PhieuNhap::setTongTien);
    // The lines read again after a lost connection was opened again.
    connect(m, &QAbstractItemModel::modelReset, this, &DV_PhieuNhap::setTongTien);
    ui->comboBoxKho->setCurrentIndex(Common::findIndex(m_kho, Common::thamSo.khoHienTai.get(), QStringLiteral("KHOID")));
}

DV_PhieuNhap::~DV_PhieuNhap()
{
    // The proxy is a child of the dialog and outlives this body, so the view lets go of it before
    // the line model underneath is deleted with m_phieu.
    ui->tableView->setModel(nullptr);
    delete m_phieu;
    delete m_vtpt;
    delete m_duTru;
    delete ui;
}

// Default VAT for a line added by hand; lines taken from a request bring their own rate.
double DV_PhieuNhap::vat() const
{
    return Common::thamSo.vat.get().toDouble();
}

QVariant DV_PhieuNhap::khoDangChon() const
{
    // The combo's index is used directly as a row of m_kho, so both must keep the same order; the
    // key is column 0.
    return m_kho->record(ui->comboBoxKho->currentIndex()).value(0);
}

void DV_PhieuNhap::on_toolButtonThemVtpt_clicked()
{
    // Appends a line with quantity 1 and no part yet; the part search fills it through
    // nhanDuMaVTPTID.
    m_phieu->themVtpt(m_phieu->modelChiTiet()->rowCount(), 1, vat());
}

void DV_PhieuNhap::nhanDuMaVTPTID(QVariant vtptId)
{
    // The target is the line current when the pick arrives. keyPressEvent opens this search only
    // with the cursor in the part column, so there is a line to fill.
    m_phieu->nhanVtpt(vtptId, m_proxy->mapToSource(ui->tableView->currentIndex()).row());
}

void DV_PhieuNhap::on_pushButtonIn_clicked()
{
    m_phieu->inPhieu();
}

void DV_PhieuNhap::on_actionXoa_triggered()
{
    const QModelIndex o = m_proxy->mapToSource(ui->tableView->currentIndex());
    if (o.isValid())
        m_phieu->modelChiTiet()->removeRows(o.row(), 1);
    // The total follows dataChanged and modelReset, and a removal need not raise either, so it is
    // refreshed here.
    setTongTien();
}

void DV_PhieuNhap::customMenuTableRequested(QPoint pos)
{
    hienMenuDong(ui->tableView, m_menu, pos);
}

void DV_PhieuNhap::setTongTien()
{
    // Takes the whole sum from the line model instead of adding differences, so repeated calls do
    // no harm.
    ui->doubleSpinBoxTong->setValue(static_cast<double>(m_phieu->modelChiTiet()->tongTienLuu()));
}

void DV_PhieuNhap::on_tableView_clicked(const QModelIndex &index)
{
    const QModelIndex o = m_proxy->mapToSource(index);
    if (!o.isValid() || o.column() != C::cDonGia)
        return;
    PHKNhapXuatModel *m = m_phieu->modelChiTiet();
    const double gia = m->index(o.row(), C::cDonGia).data().toDouble();
    const QString vtptId = m->index(o.row(), C::cVtpt).data().toString();
    double moi = 0;
    if (!KhungPhieuNhap::hoiGia(this, vtptId, gia, 7, &moi))
        return;
    m->suaDonGia(o.row(), moi);
    // The line already holds the new price at this point: if the dealer price cannot be written,
    // the user is warned and the line keeps its price.
    if (!m_vtpt->capNhatGiaDL(moi, vtptId))
        hopChu(this, QMessageBox::Warning, QStringLiteral("Lỗi cập nhật giá"),
               QStringLiteral("Không thể cập nhật giá đại lý cho mã phụ tùng ") + vtptId,
               QMessageBox::Ok);
}

void DV_PhieuNhap::on_toolButton_clicked()
{
    auto *d = new KD_NhaCungCap(this);
    // The dialog deletes itself on closing, so d must not be used after exec.
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->exec();
}

void DV_PhieuNhap::loadNhaCCTheoMa(QVariant nccId)
{
    // When the supplier cannot be loaded, the supplier fields on screen stay as they were.
    if (KhungPhieuNhap::napNhaCungCap(this, m_phieu, nccId))
        KhungPhieuNhap::hienNhaCungCap(ui, m_phieu, nccId);
}

void DV_PhieuNhap::nhanPhieuDN(QVariant id)
{
    // Filling from a request replaces the grid, which is allowed only while the receipt has not
    // been stored.
    if (m_daLuu)
        return;
    const QString khoa = id.toString();
    // A key recognised here as an ordinary request is dropped without a message, unlike one that
    // is not found.
    if (PHKNhapXuat::laDeNghiThongThuong(khoa))
        return;
    // The request is held only once it loaded, so a failed key leaves the one taken before.
    auto dn = std::make_unique<PKHDNDuTru>();
    if (!GiaDong::napTheoKhoa(dn.get(), khoa)) {
        QMessageBox::warning(this, QStringLiteral("Không tìm thấy phiếu"),
                             QStringLiteral("Không tìm thấy phiếu đề nghị này, bạn hãy thử lại sau"), QMessageBox::Ok);
        return;
    }
    delete m_duTru;
    // Ownership passes from the unique_ptr to the member, which the destructor deletes.
    m_duTru = dn.release();
    loadNhaCCTheoMa(m_duTru->NCCID.get());

    PHKNhapXuatModel *m = m_phieu->modelChiTiet();
    // Taking a request clears the grid first, including lines added by hand or from an earlier
    // request.
    m->removeRows(0, m->rowCount());
    // The first save reads this key to know which request to close.
    m_phieu->PHKDNDUTRUID = khoa;
    ui->lineEditSoPhieuDNNhap->setText(m_duTru->SOPHIEUID.get().toString());
    m_duTru->locChiTiet();
    DndtVTPTModel *dong = m_duTru->modelChiTiet();
    dong->select();
    // Qt's SQL models may fetch in batches of 256 rows, and rowCount counts what has been fetched:
    // without this loop a request of 300 lines could lose the last 44.
    while (dong->canFetchMore())
        dong->fetchMore();
    const QVariant kho = khoDangChon();
    using D = DndtVTPTModel;
    for (int i = 0; i < dong->rowCount(); ++i) {
        const QVariant soLuong = dong->index(i, D::cSoLuong).data(Qt::EditRole);
        const double gia = dong->index(i, D::cDonGia).data(Qt::EditRole).toDouble();
        const int r = m->rowCount();
        m_phieu->themVtpt(r, dong->index(i, D::cSoLuong).data().toDouble(), dong->index(i, D::cVat).data().toDouble());
        m->setData(m->index(r, 17), gia);
        const QModelIndex o = m->index(r, C::cVtpt);
        const QVariant vtpt = dong->index(i, D::cVtpt).data(Qt::EditRole);
        // A part new to the warehouse gets its stock row on the first try; the second reads it.
        if (!m->setData(o, vtpt))
            m->setData(o, vtpt);
        // Written after the part, so the request's price stands whatever setting the part does to
        // this column.
        m->setData(m->index(r, C::cDonGia), gia);
        m->setData(m->index(r, C::cPhieu), m_phieu->PHIEUNXID.get());
        m->setData(m->index(r, C::cKho), kho);
        m->setData(m->index(r, C::cDuTru), khoa);
        // A request line of 10 starts with 10 as both received and requested quantity, so a later
        // change to the received figure can be compared with what was asked.
        m->setData(m->index(r, C::cSlDeNghi), soLuong.toDouble());
    }
    qDebug() << "Da load duoc phieu de nghi du tru " << khoa;
    // A request without lines raises no dataChanged, so the total is read again now that the old
    // lines are gone.
    setTongTien();
}

void DV_PhieuNhap::on_lineEditSoPhieuDNNhap_returnPressed()
{
    nhanPhieuDN(ui->lineEditSoPhieuDNNhap->text());
}

void DV_PhieuNhap::on_pushButtonUpdate_clicked()
{
    if (!MoHinhKetNoi::truocKhiDocForm(this))
        return;
    // A save left unknown at a lost connection and found stored since: the slip is that one, read again.
    nhanLuuTruoc({m_phieu->modelChiTiet()}, [this] {
        // Loaded before daThem, which shows the slip number from the record. daThem then sets
        // m_daLuu, so the code below updates the slip instead of inserting it a second time.
        m_phieu->load();
        if (!m_daLuu)
            daThem();
    });
    PHKNhapXuatModel *m = m_phieu->modelChiTiet();
    // Copies the header inputs into m_phieu ahead of both branches, so an insert and an update
    // alike store what the screen shows.
    KhungPhieuNhap::ghiDau(ui, m_phieu, m_kho, m_nghiepVu);
    if (m_daLuu) {
        luuPhieuKho(this, m_phieu, true, {});
        // A failed save puts removed lines back and marks them again without a dataChanged.
        setTongTien();
        return;
    }
    if (!KhungPhieuNhap::coDong(this, m))
        return;
    // The request the lines were taken from is closed with the receipt, or nothing is stored.
    const QString deNghi = m_phieu->PHKDNDUTRUID.get().toString();
    // Stays empty when the lines were not taken from a request, and the save then has nothing to
    // close.
    PHKNhapXuat::DanhDauNguon dongDeNghi;
    if (!deNghi.isEmpty())
        dongDeNghi = [this, deNghi](QString *loi) {
            // A false result makes the save fail; the error text is passed on only if the caller
            // gave somewhere to put it.
            const bool ok = m_phieu->setHoanTatDeNghiDuTru(deNghi);
            if (!ok && loi)
                *loi = m_phieu->thongBaoLoi;
            return ok;
        };
    // daThem is handed over to run once the insert is stored. Until then m_daLuu stays false, so
    // pressing the button after a failure tries the insert again.
    luuPhieuKho(this, m_phieu, false, dongDeNghi, [this] { daThem(); });
}

void DV_PhieuNhap::daThem()
{
    m_daLuu = true;
    ui->pushButtonUpdate->setText(QStringLiteral("Cập nhật"));
    ui->lineEditMaPhieu->setText(m_phieu->SOPHIEUID.get().toString());
    m_phieu->locChiTietMotLan();
}

void DV_PhieuNhap::loadTheoMaPhieu(QVariant id)
{
    if (!GiaDong::napTheoKhoa(m_phieu, id))
        return;
    KhungPhieuNhap::hienPhieu(ui, m_phieu, m_kho, m_nghiepVu);
    ui->lineEditMaNcc->setText(m_phieu->NCCID.get().toString());
    ui->doubleSpinBoxTong->setValue(m_phieu->TONG_TIEN.get().toDouble());
}

void DV_PhieuNhap::keyPressEvent(QKeyEvent *event)
{
    // The event is never passed to QDialog. Ctrl+F, or the platform's own Find key, opens the
    // search that belongs to the focused field.
    if (!event->matches(QKeySequence::Find))
        return;   // Esc does not close the receipt, Enter presses no button
    if (ui->lineEditMaNcc->hasFocus()) {
        auto *d = new TimNhaCungCap(this);
        d->setAttribute(Qt::WA_DeleteOnClose);
        connect(d, QOverload<QVariant>::of(&BaseFind::sendData), this, &DV_PhieuNhap::loadNhaCCTheoMa);
        d->exec();
    }
    if (ui->tableView->hasFocus() && ui->tableView->currentIndex().column() == C::cVtpt) {
        auto *d = new TimVtptNhapXuat(false, false, true, this);
        d->setAttribute(Qt::WA_DeleteOnClose);
        connect(d, QOverload<QVariant>::of(&BaseFind::sendData), this, &DV_PhieuNhap::nhanDuMaVTPTID);
        d->exec();
    }
    if (ui->lineEditSoPhieuDNNhap->hasFocus()) {
        auto *d = new TimPhieuDeNghiNhapKho(this);
        d->setCloseOnPick(true);
        d->setAttribute(Qt::WA_DeleteOnClose);
        connect(d, QOverload<QVariant>::of(&BaseFind::sendData), this, &DV_PhieuNhap::nhanPhieuDN);
        d->exec();
    }
}
