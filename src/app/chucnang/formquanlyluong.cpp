/*
 * Shows the payslips of one pay period and department and runs the work on them: computing missing
 * ones, recomputing, deleting, importing bonuses, printing and exporting. The two combo boxes
 * choose what napDanhSach reads into m_ds, and a hook on that read refreshes the totals, so code
 * that changes payslips only needs to have the list read again. The view shows m_ds through
 * m_proxy, so its indexes are mapped back before a row is used. The shared m_phieu does the work
 * and leaves its error text in loi, while long jobs share one progress bar that m_henAn hides
 * afterwards.
 */
#include "formquanlyluong.h"
#include "baoloi.h"
#include "ui_formquanlyluong.h"

#include "common.h"
#include "cotluoi.h"
#include "customproxymodel.h"
#include "dialogchitietluongnhanvien.h"
#include "formchitieutrongky.h"
#include "mocuaso.h"
#include "quanlyluong.h"
#include "thamso.h"
#include "tieudedong.h"
#include "tientrinh.h"
#include "mohinhsql.h"

#include <QBrush>
#include <QColor>
#include <QCursor>
#include <QDebug>
#include <QFileDialog>
#include <QHeaderView>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSqlQueryModel>
#include <QTimer>

FormQuanLyLuong::FormQuanLyLuong(QWidget *parent)
    : QWidget(parent), ui(new Ui::FormQuanLyLuong), m_ky(new MoHinhTruyVan), m_phongBan(new MoHinhTruyVan),
      m_ds(new MoHinhTruyVan), m_proxy(new CustomProxyModel(this))
{
    ui->setupUi(this);
    // The finished bar stays visible for five seconds. Being single-shot, the timer fires once for
    // each start.
    m_henAn.setSingleShot(true);
    m_henAn.setInterval(5000);
    connect(&m_henAn, &QTimer::timeout, this, &FormQuanLyLuong::resetProcessbar);
    ui->progressBar->hide();

    m_menu = new QMenu(this);
    QAction *tinhLaiA = m_menu->addAction(QStringLiteral("Tính lại"));
    QAction *xoaA = m_menu->addAction(QStringLiteral("Xóa"));
    QAction *xacNhanA = m_menu->addAction(QStringLiteral("In phiếu xác nhận"));
    m_menuCom = new QMenu(this);
    QAction *inComA = m_menuCom->addAction(QStringLiteral("In"));
    QAction *xuatComA = m_menuCom->addAction(QStringLiteral("Export Excel"));
    m_menuChiTietBh = new QMenu(this);
    QAction *inBhA = m_menuChiTietBh->addAction(QStringLiteral("In"));
    QAction *xuatBhA = m_menuChiTietBh->addAction(QStringLiteral("Export excel"));
    m_menuTraLuongTk = new QMenu(this);
    QAction *inTkA = m_menuTraLuongTk->addAction(QStringLiteral("In"));
    QAction *xuatTkA = m_menuTraLuongTk->addAction(QStringLiteral("Export"));
    datTieuDeDanhSach(ui->tableView);
    ui->tableView->verticalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->tableView->verticalHeader(), &QWidget::customContextMenuRequested, this,
            &FormQuanLyLuong::customMenuRequested);
    connect(tinhLaiA, &QAction::triggered, this, &FormQuanLyLuong::tinhLai);
    connect(xoaA, &QAction::triggered, this, &FormQuanLyLuong::xoaMotPhieuLuong);
    connect(xacNhanA, &QAction::triggered, this, &FormQuanLyLuong::inPhieuXacNhan);
    connect(inComA, &QAction::triggered, this, &FormQuanLyLuong::inDanhSachCom_triggered);
    connect(xuatComA, &QAction::triggered, this, &FormQuanLyLuong::exportExcelPC_triggered);
    connect(inBhA, &QAction::triggered, this, &FormQuanLyLuong::inChiTietBaoHiem);
    connect(xuatBhA, &QAction::triggered, this, &FormQuanLyLuong::exportChiTietBaoHiem);
    connect(inTkA, &QAction::triggered, this, &FormQuanLyLuong::inTraluongTk);
    connect(xuatTkA, &QAction::triggered, this, &FormQuanLyLuong::exportTraLuongTk);

    // The totals are those of the list, after every read of it (a combo, "Làm mới", a row's
    // recompute or delete, "Xóa DL", the read again after a lost connection).
    Common::datSauKhiDoc(m_ds, [this] { layTongLuong(phongBanId().toString()); });
    // Period and department are chosen first, and the list and its totals read once for them.
    {
        const QSignalBlocker imKy(ui->comboBoxKy), imPhongBan(ui->comboBoxPhongBan);
        Common::napDanhSachKy(ui->comboBoxKy, m_ky, Common::kyHienTai);
        Common::napTatCaPhongBan(ui->comboBoxPhongBan, m_phongBan);
    }
    napDanhSach();

    // The titles are built from the rate in force when the window opens and are not rebuilt here
    // later.
    const QStringList tieuDe = QuanLyLuong::tieuDeDanhSach(float(Common::thamSo.tyLeTncnTamTinh));
    QMap<int, QVariant> nen;
    for (int c = 0; c < tieuDe.size(); ++c) {
        const QString mau = QuanLyLuong::mauCot(c);
        // Columns for which mauCot gives no colour stay out of the map, so no background is set
        // for them.
        if (!mau.isEmpty())
            nen.insert(c, QBrush(QColor(mau)));
    }
    datTieuDeCot(m_ds, tieuDe, Qt::EditRole);
    datTieuDeCot(m_ds, nen, Qt::BackgroundRole);
    m_proxy->setIsAutoDetectNumber(false);
    m_proxy->mapText.insert(0, true);
    m_proxy->setSourceModel(m_ds);
    // Set before the model: the header takes the rows' measure once, as its sections come.
    datTatCaTheoNoiDung(ui->tableView->horizontalHeader());
    ui->tableView->setModel(m_proxy);
    ui->pushButton->hide();
    ui->pushButtonDSNhanPhieuGao->hide();
    ui->toolButton->hide();
    // A button with a menu opens it by itself, so these two need no slot to show it.
    ui->pushButtonChiTietBh->setMenu(m_menuChiTietBh);
    ui->pushButtonTraLuongQuaTK->setMenu(m_menuTraLuongTk);
}

