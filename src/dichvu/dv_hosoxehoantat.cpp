/*
 * Shows two parallel lists of completed, invoiced slips, repair orders in m_sc and parts sales in
 * m_ban, with separate search fields, date ranges and totals. Both get their SQL from cauLenh and
 * their base condition from dieuKienGoc, so a change there affects both. A text search or refresh
 * uses the statement ordered by slip number; a date search passes its own condition and a
 * statement ordered by invoice date. Callbacks on the two lists recompute the totals after a read.
 */
#include "dv_hosoxehoantat.h"
#include "ui_dv_hosoxehoantat.h"

#include "customproxymodel.h"
#include "dv_xuathoadonchophieu.h"
#include "cotluoi.h"

#include <QDate>
#include <QDebug>
#include <QHeaderView>
#include <QSqlQueryModel>

DV_HoSoXeHoanTat::DV_HoSoXeHoanTat(QWidget *parent)
    : QWidget(parent), ui(new Ui::DV_HoSoXeHoanTat),
      m_sc(cauLenh(false, false), DQWhere(dieuKienGoc()), HoSoChungTu::cotTimPhieu()),
      m_ban(cauLenh(true, false), DQWhere(dieuKienGoc()), HoSoChungTu::cotTimPhieu())
{
    ui->setupUi(this);
    // The two lists are set up in one loop; laBan is found by comparing addresses and selects the
    // few settings that differ.
    const std::pair<HoSoDichVu *, QTableView *> luoi[] = {{&m_sc, ui->tableViewPhieuSC}, {&m_ban, ui->tableViewPhieuBanVt}};
    for (const auto &l : luoi) {
        const bool laBan = l.first == &m_ban;
        // The list is read before its view is formatted, so the columns exist when headings and
        // widths are set.
        l.first->lietKe(QString());
        CustomProxyModel *p = l.first->proxy();
        for (int c : {1, 2, 3, 4, 7})
            p->mapAlign[c] = Qt::AlignCenter;
        p->mapAlign[8] = Qt::AlignRight | Qt::AlignVCenter;
        p->mapText[3] = true;
        l.first->ganVao(l.second, {QStringLiteral("Số phiếu"), QStringLiteral("Biển số"), QStringLiteral("Số hóa đơn"),
                                   QStringLiteral("Ngày xuất hóa đơn"), QStringLiteral("Tên khách hàng"),
                                   laBan ? QStringLiteral("Loạioại công việc") : QStringLiteral("Loại công việc"),
                                   QStringLiteral("Cố vấn"), QStringLiteral("Tổng tiền")});
        HoSoDichVu::coCot(l.second, laBan ? 4 : 5);
        if (laBan)
            datCheDoCot(l.second->horizontalHeader(), 8, QHeaderView::Interactive);
    }
    // The range starts one month back and ends today; from 31 March the start becomes the last day
    // of February. These dates have no effect on the lists until a date search is pressed.
    const QDate homNay = QDate::currentDate();
    ui->ngaykt_sc->setDate(homNay);
    ui->ngaykt_pb->setDate(homNay);
    ui->ngaybd_sc->setDate(homNay.addMonths(-1));
    ui->ngaybd_pb->setDate(homNay.addMonths(-1));
    // The totals follow every read of the lists, the re-read after a document too.
    m_sc.datSauKhiDoc([this] { TinhTongPhieuSC(); });
    // The lists were already read in the loop above, before the callbacks were registered, so both
    // first totals are computed directly.
    TinhTongPhieuSC();
    m_ban.datSauKhiDoc([this] { TinhTongPhieuBan(); });
    TinhTongPhieuBan();
}

DV_HoSoXeHoanTat::~DV_HoSoXeHoanTat()
{
    delete ui;
}

// Both NULL and an empty HDID count as not invoiced. The column names carry no table, which lets
// one text serve both statements, as each selects from a single table.
QString DV_HoSoXeHoanTat::dieuKienGoc()
{
    return QStringLiteral("HOAN_TAT = true and HDID IS NOT NULL and HDID <> ''");
}

