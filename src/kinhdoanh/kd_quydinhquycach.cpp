/*
 * Pairs a list of every specification with a grid of those allowed for one part. Double-clicking
 * the list adds a row to m_chon and saves it straight away, while deleting in the grid only marks
 * a row until the next save. The default specification takes a separate path: it is written
 * directly to the part's own record and touches neither model. Both models are filled in the
 * constructor, and m_chiTietThungId ties the filter, the new rows and the default to the same
 * part.
 */
#include "kd_quydinhquycach.h"
#include "ui_kd_quydinhquycach.h"
#include "chuoitab.h"

#include "bangtuchon.h"
#include "baoloi.h"
#include "chitietthung.h"
#include "common.h"
#include "luoidanhmuc.h"
#include "mohinhsql.h"
#include "cotluoi.h"

#include <QDebug>
#include <QMenu>
#include <QSqlError>

KD_QuyDinhQuyCach::KD_QuyDinhQuyCach(const QString &chiTietThungId, QWidget *parent)
    : QDialog(parent), m_chiTietThungId(chiTietThungId), ui(new Ui::KD_QuyDinhQuyCach)
{
    ui->setupUi(this);
    ChuoiTab::chonBangPhim(ui->listViewQuyCach);

    // Every specification, read-only here: a double-click adds it to the part, and a name is
    // shared by every part and template, so renaming belongs to the specifications catalogue.
    m_quyCach = new MoHinhBang(this, QSqlDatabase::database());
    m_quyCach->setTable(QStringLiteral("QUY_CACH"));
    // A failed read is only logged; the dialog still opens, with nothing to pick from.
    if (!m_quyCach->select())
        qDebug() << "KD_QuyDinhQuyCach QUY_CACH" << m_quyCach->lastError().text();
    ui->listViewQuyCach->setModel(m_quyCach);
    // Shows the name in column 1, while the slots take the key from column 0 of the same row.
    ui->listViewQuyCach->setModelColumn(1);
    ui->listViewQuyCach->setEditTriggers(QAbstractItemView::NoEditTriggers);

    // The allowed ones: inner joins, so a row whose part or specification is gone is not shown.
    m_chon = new BangTuChon(this);
    m_chon->setTable(QStringLiteral("CHI_TIET_QUY_CACH_THUNG"));
    // The order of the four columns must match the enum in the header: 0 part name, 1 part key, 2
    // specification name, 3 specification key. Inserting a column in front would make the double
    // click write keys into the wrong fields.
    m_chon->setCauChon(QStringLiteral(
        "SELECT relTblAl_0.TEN AS TEN_CHI_TIET, CHI_TIET_QUY_CACH_THUNG.CHITIETTHUNGID, "
        "relTblAl_1.TEN AS TEN_QUY_CACH, CHI_TIET_QUY_CACH_THUNG.QUYCACHID "
        "FROM CHI_TIET_QUY_CACH_THUNG "
        "INNER JOIN CHI_TIET_THUNG relTblAl_0 ON CHI_TIET_QUY_CACH_THUNG.CHITIETTHUNGID = relTblAl_0.CHITIETTHUNGID "
        "INNER JOIN QUY_CACH relTblAl_1 ON CHI_TIET_QUY_CACH_THUNG.QUYCACHID = relTblAl_1.QUYCACHID"));
    // The table name is needed because CHITIETTHUNGID also exists in the joined CHI_TIET_THUNG;
    // the bare name would be ambiguous.
    m_chon->setFilter(BangTuChon::dieuKienBang(QStringLiteral("CHI_TIET_QUY_CACH_THUNG.CHITIETTHUNGID"),
                                               m_chiTietThungId));
    // Keeps a removal in the model until a save is asked for, so it can still be abandoned by
    // closing the dialog.
    m_chon->setEditStrategy(QSqlTableModel::OnManualSubmit);
    if (!m_chon->select())
        qDebug() << "KD_QuyDinhQuyCach CHI_TIET_QUY_CACH_THUNG" << m_chon->lastError().text();
    m_chon->setHeaderData(CotTenChiTiet, Qt::Horizontal, QStringLiteral("Tên chi tiết"));
    m_chon->setHeaderData(CotTenQuyCach, Qt::Horizontal, QStringLiteral("Tên quy cách"));
    ui->tableViewChon->setModel(m_chon);
    ui->tableViewChon->setColumnHidden(CotChiTiet, true);
    ui->tableViewChon->setColumnHidden(CotQuyCach, true);
    ui->tableViewChon->setEditTriggers(QAbstractItemView::NoEditTriggers);
    datTatCaTheoNoiDung(ui->tableViewChon->horizontalHeader());
    ui->tableViewChon->setStyleSheet(QStringLiteral("QHeaderView::section { background-color:#b3b3ff }"));

    m_menuQuyCach = new QMenu(this);
    connect(m_menuQuyCach->addAction(QStringLiteral("Set default")), &QAction::triggered, this,
            &KD_QuyDinhQuyCach::setDefaultQuyCach);
    ui->listViewQuyCach->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->listViewQuyCach, &QWidget::customContextMenuRequested, this, &KD_QuyDinhQuyCach::customMenuRequested);
    m_menuChon = ganMenuDong(ui->tableViewChon, QStringLiteral("Xóa"), this,
                             &KD_QuyDinhQuyCach::customMenuRequestedDuocChon, &KD_QuyDinhQuyCach::xoadong);
}

