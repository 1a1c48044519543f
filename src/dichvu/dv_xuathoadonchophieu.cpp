/*
 * Builds one invoice from repair orders and part sales. A picked ticket becomes a line in m_dong
 * through nhanMaXuatHoaDon; the first one also brings the customer. A changed line starts a chain
 * of slots: tinhTongTien sets the goods box, that sets the tax, the tax sets the total, and the
 * total picks the payment form. Saving ignores those amount boxes, sums the lines again and hands
 * record and lines to HoaDonXuat::luu, with m_daLuu telling whether the invoice is already stored.
 * The invoice id must exist before a line is added, since the line carries it.
 */
#include "dv_xuathoadonchophieu.h"
#include "baoloi.h"
#include "ui_dv_xuathoadonchophieu.h"

#include "chuoitab.h"
#include "comboboxdelegate.h"
#include "common.h"
#include "customproxymodel.h"
#include "giadong.h"
#include "tongtienphieu.h"
#include "hoadonxuat.h"
#include "hoadonxuatctmodel.h"
#include "khachhang.h"
#include "phieubanvt.h"
#include "phieusc.h"
#include "timkhachhang.h"
#include "timphieuxuathoadon.h"
#include "luoidanhmuc.h"
#include "cotluoi.h"
#include "mohinhsql.h"
#include "osoluong.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QRadioButton>
#include <QSignalMapper>
#include <QSqlQueryModel>
#include <QSqlTableModel>
#include <QUuid>

DV_XuatHoaDonChoPhieu::DV_XuatHoaDonChoPhieu(const QString &id, QWidget *parent)
    : QDialog(parent), ui(new Ui::DV_XuatHoaDonChoPhieu), m_hoaDon(new HoaDonXuat), m_phieuSC(new PhieuSC),
      m_phieuBan(new PhieuBanVT), m_khachHang(new KhachHang)
{
    ui->setupUi(this);
    ChuoiTab::datChoPhieu(this);
    m_menu = new QMenu(this);
    m_menu->addAction(ui->actionXoa);

    m_hinhThuc = new MoHinhBang(this, QSqlDatabase::database());
    m_hinhThuc->setTable(QStringLiteral("CN_HINH_THUC_TT"));
    m_hinhThuc->setEditStrategy(QSqlTableModel::OnManualSubmit);
    // QSqlTableModel puts the filter after WHERE, so the always-true 1=1 keeps the statement valid
    // while ORDER BY rides along.
    m_hinhThuc->setFilter(QStringLiteral("1=1 ORDER BY HINHTHUCID desc"));
    m_hinhThuc->select();
    m_loaiCV = new MoHinhTruyVan(this);
    m_loaiCV->setQuery(QStringLiteral("SELECT `LOAICONGVIECID`, `TEN_LOAI` FROM LOAI_CONG_VIEC WHERE KHONG_XUAT_HOA_DON = true"),
                       QSqlDatabase::database());
    ui->comboBoxLoaiCV->setModel(m_loaiCV);
    ui->comboBoxLoaiCV->setModelColumn(1);
    m_oHinhThuc = new ComboboxDelegate(this);
    m_oHinhThuc->setModel(m_hinhThuc);
    m_oHinhThuc->setDisplayColumn(0);
    m_oHinhThuc->setKeyColumn(0);

    ui->tableView->verticalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->tableView->verticalHeader(), &QWidget::customContextMenuRequested, this,
            &DV_XuatHoaDonChoPhieu::customMenuRequested);

    // In HINHTHUCID descending, each inserted first: the buttons stand in ascending order.
    m_mapper = new QSignalMapper(this);
    for (int r = 0; r < m_hinhThuc->rowCount(); ++r) {
        const QString ten = m_hinhThuc->index(r, 0).data().toString();
        auto *nut = new QRadioButton(ten, this);
        m_mapper->setMapping(nut, ten);
        // toggled fires for the button that loses the check as well. Qt reports that one first, so
        // the text of the newly checked button is the one left in the lines.
        connect(nut, &QRadioButton::toggled, m_mapper, QOverload<>::of(&QSignalMapper::map));
        ui->horizontalLayoutThanhToan->insertWidget(0, nut);
    }
    connect(m_mapper, &QSignalMapper::mappedString, this, &DV_XuatHoaDonChoPhieu::capNhatGiaHinhThucChoBang);

    // The rate must be in its box before a line arrives, as the tax is worked out from there.
    ui->doubleSpinBoxVAT->setValue(Common::thamSo.vat.get().toDouble());

    // No parent: the destructor deletes this model, after the view has dropped its own.
    m_dong = new HoaDonXuatCTModel(nullptr);
    m_proxy = new CustomProxyModel(this);
    m_proxy->setNum_decimal(2);
    m_proxy->setIsAutoDetectNumber(false);
    m_proxy->mapText[HoaDonXuatCTModel::cThanhTien] = false;
    m_proxy->mapText[HoaDonXuatCTModel::cDonGia] = false;
    m_proxy->setSourceModel(m_dong);
    ui->tableView->setModel(m_proxy);
    for (int c : {0, 2, 3, 4, 9, 10, 11, 12, 13, 14})
        ui->tableView->hideColumn(c);
    anCotTuDanh(ui->tableView);
    datCheDoCot(ui->tableView->horizontalHeader(), HoaDonXuatCTModel::cMoTa, QHeaderView::Stretch);
    // Figures whole, however large.
    for (int c : {HoaDonXuatCTModel::cSoLuong, HoaDonXuatCTModel::cDonGia, HoaDonXuatCTModel::cThanhTien})
        datCheDoCot(ui->tableView->horizontalHeader(), c, QHeaderView::ResizeToContents);

    ui->dateEditNgayTrenHD->setDate(QDate::currentDate());
    connect(m_dong, &QAbstractItemModel::dataChanged, this, &DV_XuatHoaDonChoPhieu::tinhTongTien);

    if (!id.isEmpty()) {
        // A given id counts as stored, so a save updates that invoice and does not add a second
        // one.
        m_daLuu = true;
        m_hoaDon->HOADONXUATID = id;
        napHoaDon();
    } else {
        // The id is made here, not by the database, so lines can refer to the invoice before it is
        // stored.
        m_hoaDon->HOADONXUATID = QUuid::createUuid().toString(QUuid::WithoutBraces);
        m_daLuu = false;
        // An empty filter would read every invoice's lines back after the first save.
        locChiTiet();
        m_dong->select();
    }
    ui->tableView->setItemDelegateForColumn(HoaDonXuatCTModel::cHinhThuc, m_oHinhThuc);
    datCotSoLuong(ui->tableView, HoaDonXuatCTModel::cSoLuong);
    datCotSo(ui->tableView, HoaDonXuatCTModel::cDonGia, KieuSo::gia());
    datCotSo(ui->tableView, HoaDonXuatCTModel::cThanhTien, KieuSo::tien());
    ui->comboBoxLoaiCV->setEnabled(false);
}

