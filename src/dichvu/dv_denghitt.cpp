/*
 * Edits one purchase request held by m_phieu, whose detail model reaches the grid through m_proxy.
 * Lines come in from the slip picker's signal and leave through the row menu; the update button
 * then writes header and lines with one call to luu. m_daTonTai decides whether that call adds or
 * updates, and daThem turns it on once the request is stored. m_napLoi blocks saving for good when
 * the requested key could not be loaded.
 */
#include "dv_denghitt.h"
#include "ui_dv_denghitt.h"

#include "chuoitab.h"
#include "common.h"
#include "customproxymodel.h"
#include "dv_chonphieudenghitt.h"
#include "giadong.h"
#include "luoidanhmuc.h"
#include "pkhdnthongthuong.h"
#include "cotluoi.h"

#include <QDebug>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QSqlTableModel>
#include <QUuid>

DV_DeNghiTT::DV_DeNghiTT(const QString &id, QWidget *parent)
    : QDialog(parent), ui(new Ui_DV_DeNghiTT), m_phieu(new PKHDNThongThuong)
{
    ui->setupUi(this);
    ChuoiTab::datChoPhieu(this);
    m_proxy = new CustomProxyModel(this);
    m_menu = new QMenu(this);
    m_menu->addAction(ui->actionXoa);
    QSqlTableModel *m = m_phieu->modelChiTiet();
    if (!id.isEmpty()) {
        if (GiaDong::napTheoKhoa(m_phieu, id)) {
            ui->lineEdit->setText(m_phieu->SOPHIEUID.get().toString());
            ui->dateEdit->setDate(m_phieu->NGAY_LAP.get().toDateTime().date());
            m_phieu->locChiTiet();
        } else {
            qDebug().noquote() << "Không thể load dữ liều phiếu đề nghị thông thường " + m_phieu->thongBaoLoi;
            // Nothing is stored under that key: saving would write over nothing.
            m_napLoi = true;
            ui->pushButtonUpdate->setEnabled(false);
        }
        // Also reached after a failed load: the form then looks like an existing request, with its
        // button disabled.
        ui->pushButtonUpdate->setText(QStringLiteral("Cập nhật"));
        ui->lineEdit->setEnabled(false);
        m_daTonTai = true;
    } else {
        // The key exists before anything is stored, 36 characters without the braces. The slip
        // number is shown only later, when daThem reads it from the stored request.
        m_phieu->PHKDNTTID = QUuid::createUuid().toString(QUuid::WithoutBraces);
        m_phieu->IS_HOAN_TAT = false;
        m_phieu->USERNAME = Common::currentUserName;
        ui->pushButtonUpdate->setText(QStringLiteral("Thêm mới"));
        ui->dateEdit->setDate(QDate::currentDate());
    }
    m_proxy->setIsAutoDetectNumber(false);
    m_proxy->setSourceModel(m);
    ui->tableView->setModel(m_proxy);
    anCotTuDanh(ui->tableView);
    // Captions go by the named column constants, while the width and hiding loops below use bare
    // numbers. A change in the detail model's column order has to be carried into both.
    const QList<QPair<int, QString>> tieuDe = {
        {PKHDNThongThuong::cSoPhieu, QStringLiteral("Số phiếu")},   {PKHDNThongThuong::cVtpt, QStringLiteral("Mã VTPT")},
        {PKHDNThongThuong::cTen, QStringLiteral("Tên VTPT")},       {PKHDNThongThuong::cDvt, QStringLiteral("Đơn vị tính")},
        {PKHDNThongThuong::cSoLuong, QStringLiteral("Số lượng")},   {PKHDNThongThuong::cTon, QStringLiteral("SL tồn")},
        {PKHDNThongThuong::cQuyCach, QStringLiteral("Quy cách")},   {PKHDNThongThuong::cKiemTra, QStringLiteral("Kiểm tra thu kho")}};
    for (const auto &t : tieuDe)
        m->setHeaderData(t.first, Qt::Horizontal, t.second);
    QHeaderView *h = ui->tableView->horizontalHeader();
    datCheDoCot(h, PKHDNThongThuong::cTen, QHeaderView::Stretch);
    for (int c : {1, 5, 7, 8, 9, 10, 11})
        datCheDoCot(h, c, QHeaderView::ResizeToContents);
    for (int c : {0, 2, 3, 4, 12, 13, 14, 15, 16, 17})
        ui->tableView->hideColumn(c);
    // The row menu hangs on the row headers. Without this policy Qt does not emit
    // customContextMenuRequested, and the slot connected below would not run.
    ui->tableView->verticalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->tableView->verticalHeader(), &QWidget::customContextMenuRequested, this,
            &DV_DeNghiTT::customMenuTableRequested);
}

