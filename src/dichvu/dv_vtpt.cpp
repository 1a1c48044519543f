/*
 * Creates or edits one part through a Vtpt record. The constructor fills the unit and group
 * combos, then starts an empty record or loads the stored one and shows it with hienThi. Saving
 * goes the other way: layTuWidget copies the widgets into the record, which is then written
 * together with the storage location for the warehouse in Common::thamSo. m_moi, fixed at opening,
 * chooses between adding and updating.
 */
#include "dv_vtpt.h"
#include "giuluachon.h"
#include "ui_dv_vtpt.h"

#include "baoloi.h"
#include "common.h"
#include "kd_danhmuc.h"
#include "mocuaso.h"
#include "vtpt.h"
#include "mohinhsql.h"

#include <QDebug>
#include <QMessageBox>
#include <QSqlError>
#include <QSqlRecord>
#include <QSqlTableModel>

namespace {
// The model belongs to parent. A failed select is only logged and the caller still gets the model,
// so its combo is then empty.
QSqlTableModel *bangDocMot(QObject *parent, const QString &table)
{
    auto *m = new MoHinhBang(parent, QSqlDatabase::database());
    m->setTable(table);
    m->setEditStrategy(QSqlTableModel::OnManualSubmit);
    if (!m->select())
        qWarning() << "DV_Vtpt:" << table << m->lastError().text();
    return m;
}

// Columns a and b of the combo's current row, null without one.
void layCot(const QSqlTableModel *m, int row, int a, int b, QVariant *va, QVariant *vb)
{
    // A combo without a selection has index -1, which is no row; both values then become null, so
    // the record does not keep an old group or unit.
    if (row < 0 || row >= m->rowCount()) {
        *va = QVariant();
        *vb = QVariant();
        return;
    }
    const QSqlRecord r = m->record(row);
    *va = r.value(a);
    *vb = r.value(b);
}
} // namespace

DV_Vtpt::DV_Vtpt(const QString &vtptId, QWidget *parent)
    : QDialog(parent), ui(new Ui::DV_Vtpt), m_vtpt(new Vtpt), m_moi(vtptId.isEmpty())
{
    ui->setupUi(this);
    m_dvt = bangDocMot(this, QStringLiteral("DVT"));
    m_nhom = bangDocMot(this, QStringLiteral("DC_NHOM_DANH_MUC"));
    ui->comboBoxDonViTInh->setModel(m_dvt);
    ui->comboBoxDonViTInh->setModelColumn(1);
    ui->comboBoxNhom->setModel(m_nhom);
    ui->comboBoxNhom->setModelColumn(2);

    if (m_moi) {
        m_vtpt->SU_DUNG = true;
        return;
    }
    m_vtpt->VTPTID = vtptId;
    if (m_vtpt->loadTheoKho(vtptId)) {
        ui->lineEditMaVt->setText(vtptId);
        hienThi();
        return;
    }
    // The flag is needed beside the disabled button, as the save slot checks it before doing
    // anything.
    m_loiTai = true;
    ui->pushButton->setEnabled(false);
    hopChu(this, QMessageBox::Warning, QStringLiteral("Lỗi lấy thông tin"),
           QStringLiteral("Không thể lấy thông tin của mã vtpt này ") + vtptId, QMessageBox::Ok);
}

// Defined here, where Ui::DV_Vtpt and Vtpt are complete types: the unique_ptr members cannot
// delete the header's forward declarations.
DV_Vtpt::~DV_Vtpt() = default;

void DV_Vtpt::hienThi()
{
    const Vtpt &v = *m_vtpt;
    ui->comboBoxNhom->setCurrentIndex(Common::findIndex(m_nhom, v.NHOMDMPTID.get(), QStringLiteral("NHOMDMPTID")));
    ui->lineEditTenVtpt->setText(v.TEN_VTPT.get().toString());
    ui->spinBoxGiaBan->setValue(v.DON_GIA_BAN.get().toDouble());
    ui->spinBoxGiaBanDL->setValue(v.DON_GIA_DL.get().toDouble());
    ui->comboBoxDonViTInh->setCurrentIndex(Common::findIndex(m_dvt, v.DVTID.get(), QStringLiteral("DVTID")));
    ui->doubleSpinBoxVat->setValue(v.VAT.get().toDouble());
    ui->lineEditViTriKho->setText(m_vtpt->getViTriKho());
    ui->lineEditNguonGoc->setText(v.NGUON_GOC.get().toString());
    ui->doubleSpinBoxSLToiTHieu->setValue(v.SL_TON_TT.get().toDouble());
    ui->doubleSpinBoxSLCanDh->setValue(v.SL_CAN_DH.get().toDouble());
    ui->lineEditGhiCHu->setText(v.GHI_CHU.get().toString());
}

