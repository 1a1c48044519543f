/*
 * Shows employees in two grids, those with a contract (m_coHD) and those without (m_chuaHD), and
 * opens the dialogs that work on one employee. TruyVanNhanVien builds a statement for a
 * department, for everyone or for a search; chay stores it and runs it, so the same lists can be
 * read again after a delete. A right click on a row header stores that row's employee code in
 * m_maMenu before the shared menu opens. User rights decide which buttons and menu entries are
 * enabled, and many slots ask for the right again when they run. Exports and the import go through
 * m_nhanVien, whose result baoKetQua reports.
 */
#include "formnhanvien.h"
#include "bansao.h"
#include "baoloi.h"
#include "ui_formnhanvien.h"

#include "common.h"
#include "constants.h"
#include "dialogcapsobhxh.h"
#include "dialogchucvuphongban.h"
#include "dialogcmnd.h"
#include "dialoghocvan.h"
#include "dialognhanvien.h"
#include "dialogthenganhang.h"
#include "dialogtraso.h"
#include "dialogquyetdinhnhansu.h"
#include "dialoghopdong.h"
#include "dialoghopdongexpired.h"
#include "dialoghocthuviec.h"
#include "dialogthuviec.h"
#include "dialogsinhnhat.h"
#include "dialogquydinhluong.h"
#include "dialogtamung.h"
#include "luoidanhmuc.h"
#include "mocuaso.h"
#include "tientrinh.h"
#include "mohinhsql.h"
#include "tieudedong.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSqlQuery>
#include <QSqlQueryModel>

FormNhanVien::FormNhanVien(QWidget *parent)
    : QWidget(parent), ui(new Ui::FormNhanVien), m_coHD(new MoHinhTruyVan), m_chuaHD(new MoHinhTruyVan),
      m_truyVan(TruyVanNhanVien::DanhSach)
{
    ui->setupUi(this);
    // Both grids share one slot and one menu. The menu hangs on the row headers, not on the cells,
    // so customMenuRequested has to find out which grid was clicked.
    for (QTableView *v : {ui->tableView, ui->tableViewChuaHD}) {
        datTieuDeDanhSach(v);
        v->verticalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(v->verticalHeader(), &QWidget::customContextMenuRequested, this, &FormNhanVien::customMenuRequested);
    }

    m_menu = new QMenu(this);
    m_thongTinChung = m_menu->addMenu(QStringLiteral("Thông tin chung"));
    m_thongTinChung->setObjectName(QStringLiteral("menuThongTinChung"));
    // The order matters: the connections below pick these entries by position, 0 for the identity
    // card up to 3 for the delete. An entry put in between would shift the later ones to the wrong
    // slots.
    const QList<QPair<const char *, QString>> chung = {
        {"actionSuaCMND", QStringLiteral("Sửa CMND")},
        {"actionSuaTrinhDo", QStringLiteral("Sửa trình độ")},
        {"actionDoiViTri", QStringLiteral("Đổi vị trí")},
        {"actionXoaThongTin", QStringLiteral("Xóa Thông tin NV")}};
    for (const auto &m : chung)
        m_thongTinChung->addAction(m.second)->setObjectName(QLatin1String(m.first));
    // These entries go into m_cacMuc in this order, and both the connections below and apDungQuyen
    // address them by index. For example, index 5 is "Cấp sổ BHXH" and index 7 is "Cập nhật số
    // tk". A new entry belongs at the end, or all those indexes must change with it.
    const QList<QPair<const char *, QString>> muc = {
        {"actionHopDong", QStringLiteral("Hợp đồng")},
        {"actionHocThuViec", QStringLiteral("Học thử việc")},
        {"actionThuViec", QStringLiteral("Thử việc")},
        {"actionTamUng", QStringLiteral("Tạm ứng")},
        {"actionQuyDinhLuong", QStringLiteral("Quy định lương")},
        {"actionCapSoBHXH", QStringLiteral("Cấp sổ BHXH")},
        {"actionTraSoBHXH", QStringLiteral("Trả sổ BHXH")},
        {"actionCapNhatSoTk", QStringLiteral("Cập nhật số tk")}};
    for (const auto &m : muc) {
        QAction *a = m_menu->addAction(m.second);
        a->setObjectName(QLatin1String(m.first));
        m_cacMuc << a;
    }
    // The other entries open dialogs that are connected where those dialogs are built.
    connect(m_thongTinChung->actions().at(2), &QAction::triggered, this, &FormNhanVien::moFormDoiChucVuPhongBan);
    connect(m_thongTinChung->actions().at(3), &QAction::triggered, this, &FormNhanVien::moFormXoaThongTin);
    connect(m_cacMuc.at(0), &QAction::triggered, this, &FormNhanVien::moFormHopDong);
    connect(m_cacMuc.at(1), &QAction::triggered, this, &FormNhanVien::moFormHocThuViec);
    connect(m_cacMuc.at(2), &QAction::triggered, this, &FormNhanVien::moFormThuViec);
    connect(m_cacMuc.at(3), &QAction::triggered, this, &FormNhanVien::moFormTamUng);
    connect(m_cacMuc.at(4), &QAction::triggered, this, &FormNhanVien::moFormQuyDinhLuong);
    connect(m_thongTinChung->actions().at(0), &QAction::triggered, this, &FormNhanVien::capNhatCMND);
    connect(m_thongTinChung->actions().at(1), &QAction::triggered, this, &FormNhanVien::moFormSuaTrinhDo);
    connect(m_cacMuc.at(5), &QAction::triggered, this, &FormNhanVien::moFormCapSoBHXH);
    connect(m_cacMuc.at(6), &QAction::triggered, this, &FormNhanVien::moFormTraSoBHYT);
    connect(m_cacMuc.at(7), &QAction::triggered, this, &FormNhanVien::moFormTheNganHang);

    {
        // The lists are read once, below, for the department the combo ends on.
        const QSignalBlocker im(ui->comboBoxPhongBan);
        Common::themPBTheoQuyen(ui->comboBoxPhongBan, 1);
    }
    // Needs the finished menu, because it reads m_cacMuc at indexes 0 to 7.
    apDungQuyen();

    const QVariant pb = ui->comboBoxPhongBan->currentData();
    // At opening the list without contracts is asked for with a limit of 50; later loads by
    // department pass 0 instead.
    chayHai(m_truyVan.theoPhongBan(pb, true, false), m_truyVan.theoPhongBan(pb, false, false, 50));
    TruyVanNhanVien::caiDatBang(ui->tableViewChuaHD, m_chuaHD);
    TruyVanNhanVien::caiDatBang(ui->tableView, m_coHD);
    // Column 26 is hidden only in the view, after caiDatBang has set the grid up; the model keeps
    // it.
    ui->tableView->hideColumn(26);
    ui->tableViewChuaHD->hideColumn(26);
}

