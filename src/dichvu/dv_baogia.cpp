/*
 * Runs a quotation form over one PhieuBaoGia object, phieu: six grids show its line models through
 * proxies, and the boxes show its header fields. The constructor prepares the lookups, phieu and
 * the delegates before caiLuoi wires the grids, then loads a stored quotation through napPhieu or
 * fills in a new one. Line edits come back as model signals to tongTien, which refreshes the
 * totals and the commission box. A save recomputes the totals, copies the boxes into phieu with
 * ghiTuWidget and leaves the writing to phieu->luu. A Luoi number indexes bang, model, proxy, menu
 * and actionXoa alike, so their orders must stay equal.
 */
#include "dv_baogia.h"
#include "baoloi.h"
#include "ui_dv_baogia.h"

#include "chonxesc.h"
#include "chuoitab.h"
#include "comboboxdelegate.h"
#include "common.h"
#include "customproxymodel.h"
#include "dqwhere.h"
#include "dv_phieubanvt.h"
#include "dv_phieusc.h"
#include "khoikhachhang.h"
#include "phieubaogia.h"
#include "richtextdelegate.h"
#include "tabclddongmodelbg.h"
#include "tabcldmodelbg.h"
#include "tabvtdsmodel.h"
#include "tabvtptgcmodel.h"
#include "taikhoan.h"
#include "timconglaodong.h"
#include "timkhachhang.h"
#include "timvtpt.h"
#include "tongtienphieu.h"
#include "luoidanhmuc.h"
#include "tieudedong.h"
#include "cotluoi.h"
#include "mohinhsql.h"
#include "osoluong.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QSqlTableModel>
#include <QUuid>

namespace {

// Column layout of one kind of grid: hidden, stretched and fitted columns, the proxy's
// number-formatted and centred columns.
struct KieuLuoi
{
    QList<int> an;
    int gian;
    QList<int> vua;
    QList<int> so;
    QList<int> giua;
    int soLuong;
    int giam;   // the discount column, -1 for none
};

// Each value is the row of the layout table in kieuLuoi, so the two must keep the same order.
enum { KieuVtpt, KieuCld, KieuCldDS, KieuVtDS };

const KieuLuoi &kieuLuoi(int kieu)
{
    // Built once and returned by reference. The last row, for instance, hides columns 0, 1, 2, 10
    // and 11, stretches column 4, has its quantity in column 6 and, with -1, no discount column.
    static const KieuLuoi bang[] = {
        {{0, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24}, 3, {4, 5, 6, 7}, {6, 8}, {2, 4, 5, 7}, 5, 7},
        {{0, 1, 12, 14, 15, 16}, 4, {2, 3, 5, 7, 8, 9, 10, 11}, {6, 11}, {3, 5, 7, 8, 9, 10, 13}, 7, 10},
        {{0, 1, 13, 14, 15, 16, 17, 18}, 5, {2, 3, 4, 6, 7, 8, 9, 10, 11, 12}, {9, 12}, {2, 4, 6, 7, 8, 10, 11}, 7, 11},
        {{0, 1, 2, 10, 11}, 4, {3, 6, 7, 8, 9}, {7, 9}, {3, 5, 6, 8}, 6, -1},
    };
    return bang[kieu];
}

// A lookup table read as soon as it is made. The model gets cha as its parent, so the form's
// destructor does not delete it itself.
QSqlTableModel *traCuu(QObject *cha, const QString &bang)
{
    auto *m = new MoHinhBang(cha, QSqlDatabase::database());
    m->setTable(bang);
    m->select();
    return m;
}

// An invalid index counts as empty too, so callers that mean to write into the cell test isValid
// as well. The edit role is read, not the displayed text.
bool oTrong(const QModelIndex &i)
{
    return !i.isValid() || i.data(Qt::EditRole).toString().isEmpty();
}

} // namespace