FormQuanLyLuong::~FormQuanLyLuong()
{
    // The three query models have no parent and are deleted here. The proxy is a child of the form
    // and outlives its source for a moment.
    delete ui;
    delete m_ds;
    delete m_ky;
    delete m_phongBan;
}

int FormQuanLyLuong::kyId() const
{
    // Gives 0 when no period can be read, because toInt turns an empty value into 0.
    return Common::kyDangChon(ui->comboBoxKy, m_ky).toInt();
}

QVariant FormQuanLyLuong::phongBanId() const
{
    // Combo positions follow the rows of m_phongBan, whose column 1 holds the key. With five
    // departments, index 4 reads the last row, while index 5 or -1 takes the fallback.
    const int r = ui->comboBoxPhongBan->currentIndex();
    if (r < 0 || r >= m_phongBan->rowCount())
        return QString("");
    return m_phongBan->index(r, 1).data().toString();
}

QString FormQuanLyLuong::dienGiaiKy() const
{
    // Column 0 of the period's row is the text shown in titles and messages, as opposed to the key
    // that kyId returns.
    return Common::kyDangChon(ui->comboBoxKy, m_ky, 0).toString();
}

QString FormQuanLyLuong::nhanVienCuaDong() const
{
    // The row is mapped through the proxy, so the right employee is found even if the view orders
    // its rows differently. Without a current row the result is an empty string.
    const QModelIndex i = m_proxy->mapToSource(ui->tableView->currentIndex());
    return i.isValid() ? m_ds->index(i.row(), 0).data().toString() : QString();
}

void FormQuanLyLuong::napDanhSach()
{
    // The values are bound by position, period first and department second, and must keep the
    // order of the placeholders in sqlDanhSach.
    Common::docDanhSach(m_ds, QuanLyLuong::sqlDanhSach(), {kyId(), phongBanId()}, {}, this);
}

void FormQuanLyLuong::on_comboBoxKy_currentIndexChanged(int)
{
    napDanhSach();
}

void FormQuanLyLuong::on_comboBoxPhongBan_currentIndexChanged(int)
{
    napDanhSach();
}

