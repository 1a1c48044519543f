/*
 * Runs a register of invoice lines of one payment state. The constructor fixes the statement;
 * khoiTao then takes the form's widgets, reads the list and sets up the grid. Searches and
 * refreshes go through m_luoi, which calls tinhTongTien after each read, so the slots that read
 * the list need not update the total themselves. Payment and invoice forms open through moChungTu,
 * after which the list is read again. khoiTao has to run before the slots are used, since the
 * widget pointers are null until then.
 */
#include "hosohoadon.h"

#include "customproxymodel.h"
#include "dv_xuathoadonchophieu.h"
#include "thanhtoannhanh.h"
#include "cotluoi.h"

#include <QAction>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QSqlQueryModel>
#include <QTableView>

// The payment state is already in the statement, so the base condition is just "1", which is true
// for each row and keeps "%1" filled when there is no search text.
HoSoHoaDon::HoSoHoaDon(bool daThanhToan, QWidget *parent)
    : QWidget(parent), m_daThanhToan(daThanhToan), m_luoi(cauLenh(daThanhToan), DQWhere(QStringLiteral("1")), cotTim())
{
}

HoSoHoaDon::~HoSoHoaDon() = default;

void HoSoHoaDon::khoiTao(QLineEdit *timKiem, QTableView *view, QDoubleSpinBox *tong, QAction *thanhToan)
{
    m_timKiem = timKiem;
    m_view = view;
    m_tong = tong;
    // Has to stand between storing m_tong, which the callback writes to, and the first lietKe,
    // which already calls it.
    m_luoi.datSauKhiDoc([this] { tinhTongTien(); });
    m_luoi.lietKe(QString());
    CustomProxyModel *p = m_luoi.proxy();
    for (int c : {2, 3, 4, 5})
        p->mapAlign[c] = Qt::AlignCenter;
    p->mapAlign[6] = Qt::AlignRight | Qt::AlignVCenter;
    if (!m_daThanhToan)
        p->mapText[2] = true;
    p->mapText[3] = true;
    // Titles start at column 1, so the empty one belongs to the line's key, which is hidden next;
    // ganVao hides the invoice key in column 0.
    m_luoi.ganVao(view, {QString(), QStringLiteral("Số hóa đơn"), QStringLiteral("Số phiếu xuất HĐ"),
                         QStringLiteral("Tên khách hàng nhận"), QStringLiteral("Ngày"), QStringLiteral("Tổng tiền")});
    view->hideColumn(1);
    QHeaderView *h = view->horizontalHeader();
    for (int c : {2, 3, 5, 6})
        datCheDoCot(h, c, QHeaderView::ResizeToContents);
    datCheDoCot(h, 4, QHeaderView::Stretch);

    m_menu = new QMenu(view);
    m_menu->addAction(thanhToan);
    view->verticalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(view->verticalHeader(), &QWidget::customContextMenuRequested, this, &HoSoHoaDon::customMenuRequested);
}

QString HoSoHoaDon::cauLenh(bool daThanhToan)
{
    // One row per invoice line, with the invoice's header repeated on each. Other methods use the
    // positions: 0 is the invoice key for opening and totalling, 1 the hidden line key, 6 the
    // invoice total. A change of column order has to be followed there and in khoiTao.
    return QStringLiteral("SELECT HOA_DON_XUAT.HOADONXUATID,HOA_DON_XUAT_CHI_TIET.HOADDONXCTID,HOA_DON_XUAT.HDID,"
                          "HOA_DON_XUAT_CHI_TIET.SOPHIEU_DCXUAT,HOA_DON_XUAT.TEN,HOA_DON_XUAT.NGAY_TREN_HOA_DON,"
                          "HOA_DON_XUAT.TONG_TIEN FROM HOA_DON_XUAT_CHI_TIET LEFT JOIN HOA_DON_XUAT on "
                          "HOA_DON_XUAT.HOADONXUATID = HOA_DON_XUAT_CHI_TIET.HOADONXUATID ")
           + (daThanhToan ? QStringLiteral("where DA_THANH_TOAN = true and (%1)")
                          : QStringLiteral("where DA_THANH_TOAN = false and %1"));
}

// A search column need not be in the select list: SOPHIEUID is matched although the grid does not
// show it.
QStringList HoSoHoaDon::cotTim()
{
    return {QStringLiteral("HOA_DON_XUAT.HDID"), QStringLiteral("HOA_DON_XUAT.TEN"),
            QStringLiteral("HOA_DON_XUAT.SOPHIEUID"), QStringLiteral("HOA_DON_XUAT_CHI_TIET.SOPHIEU_DCXUAT")};
}

void HoSoHoaDon::on_lineEdit_returnPressed()
{
    m_luoi.lietKe(m_timKiem->text());
}

void HoSoHoaDon::on_search_clicked() { on_lineEdit_returnPressed(); }

void HoSoHoaDon::on_refresh_clicked()
{
    // Clearing the box afterwards does not emit returnPressed, so it causes no second read.
    m_luoi.lietKe(QString());
    m_timKiem->clear();
}

// An invoice of 500 with three lines fills three rows; counted by the key in column 0 it adds 500,
// not 1500. The spin box cuts a value to its own range, so the form's maximum has to be large
// enough for the sum.
void HoSoHoaDon::tinhTongTien()
{
    // Each invoice once, though each of its lines shows its total.
    m_tong->setValue(m_luoi.tong(6, 0));
}

void HoSoHoaDon::customMenuRequested(QPoint pos)
{
    HoSoDichVu::moMenu(m_view, m_menu, pos);
}

void HoSoHoaDon::on_actionThanh_toan_triggered()
{
    // selectedRows gives only rows selected across their columns, so a few single cells count as
    // no selection.
    if (m_view->selectionModel()->selectedRows().isEmpty()) {
        QMessageBox::warning(this, QStringLiteral("Error"), QStringLiteral("Bạn chưa chon mục để thanh toán"),
                             QMessageBox::Ok);
        return;
    }
    if (HoSoChungTu::coQuyenHoaDon(this))
        m_luoi.moChungTu(new ThanhToanNhanh(m_view->selectionModel(), m_luoi.model(), this));
}

// "Tạo mới" passes an empty id, a double-click the key of an existing invoice. The right is
// checked before the form is even built.
void HoSoHoaDon::moHoaDon(const QString &id)
{
    if (HoSoChungTu::coQuyenHoaDon(this))
        m_luoi.moChungTu(new DV_XuatHoaDonChoPhieu(id, this));
}

void HoSoHoaDon::on_toolButtonTaoPhieuBg_clicked() { moHoaDon(QString()); }

void HoSoHoaDon::on_tableViewHoSo_doubleClicked(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    // The row is mapped to the list first; there the key in column 0 can be read although the view
    // hides it.
    const int row = m_luoi.proxy()->mapToSource(index).row();
    moHoaDon(m_luoi.model()->index(row, 0).data().toString());
}
