/*
 * Carries out the actions on a customer row: quotation, proposal, edit and delete, plus the row's
 * menu and the saved header layout. taoBaoGia chains several steps: it confirms, stores a contact,
 * opens the quotation form on that contact and then writes the contact date. sua and xoa first
 * pass daDuyet, which stops them for an approved customer.
 */
#include "thaotackhachhang.h"
#include "baoloi.h"

#include <QMenu>

#include "constants.h"
#include "danhsachkhachhang.h"
#include "common.h"
#include "kd_formbaogia.h"
#include "kd_hddngb.h"
#include "kd_themkhachhang.h"
#include "khachhang.h"

#include <QCoreApplication>
#include <QDebug>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSqlRecord>

namespace {

// Free functions have no tr() of their own; the fixed context must match the one in the
// translation files, or the text appears as written in the source.
QString tr(const char *s)
{
    return QCoreApplication::translate("KD_TiepXucKhachHang", s);
}

// True means stop: the user has been told and the caller must return. The flag comes from the row
// handed in, not from a new query, and a record without that field counts as not approved.
bool daDuyet(const QSqlRecord &dong, const QString &thongBao, QWidget *parent)
{
    if (!dong.value(QStringLiteral("IS_DA_DUYET")).toBool())
        return false;
    QMessageBox::information(parent, QStringLiteral("Đã duyệt thông tin"), thongBao, QMessageBox::Ok);
    return true;
}

} // namespace

namespace ThaoTacKhachHang {

bool moBaoGiaMoi(QWidget *parent, const QString &tiepXucId, KhachHang *kh)
{
    auto *d = new kd_FormBaogia(tiepXucId, kh, parent);
    // With this attribute exec() deletes the dialog before returning its result, so d must not be
    // touched afterwards.
    d->setAttribute(Qt::WA_DeleteOnClose);
    return d->exec() == QDialog::Accepted;
}

void moBaoGia(QWidget *parent, const QString &baoGiaId)
{
    auto *d = new kd_FormBaogia(baoGiaId, parent);
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->exec();
}

void moDeNghiMoi(QWidget *parent, const QString &khid)
{
    auto *d = new KD_HDDNGB(khid, nullptr, parent);
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->exec();
}

bool taoBaoGia(QWidget *parent, KhachHang *kh)
{
    QMessageBox hop;
    hop.setWindowTitle(tr("Tự tạo nội dung báo giá"));
    hop.setText(tr("Bạn có muốn tạo báo giá cho khách hàng này?"));
    QPushButton *co = hop.addButton(tr("Yes"), QMessageBox::YesRole);
    hop.addButton(tr("No"), QMessageBox::NoRole);
    hop.exec();
    if (hop.clickedButton() != co)
        return false;

    // Copied before the form receives kh, so the date below goes to this customer even if the
    // record changes meanwhile.
    const QString khid = kh->KHID.get().toString();
    NoiDungTiepXuc tiepXuc;
    // No contact is stored under no code.
    const bool coMa = common::soMoi(QStringLiteral("NOI_DUNG_TIEP_XUC"), QStringLiteral("TX"),
                                    QStringLiteral("TIEPXUCID"), &tiepXuc.TIEPXUCID, &tiepXuc.thongBaoLoi);
    tiepXuc.KHID.set(khid);
    tiepXuc.NOI_DUNG.set(QStringLiteral("Báo giá"));
    tiepXuc.NGAY_TIEP_XUC.set(QDate::currentDate());
    tiepXuc.USERNAME.set(Common::currentUserName);
    tiepXuc.TEN_NGUOI_TIEP_XUC.set(Common::currentUserFullName);
    if (!coMa || !tiepXuc.insert()) {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Error"),
                        chuLoi(QStringLiteral("Không thể tự tạo nội dung báo giá mới "), tiepXuc.thongBaoLoi),
                        QMessageBox::Ok, parent);
        // Error text may contain angle brackets, which automatic format detection could render as
        // markup.
        box.setTextFormat(Qt::PlainText);
        box.exec();
        return false;
    }
    // The form is given the stored contact's code, so the insert has to come first; a form that is
    // not accepted ends the action before the contact date is written.
    if (!moBaoGiaMoi(parent, tiepXuc.TIEPXUCID.get().toString(), kh))
        return false;
    // Only the contact date: the customer's other columns were read before the quotation.
    kh->ghiNgayTiepXuc(khid, QDate::currentDate());
    return true;
}

bool sua(QWidget *parent, const QSqlRecord &dong)
{
    const QString ten = dong.value(QStringLiteral("TEN")).toString();
    if (daDuyet(dong, DanhSachKhachHang::thongBaoKhongSua(ten), parent))
        return false;
    auto *d = new kd_ThemKhachHang(dong.value(QStringLiteral("KHID")).toString(), parent);
    d->setAttribute(Qt::WA_DeleteOnClose);
    return d->exec() == QDialog::Accepted;
}

bool xoa(QWidget *parent, KhachHang *kh, const QSqlRecord &dong)
{
    const QString ten = dong.value(QStringLiteral("TEN")).toString();
    if (daDuyet(dong, DanhSachKhachHang::thongBaoDaKhoa(ten), parent))
        return false;
    QMessageBox hoi(QMessageBox::Question, QStringLiteral("Xóa thông tin của khách hàng"),
                    tr("Bạn có chắc xóa thông tin của khách hàng: ") + ten);
    hoi.setTextFormat(Qt::PlainText);
    QPushButton *co = hoi.addButton(tr("Yes"), QMessageBox::YesRole);
    hoi.addButton(tr("No"), QMessageBox::NoRole);
    hoi.exec();
    if (hoi.clickedButton() != co)
        return false;
    // kh is the caller's object and is cleaned even if the removal then fails, so its earlier
    // values must not be relied on afterwards.
    kh->clean();
    if (!kh->remove(dong.value(QStringLiteral("KHID")))) {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Error"),
                        DanhSachKhachHang::thongBaoKhongXoa(kh->thongBaoLoi), QMessageBox::Ok, parent);
        box.setTextFormat(Qt::PlainText);
        box.exec();
        return false;
    }
    qDebug() << "Xóa thông tin khách hàng thành công";
    return true;
}

void napBoCuc(QHeaderView *h)
{
    QSettings s(TEN_TO_CHUC, TEN_UNG_DUNG);
    // On a first run the keys are missing, and the empty arrays make both restores return false
    // and leave the header as it was.
    h->restoreGeometry(s.value(BTXUCGEOSTATE).toByteArray());
    h->restoreState(s.value(FTXUCSTATE).toByteArray());
}

void luuBoCuc(QHeaderView *h)
{
    QSettings s(TEN_TO_CHUC, TEN_UNG_DUNG);
    s.setValue(BTXUCGEOSTATE, h->saveGeometry());
    s.setValue(FTXUCSTATE, h->saveState());
}

} // namespace ThaoTacKhachHang

QMenu *ThaoTacKhachHang::taoMenuDong(QWidget *parent, QAction **taoBaoGia, QAction **taoHopDong,
                                     QAction **sua, QAction **xoa)
{
    // The menu is owned by parent. The four out pointers are written unconditionally, so none may
    // be null; they let the caller identify the chosen action.
    QMenu *menu = new QMenu(parent);
    *taoBaoGia = menu->addAction(QStringLiteral("Tạo báo giá"));
    *taoHopDong = menu->addAction(QStringLiteral("Tạo hợp đồng"));
    *sua = menu->addAction(QStringLiteral("Sửa"));
    *xoa = menu->addAction(QStringLiteral("Xóa"));
    return menu;
}