void FormQuanLyLuong::layTongLuong(const QString &phongBanId)
{
    // The parameter hides the method of the same name here, so the totals use the department
    // handed in by the hook. The four boxes are written on every path; after a failure they get
    // the values of a fresh Tong.
    QuanLyLuong::Tong t;
    bool coDong = false;
    QString loi;
    // A list that could not be read shows no rows, and so no totals; its reason is shown already.
    if (!Common::daDocDanhSach(m_ds)) {
        t = QuanLyLuong::Tong();
    } else if (!QuanLyLuong::tongLuong(kyId(), phongBanId, &t, &coDong, &loi)) {
        qDebug() << "Loi" << loi;
        hopChu(nullptr, QMessageBox::Warning, QStringLiteral("Error"), chuLoi(QStringLiteral("Có lỗi bất ngờ: "), loi));
        t = QuanLyLuong::Tong();   // no figure of an earlier list stays beside this one
    }
    if (!coDong)
        qDebug() << "Khong co ket qua tra ve" << loi;
    // The totals are converted to double because that is what the spin boxes take.
    ui->spinBoxDuocLanh->setValue(double(t.duocLanh));
    ui->spinBoxLuongCoBan->setValue(double(t.luongCoBan));
    ui->spinBoxLuongThucTe->setValue(double(t.luongThucTe));
    ui->spinBoxLuongTG->setValue(double(t.luongThoiGian));
}

void FormQuanLyLuong::on_pushButtonLamMoi_clicked()
{
    Common::docLaiDanhSach(m_ds, this);
}

void FormQuanLyLuong::on_pushButtonTinhLaiLuong_clicked()
{
    const int ky = kyId();
    QVector<QuanLyLuong::ChamCongCanTinh> ds;
    QString loi;
    // Only the period is passed, so the run covers all departments, whichever one is selected.
    if (!QuanLyLuong::chuaTinhLuong(ky, &ds, &loi)) {
        hopChu(this, QMessageBox::Warning, QStringLiteral("Lỗi không thể thêm mới"),
               chuLoi(QStringLiteral("Không đọc được bảng chấm công của kỳ."), loi));
        return;
    }
    // Cancels the hiding left over from an earlier job, which could otherwise take the bar away in
    // the middle of this one.
    m_henAn.stop();
    ui->progressBar->show();
    ui->progressBar->setMaximum(ds.size());
    ui->progressBar->setValue(0);
    // Stays -1 unless tinhPhieuThieu reports a position in ds. A value of 3, for example, names
    // the fourth employee of the list in the message.
    int hong = -1;
    if (!QuanLyLuong::tinhPhieuThieu(&m_phieu, ds, ky, [this](int daLuu) { ui->progressBar->setValue(daLuu); }, &hong)) {
        qDebug() << m_phieu.loi;
        // No employee is named when the failure is not one employee's.
        const QString chu = hong < 0 ? QStringLiteral("Lỗi không thể thêm dữ liệu")
                                     : QStringLiteral("Lỗi không thể thêm dữ liệu cho nhân viên ") + ds.value(hong).hoVaTen;
        hopChu(this, QMessageBox::Warning, QStringLiteral("Lỗi không thể thêm mới"), chuLoi(chu, m_phieu.loi));
    }
    ketThucTienTrinh();
}

void FormQuanLyLuong::ketThucTienTrinh()
{
    // Called after success and failure alike; starting a timer that is already running begins the
    // five seconds again.
    m_henAn.start();
}

void FormQuanLyLuong::resetProcessbar()
{
    ui->progressBar->hide();
    ui->progressBar->setValue(0);
}

void FormQuanLyLuong::customMenuRequested(const QPoint &pos)
{
    // popup does not wait for a choice, so the clicked row is current before an action asks for
    // its employee.
    m_menu->popup(ui->tableView->viewport()->mapToGlobal(pos));
    ui->tableView->setCurrentIndex(ui->tableView->indexAt(pos));
}

void FormQuanLyLuong::tinhLai()
{
    const QString nv = nhanVienCuaDong();
    const int ky = kyId();
    QuanLyLuong::ChamCongCanTinh d;
    QString loi;
    // Without the employee's timesheet data there is nothing to compute from, so the stored
    // payslip is left alone and the reason goes to the debug log only.
    if (!QuanLyLuong::chamCongCua(nv, ky, &d, &loi)) {
        qDebug() << "Khong the lay thong tin nhan vien de tinh lai luong. Xin thu lai sau" << loi;
        return;
    }
    // The new payslip is computed first and replaces the stored one in one transaction.
    if (!QuanLyLuong::tinh(&m_phieu, d, ky) || !m_phieu.thayThe()) {
        qDebug() << m_phieu.loi;
        QMessageBox::warning(this, QStringLiteral("Loi"), QStringLiteral("Khong the them moi phieu luong."));
        return;
    }
    Common::docLaiDanhSach(m_ds, this);
}

