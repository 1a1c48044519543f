/*
 * Runs the repair order dialog: an order head held in phieuSC and six editable line grids, each a
 * table model behind a proxy. Both constructors call khoiTao first, then fix the order key, filter
 * the grids by it and fill the form. Line edits stay pending in the models, and a changed amount
 * leads to tongTien, which counts all six grids again and updates the head. Saving goes through
 * luuPhieu, which writes head and grids in one luuLuoi call, with daLuu choosing between insert
 * and update. A grid is known by its number, and the lists of views, models, proxies and menus
 * must all keep that same order.
 */
#include "dv_phieusc.h"
#include "giuluachon.h"
#include "baoloi.h"
#include "ui_dv_phieusc.h"

#include "chonxesc.h"
#include "chuoitab.h"
#include "comboboxdelegate.h"
#include "common.h"
#include "customproxymodel.h"
#include "dongphieusc.h"
#include "giadong.h"
#include "hoantatphieu.h"
#include "khoikhachhang.h"
#include "luoidanhmuc.h"
#include "phieusc.h"
#include "richtextdelegate.h"
#include "tabclddongmodelsc.h"
#include "tabcldmodelsc.h"
#include "tabvtdsmodelsc.h"
#include "tabvtptgcmodelsc.h"
#include "taikhoan.h"
#include "timconglaodong.h"
#include "timkhachhang.h"
#include "timvtpt.h"
#include "tongtienphieu.h"
#include "vtpt.h"
#include "tieudedong.h"
#include "cotluoi.h"
#include "mohinhsql.h"
#include "osoluong.h"

#include <QDebug>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QSqlDriver>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QSqlTableModel>
#include <QUuid>
#include <cmath>

namespace {

const QString BANG = QStringLiteral("PHIEU_SUA_CHUA");

// Makes a menu with a single delete action and hands the action back through the pointer. The six
// grids each get their own, so a triggered action already tells which grid it is for. The owner
// frees the menu.
QMenu *menuXoa(QWidget *owner, QAction **action)
{
    auto *menu = new QMenu(owner);
    *action = menu->addAction(QStringLiteral("Xóa"));
    return menu;
}

} // namespace

// Opens a stored order by its key, or starts a new one when id is empty. khoiTao has to run before
// either branch, because it creates phieuSC, taiKhoan and the menu actions used below.
DV_PhieuSC::DV_PhieuSC(const QString &id, QWidget *parent) : QDialog(parent), ui(new Ui::DV_PhieuSC)
{
    ui->setupUi(this);
    // Hidden but still in use: hienThiPhieu fills these boxes and ghiTuForm reads them back, so
    // they must stay in the form.
    ui->spinBoxSoKmCu->hide();
    ui->labelSoKmCu->hide();
    ui->dateEditNgayHen->hide();
    ui->labelNgayHen->hide();
    khoiTao();
    if (id.isEmpty()) {
        ui->pushButtonUpdate->setText(QStringLiteral("Thêm mới"));
        // Sets the order key, which locTab needs further down to build the grid filters.
        taoMoi();
        // Has to come before taiKhoan->tel is read for the phone box.
        taiKhoan->layThongTinTK(Common::currentUserName);
        phieuSC->HOAN_TAT = false;
        phieuSC->USERNAME = Common::currentUserName;
        phieuSC->TINH_TRANG = true;
        phieuSC->DA_XUAT_KHO = false;
        phieuSC->GHI_CHU_QUYET_TOAN = Common::thamSo.ghiChuPhieuQT.get();
        ui->lineEditTenCoVan->setText(Common::currentUserFullName);
        ui->lineEditDienThoaiCoVan->setText(taiKhoan->tel);
        actionQuyetToanSC->setEnabled(false);
        ui->dateTimeEditNhan->setDateTime(QDateTime::currentDateTime());
        ui->dateEditNgayHen->setDate(QDate::currentDate());
        ui->pushButtonHoanTat->setEnabled(false);
        // The grids list this order's lines only, from the first line on.
        locTab(true);
    } else if (!loadTheoId(id)) {
        QMessageBox::warning(this, QStringLiteral("Lỗi tải phiếu"),
                             QStringLiteral("Hiện không thể tải phiếu sửa chữa này. Xin hãy thử lại sau."),
                             QMessageBox::Ok);
        // Nothing to save over: no empty order is inserted, no unknown key updated.
        loiTai = true;
        // Disabled along with the loiTai flag. A later search by order number can undo both, since
        // daNap clears the flag and sets the buttons from the order it found.
        ui->pushButtonUpdate->setEnabled(false);
        ui->pushButtonHoanTat->setEnabled(false);
    }
}

// Starts an unsaved order from a quotation. The new key comes first, because both the grid filters
// and the copied lines are tied to it; the head is then copied into phieuSC and the lines into the
// grid models.
DV_PhieuSC::DV_PhieuSC(PhieuBaoGia *baoGia, QWidget *parent) : QDialog(parent), ui(new Ui::DV_PhieuSC)
{
    ui->setupUi(this);
    khoiTao();
    // The number is drawn at the first save only.
    phieuSC->PHIEUSUACHUAID = QUuid::createUuid().toString(QUuid::WithoutBraces);
    DongPhieuSC::chepDau(phieuSC, baoGia);
    taiKhoan->layThongTinTK(Common::currentUserName);
    ui->lineEditTenCoVan->setText(Common::currentUserFullName);
    ui->lineEditDienThoaiCoVan->setText(taiKhoan->tel);
    // Stored in the order as well as in the box, because hienThiPhieu below refills the box from
    // this field.
    phieuSC->DIEN_THOAI_CVDV = taiKhoan->tel;
    ui->pushButtonUpdate->setText(QStringLiteral("Thêm"));
    // Makes the first save insert the head instead of updating a row that does not exist yet.
    daLuu = false;
    // The filter goes on before the lines are copied in: selecting a QSqlTableModel again throws
    // away rows that have not been submitted.
    locTab(true);
    DongPhieuSC::chepDong(baoGia, thuTuLuu(), layIdPhieu());
    hienThiPhieu();
    actionQuyetToanSC->setEnabled(phieuSC->HOAN_TAT.get().toBool());
    ui->pushButtonHoanTat->setEnabled(false);
    // Set after hienThiPhieu, which writes both date boxes from the order and would replace the
    // current time.
    ui->dateTimeEditNhan->setDateTime(QDateTime::currentDateTime());
    ui->dateEditNgayHen->setDate(QDate::currentDate());
}

// phieuSC and vtpt are created without a parent, so they are deleted by hand. The models, proxies,
// delegates and menus have the dialog as parent and go with it.
DV_PhieuSC::~DV_PhieuSC()
{
    delete phieuSC;
    delete vtpt;
    delete ui;
}