DV_BaoGia::DV_BaoGia(QString id, QWidget *parent) : QDialog(parent), ui(new Ui_DV_BaoGia)
{
    ui->setupUi(this);
    ChuoiTab::datChoPhieu(this);
    // A line of the request fits the box's 30 pixels.
    ui->textEditYeuCauKH->document()->setDocumentMargin(2);
    ui->groupBox_2->hide();
    setWindowFlags(Qt::Window);
    setWindowState(Qt::WindowMaximized);

    // The grid menus first: the parts grid's is the dialog's first menu.
    for (int i = 0; i < SoLuoi; ++i) {
        // Menu and delete action are added in pairs, so place i in both lists belongs to grid i;
        // caiLuoi later connects actionXoa.at(i) by that number.
        menu << new QMenu(this);
        actionXoa << new QAction(QStringLiteral("Xóa"), menu.last());
        menu.last()->addAction(actionXoa.last());
    }
    menuIn = new QMenu(this);
    menuIn->addAction(ui->actionPhieu_bao_gia);

    taiKhoan = new TaiKhoan(nullptr);
    modelToSc = traCuu(this, QStringLiteral("TO_SUA_CHUA"));
    modelMaSc = traCuu(this, QStringLiteral("MA_SC"));
    modelCongLd = traCuu(this, QStringLiteral("DANH_MUC_CONG_LD"));
    modelLoaiCv = traCuu(this, QStringLiteral("LOAI_CONG_VIEC"));
    modelDinhMuc = traCuu(this, QStringLiteral("DINH_MUC_DONG_SON"));
    // Must exist before caiLuoi, which attaches the grids and the total signals to its models. It
    // has no parent and is deleted in the destructor.
    phieu = new PhieuBaoGia;

    delegateVtpt = new RichTextDelegate(this);
    delegateCongLd = new RichTextDelegate(this);
    delegateCongLd->setModel(modelCongLd);
    delegateCongLd->setCompletionColumn(0);
    delegateDinhMuc = new RichTextDelegate(this);
    delegateDinhMuc->setModel(modelDinhMuc);
    delegateDinhMuc->setCompletionColumn(0);
    // Column 0 is both shown and stored, so what the user picks is the key itself.
    auto combo = [this](QSqlTableModel *m) {
        auto *d = new ComboboxDelegate(this);
        d->setModel(m);
        d->setDisplayColumn(0);
        d->setKeyColumn(0);
        return d;
    };
    delegateMaSc = combo(modelMaSc);
    delegateMaScDS = combo(modelMaSc);
    delegateToSc = combo(modelToSc);

    ui->labelTenDangNhap->setText(Common::currentUserFullName);
    ui->comboBoxLoaiCv->setModel(modelLoaiCv);
    // The box shows column 1, while ghiTuWidget takes the key from column 0 of the same row.
    ui->comboBoxLoaiCv->setModelColumn(1);

    caiLuoi();
    ui->pushButtonXem->setMenu(menuIn);
    connect(ui->pushButtonClose, &QPushButton::clicked, this, &QDialog::reject);
    // Takes out the tabs at places 2 to 5: after each removal the next tab moves into place 2.
    // QTabWidget does not delete the removed pages, so bang can still hand out every grid.
    for (int i = 0; i < 4; ++i)
        ui->tabWidget->removeTab(2);
    // Hidden but still in use: hienThiPhieu puts SO_KM_MOI into this box and ghiTuWidget reads it
    // back, so the stored figure passes through it.
    ui->spinBoxSoKmHt->hide();
    ui->labelSoKmHt->hide();

    if (!id.isEmpty()) {
        if (!loadTheoId(id)) {
            QMessageBox::warning(this, QStringLiteral("Không load được phiếu báo giá"),
                                 QStringLiteral("Không thể load được phiếu báo giá lúc này. Xin thử lại sau"),
                                 QMessageBox::Ok);
            // The flag guards the save slot itself, which is public and can be called without the
            // button. A later successful napPhieu, for example by a typed number, clears the flag
            // and enables the button again.
            loiTai = true;
            ui->pushButtonUpdate->setEnabled(false);
        }
        return;
    }
    // From here on only a new quotation is set up; a given id has already returned, so these
    // defaults cannot overwrite a loaded one.
    daCoPhieu = false;
    ui->pushButtonUpdate->setText(QStringLiteral("Thêm mới"));
    taoMoi();
    taiKhoan->layThongTinTK(Common::currentUserName);
    phieu->USERNAME = Common::currentUserName;
    ui->lineEditTenCoVan->setText(Common::currentUserFullName);
    ui->lineEditDienThoaiCoVan->setText(taiKhoan->tel);
    ui->dateEditNgayBG->setDate(QDate::currentDate());
    phieu->TINH_TRANG = true;
    // A first value only: at the first save the adviser's name and telephone are taken again from
    // their boxes, so what the user typed there wins.
    phieu->DIEN_THOAI_CVDV = taiKhoan->tel;
    phieu->TEN_CVDV = Common::currentUserFullName;
    phieu->HOAN_TAT = false;
    phieu->LUU_Y = Common::thamSo.ghiChuPhieuBG.get();
}

DV_BaoGia::~DV_BaoGia()
{
    // The views let go of the proxies first, then the proxies go, then phieu with the source
    // models they read. Deleting ui frees only the structure of pointers; the widgets are children
    // of the dialog and go with it.
    for (int i = 0; i < SoLuoi; ++i)
        bang(i)->setModel(nullptr);
    qDeleteAll(proxy);
    delete phieu;
    delete taiKhoan;
    delete ui;
}

// luoi must lie between 0 and SoLuoi - 1; the array is in Luoi order and the index is not checked.
QTableView *DV_BaoGia::bang(int luoi) const
{
    QTableView *const ds[] = {ui->tableViewVTPTGC, ui->tableViewCld,     ui->tableViewCldDong,
                              ui->tableViewVtDong, ui->tableViewCldSon, ui->tableViewVts};
    return ds[luoi];
}

// In Luoi order like bang, which differs from the order of the tab totals in hienTongTab.
QSqlTableModel *DV_BaoGia::model(int luoi) const
{
    QSqlTableModel *const ds[] = {phieu->modelVtpt,   phieu->modelCld,    phieu->modelCldDong,
                                  phieu->modelVtDong, phieu->modelCldSon, phieu->modelVtSon};
    return ds[luoi];
}