// Builds the SELECT for one of the two tables and leaves a %1 after WHERE for the condition. With
// laBan true and theoNgay false it begins SELECT PHIEU_BAN_VT.PHIEUBANVTID and ends WHERE %1 order
// by SOPHIEUID desc.
QString DV_HoSoXeHoanTat::cauLenh(bool laBan, bool theoNgay)
{
    const QString bang = laBan ? QStringLiteral("PHIEU_BAN_VT") : QStringLiteral("PHIEU_SUA_CHUA");
    const QString khoa = laBan ? QStringLiteral("PHIEUBANVTID") : QStringLiteral("PHIEUSUACHUAID");
    // The date pattern is put in after arg has run, so arg meets only its own place markers. An
    // empty invoice date stays empty, and 5 March 2024 is shown as 05-03-24. The %1 for the
    // condition must be appended later, or this arg would replace it with the table name.
    QString s = QStringLiteral("SELECT %1.%2, %1.SOPHIEUID,%1.BIEN_SO,%1.HDID, if(%1.NGAY_XUAT_HOA_DON = '' ,'',"
                               "DATE_FORMAT(%1.NGAY_XUAT_HOA_DON,'{ngay}')), %1.TEN_KH, %1.TEN_LOAI_CV,%1.TEN_CVDV,"
                               "%1.TONG_TIEN FROM %1 WHERE ")
                    .arg(bang, khoa)
                    .replace(QLatin1String("{ngay}"), QLatin1String("%d-%m-%y"));
    // Slips of one day in number order, so that the rows a LIMIT keeps do not depend on the plan.
    s += theoNgay ? QStringLiteral("%1 order by NGAY_XUAT_HOA_DON desc, SOPHIEUID desc")
                  : QStringLiteral("%1 order by SOPHIEUID desc");
    // The limit follows the condition and the order, so the database keeps the first 1000 matching
    // repair orders. Parts sales have no limit.
    if (!laBan)
        s += QStringLiteral(" limit 1000");
    return s;
}

// Joins the base condition with the date range, so a date search cannot bring in slips without an
// invoice. A start later than the end matches nothing.
DQWhere DV_HoSoXeHoanTat::dieuKienNgay(const QDate &tuNgay, const QDate &denNgay)
{
    return DQWhere(dieuKienGoc())
           && DQWhere(QStringLiteral("NGAY_XUAT_HOA_DON >= ? and NGAY_XUAT_HOA_DON <= ?"), {tuNgay, denNgay});
}

void DV_HoSoXeHoanTat::on_lineEdit_returnPressed()
{
    m_sc.lietKe(ui->lineEdit->text());
}

void DV_HoSoXeHoanTat::on_pushButton_clicked() { on_lineEdit_returnPressed(); }

// Lists by invoice date alone: the text in the search field is not part of this condition. Passing
// cauLenh(false, true) replaces the order by number for this run.
void DV_HoSoXeHoanTat::on_searchPC_clicked()
{
    m_sc.chay(dieuKienNgay(ui->ngaybd_sc->date(), ui->ngaykt_sc->date()), cauLenh(false, true));
    qDebug().noquote() << "Go loi search" << m_sc.model()->query().lastQuery();
}

void DV_HoSoXeHoanTat::on_pushButton_refresh_sc_clicked()
{
    // Returns to the unfiltered list by number. The date fields keep their values, ready for the
    // next date search.
    m_sc.lietKe(QString());
    ui->lineEdit->clear();
}

void DV_HoSoXeHoanTat::on_lineEdit_2_returnPressed()
{
    m_ban.lietKe(ui->lineEdit_2->text());
}

void DV_HoSoXeHoanTat::on_pushButton_2_clicked() { on_lineEdit_2_returnPressed(); }

void DV_HoSoXeHoanTat::on_search_pb_clicked()
{
    // The same date search for parts sales, with this list's own pair of date fields.
    m_ban.chay(dieuKienNgay(ui->ngaybd_pb->date(), ui->ngaykt_pb->date()), cauLenh(true, true));
}

void DV_HoSoXeHoanTat::on_pushButton_refresh_pb_clicked()
{
    m_ban.lietKe(QString());
    ui->lineEdit_2->clear();
}

// Column 8 is the slip total: the SELECT puts the key in column 0 and TONG_TIEN last, as its ninth
// column.
void DV_HoSoXeHoanTat::TinhTongPhieuSC() { ui->doubleSpinBoxPhieuSC_2->setValue(m_sc.tong(8)); }
void DV_HoSoXeHoanTat::TinhTongPhieuBan() { ui->doubleSpinBoxPhieuBan->setValue(m_ban.tong(8)); }

// The row is not passed on: the form starts a new invoice, its slips picked there.
void DV_HoSoXeHoanTat::on_tableViewPhieuSC_doubleClicked(const QModelIndex &)
{
    // The form is created only when the invoice rights check succeeds. It is opened through m_sc,
    // so the re-read that follows it belongs to the repair-order list.
    if (HoSoChungTu::coQuyenHoaDon(this))
        m_sc.moChungTu(new DV_XuatHoaDonChoPhieu(QString(), this));
}

void DV_HoSoXeHoanTat::on_tableViewPhieuBanVt_doubleClicked(const QModelIndex &)
{
    // Opened through m_ban, so here the parts-sale list is the one read again.
    if (HoSoChungTu::coQuyenHoaDon(this))
        m_ban.moChungTu(new DV_XuatHoaDonChoPhieu(QString(), this));
}
