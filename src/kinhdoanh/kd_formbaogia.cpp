/*
 * Runs the quotation form over one BangBaoGia, which holds the header, the vehicle lines and the
 * accessory rows. The constructors fill the widgets, and capNhatBaoGia() copies them back and
 * hands the write to luuMotLan(), one transaction per attempt. cheDoCapNhat selects insert or
 * update and is switched on by daThem() after a first save, while m_napLoi blocks saving after a
 * failed load. The dialogs opened from here get the same BangBaoGia pointer, so they see its
 * unsaved state. Closing passes through closeEvent(), which offers a save first.
 */
#include "kd_formbaogia.h"
#include "cotluoi.h"
#include "baoloi.h"
#include "ui_kd_formbaogia.h"
#include "chuoitab.h"

#include "appst.h"
#include "bangbaogia.h"
#include "common.h"
#include "customproxymodel.h"
#include "giaodich.h"
#include "inbaogia.h"
#include "kd_bangbaogiakemphukien.h"
#include "kd_chonchitietxe.h"
#include "kd_hddngb.h"
#include "khachhang.h"
#include "luoidanhmuc.h"
#include "luoixe.h"
#include "sqlrelationaltablemodel.h"

#include <QCloseEvent>
#include <QDebug>
#include <QHeaderView>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSqlError>
#include <QStandardItemModel>
#include <memory>

namespace {
// Settings keys of the two tables, a geometry and a state key for each. The constructors read with
// the same pairs that closeEvent() writes, so a layout stored under an old string is no longer
// found once the string changes.
const char *const khoaChiTietGeo = "TB_BG_GEOSTATE";
const char *const khoaChiTietState = "F_BG";
const char *const khoaPhuKienGeo = "BBANGBAOGIAPHUKIENGEOSTATE";
const char *const khoaPhuKienState = "FBANGBAOGIAPHUKIENSTATE";

// Starting text of the note box. A new quotation saves it unless the user edits it; a stored one
// shows its own GHI_CHU_THUNG instead.
const char *const ghiChuMacDinh = "- Tải trọng còn lại của xe phụ thuộc vào kết quả duyệt mẫu thùng của Cục Đăng "
                                  "Kiểm VN và kết quả thực tế khi kiểm định lưu hành.";

// A question box without a parent; true when the first (yes-role) button was pressed.
bool hoi(const QString &tieuDe, const QString &cauHoi, const QString &co, const QString &khong)
{
    QMessageBox hop;
    hop.setWindowTitle(tieuDe);
    hop.setText(cauHoi);
    // Qt would otherwise guess the format and could render a question containing markup as rich
    // text.
    hop.setTextFormat(Qt::PlainText);
    QPushButton *nutCo = hop.addButton(co, QMessageBox::YesRole);
    hop.addButton(khong, QMessageBox::NoRole);
    hop.exec();
    // With custom buttons the return value of exec() is not a standard button, so the clicked
    // pointer is compared. Esc and the window's close button count as the single No-role button
    // and give false.
    return hop.clickedButton() == nutCo;
}
} // namespace

