/*
 * Edits one body template, found by the code given to the constructor. The constructor fills the
 * lookup lists, opens the template's parts in a manual-submit model and then loads the record into
 * the form. Parts are copied from the catalogue grid to the template grid, and a click on a part's
 * specification opens a chooser whose answer returns through reciveDataFromCustomDialog. Part
 * changes gather in m_duocChon until an add or the save button writes them; the save button also
 * writes m_banGhi. Both grids show proxies, so a view index must be mapped before its row is used
 * on a source model.
 */
#include "kd_mauchitietdongthung.h"
#include "giuluachon.h"
#include "ui_kd_mauchitietdongthung.h"

#include "bangtuchon.h"
#include "baoloi.h"
#include "chooseitem.h"
#include "common.h"
#include "customproxymodel.h"
#include "kd_quydinhquycach.h"
#include "luoidanhmuc.h"
#include "maudongthung.h"
#include "mohinhsql.h"
#include "cotluoi.h"
#include "chuoitab.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>

KD_MauChiTietDongThung::KD_MauChiTietDongThung(const QString &code, QWidget *parent)
    : QDialog(parent), m_ma(code), ui(new Ui::KD_MauChiTietDongThung), m_banGhi(new MauDongThung)
{
    ui->setupUi(this);
    ChuoiTab::nhanBangPhim(ui->tableViewChiTietThungDuocChon);
    ui->lineEditMaMauDongThung->setText(m_ma);
    // The parts keep the code the editor opened with: the code is not edited here.
    ui->lineEditMaMauDongThung->setReadOnly(true);
    connect(ui->pushButtonDong, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->toolButtonAddNew, &QToolButton::clicked, this, &KD_MauChiTietDongThung::addNewItem);

    // A combo box shows column 0 of its model by default, so the column the user should read comes
    // first: here the model code, in the next two lists the name. Moving the columns would change
    // what the box displays.
    m_modelXe = taoDanhSach(QStringLiteral(
        "SELECT MODELXEID, LOAIXEID, GIA_BAN, GIA_NHAP, MO_TA, TRONG_LUONG_BAN_THAN, TONG_TRONG_TAI, "
        "THOI_GIAN_BAO_HANH, SO_KM, NAM_SX, SO_CHO_NGOI, KIEU_SX FROM MODEL_XE"));
    ui->comboBoxModelXe->setModel(m_modelXe);
    // The id sits in column 1, which is the column napDuLieu searches to select the stored body
    // type; the supplier list follows the same order.
    m_loaiThung = taoDanhSach(QStringLiteral("SELECT TEN, LOAITHUNGID FROM LOAI_THUNG"));
    ui->comboBoxLoaiThung->setModel(m_loaiThung);
    m_nhaCungCap = taoDanhSach(QStringLiteral(
        "SELECT TEN_DN, NCCID, MST, TEN_KH, DIA_CHI, MAU_SO, KY_HIEU, SO_DIEN_THOAI, TEN_NLH, DIEN_THOAI_NLH "
        "FROM NHA_CUNG_CAP"));
    ui->nhaCungCapcomboBox->setModel(m_nhaCungCap);

    m_chiTietThung = taoDanhSach(QStringLiteral("SELECT CHITIETTHUNGID, QUYCACHID, TEN FROM CHI_TIET_THUNG"));
    m_chiTietThung->setHeaderData(2, Qt::Horizontal, QStringLiteral("Tên chi tiết"));
    m_proxyChiTiet = new CustomProxyModel(this);
    m_proxyChiTiet->setSourceModel(m_chiTietThung);
    ui->tableViewChiTietThung->setModel(m_proxyChiTiet);
    ui->tableViewChiTietThung->setColumnHidden(0, true);
    ui->tableViewChiTietThung->setColumnHidden(1, true);
    datTatCaTheoNoiDung(ui->tableViewChiTietThung->horizontalHeader());

    m_duocChon = new BangTuChon(this);
    m_duocChon->setTable(QStringLiteral("MAU_DONG_THUNG_CHI_TIET"));
    // The column order must match the enum in the header: DONGTHUNGID is CotMa (0), the joined
    // name CotTenChiTiet (1), and so on to ID as CotId (5), followed by the two prices. The left
    // join keeps a part in the grid even when its CHITIETTHUNGID has no match in CHI_TIET_THUNG.
    m_duocChon->setCauChon(QStringLiteral(
        "SELECT MAU_DONG_THUNG_CHI_TIET.DONGTHUNGID, relTblAl_1.TEN AS TEN_CHI_TIET, "
        "MAU_DONG_THUNG_CHI_TIET.CHITIETTHUNGID, MAU_DONG_THUNG_CHI_TIET.QUYCACHID, MAU_DONG_THUNG_CHI_TIET.TEN, "
        "MAU_DONG_THUNG_CHI_TIET.ID, MAU_DONG_THUNG_CHI_TIET.GIA_NHAP, MAU_DONG_THUNG_CHI_TIET.GIA_BAN "
        "FROM MAU_DONG_THUNG_CHI_TIET LEFT JOIN CHI_TIET_THUNG relTblAl_1 "
        "ON MAU_DONG_THUNG_CHI_TIET.CHITIETTHUNGID = relTblAl_1.CHITIETTHUNGID"));
    m_duocChon->setFilter(BangTuChon::dieuKienBang(QStringLiteral("MAU_DONG_THUNG_CHI_TIET.DONGTHUNGID"), m_ma));
    // Manual submit holds removals and chosen specifications in the model, so that they can be
    // written in one go with the template.
    m_duocChon->setEditStrategy(QSqlTableModel::OnManualSubmit);
    if (!m_duocChon->select())
        qDebug() << "loi load du lieu " << m_duocChon->lastError().text();
    m_duocChon->setHeaderData(CotTenChiTiet, Qt::Horizontal, QStringLiteral("Tên chi tiết"));
    m_duocChon->setHeaderData(CotTenQuyCach, Qt::Horizontal, QStringLiteral("Quy cách"));
    m_proxyDuocChon = new CustomProxyModel(this);
    m_proxyDuocChon->setSourceModel(m_duocChon);
    ui->tableViewChiTietThungDuocChon->setModel(m_proxyDuocChon);
    ui->tableViewChiTietThungDuocChon->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Of the eight columns only the part name and the specification name stay visible; the ids
    // remain in the model because the slots below read and write them.
    for (int c = 0; c < m_duocChon->columnCount(); ++c)
        ui->tableViewChiTietThungDuocChon->setColumnHidden(c, c != CotTenChiTiet && c != CotTenQuyCach);
    datTatCaTheoNoiDung(ui->tableViewChiTietThungDuocChon->horizontalHeader());

    m_menu = ganMenuDong(ui->tableViewChiTietThungDuocChon, QStringLiteral("Quy định quy cách"), this,
                         &KD_MauChiTietDongThung::customMenuRequested,
                         &KD_MauChiTietDongThung::moFormChinhSuaQuyCachChoChiTiet);
    // Comes last because it selects rows in the combo box models and builds the chooser over
    // m_duocChon, which must exist by then.
    napDuLieu();
}

