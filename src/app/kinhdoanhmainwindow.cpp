/*
 * Builds the sales window from its form, fills the navigation panel from a table of titled action
 * groups, and opens or shuts three menus by a single right. The constructor sets the application's
 * style sheet and allocates the form object, while the widgets exist only after dungGiaoDien has
 * run setupUi. That is why capnhatPhanQuyen has the window polished before it touches a menu.
 */
#include "kinhdoanhmainwindow.h"
#include "ui_kinhdoanhmainwindow.h"

#include "common.h"
#include "constants.h"

#include <QApplication>

KinhDoanhMainWindow::KinhDoanhMainWindow(QWidget *parent) : CuaSoChinh(parent), ui(new Ui::KinhDoanhMainWindow)
{
    // Set on qApp, so it also reaches line edits outside this window and replaces an application
    // sheet set earlier.
    qApp->setStyleSheet(QStringLiteral("QLineEdit { background-color: yellow }"));
}

void KinhDoanhMainWindow::dungGiaoDien()
{
    ui->setupUi(this);

    const QPixmap hinh(QStringLiteral(":/res/filesave.png"));
    const QList<QPair<QString, QList<QAction *>>> nhom = {
        {QStringLiteral("Khách hàng tiềm năng"), {ui->actionTiepXucKhachHang, ui->actionThongke}},
        {QStringLiteral("Quản lý Báo giá"), {ui->actionXemHoSoBaoGia}},
        {QStringLiteral("Quản lý hợp đồng"), {ui->actionXemHopDong, ui->actionTiendohopdong}},
        {QStringLiteral("Phân bổ xe - Đặt hàng"), {ui->actionPhanBoXe, ui->actionDatHangXe, ui->actionDatHangThung}},
        {QStringLiteral("Quản lý kho"), {ui->actionTon_kho}},
    };
    for (const auto &n : nhom) {
        QSint::ActionGroup *g = ui->navigationbar->createGroup(hinh, n.first, true);
        for (QAction *a : n.second)
            g->addAction(a, true, true);
    }
    ui->navigationbar->addStretch(0);
    khoiTao(ui->mdiArea);
}

KinhDoanhMainWindow::~KinhDoanhMainWindow()
{
    delete ui;
}

void KinhDoanhMainWindow::capnhatPhanQuyen(QString)
{
    ensurePolished();
    ui->menuDanh_muc->setEnabled(false);
    ui->menuC_i_t->setEnabled(false);
    ui->menuAdmin->setEnabled(false);
    ui->menuDanh_muc->setEnabled(Common::timQuyen(QUYEN_ADKD));
    // This menu and the next copy the state just given to menuDanh_muc, so one lookup of
    // QUYEN_ADKD decides all three.
    ui->menuC_i_t->setEnabled(ui->menuDanh_muc->isEnabled());
    ui->menuAdmin->setEnabled(ui->menuDanh_muc->isEnabled());
    hienDaDangNhap();
}