// Builds a new, still unstored quotation. With a null khachHang the code is drawn and the tables
// are set up, but the customer, the dates and the default hidden columns are skipped.
kd_FormBaogia::kd_FormBaogia(const QString &tiepXucId, KhachHang *khachHang, QWidget *parent)
    : QDialog(parent), form(new Ui_kd_FormBaogia), tiepXucId(tiepXucId)
{
    form->setupUi(this);
    ChuoiTab::datChoPhieu(this);
    ChuoiTab::chonBangPhim(form->tableViewChiTietHang);
    form->textEdit->setText(QString::fromUtf8(ghiChuMacDinh));
    bangBaoGia = new BangBaoGia(form->lineEditSoBaoGia->text());
    // This must come before the lines below: it puts the new code into BAOGIAID, from where the
    // field and the accessory filter take it.
    common::soMoiKhiMo(parent, QStringLiteral("BANG_BAO_GIA"), QStringLiteral("BG"), QStringLiteral("BAOGIAID"),
                       &bangBaoGia->BAOGIAID);
    form->lineEditSoBaoGia->setText(chuoi(bangBaoGia->BAOGIAID.get()));
    // The accessory rows of the new code (none yet), so the picker's rows stay in view.
    bangBaoGia->modelPhuKien->setFilter(BangBaoGia::locPhuKien(form->lineEditSoBaoGia->text()));
    bangBaoGia->modelPhuKien->select();
    form->pushButton_capNhat->setText(QStringLiteral("Tạo báo giá"));
    // Needs bangBaoGia to exist, because the proxies are built on its models. Hiding columns has
    // to wait until after it, since a view has no columns before it has a model.
    khoiTaoGiaoDien();

    if (khachHang) {
        bangBaoGia->TIEPXUCID.set(tiepXucId);
        bangBaoGia->KHID.set(khachHang->KHID.get());
        // The payment wording is copied into the quotation, so a later change of the shared
        // settings does not alter this object.
        bangBaoGia->NOI_DUNG_THANH_TOAN_TM.set(Common::thamSo.noiDungThanhToanTM.get());
        bangBaoGia->NOI_DUNG_THANH_TOAN_NH.set(Common::thamSo.noiDungThanhToanNH.get());
        dienKhachHang(khachHang);
        form->lineEditNguoiBaoGia->setText(Common::currentUserFullName);
        datRongVuaChu(form->lineEditNguoiBaoGia, form->lineEditNguoiBaoGia->text());
        form->dateEditNgayBaoGia->setDate(QDate::currentDate());
        // The quotation date is set first because the expiry is derived from the field: 15 March
        // gives 15 April.
        form->dateEditNgayHieuLuc->setDate(ngayHieuLuc(form->dateEditNgayBaoGia->date()));
        anCot();
        // Nothing is stored yet that could be converted or printed. The save button's handler
        // enables printing after a successful save.
        form->pushButtonChuyenThanhHopDong->setEnabled(false);
        form->pushButton_In->setEnabled(false);
    }
    appst::readSettings(form->tableViewChiTietHang, QLatin1String(khoaChiTietGeo), QLatin1String(khoaChiTietState));
    appst::readSettings(form->tableViewPhuKien, QLatin1String(khoaPhuKienGeo), QLatin1String(khoaPhuKienState));
}

