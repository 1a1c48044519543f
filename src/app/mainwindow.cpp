/*
 * Turns menu and tool bar actions of the HR window into open forms, and enables those actions by
 * the rights of the user who logged in. The widgets are built late, through event() and
 * dungGiaoDien, so capnhatPhanQuyen forces that step before it sets a right. It also sets the
 * shared state in Common, the HR flag and the current pay period, which the slots for bonuses and
 * the timesheet import read later. Forms held in QPointer members open inside the MDI area; the
 * others open as separate windows or dialogs.
 */
#include "mainwindow.h"
#include "baoloi.h"
#include "ui_mainwindow.h"

#include "about.h"
#include "baocaoluong.h"
#include "baocaonhanvien.h"
#include "chamcong.h"
#include "common.h"
#include "constants.h"
#include "dialog_setting.h"
#include "dialogbaotri.h"
#include "dialogdoimatkhau.h"
#include "dialogxemngaynghiconlai.h"
#include "ds_cumkhuvuc.h"
#include "formnghiluu.h"
#include "formchamcong.h"
#include "formnhanvien.h"
#include "formquanlyluong.h"
#include "formquanlyquyetdinh.h"
#include "formquanlyhopdong.h"
#include "formquanlyhocthuviec.h"
#include "formquyen.h"
#include "formtaikhoan.h"
#include "formtuyennhanvien.h"
#include "formtamung.h"
#include "formthuong.h"
#include "formthuongle.h"
#include "mocuaso.h"
#include "nhaphopdong.h"
#include "reportengine.h"
#include "tientrinh.h"
#include "tamungdot1dialog.h"
#include "tong_hop_luong_phong_ban.h"

#include <QCoreApplication>
#include <QDate>
#include <QEvent>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>

MainWindow::MainWindow(QWidget *parent) : QMainWindow(parent), ui(new Ui::MainWindow), m_dung(this)
{
    // 75 is QFont::Bold on Qt 5's weight scale. m_thuong keeps the default weight, and danhDau
    // switches between the two fonts.
    m_dam.setWeight(75);
}

bool MainWindow::event(QEvent *e)
{
    // m_dung sees each event first and gets the build step as a callback. When it returns true the
    // event counts as handled and QMainWindow does not receive it.
    if (m_dung.suKien(e, [this] { dungGiaoDien(); }))
        return true;
    return QMainWindow::event(e);
}

void MainWindow::dungGiaoDien()
{
    ui->setupUi(this);
    ui->menuH_th_ng->setEnabled(true);
    ui->actionChuc_vu->setVisible(false);
    ui->actionH_a_n->setVisible(false);
    // Stays off until capnhatPhanQuyen finds the right for it.
    ui->actionQuan_Ly_Luong->setEnabled(false);
}

MainWindow::~MainWindow()
{
    delete ui;
}

