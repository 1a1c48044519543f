/*
 * Edits one vehicle through the record m_xe, with its owner and past repairs beside it. Opened
 * with a plate, the constructor runs the history query, loads the record, then the owner, and
 * fills the form; without one it stops after the two lookup lists. OK goes to luu, which has
 * ghiTuForm fill m_xe from the form and then inserts or updates, as m_coXe tells. loadMaKhachHang
 * fills the owner boxes both at loading and when the finder reports a pick.
 */
#include "dv_xesuachua.h"
#include "baoloi.h"
#include "ui_dv_xesuachua.h"

#include "common.h"
#include "khachhang.h"
#include "luoidanhmuc.h"
#include "timkhachhang.h"
#include "xesc.h"
#include "cotluoi.h"
#include "mohinhsql.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlTableModel>

namespace {

// Empty text stores NULL, so an unset owner or place meets no foreign key.
QVariant hoacNull(const QString &s) { return s.isEmpty() ? QVariant(QVariant::String) : QVariant(s); }

// Column 0 is stored whatever column the combo displays: the place of purchase shows column 1 but
// saves column 0. Without a selection the value is NULL.
QVariant cotChon(const QComboBox *c, const QSqlTableModel *m)
{
    return c->currentIndex() < 0 ? QVariant(QVariant::String) : m->index(c->currentIndex(), 0).data();
}

} // namespace