// The two models are created without a parent, so the form deletes them itself. The menu is a
// child of the form and goes with it.
FormNhanVien::~FormNhanVien()
{
    delete ui;
    delete m_coHD;
    delete m_chuaHD;
}

// Turns the guarded controls off first and then enables each by its right. Some follow another
// control instead of asking themselves: the seniority export follows the birthday button, "Thử
// việc" follows "Học thử việc", and the search field follows the "all" check box.
void FormNhanVien::apDungQuyen()
{
    ui->pushButtonSinhNhat->setEnabled(false);
    ui->pushButtonHopDongGanHetHan->setEnabled(false);
    m_thongTinChung->setEnabled(false);
    m_thongTinChung->menuAction()->setEnabled(false);
    const bool chiTiet = Common::timQuyen(QUYEN_XEM_CHI_TIET_NV);
    m_thongTinChung->setEnabled(chiTiet);
    // In the parent menu the submenu is represented by its menuAction, so that is switched
    // together with the menu.
    m_thongTinChung->menuAction()->setEnabled(chiTiet);
    for (QAction *a : qAsConst(m_cacMuc))
        a->setEnabled(false);
    ui->checkBoxtatca->setEnabled(false);

    ui->pushButtonSinhNhat->setEnabled(Common::timQuyen(QUYEN_XEM_SINH_NHAT));
    ui->pushButtEXportThamNien->setEnabled(ui->pushButtonSinhNhat->isEnabled());
    ui->pushButtonHopDongGanHetHan->setEnabled(Common::timQuyen(QUYEN_HD_GAN_HET_HAN));
    m_cacMuc.at(0)->setEnabled(Common::timQuyen(QUYEN_TAO_HD));
    m_cacMuc.at(1)->setEnabled(Common::timQuyen(QUYEN_TAO_HD_THU_VIEC));
    m_cacMuc.at(2)->setEnabled(m_cacMuc.at(1)->isEnabled());
    m_cacMuc.at(3)->setEnabled(Common::timQuyen(QUYEN_TAM_UNG));
    m_cacMuc.at(4)->setEnabled(Common::timQuyen(QUYEN_QUY_DINH_LUONG));
    m_cacMuc.at(7)->setEnabled(Common::timQuyen(QUYEN_THAY_DOI_TKNH));
    m_cacMuc.at(5)->setEnabled(Common::timQuyen(QUYEN_CAP_SO));
    m_cacMuc.at(6)->setEnabled(Common::timQuyen(QUYEN_TRA_SO));
    ui->checkBoxtatca->setEnabled(Common::timQuyen(QUYEN_TIM_VA_XEM));
    ui->lineEdit->setEnabled(ui->checkBoxtatca->isEnabled());
}