// Builds what both constructors share: models, delegates, menus, grid layout and connections. No
// order is chosen yet, so the grids have their tables here but get their filter only when locTab
// runs.
void DV_PhieuSC::khoiTao()
{
    ChuoiTab::datChoPhieu(this);
    setWindowFlags(windowFlags() | Qt::Window);
    setWindowState(windowState() | Qt::WindowMaximized);

    taiKhoan = new TaiKhoan(this);
    vtpt = new Vtpt;
    sqlMaSC = QStringLiteral("SELECT `MASCID`, `MA_SC_TEN` FROM `MA_SC` WHERE TINH_TRANG = true");
    sqlToSC = QStringLiteral("SELECT `TOSUACHUAID`, `TEN_TO` FROM `TO_SUA_CHUA` WHERE TINH_TRANG = true");
    modelMaSC = new MoHinhTruyVan(this);
    modelCld = new MoHinhBang(this);
    modelToSC = new MoHinhTruyVan(this);
    modelDinhMuc = new MoHinhBang(this);
    modelLoaiCv = new MoHinhBang(this);
    modelTabVtpt = new TabVTPTGCModelSC(this);
    modelTabVts = new TabVtDSModelSC(this);
    modelTabVtd = new TabVtDSModelSC(this);
    modelTabCld = new TabCldModelSC(this);
    modelTabCldDong = new TabCldDongModelSC(this);
    modelTabCldSon = new TabCldDongModelSC(this);
    phieuSC = new PhieuSC;
    proxyVtpt = new CustomProxyModel(this);
    proxyVtd = new CustomProxyModel(this);
    proxyVts = new CustomProxyModel(this);
    proxyCld = new CustomProxyModel(this);
    proxyCldDong = new CustomProxyModel(this);
    proxyCldSon = new CustomProxyModel(this);
    maSCDelegate = new ComboboxDelegate(this);
    toSCDelegate = new ComboboxDelegate(this);
    maSCDelegate2 = new ComboboxDelegate(this);
    cldDelegate = new RichTextDelegate(this);
    dinhMucDelegate = new RichTextDelegate(this);

    menuVtpt = menuXoa(this, &actionXoaVtpt);
    menuCld = menuXoa(this, &actionXoaCld);
    menuCldDong = menuXoa(this, &actionXoaCldDong);
    menuVtd = menuXoa(this, &actionXoaVtd);
    menuCldSon = menuXoa(this, &actionXoaCldSon);
    menuVts = menuXoa(this, &actionXoaVts);
    menuIn = new QMenu(this);
    actionXemDeNghiPT = menuIn->addAction(QStringLiteral("Xem đề nghị PT"));
    actionPhieuYeuCauSC = menuIn->addAction(QStringLiteral("Phiếu yêu cầu SC"));
    actionDuToanSC = menuIn->addAction(QStringLiteral("Dự toán sữa chữa"));
    actionQuyetToanSC = menuIn->addAction(QStringLiteral("Quyết toán SC"));
    actionTinhLoiNhuan = new QAction(QStringLiteral("Tính lợi nhuận"), this);
    if (Common::quyen.adminDichVu)
        menuIn->addAction(actionTinhLoiNhuan);
    ui->pushButtonXem->setMenu(menuIn);
    connect(actionXemDeNghiPT, &QAction::triggered, this, &DV_PhieuSC::inPhieuDeNghiXuatVTPT);
    connect(actionPhieuYeuCauSC, &QAction::triggered, this, &DV_PhieuSC::inPhieuSC);
    connect(actionDuToanSC, &QAction::triggered, this, &DV_PhieuSC::inDuToanSC);
    connect(actionQuyetToanSC, &QAction::triggered, this, &DV_PhieuSC::inPhieuQuyetToan);

    // With manual submit, edits and deletions wait in the models. coThayDoi finds them through
    // isDirty, and luuPhieu writes them together with the head.
    for (QSqlTableModel *m : thuTuLuu())
        m->setEditStrategy(QSqlTableModel::OnManualSubmit);
    modelMaSC->setQuery(sqlMaSC);
    modelToSC->setQuery(sqlToSC);
    modelCld->setTable(QStringLiteral("DANH_MUC_CONG_LD"));
    modelCld->select();
    modelLoaiCv->setTable(QStringLiteral("LOAI_CONG_VIEC"));
    modelLoaiCv->select();
    modelDinhMuc->setTable(QStringLiteral("DINH_MUC_DONG_SON"));
    modelDinhMuc->select();

    cldDelegate->setModel(modelCld);
    cldDelegate->setCompletionColumn(0);
    dinhMucDelegate->setModel(modelDinhMuc);
    dinhMucDelegate->setCompletionColumn(0);
    maSCDelegate->setModel(modelMaSC);
    maSCDelegate->setDisplayColumn(1);
    maSCDelegate->setKeyColumn(0);
    // Both repair code delegates use column 0, MASCID, as key. This one displays it too, while
    // maSCDelegate displays column 1, MA_SC_TEN.
    maSCDelegate2->setModel(modelMaSC);
    maSCDelegate2->setDisplayColumn(0);
    maSCDelegate2->setKeyColumn(0);
    toSCDelegate->setModel(modelToSC);
    toSCDelegate->setDisplayColumn(0);
    toSCDelegate->setKeyColumn(0);

    ui->labelTenDangNhap->setText(Common::currentUserFullName);
    // Must run before the ganLuoi calls: they hide and size columns by position, and a table model
    // gets its columns from setTable.
    datTab();
    // The combo box shows this model directly, so its current index is also a row of modelLoaiCv.
    // hienThiPhieu and ghiTuForm both depend on that.
    ui->comboBoxLoaiCv->setModel(modelLoaiCv);
    ui->comboBoxLoaiCv->setModelColumn(1);

    // All these numbers are column positions in the database table. A column added in the middle
    // of the table shifts them, along with the delegate and number format columns set below.
    ganLuoi(ui->tableViewVTPTGC, proxyVtpt, modelTabVtpt, {11, 14}, {2, 4, 5, 13},
            {0, 6, 7, 8, 9, 10, 12, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28}, 3, {1, 2, 4, 5, 11, 12, 13});
    ganLuoi(ui->tableViewCld, proxyCld, modelTabCld, {6, 11}, {3, 5, 7, 8, 9, 10, 13}, {0, 1, 12, 13, 14, 15}, 4,
            {2, 3, 5, 7, 8, 9, 10, 11});
    // The quantity columns: parts, labour, body and paint work (one column further), materials.
    datCotSoLuong(ui->tableViewVTPTGC, 5);
    datCotSoLuong(ui->tableViewCld, 7);
    for (QTableView *v : {ui->tableViewCldDong, ui->tableViewCldSon})
        datCotSoLuong(v, 8);
    for (QTableView *v : {ui->tableViewVtDong, ui->tableViewVts})
        datCotSoLuong(v, 7);
    // The discounts, and the body and paint lines' hours, unit price and VAT.
    datCotSo(ui->tableViewVTPTGC, 13, KieuSo::phanTram());
    datCotSo(ui->tableViewCld, 10, KieuSo::phanTram());
    for (QTableView *v : {ui->tableViewCldDong, ui->tableViewCldSon}) {
        datCotSo(v, 9, KieuSo::soCong());
        datCotSo(v, 10, KieuSo::gia());
        datCotSo(v, 11, KieuSo::vat());
        datCotSo(v, 12, KieuSo::phanTram());
    }
    // The body and paint labour grids share one column layout. The loop changes only the view,
    // proxy and model, so a layout change reaches both.
    for (auto p : {std::make_pair(ui->tableViewCldDong, proxyCldDong), std::make_pair(ui->tableViewCldSon, proxyCldSon)})
        ganLuoi(p.first, p.second, p.first == ui->tableViewCldDong ? modelTabCldDong : modelTabCldSon, {10, 13},
                {3, 5, 7, 8, 9, 11, 12}, {0, 2, 14, 15, 16, 17, 18}, 6, {3, 4, 5, 7, 8, 9, 10, 11, 12, 13});
    // The two material grids share a layout in the same way. Column 5 takes the spare width here,
    // against column 6 in the labour grids above.
    for (auto p : {std::make_pair(ui->tableViewVtDong, proxyVtd), std::make_pair(ui->tableViewVts, proxyVts)})
        ganLuoi(p.first, p.second, p.first == ui->tableViewVtDong ? modelTabVtd : modelTabVts, {13, 15},
                {4, 6, 7, 14}, {0, 2, 3, 8, 9, 10, 11, 12, 16, 17, 18}, 5, {4, 7, 13, 14, 15});

    // The slot and action arrays follow the order of bang(). Entry 3, for example, is body
    // materials in all of them: customMenuVtdRequested, clickXoaVtd and actionXoaVtd. Moving an
    // entry in one array alone would make a menu delete from another grid.
    void (DV_PhieuSC::*const menuSlot[])(QPoint) = {
        &DV_PhieuSC::customMenuVtptRequested,   &DV_PhieuSC::customMenuCldRequested,
        &DV_PhieuSC::customMenuCldDongtRequested, &DV_PhieuSC::customMenuVtdRequested,
        &DV_PhieuSC::customMenuCldSonRequested, &DV_PhieuSC::customMenuVtsRequested};
    void (DV_PhieuSC::*const xoaSlot[])() = {&DV_PhieuSC::clickXoaVtpt, &DV_PhieuSC::clickXoaCld,
                                             &DV_PhieuSC::clickXoaCldDong, &DV_PhieuSC::clickXoaVtd,
                                             &DV_PhieuSC::clickXoaCldSon, &DV_PhieuSC::clickXoaVts};
    QAction *const xoa[] = {actionXoaVtpt, actionXoaCld, actionXoaCldDong, actionXoaVtd, actionXoaCldSon, actionXoaVts};
    for (int i = 0; i < DongPhieuSC::SoLuoi; ++i) {
        QHeaderView *h = bang(i)->verticalHeader();
        // The menu hangs on the row header, not on the cells. Qt emits customContextMenuRequested
        // only under this policy.
        h->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(h, &QWidget::customContextMenuRequested, this, menuSlot[i]);
        connect(xoa[i], &QAction::triggered, this, xoaSlot[i]);
    }
    connect(ui->pushButtonClose, &QPushButton::clicked, this, &QDialog::reject);

    ui->tableViewVTPTGC->setItemDelegateForColumn(1, maSCDelegate);
    ui->tableViewCld->setItemDelegateForColumn(2, maSCDelegate);
    // Column 3 takes a repair code, column 4 a team, and column 5 a text completed from
    // DINH_MUC_DONG_SON. The labour grid has the same kinds of editor at other positions, so its
    // columns are set separately.
    for (QTableView *v : {ui->tableViewCldDong, ui->tableViewCldSon}) {
        v->setItemDelegateForColumn(3, maSCDelegate2);
        v->setItemDelegateForColumn(4, toSCDelegate);
        v->setItemDelegateForColumn(5, dinhMucDelegate);
    }
    ui->tableViewCld->setItemDelegateForColumn(3, cldDelegate);
    ui->tableViewCld->setItemDelegateForColumn(9, toSCDelegate);

    // Whichever grid reports a changed amount, tongTien counts all six again, since total, cost,
    // profit and commission come out of one calculation over all of them.
    connect(modelTabVtpt, &GiaDong::LuoiGia::thanhTienThayDoi, this, &DV_PhieuSC::tongTien);
    connect(modelTabVts, &GiaDong::LuoiGia::thanhTienThayDoi, this, &DV_PhieuSC::tongTien);
    connect(modelTabVtd, &GiaDong::LuoiGia::thanhTienThayDoi, this, &DV_PhieuSC::tongTien);
    connect(modelTabCld, &GiaDong::LuoiGia::thanhTienThayDoi, this, &DV_PhieuSC::tongTien);
    connect(modelTabCldDong, &GiaDong::LuoiGia::thanhTienThayDoi, this, &DV_PhieuSC::tongTien);
    connect(modelTabCldSon, &GiaDong::LuoiGia::thanhTienThayDoi, this, &DV_PhieuSC::tongTien);

    // Only the parts and labour tabs are shown; the other four grids are still kept.
    for (QWidget *tab : {ui->tabCldDong, ui->tabVtDong, ui->tabCldSon, ui->tabVts})
        ui->tabWidget->removeTab(ui->tabWidget->indexOf(tab));
    ui->groupBoxXe->hide();
    // Hidden, but hienThiPhieu and ghiTuForm still pass the mileage through this box.
    ui->spinBoxSoKmHt->hide();
    ui->labelSoKmHt->hide();
}