// Opens a stored quotation. tiepXucId stays empty here, which makes luuMotLan() skip the link to a
// contact.
kd_FormBaogia::kd_FormBaogia(const QString &baoGiaId, QWidget *parent)
    : QDialog(parent), form(new Ui_kd_FormBaogia)
{
    form->setupUi(this);
    ChuoiTab::datChoPhieu(this);
    ChuoiTab::chonBangPhim(form->tableViewChiTietHang);
    form->textEdit->setText(QString::fromUtf8(ghiChuMacDinh));
    bangBaoGia = new BangBaoGia(baoGiaId);
    khoiTaoGiaoDien();
    // Set without waiting for a save: the record already exists, so luuMotLan() must take the
    // update path and not insert it again.
    cheDoCapNhat = true;
    form->pushButton_capNhat->setText(QStringLiteral("Cập nhật"));

    if (!bangBaoGia->load(DQWhere(QStringLiteral("BAOGIAID"), QStringLiteral("="), QVariant(baoGiaId)))) {
        qDebug() << "Khong load duoc du lieu " << bangBaoGia->thongBaoLoi;
        // Nothing to save over: a save would write an empty header under that code.
        m_napLoi = true;
        form->pushButton_capNhat->setEnabled(false);
        form->pushButton_In->setEnabled(false);
        form->pushButtonChuyenThanhHopDong->setEnabled(false);
        form->toolButton->setEnabled(false);
        form->toolButtonBangBaoGiaKemChiTIetPhuKien->setEnabled(false);
        form->textEdit->clear();
    } else {
        form->lineEditSoBaoGia->setText(chuoi(bangBaoGia->BAOGIAID.get()));
        form->textEdit->setText(chuoi(bangBaoGia->GHI_CHU_THUNG.get()));
        bangBaoGia->loadChiTiet();
        anCot();
        KhachHang kh;
        // The customer details come from the customer record and not from the copies in the
        // quotation. A reopened quotation therefore shows the present details, and its next save
        // stores those.
        kh.loadByKhid(chuoi(bangBaoGia->KHID.get()));
        dienKhachHang(&kh);
        form->lineEditNguoiBaoGia->setText(chuoi(bangBaoGia->TEN_NGUOI_BAO_GIA.get()));
        datRongVuaChu(form->lineEditNguoiBaoGia, form->lineEditNguoiBaoGia->text());
        // The author is fixed once the quotation exists: the field is locked, and luuMotLan() sets
        // TEN_NGUOI_BAO_GIA only when inserting.
        form->lineEditNguoiBaoGia->setEnabled(false);
        form->dateEditNgayBaoGia->setDate(bangBaoGia->NGAY_BAO_GIA.get().toDate());
        form->dateEditNgayHieuLuc->setDate(bangBaoGia->NGAY_CO_HIEU_LUC_DEN.get().toDate());
        form->lineEditthoiGianGiaoXedikien->setText(chuoi(bangBaoGia->THOI_GIAN_GIAO_XE_DU_KIEN.get()));
    }
    appst::readSettings(form->tableViewChiTietHang, QLatin1String(khoaChiTietGeo), QLatin1String(khoaChiTietState));
    appst::readSettings(form->tableViewPhuKien, QLatin1String(khoaPhuKienGeo), QLatin1String(khoaPhuKienState));
}

kd_FormBaogia::~kd_FormBaogia()
{
    // The views let go of the proxies before they go.
    form->tableViewChiTietHang->setModel(nullptr);
    form->tableViewPhuKien->setModel(nullptr);
    delete proxyPhuKien;
    delete proxyChiTiet;
    // The Ui object only points to the widgets; the QDialog base destroys them afterwards.
    // bangBaoGia follows the proxies because they are built on its models.
    delete form;
    delete bangBaoGia;
    // The actions were created without a parent and a menu does not own what addAction(QAction *)
    // gives it, so they are deleted by hand. The menus are children of the dialog; deleting a
    // child early takes it off its parent's list, so it is not deleted twice.
    delete actionXoaChiTiet;
    delete actionXoaPhuKien;
    delete menuChiTiet;
    delete menuPhuKien;
}