KD_MauChiTietDongThung::~KD_MauChiTietDongThung() = default;

// The list belongs to the dialog and is freed with it. A failed query is only logged: the caller
// still gets a model, so the form opens with that list empty.
QSqlQueryModel *KD_MauChiTietDongThung::taoDanhSach(const QString &sql)
{
    auto *m = new MoHinhTruyVan(this);
    m->setQuery(sql, QSqlDatabase::database());
    if (m->lastError().isValid())
        qDebug() << "KD_MauChiTietDongThung" << m->lastError().text();
    return m;
}

// Loads the record by m_ma and copies it to the widgets, turning each stored id into a combo box
// row. The chooser is created only after a successful load; otherwise m_chooser stays null, which
// the click slot checks for.
void KD_MauChiTietDongThung::napDuLieu()
{
    if (!m_banGhi->load(DQWhere(m_banGhi->primaryKeyName(), QStringLiteral("="), m_ma))) {
        qDebug() << "khong the load duoc du lieu " << m_banGhi->thongBaoLoi;
        // Nothing stored to update: saving would write nowhere.
        ui->pushButtonThemMoi->setEnabled(false);
        return;
    }
    ui->nhaCungCapcomboBox->setCurrentIndex(
        Common::findIndex(m_nhaCungCap, m_banGhi->NCCID.get().toString(), 1));
    ui->comboBoxModelXe->setCurrentIndex(
        Common::findIndex(m_modelXe, m_banGhi->MODELXEID.get(), QStringLiteral("MODELXEID")));
    ui->comboBoxLoaiThung->setCurrentIndex(
        Common::findIndex(m_loaiThung, m_banGhi->LOAITHUNGID.get().toString(), 1));
    ui->giaBandoubleSpinBox->setValue(double(m_banGhi->GIA_BAN.get().toLongLong()));
    ui->giaNhapDoubleSpinBox->setValue(double(m_banGhi->GIA_NHAP.get().toLongLong()));
    ui->taiTrongDuKienspinBox->setValue(int(m_banGhi->TAI_TRONG_HH_DU_KIEN.get().toLongLong()));
    ui->tongTaiTrong->setValue(int(m_banGhi->TONG_TRONG_TAI.get().toLongLong()));
    ui->soChoNgoi->setValue(int(m_banGhi->SO_NGUOI_NGOI.get().toLongLong()));
    ui->lineEditKichThuocLotLong->setText(m_banGhi->KICH_THUOC_LOT_LONG_THUNG.get().toString());
    ui->lineEditKichThuocPhuBi->setText(m_banGhi->KICH_THUOC_PHU_BI.get().toString());

    m_chooser = new ChooseItem(ui->tableViewChiTietThungDuocChon, m_duocChon, this);
    m_chooser->setupModel(QStringLiteral("QUY_CACH"), QStringLiteral("CHITIETTHUNGID"));
    connect(m_chooser, &ChooseItem::setReturnData, this, &KD_MauChiTietDongThung::reciveDataFromCustomDialog);
}

