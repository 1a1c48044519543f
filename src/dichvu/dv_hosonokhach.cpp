/*
 * Lists completed slips with lines still owed to the customer, repair orders through m_sc and
 * parts sales through m_ban, and shows the owed lines of one slip in a popup. The flag laBan picks
 * the table, columns and statement for either half. Both lists are read when the form opens, but
 * the parts-sale widgets exist only after dungPhanBan has run, so m_uiBan and bangBan() may be
 * null and the code that uses them allows for that. Totals are recomputed by callbacks after a
 * list is read.
 */
#include "dv_hosonokhach.h"
#include "tieudedong.h"
#include "ui_dv_hosonokhach.h"
#include "ui_dv_hosonokhach_ban.h"

#include "common.h"
#include "customproxymodel.h"
#include "cotluoi.h"
#include "mohinhsql.h"

#include <QDate>
#include <QDebug>
#include <QDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QScreen>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QStyle>

namespace {

QString bang(bool laBan) { return laBan ? QStringLiteral("PHIEU_BAN_VT") : QStringLiteral("PHIEU_SUA_CHUA"); }

// The shared search columns are prefixed with the slip's table, matching the qualified names in
// cauLenh.
QStringList cotTim(bool laBan)
{
    QStringList c;
    for (const QString &ten : HoSoChungTu::cotTimPhieu())
        c << bang(laBan) + QLatin1Char('.') + ten;
    return c;
}

// Put in front of every search and date range; the base list takes "1" instead, so it can also
// show completed slips whose HDID is NULL.
DQWhere coHoaDon(bool laBan)
{
    return DQWhere(QStringLiteral("%1.HOAN_TAT = true and %1.HDID IS NOT NULL").arg(bang(laBan)));
}

} // namespace

DV_HoSoNoKhach::DV_HoSoNoKhach(QWidget *parent)
    : QWidget(parent), ui(new Ui::DV_HoSoNoKhach),
      m_sc(cauLenh(false), DQWhere(QStringLiteral("1")), cotTim(false)),
      m_ban(cauLenh(true), DQWhere(QStringLiteral("1")), cotTim(true)), m_menuSC(new QMenu(this)),
      m_menuPB(new QMenu(this))
{
    ui->setupUi(this);
    ui->groupBox_2->setVisible(false);
    ui->label_6->setVisible(false);
    ui->doubleSpinBoxPhieuban->setVisible(false);
    ui->h_tong_pb->setEnabled(false);

    for (int i = 0; i < 2; ++i) {
        HoSoDichVu &ds = i ? m_ban : m_sc;
        ds.lietKe(QString());
        CustomProxyModel *p = ds.proxy();
        for (int c : {1, 2, 3, 6})
            p->mapAlign[c] = Qt::AlignCenter;
        p->mapAlign[7] = Qt::AlignRight | Qt::AlignVCenter;
        p->mapText[2] = true;
        ds.datTieuDe(tieuDe());
    }
    ganLuoi(ui->tableViewPhieuSC);
    // The hidden parts-sale panel's widgets are built, with its grid's headers, only if it is
    // ever shown; its dates are those of the form's opening.
    ui->ngaykt_sc->setDate(m_ngayMo);
    // addMonths keeps to real days: a form opened on 31 March starts the range on the last day of
    // February.
    ui->ngaybd_sc->setDate(m_ngayMo.addMonths(-1));
    khiHienLanDau(ui->groupBox_2, [this] { dungPhanBan(); });
    // One action serves both menus, so m_bangMenu has to tell it which table was meant.
    m_menuSC->addAction(ui->actionXem_chi_ti_t);
    m_menuPB->addAction(ui->actionXem_chi_ti_t);
    // The totals follow every read of the lists, the re-read after a document too.
    m_sc.datSauKhiDoc([this] { TinhTongPhieuSC(); });
    // The first read happened in the loop above, before the callback was set, so the total is
    // worked out once by hand.
    TinhTongPhieuSC();
    m_ban.datSauKhiDoc([this] { TinhTongPhieuBan(); });
    TinhTongPhieuBan();
}

