#include "dv_tonkho.h"
#include "ui_dv_tonkho.h"

#include "common.h"
#include "inphieu.h"
#include "qabstractfilterproxymodel.h"
#include "cotluoi.h"
#include "mohinhsql.h"

#include <QHeaderView>
#include <QSignalBlocker>
#include <QSqlDatabase>
#include <QSqlQueryModel>
#include <QSqlRecord>

namespace {
const char *const mauLietKeTonKho =
    "SELECT TON_KHO.VTPTID,DC_DANH_MUC_VTPT.TEN_VTPT,KHO.TEN as 'Tên kho',TON_KHO.VI_TRI_KHO,"
    "DC_DANH_MUC_VTPT.TEN_DVT,TON_KHO.SL_TON_HT,DC_DANH_MUC_VTPT.DON_GIA_DL,"
    "DC_DANH_MUC_VTPT.DON_GIA_DL*TON_KHO.SL_TON_HT as tonTien  FROM TON_KHO LEFT JOIN DC_DANH_MUC_VTPT on "
    "DC_DANH_MUC_VTPT.VTPTID = TON_KHO.VTPTID Left JOIN KHO on KHO.KHOID= TON_KHO.KHOID WHERE %1 "
    "order by TON_KHO.VI_TRI_KHO limit 1000";
} // namespace

QString DV_TonKho::cauLenh()
{
    return QString::fromUtf8(mauLietKeTonKho);
}

DQWhere DV_TonKho::dieuKien(const QString &khoId, const QString &timKiem)
{
    const DQWhere goc = DQWhere(QStringLiteral("TON_KHO.KHOID"), QStringLiteral("="), khoId)
                        && DQWhere(QStringLiteral("DC_DANH_MUC_VTPT.SU_DUNG"), QStringLiteral("="), true);
    return HoSoChungTu::dieuKien(goc, {QStringLiteral("TON_KHO.VTPTID"), QStringLiteral("DC_DANH_MUC_VTPT.TEN_VTPT")},
                                 timKiem);
}

DV_TonKho::DV_TonKho(QWidget *parent)
    : QWidget(parent), ui(new Ui::DV_TonKho),
      m_tonKho(cauLenh(), DQWhere(), {},
               {QStringLiteral("Mã"), QStringLiteral("Tên"), QStringLiteral("Kho"), QStringLiteral("Vị trí kho"),
                QStringLiteral("ĐVT"), QStringLiteral("SL tồn"), QStringLiteral("Đơn giá"), QStringLiteral("Thành tiền")},
               0)
{
    ui->setupUi(this);
    // The warehouses, only read: one statement, without a table model's look-ups of columns
    // and keys.
    m_kho = new MoHinhTruyVan(this);
    m_kho->setQuery(QStringLiteral("SELECT * FROM KHO"), QSqlDatabase::database());

    QAbstractFilterProxyModel *loc = ui->tableViewTonKho->getDataModel();
    loc->setIsAutoDetectNumber(false);
    loc->mapText[0] = true;
    loc->mapText[6] = false;
    loc->mapText[7] = false;
    for (int c : {0, 2, 3, 4})
        loc->mapAlign[c] = Qt::AlignCenter;
    loc->mapAlign[7] = Qt::AlignRight | Qt::AlignVCenter;

    // The parameter record's warehouse is made current (none: an empty list) and listed once;
    // attaching the model and choosing its column would each list the first warehouse first.
    {
        const QSignalBlocker chan(ui->comboBoxListKho);
        ui->comboBoxListKho->setModel(m_kho);
        ui->comboBoxListKho->setModelColumn(2);
        ui->comboBoxListKho->setCurrentIndex(
            Common::findIndex(m_kho, Common::thamSo.khoHienTai.get(), QStringLiteral("KHOID")));
    }
    on_comboBoxListKho_currentIndexChanged(ui->comboBoxListKho->currentIndex());
    // Shown once its rows are there, the view lays its columns out once, not for an empty
    // list first and again for the rows.
    ui->tableViewTonKho->setModel(m_tonKho.model());
    datCheDoCot(ui->tableViewTonKho->horizontalHeader(), 0, QHeaderView::ResizeToContents);
    datCheDoCot(ui->tableViewTonKho->horizontalHeader(), 1, QHeaderView::Stretch);
}

DV_TonKho::~DV_TonKho()
{
    ui->tableViewTonKho->setModel(nullptr);
    delete ui;
}

QString DV_TonKho::khoDangChon() const
{
    const int r = ui->comboBoxListKho->currentIndex();
    return r < 0 ? QString() : m_kho->record(r).value(0).toString();
}

void DV_TonKho::on_comboBoxListKho_currentIndexChanged(int index)
{
    // Before the warehouse model exists (while the form is built) there is nothing to list.
    if (!m_kho)
        return;
    const QString kho = index < 0 ? QString() : m_kho->record(index).value(0).toString();
    m_tonKho.chay(dieuKien(kho, QString()));
}

void DV_TonKho::on_lineEdit_returnPressed()
{
    m_tonKho.chay(dieuKien(khoDangChon(), ui->lineEdit->text()));
}

void DV_TonKho::on_pushButton_clicked() { on_lineEdit_returnPressed(); }

void DV_TonKho::on_buttonrefresh_clicked()
{
    // Warehouses the form could not read when it opened (the server away) are read now.
    if (m_kho->rowCount() == 0) {
        const QSignalBlocker chan(ui->comboBoxListKho);
        m_kho->setQuery(QStringLiteral("SELECT * FROM KHO"), QSqlDatabase::database());
        ui->comboBoxListKho->setCurrentIndex(
            Common::findIndex(m_kho, Common::thamSo.khoHienTai.get(), QStringLiteral("KHOID")));
    }
    m_tonKho.chay(dieuKien(khoDangChon(), QString()));
    ui->lineEdit->setText(QString());
}

void DV_TonKho::on_pushButton_2_clicked()
{
    xemBaoCaoDichVu(QStringLiteral("dv_bc_tonkho.lrxml"), {{QStringLiteral("khoid"), khoDangChon()}});
}