// Copies the current catalogue part into a new row at the end of the template grid. With three
// parts already there, rowCount() is 3 and the new row gets index 3. Nothing happens when no part
// is current.
void KD_MauChiTietDongThung::addNewItem()
{
    const int chon = dongHienTai(ui->tableViewChiTietThung);
    if (chon < 0)
        return;
    const QSqlRecord ct = m_chiTietThung->record(chon);
    const int r = m_duocChon->rowCount();
    if (!m_duocChon->insertRow(r)) {
        qDebug() << "Khong the them cot moi " << r;
        return;
    }
    ui->label_4->setText(ct.value(QStringLiteral("TEN")).toString());
    // Only the two keys are set: the part's name belongs to CHI_TIET_THUNG and reaches this grid
    // through the join.
    m_duocChon->setData(m_duocChon->index(r, CotMa), m_ma);
    m_duocChon->setData(m_duocChon->index(r, CotChiTiet), ct.value(QStringLiteral("CHITIETTHUNGID")));
    // Written at once, with whatever else is pending; a failure keeps it all pending.
    luuLuoiHoacBaoLoi(this, {m_duocChon});
}

// Reads the form into m_banGhi, then writes it together with the pending part rows. The dialog
// closes only when both succeed, so after a failure the user can correct the input and try again.
void KD_MauChiTietDongThung::on_pushButtonThemMoi_clicked()
{
    if (!MoHinhKetNoi::truocKhiDocForm(this))
        return;
    // A combo box without a selection has index -1; it gives an empty QVariant, so the id is
    // stored as no value instead of being read from a row that does not exist. The box index
    // serves as the model row because these boxes use their models directly, without a proxy.
    auto giaTriDong = [](QSqlQueryModel *m, int row, const QString &cot) {
        return row < 0 ? QVariant() : m->record(row).value(cot);
    };
    MauDongThung &b = *m_banGhi;
    b.NCCID = giaTriDong(m_nhaCungCap, ui->nhaCungCapcomboBox->currentIndex(), QStringLiteral("NCCID"));
    b.LOAITHUNGID = giaTriDong(m_loaiThung, ui->comboBoxLoaiThung->currentIndex(), QStringLiteral("LOAITHUNGID"));
    // The spin box works in double while the record takes whole numbers; the cast cuts off a
    // fraction, so 1500.75 would become 1500.
    b.GIA_BAN = qlonglong(ui->giaBandoubleSpinBox->value());
    b.GIA_NHAP = qlonglong(ui->giaNhapDoubleSpinBox->value());
    b.TAI_TRONG_HH_DU_KIEN = qlonglong(ui->taiTrongDuKienspinBox->value());
    b.KICH_THUOC_LOT_LONG_THUNG = ui->lineEditKichThuocLotLong->text();
    b.MODELXEID = giaTriDong(m_modelXe, ui->comboBoxModelXe->currentIndex(), QStringLiteral("MODELXEID"));
    b.KICH_THUOC_PHU_BI = ui->lineEditKichThuocPhuBi->text();
    b.TONG_TRONG_TAI = qlonglong(ui->tongTaiTrong->value());
    b.SO_NGUOI_NGOI = qlonglong(ui->soChoNgoi->value());

    // The template and its parts together: a failure writes neither and keeps the edits.
    bool mauDaGhi = false;
    QString loi;
    const bool ok = luuLuoi({m_duocChon}, &loi, [&](QString *l) {
        // The row to update is found by the code the dialog was opened with, not by anything read
        // from the form.
        if (!b.update(m_ma)) {
            *l = b.thongBaoLoi;
            return false;
        }
        mauDaGhi = true;
        return true;
    });
    if (!ok) {
        if (!mauDaGhi)
            baoLoi(this, QStringLiteral("Error"), QStringLiteral("Loi cap nhat ") + loi);
        else
            baoLoi(this, QStringLiteral("Error"), QStringLiteral("Loi cap nhat chi tiet dong thung") + loi);
        return;
    }
    accept();
}

