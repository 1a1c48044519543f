/*
 * Lists open repair orders in a grid beside their sum, and opens the order dialog for a
 * double-clicked row or a new order. Searches, refreshes and openings go through m_hoSo, whose
 * model the grid shows. A callback registered on m_hoSo recomputes the sum after a read. The
 * order's key sits in hidden column 0, and a clicked row is turned into a dialog id through it.
 */
#include "dv_hososuachua.h"
#include "ui_dv_hososuachua.h"
#include "hosochungtu.h"

#include "dv_phieusc.h"
#include "qabstractfilterproxymodel.h"
#include "cotluoi.h"

#include <QColor>
#include <QHeaderView>
#include <QSqlQueryModel>

namespace {
// Counted in the model, where column 0 is the hidden key: the eight headings given to m_hoSo fall
// on columns 1 to 8, and the total is the last.
const int cotTien = 8;
} // namespace

DV_HoSoSuaChua::DV_HoSoSuaChua(QWidget *parent)
    : QWidget(parent), ui(new Ui::DV_HoSoSuaChua),
      m_hoSo(HoSoChungTu::cauLenhPhieuSC(), QStringLiteral("HOAN_TAT = false"), HoSoChungTu::cotTimPhieu(),
             {QStringLiteral("Số phiếu"), QStringLiteral("Biển số"), QStringLiteral("Ngày vào"),
              QStringLiteral("Ngày ra"), QStringLiteral("Khách hàng"), QStringLiteral("Loại công việc"),
              QStringLiteral("Cố vấn"), QStringLiteral("Tổng tiền")})
{
    ui->setupUi(this);
    ui->pushButton->setIcon(HoSoChungTu::bieuTuongTim());
    m_hoSo.lietKe(QString());

    QAbstractFilterProxyModel *loc = ui->tableViewHoSo->getDataModel();
    loc->setIsAutoDetectNumber(false);
    for (int c : {1, 2, 3, 4, 7})
        loc->mapAlign[c] = Qt::AlignCenter;
    loc->mapAlign[cotTien] = Qt::AlignRight | Qt::AlignVCenter;
    loc->mapText[cotTien] = false;
    ui->tableViewHoSo->setModel(m_hoSo.model());
    // The header colour through the model: a style sheet on the view costs a polish of it at every opening.
    for (int c = 0; c < m_hoSo.model()->columnCount(); ++c)
        m_hoSo.model()->setHeaderData(c, Qt::Horizontal, QColor(0xb3, 0xb3, 0xff), Qt::BackgroundRole);
    ui->tableViewHoSo->hideColumn(0);
    ui->tableViewHoSo->setColumnWidth(4, 90);
    ui->tableViewHoSo->setColumnWidth(6, 180);
    ui->tableViewHoSo->setColumnWidth(7, 110);
    datCheDoCot(ui->tableViewHoSo->horizontalHeader(), 5, QHeaderView::Stretch);
    // The totals follow every read of the lists, the re-read after a document too.
    m_hoSo.datSauKhiDoc([this] { TinhTong(); });
    // The first read above ran before the callback was registered, so the first total has to be
    // computed by hand.
    TinhTong();
}

DV_HoSoSuaChua::~DV_HoSoSuaChua()
{
    // Members are destroyed before the QWidget base deletes its child widgets, so the view
    // outlives m_hoSo. Detaching the model keeps the view from reaching into it in between.
    ui->tableViewHoSo->setModel(nullptr);
    delete ui;
}

void DV_HoSoSuaChua::on_lineEdit_returnPressed()
{
    m_hoSo.lietKe(ui->lineEdit->text());
}

void DV_HoSoSuaChua::on_pushButton_clicked() { on_lineEdit_returnPressed(); }

void DV_HoSoSuaChua::on_refresh_clicked()
{
    m_hoSo.lietKe(QString());
    // Changing the text does not emit returnPressed, so clearing the field starts no second query.
    ui->lineEdit->setText(QString());
}

void DV_HoSoSuaChua::on_tableViewHoSo_doubleClicked(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    // The row is used on the list's model without mapping, which relies on the view reporting
    // indexes of the list itself and not of its filter proxy.
    moPhieu(m_hoSo.model()->index(index.row(), 0).data().toString());
}

void DV_HoSoSuaChua::on_pushButtonTaoPhieuBg_clicked() { moPhieu(QString()); }

void DV_HoSoSuaChua::on_toolButtonTaoPhieuBg_clicked() { on_pushButtonTaoPhieuBg_clicked(); }

void DV_HoSoSuaChua::moPhieu(const QString &id)
{
    // The list keeps its search; the total stays until the next search or refresh.
    m_hoSo.moChungTu(new DV_PhieuSC(id, this));
}

void DV_HoSoSuaChua::TinhTong() { ui->doubleSpinBox->setValue(m_hoSo.tong(cotTien)); }
