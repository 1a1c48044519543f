#include "luoidanhmuc.h"

#include "baoloi.h"
#include "giaodich.h"
#include "sqlrelationaltablemodel.h"

#include <QAbstractProxyModel>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMenu>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QSqlTableModel>
#include <QStyledItemDelegate>
#include <QTableView>

struct AnhChupLuoi::TheoDoi
{
    bool daDocLai = false;
    QMetaObject::Connection ketNoi;
    ~TheoDoi() { QObject::disconnect(ketNoi); }
};

namespace {

// QSqlTableModel::index() checks the row against rowCount(), which walks the whole edit cache
// under manual submit: a cell at a time over a grid of new rows costs rows x columns x rows.
// The snapshot knows its bounds and makes the same indexes directly.
struct TaoChiSoLuoi : QSqlTableModel
{
    using Tao = QModelIndex (QAbstractItemModel::*)(int, int, void *) const;
    static Tao tao() { return static_cast<Tao>(&TaoChiSoLuoi::createIndex); }
};

} // namespace

AnhChupLuoi::AnhChupLuoi(QSqlTableModel *model)
    : m_model(model), m_loc(model->filter()), m_theoDoi(std::make_shared<TheoDoi>())
{
    TheoDoi *t = m_theoDoi.get();
    t->ketNoi = QObject::connect(model, &QAbstractItemModel::modelReset, [t] { t->daDocLai = true; });
    const int soDong = model->rowCount();
    const int soCot = model->columnCount();
    const TaoChiSoLuoi::Tao taoChiSo = TaoChiSoLuoi::tao();
    m_soDongCu = soDong;
    for (int r = 0; r < soDong; ++r) {
        const QString dau = model->headerData(r, Qt::Vertical, Qt::DisplayRole).toString();
        Dong d;
        d.dong = r;
        if (laDongMoi(model, r))
            d.kieu = Dong::Them;
        else if (dau == QLatin1String("!"))
            d.kieu = Dong::Xoa;
        else
            d.kieu = Dong::Sua;
        for (int c = 0; c < soCot && d.kieu != Dong::Xoa; ++c) {
            const QModelIndex i = (model->*taoChiSo)(r, c, nullptr);
            if (!model->isDirty(i))
                continue;
            d.cot << c;
            d.giaTri << model->data(i, Qt::EditRole);
        }
        if (d.kieu == Dong::Xoa || !d.cot.isEmpty())
            m_dong << d;
        if (d.kieu == Dong::Them)
            --m_soDongCu;
        else if (d.kieu == Dong::Xoa || !d.cot.isEmpty())
            m_suaDongCu = true;
    }
}

void AnhChupLuoi::khoiPhuc()
{
    // revertAll() drops the new rows; the rows of the last select() stay, and so do the grid's
    // columns when the server is gone. It cannot unmark a written edit or removal of a stored
    // row, nor undo a re-read inside the failed transaction: then the model is read again, and
    // only under the filter it had at the snapshot, which keeps it to its own document.
    m_model->revertAll();
    if (m_theoDoi->daDocLai || m_suaDongCu || m_model->rowCount() != m_soDongCu || m_model->filter() != m_loc) {
        if (m_model->filter() != m_loc)
            m_model->setFilter(m_loc);
        m_model->select();
    }
    m_theoDoi->daDocLai = false;
    // New rows first, in their places, so every row is back where it stood; a model that
    // writes on row change takes one new row only while nothing else is pending.
    for (const Dong &d : qAsConst(m_dong)) {
        if (d.kieu != Dong::Them)
            continue;
        m_model->insertRows(d.dong, 1);
        for (int k = 0; k < d.cot.size(); ++k)
            m_model->setData(m_model->index(d.dong, d.cot.at(k)), d.giaTri.at(k), Qt::EditRole);
    }
    for (const Dong &d : qAsConst(m_dong)) {
        if (d.kieu == Dong::Sua) {
            for (int k = 0; k < d.cot.size(); ++k)
                m_model->setData(m_model->index(d.dong, d.cot.at(k)), d.giaTri.at(k), Qt::EditRole);
        }
    }
    for (const Dong &d : qAsConst(m_dong)) {
        if (d.kieu == Dong::Xoa)
            m_model->removeRows(d.dong, 1);
    }
}