void FormQuanLyLuong::xoaMotPhieuLuong()
{
    // Deletes without asking first, unlike the deletion of a whole list below.
    if (!m_phieu.xoaPhieuLuong(nhanVienCuaDong(), kyId())) {
        QMessageBox::critical(this, QStringLiteral("Lỗi khi xóa"),
                              QStringLiteral("Không thể xóa phiếu lúc này, xin thử lại sau.\n Nếu lỗi này xảy ra "
                                             "nhiều lần xin liên hệ với quản trị."));
        return;
    }
    // Reading the list again also brings the totals up to date through the hook set in the
    // constructor.
    Common::docLaiDanhSach(m_ds, this);
}

void FormQuanLyLuong::on_tableView_doubleClicked(const QModelIndex &index)
{
    // The signal carries an index of the proxy, while the code and the name are read from m_ds.
    const QModelIndex i = m_proxy->mapToSource(index);
    if (!i.isValid())
        return;
    auto *d = new DialogChiTietLuongNhanVien(m_ds->index(i.row(), 0).data().toString(), kyId(), this);
    // The dialog is deleted when it closes, so d is no longer valid once exec has returned.
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->setWindowTitle(QStringLiteral("Chi tiết lương ") + dienGiaiKy() + QStringLiteral(" của ")
                      + m_ds->index(i.row(), 1).data().toString());
    d->exec();
}

void FormQuanLyLuong::on_pushButtonDLTRongThangDLTRongThang_clicked()
{
    QMessageBox hoi;
    hoi.setText(QStringLiteral("Bạn có chắc xóa dữ liệu lương tháng này không?"));
    QPushButton *dongY = hoi.addButton(QStringLiteral("Đồng ý xóa!"), QMessageBox::YesRole);
    hoi.addButton(QStringLiteral("Không"), QMessageBox::NoRole);
    hoi.exec();
    // Compared by pointer because the buttons are custom ones; any other way of leaving the box
    // keeps the data.
    if (hoi.clickedButton() != dongY)
        return;
    QString loi;
    // Both the chosen period and the chosen department are passed, so the combo boxes decide what
    // is deleted. The cause of a failure is logged, and the message names only the period.
    if (!QuanLyLuong::xoaPhongBan(kyId(), phongBanId(), &loi)) {
        qDebug() << loi;
        hopChu(this, QMessageBox::Warning, QStringLiteral("Lỗi xóa dữ liệu"),
               QStringLiteral("Không thể xóa dữ liệu của kỳ ") + dienGiaiKy()
                   + QStringLiteral(" xin thử lại sau."));
        return;
    }
    Common::docLaiDanhSach(m_ds, this);
}

void FormQuanLyLuong::on_pushButtonChiTieu_clicked()
{
    MoCuaSo::cuaSoRieng<FormChiTieuTrongKy>(kyId(), nullptr);
}

QStringList FormQuanLyLuong::cotCuaDanhSach() const
{
    QStringList ds;
    // Collects the employee codes of the loaded rows in the order of m_ds, not in that of the
    // view.
    for (int r = 0; r < m_ds->rowCount(); ++r)
        ds << m_ds->index(r, 0).data().toString();
    return ds;
}

PhieuLuong::TienDo FormQuanLyLuong::tienDoThanh()
{
    // The callback holds a pointer to the bar, so it must not be kept beyond the life of the form.
    QProgressBar *thanh = ui->progressBar;
    return [thanh](int xong, int tong) {
        // A maximum of 0 would turn the bar into a busy indicator, so it is at least 1, and the
        // value is capped by it. A report of 3 out of 10 shows 3 of 10; 3 out of 0 shows 1 of 1.
        thanh->setMaximum(qMax(tong, 1));
        thanh->setValue(qMin(xong, qMax(tong, 1)));
        return true;
    };
}

void FormQuanLyLuong::on_toolButtonImportKK_clicked()
{
    QString tep;
    // Without a chosen file the bar is never shown and nothing is imported.
    if (!TienTrinh::chonTep(this, &tep))
        return;
    m_henAn.stop();
    ui->progressBar->show();
    ui->progressBar->setValue(0);
    const bool ok = m_phieu.ImportThuong(tep, kyId(), 34, tienDoThanh());
    ketThucTienTrinh();
    if (!ok)
        hopChu(this, QMessageBox::Warning, QStringLiteral("Import Thưởng"),
               QStringLiteral("Không nhập được thưởng, chưa có dòng nào được lưu.\n") + m_phieu.loi);
}