KD_QuyDinhQuyCach::~KD_QuyDinhQuyCach() = default;

void KD_QuyDinhQuyCach::on_listViewQuyCach_doubleClicked(const QModelIndex &index)
{
    const QString ma = m_quyCach->data(m_quyCach->index(index.row(), 0)).toString();
    // Compares keys and not names, so a specification already allowed is not added twice, while
    // another one with the same name still can be.
    if (Common::findIndex(m_chon, ma, CotQuyCach) != -1)
        return;
    // The new row goes to the end: with three rows present, r is 3. Only the two keys are set,
    // since both names belong to the joined tables and come from the SELECT.
    const int r = m_chon->rowCount();
    m_chon->insertRow(r);
    m_chon->setData(m_chon->index(r, CotChiTiet), m_chiTietThungId);
    m_chon->setData(m_chon->index(r, CotQuyCach), ma);
    // Also writes the removals still pending; a failure keeps them all pending and says so.
    luuLuoiHoacBaoLoi(this, {m_chon});
}

void KD_QuyDinhQuyCach::customMenuRequested(const QPoint &pos)
{
    // The position arrives in viewport coordinates, so it is the viewport, not the list itself,
    // that converts it to the screen.
    m_menuQuyCach->popup(ui->listViewQuyCach->viewport()->mapToGlobal(pos));
}

void KD_QuyDinhQuyCach::setDefaultQuyCach()
{
    const QModelIndex i = ui->listViewQuyCach->currentIndex();
    // Without a current row there is no key to store, and the part keeps its default.
    if (!i.isValid())
        return;
    // A fresh record with just QUYCACHID assigned, aimed at the part by the condition below. This
    // is stored immediately, so leaving the dialog without accepting does not take it back.
    ChiTietThung ct;
    ct.QUYCACHID = m_quyCach->data(m_quyCach->index(i.row(), 0));
    if (!ct.update(DQWhere(QStringLiteral("CHITIETTHUNGID"), QStringLiteral("="), m_chiTietThungId)))
        baoLoi(this, QStringLiteral("Error"), chuLoi(QStringLiteral("Khong the dat quy cach mac dinh "), ct.thongBaoLoi));
}

void KD_QuyDinhQuyCach::customMenuRequestedDuocChon(const QPoint &pos)
{
    hienMenuDong(ui->tableViewChon, m_menuChon, pos);
}

void KD_QuyDinhQuyCach::xoadong()
{
    const int r = dongHienTai(ui->tableViewChon);
    if (r < 0)
        return;
    // Nothing reaches the database here. The row goes with the next save, either the accept button
    // or a double click that adds a specification.
    if (!m_chon->removeRow(r))
        baoLoi(this, QStringLiteral("Error"), QStringLiteral("Khong the remove row "));
}

void KD_QuyDinhQuyCach::on_pushButtonChapNhan_clicked()
{
    QString loi;
    // On failure the dialog stays open, so the user can try again or give up; accept() is reached
    // only after a successful save.
    if (!luuLuoi({m_chon}, &loi)) {
        qDebug() << "Khong the cap nhat lai mau quy cach " << loi;
        baoLoi(this, QStringLiteral("Error"), QStringLiteral("Khong the cap nhat lai mau quy cach ") + loi);
        return;
    }
    accept();
}
