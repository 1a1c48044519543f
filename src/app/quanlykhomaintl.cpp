/*
 * Gives the combined main window its application-wide look, builds its form, and fills the tool
 * bar from the menus the user may open. The constructor sets the style sheet, dungGiaoDien creates
 * the widgets and hands the MDI area to the base class, and capnhatPhanQuyen then applies the
 * rights. The last step also points the shared report path in Common::thamSo at this window's own
 * report folder.
 */
#include "quanlykhomaintl.h"
#include "ui_quanlykhomaintl.h"

#include "common.h"
#include "dv_hosokhachhang.h"
#include "mocuaso.h"
#include "thamso.h"

#include <QApplication>

QuanLyKhoMainTL::QuanLyKhoMainTL(QWidget *parent)
    : CuaSoChinh(parent), ui(new Ui::QuanLyKhoMainTL)
{
    // Set on qApp rather than on this window, so dialogs and separate windows get the same look.
    // It replaces an application sheet set before it.
    qApp->setStyleSheet(styleSheetUngDung());
}

void QuanLyKhoMainTL::dungGiaoDien()
{
    ui->setupUi(this);
    // Must follow setupUi, which creates the MDI area passed here.
    khoiTao(ui->mdiArea);
}

QuanLyKhoMainTL::~QuanLyKhoMainTL()
{
    delete ui;
}

QString QuanLyKhoMainTL::styleSheetUngDung()
{
    // The adjacent literals are joined into one string at compile time, so a C++ comment between
    // them never becomes part of the sheet. Type selectors also match subclasses, and the
    // QLineEdit rules reach the editor inside an editable combo box. The pressed button uses the
    // normal gradient with its two colours swapped, which makes it look sunk; change both rules
    // together.
    return QStringLiteral(
        "QPushButton {\n"
        "    color: rgb(85, 0, 255);\n"
        "    border: 2px solid #8f8f91;\n"
        "    border-radius: 6px;\n"
        "    background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #f6f7fa, stop: 1 #dadbde);\n"
        "    min-width: 80px;\n"
        "}\n"
        "QPushButton:pressed {\n"
        "    background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #dadbde, stop: 1 #f6f7fa);\n"
        "}\n"
        "QPushButton:flat {\n"
        "    border: none;\n"
        "}\n"
        "QPushButton:default {\n"
        "    border-color: navy;\n"
        "}\n"
        "QPushButton:hover:!pressed {\n"
        "    border: 1px solid red;\n"
        "}\n"
        "QPushButton:disabled {\n"
        "    color: #9a9a9a;\n"
        "    border-color: #c8c8ca;\n"
        "    background-color: #ededed;\n"
        "}\n"
        "QTableView {\n"
        "    color: rgb(85, 0, 255);\n"
        "    selection-background-color: qlineargradient(x1: 0, y1: 0, x2: 0.5, y2: 0.5, stop: 0 #FF92BB, stop: 1 blue);\n"
        "    border: 2px solid gray;\n"
        "    border-radius: 10px;\n"
        "    padding: 0 8px;\n"
        "    background: white;\n"
        "}\n"
        "QHeaderView::section {\n"
        "    background-color: #b3b3ff;\n"
        "}\n"
        "QDoubleSpinBox, QLineEdit {\n"
        "    color: rgb(85, 0, 255);\n"
        "    border: 2px solid gray;\n"
        "    border-radius: 10px;\n"
        "    padding: 0 8px;\n"
        "    background: white;\n"
        "    selection-background-color: darkgray;\n"
        "}\n"
        "QLineEdit:focus {\n"
        "    border: 2px solid red;\n"
        "}\n"
        "QGroupBox {\n"
        "    border: 2px solid #8f8f91;\n"
        "    border-radius: 6px;\n"
        "    margin-top: 1.2em;\n"
        "}\n"
        // The title stands in the margin above the frame, clear of the group's contents.
        "QGroupBox::title {\n"
        "    subcontrol-origin: margin;\n"
        "    subcontrol-position: top left;\n"
        "    left: 8px;\n"
        "    padding: 0 3px;\n"
        "}\n"
        "QTextEdit {\n"
        "    border: 2px solid #8f8f91;\n"
        "    border-radius: 6px;\n"
        "}\n");
}

void QuanLyKhoMainTL::capnhatPhanQuyen(QString)
{
    // Has the form built first, since the menus passed on the next line exist only after setupUi.
    ensurePolished();
    gatMenuDichVu(ui->menuKho, ui->menuKh_ch_h_ng_Xe, ui->menuT_ch_c, ui->menuC_i_t, ui->menuAdmin);

    // The tool bar follows the menus: each block of actions is added only if its menu is enabled,
    // so these tests must stay after gatMenuDichVu.
    if (ui->menuKh_ch_h_ng_Xe->isEnabled()) {
        ui->toolBar->addAction(ui->actionPhieuBanPT);
        ui->toolBar->addAction(ui->actionPhieuBaoGia);
    }
    if (ui->menuKho->isEnabled()) {
        ui->toolBar->addSeparator();
        ui->toolBar->addAction(ui->actionPhieuNhapKho);
        ui->toolBar->addAction(ui->actionPhieuXuatKho);
        ui->toolBar->addAction(ui->actionTamXuatNoKhach);
        ui->toolBar->addAction(ui->actionPhieuDeNghiDT);
        ui->toolBar->addAction(ui->actionPhuTungNoKhach);
        ui->toolBar->addAction(ui->actionTonKhoTieuThu);
    }
    hienDaDangNhap();
    // The %1 stays in the text for a later arg(): with the program in /opt/app the value is
    // /opt/app/tralon_report/%1.
    Common::thamSo.mauThuMucBaoCao = QCoreApplication::applicationDirPath() + tr("/tralon_report/%1");
}

void QuanLyKhoMainTL::on_actionKh_ch_h_ng_triggered()
{
    MoCuaSo::cuaSoCon(mdi(), m_hoSoKhachHang);
}