DV_XeSuaChua::DV_XeSuaChua(const QString &bienSo, QWidget *parent)
    : QDialog(parent), ui(new Ui::DV_XeSuaChua), m_xe(new XeSC), m_khachHang(new KhachHang),
      m_lichSu(new MoHinhTruyVan(this)), m_modelXe(new MoHinhBang(this)), m_noiMua(new MoHinhBang(this))
{
    ui->setupUi(this);
    // These two tables only feed the combos; with manual submit an edit would stay in the model,
    // as nothing here submits it.
    for (QSqlTableModel *m : {m_modelXe, m_noiMua})
        m->setEditStrategy(QSqlTableModel::OnManualSubmit);
    m_modelXe->setTable(QStringLiteral("DV_MODEL_XE"));
    m_modelXe->select();
    m_noiMua->setTable(QStringLiteral("DM_NOI_MUA_XE"));
    m_noiMua->select();
    ui->comboBoxLoaiXe->setModel(m_modelXe);
    ui->comboBoxLoaiXe->setModelColumn(0);
    ui->comboBoxNoiMuaXe->setModel(m_noiMua);
    ui->comboBoxNoiMuaXe->setModelColumn(1);
    ui->tableViewLichSuSC->setModel(m_lichSu);
    ui->tableViewLichSuSC->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section { background-color:#b3b3ff }"));
    if (bienSo.isEmpty())
        return;
    m_coXe = true;
    // The plate is the record's key: a stored vehicle keeps it.
    ui->lineEditBienSoKh->setReadOnly(true);

    // Only orders with an HDID are listed. The headings below go by position, so the five columns
    // and tieuDe keep the same order.
    m_sqlLichSu = QStringLiteral("SELECT NGAY_GIO_NHAN, NGAY_GIO_GIAO, SOPHIEUID, SO_KM_MOI, YEU_CAU_KH FROM "
                                 "PHIEU_SUA_CHUA WHERE BIEN_SO = ? AND HDID IS NOT NULL");
    QSqlQuery q(QSqlDatabase::database());
    q.prepare(m_sqlLichSu);
    q.addBindValue(bienSo);
    q.exec();
    m_lichSu->setQuery(std::move(q));
    // setHeaderData refuses a column the model does not have yet, so the headings come after
    // setQuery.
    const char *const tieuDe[] = {"Ngày giờ nhận", "Ngày giờ giao", "Số phiếu", "Số km mới", "Yêu cầu khách hàng"};
    for (int c = 0; c < 5; ++c) {
        m_lichSu->setHeaderData(c, Qt::Horizontal, QString::fromUtf8(tieuDe[c]));
        datCheDoCot(ui->tableViewLichSuSC->horizontalHeader(), c, c == 4 ? QHeaderView::Stretch : QHeaderView::ResizeToContents);
    }

    if (!m_xe->load(DQWhere(m_xe->primaryKeyName(), QStringLiteral("="), bienSo))) {
        hopChu(this, QMessageBox::Warning, QStringLiteral("Lỗi không thể load xe sc"),
               chuLoi(QStringLiteral("Chúng tôi không thể load xe sc "), m_xe->thongBaoLoi), QMessageBox::Ok);
        // luu() is public and can be called without the button, so the flag is needed beside the
        // disabled OK.
        m_loiTai = true;
        ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(false);
        return;
    }
    // The owner comes first because loadMaKhachHang also writes the phone box; the vehicle's own
    // contact phone, set last, then replaces the owner's number. A vehicle without an owner skips
    // the look-up and its warning.
    const QString khid = m_xe->KHID.get().toString();
    if (!khid.isEmpty())
        loadMaKhachHang(khid);
    ui->lineEditBienSoKh->setText(m_xe->BIEN_SO.get().toString());
    ui->comboBoxLoaiXe->setCurrentIndex(Common::findIndex(m_modelXe, m_xe->MODELXEID.get(), QStringLiteral("MODELXEID")));
    ui->lineEditSoKhung->setText(m_xe->SO_KHUNG.get().toString());
    ui->lineEditSoMay->setText(m_xe->SO_MAY.get().toString());
    ui->dateEditNgayMua->setDate(m_xe->NGAY_MUA.get().toDate());
    ui->comboBoxNoiMuaXe->setCurrentIndex(
        Common::findIndex(m_noiMua, m_xe->NOIMUAXEID.get(), QStringLiteral("NOIMUAXEID")));
    ui->lineEditNamSx->setText(m_xe->NAM_SX.get().toString());
    ui->lineEditKieuDongCo->setText(m_xe->DONG_CO.get().toString());
    ui->lineEditTenLienLac->setText(m_xe->NGUOI_LIEN_HE.get().toString());
    ui->lineEditChucVu->setText(m_xe->CHUCVU_NGUOILIENHE.get().toString());
    ui->lineEditDienThoai->setText(m_xe->DT_NGUOILIENHE.get().toString());
}

DV_XeSuaChua::~DV_XeSuaChua()
{
    // These three have no Qt parent; the models are children of the dialog and are freed with it.
    delete m_khachHang;
    delete m_xe;
    delete ui;
}

void DV_XeSuaChua::ghiTuForm()
{
    m_xe->BIEN_SO = ui->lineEditBienSoKh->text().trimmed();
    m_xe->MODELXEID = cotChon(ui->comboBoxLoaiXe, m_modelXe);
    m_xe->SO_KHUNG = ui->lineEditSoKhung->text().trimmed();
    m_xe->SO_MAY = ui->lineEditSoMay->text();
    m_xe->NGAY_MUA = ui->dateEditNgayMua->nullDate();
    m_xe->NOIMUAXEID = cotChon(ui->comboBoxNoiMuaXe, m_noiMua);
    m_xe->NAM_SX = ui->lineEditNamSx->text();
    m_xe->DONG_CO = ui->lineEditKieuDongCo->text();
    // A code of spaces alone trims to empty and is stored as NULL.
    m_xe->KHID = hoacNull(ui->lineEditMaKh->text().trimmed());
    m_xe->NGUOI_LIEN_HE = ui->lineEditTenLienLac->text();
    m_xe->CHUCVU_NGUOILIENHE = ui->lineEditChucVu->text();
    m_xe->DT_NGUOILIENHE = ui->lineEditDienThoai->text();
}

bool DV_XeSuaChua::luu()
{
    if (m_loiTai)
        return false;
    if (ui->lineEditBienSoKh->text().trimmed().isEmpty()) {
        hopChu(this, QMessageBox::Warning, QStringLiteral("Lỗi"), CHU_MA_TRONG, QMessageBox::Ok);
        return false;
    }
    ghiTuForm();
    if (m_coXe) {
        // The plate box is read-only for a stored vehicle, so BIEN_SO is also the key of the row
        // to update.
        if (m_xe->update(m_xe->BIEN_SO.get().toString()))
            return true;
        hopChu(this, QMessageBox::Warning, QStringLiteral("Lỗi cập nhật"),
               chuLoi(QStringLiteral("Chúng tôi không thể cập nhật thông tin xe sửa chữa "), m_xe->thongBaoLoi),
               QMessageBox::Ok);
        return false;
    }
    if (m_xe->insert())
        return true;
    hopChu(this, QMessageBox::Warning, QStringLiteral("Lỗi thêm mơi"),
           chuLoi(QStringLiteral("Chúng tôi không thể thêm mới thông tin xe sửa chữa "), m_xe->thongBaoLoi),
           QMessageBox::Ok);
    return false;
}

void DV_XeSuaChua::on_buttonBox_accepted()
{
    if (luu())
        accept();
}

void DV_XeSuaChua::on_toolButtonTimKH_clicked()
{
    auto *d = new TimKhachHang(nullptr);
    d->setAttribute(Qt::WA_DeleteOnClose);
    connect(d, QOverload<QVariant>::of(&BaseFind::sendData), this, &DV_XeSuaChua::loadMaKhachHang);
    d->exec();
}

// A failed look-up returns before any box is written, so the customer shown before stays. A
// successful one puts the customer's phone into the contact phone box, which ghiTuForm saves with
// the vehicle.
void DV_XeSuaChua::loadMaKhachHang(QVariant khid)
{
    m_khachHang->KHID = khid;
    if (!m_khachHang->loadByKhid(khid.toString())) {
        hopChu(this, QMessageBox::Warning, QStringLiteral("Lỗi load thông tin"),
               chuLoi(QStringLiteral("Chúng tôi không thể load thông tin khách hàng "), m_khachHang->thongBaoLoi),
               QMessageBox::Ok);
        return;
    }
    ui->lineEditMaKh->setText(khid.toString());
    ui->lineEditTenKh->setText(m_khachHang->TEN.get().toString());
    ui->lineEditDiaChiKh->setText(m_khachHang->diaChiDayDu());
    ui->lineEditDienThoai->setText(m_khachHang->DIEN_THOAI.get().toString());
    ui->lineEditFaxKh->setText(m_khachHang->FAX.get().toString());
    ui->lineEditMstKh->setText(m_khachHang->MST.get().toString());
    ui->lineEditEmailKh->setText(m_khachHang->MAIL.get().toString());
}

// Nothing is passed on to QDialog::keyPressEvent, which would reject the dialog on Esc and press
// the default button on Enter.
void DV_XeSuaChua::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Find) && ui->lineEditMaKh->hasFocus())
        on_toolButtonTimKH_clicked();
}