void MainWindow::capnhatPhanQuyen(QString user)
{
    // The pointers in ui are filled by setupUi. If rights arrive before the window was ever shown,
    // polishing it here builds the menus first; without this the lines below would use unset
    // pointers.
    ensurePolished();
    for (QAction *a : {ui->actionQuan_Ly_Luong, ui->actionQuyen, ui->actionTai_Khoan, ui->actionHop_dong,
                       ui->actionImport_hop_dong})
        a->setEnabled(false);
    // Sets one action from one right code. The action is shut before the lookup, so a state left
    // from an earlier user does not last while the lookup runs.
    const auto theoMa = [](QAction *a, const QString &ma) {
        a->setEnabled(false);
        a->setEnabled(Common::timQuyen(ma));
    };
    theoMa(ui->actionTai_Khoan, QUYEN_TAO_TK);
    theoMa(ui->actionQuyen, QUYEN_QUYEN);
    theoMa(ui->actionHop_dong, QUYEN_QL_HD);
    // Import shares the contract right, so it copies the state set one line above instead of
    // asking again; keep it after that line.
    ui->actionImport_hop_dong->setEnabled(ui->actionHop_dong->isEnabled());
    theoMa(ui->actionT_m_ng, QUYEN_QL_TAM_UNG);
    theoMa(ui->actionNgh_l_u, QUYEN_QL_NGHI_LUU);
    theoMa(ui->actionTuy_n_nh_n_vi_n, QUYEN_QL_TUYEN_NV);
    theoMa(ui->actionQuan_Ly_Luong, QUYEN_XEM_TINH_LUONG);
    // Read back from the action just set, so this must follow the QUYEN_XEM_TINH_LUONG lookup. The
    // one result drives the C_m_khu_v_c1 action, the B_o_c_o menu, the T_m_ng_t_1 action and the
    // shared flag Common::isAdminNhanSu. A user without the right loses all of them together.
    const bool tinhLuong = ui->actionQuan_Ly_Luong->isEnabled();
    ui->actionC_m_khu_v_c1->setEnabled(tinhLuong);
    Common::isAdminNhanSu = tinhLuong;
    theoMa(ui->actionThuong, QUYEN_QL_THUONG);
    theoMa(ui->actionSQL, QUYEN_SSQL);
    theoMa(ui->actionHoc_thu_viec, QUYEN_QL_THU_VIEC);
    theoMa(ui->actionTh_ng_n_h_ng, QUYEN_QL_QUYET_DINH);
    ui->menuB_o_c_o->setEnabled(tinhLuong);
    ui->menuB_o_c_o->menuAction()->setEnabled(tinhLuong);
    ui->actionT_m_ng_t_1->setEnabled(tinhLuong);
    theoMa(ui->actionS_a_m_u_b_o_c_o, QUYEN_CHINH_MAU_BC);
    theoMa(ui->actionNhanVien, QUYEN_XEM_CHI_TIET_NV);
    theoMa(ui->actionNgay_phep, QUYEN_XEM_NP_CON_LAI);

    m_dung.chinh->setText(QStringLiteral("Xin chào! ") + user);
    // The period follows today's date at the moment the rights are set, not at the moment a form
    // is opened.
    Common::capNhatKyHienTai(QDate::currentDate());
}

void MainWindow::danhDau(QAction *a)
{
    // All three go back to the normal font before one is made bold. In the reverse order the loop
    // would undo the mark, because the action passed in is one of the three.
    for (QAction *x : {ui->actionNhanVien, ui->actionNhapHang, ui->actionQuan_Ly_Luong})
        x->setFont(m_thuong);
    a->setFont(m_dam);
}

void MainWindow::on_actionSQL_triggered()
{
    MoCuaSo::hopThoaiXoaSau<Dialog_setting>(nullptr);
}

void MainWindow::on_actionS_a_m_u_b_o_c_o_triggered()
{
    auto *engine = new LimeReport::ReportEngine(this);
    engine->designReport();
    delete engine;
}

void MainWindow::on_actionQuyen_triggered()
{
    MoCuaSo::cuaSoRieng<FormQuyen>(this);
}

void MainWindow::on_actionTai_Khoan_triggered()
{
    // m_taiKhoan, like the other QPointer members passed to cuaSoCon, turns null by itself when
    // its form is destroyed, so no slot is left holding a dangling pointer.
    MoCuaSo::cuaSoCon(ui->mdiArea, m_taiKhoan);
}

void MainWindow::on_actionC_m_khu_v_c1_triggered()
{
    MoCuaSo::hopThoai<DS_CumKhuVuc>(this);
}

void MainWindow::on_actionH_a_n_triggered()
{
    MoCuaSo::cuaSoRieng<BaoCaoNhanVien>(nullptr);
}

void MainWindow::on_actionAbout_triggered()
{
    MoCuaSo::cuaSoRieng<about>(nullptr);
}

void MainWindow::on_actionAbout_Qt_triggered()
{
    QMessageBox::aboutQt(this, QStringLiteral("Thong tin ve Qt"));
}

void MainWindow::on_actionDan_nhap_triggered()
{
    MoCuaSo::hopThoaiXoaSau<DialogDoiMatKhau>(Common::currentUserName, static_cast<QWidget *>(nullptr));
}

void MainWindow::on_actionNhanVien_triggered()
{
    MoCuaSo::cuaSoCon(ui->mdiArea, m_nhanVien);
    danhDau(ui->actionNhanVien);
}

void MainWindow::on_actionTh_ng_n_h_ng_triggered()
{
    MoCuaSo::cuaSoRieng<FormQuanLyQuyetDinh>(nullptr);
}

void MainWindow::on_actionNgh_l_u_triggered()
{
    MoCuaSo::cuaSoRieng<FormNghiLuu>(nullptr);
}

