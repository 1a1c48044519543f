/*
 * Edits one price proposal, either new for a customer or already stored, and saves it in one
 * transaction. The widgets, the grids and the child dialogs share the single HDDNGB record
 * m_deNghi: the constructors fill the widgets, the dialogs change the record, and ganVaoBanGhi
 * copies the widgets back before a save. capNhatDeNghi first settles an earlier save of unknown
 * outcome, then makes sure the keys exist, copies the fields and runs luuMotLan through luuThuLai.
 * m_daLuu chooses between insert and update, and m_napLoi blocks saving a record that could not be
 * loaded.
 */
#include "kd_hddngb.h"
#include "giuluachon.h"
#include "baoloi.h"
#include "ui_kd_hddngb.h"
#include "chuoitab.h"

#include "bangbaogia.h"
#include "bangtuchon.h"
#include "common.h"
#include "customproxymodel.h"
#include "giaodich.h"
#include "hddngb.h"
#include "hddngbchitietdinhkem.h"
#include "indenghigiaban.h"
#include "kd_formhopdong.h"
#include "kd_hddgbchitietdinhkem.h"
#include "kd_hddngbchonnguoichihh.h"
#include "kd_hddngbchonxe.h"
#include "khachhang.h"
#include "luoidanhmuc.h"
#include "luoixe.h"
#include "cotluoi.h"
#include "mohinhsql.h"

#include <QCloseEvent>
#include <QDebug>
#include <QHeaderView>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSqlError>
#include <QSqlRecord>
#include <QSqlRelationalTableModel>
#include <QStandardItemModel>
#include <QTimer>

namespace {
// Marks a field to be written again with the value it holds.
void giuLai(DQBaseField &f)
{
    f.set(f.get());
}
} // namespace

// Starts a proposal that is not stored yet: m_daLuu is not set, so the first save takes the insert
// path. The lines come from baoGia when there is one; with null the proposal starts without them.
KD_HDDNGB::KD_HDDNGB(const QString &khid, BangBaoGia *baoGia, QWidget *parent)
    : QDialog(parent), ui(new Ui::KD_HDDNGB), m_khid(khid)
{
    ui->setupUi(this);
    ChuoiTab::datChoPhieu(this);
    ChuoiTab::chonBangPhim(ui->tableViewChiTietHang);
    m_deNghi = new HDDNGB(QString());
    ui->pushButton_capNhat->setText(QStringLiteral("Tạo đề nghị"));
    // The new code goes straight into the record's key field. If the field is still empty at save
    // time, capNhatDeNghi draws a code then.
    common::soMoiKhiMo(parent, m_deNghi->tableName(), QStringLiteral("HD"), m_deNghi->primaryKeyName(),
                       &m_deNghi->DENGHIGIABANID);
    const QString ma = chuoi(m_deNghi->DENGHIGIABANID.get());
    ui->lineEditSoHD->setText(ma);
    // Both grids on the new code (no rows yet), so their pending rows can be put back after a
    // failed save.
    m_deNghi->modelPhuKien->setFilter(HDDNGB::locPhuKien(ma));
    m_deNghi->modelPhuKien->select();
    if (baoGia)
        m_deNghi->themChiTietTuBaoGia(baoGia);

    m_deNghi->KHID.set(khid);
    KhachHang kh;
    kh.loadByKhid(khid);
    ui->lineEditTenKhachHang->setText(chuoi(kh.TEN.get()));
    ui->lineEditDiaChi->setText(kh.diaChiDayDu());
    ui->lineEditDienThoai->setText(chuoi(kh.DIEN_THOAI.get()));
    ui->lineEditFax->setText(chuoi(kh.FAX.get()));
    ui->lineEditEMail->setText(chuoi(kh.MAIL.get()));
    ui->lineEditTenNguoiDaiDien->setText(kh.tenNguoiLienHe());

    m_deNghi->NOI_DUNG_THANH_TOAN_TM.set(Common::thamSo.noiDungThanhToanTM.get());
    m_deNghi->NOI_DUNG_THANH_TOAN_NH.set(Common::thamSo.noiDungThanhToanNH.get());
    ui->lineEditNguoiBaoGia->setText(Common::currentUserFullName);
    ui->dateEditNgayBaoGia->setDate(QDate::currentDate());
    // addMonths keeps to the end of a shorter month: a proposal dated 31 January is valid until 28
    // February, or 29 in a leap year.
    ui->dateEditNgayHieuLuc->setDate(ui->dateEditNgayBaoGia->date().addMonths(1));
    // The contract form loads the proposal by its code, so this button stays off until a save has
    // succeeded.
    ui->pushButton_In->setEnabled(false);
    ui->lineEditDiaChiGiaoXe->setText(chuoi(Common::thamSo.diaChiGiaoXe.get()));
    ui->lineEditthoiGianGiaoXedikien->setText(chuoi(m_deNghi->THOI_GIAN_GIAO_XE_DU_KIEN.get()));
    khoiTaoGiaoDien();
    m_deNghi->modelHoaHong->setFilter(HDDNGB::locHoaHong(ma));
    m_deNghi->modelHoaHong->select();
    // khoiTaoGiaoDien gives the bank combos their models, and a combo that gets a model selects
    // its first row. Running the payment rule by hand clears that selection when the first payment
    // form is current.
    on_comboBox_currentIndexChanged(ui->comboBox->currentIndex());
}

