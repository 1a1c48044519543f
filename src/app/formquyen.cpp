/*
 * Turns a permission group into tick boxes and three department lists, and back into the JSON kept
 * in m_quyen->coQuyen. layThongTinQuyen fills the form from a stored group and then shows the
 * update button; layGiaTri gathers the form again, and both save slots call it before they hand
 * over to Quyen. The lists CC, TL and DS share themPhongBan, hienMenu and xoaDong, with thin slots
 * passing in the right view and model. Picks and removals stay in memory until a save button is
 * pressed.
 */
#include "formquyen.h"
#include "ui_formquyen.h"
#include "chuoitab.h"

#include "baoloi.h"
#include "constants.h"
#include "quyen.h"
#include "mohinhsql.h"

#include <QCheckBox>
#include <QDebug>
#include <QMenu>
#include <QMessageBox>
#include <QSqlQueryModel>
#include <QStandardItemModel>

namespace {

// Keys the map by department id, column 1, with the name from column 0 as the value: a row ("Kho",
// "5") becomes ds["5"] = "Kho". A repeated id would keep only the last name.
QMap<QString, QString> docPhongBan(const QStandardItemModel *m)
{
    QMap<QString, QString> ds;
    for (int r = 0; r < m->rowCount(); ++r)
        ds.insert(m->item(r, 1)->text(), m->item(r, 0)->text());
    return ds;
}

// The reverse of docPhongBan, with name and id back in columns 0 and 1. QMap walks its keys in
// text order, so id "10" comes before "2" and the order of picking is not kept. Rows are added to
// what the model already holds.
void ghiPhongBan(QStandardItemModel *m, const QMap<QString, QString> &ds)
{
    for (auto it = ds.cbegin(); it != ds.cend(); ++it)
        m->appendRow({new QStandardItem(it.value()), new QStandardItem(it.key())});
}

} // namespace

// Read in both directions: layGiaTri goes from ticked box to code, layThongTinQuyen from code to
// box. Each name must belong to a QCheckBox in the form, since both loops use the findChild result
// directly. A new permission needs its box in the designer form and a row here.
QList<QPair<QString, QString>> FormQuyen::bangMaQuyen()
{
    return {
        {QStringLiteral("checkBoxXemFromNhavien"), QUYEN_XEM_FORM_NV},
        {QStringLiteral("nvXemHDganHethan"), QUYEN_HD_GAN_HET_HAN},
        {QStringLiteral("checkBoxXemVaTimTatCa"), QUYEN_TIM_VA_XEM},
        {QStringLiteral("nvCapSo"), QUYEN_CAP_SO},
        {QStringLiteral("nvTaoThuViec"), QUYEN_TAO_HD_THU_VIEC},
        {QStringLiteral("nvChiTiet"), QUYEN_XEM_CHI_TIET_NV},
        {QStringLiteral("nvSTK"), QUYEN_THAY_DOI_TKNH},
        {QStringLiteral("nvTraSo"), QUYEN_TRA_SO},
        {QStringLiteral("nvXemSN"), QUYEN_XEM_SINH_NHAT},
        {QStringLiteral("nvTaoHd"), QUYEN_TAO_HD},
        {QStringLiteral("nvTamUng"), QUYEN_TAM_UNG},
        {QStringLiteral("checkBoxThuong"), QUYEN_QL_THUONG},
        {QStringLiteral("mnQuyen"), QUYEN_QUYEN},
        {QStringLiteral("checkBoxXemNgayNghiCL"), QUYEN_XEM_NP_CON_LAI},
        {QStringLiteral("nvQuyDinhLuong"), QUYEN_QUY_DINH_LUONG},
        {QStringLiteral("checkBoxSuaNgayPhep"), QUYEN_SUA_NGAY_PHEP},
        {QStringLiteral("phanQuyen"), QUYEN_PHAN_QUYEN},
        {QStringLiteral("taoTK"), QUYEN_TAO_TK},
        {QStringLiteral("thayDoiTTTK"), QUYEN_THAI_DOI_TK},
        {QStringLiteral("thietLapHeSo"), QUYEN_QUI_DINH_HE_SO},
        {QStringLiteral("QLTamung"), QUYEN_QL_TAM_UNG},
        {QStringLiteral("QLNghiLuu"), QUYEN_QL_NGHI_LUU},
        {QStringLiteral("QLTuyenNV"), QUYEN_QL_TUYEN_NV},
        {QStringLiteral("QLHopDong"), QUYEN_QL_HD},
        {QStringLiteral("checkBoxCaiDatSQL"), QUYEN_SSQL},
        {QStringLiteral("checkBoxChinhMauBC"), QUYEN_CHINH_MAU_BC},
        {QStringLiteral("checkBoxQlquyetDinh"), QUYEN_QL_QUYET_DINH},
        {QStringLiteral("checkBoxQLhocthuviec"), QUYEN_QL_THU_VIEC},
        {QStringLiteral("checkBoxAdminKd"), QUYEN_ADKD},
        {QStringLiteral("checkBoxAdminDV"), QUYEN_001},
        {QStringLiteral("checkBoxQlyKho"), QUYEN_003},
        {QStringLiteral("checkBoxCvdv"), QUYEN_002},
        {QStringLiteral("tlXem"), QUYEN_XEM_TINH_LUONG},
        {QStringLiteral("checkBoxAdminKeToan"), QUYEN_ADKT},
    };
}