// Runs one list and shows a message box if it fails. The statement is stored before it runs, so a
// later repeat uses the last one asked for even if it failed. moFormXoaThongTin passes the stored
// statements back in by reference, which makes the assignment a harmless self-assignment.
bool FormNhanVien::chay(bool coHopDong, const TruyVanNhanVien::Lenh &lenh)
{
    (coHopDong ? m_lenhCoHD : m_lenhChuaHD) = lenh;
    QString loi;
    if (m_truyVan.chay(coHopDong ? m_coHD : m_chuaHD, lenh, coHopDong, &loi))
        return true;
    hopChu(this, QMessageBox::Warning, QStringLiteral("Danh sách nhân viên"),
           chuLoi(QStringLiteral("Không đọc được danh sách nhân viên."), loi));
    return false;
}

void FormNhanVien::chayHai(const TruyVanNhanVien::Lenh &coHD, const TruyVanNhanVien::Lenh &chuaHD)
{
    // One message for the pair: the second list would only meet the same failure.
    if (chay(true, coHD)) {
        chay(false, chuaHD);
    } else {
        // chay is skipped on this path, so the statement is stored here; otherwise a later repeat
        // would read the list of an earlier selection.
        m_lenhChuaHD = chuaHD;
        // If docKhiMo returns false, the empty query clears the model. Without that, rows of the
        // department shown before would stay on screen under the new selection.
        if (!MoHinhKetNoi::docKhiMo(m_chuaHD, QLatin1String(QSqlDatabase::defaultConnection), chuaHD.sql, chuaHD.giaTri))
            m_chuaHD->setQuery(QSqlQuery());
    }
}

void FormNhanVien::napTheoPhongBan(int gioiHanChuaHD)
{
    const QVariant pb = ui->comboBoxPhongBan->currentData();
    chayHai(m_truyVan.theoPhongBan(pb, true, false), m_truyVan.theoPhongBan(pb, false, false, gioiHanChuaHD));
}

void FormNhanVien::napTatCa()
{
    // A null department together with true as the third argument asks for all employees, in both
    // lists.
    chayHai(m_truyVan.theoPhongBan(QVariant(), true, true), m_truyVan.theoPhongBan(QVariant(), false, true));
}

void FormNhanVien::on_comboBoxPhongBan_currentIndexChanged(int)
{
    // While "all" is checked the department has no effect on the lists. Unchecking the box loads
    // the department that is then selected.
    if (ui->checkBoxtatca->isChecked())
        return;
    napTheoPhongBan(0);
}

void FormNhanVien::on_checkBoxtatca_clicked(bool checked)
{
    // The rights are asked again: they may have changed since the form opened.
    if (checked && !Common::timQuyen(QUYEN_TIM_VA_XEM)) {
        // The slot listens to clicked, which setChecked does not emit, so this does not call the
        // slot again. The lists stay as they were.
        ui->checkBoxtatca->setChecked(false);
        ui->comboBoxPhongBan->setEnabled(true);
        return;
    }
    if (checked)
        napTatCa();
    else
        napTheoPhongBan(0);
}

// Runs at each change of the text and searches only the list with contracts; the other grid keeps
// its rows. The search becomes the stored statement, so a delete afterwards repeats the search and
// not the department list.
void FormNhanVien::on_lineEdit_textChanged(const QString &text)
{
    if (!Common::timQuyen(QUYEN_TIM_VA_XEM))
        return;
    chay(true, m_truyVan.timKiem(ui->comboBoxTimTheo->currentIndex(), text));
}

void FormNhanVien::customMenuRequested(const QPoint &pos)
{
    // The grid whose row header was clicked, not the one that has the focus: the question
    // box of "Xóa Thông tin NV" takes the focus away before the entry reads the code.
    QTableView *v = sender() == ui->tableViewChuaHD->verticalHeader() ? ui->tableViewChuaHD : ui->tableView;
    const int row = chonDongMenu(v, pos);
    // The code is kept from the moment the menu opens. A negative row, with no row under the
    // click, clears it, so no code is left over from an earlier menu.
    m_maMenu = row < 0 ? QString() : v->model()->index(row, m_truyVan.cotMaNhanVien()).data().toString();
    // pos comes from the row header, whose rows are level with those of the viewport, so the menu
    // opens at the height of the clicked row.
    m_menu->popup(v->viewport()->mapToGlobal(pos));
}