// Opens a stored proposal. m_daLuu is set from the start, so saving updates the row under this
// code.
KD_HDDNGB::KD_HDDNGB(const QString &deNghiGiaBanId, QWidget *parent)
    : QDialog(parent), ui(new Ui::KD_HDDNGB)
{
    ui->setupUi(this);
    ChuoiTab::datChoPhieu(this);
    ChuoiTab::chonBangPhim(ui->tableViewChiTietHang);
    m_deNghi = new HDDNGB(deNghiGiaBanId);
    m_daLuu = true;
    m_deNghi->DENGHIGIABANID.set(deNghiGiaBanId);
    ui->pushButton_capNhat->setText(QStringLiteral("Cập nhật"));
    ui->lineEditSoHD->setReadOnly(true);

    if (!m_deNghi->load(DQWhere(m_deNghi->primaryKeyName(), QStringLiteral("="), deNghiGiaBanId))) {
        qDebug() << "Khong load duoc du lieu " << m_deNghi->thongBaoLoi;
        // Nothing to save over: a save would write under a code that is not stored.
        m_napLoi = true;
        for (QWidget *w : {static_cast<QWidget *>(ui->pushButton_capNhat), static_cast<QWidget *>(ui->pushButton_In),
                           static_cast<QWidget *>(ui->toolButton),
                           static_cast<QWidget *>(ui->toolButtonBangBaoGiaKemChiTIetPhuKien),
                           static_cast<QWidget *>(ui->toolButtonChonChiHoaHong)})
            w->setEnabled(false);
        // khoiTaoGiaoDien is skipped, so this window has no grid models and no menu. m_napLoi
        // makes capNhatDeNghi refuse and lets closeEvent finish without a question.
        return;
    }
    ui->lineEditSoHD->setText(chuoi(m_deNghi->DENGHIGIABANID.get()));
    m_deNghi->modelHoaHong->setFilter(HDDNGB::locHoaHong(deNghiGiaBanId));
    m_deNghi->modelHoaHong->select();
    m_deNghi->loadBaoGiaChiTietXeModel();

    HDDNGB *d = m_deNghi;
    hienBenMua();
    ui->lineEditNguoiBaoGia->setText(chuoi(d->TEN_NGUOI_DE_NGHI.get()));
    ui->lineEditNguoiBaoGia->setEnabled(false);
    ui->dateEditNgayBaoGia->setDate(d->NGAY_LAM_DE_NGHI.get().toDate());
    // The author and the date are fixed once the proposal is stored. The disabled date box still
    // holds the stored date, which ganVaoBanGhi writes back unchanged.
    ui->dateEditNgayBaoGia->setEnabled(false);
    ui->dateEditNgayHieuLuc->setDate(d->NGAY_CO_HIEU_LUC_DEN.get().toDate());
    ui->lineEditthoiGianGiaoXedikien->setText(chuoi(d->THOI_GIAN_GIAO_XE_DU_KIEN.get()));
    ui->textEditDangKyThongTin->setPlainText(chuoi(d->DANG_KY_THONG_TIN.get()));
    ui->textEditThongTinDoiThu->setPlainText(chuoi(d->THONG_TIN_DOI_THU.get()));
    ui->textEditTiepXucTrucTiep->setPlainText(chuoi(d->TIEP_XUC_TRUC_TIEP.get()));
    ui->lineEditDiaChiGiaoXe->setText(chuoi(d->DIA_CHI_GIAO_XE.get()));

    // Must come before the payment form is restored: it sets IS_TIEN_MAC to true and disables both
    // bank combos, and would undo what the lines below set.
    khoiTaoGiaoDien();
    {
        // The rule runs once below, also when the stored item is the one already current.
        const QSignalBlocker chan(ui->comboBox);
        ui->comboBox->setCurrentIndex(
            ui->comboBox->findText(chuoi(d->HINH_THUC_THANH_TOAN.get()), Qt::MatchExactly));
    }
    // Runs before the banks are selected because its first branch resets both combos to -1. For
    // index 1 it leaves the stored bank ids in the record, where the two lookups below find them.
    // A stored text that the combo does not have gives -1 and is handled like index 0.
    on_comboBox_currentIndexChanged(ui->comboBox->currentIndex());
    ui->comboBoxTenNganHang->setCurrentIndex(
        Common::findIndex(m_nganHang, d->DANHMUCNGANHANGID.get(), QStringLiteral("DANHMUCNGANHANGID")));
    ui->comboBoxNguon->setCurrentIndex(
        Common::findIndex(m_nguonNganHang, d->NGUONNGANHANGID.get(), QStringLiteral("NGUONNGANHANGID")));
}

