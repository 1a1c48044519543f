/*
 * Shows the timesheets of one department in one period and runs the work on them: creating missing
 * ones, Excel import and export, deleting, printing and opening the details. The period box leads
 * to chonKy and the department box to napDanhSach; both end in chayDanhSach, which binds the two
 * ids to one prepared statement, hands the result to m_danhSach and sizes the columns. The view
 * reads m_danhSach through m_proxy, so its rows are mapped back before use. m_chamCong does the
 * calculations and follows the period box through setKyid. Long runs share the progress bar, which
 * m_henAn hides afterwards.
 */
#include "formchamcong.h"
#include "bansao.h"
#include "baoloi.h"
#include "ui_formchamcong.h"

#include "chamcong.h"
#include "common.h"
#include "config_sqlconnect.h"
#include "constants.h"
#include "dialogchitietchamcongnv.h"
#include "dialogxemngaynghiconlai.h"
#include "mocuaso.h"
#include "qconditionaldecoration.h"
#include "qconditionaldecorationproxymodel.h"
#include "mohinhsql.h"
#include "cotluoi.h"

#include <QDebug>
#include <QFileDialog>
#include <QHash>
#include <QHeaderView>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSqlError>
#include <QSqlQueryModel>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QVector>

namespace {

// Header texts by column: the 27 entries follow the select list of kDanhSachChamCong one for one,
// so a column added to one must be added to the other at the same place.
const char *const kTieuDe[] = {
    "TT", "Mã NV", "Họ và tên nhân viên", "Chức vụ", "Số ngày hưởng cơm", "Tổng ngày tính công",
    "Số ngày công", "Lễ/tết", "Phép", "Nghỉ bù", "Công tác", "Chế độ", "Nghỉ ốm", "CD Bảo hiểm",
    "Việc riêng", "Không phép", "Làm thêm", "Tổng SN không hưởng công", "NG thường", "NG chủ nhật",
    "NG Lễ", "NG Tổng", "NG Chịu Thuế", "TNB Thường", "TNB Chủ Nhật", "TNB Lễ", "Số ngày quy định"};

// Column positions matter elsewhere: 0 is DA_CHAM, which drives the decoration and the row lock,
// and 1 is the employee id used for deleting. The two placeholders are bound by position, so :kyid
// has to stay before :phongbanid.
const QString kDanhSachChamCong = QStringLiteral(
    "select DA_CHAM,CHAMCONG.NHANVIENID,HO_VA_TEN,TEN_CHUC_VU,SO_NGAY_LAM_VIEC_HUONG_COM_TRUA,"
    "TONG_SO_NGAY_CONG,NGAY_CONG,SO_NGAY_LE_TET,SO_NGAY_NGHI_PHEP,SO_NGAY_NGHI_BU,SO_NGAY_CONG_TAC,"
    "SO_NGAY_CHE_DO,NGHI_OM,HUONG_CHE_DO_BH,VIEC_RIENG,KHONG_PHEP,LAM_THEM_NEU_NGHI_BU,"
    "TONG_NGAY_KHONG_HUONG_CONG,NGOAI_GIO_NGAY_THUONG,NGOAI_GIO_CHU_NHAT,NGOAI_GIO_LE,TONG_NGOAI_GIO,"
    "NG_CHIUTHUE,TRUC_NOI_BO_NGAY_THUONG,TRUC_NOI_BO_CHU_NHAT,TRUC_NOI_BO_LE,SO_NGAY_QUY_DINH "
    "from CHAMCONG left join NHAN_VIEN on NHAN_VIEN.NHANVIENID = CHAMCONG.NHANVIENID "
    "left join PHONG_BAN on PHONG_BAN.PHONGBANID = NHAN_VIEN.PHONGBANID "
    "left join CHUC_VU on CHUC_VU.CHUCVUID = NHAN_VIEN.CHUCVUID "
    "where KYID = :kyid and PHONG_BAN.PHONGBANID = :phongbanid");

// Rows measured besides the header when the columns are sized.
const int kDongDoRong = 30;

} // namespace

