/*
 * Lists vehicles with their owners and opens the vehicle dialog for a row or for a new vehicle.
 * The widgets are built in code, without a form file, and their slots are connected by object name
 * at the end of the constructor. Rows travel from m_hoSo through m_proxy to the grid, so a clicked
 * index has to be mapped back before the plate is read. The plate is both a visible column and the
 * key passed to the dialog.
 */
#include "dv_hosoxesuachua.h"

#include "customproxymodel.h"
#include "dv_xesuachua.h"
#include "cotluoi.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQueryModel>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// The left join keeps a vehicle whose KHID matches no customer; its name and address are then
// NULL. The %1 takes the search condition.
const char *const mauLietKeXeSuaChua =
    "SELECT XE_SUA_CHUA.BIEN_SO, KHACH_HANG.TEN, KHACH_HANG.DIA_CHI_CHI_TIET, XE_SUA_CHUA.NOI_MUA_XE "
    "FROM XE_SUA_CHUA LEFT JOIN KHACH_HANG ON KHACH_HANG.KHID = XE_SUA_CHUA.KHID WHERE %1";
} // namespace

// The base condition 1 is true for each row, so the unfiltered list leaves out no vehicle. No key
// column is hidden here: the four headings belong to columns 0 to 3.
DV_HoSoXeSuaChua::DV_HoSoXeSuaChua(QWidget *parent)
    : QWidget(parent),
      m_hoSo(QString::fromLatin1(mauLietKeXeSuaChua), QStringLiteral("1"),
             {QStringLiteral("XE_SUA_CHUA.BIEN_SO"), QStringLiteral("KHACH_HANG.TEN")},
             {QStringLiteral("Biển số"), QStringLiteral("Tên"), QStringLiteral("Địa chỉ"), QStringLiteral("Nơi mua xe")},
             0)
{
    setWindowTitle(QStringLiteral("Hồ sơ xe sửa chữa"));
    resize(805, 365);
    lineEdit = new QLineEdit(this);
    // The object names are needed by connectSlotsByName, which pairs on_lineEdit_returnPressed
    // with the child named lineEdit. Renaming one side alone silently breaks the connection.
    lineEdit->setObjectName(QStringLiteral("lineEdit"));
    lineEdit->setPlaceholderText(QStringLiteral("Biển số, tên khách hàng hoặc số phiếu"));
    pushButton = new QPushButton(QStringLiteral("Tìm"), this);
    pushButton->setObjectName(QStringLiteral("pushButton"));
    toolButtonTaoPhieuBg = new QToolButton(this);
    toolButtonTaoPhieuBg->setObjectName(QStringLiteral("toolButtonTaoPhieuBg"));
    toolButtonTaoPhieuBg->setText(QStringLiteral("+"));
    tableViewHoSo = new QTableView(this);
    tableViewHoSo->setObjectName(QStringLiteral("tableViewHoSo"));
    auto *tim = new QHBoxLayout;
    tim->addWidget(lineEdit);
    tim->addWidget(pushButton);
    auto *khung = new QVBoxLayout(this);
    khung->addLayout(tim);
    khung->addWidget(toolButtonTaoPhieuBg);
    khung->addWidget(tableViewHoSo);

    // Read first, so that the model has its four columns when the header's sizing is set below.
    m_hoSo.lietKe(QString());
    m_proxy = new CustomProxyModel(this);
    m_proxy->mapText[0] = true;
    m_proxy->setSourceModel(m_hoSo.model());
    tableViewHoSo->setModel(m_proxy);
    tableViewHoSo->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section { background-color:#b3b3ff }"));
    QHeaderView *h = tableViewHoSo->horizontalHeader();
    for (int c : {0, 3})
        datCheDoCot(h, c, QHeaderView::ResizeToContents);
    for (int c : {1, 2})
        datCheDoCot(h, c, QHeaderView::Stretch);
    // Must stay after the widgets are created and named, because it searches the children that
    // exist at this moment.
    QMetaObject::connectSlotsByName(this);
}

// The grid is a child widget and is deleted after m_hoSo, so it lets go of the model chain first.
DV_HoSoXeSuaChua::~DV_HoSoXeSuaChua() { tableViewHoSo->setModel(nullptr); }

void DV_HoSoXeSuaChua::on_lineEdit_returnPressed() { m_hoSo.lietKe(lineEdit->text()); }

void DV_HoSoXeSuaChua::on_toolButtonTaoPhieuBg_clicked() { moXe(QString()); }

void DV_HoSoXeSuaChua::on_tableViewHoSo_doubleClicked(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    // The clicked row counts in m_proxy; the mapped row finds the plate in column 0 of the list's
    // own model.
    moXe(m_hoSo.model()->index(m_proxy->mapToSource(index).row(), 0).data().toString());
}

// Opens the dialog for a plate, or for a new vehicle when the plate is empty.
void DV_HoSoXeSuaChua::moXe(const QString &bienSo)
{
    m_hoSo.moChungTu(new DV_XeSuaChua(bienSo, this));
}
