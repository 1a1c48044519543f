#include "dv_hosonokhach.h"
#include "tieudedong.h"
#include "ui_dv_hosonokhach.h"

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

QStringList cotTim(bool laBan)
{
    QStringList c;
    for (const QString &ten : HoSoChungTu::cotTimPhieu())
        c << bang(laBan) + QLatin1Char('.') + ten;
    return c;
}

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

    const std::pair<HoSoDichVu *, QTableView *> luoi[] = {{&m_sc, ui->tableViewPhieuSC}, {&m_ban, ui->tableViewPhieuBanVt}};
    for (const auto &l : luoi) {
        l.first->lietKe(QString());
        CustomProxyModel *p = l.first->proxy();
        for (int c : {1, 2, 3, 6})
            p->mapAlign[c] = Qt::AlignCenter;
        p->mapAlign[7] = Qt::AlignRight | Qt::AlignVCenter;
        p->mapText[2] = true;
        HoSoDichVu *ds = l.first;
        QTableView *v = l.second;
        const QStringList tieuDe{QStringLiteral("Số phiếu"), QStringLiteral("Biển số"), QStringLiteral("Ngày xuất hóa đơn"),
                                 QStringLiteral("Tên khách hàng"), QStringLiteral("Loại công việc"),
                                 QStringLiteral("Cố vấn"), QStringLiteral("Tổng tiền")};
        ds->datTieuDe(tieuDe);
        const bool laBan = v == ui->tableViewPhieuBanVt;
        const auto lap = [this, ds, v, tieuDe, laBan] {
            // Its headers, then their row menu.
            ds->ganVao(v, tieuDe);
            HoSoDichVu::coCot(v, 4);
            v->verticalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
            connect(v->verticalHeader(), &QWidget::customContextMenuRequested, this,
                    laBan ? &DV_HoSoNoKhach::customMenuPBRequested : &DV_HoSoNoKhach::customMenuSCRequested);
        };
        // The hidden parts-sale grid is given its headers and list only if its panel is ever shown.
        if (laBan)
            khiHienLanDau(ui->groupBox_2, lap);
        else
            lap();
    }
    const QDate homNay = QDate::currentDate();
    for (QDateEdit *kt : {ui->ngaykt_sc, ui->ngaykt_pb})
        kt->setDate(homNay);
    for (QDateEdit *bd : {ui->ngaybd_sc, ui->ngaybd_pb})
        bd->setDate(homNay.addMonths(-1));
    m_menuSC->addAction(ui->actionXem_chi_ti_t);
    m_menuPB->addAction(ui->actionXem_chi_ti_t);
    // The totals follow every read of the lists, the re-read after a document too.
    m_sc.datSauKhiDoc([this] { TinhTongPhieuSC(); });
    TinhTongPhieuSC();
    m_ban.datSauKhiDoc([this] { TinhTongPhieuBan(); });
    TinhTongPhieuBan();
}

DV_HoSoNoKhach::~DV_HoSoNoKhach()
{
    delete ui;
}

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
    return coHoaDon(laBan) && DQWhere(QStringLiteral("%1.NGAY_XUAT_HOA_DON >= ? and %1.NGAY_XUAT_HOA_DON <= ?").arg(bang(laBan)),
                                      {tuNgay, denNgay});
}

QString DV_HoSoNoKhach::cauLenhChiTiet(bool laBan)
{
    if (laBan)
        return QStringLiteral("SELECT VTPTID, TEN_VTPT, SL_YEU_CAU FROM PHIEU_BAN_VT_CHI_TIET "
                              "WHERE PHIEUBANVTID = ? AND IS_NO_KHACH = true");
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
    m_ban.chay(dieuKienTim(true, ui->lineEdit_2->text()));
}

void DV_HoSoNoKhach::on_pushButton_2_clicked() { on_lineEdit_2_returnPressed(); }

void DV_HoSoNoKhach::on_search_pb_clicked()
{
    m_ban.chay(dieuKienNgay(true, ui->ngaybd_pb->date(), ui->ngaykt_pb->date()));
}

void DV_HoSoNoKhach::on_pushButton_refresh_pb_clicked()
{
    m_ban.lietKe(QString());
}

void DV_HoSoNoKhach::TinhTongPhieuSC() { ui->doubleSpinBoxPhieusc->setValue(m_sc.tong(7)); }
void DV_HoSoNoKhach::TinhTongPhieuBan() { ui->doubleSpinBoxPhieuban->setValue(m_ban.tong(7)); }

HoSoDichVu &DV_HoSoNoKhach::luoiCua(QTableView *view) { return view == ui->tableViewPhieuBanVt ? m_ban : m_sc; }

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
        xemChiTiet(ui->tableViewPhieuBanVt, index);
}

void DV_HoSoNoKhach::moMenu(QTableView *view, QMenu *menu, const QPoint &pos)
{
    m_bangMenu = view;
    HoSoDichVu::moMenu(view, menu, pos);
}

void DV_HoSoNoKhach::customMenuSCRequested(QPoint pos) { moMenu(ui->tableViewPhieuSC, m_menuSC, pos); }
void DV_HoSoNoKhach::customMenuPBRequested(QPoint pos) { moMenu(ui->tableViewPhieuBanVt, m_menuPB, pos); }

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
        const bool laBan = view == ui->tableViewPhieuBanVt;
        const QString id = luoiCua(view).oNguon(index, 0).toString();
        if (!laBan)
            qDebug() << "Bang sua chua hasfocus " << id;
        QSqlQuery q;
        q.prepare(cauLenhChiTiet(laBan));
        q.addBindValue(id);
        if (!laBan)
            q.addBindValue(id);
        if (!q.exec())
            qWarning() << "DV_HoSoNoKhach:" << q.lastError().text();
        model.setQuery(std::move(q));
    }
    const QStringList tieuDe{QStringLiteral("Mã"), QStringLiteral("Tên phụ tùng"), QStringLiteral("Số lượng")};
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
    bangNo->setModel(nullptr);
}
