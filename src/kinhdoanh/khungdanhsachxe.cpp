/*
 * Shows one database table as an editable tree list, with the title and table name given by the
 * derived class. The constructor loads the table, attaches it to the view through a proxy, sets
 * the captions and then restores the header layout. closeEvent writes that layout back under the
 * same settings keys, so the lists built on this class share it.
 */
#include "khungdanhsachxe.h"
#include "ui_khungdanhsachxe.h"

#include "customproxymodel.h"

#include "bangsuataicho.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QMenu>
#include <QSettings>

namespace {
// Changing either key makes the layouts already saved unreachable.
const char *const khoaGeoDanhSachXe = "TRDATHANGTHUNGGEOSTATE";
const char *const khoaStateDanhSachXe = "FDATHANGTHUNGSTATE";
} // namespace

KhungDanhSachXe::KhungDanhSachXe(const QString &tieuDe, const QString &bang, QWidget *parent)
    : QWidget(parent), ui(new Ui_KhungDanhSachXe)
{
    ui->setupUi(this);
    ui->label->setText(tieuDe);
    // No parent is given to the model or to the actions below, so the destructor has to delete
    // them.
    m_model = new BangSuaTaiCho(nullptr, QSqlDatabase::database());
    m_model->setTable(bang);
    m_model->datNoiBao(this);

    m_menu = new QMenu(this);
    m_xoa = new QAction(QStringLiteral("Xóa"), nullptr);
    m_sua = new QAction(QStringLiteral("Sửa"), nullptr);
    m_taoBaoGia = new QAction(QStringLiteral("Tạo báo giá"), nullptr);
    for (QAction *a : {m_taoBaoGia, m_sua, m_xoa})
        m_menu->addAction(a);
    QHeaderView *h = ui->treeView->header();
    h->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(h, &QWidget::customContextMenuRequested, this, &KhungDanhSachXe::customMenuRequested);

    m_model->select();
    ui->treeView->setModel(CustomProxyModel::chiNgay(m_model, this));
    const char *const tieuDeCot[] = {"Ngày tiếp xúc", "Tên khách hàng", "Tỉnh/Thành", "Nguồn khách", "Mục đích",
                                     "Nhu cầu xe",    "Nhu cầu thùng",  "NV theo dõi", "Trạng thái"};
    // Captions go by position to columns 0 to 8, whatever the table; further columns keep their
    // field names. The header falls back to the EditRole text when no DisplayRole text is set.
    for (int c = 0; c < 9; ++c)
        m_model->setHeaderData(c, Qt::Horizontal, QString::fromUtf8(tieuDeCot[c]), Qt::EditRole);

    // Restored once the model is attached, so that the saved state finds its columns. On first use
    // the values are empty, both calls fail and the default layout stays.
    QSettings s(QStringLiteral("Qelvo"), QStringLiteral("Qelvo"));
    h->restoreGeometry(s.value(QLatin1String(khoaGeoDanhSachXe)).toByteArray());
    h->restoreState(s.value(QLatin1String(khoaStateDanhSachXe)).toByteArray());
    // The customer's edit counter is no one's to read (also under a state saved before it).
    const int phienBan = m_model->fieldIndex(QStringLiteral("PHIEN_BAN"));
    // fieldIndex() gives -1 for a table without this column.
    if (phienBan >= 0)
        ui->treeView->setColumnHidden(phienBan, true);
    connect(m_taoBaoGia, &QAction::triggered, this, &KhungDanhSachXe::mo_formBaoGia);
}

KhungDanhSachXe::~KhungDanhSachXe()
{
    // The view lets go of the model before the model is deleted. Deleting the actions also takes
    // them out of m_menu, which is a child of this widget and goes after them; ui comes last
    // because the first step needs it.
    ui->treeView->setModel(nullptr);
    delete m_model;
    delete m_xoa;
    delete m_sua;
    delete m_taoBaoGia;
    delete ui;
}

QTreeView *KhungDanhSachXe::cay() const
{
    return ui->treeView;
}

void KhungDanhSachXe::customMenuRequested(QPoint pos)
{
    m_menu->popup(ui->treeView->viewport()->mapToGlobal(pos));
    ui->treeView->setCurrentIndex(ui->treeView->indexAt(pos));
}

// The form has no "pushButtonThemMoi" or "tableView": these two are never connected.
void KhungDanhSachXe::on_pushButtonThemMoi_clicked() {}
void KhungDanhSachXe::on_tableView_doubleClicked(const QModelIndex &) {}
void KhungDanhSachXe::mo_formBaoGia() {}

void KhungDanhSachXe::closeEvent(QCloseEvent *event)
{
    // Organisation, application and keys must match those the constructor reads.
    QSettings s(QStringLiteral("Qelvo"), QStringLiteral("Qelvo"));
    QHeaderView *h = ui->treeView->header();
    s.setValue(QLatin1String(khoaGeoDanhSachXe), h->saveGeometry());
    s.setValue(QLatin1String(khoaStateDanhSachXe), h->saveState());
    QWidget::closeEvent(event);
}
