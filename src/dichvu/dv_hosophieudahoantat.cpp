/*
 * Keeps two lists of finished slips, m_sc for repair orders and m_ban for parts sales, each tied
 * to its grid in the constructor. A text search goes through lietKe, while the range of days goes
 * through chay with a condition of its own, and each replaces what the list showed before. The
 * reports read the same two date boxes, not the list. Double-clicks go to huyHoanTat with a flag
 * for the kind of slip.
 */
#include "dv_hosophieudahoantat.h"
#include "ui_dv_hosophieudahoantat.h"

#include "inphieu.h"

#include <QDebug>
#include <QSqlQueryModel>

DV_HoSoPhieuDaHoanTat::DV_HoSoPhieuDaHoanTat(QWidget *parent)
    : QWidget(parent), ui(new Ui::DV_HoSoPhieuDaHoanTat),
      m_sc(HoSoChungTu::cauLenhPhieuSC(), DQWhere(dieuKienSC()), HoSoChungTu::cotTimPhieu()),
      m_ban(HoSoChungTu::cauLenhPhieuBan(), DQWhere(QStringLiteral("HOAN_TAT = true")), HoSoChungTu::cotTimPhieu())
{
    ui->setupUi(this);
    // The casts give the braced list a single element type. These widgets are hidden, not removed,
    // so m_ban is still read and tied to its grid.
    for (QWidget *w : {static_cast<QWidget *>(ui->groupBox_2), static_cast<QWidget *>(ui->lineEdit_pb),
                       static_cast<QWidget *>(ui->pushButton_pb), static_cast<QWidget *>(ui->pushButton_2)})
        w->setVisible(false);
    // Titles and sizing only when the first query found rows.
    const std::pair<HoSoDichVu *, QTableView *> luoi[] = {{&m_sc, ui->tableViewPhieuSC}, {&m_ban, ui->tableViewPhieuBanVt}};
    for (const auto &l : luoi) {
        const bool laBan = l.first == &m_ban;
        // The list has to be read first, because rowCount() below decides on titles and sizing.
        l.first->lietKe(QString());
        l.first->canPhieu(laBan);
        const bool coDong = l.first->model()->rowCount() > 0;
        l.first->ganVao(l.second, coDong ? HoSoDichVu::tieuDePhieu(laBan) : QStringList());
        if (coDong)
            HoSoDichVu::coCot(l.second, laBan ? 4 : 5);
    }
}

DV_HoSoPhieuDaHoanTat::~DV_HoSoPhieuDaHoanTat()
{
    delete ui;
}

QString DV_HoSoPhieuDaHoanTat::dieuKienSC()
{
    // An OR stands here, so it needs brackets when joined to another condition; AND binds tighter
    // and would otherwise attach to the second half alone.
    return QStringLiteral("HOAN_TAT = true or KHONG_XUAT_HOA_DON =true");
}

DQWhere DV_HoSoPhieuDaHoanTat::dieuKienNgay(const QDate &tuNgay, const QDate &denNgay)
{
    // The last day is moved on by one and excluded: 1 to 31 March asks for >= 1 March and < 1
    // April, so a slip completed at 17:30 on the 31st is found.
    return DQWhere(dieuKienSC()) && DQWhere(QStringLiteral("NGAY_HOAN_TAT >= ? and NGAY_HOAN_TAT < ?"),
                                            {tuNgay, denNgay.addDays(1)});
}

void DV_HoSoPhieuDaHoanTat::on_lineEdit_sc_returnPressed() { m_sc.lietKe(ui->lineEdit_sc->text()); }
void DV_HoSoPhieuDaHoanTat::on_pushButton_sc_clicked() { on_lineEdit_sc_returnPressed(); }

void DV_HoSoPhieuDaHoanTat::on_pushButton_clicked()
{
    m_sc.lietKe(QString());
    ui->lineEdit_sc->clear();
}

void DV_HoSoPhieuDaHoanTat::on_lineEdit_pb_returnPressed() { m_ban.lietKe(ui->lineEdit_pb->text()); }
void DV_HoSoPhieuDaHoanTat::on_pushButton_pb_clicked() { on_lineEdit_pb_returnPressed(); }

void DV_HoSoPhieuDaHoanTat::on_pushButton_2_clicked()
{
    m_ban.lietKe(QString());
    ui->lineEdit_pb->clear();
}

void DV_HoSoPhieuDaHoanTat::on_pushButtonTimtheongay_clicked()
{
    m_sc.chay(dieuKienNgay(ui->dateEdit->date(), ui->dateEdit_2->date()));
    qDebug().noquote() << m_sc.model()->query().lastQuery();
}

void DV_HoSoPhieuDaHoanTat::on_pushButtonIn_clicked()
{
    xemBaoCaoKhoangNgay(QStringLiteral("dv_bc_phieu_hoan_tat.lrxml"), ui->dateEdit->date(), ui->dateEdit_2->date());
}

void DV_HoSoPhieuDaHoanTat::on_pushButton_Inchitiet_clicked()
{
    xemBaoCaoKhoangNgay(QStringLiteral("dv_bc_phieu_hoan_tat_chi_tiet.lrxml"), ui->dateEdit->date(),
                        ui->dateEdit_2->date());
}

void DV_HoSoPhieuDaHoanTat::on_tableViewPhieuSC_doubleClicked(const QModelIndex &index)
{
    m_sc.huyHoanTat(index, false);
}

void DV_HoSoPhieuDaHoanTat::on_tableViewPhieuBanVt_doubleClicked(const QModelIndex &index)
{
    m_ban.huyHoanTat(index, true);
}