// The list's delegate. While the columns are sized (doRongCot) it measures the cells of one
// column with the same text once, and reads the first rows row by row: the view asks a column
// at a time, and every row change moves the query.
class FormChamCong::DelegateCot : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The sizing starts: the texts of the first soDong rows of m.
    void batDoRong(const QAbstractItemModel *m, int soDong)
    {
        // A list shorter than soDong limits the copy: 12 rows with soDong 30 give 12. The model is
        // read here once, row by row, and sizeHint then takes the texts from m_chu. Row and column
        // numbers must mean the same in m and in the model the view shows.
        const int dong = qMin(soDong, m->rowCount()), cot = m->columnCount();
        m_chu = QVector<QVector<QString>>(dong, QVector<QString>(cot));
        for (int r = 0; r < dong; ++r)
            for (int c = 0; c < cot; ++c)
                m_chu[r][c] = m->index(r, c).data().toString();
        m_daDo = QVector<QHash<QString, QSize>>(cot);
        m_dangDo = true;
    }

    // Ends the sizing: sizeHint goes back to the base class, and the texts and sizes are dropped
    // because the next load brings others.
    void tatDoRong()
    {
        m_dangDo = false;
        m_chu.clear();
        m_daDo.clear();
    }

    // Equal texts in a column are taken to have equal sizes. If rows 0 to 29 of a column hold the
    // same text, row 0 measures it and the other 29 get the stored size.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const int r = index.row(), c = index.column();
        if (!m_dangDo || c >= m_daDo.size())
            return QStyledItemDelegate::sizeHint(option, index);
        if (r >= m_chu.size())
            return doMotLan(option, index, index.data().toString());
        const auto it = m_daDo.at(c).constFind(m_chu.at(r).at(c));
        if (it != m_daDo.at(c).constEnd())
            return *it;
        // A new text: the row's new texts are measured together, while the query is on it.
        for (int k = 0; k < m_daDo.size(); ++k)
            doMotLan(option, index.sibling(r, k), m_chu.at(r).at(k));
        // Present by now: the loop measured each column of row r, including c.
        return m_daDo.at(c).value(m_chu.at(r).at(c));
    }

private:
    QSize doMotLan(const QStyleOptionViewItem &option, const QModelIndex &index, const QString &chu) const
    {
        QHash<QString, QSize> &daDo = m_daDo[index.column()];
        const auto it = daDo.constFind(chu);
        if (it != daDo.constEnd())
            return *it;
        // Needs the base class name: a plain sizeHint call would come back to the override and
        // recurse.
        const QSize kichThuoc = QStyledItemDelegate::sizeHint(option, index);
        daDo.insert(chu, kichThuoc);
        return kichThuoc;
    }

    bool m_dangDo = false;
    QVector<QVector<QString>> m_chu;
    mutable QVector<QHash<QString, QSize>> m_daDo;
};