// The code and the storage location are not copied here; on_pushButton_clicked hands them to the
// record's save calls. Key and name of the group come from one row (columns 0 and 2), as do those
// of the unit (0 and 1), so each pair agrees.
void DV_Vtpt::layTuWidget()
{
    Vtpt &v = *m_vtpt;
    QVariant a, b;
    layCot(m_nhom, ui->comboBoxNhom->currentIndex(), 0, 2, &a, &b);
    v.NHOMDMPTID = a;
    v.TEN_NHOM_DM = b;
    v.TEN_VTPT = ui->lineEditTenVtpt->text();
    v.DON_GIA_BAN = ui->spinBoxGiaBan->value();
    v.DON_GIA_DL = ui->spinBoxGiaBanDL->value();
    layCot(m_dvt, ui->comboBoxDonViTInh->currentIndex(), 0, 1, &a, &b);
    v.DVTID = a;
    v.TEN_DVT = b;
    v.VAT = ui->doubleSpinBoxVat->value();
    v.NGUON_GOC = ui->lineEditNguonGoc->text();
    v.SL_TON_TT = ui->doubleSpinBoxSLToiTHieu->value();
    v.SL_CAN_DH = ui->doubleSpinBoxSLCanDh->value();
    v.GHI_CHU = ui->lineEditGhiCHu->text();
}

// The code box stays as it is, and the group and unit combos keep their choice for the next good.
void DV_Vtpt::xoaONhap()
{
    ui->lineEditTenVtpt->clear();
    ui->lineEditGhiCHu->clear();
    ui->lineEditViTriKho->clear();
    ui->lineEdit_Nhom->clear();
    ui->lineEditNguonGoc->clear();
    ui->doubleSpinBoxSLCanDh->setValue(0);
    ui->doubleSpinBoxSLToiTHieu->setValue(0);
    ui->spinBoxGiaBan->setValue(0);
    ui->spinBoxGiaBanDL->setValue(0);
    ui->doubleSpinBoxVat->setValue(0);
}

void DV_Vtpt::on_pushButton_clicked()
{
    if (m_loiTai)
        return;
    // A new good needs a name: its code box shows the previous good's code after a save.
    const bool thieu = m_moi ? ui->lineEditTenVtpt->text().trimmed().isEmpty()
                             : ui->lineEditMaVt->text().trimmed().isEmpty() && ui->lineEditTenVtpt->text().isEmpty();
    // A stored good is refused only when both boxes are empty: with a code and no name it passes.
    // A new good named with spaces alone is refused, as the trimmed text is empty.
    if (thieu) {
        QMessageBox::warning(this, QStringLiteral("Chưa điền đủ thông tin"),
                             QStringLiteral("Chưa điền thông tin mã hang hoặc tên hàng "));
        return;
    }
    if (!MoHinhKetNoi::truocKhiDocForm(this))
        return;
    layTuWidget();
    const QString kho = Common::thamSo.khoHienTai.get().toString();
    const QString viTri = ui->lineEditViTriKho->text();
    QString loi;
    if (!m_moi) {
        if (!m_vtpt->capNhatVoiViTri(ui->lineEditMaVt->text(), viTri, kho, &loi)) {
            baoLoi(this, QStringLiteral("Lỗi cập nhật hàng hóa"), QStringLiteral("Lỗi cập nhật hàng hóa ") + loi);
            return;
        }
        QMessageBox::information(this, QStringLiteral("Thông báo"), QStringLiteral("Đã update"));
        return;
    }
    if (!m_vtpt->themMoiVoiViTri(viTri, kho, &loi)) {
        baoLoi(this, QStringLiteral("Lỗi thêm hàng hóa"), QStringLiteral("Không thể hàng hóa ") + loi);
        return;
    }
    // The code is read back from the record after the insert. m_moi stays true, so the next click
    // adds another good and does not change this one.
    ui->lineEditMaVt->setText(m_vtpt->VTPTID.get().toString());
    xoaONhap();
    QMessageBox::information(this, QStringLiteral("Thông báo"), QStringLiteral("Đã lưu"));
}

void DV_Vtpt::on_toolButton_clicked()
{
    // The unit combo keeps its rows: a unit added here is offered from the next opening.
    MoCuaSo::hopThoai<KD_Dvt>(this);
}
