/*
 * Configures the general catalogue dialog for body parts and adds a double-click that opens the
 * specifications of the chosen part. The base class supplies the grid and the model; this class
 * adds only settings and one slot.
 */
#include "kd_chitietthung.h"

#include "chitietthung.h"
#include "kd_quycach.h"
#include "kd_quydinhquycach.h"
#include "chuoitab.h"

#include <QAbstractProxyModel>
#include <QSqlTableModel>
#include <QTableView>

namespace {
CauHinhDanhMuc cauHinhChiTietThung()
{
    CauHinhDanhMuc c = cauHinhDanhMucThung(QStringLiteral("Danh mục chi tiết thùng"), {723, 332}, QStringLiteral("CT"));
    c.tieuDeCot = {{0, QStringLiteral("Mã")}, {1, QStringLiteral("Quy cách")}, {2, QStringLiteral("Tên chi tiết")}};
    c.cotAn = {1};   // the default specification
    return c;
}
} // namespace

KD_ChiTietThung::KD_ChiTietThung(QWidget *parent) : DanhMucDialog(cauHinhChiTietThung(), new ChiTietThung, parent)
{
    // The base dialog is built before this class's slots exist: connect the grid here.
    auto *view = findChild<QTableView *>(QStringLiteral("tableView"));
    connect(view, &QTableView::doubleClicked, this, &KD_ChiTietThung::on_tableView_doubleClicked);
    ChuoiTab::chonBangPhim(view);
}

void KD_ChiTietThung::on_tableView_doubleClicked(const QModelIndex &index)
{
    QModelIndex i = index;
    // The view may be sorted or filtered, so its row 0 can be source row 4; the code must be read
    // from the source row.
    if (auto *p = qobject_cast<const QAbstractProxyModel *>(i.model()))
        i = p->mapToSource(i);
    const QString ma = model()->data(model()->index(i.row(), 0)).toString();
    auto *d = new KD_QuyDinhQuyCach(ma, this);
    // The dialog deletes itself when it closes, so d must not be used after exec().
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->exec();
}