FormChamCong::FormChamCong(QWidget *parent)
    : QWidget(parent), ui(new Ui::FormChamCong), m_homNay(QDate::currentDate())
{
    ui->setupUi(this);
    // The bar stays visible for 5 seconds after a run ends. Starting the timer again restarts the
    // wait.
    m_henAn.setSingleShot(true);
    m_henAn.setInterval(5000);
    connect(&m_henAn, &QTimer::timeout, this, &FormChamCong::resetProcessbar);
    connect(ui->checkBoxTheoPhong, &QCheckBox::toggled, ui->comboBoxPhongBan, &QWidget::setEnabled);
    connect(ui->checkBox, &QCheckBox::toggled, ui->doubleSpinBoxNgayCongQuiDinh, &QWidget::setEnabled);
    m_ky = new MoHinhTruyVan(this);
    m_xoa = new QAction(QStringLiteral("Xóa"), this);
    m_danhSach = new MoHinhTruyVan(this);
    ui->tableViewdanhSach->verticalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    ui->doubleSpinBoxNgayCongQuiDinh->setEnabled(false);

    m_chamCong = new ChamCong(Common::kyHienTai);
    m_query.setForwardOnly(true);
    quyenXemTinhLuong = Common::timQuyen(QUYEN_XEM_TINH_LUONG);
    {
        // Filled with its signals held: the fill would report row 0 and then the preselected
        // row, and only the last one counts.
        const QSignalBlocker chan(ui->comboBoxKy);
        Common::napDanhSachKy(ui->comboBoxKy, m_ky, Common::kyHienTai);
    }
    const int hangKy = ui->comboBoxKy->currentIndex();
    if (hangKy >= 0) {
        // The current period, on which m_chamCong was just built.
        chonKy(hangKy, kyChon(hangKy) != m_chamCong->kyid());
    } else if (m_ky->rowCount() > 0) {
        chonKy(0, true);
    }
    // The period change leaves the list empty without asking the server; the first department
    // loads it.
    m_coPhongBan = true;
    Common::themPBTheoQuyen(ui->comboBoxPhongBan, 0);
    if (ui->comboBoxPhongBan->currentIndex() < 0)
        napDanhSach(ui->comboBoxKy->currentIndex());   // no department: the list's empty columns

    ui->pushButtonXemNgayNghi->setEnabled(Common::timQuyen(QUYEN_XEM_NP_CON_LAI));
    // The two lists are printed by the payroll library.
    ui->pushButtonInDanhSachGao->setVisible(quyenXemTinhLuong);
    ui->pushButtonIndanHCOm->setVisible(quyenXemTinhLuong);
    // Set after the first load, because the model refuses headers for columns it does not have.
    for (int c = 0; c < int(sizeof kTieuDe / sizeof *kTieuDe); ++c)
        m_danhSach->setHeaderData(c, Qt::Horizontal, QString::fromUtf8(kTieuDe[c]), Qt::EditRole);
    ui->doubleSpinBoxNgayCongQuiDinh->setValue(m_chamCong->soNgayQuyDinh);

    connect(m_chamCong, &ChamCong::setMaxSoDong, ui->progressBar, &QProgressBar::setMaximum);
    connect(m_chamCong, &ChamCong::setViTriDangXuLy, ui->progressBar, &QProgressBar::setValue);
    connect(m_chamCong, &ChamCong::ketThucDongExcel, this, &FormChamCong::ketThucTienTrinh);

    m_menu = new QMenu(this);
    m_menu->addAction(m_xoa);
    connect(ui->tableViewdanhSach->verticalHeader(), &QWidget::customContextMenuRequested, this,
            &FormChamCong::customMenuRequestedBHXH);
    connect(m_xoa, &QAction::triggered, this, &FormChamCong::xoaCong);
    // The bar keeps its room while hidden, so showing it moves none of the buttons beside it.
    QSizePolicy giuCho = ui->progressBar->sizePolicy();
    giuCho.setRetainSizeWhenHidden(true);
    ui->progressBar->setSizePolicy(giuCho);
    ui->progressBar->hide();
    ui->dateEditTu->setDate(QDate::currentDate());
    ui->dateEditDen->setDate(QDate::currentDate());

    auto *trangTri = new QConditionalDecoration(0);
    trangTri->addCondition(1, 0, QStringLiteral("leds"), QStringLiteral("green (on)"));
    trangTri->addCondition(1, 1, QStringLiteral("leds"), QStringLiteral("yellow (on)"));
    trangTri->setDefaultDecoration(QStringLiteral("checked"), QStringLiteral("unchecked"));
    m_proxy = new QConditionalDecorationProxyModel(this);
    m_proxy->addDecoration(0, trangTri);
    m_proxy->setSourceModel(m_danhSach);
    m_delegate = new DelegateCot(ui->tableViewdanhSach);
    ui->tableViewdanhSach->setItemDelegate(m_delegate);
    ui->tableViewdanhSach->setModel(m_proxy);
    ui->tableViewdanhSach->horizontalHeader()->setStretchLastSection(false);
    // Sized to the contents at each load (doRongCot), then left to the user: a pass over every
    // cell of a large department at every layout is what made the list slow.
    ui->tableViewdanhSach->horizontalHeader()->setResizeContentsPrecision(kDongDoRong);
    ui->tableViewdanhSach->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);

    ui->pushButtonXoaDuLieuChamCong->setVisible(quyenXemTinhLuong);
    thangKy = Common::kyHienTai_thang;
    namKy = Common::kyHienTai_nam;
    m_xoa->setEnabled(choPhepSua());
    for (QWidget *w : std::initializer_list<QWidget *>{ui->dateEditTu, ui->dateEditDen, ui->labelTu, ui->labelDen,
                                                       ui->checkBoxNghiTheoTBiTheoTB, ui->pushButtonSetKyHieu})
        w->hide();
}