void DV_BaoGia::caiLuoi()
{
    // Four layouts serve six grids: places 2 and 4, body and paint labour, share KieuCldDS, and
    // places 3 and 5, their materials, share KieuVtDS. A layout change therefore touches both
    // grids of a pair.
    const int kieu[] = {KieuVtpt, KieuCld, KieuCldDS, KieuVtDS, KieuCldDS, KieuVtDS};
    void (DV_BaoGia::*const menuSlot[])(QPoint) = {
        &DV_BaoGia::customMenuVtptRequested,   &DV_BaoGia::customMenuCldRequested,
        &DV_BaoGia::customMenuCldDongtRequested, &DV_BaoGia::customMenuVtdRequested,
        &DV_BaoGia::customMenuCldSonRequested, &DV_BaoGia::customMenuVtsRequested};
    void (DV_BaoGia::*const xoaSlot[])() = {&DV_BaoGia::clickXoaVtpt, &DV_BaoGia::clickXoaCld,
                                            &DV_BaoGia::clickXoaCldDong, &DV_BaoGia::clickXoaVtd,
                                            &DV_BaoGia::clickXoaCldSon, &DV_BaoGia::clickXoaVts};
    for (int i = 0; i < SoLuoi; ++i) {
        const KieuLuoi &k = kieuLuoi(kieu[i]);
        auto *p = new CustomProxyModel(nullptr);
        p->setIsAutoDetectNumber(false);
        for (int c : k.so)
            p->mapText[c] = false;
        for (int c : k.giua)
            p->mapAlign[c] = Qt::AlignCenter;
        p->setSourceModel(model(i));
        // Appended in grid order, so proxy.at(luoi) is the proxy of bang(luoi). The proxies have
        // no parent and are deleted in the destructor.
        proxy << p;
        QTableView *v = bang(i);
        datTieuDeDanhSach(v);
        // The header has no columns until a model is set, so the hiding and the column modes come
        // after this.
        v->setModel(p);
        datCotSoLuong(v, k.soLuong);
        if (k.giam >= 0)
            datCotSo(v, k.giam, KieuSo::phanTram());
        // The body and paint lines' hours, unit price and VAT.
        if (kieu[i] == KieuCldDS) {
            datCotSo(v, 8, KieuSo::soCong());
            datCotSo(v, 9, KieuSo::gia());
            datCotSo(v, 10, KieuSo::vat());
        }
        for (int c : k.an)
            v->hideColumn(c);
        anCotTuDanh(v);
        QHeaderView *h = v->horizontalHeader();
        // The layout numbers are fixed while the column count comes from the model, so a number
        // past the end is passed over instead of being given to the header.
        if (k.gian < model(i)->columnCount())
            datCheDoCot(h, k.gian, QHeaderView::Stretch);
        // Widths from the header and the first lines: every edit re-measures these columns.
        h->setResizeContentsPrecision(30);
        for (int c : k.vua)
            if (c < model(i)->columnCount())
                datCheDoCot(h, c, QHeaderView::ResizeToContents);
        // Only the row header gets the custom menu, so the positions sent to the menu slots are in
        // that header's coordinates, as hienMenu expects.
        v->verticalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(v->verticalHeader(), &QWidget::customContextMenuRequested, this, menuSlot[i]);
        connect(actionXoa.at(i), &QAction::triggered, this, xoaSlot[i]);
    }
    ui->tableViewVTPTGC->setItemDelegateForColumn(1, delegateMaSc);
    // The part code sits in column 2 here and in column 3 of both materials grids. keyPressEvent
    // and the slots that receive a picked part use the same numbers, so a moved column has to be
    // changed in all of them.
    ui->tableViewVTPTGC->setItemDelegateForColumn(2, delegateVtpt);
    ui->tableViewCld->setItemDelegateForColumn(2, delegateMaSc);
    ui->tableViewCld->setItemDelegateForColumn(3, delegateCongLd);
    ui->tableViewCld->setItemDelegateForColumn(9, delegateToSc);
    for (QTableView *v : {ui->tableViewCldDong, ui->tableViewCldSon}) {
        v->setItemDelegateForColumn(2, delegateMaScDS);
        v->setItemDelegateForColumn(3, delegateToSc);
        v->setItemDelegateForColumn(4, delegateDinhMuc);
    }
    ui->tableViewVtDong->setItemDelegateForColumn(3, delegateVtpt);
    ui->tableViewVts->setItemDelegateForColumn(3, delegateVtpt);

    // A changed amount in any of the six models recomputes the whole quotation, not just its own
    // tab.
    connect(phieu->modelVtpt, &TabVTPTGCModel::thanhTienThayDoi, this, &DV_BaoGia::tongTien);
    connect(phieu->modelCld, &TabCldModelBG::thanhTienThayDoi, this, &DV_BaoGia::tongTien);
    connect(phieu->modelCldDong, &TabCldDongModelBG::thanhTienThayDoi, this, &DV_BaoGia::tongTien);
    connect(phieu->modelCldSon, &TabCldDongModelBG::thanhTienThayDoi, this, &DV_BaoGia::tongTien);
    connect(phieu->modelVtDong, &TabVtDSModel::thanhTienThayDoi, this, &DV_BaoGia::tongTien);
    connect(phieu->modelVtSon, &TabVtDSModel::thanhTienThayDoi, this, &DV_BaoGia::tongTien);
}