bool luuLuoi(const QList<QSqlTableModel *> &models, QString *loi, const GhiTruocLuoi &truoc)
{
    QList<AnhChupLuoi> anh;
    for (QSqlTableModel *m : models) {
        ghiVanBanDungHop(m);
        anh << AnhChupLuoi(m);
    }
    auto that = [&](const QString &text) {
        for (AnhChupLuoi &a : anh)
            a.khoiPhuc();
        if (loi)
            *loi = text;
        return false;
    };
    GiaoDich gd(models.isEmpty() ? QSqlDatabase::database() : models.first()->database());
    if (!gd.moDau())
        return that(gd.loi());
    QString loiTruoc;
    if (truoc && !truoc(&loiTruoc)) {
        gd.huy();
        return that(loiTruoc);
    }
    for (QSqlTableModel *m : models) {
        if (!m->submitAll()) {
            const QString text = loiCsdl(m->lastError());
            gd.huy();
            return that(text);
        }
    }
    if (!gd.xacNhan())
        return that(gd.loi());
    return true;
}

bool luuLuoiHoacBaoLoi(QWidget *parent, const QList<QSqlTableModel *> &models)
{
    QString loi;
    if (luuLuoi(models, &loi))
        return true;
    return baoLoi(parent, QStringLiteral("Lỗi"), QStringLiteral("Không lưu được ") + loi);
}

void hienMenuDong(QTableView *view, QMenu *menu, const QPoint &pos)
{
    menu->popup(view->viewport()->mapToGlobal(pos));
    const QModelIndex i = view->indexAt(pos);
    // A read-only row (a marked line) becomes current too: the action decides what it may do.
    if (i.isValid() && view->selectionModel())
        view->selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect);
    else
        view->setCurrentIndex(QModelIndex());
}

int chonDongMenu(QTableView *view, const QPoint &pos)
{
    const int row = view->rowAt(pos.y());
    QItemSelectionModel *chon = view->selectionModel();
    if (row < 0 || !chon)
        return -1;
    // The column the user was in, else the first one shown.
    int cot = view->currentIndex().isValid() ? view->currentIndex().column() : -1;
    if (cot < 0 || view->isColumnHidden(cot))
        cot = view->horizontalHeader()->logicalIndexAt(0);
    const QModelIndex o = view->model()->index(row, qMax(cot, 0));
    if (chon->isRowSelected(row, QModelIndex()))
        chon->setCurrentIndex(o, QItemSelectionModel::NoUpdate);
    else
        chon->setCurrentIndex(o, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    return row;
}

int dongHienTai(const QTableView *view)
{
    QModelIndex i = view->currentIndex();
    if (!i.isValid())
        return -1;
    for (auto *p = qobject_cast<const QAbstractProxyModel *>(i.model()); p;
         p = qobject_cast<const QAbstractProxyModel *>(i.model()))
        i = p->mapToSource(i);
    return i.row();
}

bool laDongMoi(const QSqlTableModel *model, int row)
{
    // QSqlTableModel marks an inserted row "*" in its row header.
    return model->headerData(row, Qt::Vertical, Qt::DisplayRole).toString() == QLatin1String("*");
}

bool coMaTrongDongMoi(const QSqlTableModel *model, int column)
{
    for (int r = 0; r < model->rowCount(); ++r)
        if (laDongMoi(model, r) && model->index(r, column).data(Qt::EditRole).toString().trimmed().isEmpty())
            return true;
    return false;
}

const QString CHU_MA_TRONG = QStringLiteral("Xin hãy điền mã cho dòng mới");

bool kiemTraMaDongMoi(QWidget *parent, const QSqlTableModel *model, int column)
{
    if (coMaTrongDongMoi(model, column))
        return baoLoi(parent, QStringLiteral("Thiếu thông tin"), CHU_MA_TRONG);
    return true;
}

namespace {
// Opens no editor: the cells of its column are shown, never edited.
class KhongSua : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget *createEditor(QWidget *, const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        return nullptr;
    }
};
// Opens an editor on the rows not yet stored only.
class ChiSuaDongMoi : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const auto *m = qobject_cast<const QSqlTableModel *>(index.model());
        if (!m || !laDongMoi(m, index.row()))
            return nullptr;
        return QStyledItemDelegate::createEditor(parent, option, index);
    }
};
} // namespace

void khoaMaDaLuu(QTableView *view, int column)
{
    view->setItemDelegateForColumn(column, new ChiSuaDongMoi(view));
}

void khoaCotMa(QTableView *view, int column)
{
    view->setItemDelegateForColumn(column, new KhongSua(view));
}

void anCotTuDanh(QTableView *view)
{
    const QAbstractItemModel *m = view->model();
    while (const auto *p = qobject_cast<const QAbstractProxyModel *>(m))
        m = p->sourceModel();
    const auto *bang = qobject_cast<const QSqlQueryModel *>(m);
    if (!bang)
        return;
    const QSqlRecord r = bang->record();
    for (int c = 0; c < r.count(); ++c)
        if (r.field(c).isAutoValue())
            view->hideColumn(c);
}