FormChamCong::~FormChamCong()
{
    delete ui;
    delete m_chamCong;
}

QString FormChamCong::cauLenhDanhSach()
{
    return kDanhSachChamCong;
}

// Replaces the day choPhepSua checks against. The constructor sets it to the date the form was
// built, and it does not move on by itself.
void FormChamCong::setHomNay(const QDate &ngay)
{
    m_homNay = ngay;
}

// Users with the payroll right may edit without a deadline; others until the day after the 28th of
// the period's month, that day included. For March that is the 29th, for February of a common year
// 1 March. A month or year that makes no valid date refuses the edit.
bool FormChamCong::choPhepSua() const
{
    if (quyenXemTinhLuong)
        return true;
    const QDate hanCuoi = QDate(namKy, thangKy, 28).addDays(1);
    return hanCuoi.isValid() && m_homNay <= hanCuoi;
}

// Translates a row of the period box into the period id in column 1; a row outside the list gives
// 0.
int FormChamCong::kyChon(int hangKy) const
{
    if (hangKy < 0 || hangKy >= m_ky->rowCount())
        return 0;
    return m_ky->index(hangKy, 1).data().toInt();
}

int FormChamCong::phongBanChon() const
{
    return ui->comboBoxPhongBan->currentData(Qt::UserRole).toInt();
}

void FormChamCong::napDanhSach(int hangKy)
{
    // False until the constructor is about to fill the department box, so the chonKy call made
    // there sets the period without running the query.
    if (!m_coPhongBan)
        return;
    m_giaTriDs = {kyChon(hangKy), phongBanChon()};
    chayDanhSach();
}

void FormChamCong::chayDanhSach()
{
    // Prepared once (again after the connection was opened anew); each load binds its two ids.
    bool ok = m_daChuanBi || (m_daChuanBi = m_dsQuery.prepare(kDanhSachChamCong));
    if (ok) {
        // Position 0 is the period and 1 the department, in the order napDanhSach stores them.
        for (int i = 0; i < m_giaTriDs.size(); ++i)
            m_dsQuery.bindValue(i, m_giaTriDs.at(i));
        ok = m_dsQuery.exec();
    }
    if (!ok) {
        // Makes the next load prepare the statement again instead of relying on one that just
        // failed.
        m_daChuanBi = false;
        // No rows of an earlier read stay on show; lost with a connection that stays closed, the
        // list is read at the next opening.
        if (!MoHinhKetNoi::docKhiMo(m_danhSach, QLatin1String(QSqlDatabase::defaultConnection), kDanhSachChamCong, m_giaTriDs))
            m_danhSach->setQuery(QSqlQuery());
        hopChu(this, QMessageBox::Warning, QStringLiteral("Danh sách chấm công"),
               chuLoi(QStringLiteral("Không đọc được danh sách chấm công."), m_dsQuery.loi()));
        return;
    }
    m_danhSach->setQuery(m_dsQuery);
    doRongCot();
}

void FormChamCong::doRongCot()
{
    // A hidden list is sized when it is shown (showEvent), so a load nobody sees costs no pass.
    m_doRongCho = true;
    // While the constructor runs, the view has no model and m_delegate is not yet created;
    // returning here keeps the code below from using it. m_doRongCho stays set, so showEvent does
    // the sizing later.
    if (!ui->tableViewdanhSach->isVisible() || !ui->tableViewdanhSach->model())
        return;
    m_doRongCho = false;
    // The cache is on only around the header's pass over the cells, and it gets the same row limit
    // as the header's precision.
    m_delegate->batDoRong(m_danhSach, kDongDoRong);
    vuaTatCaTheoNoiDung(ui->tableViewdanhSach->horizontalHeader());
    m_delegate->tatDoRong();
}

