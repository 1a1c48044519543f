/*
 * Links brokers to the vehicle lines of a proposal. The upper flow goes from the broker list
 * through a proxy to the current row, which dongMoiGioi turns back into a row of the source model.
 * Adding and removing work directly on the proposal's own commission model, so those changes
 * outlive the dialog however it is closed; accepting only reports the current broker by signal.
 */
#include "kd_hddngbchonnguoichihh.h"
#include "ui_kd_hddngbchonnguoichihh.h"

#include "customproxymodel.h"
#include "danhsachmoigioi.h"
#include "hddngb.h"
#include "hoahongchomoigioi.h"
#include "kd_capnhatupdatemoigioi.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlRecord>
#include <QSqlRelationalTableModel>
#include <QStandardItemModel>

KD_HDDNGBChonNguoiChiHH::KD_HDDNGBChonNguoiChiHH(HDDNGB *hddngb, QWidget *parent)
    : QDialog(parent), ui(new Ui::KD_HDDNGBChonNguoiChiHH), m_hddngb(hddngb), m_moiGioi(new DanhSachMoiGioi(this)),
      m_proxy(new CustomProxyModel(this))
{
    ui->setupUi(this);
    if (!m_moiGioi->select())
        qDebug() << "KD_HDDNGBChonNguoiChiHH" << m_moiGioi->lastError().text();
    const QStringList tieuDe{tr("Mã"),        tr("Tên người nhận"), tr("Địa chỉ"), tr("Điện thoại"),
                             tr("Số CMND"),   tr("Nơi cấp"),        tr("Ngày cấp")};
    for (int c = 0; c < tieuDe.size(); ++c)
        m_moiGioi->setHeaderData(c, Qt::Horizontal, tieuDe.at(c));
    DanhSachMoiGioi::datTieuDeChi(m_moiGioi);

    for (int c : {0, 3, 4})
        m_proxy->mapText.insert(c, true);
    m_proxy->setSourceModel(m_moiGioi);
    ui->tableViewMoiGioi->setModel(m_proxy);

    // The combo shows the proposal's display rows directly, without a proxy, so its index is also
    // the row that on_toolButtonAdd_clicked reads the model code from.
    ui->comboBox->setModel(m_hddngb->modelHienThi);
    ui->comboBox->setModelColumn(1);
    ui->tableView->setModel(m_hddngb->modelHoaHong);
    ui->tableView->hideColumn(m_hddngb->modelHoaHong->fieldIndex(QStringLiteral("HDDNGBHH_ID")));
}

KD_HDDNGBChonNguoiChiHH::~KD_HDDNGBChonNguoiChiHH() = default;

// The view's row belongs to the proxy and may differ from the source row that record() needs.
// Without a current row the result is -1.
int KD_HDDNGBChonNguoiChiHH::dongMoiGioi() const
{
    return m_proxy->mapToSource(ui->tableViewMoiGioi->currentIndex()).row();
}

void KD_HDDNGBChonNguoiChiHH::on_pushButton_clicked()
{
    m_moiGioi->timTheoTen(ui->lineEditTen->text());
}

void KD_HDDNGBChonNguoiChiHH::on_buttonBox_accepted()
{
    const QSqlRecord r = m_moiGioi->record(dongMoiGioi());
    HoaHongChoMoiGioi moiGioi;
    moiGioi.DIA_CHI.set(r.value(QStringLiteral("DIA_CHI")).toString());
    moiGioi.TEN.set(r.value(QStringLiteral("TEN")).toString());
    moiGioi.TEL.set(r.value(QStringLiteral("TEL")).toString());
    moiGioi.SO_CMND.set(r.value(QStringLiteral("SO_CMND")).toString());
    moiGioi.HOAHONGCHOMOIGIOIID.set(r.value(QStringLiteral("HOAHONGCHOMOIGIOIID")).toString());
    // Emitted while the dialog is still open, with a local object; a receiver that needs the
    // broker later must copy it.
    emit nguoiDuocChon(moiGioi);
    accept();
}

void KD_HDDNGBChonNguoiChiHH::on_toolButtonAdd_clicked()
{
    const int xe = ui->comboBox->currentIndex();
    // Without a chosen vehicle or broker an empty value is passed on; themHoaHong reports a
    // failure by a negative result, which is logged.
    const QString modelXe = xe >= 0 ? m_hddngb->modelHienThi->index(xe, 1).data().toString() : QString();
    const int r = dongMoiGioi();
    const QSqlRecord moiGioi = r >= 0 ? m_moiGioi->record(r) : QSqlRecord();
    if (DanhSachMoiGioi::themHoaHong(m_hddngb->modelHoaHong, moiGioi, m_hddngb->DENGHIGIABANID.get().toString(),
                                     modelXe)
        < 0)
        qDebug() << m_hddngb->modelHoaHong->lastError().text();
}

void KD_HDDNGBChonNguoiChiHH::on_toolButtonRemove_clicked()
{
    const int r = ui->tableView->currentIndex().row();
    if (r >= 0)
        m_hddngb->modelHoaHong->removeRows(r, 1);
}

void KD_HDDNGBChonNguoiChiHH::on_toolButtonThemMoiGioi_clicked()
{
    auto *d = new KD_CapNhatUpdateMoiGioi(this);
    // The window deletes itself on closing, so there is no delete here. exec() waits for it, and
    // the list read afterwards can include the new broker.
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->exec();
    m_moiGioi->select();
}
