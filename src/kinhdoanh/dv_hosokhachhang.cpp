/*
 * Lists customers in a table, through a proxy over an SQL model, and offers search, refresh,
 * adding, editing, deleting, quotations and proposals. Reads go through m_truyVan, which remembers
 * its last condition, so the rereads after a change keep the current search. The row menu acts on
 * the table's current row, and dong() turns that row into a database record.
 */
#include "dv_hosokhachhang.h"
#include "ui_dv_hosokhachhang.h"

#include "constants.h"
#include "customproxymodel.h"
#include "dv_themkhachhang.h"
#include "khachhang.h"
#include "thaotackhachhang.h"
#include "cotluoi.h"
#include "mohinhsql.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QMenu>
#include <QSqlRecord>
#include <QSqlTableModel>

DV_HoSoKhachHang::DV_HoSoKhachHang(QWidget *parent)
    : QWidget(parent), ui(new Ui::DV_HoSoKhachHang), m_truyVan(DanhSachKhachHang::cauLenhHoSo())
{
    ui->setupUi(this);
    m_model = new MoHinhBang(nullptr, QSqlDatabase::database());
    // The condition 1 is true for every row, so this is the list without a search. It runs before
    // the captions and column modes are set, which need existing columns.
    m_truyVan.chay(m_model, QStringLiteral("1"));

    m_menu = ThaoTacKhachHang::taoMenuDong(this, &m_taoBaoGia, &m_taoHopDong, &m_sua, &m_xoa);
    m_khachHang = new KhachHang;
    ui->tableView->verticalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->tableView->verticalHeader(), &QWidget::customContextMenuRequested, this,
            &DV_HoSoKhachHang::customMenuRequested);
    connect(m_sua, &QAction::triggered, this, &DV_HoSoKhachHang::mo_formSuaThongTinKhachHang);
    connect(m_taoBaoGia, &QAction::triggered, this, &DV_HoSoKhachHang::mo_formBaoGia);
    connect(m_taoHopDong, &QAction::triggered, this, &DV_HoSoKhachHang::moFormTaoHD);
    connect(m_xoa, &QAction::triggered, this, &DV_HoSoKhachHang::xoaMotKhachHang);

    m_proxy = new CustomProxyModel;
    m_proxy->setSourceModel(m_model);
    ui->tableView->setModel(m_proxy);
    ui->tableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui->tableView->setDefaultFilterType(1, 4);
    ui->tableView->setDefaultFilterType(2, 4);
    m_model->setHeaderData(0, Qt::Horizontal, QStringLiteral("Mã khách hàng"));
    m_model->setHeaderData(1, Qt::Horizontal, QStringLiteral("Tên khách hàng"));
    datCheDoCot(ui->tableView->horizontalHeader(), 0, QHeaderView::ResizeToContents);
    datCheDoCot(ui->tableView->horizontalHeader(), 1, QHeaderView::Stretch);
    // The third column is hidden from the view but stays in the records that dong() returns.
    ui->tableView->hideColumn(2);
}

// The proxy goes before the model it reads from.
DV_HoSoKhachHang::~DV_HoSoKhachHang()
{
    delete ui;
    delete m_proxy;
    delete m_model;
    delete m_khachHang;
}

// Sorting or filtering in the proxy can make a shown row differ from the model's row, so the index
// is mapped first.
QSqlRecord DV_HoSoKhachHang::dong(const QModelIndex &viewIndex) const
{
    return m_model->record(m_proxy->mapToSource(viewIndex).row());
}

// popup() returns at once, so the clicked row becomes current before a menu action can run and
// read it. Below the last row rowAt() gives -1 and the current row stays as it was.
void DV_HoSoKhachHang::customMenuRequested(QPoint pos)
{
    m_menu->popup(ui->tableView->verticalHeader()->viewport()->mapToGlobal(pos));
    const int row = ui->tableView->rowAt(pos.y());
    if (row >= 0)
        ui->tableView->setCurrentIndex(m_proxy->index(row, 1));
}

void DV_HoSoKhachHang::on_lineEditTimKiem_textChanged(const QString &text)
{
    QString dieuKien;
    QVariantList giaTri;
    DanhSachKhachHang::dieuKienTimHoSo(text, &dieuKien, &giaTri);
    m_truyVan.chay(m_model, dieuKien, giaTri);
}

// Replaces the remembered condition as well, so later rereads show the unsearched list.
void DV_HoSoKhachHang::on_pushButton_clicked()
{
    m_truyVan.chay(m_model, QStringLiteral("1"));
}

void DV_HoSoKhachHang::on_pushButtonThemMoi_clicked()
{
    // With WA_DeleteOnClose the dialog is gone once exec() returns, so d must not be used after
    // that.
    auto *d = new DV_ThemKhachHang(QString(), this);
    d->setAttribute(Qt::WA_DeleteOnClose);
    if (d->exec() == QDialog::Accepted)
        m_truyVan.chayLai(m_model);
}

void DV_HoSoKhachHang::on_tableView_doubleClicked(const QModelIndex &index)
{
    auto *d = new DV_ThemKhachHang(dong(index).value(QStringLiteral("KHID")).toString(), this);
    d->setAttribute(Qt::WA_DeleteOnClose);
    if (d->exec() == QDialog::Accepted)
        m_truyVan.chayLai(m_model);
    // Rereading resets the model and loses the selection, so the row is selected again by its
    // position.
    ui->tableView->selectRow(index.row());
}

void DV_HoSoKhachHang::mo_formSuaThongTinKhachHang()
{
    const QModelIndex i = ui->tableView->currentIndex();
    if (i.isValid() && ThaoTacKhachHang::sua(this, dong(i)))
        m_truyVan.chayLai(m_model);
}

void DV_HoSoKhachHang::xoaMotKhachHang()
{
    const QModelIndex i = ui->tableView->currentIndex();
    if (i.isValid() && ThaoTacKhachHang::xoa(this, m_khachHang, dong(i)))
        m_truyVan.chayLai(m_model);
}

// m_khachHang is one object shared by the quotation and delete actions, so it is loaded from the
// current row just before use.
void DV_HoSoKhachHang::mo_formBaoGia()
{
    const QModelIndex i = ui->tableView->currentIndex();
    if (!i.isValid())
        return;
    m_khachHang->loadByKhid(dong(i).value(QStringLiteral("KHID")).toString());
    if (ThaoTacKhachHang::taoBaoGia(this, m_khachHang))
        m_truyVan.chayLai(m_model);
}

void DV_HoSoKhachHang::moFormTaoHD()
{
    const QModelIndex i = ui->tableView->currentIndex();
    if (i.isValid())
        ThaoTacKhachHang::moDeNghiMoi(this, dong(i).value(QStringLiteral("KHID")).toString());
}

// The same keys as the contact list, which restores what this register stored last.
void DV_HoSoKhachHang::closeEvent(QCloseEvent *event)
{
    ThaoTacKhachHang::luuBoCuc(ui->tableView->horizontalHeader());
    QWidget::closeEvent(event);
}
