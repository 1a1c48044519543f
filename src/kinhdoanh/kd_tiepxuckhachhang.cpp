/*
 * Shows the customer list in a table and starts the work done on a customer from there. The
 * constructor runs the list query under the user's rights, typing in the search box runs it again
 * with a new condition, and m_model holds the current result. Row actions read the customer from
 * m_model and hand it to a dialog or to ThaoTacKhachHang; except for the price proposal, they
 * rerun the query once the step reports success.
 */
#include "kd_tiepxuckhachhang.h"
#include "ui_kd_tiepxuckhachhang.h"

#include "common.h"
#include "constants.h"
#include "kd_chi_tiet_so_lantiepxuckh.h"
#include "kd_themkhachhang.h"
#include "khachhang.h"
#include "qabstractfilterproxymodel.h"
#include "thaotackhachhang.h"
#include "cotluoi.h"
#include "mohinhsql.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QMenu>
#include <QSqlRecord>
#include <QSqlTableModel>
#include <QTableView>

KD_TiepXucKhachHang::KD_TiepXucKhachHang(QWidget *parent)
    : QWidget(parent), ui(new Ui::KD_TiepXucKhachHang), m_truyVan(DanhSachKhachHang::cauLenhTiepXuc())
{
    // setupUi also connects the slots named on_object_signal by object name, so renaming such a
    // widget in the form cuts off its slot without a compile error.
    ui->setupUi(this);
    m_model = new MoHinhBang(nullptr, QSqlDatabase::database());
    m_adminKd = Common::timQuyen(QUYEN_ADKD);

    // The condition and its bound values are filled together and must reach chay() as a pair.
    QString dieuKien;
    QVariantList giaTri;
    DanhSachKhachHang::dieuKienHienThi(m_adminKd, Common::currentUserName, &dieuKien, &giaTri);
    m_truyVan.chay(m_model, dieuKien, giaTri);

    m_menu = ThaoTacKhachHang::taoMenuDong(this, &m_taoBaoGia, &m_taoHopDong, &m_sua, &m_xoa);
    m_khachHang = new KhachHang;

    ui->tableView->verticalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->tableView->verticalHeader(), &QWidget::customContextMenuRequested, this,
            &KD_TiepXucKhachHang::customMenuRequested);

    ui->tableView->filterProxyModel()->mapText.insert(3, true);

    ui->tableView->setModel(m_model);
    ui->tableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui->tableView->setDefaultFilterType(1, 4);
    ui->tableView->setDefaultFilterType(2, 4);
    ui->tableView->hideColumn(0);
    const char *const tieuDe[] = {"Ngày tiếp xúc", "Tên khách hàng", "Điện thoại NLH", "Tỉnh/Thành",
                                  "Nguồn khách", "Mục đích", "Nhu cầu xe", "Nhu cầu thùng",
                                  "NV theo dõi", "Trạng thái"};
    // The captions start at column 1 because column 0 is hidden: column 1 takes tieuDe[0], column
    // 10 takes tieuDe[9].
    for (int c = 1; c <= 10; ++c)
        m_model->setHeaderData(c, Qt::Horizontal, QString::fromUtf8(tieuDe[c - 1]));
    ui->tableView->hideColumn(10);

    connect(m_sua, &QAction::triggered, this, &KD_TiepXucKhachHang::mo_formSuaThongTinKhachHang);
    connect(m_taoBaoGia, &QAction::triggered, this, &KD_TiepXucKhachHang::mo_formBaoGia);
    connect(m_taoHopDong, &QAction::triggered, this, &KD_TiepXucKhachHang::moFormTaoHD);
    connect(m_xoa, &QAction::triggered, this, &KD_TiepXucKhachHang::xoaMotKhachHang);

    QHeaderView *h = ui->tableView->horizontalHeader();
    // Restored after the model is attached, which would reset the header's sections. The
    // state may be the service register's, stored under the same keys: it keeps only the
    // order and the columns the user hid; the widths, the key columns and the name stay
    // this list's own.
    ThaoTacKhachHang::napBoCuc(h);
    // Columns sized to the header and the first rows: measuring every row of a long list at
    // each layout is what made opening it slow.
    h->setResizeContentsPrecision(30);
    // The name stretches over what the other columns leave once their texts are whole.
    datCheDoCot(ui->tableView->view()->horizontalHeader(), 2, QHeaderView::Stretch);
    // Set again because the restored layout may have shown columns 0 and 10 or hidden column 2.
    ui->tableView->hideColumn(0);
    ui->tableView->hideColumn(10);
    ui->tableView->showColumn(2);
}