KD_HDDNGB::~KD_HDDNGB()
{
    // The views let go of the proxies and the combos of their models before they go.
    ui->tableViewChiTietHang->setModel(nullptr);
    ui->tableViewPhuKienDNGB->setModel(nullptr);
    ui->tableViewChiHoaHong->setModel(nullptr);
    // QComboBox does not accept a null model, so each combo gets an empty one that it owns. After
    // that the bank models can be deleted.
    ui->comboBoxTenNganHang->setModel(new QStandardItemModel(ui->comboBoxTenNganHang));
    ui->comboBoxNguon->setModel(new QStandardItemModel(ui->comboBoxNguon));
    delete proxyChiTiet;
    delete proxyPhuKien;
    delete proxyHoaHong;
    delete m_nganHang;
    delete m_nguonNganHang;
    // The actions were created without a parent, so adding them to the menu did not make it their
    // owner.
    delete actionXoa;
    delete actionIn;
    delete ui;
    // Deleted last, because the proxies and views above use the models that this record holds.
    delete m_deNghi;
}

// Shared by both constructors and needs m_deNghi to exist, since the proxies are set on its
// models. The bank models, proxies and actions made here have no parent; the destructor deletes
// them.
void KD_HDDNGB::khoiTaoGiaoDien()
{
    setWindowFlags(Qt::Window);
    // The code is the record's key, drawn when the window was built.
    ui->lineEditSoHD->setReadOnly(true);
    m_nganHang = new MoHinhBang(nullptr, QSqlDatabase::database());
    m_nganHang->setTable(QStringLiteral("DANH_MUC_NGAN_HANG"));
    m_nganHang->select();
    m_nguonNganHang = new MoHinhBang(nullptr, QSqlDatabase::database());
    m_nguonNganHang->setTable(QStringLiteral("DANH_MUC_NGUON_NGAN_HANG"));
    m_nguonNganHang->select();

    menuChiTiet = new QMenu(this);
    actionXoa = new QAction(QStringLiteral("Xóa"), nullptr);
    actionIn = new QAction(QStringLiteral("In đề nghị"), nullptr);
    menuChiTiet->addAction(actionXoa);
    menuChiTiet->addAction(actionIn);
    connect(actionXoa, &QAction::triggered, this, &KD_HDDNGB::xoaMotChiiet);
    connect(actionIn, &QAction::triggered, this, &KD_HDDNGB::inDeNghiGiaBan);

    proxyPhuKien = LuoiXe::proxyPhuKien(m_deNghi->modelPhuKien, nullptr);
    ui->tableViewPhuKienDNGB->setModel(proxyPhuKien);
    LuoiXe::anCotPhuKienDeNghi(ui->tableViewPhuKienDNGB, m_deNghi->modelPhuKien);
    QHeaderView *hpk = ui->tableViewPhuKienDNGB->horizontalHeader();
    for (int c : {1, 7})
        datCheDoCot(hpk, c, QHeaderView::ResizeToContents);
    for (int c : {3, 11})
        datCheDoCot(hpk, c, QHeaderView::Stretch);

    proxyChiTiet = LuoiXe::proxyDongXe(m_deNghi->modelHienThi, nullptr);
    ui->tableViewChiTietHang->setModel(proxyChiTiet);
    for (int c : {11, 12, 13})
        ui->tableViewChiTietHang->hideColumn(c);
    QHeaderView *hct = ui->tableViewChiTietHang->horizontalHeader();
    for (int c = 0; c < hct->count(); ++c)
        datCheDoCot(hct, c, (c == 4 || c == 5) ? QHeaderView::Stretch : QHeaderView::ResizeToContents);

    ui->tableViewChiTietHang->verticalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    // The menu belongs to the row headers, not to the cells, so it opens on a right click on a
    // row's header.
    connect(ui->tableViewChiTietHang->verticalHeader(), &QWidget::customContextMenuRequested, this,
            &KD_HDDNGB::customMenuRequested);
    ui->tableViewChiTietHang->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui->tableViewPhuKienDNGB->setEditTriggers(QAbstractItemView::NoEditTriggers);

    // Both kinds of proposal start here with the bank combos off; the constructors then run the
    // combo's slot to apply the payment form in force.
    m_deNghi->IS_TIEN_MAC.set(true);
    ui->comboBoxNguon->setModel(m_nguonNganHang);
    ui->comboBoxNguon->setModelColumn(1);
    ui->comboBoxTenNganHang->setModel(m_nganHang);
    ui->comboBoxTenNganHang->setModelColumn(1);
    ui->comboBoxNguon->setEnabled(false);
    ui->comboBoxTenNganHang->setEnabled(false);

    proxyHoaHong = new CustomProxyModel(nullptr);
    proxyHoaHong->mapText.insert(6, true);
    proxyHoaHong->setSourceModel(m_deNghi->modelHoaHong);
    ui->tableViewChiHoaHong->setModel(proxyHoaHong);
    for (int c : {0, 2, 8, 9, 10, 11})
        ui->tableViewChiHoaHong->hideColumn(c);
    // The key column is found by name, so it stays hidden wherever the table places it.
    ui->tableViewChiHoaHong->hideColumn(m_deNghi->modelHoaHong->fieldIndex(QStringLiteral("HDDNGBHH_ID")));
}

