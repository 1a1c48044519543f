/*
 * Lists the open parts sales with their total and opens one for editing. m_hoSo runs the query and
 * keeps its result, m_proxy stands between that result and the grid, and the double-click maps
 * back through it to find the key. Callbacks run after later reads to refit the total's column and
 * to renew the sum.
 */
#include "dv_hosobanvt.h"
#include "ui_dv_hosobanvt.h"
#include "hosochungtu.h"

#include "customproxymodel.h"
#include "dqwhere.h"
#include "dv_phieubanvt.h"
#include "qabstractfilterproxymodel.h"
#include "cotluoi.h"

#include <QDebug>
#include <QHeaderView>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTableView>

// The seven captions belong to columns 1 to 7; column 0 is the key and has none. The unfinished
// condition is the base that each search narrows.
DV_HoSoBanVt::DV_HoSoBanVt(QWidget *parent)
    : QWidget(parent), ui(new Ui::DV_HoSoBanVt),
      m_hoSo(HoSoChungTu::cauLenhPhieuBan(), QStringLiteral("HOAN_TAT = false"), HoSoChungTu::cotTimPhieu(),
             {QStringLiteral("Số phiếu"), QStringLiteral("Biển số"), QStringLiteral("Ngày lập"),
              QStringLiteral("Khách hàng"), QStringLiteral("Loại công việc"), QStringLiteral("Cố vấn"),
              QStringLiteral("Tổng tiền")})
{
    ui->setupUi(this);
    ui->pushButton->setIcon(HoSoChungTu::bieuTuongTim());
    m_proxy = new CustomProxyModel(nullptr);
    m_hoSo.lietKe(QString());

    QAbstractFilterProxyModel *loc = ui->tableViewHoSo->getDataModel();
    loc->setIsAutoDetectNumber(false);
    for (int c : {1, 2, 3, 6})
        loc->mapAlign[c] = Qt::AlignCenter;
    loc->mapAlign[7] = Qt::AlignRight | Qt::AlignVCenter;
    m_proxy->setSourceModel(m_hoSo.model());
    m_proxy->mapText[2] = true;
    m_proxy->mapAlign[7] = Qt::AlignRight | Qt::AlignVCenter;
    ui->tableViewHoSo->setModel(m_proxy);

    // Hides the key, the plate and the kind of work. The key is still read on a double-click.
    for (int c : {0, 2, 5})
        ui->tableViewHoSo->hideColumn(c);
    ui->tableViewHoSo->setColumnWidth(3, 90);
    ui->tableViewHoSo->setColumnWidth(6, 110);
    // The total's width from the header and the first rows, once per read of the list, then
    // left to the user: sized to its contents at every layout, it was measured again each time.
    ui->tableViewHoSo->horizontalHeader()->setResizeContentsPrecision(30);
    datCheDoCot(ui->tableViewHoSo->horizontalHeader(), 4, QHeaderView::Stretch);
    m_hoSo.datSauKhiDoc([this] { vuaCotTheoNoiDung(ui->tableViewHoSo->horizontalHeader(), 7); });
    // The first read happened before the callback was registered, so the width is fitted once by
    // hand.
    vuaCotTheoNoiDung(ui->tableViewHoSo->horizontalHeader(), 7);
    // The totals follow every read of the lists, the re-read after a document too.
    m_hoSo.datSauKhiDoc([this] { TinhTong(); });
    TinhTong();
}

DV_HoSoBanVt::~DV_HoSoBanVt()
{
    // The proxy has no parent and is deleted here, while the grid lives until the base class is
    // destroyed; it must let go of the proxy first. m_hoSo is a member and goes after this body,
    // so the source model outlives the proxy.
    ui->tableViewHoSo->setModel(nullptr);
    delete m_proxy;
    delete ui;
}

void DV_HoSoBanVt::on_lineEdit_returnPressed()
{
    m_hoSo.lietKe(ui->lineEdit->text());
}

void DV_HoSoBanVt::on_pushButton_clicked() { on_lineEdit_returnPressed(); }

void DV_HoSoBanVt::on_refresh_clicked()
{
    // An empty search brings back the whole base list. Clearing the field afterwards starts no
    // second query, since setText does not emit returnPressed.
    m_hoSo.lietKe(QString());
    ui->lineEdit->setText(QString());
}

void DV_HoSoBanVt::on_tableViewHoSo_doubleClicked(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    // The clicked index is a proxy row; with a filter or sort in force, row 0 on screen can be
    // another row of the query result.
    const int row = m_proxy->mapToSource(index).row();
    moPhieu(m_hoSo.model()->index(row, 0).data().toString());
}

void DV_HoSoBanVt::on_toolButtonTaoPhieuBg_clicked() { moPhieu(QString()); }

// Serves both ways in: a key opens that sale, an empty string starts a new one.
void DV_HoSoBanVt::moPhieu(const QString &id)
{
    m_hoSo.moChungTu(new DV_PhieuBanVT(id, this));
}

void DV_HoSoBanVt::TinhTong() { ui->doubleSpinBox->setValue(m_hoSo.tong(7)); }