DV_XuatHoaDonChoPhieu::~DV_XuatHoaDonChoPhieu()
{
    ui->tableView->setModel(nullptr);
    delete m_dong;
    delete m_hoaDon;
    delete m_phieuSC;
    delete m_phieuBan;
    delete m_khachHang;
    delete ui;
}

QString DV_XuatHoaDonChoPhieu::idHoaDon() const { return m_hoaDon->HOADONXUATID.get().toString(); }

void DV_XuatHoaDonChoPhieu::baoLoi(const QString &text)
{
    hopChu(this, QMessageBox::Warning, QStringLiteral("Error"), text, QMessageBox::Ok);
}

void DV_XuatHoaDonChoPhieu::napHoaDon()
{
    HoaDonXuat *h = m_hoaDon;
    if (!h->load()) {
        baoLoi(chuLoi(QStringLiteral("Lỗi load dư liêu cho phiêu: "), h->thongBaoLoi));
        // Nothing to save over: an unknown key is never updated.
        ui->pushButtonUpdate->setEnabled(false);
        locChiTiet();
        return;
    }
    ui->lineEditKHID->setText(h->KHID.get().toString());
    ui->lineEditTenKh->setText(h->TEN.get().toString());
    ui->lineEditSoHd->setText(h->HDID.get().toString());
    ui->dateEditNgayTrenHD->setDate(h->NGAY_TREN_HOA_DON.get().toDate());
    ui->lineEditDiaChi->setText(h->DIA_CHI.get().toString());
    ui->lineEditMstKh->setText(h->MST.get().toString());
    ui->lineEditDienThoaiKh->setText(h->KHID->DIEN_THOAI.get().toString());
    ui->lineEditFaxKh->setText(h->KHID->FAX.get().toString());
    const QString hinhThuc = h->HINH_THUC_TT.get().toString();
    // The order matters, since these boxes drive each other. Setting the goods works out a tax at
    // the rate then in the VAT box; the stored tax set after it replaces that figure and makes the
    // total goods plus stored tax: 1,000,000 and 80,000 give 1,080,000.
    ui->doubleSpinBoxTongTien->setValue(h->TONG_TIEN.get().toDouble());
    ui->doubleSpinBoxTienHang->setValue(h->TIEN_HANG.get().toDouble());
    ui->doubleSpinBoxTienTHue->setValue(h->TIEN_THUE.get().toDouble());
    ui->doubleSpinBoxVAT->setValue(h->VAT.get().toDouble());
    // The stored payment form stands, not the one the total's rule picked on the way.
    ui->comboBoxHinhThucTT->setCurrentText(hinhThuc);
    locChiTiet();
    m_dong->select();
}

