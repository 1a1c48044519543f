/*
 * Builds the list window in code and fills it from one SELECT that joins quotations to customer
 * and province. The constructor looks up the user's right once, then runs the query; search edits
 * and F5 run it again with the stored search text and right. Rows pass from m_model through
 * m_proxy to the table view.
 */
#include "kd_hosobaogia.h"

#include "common.h"
#include "constants.h"
#include "cutomhosobaogiaproxy.h"
#include "danhsachkhachhang.h"
#include "hosotheoquyen.h"
#include "kd_formbaogia.h"
#include "cotluoi.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QSpacerItem>
#include <QSqlQueryModel>
#include <QTableView>
#include <QVBoxLayout>

KD_HoSoBaoGia::KD_HoSoBaoGia(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("KD_HoSoBaoGia"));
    resize(967, 356);
    setWindowTitle(QStringLiteral("Danh sách hồ sơ báo giá"));
    verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    horizontalLayout_2 = new QHBoxLayout;
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    label = new QLabel(QStringLiteral("HỒ SƠ  BÁO GIÁ KHÁCH HÀNG"), this);
    label->setObjectName(QStringLiteral("label"));
    QFont f = label->font();
    f.setPointSize(14);
    f.setBold(true);
    f.setWeight(75);
    label->setFont(f);
    label->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    label->setAlignment(Qt::AlignCenter);
    horizontalLayout_2->addWidget(label);
    horizontalLayout_2->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    lineEditMaBaoGia = new QLineEdit(this);
    lineEditMaBaoGia->setObjectName(QStringLiteral("lineEditMaBaoGia"));
    lineEditMaBaoGia->setPlaceholderText(QStringLiteral("Tìm mã báo giá "));
    horizontalLayout_2->addWidget(lineEditMaBaoGia);
    verticalLayout->addLayout(horizontalLayout_2);
    tableView = new QTableView(this);
    tableView->setObjectName(QStringLiteral("tableView"));
    tableView->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 255);\nQHeaderView::section { border: "
                                            "1px solid black\nbackground-color: rgb(204, 0, 0);\n}"));
    tableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    verticalLayout->addWidget(tableView);
    // Children are found by object name, so this must follow the setObjectName calls; without it
    // the search box and the double-click would do nothing.
    QMetaObject::connectSlotsByName(this);

    m_adminKd = Common::timQuyen(QUYEN_ADKD);
    // Its seven captions stay when a read fails.
    m_model = new MoHinhDanhSach(7);
    chayTruyVan();

    m_menu = new QMenu(this);
    // The menu does not own actions added to it, and these have no parent, so the destructor
    // deletes them.
    m_xoa = new QAction(QStringLiteral("Xóa"), nullptr);
    m_sua = new QAction(QStringLiteral("Sửa"), nullptr);
    m_taoHd = new QAction(QStringLiteral("Tạo HĐ"), nullptr);
    m_menu->addAction(m_taoHd);
    m_menu->addAction(m_sua);
    m_menu->addAction(m_xoa);
    QHeaderView *h = tableView->horizontalHeader();
    h->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(h, &QWidget::customContextMenuRequested, this, &KD_HoSoBaoGia::customMenuRequested);

    // The captions follow the column order of the SELECT in chayTruyVan; change both together.
    const char *const tieuDe[] = {"Ngày tiếp xúc", "Mã báo giá", "Tên khách hàng", "Tỉnh/Thành",
                                  "Người liên hệ", "Số điện thoại NLH", "Nhân viên báo giá"};
    for (int c = 0; c < 7; ++c)
        m_model->setHeaderData(c, Qt::Horizontal, QString::fromUtf8(tieuDe[c]), Qt::EditRole);
    connect(m_taoHd, &QAction::triggered, this, &KD_HoSoBaoGia::mo_FormThemHopDong);

    HoSoTheoQuyen::napBoCuc(h);

    m_proxy = new CutomHoSoBaoGiaProxy(nullptr);
    m_proxy->setSourceModel(m_model);
    tableView->setModel(m_proxy);
    h->setFixedHeight(40);
    // The customer name in column 2 takes the spare width and the others fit their contents. This
    // follows setModel, which gives the header its sections.
    for (int c = 0; c < 7; ++c)
        datCheDoCot(h, c, c == 2 ? QHeaderView::Stretch : QHeaderView::ResizeToContents);
}

KD_HoSoBaoGia::~KD_HoSoBaoGia()
{
    // The view lets go of the proxy first, and the proxy goes before the model it reads. The
    // widgets, layouts and menu are children of this window and go with it.
    tableView->setModel(nullptr);
    delete m_proxy;
    delete m_model;
    delete m_xoa;
    delete m_sua;
    delete m_taoHd;
}

void KD_HoSoBaoGia::chayTruyVan()
{
    // The SELECT has no WHERE or ORDER BY; the table, key, owner and date columns, the search text
    // and the right are passed beside it. The left joins keep a quotation that has no customer or
    // province. NGAY_BAO_GIA is named apart from its formatted text, which starts with the day: as
    // text, 01-02 would sort before 31-01.
    HoSoTheoQuyen::chay(m_model,
                        QStringLiteral("SELECT DATE_FORMAT(BANG_BAO_GIA.NGAY_BAO_GIA, '%d-%m-%Y'), BANG_BAO_GIA.BAOGIAID, "
                                       "KHACH_HANG.TEN, province.name, BANG_BAO_GIA.TEN_NGUOI_LIEN_HE, "
                                       "BANG_BAO_GIA.DIEN_THOAI_NLH, BANG_BAO_GIA.TEN_NGUOI_BAO_GIA FROM BANG_BAO_GIA "
                                       "LEFT JOIN KHACH_HANG ON KHACH_HANG.KHID = BANG_BAO_GIA.KHID "
                                       "LEFT JOIN province ON province.provinceid = KHACH_HANG.PROVINCEID"),
                        QStringLiteral("BANG_BAO_GIA"), QStringLiteral("BAOGIAID"), QStringLiteral("USERNAME"),
                        QStringLiteral("NGAY_BAO_GIA"), m_timKiem, m_adminKd);
}

void KD_HoSoBaoGia::on_lineEditMaBaoGia_textChanged(const QString &text)
{
    // Kept in a member so that F5 repeats the same search.
    m_timKiem = text;
    chayTruyVan();
}

void KD_HoSoBaoGia::on_tableView_doubleClicked(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    // Column 1 of the SELECT is BAOGIAID, read whichever cell of the row was clicked.
    const QString ma = m_model->index(index.row(), 1).data().toString();
    QPointer<kd_FormBaogia> d = new kd_FormBaogia(ma, this);
    // The dialog deletes itself when it closes, so it must be on the heap, and d is not to be used
    // after exec().
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->exec();
}

void KD_HoSoBaoGia::customMenuRequested(QPoint pos)
{
    m_menu->popup(tableView->viewport()->mapToGlobal(pos));
    tableView->setCurrentIndex(tableView->indexAt(pos));
}

void KD_HoSoBaoGia::mo_FormThemHopDong() {}

void KD_HoSoBaoGia::keyReleaseEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F5)
        chayTruyVan();
    // F5 goes on to the base class too, like the other keys.
    QWidget::keyReleaseEvent(event);
}

void KD_HoSoBaoGia::closeEvent(QCloseEvent *event)
{
    // Deleting the window without closing it skips this call, the counterpart of napBoCuc in the
    // constructor.
    HoSoTheoQuyen::luuBoCuc(tableView->horizontalHeader());
    QWidget::closeEvent(event);
}