// Puts a model behind its proxy, shows it in the view and lays out the columns. so and giua fill
// the proxy's mapText and mapAlign, an lists the hidden columns, gian is the column that
// stretches, and vuaNoiDung lists those sized to their content.
void DV_PhieuSC::ganLuoi(QTableView *view, CustomProxyModel *proxy, QSqlTableModel *model, const QList<int> &so,
                         const QList<int> &giua, const QList<int> &an, int gian, const QList<int> &vuaNoiDung)
{
    proxy->setIsAutoDetectNumber(false);
    for (int c : so)
        proxy->mapText.insert(c, false);
    for (int c : giua)
        proxy->mapAlign.insert(c, 132);
    proxy->setSourceModel(model);
    datTieuDeDanhSach(view);
    view->setModel(proxy);
    // Hiding and resize modes work on header sections, which exist only once the view has a model
    // with columns, so they follow setModel.
    for (int c : an)
        view->hideColumn(c);
    anCotTuDanh(view);
    datCheDoCot(view->horizontalHeader(), gian, QHeaderView::Stretch);
    // Widths from the header and the first lines: every edit re-measures these columns.
    view->horizontalHeader()->setResizeContentsPrecision(30);
    for (int c : vuaNoiDung)
        datCheDoCot(view->horizontalHeader(), c, QHeaderView::ResizeToContents);
}

// Passes on the three grids whose lines carry a part or material code, each with its code column
// and tab name. The labour grids have no such code and are left out. On false the callers show the
// text in loi and save nothing.
bool DV_PhieuSC::dongCoVtpt(QString *loi) const
{
    return GiaDong::dongCoVtpt(
        {{modelTabVtpt, TabVTPTGCModelSC::cotVtpt, QStringLiteral("Vật tư - Phụ tùng - Gia công")},
         {modelTabVtd, modelTabVtd->cotVtpt(), QStringLiteral("Vật tư đồng")},
         {modelTabVts, modelTabVts->cotVtpt(), QStringLiteral("Vật tư sơn")}},
        loi);
}

// Gives the order in which the grids are saved, and also the meaning of a grid number: model()
// indexes this list. A change here has to be repeated in bang(), proxy(), menu() and the arrays in
// khoiTao.
QList<QSqlTableModel *> DV_PhieuSC::thuTuLuu() const
{
    return {modelTabVtpt, modelTabCld, modelTabCldDong, modelTabVtd, modelTabCldSon, modelTabVts};
}

