/*
 * Pairs input widgets with the proposal columns they edit, fills them from those columns and takes
 * a snapshot of what they show. OK compares the widgets with the snapshot, sets the columns that
 * differ, then reports the two contract dates. datNgayHopDong replaces those dates beforehand and
 * renews the snapshot.
 */
#include "kd_hdfastfill.h"

#include "common.h"
#include "ui_kd_hdfastfill.h"

#include "hddngb.h"

namespace {
// A cast to QDateEdit also accepts its subclasses, so QDateEditEx has to be tested first. Other
// widgets are taken for a QLineEdit unchecked; a new kind in m_o needs its own branch here and in
// the constructor.
QVariant giaTriO(const QWidget *w)
{
    if (const auto *d = qobject_cast<const QDateEditEx *>(w))
        return d->nullDate();
    if (const auto *d = qobject_cast<const QDateEdit *>(w))
        return d->date();
    return static_cast<const QLineEdit *>(w)->text();
}
} // namespace

KD_HDFastFill::KD_HDFastFill(HDDNGB *deNghi, QWidget *parent)
    : QDialog(parent), ui(new Ui::KD_HDFastFill), deNghi(deNghi)
{
    ui->setupUi(this);
    if (!deNghi)
        return;
    HDDNGB *d = deNghi;
    // These point into the proposal, so it must outlive the dialog's OK.
    m_o = {{ui->dateEditNgayTao, &d->CONTRACT_DATE_CREATE}, {ui->dateEditNgayKy, &d->CONTRACT_DATE_SIGN},
           {ui->lineEditTenKH, &d->TEN_KHACH_HANG}, {ui->lineEditDiaChiKH, &d->DIA_CHI_KHACH_HANG},
           {ui->lineEditDienThoaiKH, &d->DIEN_THOAI_KHACH_HANG}, {ui->lineEditMSTKH, &d->B_MST},
           {ui->lineEditTenNguoiDaiDienKH, &d->TEN_NGUOI_DAI_DIEN}, {ui->lineEditChucVuNDDKH, &d->CHUC_VU_NGUOI_DAI_DIEN},
           {ui->lineEditSOCMND, &d->B_IDENTITY_CARD}, {ui->dateEditNgayTaoCMND, &d->B_IDENTITY_DATE},
           {ui->lineEditNoiCap, &d->B_IDENTITY_PLACE}, {ui->lineEditSoGiayUyQuyen, &d->B_GIAY_UY_QUYEN},
           {ui->lineEditFax, &d->B_FAX}, {ui->lineEditEmail, &d->B_EMAIL},
           {ui->lineEditTenNh, &d->B_ACCOUNT_BANK_NAME}, {ui->lineEditSoTk, &d->B_ACCOUNT_BANK_NO}};
    for (const auto &o : qAsConst(m_o)) {
        if (auto *e = qobject_cast<QDateEditEx *>(o.first)) {
            // No stored date shows "Null".
            e->setDate(o.second->get().toDate());
        } else if (auto *e = qobject_cast<QDateEdit *>(o.first)) {
            // An empty stored date leaves the edit's own date.
            if (o.second->get().toDate().isValid())
                e->setDate(o.second->get().toDate());
        } else {
            static_cast<QLineEdit *>(o.first)->setText(chuoi(o.second->get()));
        }
    }
    ghiNhanBanDau();
}

KD_HDFastFill::~KD_HDFastFill()
{
    delete ui;
}

// Entry i belongs to entry i of m_o, which OK relies on. A date edit showing its own date for an
// empty column counts as unchanged, because the widget is read, not the column.
void KD_HDFastFill::ghiNhanBanDau()
{
    m_banDau.clear();
    for (const auto &o : qAsConst(m_o))
        m_banDau << giaTriO(o.first);
}

// Call before the user edits, since the snapshot is renewed for every field. If the column holds 1
// March and 5 March is passed, an untouched OK leaves the column at 1 March but the signal carries
// 5 March.
void KD_HDFastFill::datNgayHopDong(const QDate &ngayTao, const QDate &ngayKy)
{
    ui->dateEditNgayTao->setDate(ngayTao);
    ui->dateEditNgayKy->setDate(ngayKy);
    ghiNhanBanDau();
}

void KD_HDFastFill::on_buttonBox_accepted()
{
    if (!deNghi)
        return;
    // What the user left as it opened stays as the object holds it.
    for (int i = 0; i < m_o.size(); ++i) {
        const QVariant v = giaTriO(m_o.at(i).first);
        if (v != m_banDau.at(i))
            m_o.at(i).second->set(v);
    }
    emit ngayHopDong(ui->dateEditNgayTao->date(), ui->dateEditNgayKy->date());
}