void FormChamCong::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_doRongCho)
        doRongCot();
}

void FormChamCong::on_comboBoxKy_currentIndexChanged(int row)
{
    chonKy(row, true);
}

// Moves the form to the period in the given row: list, month and year, calculation object, day
// count, and the buttons that an earlier period disables. docKy is false when m_chamCong is
// already on that period, which saves reading it again.
void FormChamCong::chonKy(int row, bool docKy)
{
    if (row < 0)
        return;
    const int ky = kyChon(row);
    napDanhSach(row);
    // Month from column 3, year from column 2; choPhepSua builds its deadline from them.
    thangKy = m_ky->index(row, 3).data().toInt();
    namKy = m_ky->index(row, 2).data().toInt();
    if (docKy)
        m_chamCong->setKyid(ky);
    ui->doubleSpinBoxNgayCongQuiDinh->setValue(m_chamCong->soNgayQuyDinh);
    // Period ids are compared as numbers, so this relies on later periods having larger ids. With
    // 12 as the current id, 11 is closed and 12 and 13 are open.
    const bool mo = ky >= Common::kyHienTai;
    ui->pushButtonXuLyTho->setEnabled(mo);
    ui->pushButtonXoaDuLieuChamCong->setEnabled(mo);
    m_xoa->setEnabled(mo);
}

void FormChamCong::on_comboBoxPhongBan_currentIndexChanged(int)
{
    // The period the box shows: its entry follows its key when the periods are read again.
    napDanhSach(ui->comboBoxKy->currentIndex());
}

void FormChamCong::on_checkBoxTheoPhong_toggled(bool on)
{
    if (on)
        napDanhSach(ui->comboBoxKy->currentIndex());
}

void FormChamCong::on_pushButtonlamMoi_clicked()
{
    // The same statement with the same values, run again.
    chayDanhSach();
}
void FormChamCong::on_pushButtonXuLyTho_clicked()
{
    // A timer left from an earlier run would otherwise hide the bar in the middle of this one.
    m_henAn.stop();
    ui->progressBar->show();
    const int ky = kyChon(ui->comboBoxKy->currentIndex());
    m_chamCong->setKyid(ky);
    // Comes after setKyid, since that brings in the period's own day count and would replace the
    // number typed in the form.
    m_chamCong->soNgayQuyDinh = float(ui->doubleSpinBoxNgayCongQuiDinh->value());
    m_chamCong->tuCham();
    m_chamCong->tinhCong();
    LenhGiu &q = m_query;
    // Selects employees of the department who are not marked DA_NGHI and have no timesheet in this
    // period, so a second run of the loop adds just the missing ones.
    q.prepare(QStringLiteral("select NHANVIENID from NHAN_VIEN where DA_NGHI = false and PHONGBANID = :pb and "
                             "NHANVIENID not in (select NHANVIENID from CHAMCONG where KYID = :ky)"));
    q.bindValue(QStringLiteral(":pb"), phongBanChon());
    q.bindValue(QStringLiteral(":ky"), ky);
    if (!q.exec())
        qWarning() << "xu ly tho:" << q.lastError().text();
    int xong = 0;
    while (q.next()) {
        // One object serves the employees in turn, so id, leave data, phieuGao and note are set
        // anew for each.
        m_chamCong->nhanVienId = q.value(0).toString();
        // size() may be -1 or 0; a maximum of 0 would turn the bar into a busy indicator.
        ui->progressBar->setMaximum(qMax(q.size(), 1));
        m_chamCong->layThongTinNgayNghi(m_chamCong->nhanVienId);
        m_chamCong->phieuGao = true;
        m_chamCong->ghiChu.clear();
        // Every employee starts from the same default month and his own balances.
        m_chamCong->tinhCong();
        // The first failure ends the run. The refresh below still shows the timesheets already
        // stored, and a new run picks up those still missing.
        if (!m_chamCong->commit()) {
            QMessageBox::information(this, QString(), QStringLiteral("Da xay ra loi khong kiem soat. Xin thu lai"));
            break;
        }
        ui->progressBar->setValue(++xong);
    }
    m_henAn.start();
    on_pushButtonlamMoi_clicked();
}