// Ties each model to its table and sets the line order. The parts grid sorts by its own key
// column, while the other five sort by THU_TU.
void DV_PhieuSC::datTab()
{
    modelTabVtpt->setTable(QStringLiteral("PHIEU_SUA_CHUA_VTPT_GC"));
    GiaDong::theoThuTuNhap(modelTabVtpt, QStringLiteral("PHIEUSUACHUAVTPTGCID"));
    modelTabCld->setTable(QStringLiteral("PHIEU_SUA_CHUA_CONG_LD"));
    // This table and the body and paint labour table below each serve two models. Only the flag
    // conditions in locTab keep the two halves apart.
    modelTabVtd->setTable(QStringLiteral("PHIEU_SUA_CHUA_VT_DS"));
    modelTabVts->setTable(QStringLiteral("PHIEU_SUA_CHUA_VT_DS"));
    modelTabCldDong->setTable(QStringLiteral("PHIEU_SUA_CHUA_CLD_DONG_SON"));
    modelTabCldSon->setTable(QStringLiteral("PHIEU_SUA_CHUA_CLD_DONG_SON"));
    // Labour, body and paint lines in the order they were entered.
    for (QSqlTableModel *m : std::initializer_list<QSqlTableModel *>{modelTabCld, modelTabVtd, modelTabVts,
                                                                     modelTabCldDong, modelTabCldSon})
        GiaDong::theoThuTuNhap(m, QStringLiteral("THU_TU"));
}

// Limits each grid to the lines of the current order. Callers pass true when the form turns to an
// order, and false once the grids have been saved or found stored. The key must be set in phieuSC
// beforehand.
void DV_PhieuSC::locTab(bool chon)
{
    const QString id = layIdPhieu();
    // The second part is an extra condition beside the order key. "1" is true for any row and so
    // adds no limit, while the flags split a shared table into its body and paint lines.
    const std::pair<QSqlTableModel *, const char *> loc[] = {
        {modelTabVtpt, "1"},
        {modelTabCld, "1"},
        {modelTabVtd, "IS_VT_DONG = true"},
        {modelTabVts, "IS_VT_DONG = false"},
        {modelTabCldDong, "IS_DONG=true"},
        {modelTabCldSon, "IS_DONG = false"}};
    for (const auto &l : loc) {
        (chon ? docLocLuoi : datLocLuoi)(
            l.first, GiaDong::locTheoPhieu(l.first, QStringLiteral("PHIEUSUACHUAID"), id, QLatin1String(l.second)));
    }
}

// Returns the generated key, not the readable "SC." number. The key exists before the order is
// stored, which lets new lines be tied to it before the first save.
QString DV_PhieuSC::layIdPhieu() { return phieuSC->PHIEUSUACHUAID.get().toString(); }

// Gives a new order its key and a provisional number. ghiDau calls soMoi on the same field when it
// inserts the order, so the number must not be treated as final until then.
void DV_PhieuSC::taoMoi()
{
    phieuSC->PHIEUSUACHUAID = QUuid::createUuid().toString(QUuid::WithoutBraces);
    phieuSC->SOPHIEUID = QString();
    common::soMoiKhiMo(parentWidget(), phieuSC->tableName(), QStringLiteral("SC."), QStringLiteral("SOPHIEUID"),
                       &phieuSC->SOPHIEUID);
}

// Loads the head by key. When this fails daNap does not run, so the widgets and grids stay as they
// were and the caller decides what to disable.
bool DV_PhieuSC::loadTheoId(const QString &id)
{
    if (!phieuSC->load(DQWhere(phieuSC->primaryKeyName(), QStringLiteral("="), id)))
        return false;
    daNap(false);
    return true;
}

// Brings the form in line with an order just loaded into phieuSC. The grids are read before
// tongTab adds them up, and daLuu turns later saves into updates. khoaChiHoaHong tells whether the
// commission check box follows the completed state; loading by key leaves the box alone.
void DV_PhieuSC::daNap(bool khoaChiHoaHong)
{
    hienThiPhieu();
    locTab(true);
    // The total box shows the stored TONG_TIEN. The tongTab call after it only fills the boxes per
    // tab and drops its result, so these two steps leave the total and profit in the order
    // unchanged.
    ui->doubleSpinBoxTong->setValue(static_cast<double>(phieuSC->TONG_TIEN.get().toLongLong()));
    tongTab();
    daLuu = true;
    const bool hoanTat = phieuSC->HOAN_TAT.get().toBool();
    // A completed order can print its settlement but can be neither saved nor completed again; an
    // open one is the other way round.
    actionQuyetToanSC->setEnabled(hoanTat);
    ui->pushButtonHoanTat->setEnabled(!hoanTat);
    ui->pushButtonUpdate->setEnabled(!hoanTat);
    if (khoaChiHoaHong)
        ui->checkBoxCoChihoaHong->setEnabled(!hoanTat);
    ui->pushButtonUpdate->setText(QStringLiteral("Cập nhật"));
    loiTai = false;
    // Taken last, when the head widgets hold their loaded values. An earlier snapshot would make
    // an untouched order look changed.
    m_daLuuDau = anhChupDau();
}

// Finds an order by its readable number and shows it in this same dialog, so daNap must also reset
// the button states left by the order shown before.
bool DV_PhieuSC::loadTheoSoPhieu(const QString &soPhieu)
{
    if (!phieuSC->load(DQWhere(QStringLiteral("SOPHIEUID"), QStringLiteral("="), soPhieu)))
        return false;
    daNap(true);
    return true;
}