void MainWindow::on_actionQuan_ly_NKH_triggered()
{
    auto *engine = new LimeReport::ReportEngine(this);
    // The template is looked up beside the executable, so the directory the program was started
    // from does not matter.
    engine->loadFromFile(QCoreApplication::applicationDirPath() + QStringLiteral("/demo_reports/test.lrxml"), false);
    engine->previewReport(8);
    engine->printReport();
}

void MainWindow::on_actionHop_dong_triggered()
{
    // The right is looked up again on each click, and without it the slot returns silently. The
    // enabled state set at login is therefore not the last word.
    if (!Common::timQuyen(QUYEN_QL_HD))
        return;
    MoCuaSo::cuaSoCon(ui->mdiArea, m_hopDong);
}

void MainWindow::on_actionImport_hop_dong_triggered()
{
    // Gated as the contract register is (the right may have been withdrawn since login).
    if (!Common::timQuyen(QUYEN_QL_HD))
        return;
    NhapHopDong::chay(this);
}

void MainWindow::on_actionHoc_thu_viec_triggered()
{
    if (!Common::timQuyen(QUYEN_QL_THU_VIEC))
        return;
    MoCuaSo::cuaSoCon(ui->mdiArea, m_hocThuViec);
}

void MainWindow::on_actionNhapHang_triggered()
{
    MoCuaSo::cuaSoCon(ui->mdiArea, m_chamCong);
    danhDau(ui->actionNhapHang);
}

void MainWindow::on_actionNgay_phep_triggered()
{
    MoCuaSo::hopThoai<DialogXemNgayNghiConLai>(99999, static_cast<QWidget *>(nullptr));
}

void MainWindow::on_actionB_o_tr_triggered()
{
    // Timesheets of the current period from a workbook, every row and every day.
    QFileDialog hop(this);
    hop.setFileMode(QFileDialog::ExistingFile);
    hop.setNameFilter(QStringLiteral("Excel (*.xlsx)"));
    // Cancelling the dialog, or accepting it with no file, ends here before anything is imported.
    if (hop.exec() != QDialog::Accepted || hop.selectedFiles().isEmpty())
        return;
    ChamCong chamCong(Common::kyHienTai);
    // Declared outside the block below because the result is needed after the progress object is
    // gone.
    bool ok = false;
    {
        // Lives only inside these braces: t is destroyed before the result box opens, while
        // chamCong outlives it and still holds the text for ketQuaNhap.
        TienTrinh t(QStringLiteral("Nhập bảng công"), this);
        ok = chamCong.importChamCongTuExcel(hop.selectedFiles().first(), Common::kyHienTai, 0,
                                            ChamCong::CA_THANG, t.baoCao());
    }
    if (!ok)
        hopChu(this, QMessageBox::Warning, QStringLiteral("Bảo trì"), chamCong.ketQuaNhap(false));
    else
        hopChu(this, QMessageBox::Information, QStringLiteral("Bảo trì"), chamCong.ketQuaNhap(true));
}

void MainWindow::on_actionT_m_ng_triggered()
{
    MoCuaSo::cuaSoRieng<FormTamUng>(nullptr);
}

void MainWindow::on_actionThuong_triggered()
{
    // The pay period is read at the click, so capnhatPhanQuyen must have set it by then.
    MoCuaSo::cuaSoCon(ui->mdiArea, m_formThuong, Common::kyHienTai);
}

void MainWindow::on_actionTh_ng_l_triggered()
{
    MoCuaSo::cuaSoCon(ui->mdiArea, m_thuongLe, Common::kyHienTai);
}

void MainWindow::on_actionQuan_Ly_Luong_triggered()
{
    MoCuaSo::cuaSoCon(ui->mdiArea, m_quanLyLuong);
}

void MainWindow::on_actionL_ng_theo_ph_ng_triggered()
{
    MoCuaSo::cuaSoRieng<BaoCaoLuong>(nullptr);
}

void MainWindow::on_actionT_ng_l_ng_triggered()
{
    MoCuaSo::hopThoai<tong_hop_luong_phong_ban>(this);
}

void MainWindow::on_actionT_m_ng_t_1_triggered()
{
    MoCuaSo::hopThoaiXoaSau<TamUngDot1Dialog>(nullptr);
}

void MainWindow::on_actionTuy_n_nh_n_vi_n_triggered()
{
    MoCuaSo::cuaSoRieng<FormTuyenNhanVien>(nullptr);
}

void MainWindow::on_actionMo_form_bao_tri_triggered()
{
    MoCuaSo::hopThoaiKhongChan<DialogBaoTri>(this);
}