void FormNhanVien::moFormXoaThongTin()
{
    if (!Common::timQuyen(QUYEN_XEM_CHI_TIET_NV))
        return;
    QMessageBox hoi(QMessageBox::Question, QString(),
                    QStringLiteral("Bạn có chắc xóa thông tin nhân viên này không?"));
    QPushButton *co = hoi.addButton(QStringLiteral("Yeah!"), QMessageBox::YesRole);
    hoi.addButton(QStringLiteral("Nope"), QMessageBox::NoRole);
    hoi.exec();
    // Only the yes button goes on; "Nope" and closing the box both leave the employee untouched.
    if (hoi.clickedButton() != co)
        return;
    const QString ma = maNhanVienChon();
    if (!m_nhanVien.xoa(ma)) {
        QMessageBox loi(QMessageBox::Warning, QStringLiteral("Lỗi xóa"),
                        QStringLiteral("Không thể xóa nhân viên này kiểm tra lỗi \n") + m_nhanVien.loi,
                        QMessageBox::Ok, this);
        // Plain text shows the error literally and keeps the line break before it, which rich text
        // would turn into a space.
        loi.setTextFormat(Qt::PlainText);
        loi.exec();
        return;
    }
    // Both lists run their current statements again.
    chayHai(m_lenhCoHD, m_lenhChuaHD);
}

void FormNhanVien::moFormDoiChucVuPhongBan()
{
    MoCuaSo::hopThoai<DialogChucVuPhongBan>(maNhanVienChon(), static_cast<QWidget *>(nullptr));
}

void FormNhanVien::moFormQuyetDinh(bool)
{
    MoCuaSo::hopThoai<DialogQuyetDinhNhanSu>(maNhanVienChon(), static_cast<QWidget *>(nullptr));
}

// Returns an empty string when the user cancels; callers must test for it before they write.
QString FormNhanVien::xinTenTep(const QString &loc)
{
    return QFileDialog::getSaveFileName(this, QStringLiteral("Save File"), QStringLiteral("/"), loc);
}

// thanhCong must contain %1, which is replaced by m_nhanVien.soDong: with 120 rows the export
// message reads "Đã xuất 120 nhân viên." Call it directly after the operation, because soDong and
// loi are read from the shared m_nhanVien and another operation could replace them.
void FormNhanVien::baoKetQua(const QString &tieuDe, bool ok, const QString &thanhCong)
{
    if (ok)
        hopChu(this, QMessageBox::Information, tieuDe, thanhCong.arg(m_nhanVien.soDong));
    else
        hopChu(this, QMessageBox::Warning, tieuDe, m_nhanVien.loi);
}

void FormNhanVien::on_pushButtonExportDs_clicked()
{
    const QString ten = xinTenTep(QStringLiteral("Images (*.xlsx)"));
    if (ten.isEmpty())   // cancelled: nothing is written
        return;
    // t has to stay in scope for the whole export, which reports its progress through t.baoCao().
    TienTrinh t(QStringLiteral("Xuất danh sách nhân viên"), this);
    const bool ok = m_nhanVien.exportDanhSachNhanVien(ten, t.baoCao());
    baoKetQua(QStringLiteral("Export excel"), ok, QStringLiteral("Đã xuất %1 nhân viên."));
}

void FormNhanVien::on_pushButtEXportThamNien_clicked()
{
    const QString ten = xinTenTep(QStringLiteral("Excel (*.xlsx)"));
    if (ten.isEmpty())
        return;
    TienTrinh t(QStringLiteral("Xuất thâm niên"), this);
    const bool ok = m_nhanVien.exportThamNien(QStringLiteral("sd"), ten, t.baoCao());
    baoKetQua(QStringLiteral("Export thâm niên"), ok, QStringLiteral("Đã xuất %1 nhân viên."));
}

void FormNhanVien::on_pushButtonImportTangLuongCB_clicked()
{
    QString tep;
    int dong = 0;
    // tep and dong are used only when this returns true. The prompt tells the user that the data
    // starts at row 8 of the sheet TANG and asks for the last row, which is passed on as dong.
    if (!TienTrinh::chonTepVaDong(
            this, QStringLiteral("Điền số dòng cuối cùng"),
            QStringLiteral("Bắt đầu là dòng số 8, Nhâp số dòng kêt thúc trong excel <b>Sheet TANG</b> "),
            QStringLiteral("97"), &tep, &dong))
        return;
    TienTrinh t(QStringLiteral("Nhập tăng lương cơ bản"), this);
    const bool ok = m_nhanVien.importTangLuong(tep, dong, t.baoCao());
    baoKetQua(QStringLiteral("Import tăng lương CB"), ok, QStringLiteral("Đã cập nhật lương cơ bản của %1 nhân viên."));
}