// Copies the head from phieuSC into the widgets; ghiTuForm goes the other way. The grids are not
// touched.
void DV_PhieuSC::hienThiPhieu()
{
    PhieuSC *p = phieuSC;
    KhoiKhachHang::hienTuPhieu(ui, p);
    ui->lineEditSoPhieu->setText(p->SOPHIEUID.get().toString());
    ui->lineEditBienSoXe->setText(p->BIEN_SO.get().toString());
    // The arrow on BIEN_SO reaches the related vehicle record, so model, frame and engine number
    // come from the vehicle and not from fields of the order.
    ui->lineEditModelXe->setText(p->BIEN_SO->MODELXEID.get().toString());
    ui->lineEditSoKhung->setText(p->BIEN_SO->SO_KHUNG.get().toString());
    ui->lineEditSoMay->setText(p->BIEN_SO->SO_MAY.get().toString());
    ui->lineEditNgayMuaXe->setText(p->BIEN_SO->NGAY_MUA.get().toDate().toString(QStringLiteral("dd/MM/yyyy")));
    ui->lineEditTenCoVan->setText(p->TEN_CVDV.get().toString());
    ui->lineEditDienThoaiCoVan->setText(p->DIEN_THOAI_CVDV.get().toString());
    ui->comboBoxLoaiCv->setCurrentIndex(
        Common::findIndex(modelLoaiCv, p->LOAICONGVIECID.get(), QStringLiteral("LOAICONGVIECID")));
    ui->dateTimeEditNhan->setDateTime(p->NGAY_GIO_NHAN.get().toDateTime());
    ui->lineEditHoanTat->setText(p->NGAY_HOAN_TAT.get().toDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm")));
    ui->textEditYeuCauKH->setPlainText(p->YEU_CAU_KH.get().toString());
    ui->spinBoxSoKmHt->setValue(p->SO_KM_MOI.get().toInt());
    ui->spinBoxSoKmCu->setValue(p->SO_KM_CU.get().toInt());
    ui->dateEditNgayHen->setDate(p->NGAY_HEN.get().toDate());
    ui->checkBoxCoChihoaHong->setChecked(p->CO_CHI_HH.get().toBool());
    // Called by hand because setChecked emits toggled only when the state changes. The call sets
    // the limit of the commission box and puts a calculated amount in it, so the stored amount has
    // to be written afterwards: earlier it would be overwritten or cut to an old maximum.
    on_checkBoxCoChihoaHong_toggled(ui->checkBoxCoChihoaHong->isChecked());
    ui->doubleSpinBoxHoaHong->setValue(static_cast<double>(p->HOA_HONG_THUC_CHI.get().toLongLong()));
}

// Receives a customer picked in a search dialog and makes it the customer of the order. Customer
// and contact boxes are refilled and the mail address is copied into the order; the vehicle stays
// as it is.
void DV_PhieuSC::loadTuMaKhachHang(QVariant khid)
{
    phieuSC->KHID = khid;
    KhachHang *kh = phieuSC->KHID.operator->();
    if (!kh->loadByKhid(khid.toString())) {
        hopChu(this, QMessageBox::Warning, QStringLiteral("Error"), chuLoi(QStringLiteral("Lỗi load thông tin khách hàng "), kh->thongBaoLoi),
               QMessageBox::Ok);
        return;
    }
    KhoiKhachHang::hienKhachHangVaLienHe(ui, *kh);
    phieuSC->EMAIL_KH = kh->MAIL.get();
}

// Takes a plate into the order together with the vehicle's owner and contact. It serves both the
// typed plate and the vehicle search; only the typed path uses the result, to report an unknown
// plate.
bool DV_PhieuSC::khiChonXeSC(QString bienSo)
{
    // An unknown plate changes nothing of the order.
    XeSC xe;
    // The lookup uses a separate XeSC object, so phieuSC still has its earlier plate when nothing
    // is found.
    if (!xe.load(DQWhere(xe.primaryKeyName(), QStringLiteral("="), bienSo)))
        return false;
    phieuSC->BIEN_SO = bienSo;
    XeSC *x = phieuSC->BIEN_SO.operator->();
    ui->lineEditSoKhung->setText(x->SO_KHUNG.get().toString());
    KhachHang *chu = x->KHID.operator->();
    chu->loadByKhid(x->KHID.get().toString());
    ui->lineEditNgayMuaXe->setText(x->NGAY_MUA.get().toDate().toString(QStringLiteral("dd/MM/yyyy")));
    KhoiKhachHang::hienKhachHang(ui, *chu);
    // The contact comes from the vehicle record, not from its owner, which is why the call above
    // fills the customer boxes only.
    ui->lineEditTenNLH->setText(x->NGUOI_LIEN_HE.get().toString());
    ui->lineEditDienThoaiNLH->setText(x->DT_NGUOILIENHE.get().toString());
    ui->lineEditBienSoXe->setText(bienSo);
    ui->lineEditModelXe->setText(x->MODELXEID.get().toString());
    ui->lineEditSoMay->setText(x->SO_MAY.get().toString());
    // The owner becomes the customer of the order and replaces any customer picked earlier. This
    // has to precede the next line, which reads the mail address through KHID.
    phieuSC->KHID = x->KHID.get();
    phieuSC->EMAIL_KH = phieuSC->KHID->MAIL.get();
    return true;
}

// When the plate is unknown, the typed text stays in the box while the order keeps the plate it
// had.
void DV_PhieuSC::on_lineEditBienSoXe_returnPressed()
{
    const QString bienSo = ui->lineEditBienSoXe->text();
    if (!khiChonXeSC(bienSo))
        hopChu(this, QMessageBox::Warning, QStringLiteral("Không tìm thấy biển số"),
               QStringLiteral("Chúng tôi không tìm thấy biển số xe ") + bienSo
                   + QStringLiteral(" theo yêu cầu. Xin hãy thử lại"),
               QMessageBox::Ok);
}

// Runs the vehicle search as a modal dialog. It deletes itself on closing, so the pointer must not
// be used after exec; the choice arrives through the signal.
void DV_PhieuSC::on_toolButtonTimBienSo_clicked()
{
    auto *chon = new ChonXeSC(this);
    chon->setAttribute(Qt::WA_DeleteOnClose);
    connect(chon, &ChonXeSC::chonSeSC, this, &DV_PhieuSC::khiChonXeSC);
    chon->exec();
}

// Adds up each grid, shows the sum in its box and returns sum and cost for tongTien. The list does
// not follow the grid numbers: entry 3 here is paint labour, whereas grid 3 is body materials.
QVector<TongTienPhieu::Tab> DV_PhieuSC::tongTab()
{
    QVector<TongTienPhieu::Tab> ds;
    // Generic because the grids use different model classes, each with its own tinhTongTien and
    // tongGiaVon.
    auto them = [&ds](auto *model, QDoubleSpinBox *hop, bool vaoTong) {
        TongTienPhieu::Tab t;
        t.tongTien = model->tinhTongTien();   // before tongGiaVon: it works the cost out
        t.giaVon = model->tongGiaVon();
        t.vaoTong = vaoTong;
        hop->setValue(static_cast<double>(t.tongTien));
        ds.append(t);
    };
    them(modelTabVtpt, ui->doubleSpinBoxTongTienVtpt, true);
    them(modelTabCld, ui->doubleSpinBoxTongTienCld, true);
    them(modelTabCldDong, ui->doubleSpinBoxTongTienScd, true);
    them(modelTabCldSon, ui->doubleSpinBoxTongTienScs, true);
    // The two material grids are marked as outside the order total, yet their sums are still shown
    // and their cost is still handed on.
    them(modelTabVtd, ui->doubleSpinBoxTongTienVtd, false);
    them(modelTabVts, ui->doubleSpinBoxTongTienVts, false);
    return ds;
}

// Counts the whole order again and puts the results in phieuSC, the total box and the members read
// by the save. The argument is ignored: it is there for the signal, and direct callers pass 0.
void DV_PhieuSC::tongTien(int)
{
    const TongTienPhieu::KetQua k = TongTienPhieu::tinh(tongTab(), TongTienPhieu::ThamSoHoaHong::hienTai());
    tongTienHT = k.tongTien;
    tongGiaVonHT = k.giaVon;
    ui->doubleSpinBoxTong->setValue(static_cast<double>(k.tongTien));
    phieuSC->TONG_TIEN = k.tongTien;
    phieuSC->LOI_NHUAN = k.loiNhuan;
    phieuSC->HOA_HONG_CO_THE = k.hoaHongCoThe;
    // Must follow the assignment of HOA_HONG_CO_THE, which it reads back from the order.
    apDungHoaHong();
}

void DV_PhieuSC::on_checkBoxCoChihoaHong_toggled(bool) { apDungHoaHong(); }

// Sets the commission box from the possible commission in the order and the state of the check
// box. It replaces whatever amount the box held.
void DV_PhieuSC::apDungHoaHong()
{
    const TongTienPhieu::HopHoaHong h =
        TongTienPhieu::hopHoaHong(phieuSC->HOA_HONG_CO_THE.get().toLongLong(), ui->checkBoxCoChihoaHong->isChecked(),
                                  TongTienPhieu::ThamSoHoaHong::hienTai());
    // The maximum goes first because a spin box cuts values to its range. With an old maximum of
    // 0, setting 50000 first would leave 0 in the box even after the limit is raised.
    ui->doubleSpinBoxHoaHong->setMaximum(static_cast<double>(h.toiDa));
    ui->doubleSpinBoxHoaHong->setValue(static_cast<double>(h.giaTri));
}

// Copies the head widgets into phieuSC before a save. It must run after tongTien, because the
// commission paid is read from the box that tongTien refills.
void DV_PhieuSC::ghiTuForm()
{
    PhieuSC *p = phieuSC;
    p->SO_KM_CU = ui->spinBoxSoKmCu->value();
    p->SO_KM_MOI = ui->spinBoxSoKmHt->value();
    p->NGAY_HEN = ui->dateEditNgayHen->date();
    KhoiKhachHang::ghiVaoPhieu(ui, p);
    p->CO_CHI_HH = ui->checkBoxCoChihoaHong->isChecked();
    // Rounded, not cut off: a box value held as 149999.9999 becomes 150000, where a plain cast
    // would give 149999.
    p->HOA_HONG_THUC_CHI = static_cast<qlonglong>(std::llround(ui->doubleSpinBoxHoaHong->value()));
    // The combo index is used as a row of the job type table. Name and invoice flag are copied
    // into the order along with the key, so the order carries its own values for them.
    const QSqlRecord loai = modelLoaiCv->record(ui->comboBoxLoaiCv->currentIndex());
    p->LOAICONGVIECID = loai.value(0).toString();
    p->TEN_LOAI_CV = loai.value(1).toString();
    p->KHONG_XUAT_HOA_DON = loai.value(QStringLiteral("KHONG_XUAT_HOA_DON")).toBool();
    p->NGAY_GIO_NHAN = ui->dateTimeEditNhan->dateTime();
    p->YEU_CAU_KH = ui->textEditYeuCauKH->toPlainText();
}

// Writes the head alone and is called by luuLuoi during the save. With daLuu set it updates the
// row with the current key; otherwise it draws the number and inserts. On false, loi holds the
// reason.
bool DV_PhieuSC::ghiDau(QString *loi)
{
    PhieuSC *p = phieuSC;
    if (daLuu) {
        if (p->update(layIdPhieu()))
            return true;
    } else {
        // The number is drawn inside the save; a failed attempt leaves a gap, never a duplicate.
        if (!common::soMoi(p->tableName(), QStringLiteral("SC."), QStringLiteral("SOPHIEUID"), &p->SOPHIEUID, loi))
            return false;
        // Set only on the first save. A later update by another user therefore keeps the creator
        // and the advisor of the order.
        p->TEN_NV_SUA = QStringLiteral("");
        p->DA_CHI_HH = false;
        p->USERNAME = Common::currentUserName;
        p->TEN_CVDV = ui->lineEditTenCoVan->text();
        p->DIEN_THOAI_CVDV = ui->lineEditDienThoaiCoVan->text();
        if (p->insert())
            return true;
    }
    *loi = p->thongBaoLoi;
    return false;
}

// Saves head and grids and reports which part failed: LoiDau for the head, LoiLuoi for the code
// check or a grid. It shows no message itself; the caller chooses one from the result and the text
// in loi.
DV_PhieuSC::KetQuaLuu DV_PhieuSC::luuPhieu(QString *loi)
{
    // A save left unknown at a lost connection and found stored since: the order is that one, read again.
    nhanLuuTruoc(thuTuLuu(), [this] {
        phieuSC->load();
        if (daLuu)
            return;
        // The earlier insert did reach the database, so the coming write has to be an update; a
        // second insert would reuse the same key.
        daLuu = true;
        locTab(false);
    });
    // Counted again even though the button has just done so: the order may have been read again
    // above, which puts the stored totals back into phieuSC.
    tongTien(0);
    ghiTuForm();
    // Checked before anything is written, so a refused line costs no order number and leaves the
    // stored order as it was.
    if (!dongCoVtpt(loi))
        return LoiLuoi;
    // ghiDau puts a new number in this field before it inserts, so the old one is kept in case the
    // save fails.
    const QVariant soCu = phieuSC->SOPHIEUID.get();
    // luuLuoi answers false for a head and for a grid alike. This flag, set inside the callback,
    // tells the two apart.
    bool dauLoi = false;
    bool ok;
    {
        // A failed attempt puts every grid's pending rows back as they were, unpriced.
        GiaDong::KhoiPhuc giu;
        ok = luuLuoi(thuTuLuu(), loi, [this, &dauLoi](QString *l) {
            dauLoi = !ghiDau(l);
            return !dauLoi;
        });
    }
    if (ok) {
        daLuu = true;
        return DaLuu;
    }
    // An order that was not stored goes back to the number it had before the attempt, since the
    // drawn one belongs to no row. A stored order draws no number, so it has nothing to put back.
    if (!daLuu)
        phieuSC->SOPHIEUID = soCu;
    return dauLoi ? LoiDau : LoiLuoi;
}

// Saves the order and reports the outcome. After any failure the method returns before the
// snapshot is renewed and before the button states change, so the user can correct the form and
// press again.
void DV_PhieuSC::on_pushButtonUpdate_clicked()
{
    if (loiTai || !MoHinhKetNoi::truocKhiDocForm(this))
        return;
    // tongLuuDuoc judges tongTienHT, so the total has to be fresh before it is called.
    tongTien(0);
    if (!TongTienPhieu::tongLuuDuoc(this, windowTitle(), phieuSC->SOPHIEUID.get().toString(), tongTienHT))
        return;
    // Remembered now because luuPhieu sets daLuu. Read afterwards, a first save would be announced
    // as an update.
    const bool moi = !daLuu;
    QString loi;
    const KetQuaLuu kq = luuPhieu(&loi);
    if (kq == LoiDau && !moi) {
        hopChu(this, QMessageBox::Warning, QStringLiteral("Lỗi cập nhật phiếu SC"), chuLoi(QStringLiteral("Lỗi cập nhật phiếu SC "), loi),
               QMessageBox::Ok);
        return;
    }
    if (kq == LoiDau) {
        hopChu(this, QMessageBox::Warning, QStringLiteral("Lỗi thêm phiếu sửa chữa"),
               chuLoi(QStringLiteral("Không thể thêm phiếu sửa chữa "), loi), QMessageBox::Ok);
        return;
    }
    if (kq == LoiLuoi) {
        hopChu(this, QMessageBox::Critical, QStringLiteral("Lỗi cập nhật"), chuLoi(QStringLiteral("Lỗi cập nhật tab "), loi),
               QMessageBox::Ok);
        return;
    }
    const QString so = phieuSC->SOPHIEUID.get().toString();
    // The stored head becomes the new point of comparison, so coThayDoi reports only edits made
    // after this save.
    m_daLuuDau = anhChupDau();
    if (!moi) {
        locTab(false);
        hopChu(this, QMessageBox::Information, QStringLiteral("Thông tin"), QStringLiteral("Đã cập nhật phiếu ") + so,
               QMessageBox::Ok);
        return;
    }
    ui->pushButtonUpdate->setText(QStringLiteral("Cập nhật"));
    // Completion works on stored lines, so it becomes available with the first successful save.
    ui->pushButtonHoanTat->setEnabled(true);
    ui->lineEditSoPhieu->setText(so);
    hopChu(this, QMessageBox::Information, QStringLiteral("Thông tin"), QStringLiteral("Đã thêm phiếu ") + so, QMessageBox::Ok);
    // The save read every grid of the new order under this filter: nothing else can be stored.
    locTab(false);
}

// Saves the six grids without the head: no callback goes to luuLuoi, so totals changed in phieuSC
// are not written here. It shows its own message on failure.
bool DV_PhieuSC::luuTab()
{
    QString loi;
    GiaDong::KhoiPhuc giu;
    if (dongCoVtpt(&loi) && luuLuoi(thuTuLuu(), &loi))
        return true;
    hopChu(this, QMessageBox::Critical, QStringLiteral("Lỗi cập nhật"), chuLoi(QStringLiteral("Lỗi cập nhật tab "), loi),
           QMessageBox::Ok);
    return false;
}

// These print slots pass on only the order key, so edits not yet saved on the form do not go along
// with the call.
void DV_PhieuSC::inPhieuDeNghiXuatVTPT() { PhieuSC::inPhieuDeNghiXuatVTPT(layIdPhieu()); }
void DV_PhieuSC::inPhieuSC() { PhieuSC::inPhieuSC(layIdPhieu()); }
void DV_PhieuSC::inDuToanSC() { PhieuSC::inDuToanSC(layIdPhieu()); }
void DV_PhieuSC::inPhieuQuyetToan() { PhieuSC::inPhieuQuyetToan(layIdPhieu()); }

// Gives the view for a grid number. The number is not checked and must lie from 0 to below
// DongPhieuSC::SoLuoi, in the order of thuTuLuu().
QTableView *DV_PhieuSC::bang(int luoi) const
{
    QTableView *const ds[] = {ui->tableViewVTPTGC, ui->tableViewCld,     ui->tableViewCldDong,
                              ui->tableViewVtDong, ui->tableViewCldSon, ui->tableViewVts};
    return ds[luoi];
}

QSqlTableModel *DV_PhieuSC::model(int luoi) const { return thuTuLuu().at(luoi); }

// Same numbering as bang(). nhanVtpt uses both for one grid, so a mismatch would map a cell
// through the wrong proxy.
CustomProxyModel *DV_PhieuSC::proxy(int luoi) const
{
    CustomProxyModel *const ds[] = {proxyVtpt, proxyCld, proxyCldDong, proxyVtd, proxyCldSon, proxyVts};
    return ds[luoi];
}

QMenu *DV_PhieuSC::menu(int luoi) const
{
    QMenu *const ds[] = {menuVtpt, menuCld, menuCldDong, menuVtd, menuCldSon, menuVts};
    return ds[luoi];
}

// Joins the head values into one string for comparison. The separator keeps neighbouring fields
// apart: without it "1" and "23" would look the same as "12" and "3". Customer and plate are taken
// from phieuSC, because picking them changes the order itself.
QString DV_PhieuSC::anhChupDau() const
{
    return (KhoiKhachHang::chup(ui)
            + QStringList{ui->textEditYeuCauKH->toPlainText(), QString::number(ui->comboBoxLoaiCv->currentIndex()),
                       ui->dateTimeEditNhan->dateTime().toString(Qt::ISODate),
                       ui->dateEditNgayHen->date().toString(Qt::ISODate), QString::number(ui->spinBoxSoKmCu->value()),
                       QString::number(ui->spinBoxSoKmHt->value()),
                       ui->checkBoxCoChihoaHong->isChecked() ? QStringLiteral("1") : QStringLiteral("0"),
                       QString::number(ui->doubleSpinBoxHoaHong->value(), 'f', 0),
                       phieuSC->KHID.get().toString(), phieuSC->BIEN_SO.get().toString()})
        .join(QChar(0x1f));
}

// True when a grid has pending rows or the head differs from the last snapshot. Grid edits are
// tested separately because the snapshot covers the head only.
bool DV_PhieuSC::coThayDoi() const
{
    for (QSqlTableModel *m : thuTuLuu())
        if (m->isDirty())
            return true;
    return anhChupDau() != m_daLuuDau;
}

// Adds a line to the given grid, tied to the order key even if the order has not been stored yet.
void DV_PhieuSC::themDong(int luoi)
{
    DongPhieuSC::themDong(model(luoi), static_cast<DongPhieuSC::Luoi>(luoi), layIdPhieu());
}

// setupUi connects these slots by their names, so a button renamed in the form loses its slot
// without a compile error.
void DV_PhieuSC::on_toolButtonInsert_clicked() { themDong(DongPhieuSC::Vtpt); }
void DV_PhieuSC::on_toolButtonThemCongLd_clicked() { themDong(DongPhieuSC::Cld); }
void DV_PhieuSC::on_toolButtonThemCldDong_clicked() { themDong(DongPhieuSC::CldDong); }
void DV_PhieuSC::on_toolButtonThemVtd_clicked() { themDong(DongPhieuSC::VtDong); }
void DV_PhieuSC::on_toolButtonThemCldSon_clicked() { themDong(DongPhieuSC::CldSon); }
void DV_PhieuSC::on_toolButtonThemVts_clicked() { themDong(DongPhieuSC::VtSon); }

// Puts a picked part or material into the current line. The view's index belongs to the proxy, so
// it is mapped to the table model before the line is filled.
void DV_PhieuSC::nhanVtpt(int luoi, const QVariant &ma)
{
    const QModelIndex o = proxy(luoi)->mapToSource(bang(luoi)->currentIndex());
    DongPhieuSC::nhanVtpt(model(luoi), static_cast<DongPhieuSC::Luoi>(luoi), layIdPhieu(), o, ma);
}

void DV_PhieuSC::nhanDuLieuVtptID(QVariant vtptId) { nhanVtpt(DongPhieuSC::Vtpt, vtptId); }
void DV_PhieuSC::nhanDuLieuVtptDong(QVariant vtptId) { nhanVtpt(DongPhieuSC::VtDong, vtptId); }
void DV_PhieuSC::nhanDuLieuVtptSon(QVariant vtptId) { nhanVtpt(DongPhieuSC::VtSon, vtptId); }

// Writes the picked labour code into the current cell through setData, just as typing it would.
// The search opens from column 3, so that is the cell being filled; with no current cell the pick
// is ignored.
void DV_PhieuSC::nhanDuLieuCongLaoDong(QVariant id)
{
    const QModelIndex o = proxyCld->mapToSource(ui->tableViewCld->currentIndex());
    if (o.isValid())
        modelTabCld->setData(o, id, Qt::EditRole);
}

// pos is relative to the row header that sent the signal, not to the table.
void DV_PhieuSC::customMenuVtptRequested(QPoint pos) { hienMenuDong(ui->tableViewVTPTGC, menuVtpt, pos); }
void DV_PhieuSC::customMenuCldRequested(QPoint pos) { hienMenuDong(ui->tableViewCld, menuCld, pos); }
void DV_PhieuSC::customMenuCldDongtRequested(QPoint pos) { hienMenuDong(ui->tableViewCldDong, menuCldDong, pos); }
void DV_PhieuSC::customMenuVtdRequested(QPoint pos) { hienMenuDong(ui->tableViewVtDong, menuVtd, pos); }
void DV_PhieuSC::customMenuCldSonRequested(QPoint pos) { hienMenuDong(ui->tableViewCldSon, menuCldSon, pos); }
void DV_PhieuSC::customMenuVtsRequested(QPoint pos) { hienMenuDong(ui->tableViewVts, menuVts, pos); }

// Removes the current line of a grid. Part and material lines first need the server's consent,
// while labour lines go straight away.
void DV_PhieuSC::xoaDong(int luoi)
{
    const int row = dongHienTai(bang(luoi));
    if (row < 0)
        return;
    QSqlTableModel *m = model(luoi);
    const bool coVtpt = luoi == DongPhieuSC::Vtpt || luoi == DongPhieuSC::VtDong || luoi == DongPhieuSC::VtSon;
    if (coVtpt) {
        // The server function alone decides which part and material lines may go.
        const int cotMa = luoi == DongPhieuSC::Vtpt ? 2 : 4;
        // The material code sits in column 2 of the parts grid and in column 4 of both material
        // grids.
        const QString ma = m->index(row, cotMa).data().toString();
        QString loi;
        if (!phieuSC->kiemTraXoaVtpt(ma, &loi)) {
            GiaDong::baoKhongXoa(this, loi);
            return;
        }
    }
    // Under manual submit the removal is only pending and reaches the database with the next save.
    // The totals are counted again at once so the form does not wait for that.
    m->removeRows(row, 1);
    tongTien(0);
}

void DV_PhieuSC::clickXoaVtpt() { xoaDong(DongPhieuSC::Vtpt); }
void DV_PhieuSC::clickXoaCld() { xoaDong(DongPhieuSC::Cld); }
void DV_PhieuSC::clickXoaCldDong() { xoaDong(DongPhieuSC::CldDong); }
void DV_PhieuSC::clickXoaVtd() { xoaDong(DongPhieuSC::VtDong); }
void DV_PhieuSC::clickXoaCldSon() { xoaDong(DongPhieuSC::CldSon); }
void DV_PhieuSC::clickXoaVts() { xoaDong(DongPhieuSC::VtSon); }

// Completes a stored order in steps that can each stop it: no unsaved edits, no goods left to
// issue, a date entered by the user, and a date that is accepted. Only then is the state written.
void DV_PhieuSC::on_pushButtonHoanTat_clicked()
{
    // Completion reads the stored lines and then disables saving: unsaved edits come first.
    if (loiTai || !daLuu || HoanTatPhieu::tuChoiChuaLuu(this, coThayDoi()))
        return;
    MoHinhTruyVan chuaXuat;
    // A true result means there are goods not yet issued; they are listed for the user and the
    // order stays open.
    if (DongPhieuSC::hangChuaXuat(&chuaXuat, layIdPhieu())) {
        HoanTatPhieu::hienHangChuaXuat(this, &chuaXuat);
        return;
    }
    // Offers the completion time already shown, or the current time if there is none, in the same
    // format the check below expects.
    const QString macDinh = ui->lineEditHoanTat->text().isEmpty()
        ? QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm"))
        : ui->lineEditHoanTat->text();
    bool ok = false;
    const QString text = QInputDialog::getText(this, QStringLiteral("Nhập ngày giờ hoàn thành"),
                                               QStringLiteral("Ngày giờ hoàn thành: "), QLineEdit::Normal, macDinh, &ok);
    if (!ok)
        return;
    QDateTime gio;
    // The entered text is checked against the time of receipt. For a vehicle received at 14:00, an
    // entry of 13:30 on the same day ends in GioTruocNhan and nothing is written.
    switch (DongPhieuSC::docGioHoanTat(text, ui->dateTimeEditNhan->dateTime(), &gio)) {
    case DongPhieuSC::GioSaiDinhDang:
        QMessageBox::warning(this, QStringLiteral("Lỗi định dạng"),
                             QStringLiteral("Chuỗi định dạng ngày giờ chưa chính xác. Hãy chắc là định dạng kiểu "
                                            "<b>dd/MM/yyyy HH:mm</b>"),
                             QMessageBox::Ok);
        return;
    case DongPhieuSC::GioTruocNhan:
        QMessageBox::warning(this, QStringLiteral("Lỗi"), QStringLiteral("Lỗi ngày hoàn thành không thể nhỏ hơn ngày nhận"),
                             QMessageBox::Ok);
        return;
    case DongPhieuSC::GioHopLe:
        break;
    }
    // The database is changed first. The fields, buttons and date box below follow only on
    // success, so the form never shows a completion that was not stored.
    if (!phieuSC->setHoanTat(layIdPhieu(), true, true, gio)) {
        hopChu(this, QMessageBox::Warning, QStringLiteral("Lỗi cập nhật"),
               chuLoi(QStringLiteral("Không thể cập nhật được trạng thái hoàn tất, bạn hãy thử lại sau"),
                      phieuSC->thongBaoLoi));
        return;
    }
    phieuSC->HOAN_TAT = true;
    phieuSC->NGAY_HOAN_TAT = gio;
    // Brings the buttons to the state daNap gives a completed order when it is opened.
    ui->pushButtonUpdate->setEnabled(false);
    ui->pushButtonHoanTat->setEnabled(false);
    actionQuyetToanSC->setEnabled(true);
    ui->lineEditHoanTat->setText(text);
}

// When the number is unknown, the typed text stays in the box and the form goes on showing the
// previous order.
void DV_PhieuSC::on_lineEditSoPhieu_returnPressed()
{
    if (!loadTheoSoPhieu(ui->lineEditSoPhieu->text()))
        QMessageBox::warning(this, QStringLiteral("Không tìm thấy số phiếu"),
                             QStringLiteral("Chúng tôi không tìm thấy số phiếu theo yêu cầu. Xin hãy thử lại"),
                             QMessageBox::Ok);
}

// Opens a search dialog modally and sends its pick to the given slot. Tim has to derive from
// BaseFind, whose QVariant overload of sendData is connected. The dialog deletes itself on
// closing, so d is dead after exec.
template <class Tim>
void DV_PhieuSC::moTim(Tim *d, void (DV_PhieuSC::*nhan)(QVariant))
{
    d->setAttribute(Qt::WA_DeleteOnClose);
    connect(d, QOverload<QVariant>::of(&BaseFind::sendData), this, nhan);
    d->exec();
}

// Handles two shortcuts by focus: the Italic key, usually Ctrl+I, adds a line to the focused grid,
// and the Find key opens the search that suits the focused grid or box.
void DV_PhieuSC::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Italic)) {
        for (int i = 0; i < DongPhieuSC::SoLuoi; ++i)
            if (bang(i)->hasFocus()) {
                themDong(i);
                break;
            }
        return;
    }
    if (!event->matches(QKeySequence::Find))
        return;   // not QDialog's handling: Esc does not close, Return presses nothing
    // Gives the current column of a grid, or -1 if the grid is not focused or has no current cell,
    // so that a comparison with a real column fails in both cases.
    auto cot = [this](int luoi) { return bang(luoi)->hasFocus() ? bang(luoi)->currentIndex().column() : -1; };
    if (ui->tableViewVTPTGC->hasFocus()) {
        // The search opens only from the code column. With the focus in another column, the key
        // does nothing and the later branches are not tried.
        if (cot(DongPhieuSC::Vtpt) == 2)
            moTim(new TimVtpt(true, false, false, this), &DV_PhieuSC::nhanDuLieuVtptID);
    } else if (ui->tableViewVtDong->hasFocus()) {
        if (cot(DongPhieuSC::VtDong) == 4)
            moTim(new TimVtpt(false, true, false, this), &DV_PhieuSC::nhanDuLieuVtptDong);
    } else if (ui->tableViewVts->hasFocus()) {
        if (cot(DongPhieuSC::VtSon) == 4)
            moTim(new TimVtpt(false, true, false, this), &DV_PhieuSC::nhanDuLieuVtptSon);
    } else if (ui->tableViewCld->hasFocus()) {
        if (cot(DongPhieuSC::Cld) == 3)
            moTim(new TimCongLaoDong(this), &DV_PhieuSC::nhanDuLieuCongLaoDong);
    } else if (ui->lineEditSoPhieu->hasFocus()) {
        // Shown with show() instead of moTim, so the method returns at once and the form stays
        // usable while the search is open.
        auto *d = new TimKhachHang(this);
        d->setAttribute(Qt::WA_DeleteOnClose);
        connect(d, QOverload<QVariant>::of(&BaseFind::sendData), this, &DV_PhieuSC::loadTuMaKhachHang);
        d->show();
    } else if (ui->lineEditBienSoXe->hasFocus()) {
        on_toolButtonTimBienSo_clicked();
    } else if (ui->lineEditTenKh->hasFocus()) {
        // This search is modal and told to close on a pick, unlike the one opened from the order
        // number box.
        auto *d = new TimKhachHang(this);
        d->setCloseOnPick(true);
        moTim(d, &DV_PhieuSC::loadTuMaKhachHang);
    }
}