QString DV_BaoGia::layIdPhieu()
{
    return phieu->PHIEUBAOGIAID.get().toString();
}

void DV_BaoGia::taoMoi()
{
    // toString gives 38 characters, the key between braces; mid(1, 36) skips the opening brace and
    // stops before the closing one.
    phieu->PHIEUBAOGIAID = QUuid::createUuid().toString().mid(1, 36);
}

// Both ways of loading end here, with cot naming the column to search. A failed read returns
// before any box, flag or button changes.
bool DV_BaoGia::napPhieu(const QString &cot, const QString &giaTri)
{
    if (!phieu->load(DQWhere(cot, QStringLiteral("="), giaTri)))
        return false;
    hienThiPhieu();
    phieu->locTab(true);
    // Shows the stored TONG_TIEN and not a sum made here; tongTien replaces it at the next line
    // change or save.
    ui->doubleSpinBoxTong->setValue(static_cast<double>(phieu->TONG_TIEN.get().toLongLong()));
    QVector<qint64> tabs;
    // The totals must come in the order hienTongTab expects, since only their places tell the tabs
    // apart.
    for (const TongTienPhieu::Tab &t : phieu->tongTab())
        tabs.append(t.tongTien);
    hienTongTab(tabs);
    daCoPhieu = true;
    loiTai = false;
    ui->pushButtonUpdate->setEnabled(true);
    ui->pushButtonUpdate->setText(QStringLiteral("Cập nhật"));
    return true;
}

bool DV_BaoGia::loadTheoSoPhieu(QString soPhieu)
{
    return napPhieu(QStringLiteral("SOPHIEUID"), soPhieu);
}

bool DV_BaoGia::loadTheoId(QString id)
{
    if (!napPhieu(phieu->primaryKeyName(), id))
        return false;
    // napPhieu leaves the number box alone, because a search by number starts from the text typed
    // there; a load by key has to fill it.
    ui->lineEditSoPhieu->setText(phieu->SOPHIEUID.get().toString());
    return true;
}

void DV_BaoGia::hienThiPhieu()
{
    auto chu = [](const DQBaseField &f) { return f.get().toString(); };
    ui->lineEditTenCoVan->setText(chu(phieu->TEN_CVDV));
    ui->lineEditDienThoaiCoVan->setText(chu(phieu->DIEN_THOAI_CVDV));
    // Common::findIndex gives -1 for a key it does not find. The box then shows no job type, and
    // ghiTuWidget turns that into a null key and name.
    ui->comboBoxLoaiCv->setCurrentIndex(
        Common::findIndex(modelLoaiCv, QVariant(chu(phieu->LOAICONGVIECID)), QStringLiteral("LOAICONGVIECID")));
    ui->spinBoxSoKmHt->setValue(phieu->SO_KM_MOI.get().toInt());
    ui->dateEditNgayBG->setDate(phieu->NGAY_BAO_GIA.get().toDate());
    ui->textEditYeuCauKH->setPlainText(chu(phieu->YEU_CAU_KH));
    KhoiKhachHang::hienTuPhieu(ui, phieu);
    ui->lineEditBienSoXe->setText(chu(phieu->BIEN_SO));
    // The model, frame number, engine number and purchase date shown come from the vehicle's own
    // record, reached through the plate, not from fields of the quotation.
    XeSC *xe = phieu->BIEN_SO.operator->();
    ui->lineEditModelXe->setText(chu(xe->MODELXEID));
    ui->lineEditSoKhung->setText(chu(xe->SO_KHUNG));
    ui->lineEditSoMay->setText(chu(xe->SO_MAY));
    ui->dateEditNgayMuaXe->setDate(xe->NGAY_MUA.get().toDate());
    // The commission last: the box's limits follow the check box.
    const bool chi = phieu->CO_CHI_HH.get().toBool();
    // With signals blocked the toggled slot does not run from setChecked. It is called once by
    // hand below, because setChecked would emit nothing when the state is already right and the
    // limits would stay those of the previous quotation.
    ui->checkBoxCoChihoaHong->blockSignals(true);
    ui->checkBoxCoChihoaHong->setChecked(chi);
    ui->checkBoxCoChihoaHong->blockSignals(false);
    on_checkBoxCoChihoaHong_toggled(chi);
    // Replaces the amount the toggled slot has just put in; the spin box holds it to the maximum
    // set by that same call.
    ui->doubleSpinBoxHoaHong->setValue(static_cast<double>(phieu->HOA_HONG_THUC_CHI.get().toLongLong()));
}

