/*
 * Lists price proposals with customer and province, and leads from a row to two dialogs: a
 * double-click opens the proposal, the row-header menu its contract form. Both get the proposal
 * code from column 1. The constructor runs the query once; search edits and F5 run it again with
 * the stored m_timKiem and m_adminKd. The menu handler makes the clicked row current, and
 * moFormHopDong later reads that row.
 */
#include "kd_hosohopdongmuaban.h"
#include "ui_kd_hosohopdongmuaban.h"

#include "common.h"
#include "constants.h"
#include "cutomhosobaogiaproxy.h"
#include "danhsachkhachhang.h"
#include "hosotheoquyen.h"
#include "kd_formhopdong.h"
#include "kd_hddngb.h"
#include "cotluoi.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QSqlQueryModel>

KD_HoSoHopDongMuaBan::KD_HoSoHopDongMuaBan(QWidget *parent) : QWidget(parent), ui(new Ui_KD_HoSoHopDongMuaBan)
{
    // setupUi also connects the on_ slots by object name, so renaming a widget in the form cuts
    // off its slot.
    ui->setupUi(this);
    m_adminKd = Common::timQuyen(QUYEN_ADKD);
    // Its seven captions stay when a read fails.
    m_model = new MoHinhDanhSach(7);
    chayTruyVan();

    m_menu = new QMenu(this);
    // These have no parent and the menu does not own them: an action added here needs its delete
    // in the destructor.
    m_xoa = new QAction(QStringLiteral("Xóa"), nullptr);
    m_sua = new QAction(QStringLiteral("Sửa"), nullptr);
    m_taoHd = new QAction(QStringLiteral("Tạo HĐ"), nullptr);
    m_xemHd = new QAction(QStringLiteral("Xem HĐ"), nullptr);
    for (QAction *a : {m_taoHd, m_sua, m_xoa, m_xemHd})
        m_menu->addAction(a);
    QHeaderView *doc = ui->tableView->verticalHeader();
    doc->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(doc, &QWidget::customContextMenuRequested, this, &KD_HoSoHopDongMuaBan::customMenuRequested);
    connect(m_xemHd, &QAction::triggered, this, &KD_HoSoHopDongMuaBan::moFormHopDong);

    const char *const tieuDe[] = {"Ngày tiếp xúc", "Ngày đề nghị", "Tên khách hàng", "Tỉnh/Thành",
                                  "Người liên hệ", "Số điện thoại NLH", "Nhân viên đề nghị"};
    for (int c = 0; c < 7; ++c)
        m_model->setHeaderData(c, Qt::Horizontal, QString::fromUtf8(tieuDe[c]), Qt::EditRole);
    connect(m_taoHd, &QAction::triggered, this, &KD_HoSoHopDongMuaBan::mo_FormThemHopDong);

    QHeaderView *h = ui->tableView->horizontalHeader();
    HoSoTheoQuyen::napBoCuc(h);
    m_proxy = new CutomHoSoBaoGiaProxy(nullptr);
    m_proxy->setSourceModel(m_model);
    ui->tableView->setModel(m_proxy);
    h->setFixedHeight(40);
    for (int c = 0; c < 7; ++c)
        datCheDoCot(h, c, c == 2 ? QHeaderView::Stretch : QHeaderView::ResizeToContents);
}

KD_HoSoHopDongMuaBan::~KD_HoSoHopDongMuaBan()
{
    // The view lets go of the proxy before the proxy and its model are freed. The table is reached
    // through ui, so ui is deleted last.
    ui->tableView->setModel(nullptr);
    delete m_proxy;
    delete m_model;
    delete m_xoa;
    delete m_sua;
    delete m_taoHd;
    delete m_xemHd;
    delete ui;
}

QTableView *KD_HoSoHopDongMuaBan::bang() const
{
    return ui->tableView;
}

void KD_HoSoHopDongMuaBan::chayTruyVan()
{
    // Column 1 must stay DENGHIGIABANID, since both dialogs are opened with it. The contact and
    // phone come from the proposal itself, while the name in column 2 comes from the customer
    // record and is null when no customer matches.
    HoSoTheoQuyen::chay(m_model,
                        QStringLiteral("SELECT DATE_FORMAT(HD_DNGB.NGAY_LAM_DE_NGHI, '%d-%m-%Y'), HD_DNGB.DENGHIGIABANID, "
                                       "KHACH_HANG.TEN, province.name, HD_DNGB.TEN_KHACH_HANG, "
                                       "HD_DNGB.DIEN_THOAI_KHACH_HANG, HD_DNGB.TEN_NGUOI_DE_NGHI FROM HD_DNGB "
                                       "LEFT JOIN KHACH_HANG ON KHACH_HANG.KHID = HD_DNGB.KHID "
                                       "LEFT JOIN province ON province.provinceid = KHACH_HANG.PROVINCEID"),
                        QStringLiteral("HD_DNGB"), QStringLiteral("DENGHIGIABANID"), QStringLiteral("NGUOITAO_USERNAME"),
                        QStringLiteral("NGAY_LAM_DE_NGHI"), m_timKiem, m_adminKd);
}

void KD_HoSoHopDongMuaBan::on_lineEditMaBaoGia_textChanged(const QString &text)
{
    m_timKiem = text;
    chayTruyVan();
}

void KD_HoSoHopDongMuaBan::on_tableView_doubleClicked(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    const QString ma = m_model->index(index.row(), 1).data().toString();
    QPointer<KD_HDDNGB> d = new KD_HDDNGB(ma, this);
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->exec();
}

// The vertical header runs level with the viewport, so pos finds the row beside the click. popup()
// returns at once, so that row is current before an action can trigger.
void KD_HoSoHopDongMuaBan::customMenuRequested(QPoint pos)
{
    m_menu->popup(ui->tableView->viewport()->mapToGlobal(pos));
    ui->tableView->setCurrentIndex(ui->tableView->indexAt(pos));
}

void KD_HoSoHopDongMuaBan::moFormHopDong()
{
    const int row = ui->tableView->currentIndex().row();
    // With no current row, row() is -1 and the form gets an empty code.
    const QString ma = row < 0 ? QString() : m_model->index(row, 1).data().toString();
    QPointer<KD_FormHopDong> d = new KD_FormHopDong(ma, this);
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->exec();
}

void KD_HoSoHopDongMuaBan::mo_FormThemHopDong() {}

void KD_HoSoHopDongMuaBan::keyReleaseEvent(QKeyEvent *event)
{
    // The search text stays in m_timKiem, so a reload keeps the search.
    if (event->key() == Qt::Key_F5)
        chayTruyVan();
    QWidget::keyReleaseEvent(event);
}

void KD_HoSoHopDongMuaBan::closeEvent(QCloseEvent *event)
{
    HoSoTheoQuyen::luuBoCuc(ui->tableView->horizontalHeader());
    QWidget::closeEvent(event);
}