// Keeps the bank combos and the record in step with the payment form. Index 0, or -1 for none,
// clears and disables the banks and sets IS_TIEN_MAC; index 1 enables them and leaves the ids to
// ganVaoBanGhi. Another index changes nothing.
void KD_HDDNGB::on_comboBox_currentIndexChanged(int index)
{
    if (index == 0 || index == -1) {
        ui->comboBoxTenNganHang->setEnabled(false);
        ui->comboBoxNguon->setEnabled(false);
        ui->comboBoxTenNganHang->setCurrentIndex(-1);
        ui->comboBoxNguon->setCurrentIndex(-1);
        m_deNghi->DANHMUCNGANHANGID.set(QVariant());
        m_deNghi->NGUONNGANHANGID.set(QVariant());
        m_deNghi->IS_TIEN_MAC.set(true);
    } else if (index == 1) {
        ui->comboBoxTenNganHang->setEnabled(true);
        ui->comboBoxNguon->setEnabled(true);
        m_deNghi->IS_TIEN_MAC.set(false);
    }
}

void KD_HDDNGB::napLaiChiTiet(bool coNap)
{
    if (coNap)
        m_deNghi->loadBaoGiaChiTietXeModel();
}

void KD_HDDNGB::on_toolButton_clicked()
{
    QPointer<KD_HDDNGBChonXe> d = new KD_HDDNGBChonXe(m_deNghi, this);
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->exec();
}

// Column 5 goes to inDeNghiGiaBanChiTietDongThung with the id of that line, after a check that the
// list reaches that far. A double click elsewhere opens the vehicle dialog, filled with the row
// before it is shown.
void KD_HDDNGB::on_tableViewChiTietHang_doubleClicked(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    const int row = index.row();
    if (index.column() == 5) {
        if (row < m_deNghi->listHDDNGBChiTiet.size())
            inDeNghiGiaBanChiTietDongThung(chuoi(m_deNghi->DENGHIGIABANID.get()),
                                           m_deNghi->listHDDNGBChiTiet.at(row)->idChiTietXe());
        return;
    }
    QPointer<KD_HDDNGBChonXe> d = new KD_HDDNGBChonXe(m_deNghi, this);
    d->napDuLieu(row);
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->exec();
}

void KD_HDDNGB::customMenuRequested(QPoint pos)
{
    // popup() returns at once, so the current index is set below before the user can choose an
    // action. xoaMotChiiet and inDeNghiGiaBan both depend on it to know the row.
    menuChiTiet->popup(ui->tableViewChiTietHang->viewport()->mapToGlobal(pos));
    ui->tableViewChiTietHang->setCurrentIndex(ui->tableViewChiTietHang->indexAt(pos));
}

// Finds the stored line behind a grid row by content, not by position: columns 1 and 5 must equal
// the line's modelXeId and DONGTHUNGID. Grid row 2 can thus give list index 0. The first match is
// returned, or -1 for a negative row or no match.
int KD_HDDNGB::dongTheoHang(int row) const
{
    if (row < 0)
        return -1;
    const QStandardItemModel *hv = m_deNghi->modelHienThi;
    const QString model = hv->index(row, 1).data().toString();
    const QString mau = hv->index(row, 5).data().toString();
    const auto &ds = m_deNghi->listHDDNGBChiTiet;
    for (int i = 0; i < ds.size(); ++i)
        if (ds.at(i)->modelXeId() == model && ds.at(i)->DONGTHUNGID.get().toString() == mau)
            return i;
    return -1;
}

