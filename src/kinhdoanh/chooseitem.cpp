#include "chooseitem.h"
#include "giuluachon.h"
#include "ui_chooseitem.h"

#include "bangtuchon.h"
#include "cotluoi.h"

#include <QDebug>
#include <QSqlDriver>
#include <QSqlError>
#include <QTableView>

ChooseItem::ChooseItem(QTableView *view, QAbstractItemModel *model, QWidget *parent)
    : QDialog(parent), ui(new Ui::ChooseItem), m_model(new BangTuChon(this)), m_view(view), m_modelGoi(model)
{
    qRegisterMetaType<QSqlRecord>();
    ui->setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint);
    // A popup: a click outside closes it without a pick.
    setWindowFlags(Qt::Popup);
}

ChooseItem::~ChooseItem() = default;

void ChooseItem::setupModel(const QString &relationTable, const QString &filterColumn)
{
    m_bangQuanHe = relationTable;
    const QSqlDriver *drv = m_model->database().driver();
    const QString rel = drv->escapeIdentifier(relationTable, QSqlDriver::TableName);
    m_model->setTable(QStringLiteral("CHI_TIET_QUY_CACH_THUNG"));
    // Part key, then the specification's name and key; allowed rows of a missing
    // specification drop out by the inner join.
    m_model->setCauChon(QStringLiteral("SELECT CHI_TIET_QUY_CACH_THUNG.CHITIETTHUNGID, relTblAl_1.TEN, "
                                       "relTblAl_1.QUYCACHID FROM CHI_TIET_QUY_CACH_THUNG INNER JOIN %1 relTblAl_1 "
                                       "ON CHI_TIET_QUY_CACH_THUNG.QUYCACHID = relTblAl_1.QUYCACHID")
                            .arg(rel));
    if (!m_model->select())
        qDebug() << "ChooseItem" << m_model->lastError().text();
    m_cotLoc = filterColumn;
    datComboNhieuMuc(ui->comboBox);
    ui->comboBox->setModel(m_model);
    ui->comboBox->setModelColumn(1);
}

void ChooseItem::setFilter(const QModelIndex &cell, const QString &ma)
{
    if (m_view)
        move(m_view->viewport()->mapToGlobal(m_view->visualRect(cell).topLeft()));
    m_dong = cell.row();
    m_khoaDong = MoHinhKetNoi::khoaCuaDong(cell.model(), cell.row());
    m_cot = cell.column();
    const QSqlDriver *drv = m_model->database().driver();
    // The combo box makes the first new row current; that is no pick. With no current
    // item, whatever the user picks counts as a change.
    ui->comboBox->blockSignals(true);
    m_model->setFilter(BangTuChon::dieuKienBang(
        QStringLiteral("CHI_TIET_QUY_CACH_THUNG.") + drv->escapeIdentifier(m_cotLoc, QSqlDriver::FieldName), ma));
    ui->comboBox->setCurrentIndex(-1);
    ui->comboBox->blockSignals(false);
}

void ChooseItem::on_comboBox_currentIndexChanged(int index)
{
    if (index == -1)
        return;
    // The row edited, by its key: the filter's read may have opened the connection again and
    // read the grid anew.
    if (m_view && m_view->model() && !m_khoaDong.isEmpty())
        m_dong = MoHinhKetNoi::dongCuaKhoa(m_view->model(), m_khoaDong, m_dong);
    emit setReturnData(m_dong, m_model->record(index));
    accept();
}