void DV_BaoGia::ghiTuWidget()
{
    phieu->SO_KM_MOI = ui->spinBoxSoKmHt->value();
    phieu->BIEN_SO = QVariant(QVariant::String);
    KhoiKhachHang::ghiVaoPhieu(ui, phieu);
    phieu->CO_CHI_HH = ui->checkBoxCoChihoaHong->isChecked();
    // The cast drops any fraction, so the commission is kept in whole units.
    phieu->HOA_HONG_THUC_CHI = static_cast<qlonglong>(ui->doubleSpinBoxHoaHong->value());
    const int r = ui->comboBoxLoaiCv->currentIndex();
    // No selection gives null for both key and name. The name is copied into the quotation beside
    // the key.
    phieu->LOAICONGVIECID = r < 0 ? QVariant(QVariant::String) : modelLoaiCv->index(r, 0).data();
    phieu->TEN_LOAI_CV = r < 0 ? QVariant(QVariant::String) : modelLoaiCv->index(r, 1).data();
    phieu->YEU_CAU_KH = ui->textEditYeuCauKH->toPlainText();
}

void DV_BaoGia::on_pushButtonUpdate_clicked()
{
    if (loiTai)
        return;
    // A save left unknown at a lost connection and found stored since: the quotation is that
    // one, read again; a new one's message tells of its adding.
    const bool moi = !daCoPhieu;
    // The callback may call daThem and so set daCoPhieu; the rest of this save is then an update.
    // moi was taken beforehand, so the messages still speak of an added quotation.
    nhanLuuTruoc(phieu->thuTuLuu(), [this, moi] {
        phieu->load();
        if (!moi)
            return;
        daThem();
        phieu->locTab(false);
    });
    // Comes before ghiTuWidget because it also sets the commission box that ghiTuWidget reads. The
    // result in tongTienPhieu is what the next check tests, and a refusal there leaves before the
    // boxes are copied or the save starts.
    tongTien(0);
    if (!TongTienPhieu::tongLuuDuoc(this, windowTitle(), phieu->SOPHIEUID.get().toString(), tongTienPhieu))
        return;
    ghiTuWidget();
    // Adviser and date are taken from the form only while the quotation is new; an update keeps
    // those already in phieu, even if the boxes were edited.
    if (!daCoPhieu) {
        phieu->TEN_CVDV = ui->lineEditTenCoVan->text();
        phieu->DIEN_THOAI_CVDV = ui->lineEditDienThoaiCoVan->text();
        phieu->NGAY_BAO_GIA = ui->dateEditNgayBG->date();
    }
    QString loi;
    PhieuBaoGia::LoiLuu noiLoi = PhieuBaoGia::LoiLuu::GiaoDich;
    // The header write is passed in as a function and runs inside luu. daCoPhieu tells it whether
    // the quotation already exists, and noiLoi tells which part failed, which picks one of the
    // three messages.
    if (!phieu->luu([&](QString *l) { return phieu->ghiDauPhieu(daCoPhieu, l); }, &loi, &noiLoi)) {
        if (noiLoi == PhieuBaoGia::LoiLuu::Luoi)
            hopChu(this, QMessageBox::Critical, QStringLiteral("Lỗi cập nhật"), chuLoi(QStringLiteral("Lỗi cập nhật tab "), loi),
                   QMessageBox::Ok);
        else if (noiLoi == PhieuBaoGia::LoiLuu::DauPhieu && moi)
            hopChu(this, QMessageBox::Warning, QStringLiteral("Lỗi thêm phiếu báo giá"),
                   chuLoi(QStringLiteral("Không thể thêm phiếu báo giá "), loi), QMessageBox::Ok);
        else
            hopChu(this, QMessageBox::Warning, QStringLiteral("Lỗi cập nhật"),
                   chuLoi(QStringLiteral("Lỗi cập nhật phiếu báo giá "), loi), QMessageBox::Ok);
        // daCoPhieu is left as it was, so another click tries the same kind of write again.
        return;
    }
    // Read after the save, since a new quotation gets its number only there.
    const QString so = phieu->SOPHIEUID.get().toString();
    if (!daCoPhieu)
        daThem();
    phieu->locTab(false);
    hopChu(this, QMessageBox::Information, QStringLiteral("Thông tin"),
           (moi ? QStringLiteral("Đã thêm phiếu ") : QStringLiteral("Đã cập nhật phiếu ")) + so,
           QMessageBox::Ok);
}

// From here a save updates instead of adding, and printing is allowed. It runs after a normal
// first save or from the callback that finds an earlier save stored; the test of daCoPhieu keeps
// it from running twice.
void DV_BaoGia::daThem()
{
    ui->lineEditSoPhieu->setText(phieu->SOPHIEUID.get().toString());
    daCoPhieu = true;
    ui->pushButtonUpdate->setText(QStringLiteral("Cập nhật"));
}

void DV_BaoGia::on_lineEditSoPhieu_returnPressed()
{
    if (!loadTheoSoPhieu(ui->lineEditSoPhieu->text()))
        QMessageBox::warning(this, QStringLiteral("Không tìm thấy số phiếu"),
                             QStringLiteral("Chúng tôi không tìm thấy số phiếu theo yêu cầu. Xin hãy thử lại"),
                             QMessageBox::Ok);
}