void KD_HDDNGB::xoaMotChiiet()
{
    QMessageBox hoi(this);
    hoi.setWindowTitle(QStringLiteral("Xác nhận xóa một chi tiết"));
    hoi.setText(QStringLiteral("Bạn có chắc muốn xóa chi tiết này không?"));
    QPushButton *co = hoi.addButton(QStringLiteral("Yes"), QMessageBox::AcceptRole);
    hoi.addButton(QStringLiteral("No"), QMessageBox::RejectRole);
    hoi.exec();
    // Compares with the Yes button itself, so closing the box in another way counts as No.
    if (hoi.clickedButton() != co)
        return;
    const int row = ui->tableViewChiTietHang->currentIndex().row();
    const int i = dongTheoHang(row);
    if (i < 0)
        return;
    const auto dong = m_deNghi->listHDDNGBChiTiet.at(i);
    qDebug() << "Tìm thấy idchitiet thich hop" << dong->idChiTietXe();
    // A line a save left unknown wrote is deleted from the proposal that save stored; while
    // that save cannot be read, the delete's transaction says so and the line stays.
    nhanLanLuuTruoc();
    // Kept so that a failed delete can give the line its old state back.
    const int truoc = dong->trangThai();
    // State 2 normally means the line can simply be dropped. If a save of unknown outcome had sent
    // it, it may be in the database, so it takes the transaction below as well. A line with state
    // 2 and chuaRo false skips the transaction.
    const bool chuaRo = dong->daGuiChuaRo() && GiaoDich::conDauChuaRo(QSqlDatabase::database(), m_deNghi->modelPhuKien);
    // A line never stored has nothing in the database.
    if (truoc != 2 || chuaRo) {
        GiaoDich gd;
        // State 0 tells luuChiTiet to delete the line. The chain then runs in order (version,
        // line, total, commit) and stops at the first step that fails.
        dong->setTrangThai(0);
        // Deleting a stored line is a save of the proposal: its version and its total go with it.
        if (!gd.moDau() || !m_deNghi->tangPhienBan() || !dong->luuChiTiet() || !m_deNghi->luuTong()
            || !gd.xacNhan()) {
            // The most telling reason is shown: someone else's save first, then the line's own
            // error, then the transaction's.
            const QString loi = m_deNghi->biNguoiKhacSua() ? m_deNghi->thongBaoLoi
                                : dong->thongBaoLoi.isEmpty() ? gd.loi()
                                                              : dong->thongBaoLoi;
            gd.huy();
            // Without this the line would stay in the list marked for deletion, and a later save
            // would act on it.
            dong->setTrangThai(truoc);
            QMessageBox box(QMessageBox::Warning, QStringLiteral("Error"),
                            chuLoi(QStringLiteral("Không thể xóa được chi tiết xin thử lại sau "), loi), QMessageBox::Ok, this);
            // The text includes the database's message; plain text keeps Qt from reading
            // characters such as < in it as markup.
            box.setTextFormat(Qt::PlainText);
            box.exec();
            return;
        }
    }
    // Two different positions: i is the index in the list and row the one in the display model.
    // Both entries go, after the database has agreed.
    m_deNghi->listHDDNGBChiTiet.removeAt(i);
    m_deNghi->modelHienThi->removeRow(row);
}

void KD_HDDNGB::on_toolButtonBangBaoGiaKemChiTIetPhuKien_clicked()
{
    auto *d = new KD_HDDGBChiTietDinhKem(m_deNghi, this);
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->exec();
}

void KD_HDDNGB::on_toolButtonChonChiHoaHong_clicked()
{
    auto *d = new KD_HDDNGBChonNguoiChiHH(m_deNghi, this);
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->exec();
}

// Adds a commission row at the top of the grid's model from a filled record. Nothing is submitted
// here; luuMotLan sends the model's pending rows with submitAll().
void KD_HDDNGB::chon_nguoi_moiGioi(const HDDNGBHoaHong &hoaHong)
{
    QSqlRelationalTableModel *m = m_deNghi->modelHoaHong;
    m->insertRows(0, 1);
    // The values are placed by position, so their order has to match the model's columns 0 to 10.
    // A value added here also needs a higher loop limit.
    const QVariant giaTri[] = {hoaHong.HOAHONGCHOMOIGIOIID.get(), hoaHong.IDCHITIETXE.get(),
                               hoaHong.DENGHIGIABANID.get(), hoaHong.TEN.get(), hoaHong.DIA_CHI.get(),
                               hoaHong.SO_CMND.get(), hoaHong.TEL.get(), hoaHong.SO_TIEN.get(),
                               hoaHong.NGAY_CHI.get(), hoaHong.TI_LE.get(), hoaHong.IS_LOCK.get()};
    for (int c = 0; c < 11; ++c)
        m->setData(m->index(0, c), giaTri[c]);
}

void KD_HDDNGB::inDeNghiGiaBan()
{
    // The row the menu was opened on.
    const int i = dongTheoHang(ui->tableViewChiTietHang->currentIndex().row());
    // Stays empty when no line belongs to the current row; the print call is made in either case.
    QString id;
    if (i >= 0) {
        id = m_deNghi->listHDDNGBChiTiet.at(i)->idChiTietXe();
        qDebug() << "idchitiet " << m_deNghi->listHDDNGBChiTiet.at(i)->DONGTHUNGID.get().toString();
    }
    ::inDeNghiGiaBan(chuoi(m_deNghi->DENGHIGIABANID.get()), id);
}