void FormQuanLyLuong::inPhieuXacNhan()
{
    m_phieu.inPhieuXacNhan(nhanVienCuaDong(), kyId());
}

void FormQuanLyLuong::on_pushButton_clicked()
{
    // One printer is chosen for the whole batch and handed to each confirmation through the same
    // object, which lives until the printing call returns.
    QPrinter mayIn(QPrinter::ScreenResolution);
    QPrintDialog hoi(&mayIn, this);
    if (hoi.exec() != QDialog::Accepted)
        return;
    qDebug() << mayIn.printerName();
    QuanLyLuong::inPhieuXacNhan(&m_phieu, cotCuaDanhSach(), kyId(), &mayIn);
}

void FormQuanLyLuong::on_toolButton_clicked()
{
    // The clicked signal carries no position, so the menu opens at the mouse pointer.
    m_menuCom->popup(QCursor::pos());
}

void FormQuanLyLuong::on_pushButtonInPhieuLuong_clicked()
{
    // This and the report slots below pass only the period, so the department combo does not
    // narrow what they print.
    m_phieu.inBangKeBaoHiem(kyId());
}

void FormQuanLyLuong::on_pushButtonBaoCaoKimChiLuong_clicked()
{
    m_phieu.inBaoCaoKiemChiLuong(kyId());
}

void FormQuanLyLuong::inChiTietBaoHiem()
{
    m_phieu.inChiTietBaoHiem(kyId());
}

void FormQuanLyLuong::inTraluongTk()
{
    m_phieu.inBaoCaoTraLuongQuaTK(kyId());
}

void FormQuanLyLuong::inDanhSachCom_triggered()
{
    m_phieu.inDanhSachCom(kyId());
}

void FormQuanLyLuong::on_pushButtonDSNhanPhieuGao_clicked()
{
    m_phieu.inDanhSachPhieuGao(kyId());
}

// Common frame of the Excel exports: asks for the file, shows the bar, runs xuat and starts the
// delayed hiding. xuat must return false on failure and leave the reason in m_phieu.loi, because
// the message is built from it.
void FormQuanLyLuong::xuatExcel(const QString &boLoc,
                                const std::function<bool(const QString &, const PhieuLuong::TienDo &)> &xuat)
{
    const QString tep = QFileDialog::getSaveFileName(this, QStringLiteral("Save File"), QStringLiteral("/"), boLoc);
    // An empty name means the dialog was cancelled.
    if (tep.isEmpty())
        return;
    m_henAn.stop();
    ui->progressBar->show();
    ui->progressBar->setValue(0);
    const bool ok = xuat(tep, tienDoThanh());
    ketThucTienTrinh();
    if (!ok)
        hopChu(this, QMessageBox::Warning, QStringLiteral("Export Excel"),
               QStringLiteral("Không ghi được tệp ") + tep + QStringLiteral("\n") + m_phieu.loi);
}

void FormQuanLyLuong::exportChiTietBaoHiem()
{
    const int ky = kyId();
    // Capturing this is sound because xuatExcel calls the function before it returns and does not
    // store it.
    xuatExcel(QStringLiteral("Excel (*.xlsx)"), [this, ky](const QString &tep, const PhieuLuong::TienDo &td) {
        return m_phieu.exportBaoHiem(ky, tep, td);
    });
}

void FormQuanLyLuong::exportTraLuongTk()
{
    const int ky = kyId();
    xuatExcel(QStringLiteral("Excel (*.xlsx)"), [this, ky](const QString &tep, const PhieuLuong::TienDo &td) {
        return m_phieu.exportTraLuongTk(ky, tep, td);
    });
}

void FormQuanLyLuong::on_pushButtonExportLuong_clicked()
{
    // The period is fixed before the file dialog opens, so the export uses the one selected at the
    // click.
    const int ky = kyId();
    xuatExcel(QStringLiteral("Excel (*.xlsx)"), [this, ky](const QString &tep, const PhieuLuong::TienDo &td) {
        return m_phieu.exportChiTietLuong(ky, tep, td);
    });
}

void FormQuanLyLuong::exportExcelPC_triggered()
{
    const int ky = kyId();
    // The period's text is taken along with its key, because this export also needs the
    // description.
    const QString dienGiai = dienGiaiKy();
    xuatExcel(QStringLiteral("Images (*.xlsx)"), [this, ky, dienGiai](const QString &tep, const PhieuLuong::TienDo &td) {
        return m_phieu.exportDanhSachCom(ky, tep, dienGiai, td);
    });
}