DV_HoSoNoKhach::~DV_HoSoNoKhach()
{
    // Null when the panel was never shown, which delete accepts. The widgets themselves belong to
    // their Qt parents.
    delete m_uiBan;
    delete ui;
}

QStringList DV_HoSoNoKhach::tieuDe()
{
    return {QStringLiteral("Số phiếu"), QStringLiteral("Biển số"), QStringLiteral("Ngày xuất hóa đơn"),
            QStringLiteral("Tên khách hàng"), QStringLiteral("Loại công việc"), QStringLiteral("Cố vấn"),
            QStringLiteral("Tổng tiền")};
}

void DV_HoSoNoKhach::ganLuoi(QTableView *v)
{
    // Its headers, then their row menu.
    luoiCua(v).ganVao(v, tieuDe());
    HoSoDichVu::coCot(v, 4);
    v->verticalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(v->verticalHeader(), &QWidget::customContextMenuRequested, this,
            v == ui->tableViewPhieuSC ? &DV_HoSoNoKhach::customMenuSCRequested : &DV_HoSoNoKhach::customMenuPBRequested);
}

void DV_HoSoNoKhach::dungPhanBan()
{
    // Set before ganLuoi runs below: luoiCua recognises the parts-sale grid through m_uiBan and
    // would otherwise give it the list of repair orders.
    m_uiBan = new Ui::DV_HoSoNoKhachBan;
    m_uiBan->setupUi(ui->groupBox_2);
    // Built as the panel is shown: its widgets are shown with it, its slots connected by name.
    for (QWidget *c : ui->groupBox_2->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        c->show();
    // Comes after setupUi, because the slots are matched to the names of widgets that must already
    // exist.
    noiTheoTen(this, ui->groupBox_2);
    m_uiBan->ngaykt_pb->setDate(m_ngayMo);
    m_uiBan->ngaybd_pb->setDate(m_ngayMo.addMonths(-1));
    ganLuoi(m_uiBan->tableViewPhieuBanVt);
}

QTableView *DV_HoSoNoKhach::bangBan() const { return m_uiBan ? m_uiBan->tableViewPhieuBanVt : nullptr; }

QString DV_HoSoNoKhach::cauLenh(bool laBan)
{
    // One row per slip: the owed lines are asked for, not joined. The server starts from the
    // few owed lines (their IS_NO_KHACH index), not from every completed slip; the repair
    // order's two line tables go in one set, since an OR of two subqueries walks the slips.
    const QString noKhach =
        laBan ? QStringLiteral("EXISTS (SELECT 1 FROM PHIEU_BAN_VT_CHI_TIET c WHERE c.PHIEUBANVTID = "
                               "PHIEU_BAN_VT.PHIEUBANVTID AND c.IS_NO_KHACH = true)")
              : QStringLiteral("PHIEU_SUA_CHUA.PHIEUSUACHUAID IN (SELECT n.PHIEUSUACHUAID FROM (SELECT "
                               "d.PHIEUSUACHUAID FROM PHIEU_SUA_CHUA_VT_DS d WHERE d.IS_NO_KHACH = true UNION ALL "
                               "SELECT g.PHIEUSUACHUAID FROM PHIEU_SUA_CHUA_VTPT_GC g WHERE g.IS_NO_KHACH = true) n)");
    // arg fills every %1 and %2 in one pass, so column 0 becomes PHIEU_SUA_CHUA.PHIEUSUACHUAID for
    // a repair order. Only afterwards does {dk} turn into a new %1, left open for the condition;
    // written as %1 from the start it would have received the table name. The brackets around it
    // keep an OR in a search from escaping the AND conditions that follow.
    return QStringLiteral("SELECT %1.%2, %1.SOPHIEUID, %1.BIEN_SO, if(%1.NGAY_XUAT_HOA_DON = '', '', "
                          "DATE_FORMAT(%1.NGAY_XUAT_HOA_DON, '{ngay}')), %1.TEN_KH, %1.TEN_LOAI_CV, %1.TEN_CVDV, "
                          "%1.TONG_TIEN FROM %1 WHERE ({dk}) AND %1.HOAN_TAT = true AND {no} "
                          "ORDER BY %1.SOPHIEUID DESC LIMIT 200")
        .arg(bang(laBan), laBan ? QStringLiteral("PHIEUBANVTID") : QStringLiteral("PHIEUSUACHUAID"))
        .replace(QLatin1String("{ngay}"), QLatin1String("%d-%m-%y"))
        .replace(QLatin1String("{no}"), noKhach)
        .replace(QLatin1String("{dk}"), QLatin1String("%1"));
}

DQWhere DV_HoSoNoKhach::dieuKienTim(bool laBan, const QString &timKiem)
{
    return HoSoChungTu::dieuKien(coHoaDon(laBan), cotTim(laBan), timKiem);
}

DQWhere DV_HoSoNoKhach::dieuKienNgay(bool laBan, const QDate &tuNgay, const QDate &denNgay)
{
    // Both days are included. The two values are bound in the order of the question marks, and
    // coHoaDon adds none of its own.
    return coHoaDon(laBan) && DQWhere(QStringLiteral("%1.NGAY_XUAT_HOA_DON >= ? and %1.NGAY_XUAT_HOA_DON <= ?").arg(bang(laBan)),
                                      {tuNgay, denNgay});
}

QString DV_HoSoNoKhach::cauLenhChiTiet(bool laBan)
{
    if (laBan)
        return QStringLiteral("SELECT VTPTID, TEN_VTPT, SL_YEU_CAU FROM PHIEU_BAN_VT_CHI_TIET "
                              "WHERE PHIEUBANVTID = ? AND IS_NO_KHACH = true");
    // Takes the slip id twice, once for each table. THU_TU puts the PHIEU_SUA_CHUA_VTPT_GC lines
    // first, and UNION ALL keeps a part owed in both tables as two rows.
    return QStringLiteral("SELECT VTPTID, TEN_VTPT, SO_LUONG FROM (SELECT 0 AS THU_TU, VTPTID, TEN_VTPT, "
                          "SL_YEU_CAU AS SO_LUONG FROM PHIEU_SUA_CHUA_VTPT_GC WHERE PHIEUSUACHUAID = ? AND "
                          "IS_NO_KHACH = true UNION ALL SELECT 1, VTPTID, TEN_VTPT, SO_LUONG FROM "
                          "PHIEU_SUA_CHUA_VT_DS WHERE PHIEUSUACHUAID = ? AND IS_NO_KHACH = true) n ORDER BY THU_TU");
}

void DV_HoSoNoKhach::on_lineEdit_returnPressed()
{
    m_sc.chay(dieuKienTim(false, ui->lineEdit->text()));
    qDebug().noquote() << "Go loi search" << m_sc.model()->query().lastQuery();
}

void DV_HoSoNoKhach::on_pushButton_clicked() { on_lineEdit_returnPressed(); }

void DV_HoSoNoKhach::on_searchPC_clicked()
{
    m_sc.chay(dieuKienNgay(false, ui->ngaybd_sc->date(), ui->ngaykt_sc->date()));
    qDebug().noquote() << "Go loi search" << m_sc.model()->query().lastQuery();
}

void DV_HoSoNoKhach::on_pushButton_refresh_sc_clicked()
{
    m_sc.lietKe(QString());
}

void DV_HoSoNoKhach::on_lineEdit_2_returnPressed()
{
    m_ban.chay(dieuKienTim(true, m_uiBan ? m_uiBan->lineEdit_2->text() : QString()));
}

void DV_HoSoNoKhach::on_pushButton_2_clicked() { on_lineEdit_2_returnPressed(); }

void DV_HoSoNoKhach::on_search_pb_clicked()
{
    // Without the panel the range is what its date boxes would have started with: one month back
    // up to the opening day.
    m_ban.chay(m_uiBan ? dieuKienNgay(true, m_uiBan->ngaybd_pb->date(), m_uiBan->ngaykt_pb->date())
                       : dieuKienNgay(true, m_ngayMo.addMonths(-1), m_ngayMo));
}

void DV_HoSoNoKhach::on_pushButton_refresh_pb_clicked()
{
    m_ban.lietKe(QString());
}

// Column 7 is TONG_TIEN in cauLenh; a column added before it would move this number and the
// alignment set in the constructor.
void DV_HoSoNoKhach::TinhTongPhieuSC() { ui->doubleSpinBoxPhieusc->setValue(m_sc.tong(7)); }
void DV_HoSoNoKhach::TinhTongPhieuBan() { ui->doubleSpinBoxPhieuban->setValue(m_ban.tong(7)); }

// The null test matters: before the panel is built bangBan() is null too, and a null view would
// match it. Such a view gets m_sc.
HoSoDichVu &DV_HoSoNoKhach::luoiCua(QTableView *view) { return view && view == bangBan() ? m_ban : m_sc; }

void DV_HoSoNoKhach::on_tableViewPhieuSC_doubleClicked(const QModelIndex &index)
{
    if (Common::quyen.adminDichVu)
        m_sc.huyHoanTat(index, false);
    else
        xemChiTiet(ui->tableViewPhieuSC, index);
}

void DV_HoSoNoKhach::on_tableViewPhieuBanVt_doubleClicked(const QModelIndex &index)
{
    if (Common::quyen.adminDichVu)
        m_ban.huyHoanTat(index, true);
    else
        xemChiTiet(bangBan(), index);
}

void DV_HoSoNoKhach::moMenu(QTableView *view, QMenu *menu, const QPoint &pos)
{
    // Recorded before the menu opens, because the action's slot has only m_bangMenu to go by.
    m_bangMenu = view;
    HoSoDichVu::moMenu(view, menu, pos);
}

void DV_HoSoNoKhach::customMenuSCRequested(QPoint pos) { moMenu(ui->tableViewPhieuSC, m_menuSC, pos); }
void DV_HoSoNoKhach::customMenuPBRequested(QPoint pos) { moMenu(bangBan(), m_menuPB, pos); }

void DV_HoSoNoKhach::on_actionXem_chi_ti_t_triggered()
{
    xemChiTiet(m_bangMenu, m_bangMenu ? m_bangMenu->currentIndex() : QModelIndex());
}

void DV_HoSoNoKhach::xemChiTiet(QTableView *view, const QModelIndex &index)
{
    QDialog hop(this);
    hop.setWindowTitle(QStringLiteral("Hàng hóa nợ khách"));
    hop.setMinimumSize(500, 300);
    auto *bangNo = new QTableView(&hop);
    bangNo->setFixedSize(500, 300);
    auto *bo = new QHBoxLayout(&hop);
    bo->addWidget(bangNo);
    MoHinhTruyVan model;
    if (view && index.isValid()) {
        const bool laBan = view == bangBan();
        const QString id = luoiCua(view).oNguon(index, 0).toString();
        if (!laBan)
            qDebug() << "Bang sua chua hasfocus " << id;
        QSqlQuery q;
        q.prepare(cauLenhChiTiet(laBan));
        q.addBindValue(id);
        if (!laBan)
            q.addBindValue(id);
        // A failure is only logged; the popup opens all the same.
        if (!q.exec())
            qWarning() << "DV_HoSoNoKhach:" << q.lastError().text();
        model.setQuery(std::move(q));
    }
    const QStringList tieuDe{QStringLiteral("Mã"), QStringLiteral("Tên phụ tùng"), QStringLiteral("Số lượng")};
    // Set after the query, as QSqlQueryModel refuses a title for a column it does not have.
    for (int c = 0; c < tieuDe.size(); ++c)
        model.setHeaderData(c, Qt::Horizontal, tieuDe.at(c));
    CustomProxyModel proxy;
    proxy.setIsAutoDetectNumber(false);
    proxy.mapAlign[0] = Qt::AlignCenter;
    proxy.mapAlign[2] = Qt::AlignCenter;
    proxy.setSourceModel(&model);
    bangNo->setModel(&proxy);
    datCheDoCot(bangNo->horizontalHeader(), 1, QHeaderView::Stretch);
    if (QScreen *man = QGuiApplication::primaryScreen())
        hop.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, hop.sizeHint(), man->availableGeometry()));
    hop.exec();
    // proxy and model were declared after hop and are destroyed first, so the view, a child of
    // hop, lets go of them here.
    bangNo->setModel(nullptr);
}