// Copies the widgets into the record and decides which fields the next update writes. It runs once
// per press of save, before the first attempt, so repeated attempts send the same values.
void KD_HDDNGB::ganVaoBanGhi()
{
    HDDNGB *d = m_deNghi;
    // A stored proposal writes only its own columns: the contract terms stay as saved.
    if (m_daLuu)
        d->clean();
    d->TEN_NGUOI_DAI_DIEN.set(ui->lineEditTenNguoiDaiDien->text());
    d->TEN_KHACH_HANG.set(ui->lineEditTenKhachHang->text());
    d->CHUC_VU_NGUOI_DAI_DIEN.set(ui->lineEditChucVuNguoiDaiDien->text());
    d->NGAY_LAM_DE_NGHI.set(ui->dateEditNgayBaoGia->date());
    d->DIA_CHI_KHACH_HANG.set(ui->lineEditDiaChi->text());
    d->DIEN_THOAI_KHACH_HANG.set(ui->lineEditDienThoai->text());
    // One box feeds all three e-mail fields, and the fax box feeds two. hienBenMua reads back
    // B_EMAIL and B_FAX.
    for (DQField<QString> *f : {&d->EMAIL_NLH, &d->EMAIL, &d->B_EMAIL})
        f->set(ui->lineEditEMail->text());
    d->FAX.set(ui->lineEditFax->text());
    d->B_FAX.set(ui->lineEditFax->text());
    d->THOI_GIAN_GIAO_XE_DU_KIEN.set(ui->lineEditthoiGianGiaoXedikien->text());
    d->NGAY_CO_HIEU_LUC_DEN.set(ui->dateEditNgayHieuLuc->date());
    d->THONG_TIN_DOI_THU.set(ui->textEditThongTinDoiThu->toPlainText());
    d->DANG_KY_THONG_TIN.set(ui->textEditDangKyThongTin->toPlainText());
    d->TIEP_XUC_TRUC_TIEP.set(ui->textEditTiepXucTrucTiep->toPlainText());
    d->DIA_CHI_GIAO_XE.set(ui->lineEditDiaChiGiaoXe->text());
    d->HINH_THUC_THANH_TOAN.set(ui->comboBox->currentText());

    if (ui->comboBox->currentIndex() == 1) {
        // What the boxes show: none chosen stores none.
        const int nguon = ui->comboBoxNguon->currentIndex();
        // An empty record returns an invalid QVariant for a field name, so without a chosen row
        // the name and the id are both stored as null.
        const QSqlRecord rn = nguon >= 0 ? m_nguonNganHang->record(nguon) : QSqlRecord();
        d->NHAN_VIEN_TU_VAN_NGAN_HANG.set(rn.value(QStringLiteral("TEN_NGUON")));
        d->NGUONNGANHANGID.set(rn.value(QStringLiteral("NGUONNGANHANGID")));
        const int nh = ui->comboBoxTenNganHang->currentIndex();
        const QSqlRecord r = nh >= 0 ? m_nganHang->record(nh) : QSqlRecord();
        d->TEN_NGAN_HANG_TU_VAN.set(r.value(QStringLiteral("TEN_NGAN_HANG")));
        d->DANHMUCNGANHANGID.set(r.value(QStringLiteral("DANHMUCNGANHANGID")));
    } else {
        // The ids need no clearing here: the combo's slot already set them to null when the
        // payment form changed.
        d->NHAN_VIEN_TU_VAN_NGAN_HANG.set(QVariant());
        d->TEN_NGAN_HANG_TU_VAN.set(QVariant());
    }
    // clean() above dropped the marks of fields set earlier, such as IS_TIEN_MAC when the combo
    // changed. Setting them again with their own values puts them back among the columns to write.
    for (DQBaseField *f : std::initializer_list<DQBaseField *>{
             &d->IS_TIEN_MAC, &d->DANHMUCNGANHANGID, &d->NGUONNGANHANGID, &d->NHAN_VIEN_TU_VAN_NGAN_HANG,
             &d->TEN_NGAN_HANG_TU_VAN, &d->NOI_DUNG_THANH_TOAN_TM, &d->NOI_DUNG_THANH_TOAN_NH, &d->KHID})
        giuLai(*f);
}

// Saves the proposal and returns true once it is stored. Keys are obtained before the transaction
// opens, and the messages are shown after the attempts have ended, so no open box holds a
// transaction.
bool KD_HDDNGB::capNhatDeNghi()
{
    if (m_napLoi || !MoHinhKetNoi::truocKhiDocForm(this))
        return false;
    // This press saves what was changed since as the update of a proposal stored unknown.
    nhanLanLuuTruoc();
    QString loiSo;
    // A new proposal may have been opened without getting a code; it is drawn now, since the
    // insert needs it. In the other cases only keys that are still missing are obtained.
    if (!m_daLuu && chuoi(m_deNghi->DENGHIGIABANID.get()).isEmpty()) {
        if (!m_deNghi->laySoMoi(&loiSo)) {
            hopChu(this, QMessageBox::Warning, QStringLiteral("Lỗi cập nhật báo giá"), loiSo, QMessageBox::Ok);
            return false;
        }
        ui->lineEditSoHD->setText(chuoi(m_deNghi->DENGHIGIABANID.get()));
    } else if (!m_deNghi->layKhoaDongThieu(&loiSo)) {
        hopChu(this, QMessageBox::Warning, QStringLiteral("Lỗi cập nhật báo giá"), loiSo, QMessageBox::Ok);
        return false;
    }
    ganVaoBanGhi();
    QList<QPair<QString, QString>> hop;
    QString loi;
    if (!luuThuLai(
            [&](QString *l, bool *xungDot) {
                // Emptied at the start of each attempt, so the user sees the messages of the last
                // one and not those of attempts that were repeated.
                hop.clear();
                return luuMotLan(&hop, l, xungDot);
            },
            &loi)) {
        for (const auto &h : qAsConst(hop))
            hopChu(this, QMessageBox::Warning, h.first, h.second, QMessageBox::Ok);
        hopChu(this, QMessageBox::Warning, QStringLiteral("Lỗi cập nhật báo giá"), loi, QMessageBox::Ok);
        return false;
    }
    daThem();
    return true;
}