void DV_XuatHoaDonChoPhieu::locChiTiet()
{
    m_dong->setFilter(GiaDong::locTheoPhieu(m_dong, QStringLiteral("HOADONXUATID"), idHoaDon(), QStringLiteral("1")));
}

// The code is tried as a repair order first and as a part sale only if that fails, so a code found
// in both counts as a repair order. cotKhoa remembers which key column of the line receives it;
// the other is not set here.
void DV_XuatHoaDonChoPhieu::nhanMaXuatHoaDon(QVariant maPhieu, double soTien)
{
    const QString ma = maPhieu.toString();
    QString moTa;
    QString soPhieu;
    int cotKhoa;
    QVariant khid;
    if (!ma.isEmpty() && GiaDong::napTheoKhoa(m_phieuSC, ma)) {
        moTa = tr("Chi phí sửa xe %1\n(PQT: %2)");
        soPhieu = m_phieuSC->SOPHIEUID.get().toString();
        // Both values go into one arg() call, so a %2 inside the plate is not taken as a
        // placeholder. Plate 51A-123.45 and ticket 88 give "Chi phí sửa xe 51A-123.45", then
        // "(PQT: 88)" on the next line.
        moTa = moTa.arg(m_phieuSC->BIEN_SO.get().toString(), soPhieu);
        cotKhoa = HoaDonXuatCTModel::cPhieuSC;
        khid = m_phieuSC->KHID.get();
    } else if (!ma.isEmpty() && GiaDong::napTheoKhoa(m_phieuBan, ma)) {
        moTa = tr("Bán phụ tùng %1\n(PQT: %2)");
        soPhieu = m_phieuBan->SOPHIEUID.get().toString();
        moTa = moTa.arg(m_phieuBan->BIEN_SO.get().toString(), soPhieu);
        cotKhoa = HoaDonXuatCTModel::cPhieuBan;
        khid = m_phieuBan->KHID.get();
    } else {
        baoLoi(QStringLiteral("Lỗi không tìm thấy ") + ma);
        return;
    }
    // Checked before the row is inserted, or the count would never be 0. Later tickets leave the
    // customer boxes alone, and a failed customer look-up still lets the line in.
    if (m_dong->rowCount() == 0)
        nhanDulieu(khid);
    m_dong->insertRows(0, 1);
    auto o = [this](int c, const QVariant &v) { m_dong->setData(m_dong->index(0, c), v, Qt::EditRole); };
    o(HoaDonXuatCTModel::cMoTa, moTa);
    o(HoaDonXuatCTModel::cThanhTien, soTien);
    o(cotKhoa, ma);
    o(HoaDonXuatCTModel::cHoaDon, idHoaDon());
    o(HoaDonXuatCTModel::cSoPhieu, soPhieu);
    o(HoaDonXuatCTModel::cHinhThuc, ui->comboBoxHinhThucTT->currentText());
    o(HoaDonXuatCTModel::cDaThanhToan, false);
    m_dong->submit();
}