FormQuyen::FormQuyen(QWidget *parent)
    : QDialog(parent), ui(new Ui::FormQuyen), m_quyen(new Quyen), m_phongBan(new MoHinhTruyVan),
      m_chamCong(new QStandardItemModel(0, 2)), m_tinhLuong(new QStandardItemModel(0, 2)),
      m_danhSach(new QStandardItemModel(0, 2)), m_menuCC(new QMenu), m_menuTL(new QMenu),
      m_menuDS(new QMenu)
{
    ui->setupUi(this);
    ChuoiTab::chonBangPhim(ui->listViewPhongBanCC);
    ChuoiTab::chonBangPhim(ui->listViewPhongBanTL);
    ChuoiTab::chonBangPhim(ui->listViewPhongBanDS);
    // One row per list ties the view, its menu and its two slots together, so the loop below wires
    // all three alike.
    const struct { QListView *view; QMenu *menu; void (FormQuyen::*hien)(const QPoint &); void (FormQuyen::*xoa)(); } ds[] = {
        {ui->listViewChamCongCC_CQ, m_menuCC, &FormQuyen::customMenuRequestedCC, &FormQuyen::xoaCC},
        {ui->listViewChamCongTL_CQ, m_menuTL, &FormQuyen::customMenuRequestedTL, &FormQuyen::xoaTL},
        {ui->listViewChamCongDS_CQ, m_menuDS, &FormQuyen::customMenuRequestedDS, &FormQuyen::xoaDS},
    };
    for (const auto &d : ds) {
        QAction *xoa = new QAction(QStringLiteral("Xóa"), this);
        d.menu->addAction(xoa);
        d.view->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(d.view, &QWidget::customContextMenuRequested, this, d.hien);
        connect(xoa, &QAction::triggered, this, d.xoa);
    }
    // Inside the constructor metaObject() is FormQuyen's own, so the title reads "Quyền
    // [FormQuyen]".
    setWindowTitle(QStringLiteral("Quyền [") + QLatin1String(metaObject()->className()) + QLatin1Char(']'));
    // The name must stay first: a QListView shows column 0 by default, while themPhongBan reads
    // the id from column 1.
    m_phongBan->setQuery(QStringLiteral("select TEN_PHONG_BAN,PHONGBANID from PHONG_BAN"));
    // One model serves the three source lists; each view still keeps its own current row.
    for (QListView *v : {ui->listViewPhongBanCC, ui->listViewPhongBanTL, ui->listViewPhongBanDS})
        v->setModel(m_phongBan);
    ui->listViewChamCongCC_CQ->setModel(m_chamCong);
    ui->listViewChamCongTL_CQ->setModel(m_tinhLuong);
    ui->listViewChamCongDS_CQ->setModel(m_danhSach);
    // Updating needs a loaded group, so layThongTinQuyen shows this button once it has one.
    ui->pushButtonCapNhat->hide();
    ui->groupBoxNhanVien->hide();
}

// None of these objects was given a parent, so each is deleted here; the QActions belong to the
// dialog and go with its base class.
FormQuyen::~FormQuyen()
{
    delete ui;
    delete m_phongBan;
    delete m_chamCong;
    delete m_tinhLuong;
    delete m_danhSach;
    delete m_quyen;
    delete m_menuCC;
    delete m_menuTL;
    delete m_menuDS;
}

// Starts from a new TaiLieuQuyen on each call, so the result holds what the form shows now and
// carries nothing over from the group as it was loaded.
void FormQuyen::layGiaTri()
{
    m_quyen->coQuyen.clear();
    m_quyen->moTa = ui->lineEditTen->text();
    TaiLieuQuyen t;
    // This permission is stored twice, as a flag of its own and through its code in bangMaQuyen;
    // layThongTinQuyen ticks the box from the code.
    t.nvChiTiet = ui->nvChiTiet->isChecked();
    t.chamCong = docPhongBan(m_chamCong);
    t.tinhLuong = docPhongBan(m_tinhLuong);
    t.danhSach = docPhongBan(m_danhSach);
    for (const auto &o : bangMaQuyen())
        if (findChild<QCheckBox *>(o.first)->isChecked())
            t.maQuyen.insert(o.second);
    m_quyen->coQuyen = t.toJson();
}