// Settles a save whose commit got no clear answer. When it proves to be stored, the record takes
// it over and daThem switches to update; otherwise the next press would insert the same code
// again.
void KD_HDDNGB::nhanLanLuuTruoc()
{
    nhanLuuTruoc(m_deNghi->luoiDaGui(), [this] {
        m_deNghi->nhanDaLuu();
        daThem();
    });
}

void KD_HDDNGB::daThem()
{
    m_daLuu = true;
    ui->pushButton_capNhat->setText(QStringLiteral("Cập nhật"));
}

// One attempt at the whole save: the proposal row, accessories, vehicle lines, commissions, the
// totals, then the commit. A failing step leaves through thatBai, which rolls back and restores
// the record. Message boxes are only collected in hop, loi gets the closing text, and xungDot
// reports whether a conflict ended the transaction.
bool KD_HDDNGB::luuMotLan(QList<QPair<QString, QString>> *hop, QString *loi, bool *xungDot)
{
    HDDNGB *d = m_deNghi;
    const QString ma = chuoi(d->DENGHIGIABANID.get());

    // submitAll() marks what it wrote and a rollback does not unmark it: the pending rows
    // and the lines' codes are taken now and put back after a failure.
    d->chupTruocKhiLuu();
    GiaoDich gd;
    gd.datChu(d->modelPhuKien);
    // lyDo: the server's reason when no box shows it yet. Trying again does not help when
    // someone else saved the proposal: it must be reopened.
    auto thatBai = [&](const QString &lyDo = QString(), const QSqlError &e = QSqlError()) {
        *loi = d->biNguoiKhacSua() ? DQModel::CHU_NGUOI_KHAC_SUA
                                   : QStringLiteral("Lỗi cập nhật báo giá xin bạn hãy thử lại")
                                         + (lyDo.isEmpty() ? QString() : QStringLiteral("\n") + lyDo);
        *xungDot = gd.biHuyDoXungDot(e);
        // The order matters: the conflict is asked about before the rollback. ketThucLuu(false)
        // then puts the pending rows back and learns whether the outcome is unknown.
        gd.huy();
        d->ketThucLuu(false, gd.chuaRo());
        return false;
    };
    auto hopTruoc = [&](const QString &tieuDe, const QString &chu) { hop->append({tieuDe, chu}); };
    if (!gd.moDau()) {
        qWarning() << "Khong mo duoc giao dich" << gd.loi();
        return thatBai(gd.loi());
    }

    if (!m_daLuu) {
        // These four are set on the insert path only, so a later save by another user does not
        // replace the author or the contract texts taken from the settings.
        d->TEN_NGUOI_DE_NGHI.set(Common::currentUserFullName);
        d->NGUOITAO_USERNAME.set(Common::currentUserName);
        d->CONTRACT_LAW_HEADER.set(Common::thamSo.mauCanCuHopDong.get());
        d->CONTRACT_RULES.set(Common::thamSo.mauDieuKhoanHopDong.get());
        if (!d->insert()) {
            return thatBai(d->thongBaoLoi);
        }
    } else if (!d->update(ma)) {
        // When someone else saved the proposal, thatBai already says so in its own text, so no
        // second box is added.
        if (!d->biNguoiKhacSua())
            hopTruoc(QStringLiteral("Error"), chuLoi(QStringLiteral("Loi cap nhat bang de nghi gia ban "), d->thongBaoLoi));
        return thatBai();
    }

    if (!d->modelPhuKien->submitAll()) {
        const QSqlError e = d->modelPhuKien->lastError();
        hopTruoc(QStringLiteral("Error"), chuLoiCsdl(QStringLiteral("Không thể cập nhật chi tiết phụ kiện "), e));
        return thatBai(QString(), e);
    }
    // Set again because the code may have been drawn at save time, after the constructor set the
    // filter. select() then reads the rows back as they are stored.
    d->modelPhuKien->setFilter(HDDNGB::locPhuKien(ma));
    // A read that meets the end of the transaction (a deadlock) ends the save here.
    if (!d->modelPhuKien->select())
        return thatBai(loiCsdl(d->modelPhuKien->lastError()), d->modelPhuKien->lastError());
    if (!d->capNhatChiTiet()) {
        return thatBai(d->thongBaoLoi);
    }

    if (!d->modelHoaHong->submitAll()) {
        const QSqlError e = d->modelHoaHong->lastError();
        // A first save puts this error in its own box; a later one passes it on as the reason in
        // the closing message.
        if (!m_daLuu) {
            hopTruoc(QStringLiteral("Không thể thêm thông tin môi giới"),
                     chuLoiCsdl(QStringLiteral("Không thể cập nhật thông tin môi giới cho hợp đồng này "), e));
            return thatBai(QString(), e);
        }
        return thatBai(loiCsdl(e), e);
    }
    d->modelHoaHong->setFilter(HDDNGB::locHoaHong(ma));
    if (!d->modelHoaHong->select())
        return thatBai(loiCsdl(d->modelHoaHong->lastError()), d->modelHoaHong->lastError());

    // The totals come after the accessories, lines and commissions have been written, and a second
    // update in the same transaction stores them with the proposal.
    if (!d->tinhTongDeNghi() || !d->update(ma))
        return thatBai(d->thongBaoLoi);
    // State 4 differs from 2, so deleting such a line later goes through the database. If the
    // commit below fails, thatBai handles it like any other failed step.
    for (const auto &dong : qAsConst(d->listHDDNGBChiTiet))
        dong->setTrangThai(4);
    if (!gd.xacNhan()) {
        qWarning() << "Khong commit duoc" << gd.loi();
        return thatBai(gd.loi());
    }
    d->ketThucLuu(true);
    return true;
}