void FormNhanVien::on_pushButtonSinhNhat_clicked()
{
    MoCuaSo::cuaSoRieng<DialogSinhNhat>(nullptr);
}

void FormNhanVien::moFormHopDong(bool)
{
    // Asked again at the click, since the menu entry was enabled from the rights as they stood
    // when apDungQuyen ran.
    if (!Common::timQuyen(QUYEN_TAO_HD))
        return;
    MoCuaSo::hopThoai<DialogHopDong>(maNhanVienChon(), static_cast<QWidget *>(nullptr));
}

// Modeless top-level windows, several may be open at once.
void FormNhanVien::moFormHocThuViec(bool)
{
    if (Common::timQuyen(QUYEN_TAO_HD_THU_VIEC))
        MoCuaSo::cuaSoRieng<DialogHocThuViec>(maNhanVienChon(), nullptr);
}

void FormNhanVien::moFormThuViec(bool)
{
    if (Common::timQuyen(QUYEN_TAO_HD_THU_VIEC))
        MoCuaSo::cuaSoRieng<DialogThuViec>(maNhanVienChon(), nullptr);
}

void FormNhanVien::on_pushButtonHopDongGanHetHan_clicked()
{
    if (!Common::timQuyen(QUYEN_HD_GAN_HET_HAN))
        return;
    MoCuaSo::cuaSoRieng<DialogHopDongExpired>(nullptr);
}

void FormNhanVien::moFormTamUng(bool)
{
    MoCuaSo::cuaSoRieng<DialogTamUng>(maNhanVienChon(), nullptr);
}

void FormNhanVien::moFormQuyDinhLuong(bool)
{
    MoCuaSo::cuaSoRieng<DialogQuyDinhLuong>(maNhanVienChon(), nullptr);
}

void FormNhanVien::on_tableView_doubleClicked(const QModelIndex &index)
{
    // The row of the view is used directly as a row of m_coHD. A sorting or filtering proxy placed
    // between them would need its index mapped first, or another employee's file would open.
    const QString ma = m_coHD->index(index.row(), m_truyVan.cotMaNhanVien()).data().toString();
    MoCuaSo::hopThoai<DialogNhanVien>(ma, static_cast<QWidget *>(nullptr));
}

void FormNhanVien::on_tableViewChuaHD_doubleClicked(const QModelIndex &index)
{
    // The same rule as for the other grid, with m_chuaHD as the model; both lists keep the
    // employee code in the same column.
    const QString ma = m_chuaHD->index(index.row(), m_truyVan.cotMaNhanVien()).data().toString();
    MoCuaSo::hopThoaiKhongChan<DialogNhanVien>(ma, static_cast<QWidget *>(nullptr));
}

void FormNhanVien::capNhatCMND(bool)
{
    if (!Common::timQuyen(QUYEN_XEM_CHI_TIET_NV))
        return;
    MoCuaSo::hopThoai<DialogCMND>(maNhanVienChon(), static_cast<QWidget *>(nullptr));
}

void FormNhanVien::moFormSuaTrinhDo(bool)
{
    // The same right that enables the whole "Thông tin chung" submenu.
    if (!Common::timQuyen(QUYEN_XEM_CHI_TIET_NV))
        return;
    MoCuaSo::hopThoaiKhongChan<DialogHocVan>(maNhanVienChon(), static_cast<QWidget *>(nullptr));
}

// Serves entry 7 of m_cacMuc, "Cập nhật số tk".
void FormNhanVien::moFormTheNganHang(bool)
{
    if (!Common::timQuyen(QUYEN_THAY_DOI_TKNH))
        return;
    MoCuaSo::hopThoai<DialogTheNganHang>(maNhanVienChon(), static_cast<QWidget *>(nullptr));
}

void FormNhanVien::moFormCapSoBHXH(bool)
{
    if (!Common::timQuyen(QUYEN_CAP_SO))
        return;
    MoCuaSo::hopThoai<DialogCapSoBHXH>(maNhanVienChon(), static_cast<QWidget *>(nullptr));
}

// Serves entry 6, "Trả sổ BHXH", despite the BHYT in its name, and asks for the same right that
// enables that entry.
void FormNhanVien::moFormTraSoBHYT(bool)
{
    if (!Common::timQuyen(QUYEN_TRA_SO))
        return;
    MoCuaSo::hopThoai<DialogTraSo>(maNhanVienChon(), static_cast<QWidget *>(nullptr));
}