void DV_XuatHoaDonChoPhieu::nhanDulieu(QVariant maKh)
{
    const QString ma = maKh.toString();
    if (!m_khachHang->loadByKhid(ma)) {
        baoLoi(chuLoi(QStringLiteral("Lỗi lấy thông tin khách hàng để xuất hóa đơn "), m_khachHang->thongBaoLoi));
        return;
    }
    ui->lineEditKHID->setText(ma);
    ui->lineEditTenKh->setText(m_khachHang->TEN.get().toString());
    ui->lineEditDiaChi->setText(m_khachHang->diaChiDayDu());
    ui->lineEditMstKh->setText(m_khachHang->MST.get().toString());
    ui->lineEditDienThoaiKh->setText(m_khachHang->DIEN_THOAI.get().toString());
    ui->lineEditFaxKh->setText(m_khachHang->FAX.get().toString());
}

void DV_XuatHoaDonChoPhieu::on_pushButtonUpdate_clicked()
{
    const QString so = ui->lineEditSoHd->text().trimmed();
    if (so.isEmpty()) {
        baoLoi(QStringLiteral("Bạn chưa điền số hóa đơn"));
        ui->lineEditSoHd->setFocus();
        return;
    }
    HoaDonXuat *h = m_hoaDon;
    // A save left unknown at a lost connection and found stored since: the invoice is that one, read again.
    nhanLuuTruoc({m_dong}, [this, h] {
        h->load();
        if (!m_daLuu)
            daThem();
    });
    const QDate ngay = ui->dateEditNgayTrenHD->date();
    h->NGAY_TAO = QDateTime(ngay, QTime(0, 0));
    h->TEN = ui->lineEditTenKh->text();
    h->DIA_CHI = ui->lineEditDiaChi->text();
    h->MST = ui->lineEditMstKh->text();
    h->HINH_THUC_TT = ui->comboBoxHinhThucTT->currentText();
    // From the lines, never from the boxes.
    const qint64 hang = tienHang();
    // The goods sum is checked before the tax is worked out from it, then the total with tax, as
    // either may be refused. Up to luu only the record in memory is filled, so these returns do
    // not write the new values.
    if (!TongTienPhieu::tongLuuDuoc(this, windowTitle(), so, hang))
        return;
    const HoaDonXuat::Tien tien = HoaDonXuat::tinhTien(hang, ui->doubleSpinBoxVAT->value());
    if (!TongTienPhieu::tongLuuDuoc(this, windowTitle(), so, tien.tongTien))
        return;
    h->TIEN_HANG = static_cast<double>(tien.tienHang);
    h->TIEN_THUE = static_cast<double>(tien.tienThue);
    h->TONG_TIEN = static_cast<double>(tien.tongTien);
    h->VAT = ui->doubleSpinBoxVAT->value();
    h->NGAY_TREN_HOA_DON = ngay;
    h->HDID = so;
    h->KHID = ui->lineEditKHID->text().trimmed();
    if (m_dong->rowCount() == 0) {
        baoLoi(QStringLiteral("Không có phiếu nào được xuất"));
        return;
    }
    QString loi;
    if (!h->luu(m_dong, m_daLuu, &loi)) {
        // The lines put back after the failure, removals too, say no dataChanged of their own.
        tinhTongTien();
        baoLoi(loi);
        return;
    }
    daThem();
}

// Runs after a save, and after an earlier one proves to have been stored. The lines are read back
// before being summed, and m_daLuu makes the next save an update.
void DV_XuatHoaDonChoPhieu::daThem()
{
    locChiTiet();
    m_dong->select();
    tinhTongTien();
    m_daLuu = true;
    ui->pushButtonUpdate->setText(QStringLiteral("Cập nhật"));
}

qint64 DV_XuatHoaDonChoPhieu::tienHang() const
{
    return GiaDong::tongCot(m_dong, HoaDonXuatCTModel::cThanhTien, HoaDonXuatCTModel::cThanhTien, nullptr);
}

void DV_XuatHoaDonChoPhieu::tinhTongTien()
{
    ui->doubleSpinBoxTienHang->setValue(static_cast<double>(tienHang()));
}

// valueChanged fires only when the value differs, so an unchanged sum ends the chain here. The
// box's double is rounded to a whole amount before the tax is worked out.
void DV_XuatHoaDonChoPhieu::on_doubleSpinBoxTienHang_valueChanged(double a)
{
    const HoaDonXuat::Tien t = HoaDonXuat::tinhTien(qRound64(a), ui->doubleSpinBoxVAT->value());
    ui->doubleSpinBoxTienTHue->setValue(static_cast<double>(t.tienThue));
}