void KD_HDDNGB::on_pushButton_capNhat_clicked()
{
    if (!capNhatDeNghi())
        return;
    QMessageBox box(QMessageBox::Information, QStringLiteral("Hoàn thành tiến trình"),
                    QStringLiteral("Đã lưu thông tin thành công"), QMessageBox::Ok);
    // The box closes itself after 1.5 seconds. It is also the timer's context object, so if the
    // user closes it earlier and it is destroyed, the pending call is dropped.
    QTimer::singleShot(1500, &box, [&box]() { box.done(QMessageBox::Ok); });
    box.exec();
    ui->pushButton_In->setEnabled(true);
    // Sets the result without closing the window. closeEvent accepts without calling QDialog's
    // version, which would reject, so the value survives a later close().
    setResult(1);
}

void KD_HDDNGB::on_pushButton_In_clicked()
{
    QPointer<KD_FormHopDong> d = new KD_FormHopDong(chuoi(m_deNghi->DENGHIGIABANID.get()), this);
    d->setAttribute(Qt::WA_DeleteOnClose);
    // The contract's saves move on the version this window read, unless someone else saved
    // in between: then a later save here is still refused.
    connect(d, &KD_FormHopDong::daLuuHopDong, this, [this](int truoc, int sau) {
        // Example: this window read version 5 and the contract's save goes from 5 to 6, so the
        // record takes 6 and can still be saved. Had someone else saved 6 first, the contract
        // would go from 6 to 7; 5 does not match, and the record keeps 5.
        if (m_deNghi->PHIEN_BAN.get().toInt() == truoc)
            m_deNghi->PHIEN_BAN.set(sau);
    });
    d->exec();
    // What the contract and its quick fill stored is what a later save here writes back.
    if (!m_deNghi->docLaiHopDong()) {
        qWarning() << "Khong doc lai duoc hop dong" << m_deNghi->thongBaoLoi;
        return;
    }
    // The quick fill may have changed the buyer. Without this refresh, ganVaoBanGhi would copy the
    // old text from the boxes over the stored details.
    hienBenMua();
}

// Shows the buyer's details from the record, replacing what stands in the boxes. It serves the
// loading constructor and the return from the contract form, so both read the same fields.
void KD_HDDNGB::hienBenMua()
{
    const HDDNGB *d = m_deNghi;
    ui->lineEditTenKhachHang->setText(chuoi(d->TEN_KHACH_HANG.get()));
    ui->lineEditDiaChi->setText(chuoi(d->DIA_CHI_KHACH_HANG.get()));
    ui->lineEditDienThoai->setText(chuoi(d->DIEN_THOAI_KHACH_HANG.get()));
    ui->lineEditFax->setText(chuoi(d->B_FAX.get()));
    ui->lineEditEMail->setText(chuoi(d->B_EMAIL.get()));
    ui->lineEditTenNguoiDaiDien->setText(chuoi(d->TEN_NGUOI_DAI_DIEN.get()));
    ui->lineEditChucVuNguoiDaiDien->setText(chuoi(d->CHUC_VU_NGUOI_DAI_DIEN.get()));
}

void KD_HDDNGB::on_pushButtonThoat_clicked()
{
    // Goes through close(), so closeEvent asks about saving here too.
    close();
}

void KD_HDDNGB::closeEvent(QCloseEvent *event)
{
    // A proposal that failed to load has nothing to save, so the window closes without the
    // question.
    if (!m_napLoi) {
        QMessageBox hoi;
        hoi.setText(QStringLiteral("Bạn có muốn lưu lại thay đổi trước khi đóng không?"));
        QPushButton *co = hoi.addButton(QStringLiteral("Có"), QMessageBox::YesRole);
        hoi.addButton(QStringLiteral("Không"), QMessageBox::NoRole);
        hoi.exec();
        // The save runs only when the answer is yes, and its failure is the one case that keeps
        // the window open. Declining or dismissing the box closes it without saving.
        if (hoi.clickedButton() == co && !capNhatDeNghi()) {
            // The failure was shown; the input stays for another try.
            event->ignore();
            return;
        }
    }
    event->accept();
}
