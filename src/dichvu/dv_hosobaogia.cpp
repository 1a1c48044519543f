/*
 * Lists the unfinished quotations with the sum of their totals and opens them in the quotation
 * form. m_hoSo holds the query and its result, and the grid shows it through m_proxy, so a
 * double-click is mapped back before the key is read. Both the search and the reset go through
 * lietKe, and a callback renews the sum after later reads.
 */
#include "dv_hosobaogia.h"
#include "ui_dv_hosobaogia.h"

#include "customproxymodel.h"
#include "dqwhere.h"
#include "dv_baogia.h"
#include "qabstractfilterproxymodel.h"
#include "cotluoi.h"

#include <QDebug>
#include <QHeaderView>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>

namespace {
// The column order is fixed by its users: 0 is the key opened on a double-click, 7 the total that
// is summed, and the captions follow 1 to 7. %1 takes the condition. The date leaves as text, so 5
// March 2024 reads 05-03-24, and an empty date stays empty.
const char *const mauLietKeBaoGia =
    "SELECT PHIEU_BAO_GIA.PHIEUBAOGIAID, PHIEU_BAO_GIA.SOPHIEUID,PHIEU_BAO_GIA.BIEN_SO,"
    "if(PHIEU_BAO_GIA.NGAY_BAO_GIA = '' ,'',DATE_FORMAT(PHIEU_BAO_GIA.NGAY_BAO_GIA,'%d-%m-%y')), "
    "PHIEU_BAO_GIA.TEN_KH, PHIEU_BAO_GIA.TEN_LOAI_CV,PHIEU_BAO_GIA.TEN_CVDV,PHIEU_BAO_GIA.TONG_TIEN "
    "FROM PHIEU_BAO_GIA where %1  order by SOPHIEUID desc limit 500";
} // namespace

DV_HoSoBaoGia::DV_HoSoBaoGia(QWidget *parent)
    : QWidget(parent), ui(new Ui::DV_HoSoBaoGia),
      m_hoSo(QString::fromLatin1(mauLietKeBaoGia), QStringLiteral("HOAN_TAT = false"), HoSoChungTu::cotTimPhieu(),
             {QStringLiteral("Số phiếu"), QStringLiteral("Biển số"), QStringLiteral("Ngày báo giá"),
              QStringLiteral("Khách hàng"), QStringLiteral("Loại công việc"), QStringLiteral("Cố vấn"),
              QStringLiteral("Tổng tiền")})
{
    ui->setupUi(this);
    m_proxy = new CustomProxyModel(nullptr);
    m_hoSo.lietKe(QString());

    QAbstractFilterProxyModel *loc = ui->tableViewHoSo->getDataModel();
    loc->setIsAutoDetectNumber(false);
    for (int c : {1, 2, 3, 6})
        loc->mapAlign[c] = Qt::AlignCenter;
    loc->mapAlign[7] = Qt::AlignRight | Qt::AlignVCenter;
    m_proxy->setSourceModel(m_hoSo.model());
    m_proxy->mapText[2] = true;
    ui->tableViewHoSo->setModel(m_proxy);

    // Only the key is hidden; it must stay in the model for the double-click.
    ui->tableViewHoSo->hideColumn(0);
    ui->tableViewHoSo->setColumnWidth(3, 90);
    datCheDoCot(ui->tableViewHoSo->horizontalHeader(), 4, QHeaderView::Stretch);
    ui->tableViewHoSo->setColumnWidth(6, 110);
    datCheDoCot(ui->tableViewHoSo->horizontalHeader(), 7, QHeaderView::ResizeToContents);
    // The totals follow every read of the lists, the re-read after a document too.
    m_hoSo.datSauKhiDoc([this] { TinhTong(); });
    // The read near the top came before the callback was set, so the first sum is made by hand.
    TinhTong();
}

DV_HoSoBaoGia::~DV_HoSoBaoGia()
{
    // The parentless proxy is deleted while the grid still exists, so the grid is detached first.
    // The source model lives in m_hoSo, which is destroyed only after this body.
    ui->tableViewHoSo->setModel(nullptr);
    delete m_proxy;
    delete ui;
}

void DV_HoSoBaoGia::on_lineEdit_returnPressed()
{
    m_hoSo.lietKe(ui->lineEdit->text());
}

void DV_HoSoBaoGia::on_pushButton_clicked()
{
    on_lineEdit_returnPressed();
}

void DV_HoSoBaoGia::on_pushButton_2_clicked()
{
    // Drops the search and lists by the base condition alone; emptying the field does not trigger
    // another read.
    m_hoSo.lietKe(QString());
    ui->lineEdit->setText(QString());
}

void DV_HoSoBaoGia::on_tableViewHoSo_doubleClicked(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    // The view reports rows of the proxy it was given, whatever its filter row hides.
    const int row = m_proxy->mapToSource(index).row();
    moPhieu(m_hoSo.model()->index(row, 0).data().toString());
}

void DV_HoSoBaoGia::on_pushButtonTaoPhieuBg_clicked()
{
    moPhieu(QString());
}

// An empty id starts a new quotation, any other opens the one with that key.
void DV_HoSoBaoGia::moPhieu(const QString &id)
{
    m_hoSo.moChungTu(new DV_BaoGia(id, this));
}

// Column 7 is TONG_TIEN in the statement above; moving it there means changing it here too.
void DV_HoSoBaoGia::TinhTong() { ui->doubleSpinBox->setValue(m_hoSo.tong(7)); }