void FormChamCong::baoDaChot()
{
    QMessageBox::warning(this, QStringLiteral("Đã chốt"),
                         QStringLiteral("Bạn không thể sửa được thông tin chấm công nữa. Bạn hãy liên hệ trưởng "
                                        "phòng nhân sự để giúp đỡ"),
                         QMessageBox::Ok);
}

void FormChamCong::on_pushButtonExcelImport_clicked()
{
    if (!choPhepSua()) {
        baoDaChot();
        return;
    }
    m_henAn.stop();
    ui->progressBar->show();
    QFileDialog hop(this);
    hop.setFileMode(QFileDialog::ExistingFile);
    hop.setNameFilter(QStringLiteral("Excel (*.xlsx)"));
    // On cancel no import runs, so no end signal will come to hide the bar; it is reset here.
    if (hop.exec() != QDialog::Accepted || hop.selectedFiles().isEmpty()) {
        resetProcessbar();
        return;
    }
    m_chamCong->soNgayQuyDinh = float(ui->doubleSpinBoxNgayCongQuiDinh->value());
    const int ky = kyChon(ui->comboBoxKy->currentIndex());
    if (!m_chamCong->importChamCongTuExcel(hop.selectedFiles().first(), ky, 0, ChamCong::CA_THANG))
        hopChu(this, QMessageBox::Warning, QStringLiteral("Import từ excel"), m_chamCong->ketQuaNhap(false));
    else
        hopChu(this, QMessageBox::Information, QStringLiteral("Import từ excel"), m_chamCong->ketQuaNhap(true));
}

void FormChamCong::on_pushButtonExportChiTiet_clicked()
{
    const QString tep = QFileDialog::getSaveFileName(this, QStringLiteral("Save File"), QStringLiteral("/"),
                                                     QStringLiteral("Excel (*.xlsx)"));
    if (tep.trimmed().isEmpty())
        return;
    m_henAn.stop();
    ui->progressBar->show();
    // 99999 is the number the leave dialog uses for all departments; without the payroll right the
    // export stays with the selected one.
    const int d = quyenXemTinhLuong ? 99999 : phongBanChon();
    if (!m_chamCong->exportChiTietCong(kyChon(ui->comboBoxKy->currentIndex()), tep, d))
        hopChu(this, QMessageBox::Warning, QStringLiteral("Export chi tiết"), m_chamCong->loi);
}

void FormChamCong::on_pushButtonXemNgayNghi_clicked()
{
    MoCuaSo::hopThoai<DialogXemNgayNghiConLai>(phongBanChon(), static_cast<QWidget *>(nullptr));
}

void FormChamCong::on_tableViewdanhSach_doubleClicked(const QModelIndex &index)
{
    if (!choPhepSua()) {
        baoDaChot();
        return;
    }
    const int hang = m_proxy->mapToSource(index).row();
    // A row with DA_CHAM set opens only for isAdminNhanSu, even before the deadline.
    if (m_danhSach->index(hang, 0).data().toBool() && !Common::isAdminNhanSu) {
        DialogChiTietChamCongNV::baoDaKhoa(this);
        return;
    }
    auto *d = new DialogChiTietChamCongNV(hang, kyChon(ui->comboBoxKy->currentIndex()), nullptr);
    d->setDanhSach(m_danhSach);
    // Closing deletes the dialog, so d must not be touched after exec().
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->exec();
}

bool FormChamCong::hoiXoa(const QString &cauHoi)
{
    QMessageBox hop(this);
    hop.setText(cauHoi);
    hop.setTextFormat(Qt::PlainText);
    QPushButton *dongY = hop.addButton(QStringLiteral("Đồng ý xóa!"), QMessageBox::YesRole);
    hop.addButton(QStringLiteral("Không"), QMessageBox::NoRole);
    hop.exec();
    // The clicked button is compared because exec() gives no standard button code for custom
    // buttons. Closing the box another way counts as no.
    return hop.clickedButton() == dongY;
}