void DV_XuatHoaDonChoPhieu::on_doubleSpinBoxTienTHue_valueChanged(double t)
{
    ui->doubleSpinBoxTongTien->setValue(ui->doubleSpinBoxTienHang->value() + t);
}

void DV_XuatHoaDonChoPhieu::on_doubleSpinBoxTongTien_valueChanged(double v)
{
    // From 20,000,000 on the second entry is chosen: goods 18,500,000 plus tax 1,850,000 make
    // 20,350,000, so index 1, while 19,999,999 gives index 0. setCurrentIndex does not emit
    // activated, so the lines keep their own payment form.
    ui->comboBoxHinhThucTT->setCurrentIndex(v >= 20000000 ? 1 : 0);
}

void DV_XuatHoaDonChoPhieu::capNhatGiaHinhThucChoBang(QString hinhThuc)
{
    for (int r = 0; r < m_dong->rowCount(); ++r)
        m_dong->setData(m_dong->index(r, HoaDonXuatCTModel::cHinhThuc), hinhThuc, Qt::EditRole);
}

void DV_XuatHoaDonChoPhieu::on_comboBoxHinhThucTT_activated(int i)
{
    // Checking the button sends its name through m_mapper to capNhatGiaHinhThucChoBang, which
    // writes it to the lines. itemAt gives null past the end and the cast gives null for anything
    // but a radio button; the lines then stay as they are.
    QLayoutItem *o = ui->horizontalLayoutThanhToan->itemAt(i + 1);
    if (auto *nut = o ? qobject_cast<QRadioButton *>(o->widget()) : nullptr)
        nut->setChecked(true);
}

void DV_XuatHoaDonChoPhieu::on_comboBoxLoaiCV_activated(int i)
{
    ui->lineEditSoHd->setText(m_loaiCV->index(i, 0).data().toString());
}

// Ticked, the number box is locked and holds the id of the chosen work type, or nothing without a
// choice. Unticked, it is emptied, and a save is refused until a number is filled in.
void DV_XuatHoaDonChoPhieu::on_checkBoxKhongTinhTienHD_toggled(bool on)
{
    ui->comboBoxLoaiCV->setEnabled(on);
    ui->lineEditSoHd->setEnabled(!on);
    if (on)
        ui->lineEditSoHd->setText(m_loaiCV->index(ui->comboBoxLoaiCV->currentIndex(), 0).data().toString());
    else
        ui->lineEditSoHd->clear();
}

void DV_XuatHoaDonChoPhieu::on_toolButtonAdd_clicked()
{
    // exec() blocks until the finder closes, so the connection is made first; a code it sends
    // meanwhile goes straight to nhanMaXuatHoaDon.
    auto *d = new TimPhieuXuatHoaDon(nullptr);
    connect(d, &TimPhieuXuatHoaDon::sendMaPhieu, this, &DV_XuatHoaDonChoPhieu::nhanMaXuatHoaDon);
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->exec();
}

void DV_XuatHoaDonChoPhieu::on_actionXoa_triggered()
{
    const QModelIndex i = ui->tableView->currentIndex();
    if (!i.isValid())
        return;
    m_dong->removeRow(m_proxy->mapToSource(i).row());
    // A removed line leaves the totals at once.
    tinhTongTien();
}

void DV_XuatHoaDonChoPhieu::customMenuRequested(QPoint pos)
{
    // popup returns at once, so the row under the cursor is current before the action can fire,
    // and on_actionXoa_triggered removes that one. Below the last row there is no index, and the
    // action does nothing.
    m_menu->popup(ui->tableView->viewport()->mapToGlobal(pos));
    ui->tableView->setCurrentIndex(ui->tableView->indexAt(pos));
}

void DV_XuatHoaDonChoPhieu::keyPressEvent(QKeyEvent *event)
{
    // Not QDialog's handling: Esc does not close the form.
    if (!event->matches(QKeySequence::Find) || !ui->lineEditKHID->hasFocus())
        return;
    auto *d = new TimKhachHang(nullptr);
    d->setCloseOnPick(true);
    connect(d, QOverload<QVariant>::of(&BaseFind::sendData), this, &DV_XuatHoaDonChoPhieu::nhanDulieu);
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->exec();
}