void DV_BaoGia::on_actionPhieu_bao_gia_triggered()
{
    // The print reads the stored quotation: one never saved has nothing to print.
    if (!daCoPhieu) {
        QMessageBox::warning(this, QStringLiteral("Chưa lưu phiếu"),
                             QStringLiteral("Phiếu báo giá chưa được lưu. Hãy lưu phiếu trước khi xem."),
                             QMessageBox::Ok);
        return;
    }
    // Only the key and the check box's choice are passed, so text typed but not yet saved does not
    // go along.
    PhieuBaoGia::inPhieuBaoGia(layIdPhieu(), ui->checkBoxCoinMaVTPT->isChecked());
}

// Serves both the add buttons and Ctrl+I. The default branch is the paint materials grid, so a new
// Luoi value needs its own case or its lines would land there.
void DV_BaoGia::themDong(int luoi)
{
    switch (luoi) {
    case LuoiVtpt: phieu->themDongVtpt(); break;
    case LuoiCld: phieu->themDongCld(); break;
    case LuoiCldDong: phieu->themDongCldDong(); break;
    case LuoiVtDong: phieu->themDongVtDong(); break;
    case LuoiCldSon: phieu->themDongCldSon(); break;
    default: phieu->themDongVtSon(); break;
    }
}

void DV_BaoGia::on_toolButtonInsert_clicked() { themDong(LuoiVtpt); }
void DV_BaoGia::on_toolButtonThemCongLd_clicked() { themDong(LuoiCld); }
void DV_BaoGia::on_toolButtonThemCldDong_clicked() { themDong(LuoiCldDong); }
void DV_BaoGia::on_toolButtonThemVtd_clicked() { themDong(LuoiVtDong); }
void DV_BaoGia::on_toolButtonThemCldSon_clicked() { themDong(LuoiCldSon); }
void DV_BaoGia::on_toolButtonThemVts_clicked() { themDong(LuoiVtSon); }

void DV_BaoGia::hienMenu(int luoi, const QPoint &pos)
{
    QTableView *v = bang(luoi);
    // The row under the pointer becomes the current one, because xoaDong deletes the current row
    // and not the one clicked. Beneath the last row the result is -1: the current row stays and
    // the menu still opens.
    const int row = v->verticalHeader()->logicalIndexAt(pos);
    if (row >= 0)
        v->selectRow(row);
    menu.at(luoi)->popup(v->verticalHeader()->mapToGlobal(pos));
}

void DV_BaoGia::customMenuVtptRequested(QPoint pos) { hienMenu(LuoiVtpt, pos); }
void DV_BaoGia::customMenuCldRequested(QPoint pos) { hienMenu(LuoiCld, pos); }
void DV_BaoGia::customMenuCldDongtRequested(QPoint pos) { hienMenu(LuoiCldDong, pos); }
void DV_BaoGia::customMenuVtdRequested(QPoint pos) { hienMenu(LuoiVtDong, pos); }
void DV_BaoGia::customMenuCldSonRequested(QPoint pos) { hienMenu(LuoiCldSon, pos); }
void DV_BaoGia::customMenuVtsRequested(QPoint pos) { hienMenu(LuoiVtSon, pos); }

void DV_BaoGia::xoaDong(int luoi)
{
    // The current index belongs to the proxy, so it is mapped back before the model is touched.
    // With no current cell the mapped row is -1 and nothing is removed.
    const int row = proxy.at(luoi)->mapToSource(bang(luoi)->currentIndex()).row();
    if (row < 0)
        return;
    model(luoi)->removeRows(row, 1);
    tongTien(0);
}

void DV_BaoGia::clickXoaVtpt() { xoaDong(LuoiVtpt); }
void DV_BaoGia::clickXoaCld() { xoaDong(LuoiCld); }
void DV_BaoGia::clickXoaCldDong() { xoaDong(LuoiCldDong); }
void DV_BaoGia::clickXoaVtd() { xoaDong(LuoiVtDong); }
void DV_BaoGia::clickXoaCldSon() { xoaDong(LuoiCldSon); }
void DV_BaoGia::clickXoaVts() { xoaDong(LuoiVtSon); }

// This order is not that of Luoi: tabs[3] is paint labour, while model(3) holds the body
// materials. A shorter list leaves the remaining boxes unchanged.
void DV_BaoGia::hienTongTab(const QVector<qint64> &tabs)
{
    // tabs: parts, labour, body labour, paint labour, body materials, paint materials.
    QDoubleSpinBox *const hop[] = {ui->doubleSpinBoxTongTienVtpt, ui->doubleSpinBoxTongTienCld,
                                   ui->doubleSpinBoxTongTienScd,  ui->doubleSpinBoxTongTienScs,
                                   ui->doubleSpinBoxTongTienVtd,  ui->doubleSpinBoxTongTienVts};
    for (int i = 0; i < tabs.size() && i < 6; ++i)
        hop[i]->setValue(static_cast<double>(tabs.at(i)));
}