// Shared ending of both save slots. On failure the error text, if there is one, goes on a second
// line of the message.
bool FormQuyen::baoKetQua(bool ok, const QString &loi)
{
    if (!ok)
        return baoLoi(this, QStringLiteral("Lỗi"), QStringLiteral("Không thể lưu nhóm quyền") +
                                                      (loi.isEmpty() ? QString() : QStringLiteral("\n") + loi));
    QMessageBox::information(this, QStringLiteral("Thông báo"), QStringLiteral("Đã lưu nhóm quyền"));
    return true;
}

// Saves as a new group even when an existing one is loaded; m_nhomQuyenId plays no part here.
void FormQuyen::on_pushButton_2_clicked()
{
    layGiaTri();
    const bool ok = m_quyen->themQuyen();
    baoKetQua(ok, m_quyen->lastError());
}

void FormQuyen::on_pushButtonCapNhat_clicked()
{
    layGiaTri();
    const bool ok = m_quyen->update(m_nhomQuyenId);
    QString loi = m_quyen->lastError();
    // A failure without an error text is taken to mean that no group with this id was left to
    // update.
    if (!ok && loi.isEmpty())
        loi = QStringLiteral("Nhóm quyền không còn tồn tại");
    baoKetQua(ok, loi);
}

// Duplicates are judged by id and not by name, so two departments with the same name can both be
// picked.
void FormQuyen::themPhongBan(QStandardItemModel *chon, const QModelIndex &index)
{
    if (!index.isValid())
        return;
    const QString id = m_phongBan->index(index.row(), 1).data().toString();
    if (!chon->findItems(id, Qt::MatchExactly, 1).isEmpty())
        return;
    chon->appendRow({new QStandardItem(m_phongBan->index(index.row(), 0).data().toString()),
                     new QStandardItem(id)});
}

void FormQuyen::on_listViewPhongBanCC_doubleClicked(const QModelIndex &index) { themPhongBan(m_chamCong, index); }
void FormQuyen::on_listViewPhongBanTL_doubleClicked(const QModelIndex &index) { themPhongBan(m_tinhLuong, index); }
void FormQuyen::on_listViewPhongBanDS_doubleClicked(const QModelIndex &index) { themPhongBan(m_danhSach, index); }

// popup() does not wait for a choice, so the row under the mouse becomes current in time for
// xoaDong, which removes the current row.
void FormQuyen::hienMenu(QMenu *menu, QListView *view, const QPoint &pos)
{
    menu->popup(view->viewport()->mapToGlobal(pos));
    const QModelIndex i = view->indexAt(pos);
    if (i.isValid())
        view->setCurrentIndex(i);
}

void FormQuyen::customMenuRequestedCC(const QPoint &pos) { hienMenu(m_menuCC, ui->listViewChamCongCC_CQ, pos); }
void FormQuyen::customMenuRequestedTL(const QPoint &pos) { hienMenu(m_menuTL, ui->listViewChamCongTL_CQ, pos); }
void FormQuyen::customMenuRequestedDS(const QPoint &pos) { hienMenu(m_menuDS, ui->listViewChamCongDS_CQ, pos); }

// The view shows the model directly, with no proxy between them, so the view's row number fits the
// model. Without a current row nothing happens.
void FormQuyen::xoaDong(QListView *view, QStandardItemModel *chon)
{
    const QModelIndex i = view->currentIndex();
    if (i.isValid())
        chon->removeRow(i.row());
}

void FormQuyen::xoaCC() { xoaDong(ui->listViewChamCongCC_CQ, m_chamCong); }
void FormQuyen::xoaTL() { xoaDong(ui->listViewChamCongTL_CQ, m_tinhLuong); }
void FormQuyen::xoaDS() { xoaDong(ui->listViewChamCongDS_CQ, m_danhSach); }

// Meant for a freshly built dialog: departments are appended and boxes are ticked but not cleared,
// so a second call would mix two groups. A failed read is only logged, and a group that is not
// found leaves the form blank; in both cases the update button stays hidden.
void FormQuyen::layThongTinQuyen(int groupId)
{
    m_nhomQuyenId = groupId;
    bool timThay = false;
    if (!m_quyen->layThongTin(groupId, &timThay)) {
        qDebug().noquote() << QStringLiteral("Khong the lay thong tin quyen ") + m_quyen->lastError();
        return;
    }
    if (!timThay)
        return;
    ui->lineEditTen->setText(m_quyen->moTa);
    const TaiLieuQuyen t = TaiLieuQuyen::tuJson(m_quyen->coQuyen);
    ghiPhongBan(m_danhSach, t.danhSach);
    ghiPhongBan(m_chamCong, t.chamCong);
    ghiPhongBan(m_tinhLuong, t.tinhLuong);
    for (const auto &o : bangMaQuyen())
        if (t.maQuyen.contains(o.second))
            findChild<QCheckBox *>(o.first)->setChecked(true);
    ui->pushButtonCapNhat->show();
}