KD_TiepXucKhachHang::~KD_TiepXucKhachHang()
{
    // This frees only the form object; the widgets go later, as children of this one. The model
    // was created without a parent, so it has to be deleted here.
    delete ui;
    delete m_model;
    delete m_khachHang;
}

void KD_TiepXucKhachHang::customMenuRequested(QPoint pos)
{
    QHeaderView *h = ui->tableView->verticalHeader();
    // popup() returns at once, so the row under the pointer becomes current before an entry can be
    // chosen. A click below the last row gives -1 and keeps the current row.
    m_menu->popup(h->viewport()->mapToGlobal(pos));
    const int row = ui->tableView->rowAt(pos.y());
    if (row >= 0)
        ui->tableView->setCurrentIndex(m_model->index(row, 1));
}

void KD_TiepXucKhachHang::on_lineEditTimKiem_textChanged(const QString &text)
{
    // The new condition replaces the previous one entirely, and the query runs on every change of
    // the text.
    QString dieuKien;
    QVariantList giaTri;
    DanhSachKhachHang::dieuKienTimTiepXuc(m_adminKd, Common::currentUserName, text, &dieuKien, &giaTri);
    m_truyVan.chay(m_model, dieuKien, giaTri);
}

void KD_TiepXucKhachHang::on_pushButtonThemMoi_clicked()
{
    auto *d = new kd_ThemKhachHang(QString(), this);
    // The dialog deletes itself after exec(), so d must not be used past that call.
    d->setAttribute(Qt::WA_DeleteOnClose);
    if (d->exec() == QDialog::Accepted)
        m_truyVan.chayLai(m_model);
}

void KD_TiepXucKhachHang::on_tableView_doubleClicked(const QModelIndex &index)
{
    // The row number and KHID are taken before the dialog opens, since a rerun of the query makes
    // the index invalid.
    const int row = index.row();
    const QString khid = m_model->record(row).value(QStringLiteral("KHID")).toString();
    auto *d = new kd_chi_tiet_so_lantiepxucKH(khid, nullptr);
    d->setAttribute(Qt::WA_DeleteOnClose);
    if (d->exec() == QDialog::Accepted)
        m_truyVan.chayLai(m_model);
    ui->tableView->selectRow(row);
}

void KD_TiepXucKhachHang::mo_formSuaThongTinKhachHang()
{
    const QModelIndex i = ui->tableView->currentIndex();
    if (i.isValid() && ThaoTacKhachHang::sua(this, m_model->record(i.row())))
        m_truyVan.chayLai(m_model);
}

void KD_TiepXucKhachHang::xoaMotKhachHang()
{
    const QModelIndex i = ui->tableView->currentIndex();
    if (i.isValid() && ThaoTacKhachHang::xoa(this, m_khachHang, m_model->record(i.row())))
        m_truyVan.chayLai(m_model);
}

void KD_TiepXucKhachHang::mo_formBaoGia()
{
    const QModelIndex i = ui->tableView->currentIndex();
    if (!i.isValid())
        return;
    // Reads the customer again by key into the shared m_khachHang, which adds the district and
    // province names the quotation can use.
    m_khachHang->loadByKhid(m_model->record(i.row()).value(QStringLiteral("KHID")).toString());
    if (ThaoTacKhachHang::taoBaoGia(this, m_khachHang))
        m_truyVan.chayLai(m_model);
}

void KD_TiepXucKhachHang::moFormTaoHD()
{
    const QModelIndex i = ui->tableView->currentIndex();
    if (i.isValid())
        ThaoTacKhachHang::moDeNghiMoi(this, m_model->record(i.row()).value(QStringLiteral("KHID")).toString());
}

void KD_TiepXucKhachHang::closeEvent(QCloseEvent *event)
{
    // The layout is stored on closing, while the view still exists; the constructor restores it
    // through napBoCuc().
    ThaoTacKhachHang::luuBoCuc(ui->tableView->horizontalHeader());
    QWidget::closeEvent(event);
}
