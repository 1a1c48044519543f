/*
 * Fills two grids with slips a commission can be proposed for: repair orders from PHIEU_SUA_CHUA
 * and parts sales from PHIEU_BAN_VT. Both statements take the same condition, and both
 * double-click slots pass their own model to moPhieu. That method opens the form for the clicked
 * slip and then rereads that model alone.
 */
#include "dv_hosodxhoahong.h"
#include "ui_dv_hosodxhoahong.h"

#include "dv_phieudxhoahong.h"
#include "mohinhsql.h"
#include "chuoitab.h"

#include <QPointer>
#include <QSqlQuery>
#include <QSqlQueryModel>

namespace {
// NULL != '' is not true in SQL, so slips with a NULL HDID drop out along with those with an empty
// one.
const char *const locPhieu = "HOAN_TAT = true and HDID != ''";
const char *const mauSC =
    "SELECT PHIEUSUACHUAID, SOPHIEUID, BIEN_SO, "
    "if(NGAY_GIO_NHAN = '', '', DATE_FORMAT(NGAY_GIO_NHAN, '%d-%m-%y')), "
    "if(NGAY_GIO_GIAO = '', '', DATE_FORMAT(NGAY_GIO_GIAO, '%d-%m-%y')), "
    "TEN_KH, TEN_LOAI_CV, TEN_CVDV, TONG_TIEN FROM PHIEU_SUA_CHUA WHERE %1 ORDER BY SOPHIEUID DESC LIMIT 500";
const char *const mauBan =
    "SELECT PHIEUBANVTID, SOPHIEUID, BIEN_SO, "
    "if(NGAY_BAO_GIA = '', '', DATE_FORMAT(NGAY_BAO_GIA, '%d-%m-%y')), "
    "TEN_KH, TEN_LOAI_CV, TEN_CVDV, TONG_TIEN FROM PHIEU_BAN_VT WHERE %1 ORDER BY SOPHIEUID DESC LIMIT 500";
} // namespace

DV_HoSoDXHoaHong::DV_HoSoDXHoaHong(QWidget *parent)
    : QWidget(parent), ui(new Ui::DV_HoSoDXHoaHong), m_modelSC(new MoHinhTruyVan(nullptr)),
      m_modelBan(new MoHinhTruyVan(nullptr))
{
    ui->setupUi(this);
    ChuoiTab::chonBangPhim(ui->tableViewPhieuSC);
    ChuoiTab::chonBangPhim(ui->tableViewPhieuBanVt);
    const QString loc = QLatin1String(locPhieu);
    m_modelSC->setQuery(QString::fromLatin1(mauSC).arg(loc), QSqlDatabase::database());
    m_modelBan->setQuery(QString::fromLatin1(mauBan).arg(loc), QSqlDatabase::database());
    ui->tableViewPhieuSC->setModel(m_modelSC);
    ui->tableViewPhieuBanVt->setModel(m_modelBan);
}

DV_HoSoDXHoaHong::~DV_HoSoDXHoaHong()
{
    // The models have no parent, so they are deleted here, after the views let go of them.
    ui->tableViewPhieuSC->setModel(nullptr);
    ui->tableViewPhieuBanVt->setModel(nullptr);
    delete m_modelSC;
    delete m_modelBan;
    delete ui;
}

void DV_HoSoDXHoaHong::moPhieu(QSqlQueryModel *model, const QModelIndex &index)
{
    if (!index.isValid())
        return;
    QPointer<DV_PhieuDXHoaHong> d = new DV_PhieuDXHoaHong(QString(), this);
    d->setAttribute(Qt::WA_DeleteOnClose);
    // Column 0 is the slip's id in both statements, which lets one method serve both lists.
    d->nhanDulieu(model->index(index.row(), 0).data());
    d->exec();
    // The condition is already written into the text, so lastQuery() can run again with nothing to
    // bind.
    model->setQuery(model->query().lastQuery(), QSqlDatabase::database());
}

void DV_HoSoDXHoaHong::on_tableViewPhieuSC_doubleClicked(const QModelIndex &index) { moPhieu(m_modelSC, index); }

void DV_HoSoDXHoaHong::on_tableViewPhieuBanVt_doubleClicked(const QModelIndex &index) { moPhieu(m_modelBan, index); }