// The argument exists only to match the models' signal and is ignored; everything is computed
// afresh from phieu, so direct callers pass 0.
void DV_BaoGia::tongTien(int)
{
    QVector<qint64> tabs;
    const TongTienPhieu::KetQua k = phieu->tinhTongTien(&tabs);
    hienTongTab(tabs);
    tongTienPhieu = k.tongTien;
    giaVonPhieu = k.giaVon;
    ui->doubleSpinBoxTong->setValue(static_cast<double>(tongTienPhieu));
    // The check box has not changed, so its slot is called by hand to set the commission again
    // from HOA_HONG_CO_THE after the calculation.
    on_checkBoxCoChihoaHong_toggled(ui->checkBoxCoChihoaHong->isChecked());
}

void DV_BaoGia::on_checkBoxCoChihoaHong_toggled(bool checked)
{
    const TongTienPhieu::HopHoaHong h = TongTienPhieu::hopHoaHong(
        phieu->HOA_HONG_CO_THE.get().toLongLong(), checked, TongTienPhieu::ThamSoHoaHong::hienTai());
    // The maximum goes first because a spin box cuts a value to its current range: with an old
    // maximum of 100, setting 500 before raising it would leave 100.
    ui->doubleSpinBoxHoaHong->setMaximum(static_cast<double>(h.toiDa));
    ui->doubleSpinBoxHoaHong->setValue(static_cast<double>(h.giaTri));
}

void DV_BaoGia::nhanDuLieuVtptID(QVariant id)
{
    QSqlTableModel *m = phieu->modelVtpt;
    // A part already on some line is refused before anything else, even when the current cell is
    // empty.
    if (Common::findIndex(m, id, QStringLiteral("VTPTID")) != -1)
        return;
    const QModelIndex o = proxy.at(LuoiVtpt)->mapToSource(ui->tableViewVTPTGC->currentIndex());
    // A valid, empty current cell means its row takes the part; a filled cell or no current cell
    // means a new line. With the empty cell of row 4 current, the code goes to row 4, column 2.
    const bool moi = !(o.isValid() && oTrong(o));
    const int row = moi ? phieu->themDongVtpt() : o.row();
    // A part that cannot be read leaves no new line behind.
    if (row >= 0 && !m->setData(m->index(row, 2), id, Qt::EditRole) && moi)
        m->removeRows(row, 1);
}

void DV_BaoGia::nhanVatTuDS(int luoi, const QVariant &id)
{
    QSqlTableModel *m = model(luoi);
    const QModelIndex o = proxy.at(luoi)->mapToSource(bang(luoi)->currentIndex());
    int row = o.row();
    // The empty cell is tested before duplicates, the reverse of the parts grid: an empty current
    // cell takes the code even if another line has it, and only an appended line is refused as a
    // duplicate.
    if (!o.isValid() || !oTrong(o)) {
        if (Common::findIndex(m, id, QStringLiteral("VTPTID")) != -1)
            return;
        row = luoi == LuoiVtDong ? phieu->themDongVtDong() : phieu->themDongVtSon();
    }
    m->setData(m->index(row, 3), id, Qt::EditRole);
}

void DV_BaoGia::nhanDuLieuVtptDong(QVariant id) { nhanVatTuDS(LuoiVtDong, id); }
void DV_BaoGia::nhanDuLieuVtptSon(QVariant id) { nhanVatTuDS(LuoiVtSon, id); }

void DV_BaoGia::nhanDuLieuCongLaoDong(QVariant id)
{
    const QModelIndex o = proxy.at(LuoiCld)->mapToSource(ui->tableViewCld->currentIndex());
    // Writes into the current cell itself and adds no line. The column is not checked here;
    // keyPressEvent opens the finder only from column 3, where the labour code belongs.
    if (o.isValid())
        phieu->modelCld->setData(o, id, Qt::EditRole);
}

void DV_BaoGia::loadTuMaKhachHang(QVariant khid)
{
    // Set before the customer is read, since the record is reached through KHID. If the reading
    // fails, the picked key stays in phieu and in its box, while the other customer boxes and
    // EMAIL_KH keep their former contents.
    phieu->KHID = khid;
    ui->lineEditMaKh->setText(khid.toString());
    KhachHang *kh = phieu->KHID.operator->();
    if (!kh->loadByKhid(khid.toString())) {
        hopChu(this, QMessageBox::Warning, QStringLiteral("Error"),
               chuLoi(QStringLiteral("Lỗi load thông tin khách hàng "), kh->thongBaoLoi), QMessageBox::Ok);
        return;
    }
    KhoiKhachHang::hienKhachHangVaLienHe(ui, *kh);
    phieu->EMAIL_KH = kh->MAIL.get();
}

void DV_BaoGia::on_toolButtonTimBienSo_clicked()
{
    auto *d = new ChonXeSC(this);
    // The dialog deletes itself once closed, so d must not be used after exec. The slot runs while
    // exec is still waiting.
    d->setAttribute(Qt::WA_DeleteOnClose);
    connect(d, &ChonXeSC::chonSeSC, this, &DV_BaoGia::khiChonXeSC);
    d->exec();
}