void FormChamCong::on_pushButtonXoaDuLieuChamCong_clicked()
{
    if (!hoiXoa(QStringLiteral("Bạn có chắc xóa dữ liệu chấm công tháng này để làm lại không?")))
        return;
    const int hangKy = ui->comboBoxKy->currentIndex();
    LenhGiu &q = m_query;
    // The timesheets are not filtered by a department of their own: they are found through the
    // department the employees belong to now.
    q.prepare(QStringLiteral("delete from CHAMCONG where KYID = :ky and NHANVIENID in "
                             "(select NHANVIENID from NHAN_VIEN where PHONGBANID = :pb)"));
    q.bindValue(QStringLiteral(":ky"), kyChon(hangKy));
    q.bindValue(QStringLiteral(":pb"), phongBanChon());
    if (!q.exec()) {
        hopChu(this, QMessageBox::Warning, QStringLiteral("Lỗi xóa dữ liệu"),
               QStringLiteral("Không thể xóa dữ liệu của kỳ ") + m_ky->index(hangKy, 0).data().toString()
                   + QStringLiteral(" xin thử lại sau."));
        return;
    }
    napDanhSach(hangKy);
}

void FormChamCong::customMenuRequestedBHXH(const QPoint &pos)
{
    m_menu->popup(ui->tableViewdanhSach->viewport()->mapToGlobal(pos));
    // popup() does not wait, so the row is current by the time xoaCong reads it.
    ui->tableViewdanhSach->setCurrentIndex(ui->tableViewdanhSach->indexAt(pos));
}

void FormChamCong::xoaCong()
{
    if (!hoiXoa(QStringLiteral("Bạn có chắc xóa dữ liệu chấm công NV tháng này để làm lại không?")))
        return;
    const int hang = m_proxy->mapToSource(ui->tableViewdanhSach->currentIndex()).row();
    const QString ma = m_danhSach->index(hang, 1).data().toString();
    if (m_chamCong->xoa(ma, QString::number(kyChon(ui->comboBoxKy->currentIndex())))) {
        napDanhSach(ui->comboBoxKy->currentIndex());
        return;
    }
    // A locked timesheet gets its own message, since trying again would not help; the general one
    // covers other failures.
    if (m_chamCong->biKhoa) {
        QMessageBox::information(this, QStringLiteral("Trưởng phòng nhân sự đã duyệt"),
                                 QStringLiteral("Bảng công này đã bị khóa. Chỉ trưởng phòng nhân sự được xóa."));
        return;
    }
    QMessageBox::warning(this, QStringLiteral("Lỗi xóa dữ liệu"), QStringLiteral("Không thể xóa dữ liệu xin thử lại sau."));
}

void FormChamCong::ketThucTienTrinh()
{
    m_henAn.start();
}

void FormChamCong::resetProcessbar()
{
    ui->progressBar->hide();
    ui->progressBar->setValue(0);
}

void FormChamCong::on_pushButtonSetKyHieu_clicked()
{
    m_chamCong->setKyid(kyChon(ui->comboBoxKy->currentIndex()));
    m_henAn.stop();
    ui->progressBar->show();
    ui->progressBar->setMaximum(m_danhSach->rowCount());
    for (int r = 0; r < m_danhSach->rowCount(); ++r)
        m_chamCong->nhanVienId = m_danhSach->index(r, 1).data().toString();
}

// Passes the period alone, so the department box does not narrow this print or the next one.
void FormChamCong::on_pushButtonInDanhSachGao_clicked()
{
    m_phieuLuong.inDanhSachPhieuGao(kyChon(ui->comboBoxKy->currentIndex()));
}

void FormChamCong::on_pushButtonIndanHCOm_clicked()
{
    m_phieuLuong.inDanhSachCom(kyChon(ui->comboBoxKy->currentIndex()));
}