// Shared set-up of both constructors: menus, proxies, views and signal connections. It runs once
// per dialog, as a second call would connect the slots twice.
void kd_FormBaogia::khoiTaoGiaoDien()
{
    // The code is the record's key, taken when the dialog was built.
    form->lineEditSoBaoGia->setReadOnly(true);
    menuChiTiet = new QMenu(this);
    actionXoaChiTiet = new QAction(QStringLiteral("Xóa"), nullptr);
    actionXoaPhuKien = new QAction(QStringLiteral("Xóa"), nullptr);
    menuPhuKien = new QMenu(this);

    // The handlers below use a view row directly as a row of the model underneath. That holds only
    // while the proxies keep the source order, so sorting or filtering rows here would make them
    // act on another row.
    proxyPhuKien = LuoiXe::proxyPhuKien(bangBaoGia->modelPhuKien, nullptr);
    form->tableViewPhuKien->setModel(proxyPhuKien);
    form->tableViewPhuKien->hideColumn(bangBaoGia->modelPhuKien->fieldIndex(QStringLiteral("BGPKDK_ID")));

    menuChiTiet->addAction(actionXoaChiTiet);
    menuPhuKien->addAction(actionXoaPhuKien);

    proxyChiTiet = LuoiXe::proxyDongXe(bangBaoGia->modelHienThi, this);
    form->tableViewChiTietHang->setModel(proxyChiTiet);

    // The delete menus belong to the row headers. Without this policy Qt does not emit
    // customContextMenuRequested, and the connections below would stay silent.
    form->tableViewPhuKien->verticalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    form->tableViewChiTietHang->verticalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(actionXoaPhuKien, &QAction::triggered, this, &kd_FormBaogia::xoaMotCtPk);
    connect(form->tableViewPhuKien->verticalHeader(), &QWidget::customContextMenuRequested, this,
            &kd_FormBaogia::customMenuRequestedPK);
    connect(actionXoaChiTiet, &QAction::triggered, this, &kd_FormBaogia::xoaMotChiiet);
    connect(form->tableViewChiTietHang->verticalHeader(), &QWidget::customContextMenuRequested, this,
            &kd_FormBaogia::customMenuRequested);
    // Cells are not edited in place; a double click on a vehicle line opens the picker dialog
    // instead.
    form->tableViewPhuKien->setEditTriggers(QAbstractItemView::NoEditTriggers);
    form->tableViewChiTietHang->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

// Hides columns by position, so a change in the column order of either model must be followed
// here. The accessory key BGPKDK_ID is hidden by name in khoiTaoGiaoDien() and does not depend on
// these numbers.
void kd_FormBaogia::anCot()
{
    for (int c : {11, 12, 13, 14})
        form->tableViewChiTietHang->hideColumn(c);
    for (int c : {0, 2, 5, 7, 9, 12, 13, 14, 15, 16, 17})
        form->tableViewPhuKien->hideColumn(c);
}

// Fills widgets only. The quotation object receives the address, contact, fax and mail values when
// capNhatBaoGia() reads the same fields back.
void kd_FormBaogia::dienKhachHang(KhachHang *kh)
{
    form->lineEditTenKhachHang->setText(chuoi(kh->TEN.get()));
    form->lineEditDiaChi->setText(kh->diaChiDayDu());
    form->lineEditDienThoai->setText(chuoi(kh->DIEN_THOAI.get()));
    form->lineEditFax->setText(chuoi(kh->FAX.get()));
    form->lineEditEMail->setText(chuoi(kh->MAIL.get()));
    form->lineEditTenNLH->setText(kh->tenNguoiLienHe());
    form->lineEditDienThoaiNLH->setText(chuoi(kh->DIEN_THOAI_NLH.get()));
}

void kd_FormBaogia::napLaiChiTiet(bool coNap)
{
    if (coNap)
        bangBaoGia->loadChiTiet();
}

// popup() returns at once, so the row under the mouse becomes current while the menu is showing
// and before an entry can be chosen. xoaMotChiiet() relies on that current row.
void kd_FormBaogia::customMenuRequested(QPoint pos)
{
    menuChiTiet->popup(form->tableViewChiTietHang->viewport()->mapToGlobal(pos));
    form->tableViewChiTietHang->setCurrentIndex(form->tableViewChiTietHang->indexAt(pos));
}

void kd_FormBaogia::customMenuRequestedPK(QPoint pos)
{
    qDebug() << "su kien clik chi tiet ";
    menuPhuKien->popup(form->tableViewPhuKien->viewport()->mapToGlobal(pos));
    form->tableViewPhuKien->setCurrentIndex(form->tableViewPhuKien->indexAt(pos));
}

void kd_FormBaogia::on_toolButton_clicked()
{
    // The picker works on the live quotation object, so nothing is copied back after exec(). It
    // deletes itself on closing, which turns the QPointer null.
    QPointer<kd_chonchitietxe> d = new kd_chonchitietxe(bangBaoGia, this);
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->exec();
}

void kd_FormBaogia::on_pushButtonChuyenThanhHopDong_clicked()
{
    KhachHang kh;
    kh.loadByKhid(chuoi(bangBaoGia->KHID.get()));
    // The quotation as it is in memory; the proposal stores nothing before its own save.
    QPointer<KD_HDDNGB> d = new KD_HDDNGB(chuoi(kh.KHID.get()), bangBaoGia, parentWidget());
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->exec();
    // exec() blocks until the proposal is closed, so bangBaoGia outlives its use there. This close
    // then asks the save question, whatever became of the proposal.
    close();
}

void kd_FormBaogia::on_tableViewChiTietHang_doubleClicked(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    const int row = index.row();
    // Column 5 is a shortcut that prints by quotation code and the value in column 1, then
    // returns. A double click elsewhere opens the picker.
    if (index.column() == 5) {
        inBangBaoGiaChiTietDongThung(chuoi(bangBaoGia->BAOGIAID.get()),
                                     bangBaoGia->modelHienThi->index(row, 1).data().toString());
        return;
    }
    QPointer<kd_chonchitietxe> d = new kd_chonchitietxe(bangBaoGia, this);
    // The row has to be loaded before exec(), which blocks until the picker is closed.
    d->napDuLieu(row);
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->exec();
}

// Deletes the current vehicle line in the database at once, in its own transaction, instead of
// leaving it for the next save.
void kd_FormBaogia::xoaMotChiiet()
{
    if (!hoi(tr("Xác nhận xóa một chi tiết"),
             tr("Bạn có chắc muốn xóa chi tiết này không? điều này sẽ ghi trực tiếp lên dữ liệu"), tr("Yes"), tr("No")))
        return;
    const int row = form->tableViewChiTietHang->currentIndex().row();
    if (row < 0)
        return;
    // The grid row is matched to the line list by value, not by position: column 1 against
    // modelXeId() and column 5 against DONGTHUNGID. The first line that agrees in both is taken.
    const QString model = bangBaoGia->modelHienThi->index(row, 1).data().toString();
    const QVariant mau = bangBaoGia->modelHienThi->index(row, 5).data();
    for (int i = 0; i < bangBaoGia->listBangBaoGiaChiTiet.size(); ++i) {
        const auto dong = bangBaoGia->listBangBaoGiaChiTiet.at(i);
        if (dong->modelXeId() != model || dong->DONGTHUNGID.get() != mau)
            continue;
        // A line a save left unknown wrote is deleted from the quotation that save stored.
        nhanLanLuuTruoc();
        // Kept for the failure branch. Without restoring it, a line that could not be deleted
        // would stay marked for deletion and carry that mark into the next save.
        const int truoc = dong->trangThai();
        GiaoDich gd;
        // State 0 is what makes customUpdate() delete the line.
        dong->setTrangThai(0);
        // Deleting a stored line is a save of the quotation: its version goes with it.
        const bool dauDung = gd.moDau() && (!cheDoCapNhat || bangBaoGia->tangPhienBan());
        // The conditions run in order and stop at the first failure. The list and the grid lose
        // the line only after the commit, so a refused deletion leaves both as they were.
        if (dauDung && dong->customUpdate() && gd.xacNhan()) {
            bangBaoGia->listBangBaoGiaChiTiet.removeAt(i);
            bangBaoGia->modelHienThi->removeRow(row);
        } else {
            // The most specific reason wins: a change by another user, then the line's own error,
            // then the transaction's. It is picked before huy() ends the transaction.
            const QString loi = bangBaoGia->biNguoiKhacSua() ? bangBaoGia->thongBaoLoi
                                : dong->thongBaoLoi.isEmpty() ? gd.loi()
                                                              : dong->thongBaoLoi;
            gd.huy();
            dong->setTrangThai(truoc);
            hopChu(this, QMessageBox::Warning, QStringLiteral("Error"),
                   chuLoi(QStringLiteral("Không thể xóa được chi tiết xin thử lại sau "), loi));
        }
        // Ends the search after one line, also because a removal shifts the list under the loop
        // index.
        return;
    }
}

void kd_FormBaogia::xoaMotCtPk()
{
    const int row = form->tableViewPhuKien->currentIndex().row();
    SqlRelationalTableModel *pk = bangBaoGia->modelPhuKien;
    if (!cheDoCapNhat) {
        // Nothing of an unstored quotation is written before its save.
        if (row >= 0)
            pk->removeRows(row, 1);
        return;
    }
    if (row >= 0)
        pk->removeRows(row, 1);
    QString loi;
    // The callback raises the quotation's version together with the row deletion. If that fails,
    // it returns false and passes the reason on through *l.
    if (!luuLuoi({pk}, &loi, [this](QString *l) {
            if (bangBaoGia->tangPhienBan())
                return true;
            *l = bangBaoGia->thongBaoLoi;
            return false;
        }))
        hopChu(this, QMessageBox::Warning, QStringLiteral("Error"), chuLoi(QStringLiteral("Không thể xóa được chi tiết xin thử lại sau "), loi));
}

void kd_FormBaogia::on_toolButtonBangBaoGiaKemChiTIetPhuKien_clicked()
{
    auto *d = new KD_BangBaoGiaKemPhuKien(bangBaoGia, this);
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->exec();
}

// Copies the widgets into the quotation and stores it; true only after a commit. Failures are
// shown here, so callers need no message of their own, except that a form whose load failed
// returns false silently.
bool kd_FormBaogia::capNhatBaoGia()
{
    if (m_napLoi)
        return false;
    BangBaoGia *bg = bangBaoGia;
    // This press saves what was changed since as the update of a quotation stored unknown.
    nhanLanLuuTruoc();
    // A reopened quotation keeps the contact it was made from.
    if (!tiepXucId.isEmpty())
        bg->TIEPXUCID.set(tiepXucId);
    bg->TEN_NGUOI_LIEN_HE.set(form->lineEditTenNLH->text());
    bg->DIEN_THOAI_NLH.set(form->lineEditDienThoaiNLH->text());
    bg->NGAY_BAO_GIA.set(form->dateEditNgayBaoGia->date());
    bg->DIA_CHI_CHI_TIET.set(form->lineEditDiaChi->text());
    // The form has one mail field, so EMAIL_NLH here and EMAIL below receive the same text.
    bg->EMAIL_NLH.set(form->lineEditEMail->text());
    bg->FAX.set(form->lineEditFax->text());
    bg->EMAIL.set(form->lineEditEMail->text());
    bg->THOI_GIAN_GIAO_XE_DU_KIEN.set(form->lineEditthoiGianGiaoXedikien->text());
    bg->NGAY_CO_HIEU_LUC_DEN.set(form->dateEditNgayHieuLuc->date());
    bg->GHI_CHU_THUNG.set(form->textEdit->document()->toPlainText());

    QString tieuDe;
    QString loi;
    bool loiTiepXuc = false;
    // The attempt may be repeated after a conflict, so luuMotLan() only fills the title, text and
    // flags. The box is shown once the attempts are over and no transaction is waiting on the
    // user.
    if (!luuThuLai([&](QString *l, bool *xungDot) { return luuMotLan(&tieuDe, l, xungDot, &loiTiepXuc); }, &loi)) {
        hopChu(this, QMessageBox::Warning, tieuDe, loi);
        return false;
    }
    // A missing contact link is only a warning, because the quotation itself is already committed.
    if (loiTiepXuc)
        QMessageBox::warning(this, QStringLiteral("Error"),
                             QStringLiteral("Không thể cập nhật báo giá cho lần tiếp xúc này, bạn có thể bỏ qua "
                                            "lỗi này "));
    // From here the save is final. The state of the object and of its lines is settled only now,
    // because a rolled back attempt still needs the pending actions for the next try; state 4 then
    // keeps a later save from repeating them.
    bg->ketThucLuu(true);
    for (const auto &dong : qAsConst(bg->listBangBaoGiaChiTiet))
        dong->setTrangThai(4);
    daThem();
    return true;
}

// Called before a save or a line deletion. Without it cheDoCapNhat would still be false after such
// a save, and the next press would insert the quotation a second time.
void kd_FormBaogia::nhanLanLuuTruoc()
{
    nhanLuuTruoc(bangBaoGia->luoiDaGui(), [this] {
        bangBaoGia->nhanDaLuu();
        daThem();
    });
}

// Harmless to repeat, and it also runs after plain updates. The code is written back to the field
// because an insert may have replaced the one shown.
void kd_FormBaogia::daThem()
{
    cheDoCapNhat = true;
    form->pushButton_capNhat->setText(QStringLiteral("Cập nhật"));
    form->lineEditSoBaoGia->setText(chuoi(bangBaoGia->BAOGIAID.get()));
}

// The header goes first because its insert can still change the code that the other rows hang on.
// A step that ends the save leaves through the lambda below, which rolls back and restores the
// objects in memory.
bool kd_FormBaogia::luuMotLan(QString *tieuDe, QString *loi, bool *xungDot, bool *loiTiepXuc)
{
    BangBaoGia *bg = bangBaoGia;
    *loiTiepXuc = false;
    // submitAll() marks what it wrote and a rollback does not unmark it. The accessory rows
    // are taken once the header holds its final code.
    std::unique_ptr<AnhChupLuoi> anhPhuKien;
    GiaoDich gd;
    gd.datChu(bg->modelPhuKien);
    // Common exit for failures; it returns false so that a step can return its result directly.
    // The conflict is determined before huy() ends the transaction. The snapshot is still null
    // when the failure comes before the accessory step, and then there is nothing to restore.
    auto that = [&](const QString &tieu, const QString &chu, const QString &lyDo, const QSqlError &e = QSqlError()) {
        *xungDot = gd.biHuyDoXungDot(e);
        gd.huy();
        if (anhPhuKien)
            anhPhuKien->khoiPhuc(gd.chuaRo());
        bg->ketThucLuu(false, gd.chuaRo());
        // A fresh code drawn for one another user took stays: the old one is taken.
        *tieuDe = tieu;
        *loi = chuLoi(chu, lyDo);
        return false;
    };
    const QString chuGiaoDich = QStringLiteral("Không thể hoàn thành được thao tác, xin thử lại sau");
    if (!gd.moDau())
        return that(QStringLiteral("Không thể commit stransacton"), chuGiaoDich, gd.loi());

    bool daGhi;
    if (cheDoCapNhat) {
        daGhi = bg->update(chuoi(bg->BAOGIAID.get()));
    } else {
        // Name and account are stamped only on insert, so an edit by another user keeps the
        // original author.
        bg->TEN_NGUOI_BAO_GIA.set(Common::currentUserFullName);
        bg->USERNAME.set(Common::currentUserName);
        daGhi = bg->themMoi();
        // A code taken meanwhile was replaced by a fresh one.
        form->lineEditSoBaoGia->setText(chuoi(bg->BAOGIAID.get()));
        if (!daGhi)
            qDebug() << "khong the chen bao gia moi " << bg->thongBaoLoi;
    }
    // No line or accessory may be stored without its own header.
    if (!daGhi)
        return that(QStringLiteral("Error"), QStringLiteral("Không thể lưu báo giá "), bg->thongBaoLoi);
    // Read after the insert on purpose. If the dialog opened with code A and the insert had to
    // take B, the accessories are read back for B.
    const QString ma = chuoi(bg->BAOGIAID.get());
    anhPhuKien.reset(new AnhChupLuoi(bg->modelPhuKien));

    if (!bg->modelPhuKien->submitAll()) {
        // Copied before the rollback, so that both the conflict test and the message use the error
        // of this step.
        const QSqlError e = bg->modelPhuKien->lastError();
        return that(QStringLiteral("Error"), QStringLiteral("Không thể cập nhật chi tiết phụ kiện "), loiCsdl(e), e);
    }
    bg->modelPhuKien->setFilter(BangBaoGia::locPhuKien(ma));
    // A read that meets the end of the transaction (a deadlock) ends the save here.
    if (!bg->modelPhuKien->select()) {
        const QSqlError e = bg->modelPhuKien->lastError();
        return that(QStringLiteral("Error"), QStringLiteral("Không thể cập nhật chi tiết phụ kiện "), loiCsdl(e), e);
    }

    // Only a first save started from a contact is linked; an update skips this step.
    if (!cheDoCapNhat && !tiepXucId.isEmpty()) {
        NoiDungTiepXuc tiepXuc;
        tiepXuc.BAOGIAID.set(bg->BAOGIAID.get());
        if (!tiepXuc.update(tiepXucId)) {
            // Ended by the server, the save cannot go on: what follows would run outside it.
            if (gd.biHuyDoXungDot())
                return that(QStringLiteral("Error"), QStringLiteral("Không thể lưu báo giá "), tiepXuc.thongBaoLoi);
            *loiTiepXuc = true;
        }
    }

    // The lines' pending actions are carried out last, under a header that is already written in
    // this transaction.
    if (!bg->capNhatChiTiet()) {
        qDebug() << "Trang thai stransaction false";
        return that(QStringLiteral("Error"), QStringLiteral("Không thể cập nhật chi tiết xe "), bg->thongBaoLoi);
    }
    qDebug() << "Trang thai stransaction true";
    // A failed commit takes the same way out as a failed step, so the models and the quotation are
    // restored here too.
    if (!gd.xacNhan())
        return that(QStringLiteral("Không thể commit stransacton"), chuGiaoDich, gd.loi());
    return true;
}

void kd_FormBaogia::on_pushButton_capNhat_clicked()
{
    if (!capNhatBaoGia())
        return;
    QMessageBox::information(this, QStringLiteral("Đã lưu"), QStringLiteral("Đã lưu thông tin thành công "),
                             QMessageBox::Ok);
    form->pushButton_In->setEnabled(true);
    // The form stays open after a save. Neither closeEvent() nor reject() sets another result, so
    // exec() still returns 1 when the user closes it later.
    setResult(1);
}

void kd_FormBaogia::on_pushButton_In_clicked()
{
    // The print call receives only the code and not the edited object, so a save is attempted
    // first.
    capNhatBaoGia();
    inBangBaoGia(chuoi(bangBaoGia->BAOGIAID.get()));
}

void kd_FormBaogia::on_pushButtonThoat_clicked()
{
    close();
}

// The reject() of QDialog would hide the form without a close event, skipping both the question
// and the storing of the table layouts.
void kd_FormBaogia::reject()
{
    close();
}

void kd_FormBaogia::closeEvent(QCloseEvent *event)
{
    // The tests run from left to right: after a failed load no question is asked, the answer No
    // closes without saving, and the answer Yes closes only if the save succeeds.
    if (!m_napLoi
        && hoi(QString(), tr("Bạn có muốn lưu lại thay đổi trước khi đóng không?"), tr("Có"), tr("Không"))
        && !capNhatBaoGia()) {
        // The failure was shown; the input stays.
        event->ignore();
        return;
    }
    // Reached only when the form really closes, so a close stopped by a failed save stores no
    // layout.
    appst::saveTableSetting(form->tableViewChiTietHang, QLatin1String(khoaChiTietGeo), QLatin1String(khoaChiTietState));
    appst::saveTableSetting(form->tableViewPhuKien, QLatin1String(khoaPhuKienGeo), QLatin1String(khoaPhuKienState));
    event->accept();
}