// Marks the row in the model only. The mark is written with the next added part or with the save
// button, and is lost if the dialog is closed first.
void KD_MauChiTietDongThung::on_toolButtonRemove_clicked()
{
    const int r = dongHienTai(ui->tableViewChiTietThungDuocChon);
    if (r >= 0)
        m_duocChon->removeRow(r);
}

// Reacts only to the specification column. The clicked index belongs to the proxy, so it is mapped
// to the source row to read the part id that the chooser filters by; the chooser itself is given
// the view index.
void KD_MauChiTietDongThung::on_tableViewChiTietThungDuocChon_clicked(const QModelIndex &index)
{
    qDebug() << index.column();
    if (index.column() != CotTenQuyCach || !m_chooser)
        return;
    const QModelIndex i = m_proxyDuocChon->mapToSource(index);
    m_chooser->setFilter(index, m_duocChon->data(m_duocChon->index(i.row(), CotChiTiet)).toString());
    m_chooser->exec();
}

// Takes the chooser's answer for a row of m_duocChon; a row outside the model is ignored. The name
// and the id must be set together, since the grid shows one and the other links to QUY_CACH. Both
// stay pending until the next write.
void KD_MauChiTietDongThung::reciveDataFromCustomDialog(int row, const QSqlRecord &record)
{
    if (row < 0 || row >= m_duocChon->rowCount())
        return;
    m_duocChon->setData(m_duocChon->index(row, CotTenQuyCach), record.value(QStringLiteral("TEN")));
    m_duocChon->setData(m_duocChon->index(row, CotQuyCach), record.value(QStringLiteral("QUYCACHID")));
}

void KD_MauChiTietDongThung::customMenuRequested(const QPoint &pos)
{
    hienMenuDong(ui->tableViewChiTietThungDuocChon, m_menu, pos);
}

// Opens the specifications of the current part, not of the template. The dialog deletes itself on
// closing, so the pointer must not be used after exec().
void KD_MauChiTietDongThung::moFormChinhSuaQuyCachChoChiTiet()
{
    const int r = dongHienTai(ui->tableViewChiTietThungDuocChon);
    if (r < 0)
        return;
    auto *d = new KD_QuyDinhQuyCach(m_duocChon->record(r).value(QStringLiteral("CHITIETTHUNGID")).toString(), this);
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->exec();
}