bool DV_BaoGia::khiChonXeSC(QString bienSo)
{
    const QVariant cu = phieu->BIEN_SO.get();
    phieu->BIEN_SO = bienSo;
    XeSC *xe = phieu->BIEN_SO.operator->();
    // A plate that cannot be loaded puts the former one back and returns before any box changes.
    // The caller for a typed plate uses the result to show its message.
    if (!phieu->BIEN_SO.isLoaded()) {
        phieu->BIEN_SO = cu;
        return false;
    }
    KhachHang chu;
    chu.loadByKhid(xe->KHID.get().toString());
    KhoiKhachHang::hienKhachHang(ui, chu);
    // The contact comes from the vehicle, unlike in loadTuMaKhachHang, where the customer's own
    // contact is shown.
    ui->lineEditTenNLH->setText(xe->NGUOI_LIEN_HE.get().toString());
    ui->lineEditDienThoaiNLH->setText(xe->DT_NGUOILIENHE.get().toString());
    ui->lineEditBienSoXe->setText(bienSo);
    ui->lineEditModelXe->setText(xe->MODELXEID.get().toString());
    ui->lineEditSoKhung->setText(xe->SO_KHUNG.get().toString());
    ui->lineEditSoMay->setText(xe->SO_MAY.get().toString());
    // The vehicle's customer replaces one picked earlier, so the order of picking matters: a
    // different customer has to be chosen after the vehicle.
    phieu->KHID = xe->KHID.get();
    phieu->EMAIL_KH = chu.MAIL.get();
    return true;
}

void DV_BaoGia::on_lineEditBienSoXe_returnPressed()
{
    const QString bienSo = ui->lineEditBienSoXe->text();
    if (!khiChonXeSC(bienSo))
        hopChu(this, QMessageBox::Warning, QStringLiteral("Không tìm thấy biển số"),
               QStringLiteral("Chúng tôi không tìm thấy biển số xe ") + bienSo +
                   QStringLiteral(" theo yêu cầu. Xin hãy thử lại"),
               QMessageBox::Ok);
}

// slot is text made by SLOT, so the connection is resolved by name at run time: a renamed
// receiving slot still compiles but is no longer found. The finder's first two arguments are
// opposites, so exactly one of them is true.
void DV_BaoGia::moTimVtpt(bool vtds, const char *slot)
{
    auto *d = new TimVtpt(!vtds, vtds, false, this);
    d->setAttribute(Qt::WA_DeleteOnClose);
    connect(d, SIGNAL(sendData(QVariant)), this, slot);
    d->exec();
}

void DV_BaoGia::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Italic)) {
        // Only a grid that has the focus itself counts; while a cell editor is open the focus is
        // in the editor and no line is added.
        for (int i = 0; i < SoLuoi; ++i)
            if (bang(i)->hasFocus())
                themDong(i);
        return;
    }
    if (!event->matches(QKeySequence::Find))
        return;   // not QDialog's handling: Esc does not close, Return presses nothing
    // Gives -1 for a grid without focus, which equals none of the columns tested below, so one
    // comparison checks both grid and column.
    auto cot = [this](int luoi) { return bang(luoi)->hasFocus() ? bang(luoi)->currentIndex().column() : -1; };
    if (ui->lineEditMaKh->hasFocus()) {
        auto *d = new TimKhachHang(this);
        d->setCloseOnPick(true);
        d->setAttribute(Qt::WA_DeleteOnClose);
        // sendData is overloaded, so the version carrying a QVariant has to be named for the
        // connection to compile.
        connect(d, QOverload<QVariant>::of(&BaseFind::sendData), this, &DV_BaoGia::loadTuMaKhachHang);
        d->exec();
    } else if (cot(LuoiVtpt) == 2) {
        moTimVtpt(false, SLOT(nhanDuLieuVtptID(QVariant)));
    } else if (cot(LuoiVtDong) == 3) {
        moTimVtpt(true, SLOT(nhanDuLieuVtptDong(QVariant)));
    } else if (cot(LuoiVtSon) == 3) {
        moTimVtpt(true, SLOT(nhanDuLieuVtptSon(QVariant)));
    } else if (cot(LuoiCld) == 3) {
        auto *d = new TimCongLaoDong(this);
        d->setAttribute(Qt::WA_DeleteOnClose);
        connect(d, QOverload<QVariant>::of(&BaseFind::sendData), this, &DV_BaoGia::nhanDuLieuCongLaoDong);
        d->exec();
    }
}

void DV_BaoGia::on_pushButton_3_clicked()
{
    // The new dialog receives phieu itself, not a key, so an unsaved quotation can be copied too.
    // phieu stays owned by this form and outlives the modal dialog.
    auto *d = new DV_PhieuBanVT(phieu, this);
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->exec();
}

void DV_BaoGia::on_pushButtonChuyenhToPhieuSC_clicked()
{
    // Boxes reach phieu through ghiTuWidget, which only a save calls, so a job type or request
    // typed since then is not yet in what the repair order is given.
    auto *d = new DV_PhieuSC(phieu, this);
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->exec();
}
