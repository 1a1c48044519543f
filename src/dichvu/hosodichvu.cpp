/*
 * Shows a document register's list in a grid: the list model feeds a proxy that holds each
 * column's alignment and text setting, and the view shows the proxy. ganVao joins the three, and
 * canPhieu gives the proxy its settings for the slip lists. An index from the view belongs to the
 * proxy, so dongNguon and oNguon translate it before the list is read. huyHoanTat finds a slip's
 * key that way, changes the slip through its own record class and then reads the list again.
 */
#include "hosodichvu.h"

#include "baoloi.h"

#include "common.h"
#include "constants.h"
#include "customproxymodel.h"
#include "luoidanhmuc.h"
#include "phieubanvt.h"
#include "phieusc.h"
#include "cotluoi.h"
#include "tieudedong.h"

#include <QHeaderView>
#include <QDateTime>
#include <QEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSqlQueryModel>
#include <QTableView>

HoSoDichVu::HoSoDichVu(const QString &mau, const DQWhere &coSo, const QStringList &cotTim)
    : HoSoChungTu(mau, coSo, cotTim), m_proxy(new CustomProxyModel(nullptr))
{
    m_proxy->setSourceModel(model());
}

HoSoDichVu::~HoSoDichVu()
{
    // m_view is a QPointer, so it is null here when the form has already destroyed the view, and
    // deleting null does nothing.
    delete m_view;
    delete m_proxy;
}

void HoSoDichVu::ganVao(QTableView *view, const QStringList &tieuDe, bool toMau)
{
    datTieuDe(tieuDe);
    m_view = view;
    // Before the register connects to its headers.
    datTieuDeDanhSach(view);
    view->setModel(m_proxy);
    view->hideColumn(0);
    if (toMau)
        view->horizontalHeader()->setStyleSheet(QStringLiteral("QHeaderView::section { background-color:#b3b3ff }"));
}

void HoSoDichVu::coCot(QTableView *view, int cotGian)
{
    QHeaderView *h = view->horizontalHeader();
    // Starts at 1 because column 0 is the hidden key. The header has no sections until a model is
    // set, so this has to follow ganVao to have an effect.
    for (int c = 1; c < h->count(); ++c)
        datCheDoCot(h, c, c == cotGian ? QHeaderView::Stretch : QHeaderView::ResizeToContents);
}

QStringList HoSoDichVu::tieuDePhieu(bool laBan)
{
    QStringList t{QStringLiteral("Số phiếu"), QStringLiteral("Biển số")};
    if (laBan)
        t << QStringLiteral("Ngày báo giá");
    else
        t << QStringLiteral("Ngày giờ nhận") << QStringLiteral("Ngày giờ giao");
    return t << QStringLiteral("Tên khách hàng") << QStringLiteral("Loại công việc") << QStringLiteral("Cố vấn")
             << QStringLiteral("Tổng tiền");
}

// The numbers follow tieuDePhieu, shifted by the hidden key at 0. A parts sale has one date and
// seven titles, so its adviser is column 6 and its total 7; a repair order has two dates, which
// moves them to 7 and 8. Customer name and job type are left out of the centred columns.
void HoSoDichVu::canPhieu(bool laBan)
{
    const QList<int> giua = laBan ? QList<int>{1, 2, 3, 6} : QList<int>{1, 2, 3, 4, 7};
    for (int c : giua)
        m_proxy->mapAlign[c] = Qt::AlignCenter;
    m_proxy->mapAlign[laBan ? 7 : 8] = Qt::AlignRight | Qt::AlignVCenter;
    m_proxy->mapText[2] = true;
}

void HoSoDichVu::moMenu(QTableView *view, QMenu *menu, const QPoint &pos)
{
    // popup returns at once, so the row is made current while the menu is still open, before an
    // entry is chosen.
    menu->popup(view->viewport()->mapToGlobal(pos));
    chonDongMenu(view, pos);
}

int HoSoDichVu::dongNguon(const QModelIndex &viewIndex) const
{
    return m_proxy->mapToSource(viewIndex).row();
}

QVariant HoSoDichVu::oNguon(const QModelIndex &viewIndex, int cot) const
{
    return model()->index(dongNguon(viewIndex), cot).data();
}

void HoSoDichVu::huyHoanTat(const QModelIndex &viewIndex, bool laBan)
{
    // Leaving here, or for want of the right below, comes before the question, and the list is
    // then not read again.
    if (!viewIndex.isValid())
        return;
    // "Quản lý phiếu hoàn tất" is an admin entry.
    if (!Common::kiemTraQuyen(QUYEN_001, QStringLiteral("quản trị dịch vụ"), nullptr))
        return;
    QMessageBox hoi(QMessageBox::Warning, QStringLiteral("Hủy trạng thái hoàn thành"),
                    QStringLiteral("Bạn có muốn hủy hoàn thành phiếu %1 không? ").arg(oNguon(viewIndex, 1).toString()),
                    QMessageBox::NoButton, nullptr);
    // The slip number comes from the data; as plain text, characters such as "<" in it are shown
    // and not taken for markup.
    hoi.setTextFormat(Qt::PlainText);
    QPushButton *co = hoi.addButton(QObject::tr("Yes"), QMessageBox::YesRole);
    hoi.addButton(QObject::tr("No"), QMessageBox::NoRole);
    hoi.exec();
    // Closing the box with Esc does not count as "Yes", so the slip stays as it is.
    if (hoi.clickedButton() == co) {
        const QString id = oNguon(viewIndex, 0).toString();
        QString loi;
        if (laBan) {
            PhieuBanVT pb;
            pb.PHIEUBANVTID.set(id);
            if (!pb.setHoanTat(false, false))
                loi = pb.thongBaoLoi;
        } else {
            PhieuSC sc;
            if (!sc.setHoanTat(id, false, false, QDateTime()))
                loi = sc.thongBaoLoi;
        }
        // Said before the list is read again, which then shows what is stored.
        if (!loi.isEmpty())
            hopChu(nullptr, QMessageBox::Warning, QStringLiteral("Hủy trạng thái hoàn thành"),
                   chuLoi(QStringLiteral("Không thể hủy hoàn thành phiếu %1").arg(oNguon(viewIndex, 1).toString()), loi));
    }
    // viewIndex refers to the rows as they were before this read, so every use of it has to come
    // earlier.
    chayLai();
}
