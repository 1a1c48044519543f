/*
 * Shows the table TO_SUA_CHUA in a grid and leaves the writing of edits to ToSCModel. Adding a row
 * and accepting the form both call ghi() first and stop when it returns false, so pending input
 * stays on screen. Write errors arrive through the model's ghiLoi signal and are shown by
 * baoLoiGhi.
 */
#include "dv_tosc.h"
#include "ui_dv_tosc.h"

#include "baoloi.h"
#include "toscmodel.h"
#include "cotluoi.h"

#include <QHeaderView>

DV_ToSC::DV_ToSC(QWidget *parent) : QWidget(parent), ui(new Ui::DV_ToSC), m_model(new ToSCModel())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("DV_ToSC"));
    setWindowTitle(QStringLiteral("Tổ sửa chữa"));
    m_model->setTable(QStringLiteral("TO_SUA_CHUA"));
    m_model->select();
    // Headings go by column position, so this list follows the column order of TO_SUA_CHUA.
    const QStringList tieuDe = {QStringLiteral("Mã SC"), QStringLiteral("Tên mã SC"), QStringLiteral("Tình trạng?"),
                                QStringLiteral("Thuộc tổ TQ"), QStringLiteral("Thuộc tổ ĐS")};
    for (int c = 0; c < tieuDe.size(); ++c)
        m_model->setHeaderData(c, Qt::Horizontal, tieuDe.at(c));
    // Shown after the event that failed, not inside the view's editing.
    connect(m_model, &ToSCModel::ghiLoi, this, &DV_ToSC::baoLoiGhi, Qt::QueuedConnection);

    QTableView *v = ui->tableViewMasc;
    v->setModel(m_model);
    v->horizontalHeader()->setStyleSheet(QStringLiteral("QHeaderView::section { background-color:#b3b3ff }"));
    datTatCaTheoNoiDung(v->horizontalHeader());
    datCheDoCot(v->horizontalHeader(), 1, QHeaderView::Stretch);
}

DV_ToSC::~DV_ToSC()
{
    ui->tableViewMasc->setModel(nullptr);
    delete ui;
    // The model has no parent, so it is deleted here, after the view has let go of it.
    delete m_model;
}

void DV_ToSC::on_pushButtonThemMasc_clicked()
{
    // A model that writes on row change takes a new row only when nothing else is pending.
    if (!m_model->ghi())
        return;
    m_model->insertRows(m_model->rowCount(), 1);
}

void DV_ToSC::on_buttonBox_accepted()
{
    if (m_model->ghi())
        close();
}

void DV_ToSC::on_buttonBox_rejected()
{
    close();
}

void DV_ToSC::baoLoiGhi(const QString &loi)
{
    baoLoi(this, QStringLiteral("Lỗi"), QStringLiteral("Không lưu được ") + loi);
}