DV_DeNghiTT::~DV_DeNghiTT()
{
    // The grid is a child of the dialog and is destroyed only after this body, so it lets go of
    // the proxy before m_phieu, the source of the detail model, is deleted.
    ui->tableView->setModel(nullptr);
    delete m_phieu;
    delete ui;
}

void DV_DeNghiTT::on_pushButton_clicked()
{
    // The picker runs modally, and each senData reaches nhanDuLieu while exec is still running, so
    // lines are added one by one. WA_DeleteOnClose destroys the picker when it is finished; d must
    // not be used after exec.
    auto *d = new DV_ChonPhieuDeNghiTT(nullptr);
    connect(d, &DV_ChonPhieuDeNghiTT::senData, this, &DV_DeNghiTT::nhanDuLieu);
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->exec();
}

bool DV_DeNghiTT::nhanDuLieu(QVariant vtpt, QVariant soPhieu, QVariant soLuong, double ton, QVariant ten,
                             QVariant dvt, bool laPhieuSC, QVariant idPhieu)
{
    // The result is of use to a direct caller only; when the picker's signal calls this slot, it
    // is dropped.
    return m_phieu->themVtpt(vtpt, soPhieu, soLuong, ton, ten, dvt, laPhieuSC, idPhieu);
}

void DV_DeNghiTT::on_pushButtonUpdate_clicked()
{
    // The button is already disabled after a failed load; this also stops a direct call of the
    // public slot.
    if (m_napLoi)
        return;
    // A save left unknown at a lost connection and found stored since: the request is that one, read again.
    nhanLuuTruoc({m_phieu->modelChiTiet()}, [this] {
        // The reload comes first because daThem shows the slip number held in m_phieu.
        m_phieu->load();
        if (!m_daTonTai)
            daThem();
    });
    // Set after the possible reload above, so the date saved is the one in the form, at midnight.
    m_phieu->NGAY_LAP = QDateTime(ui->dateEdit->date(), QTime(0, 0));
    // Only a new request must have lines; one already stored may be saved with its list emptied.
    if (!m_daTonTai && m_phieu->modelChiTiet()->rowCount() == 0) {
        QMessageBox::warning(this, QStringLiteral("Không có vật tư phụ"),
                             QStringLiteral("Bạn hãy kiểm tra lại danh sách vật tư phụ tùng đề nghị"), QMessageBox::Ok);
        return;
    }
    QString loi;
    bool loiDau = false;
    // On failure m_daTonTai stays as it was, so another press repeats the same kind of save,
    // adding or updating.
    if (!m_phieu->luu(m_daTonTai, &loi, &loiDau)) {
        GiaDong::baoLoiLuu(this, m_daTonTai, loiDau, loi);
        return;
    }
    daThem();
}

void DV_DeNghiTT::daThem()
{
    m_daTonTai = true;
    ui->pushButtonUpdate->setText(QStringLiteral("Cập nhật"));
    ui->lineEdit->setText(m_phieu->SOPHIEUID.get().toString());
    m_phieu->locChiTiet();
}

void DV_DeNghiTT::on_pushButtonIn_clicked()
{
    // Only the key is passed on, so edits still unsaved in the form are not handed to the
    // printout.
    PKHDNThongThuong::inPhieu(m_phieu->PHKDNTTID.get().toString());
}

void DV_DeNghiTT::customMenuTableRequested(QPoint pos)
{
    hienMenuDong(ui->tableView, m_menu, pos);
}

void DV_DeNghiTT::on_actionXoa_triggered()
{
    // The current cell belongs to the proxy, whose rows may be ordered or filtered differently, so
    // it is mapped back before the row is removed. With no current cell the index is invalid and
    // nothing happens.
    const QModelIndex o = m_proxy->mapToSource(ui->tableView->currentIndex());
    if (o.isValid())
        m_phieu->modelChiTiet()->removeRows(o.row(), 1);
}

void DV_DeNghiTT::keyPressEvent(QKeyEvent *event)
{
    // Ctrl+F finds nothing here; Esc and Enter do not close the request.
    event->accept();
}
