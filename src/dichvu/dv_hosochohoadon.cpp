/*
 * Shows two independent lists side by side in code, repair orders in m_sc and parts sales in
 * m_ban, both limited by dieuKienGoc. One loop sets up both grids, after which each list has its
 * own search, reset and sum. The row menus of both grids share a single slot, which tells them
 * apart by keyboard focus.
 */
#include "dv_hosochohoadon.h"
#include "ui_dv_hosochohoadon.h"
#include "cotluoi.h"

#include <QHeaderView>
#include <QMenu>
#include <QSqlQueryModel>

DV_HoSoChoHoaDon::DV_HoSoChoHoaDon(QWidget *parent)
    : QWidget(parent), ui(new Ui::DV_HoSoChoHoaDon),
      m_sc(HoSoChungTu::cauLenhPhieuSC(), DQWhere(dieuKienGoc()), HoSoChungTu::cotTimPhieu()),
      m_ban(HoSoChungTu::cauLenhPhieuBan(), DQWhere(dieuKienGoc()), HoSoChungTu::cotTimPhieu()),
      m_menu(new QMenu(this))
{
    ui->setupUi(this);
    // Pairs each list with its grid so that both get the same steps in the same order: read,
    // align, attach, size. laBan, found by comparing addresses, picks the few settings that
    // differ.
    const std::pair<HoSoDichVu *, QTableView *> luoi[] = {{&m_sc, ui->tableViewPhieuSC}, {&m_ban, ui->tableViewPhieuBanVt}};
    for (const auto &l : luoi) {
        const bool laBan = l.first == &m_ban;
        l.first->lietKe(QString());
        l.first->canPhieu(laBan);
        l.first->ganVao(l.second, HoSoDichVu::tieuDePhieu(laBan), false);
        // The column numbers differ by one between the two lists, 4 for sales and 5 for repair
        // orders, just as the totals sit in 7 and 8.
        HoSoDichVu::coCot(l.second, laBan ? 4 : 5);
        l.second->verticalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(l.second->verticalHeader(), &QWidget::customContextMenuRequested, this,
                &DV_HoSoChoHoaDon::customMenuRequested);
    }
    // The totals follow every read of the lists, the re-read after a document too.
    m_sc.datSauKhiDoc([this] { TinhTongPhieuSC(); });
    // The lists were read in the loop, before their callbacks were set, so each first sum is made
    // by hand.
    TinhTongPhieuSC();
    m_ban.datSauKhiDoc([this] { TinhTongPhieuBan(); });
    TinhTongPhieuBan();
}

DV_HoSoChoHoaDon::~DV_HoSoChoHoaDon()
{
    delete ui;
}

QString DV_HoSoChoHoaDon::dieuKienGoc()
{
    // An invoice number counts as absent when it is empty or NULL. The brackets matter because AND
    // binds tighter than OR: without them an unfinished slip with a NULL number would be listed as
    // well.
    return QStringLiteral("HOAN_TAT = true and (HDID = '' OR HDID IS NULL)");
}

void DV_HoSoChoHoaDon::on_lineEdit_returnPressed()
{
    m_sc.lietKe(ui->lineEdit->text());
}

void DV_HoSoChoHoaDon::on_pushButton_clicked() { on_lineEdit_returnPressed(); }

void DV_HoSoChoHoaDon::on_refresh_sc_clicked()
{
    m_sc.lietKe(QString());
    ui->lineEdit->clear();
}

void DV_HoSoChoHoaDon::on_lineEdit_2_returnPressed()
{
    m_ban.lietKe(ui->lineEdit_2->text());
}

void DV_HoSoChoHoaDon::on_pushButton_2_clicked() { on_lineEdit_2_returnPressed(); }

void DV_HoSoChoHoaDon::on_refresh_pb_clicked()
{
    m_ban.lietKe(QString());
    ui->lineEdit_2->clear();
}

void DV_HoSoChoHoaDon::TinhTongPhieuSC() { ui->doubleSpinBoxPhieuSC->setValue(m_sc.tong(8)); }
void DV_HoSoChoHoaDon::TinhTongPhieuBan() { ui->doubleSpinBoxPhieuBan->setValue(m_ban.tong(7)); }

// The position alone does not say which row header was clicked, so the grid with the focus gets
// the menu. If neither has it, no menu opens.
void DV_HoSoChoHoaDon::customMenuRequested(QPoint pos)
{
    if (ui->tableViewPhieuBanVt->hasFocus())
        HoSoDichVu::moMenu(ui->tableViewPhieuBanVt, m_menu, pos);
    else if (ui->tableViewPhieuSC->hasFocus())
        HoSoDichVu::moMenu(ui->tableViewPhieuSC, m_menu, pos);
}
