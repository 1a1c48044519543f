/*
 * Wraps a QTableView with a filter header and a filter model, and translates every index between
 * that filter model and the caller's model. Text from the header reaches the filter model through
 * a signal; clicks from the inner table come back through veNguon, and indexes given by the caller
 * go down through tuNguon. The inner table keeps measured column widths under a key of what the
 * measure depends on, and empties them when the key or the model's contents change. Tinted headers
 * are painted by a proxy style shared per colour. Header and filter model each deal with filter
 * texts, so setModel and clearFilters address both.
 */
#include "qadvancedtableview.h"
#include "qabstractfilterproxymodel.h"
#include "tieudedong.h"
#include "tieudeloc_p.h"

#include <QApplication>
#include <QHash>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPointer>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOptionHeader>
#include <QTableView>
#include <QVBoxLayout>
#include <QVector>

namespace {

// The application's style with header sections on one background, as a style sheet's rule
// for QHeaderView::section with only a background colour has the style paint them: the
// section and its caption drawn by the style with that colour and its shades as the
// palette's button colours. One per colour, shared by every view.
class KieuTieuDeMauNen : public QProxyStyle
{
public:
    // QProxyStyle takes ownership of goc, so it must be an instance nobody else owns. With qApp as
    // parent the style outlives the views that use it and goes with the application object.
    KieuTieuDeMauNen(QStyle *goc, const QColor &mau) : QProxyStyle(goc), m_mau(mau) { setParent(qApp); }

    // Finds the style by its 8-bit RGBA value, so QColor(255, 0, 0) and QColor("red") get the same
    // object.
    static KieuTieuDeMauNen *cua(const QColor &mau)
    {
        // The guarded pointer turns null when the application object deletes the style, and the
        // next request then builds a new one instead of returning a dangling pointer.
        static QHash<QRgb, QPointer<KieuTieuDeMauNen>> daCo;
        QPointer<KieuTieuDeMauNen> &k = daCo[mau.rgba()];
        // The base is a fresh instance made by name, because the proxy will own and delete it;
        // passing QApplication::style() itself would take the running style from the application.
        if (!k)
            k = new KieuTieuDeMauNen(QStyleFactory::create(QApplication::style()->objectName()), mau);
        return k;
    }

    void drawControl(ControlElement e, const QStyleOption *o, QPainter *p, const QWidget *w) const override
    {
        if (e == CE_HeaderSection || e == CE_HeaderLabel) {
            // An option of another type casts to null and falls through to the untinted drawing
            // below.
            if (const auto *h = qstyleoption_cast<const QStyleOptionHeader *>(o)) {
                // The option is const and belongs to the caller, so the palette is changed on a
                // copy.
                QStyleOptionHeader mau(*h);
                mau.palette = toMau(h->palette);
                QProxyStyle::drawControl(e, &mau, p, w);
                return;
            }
        }
        QProxyStyle::drawControl(e, o, p, w);
    }

private:
    // The shades a style sheet derives from a solid background. The same palette object for
    // the same header palette: the style keys its drawn sections by the palette's identity.
    // Found by its colours: a style sheet hands each section a palette of its own making, equal
    // to the last one but never the same object.
    const QPalette &toMau(const QPalette &goc) const
    {
        // The cache key is the cheap test; the comparison of contents runs only when the keys
        // differ.
        for (const auto &d : qAsConst(m_daDoi))
            if (d.first.cacheKey() == goc.cacheKey() || d.first == goc)
                return d.second;
        // The seventeenth different palette empties the list of sixteen. This, like the append
        // below, can invalidate a reference returned earlier, so a caller has to copy the palette
        // at once, as drawControl does.
        if (m_daDoi.size() >= 16)
            m_daDoi.clear();
        QPalette p = goc;
        p.setBrush(QPalette::Button, m_mau);
        p.setBrush(QPalette::Window, m_mau);
        // The factors scale the colour's HSV value: a value of 200 becomes about 230 for Light,
        // 214 for Midlight, 133 for Dark and 67 for Shadow.
        p.setBrush(QPalette::Light, m_mau.lighter(115));
        p.setBrush(QPalette::Midlight, m_mau.lighter(107));
        p.setBrush(QPalette::Dark, m_mau.darker(150));
        p.setBrush(QPalette::Shadow, m_mau.darker(300));
        m_daDoi.append({goc, p});
        return m_daDoi.last().second;
    }

    QColor m_mau;
    // Pairs of a header palette and its tinted form; mutable because drawing is const.
    mutable QVector<QPair<QPalette, QPalette>> m_daDoi;
};

// The inner table. A column that fits its contents is measured again at every resize of the
// view while it opens (a stretched column beside it, the sub-window maximised ...), each time
// over the rows in sight and more up to the header's precision: the width found is kept until
// the rows, the rows in sight, a delegate or the view's look change.
class TablePhuHopCot : public QTableView
{
public:
    explicit TablePhuHopCot(QWidget *parent) : QTableView(parent) {}

    // With a null model no connection is made and sizeHintForColumn goes straight to the base
    // class.
    void setModel(QAbstractItemModel *model) override
    {
        // Only the connections made here are cut, by their handles; those QTableView made to the
        // same model are left for the base class to handle.
        for (const QMetaObject::Connection &c : qAsConst(m_noi))
            disconnect(c);
        m_noi.clear();
        xoa();
        // Before the view's own slots: a header fitting its columns as the model changes
        // finds the kept widths gone.
        if (model) {
            const auto xoaDi = [this] { xoa(); };
            // Each signal empties the widths of all columns, since a column number is the key and
            // may name another column after an insertion, removal or move.
            m_noi << connect(model, &QAbstractItemModel::dataChanged, this, xoaDi)
                  << connect(model, &QAbstractItemModel::layoutChanged, this, xoaDi)
                  << connect(model, &QAbstractItemModel::modelReset, this, xoaDi)
                  << connect(model, &QAbstractItemModel::rowsInserted, this, xoaDi)
                  << connect(model, &QAbstractItemModel::rowsRemoved, this, xoaDi)
                  << connect(model, &QAbstractItemModel::rowsMoved, this, xoaDi)
                  << connect(model, &QAbstractItemModel::columnsInserted, this, xoaDi)
                  << connect(model, &QAbstractItemModel::columnsRemoved, this, xoaDi)
                  << connect(model, &QAbstractItemModel::columnsMoved, this, xoaDi);
        }
        // Slots run in the order they were connected, so this call has to stay after the
        // connections above.
        QTableView::setModel(model);
    }

    // Builds a key of the present layout, drops the kept widths if it differs from the last one,
    // then answers from the cache or measures through the base class. Widening the view leaves the
    // key as it was and the kept width is returned; making it taller, so that the last row in
    // sight goes from 20 to 35, changes cuoi and measures again.
    int sizeHintForColumn(int column) const override
    {
        const QAbstractItemModel *m = model();
        if (!m)
            return QTableView::sizeHintForColumn(column);
        // The rows Qt measures: those in sight first, then others up to the header's precision.
        const QHeaderView *doc = verticalHeader();
        // visualIndexAt gives -1 where no row lies. The top is raised to 0, while the bottom stays
        // -1 for a hidden view or one taller than its rows, so a long table is measured again once
        // it is shown.
        const int dau = qMax(0, doc->visualIndexAt(0));
        const int cuoi = isVisible() ? doc->visualIndexAt(viewport()->height()) : -1;
        // A column without a delegate of its own is measured by the view's delegate, so that is
        // the one to remember and follow.
        QAbstractItemDelegate *uyQuyen = itemDelegateForColumn(column);
        if (!uyQuyen)
            uyQuyen = itemDelegate();
        // The values must follow the order of Khoa's fields: neighbouring ints or bools swapped by
        // mistake would still compile.
        const Khoa k{m, m->rowCount(rootIndex()), m->columnCount(rootIndex()),
                     horizontalHeader()->resizeContentsPrecision(), dau, cuoi, showGrid(), wordWrap(),
                     textElideMode(), iconSize(), doc->hiddenSectionCount(), doc->sectionsMoved(), rootIndex()};
        if (!(k == m_khoa)) {
            m_rong.clear();
            m_khoa = k;
        }
        const auto it = m_rong.constFind(column);
        // The delegate is compared per column rather than in the key, so replacing one column's
        // delegate measures only that column again.
        if (it != m_rong.cend() && it->uyQuyen == uyQuyen)
            return it->rong;
        // Has to come before the measure: a sizeHintChanged sent while measuring resets m_khoa,
        // and the width is then returned but not kept.
        theoDoi(uyQuyen);
        const int rong = QTableView::sizeHintForColumn(column);
        // The measure itself may polish the view and so change its font.
        if (k == m_khoa)
            m_rong.insert(column, {uyQuyen, rong});
        return rong;
    }

protected:
    // These events can change how wide a text is drawn without changing the key. The widths go
    // before the base class handles the event, as its handling may already ask for column widths.
    void changeEvent(QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::FontChange:
        case QEvent::StyleChange:
        case QEvent::LocaleChange:
        case QEvent::LayoutDirectionChange:
            xoa();
            break;
        default:
            break;
        }
        QTableView::changeEvent(e);
    }

private:
    // What a width depends on besides the column and its delegate. A default one has a null model
    // and so never equals a key built in sizeHintForColumn, which returns early without a model.
    struct Khoa
    {
        const QAbstractItemModel *model = nullptr;
        int dong = -1, cot = -1, moi = 0, dau = -1, cuoi = -1;
        bool luoi = false, ngat = false;
        Qt::TextElideMode cat = Qt::ElideNone;
        QSize bieuTuong;
        int an = 0;
        bool doiCho = false;
        // Persistent, so that it follows the root when the model inserts or removes rows, where a
        // plain index would go stale.
        QPersistentModelIndex goc;
        bool operator==(const Khoa &o) const
        {
            return model == o.model && dong == o.dong && cot == o.cot && moi == o.moi && dau == o.dau
                   && cuoi == o.cuoi && luoi == o.luoi
                   && ngat == o.ngat && cat == o.cat && bieuTuong == o.bieuTuong && an == o.an && doiCho == o.doiCho
                   && goc == o.goc;
        }
    };
    struct Rong
    {
        QPointer<QAbstractItemDelegate> uyQuyen;   // gone with its delegate
        int rong;
    };

    // The key is reset with the widths so that a measure still running sees that its result is out
    // of date.
    void xoa() const
    {
        m_rong.clear();
        m_khoa = Khoa();
    }

    // A delegate that says its sizes changed drops the kept widths.
    void theoDoi(QAbstractItemDelegate *d) const
    {
        if (!d)
            return;
        // Deleted delegates leave null pointers behind, which would otherwise pile up in the list.
        m_daTheoDoi.removeAll(nullptr);
        // Several columns can share one delegate; it is connected once, or each signal would clear
        // the cache several times.
        for (const QPointer<QAbstractItemDelegate> &p : qAsConst(m_daTheoDoi))
            if (p == d)
                return;
        m_daTheoDoi << d;
        // Measuring is const, but connect needs a receiver that is not. The connection ends by
        // itself when either the delegate or the table is destroyed.
        auto *self = const_cast<TablePhuHopCot *>(this);
        connect(d, &QAbstractItemDelegate::sizeHintChanged, self, [self] { self->xoa(); });
    }

    QVector<QMetaObject::Connection> m_noi;
    mutable Khoa m_khoa;
    mutable QHash<int, Rong> m_rong;
    mutable QVector<QPointer<QAbstractItemDelegate>> m_daTheoDoi;
};

} // namespace

// Members are initialised in the order the class declares them, so m_view exists when the header
// takes it as its parent.
QAdvancedTableView::QAdvancedTableView(QWidget *parent)
    : QWidget(parent), m_view(new TablePhuHopCot(this)), m_header(new TieuDeLoc(m_view)),
      m_loc(new QAbstractFilterProxyModel(this))
{
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(m_view);
    m_view->setHorizontalHeader(m_header);
    m_view->setVerticalHeader(new TieuDeDong(m_view));
    // The inner table stays on the filter model; setModel only swaps the source beneath it, so the
    // selection model created here stays in use.
    m_view->setModel(m_loc);
    setFocusProxy(m_view);

    connect(m_header, &TieuDeLoc::locThayDoi, m_loc, &QAbstractFilterProxyModel::setFilterText);
    connect(m_view->horizontalScrollBar(), &QScrollBar::valueChanged, m_header, &TieuDeLoc::datLaiViTri);
    // The inner table reports indexes of the filter model, so each signal is sent on with its
    // index translated to the caller's model.
    connect(m_view, &QAbstractItemView::clicked, this, [this](const QModelIndex &i) { emit clicked(veNguon(i)); });
    connect(m_view, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex &i) { emit doubleClicked(veNguon(i)); });
    connect(m_view, &QAbstractItemView::activated, this, [this](const QModelIndex &i) { emit activated(veNguon(i)); });
    connect(m_view, &QAbstractItemView::pressed, this, [this](const QModelIndex &i) { emit pressed(veNguon(i)); });
}

// The inner table and the filter model are children of this widget and go with it. The caller's
// model is not owned.
QAdvancedTableView::~QAdvancedTableView() = default;

// From the filter model to the caller's: with the first two rows filtered out and no sorting, view
// row 0 gives model row 2. An index of any other model gives an invalid index, since mapToSource
// accepts only its own.
QModelIndex QAdvancedTableView::veNguon(const QModelIndex &index) const
{
    return index.isValid() && index.model() == m_loc ? m_loc->mapToSource(index) : QModelIndex();
}

// The other way round. A row the filter hides has no place in the filter model and also gives an
// invalid index, which the callers must expect.
QModelIndex QAdvancedTableView::tuNguon(const QModelIndex &index) const
{
    return index.isValid() && index.model() == m_model ? m_loc->mapFromSource(index) : QModelIndex();
}

void QAdvancedTableView::setModel(QAbstractItemModel *model)
{
    // The old texts go before the new source comes in, so its rows are not tested against texts
    // meant for other columns.
    m_header->xoaLoc();
    m_loc->clearFilters();
    // Set before the source, so that code run by the filter model's reset signals already sees the
    // new model and can have its indexes translated.
    m_model = model;
    m_loc->setSourceModel(model);
}

// The pointer is guarded and gives null once the caller has deleted the model.
QAbstractItemModel *QAdvancedTableView::model() const { return m_model; }
QAbstractFilterProxyModel *QAdvancedTableView::filterProxyModel() const { return m_loc; }
QAbstractFilterProxyModel *QAdvancedTableView::getDataModel() const { return m_loc; }
QTableView *QAdvancedTableView::view() const { return m_view; }
QHeaderView *QAdvancedTableView::horizontalHeader() const { return m_header; }
QHeaderView *QAdvancedTableView::verticalHeader() const { return m_view->verticalHeader(); }
QItemSelectionModel *QAdvancedTableView::selectionModel() const { return m_view->selectionModel(); }

QModelIndex QAdvancedTableView::currentIndex() const { return veNguon(m_view->currentIndex()); }

// For a row hidden by the filter the inner table gets an invalid index and is left without a
// current cell.
void QAdvancedTableView::setCurrentIndex(const QModelIndex &index) { m_view->setCurrentIndex(tuNguon(index)); }

// The row is counted in the caller's model: if sorting puts model row 7 at view row 2, view row 2
// is selected. A hidden row leaves the selection as it was.
void QAdvancedTableView::selectRow(int row)
{
    if (!m_model)
        return;
    const QModelIndex v = tuNguon(m_model->index(row, 0));
    if (v.isValid())
        m_view->selectRow(v.row());
}

// Qt reports only rows selected across all their columns. They come in the selection's order, not
// sorted by model row.
QModelIndexList QAdvancedTableView::selectedRows(int column) const
{
    QModelIndexList ds;
    const QModelIndexList chon = m_view->selectionModel()->selectedRows(column);
    for (const QModelIndex &i : chon)
        ds << veNguon(i);
    return ds;
}

int QAdvancedTableView::rowAt(int y) const
{
    const int r = m_view->rowAt(y);
    // Any column would do to find the row; the first stands for it.
    return r < 0 ? -1 : veNguon(m_loc->index(r, 0)).row();
}

QModelIndex QAdvancedTableView::indexAt(const QPoint &pos) const { return veNguon(m_view->indexAt(pos)); }
void QAdvancedTableView::edit(const QModelIndex &index) { m_view->edit(tuNguon(index)); }
void QAdvancedTableView::scrollTo(const QModelIndex &index) { m_view->scrollTo(tuNguon(index)); }

// Column numbers pass through untranslated here and below, because the filter model decides only
// about rows and keeps the source's columns in place.
void QAdvancedTableView::hideColumn(int column) { m_view->hideColumn(column); }
void QAdvancedTableView::showColumn(int column) { m_view->showColumn(column); }
void QAdvancedTableView::setColumnHidden(int column, bool hide) { m_view->setColumnHidden(column, hide); }
bool QAdvancedTableView::isColumnHidden(int column) const { return m_view->isColumnHidden(column); }
void QAdvancedTableView::setColumnWidth(int column, int width) { m_view->setColumnWidth(column, width); }
int QAdvancedTableView::columnWidth(int column) const { return m_view->columnWidth(column); }
void QAdvancedTableView::setEditTriggers(QAbstractItemView::EditTriggers t) { m_view->setEditTriggers(t); }
QAbstractItemView::EditTriggers QAdvancedTableView::editTriggers() const { return m_view->editTriggers(); }
void QAdvancedTableView::setSelectionBehavior(QAbstractItemView::SelectionBehavior b) { m_view->setSelectionBehavior(b); }
void QAdvancedTableView::setSelectionMode(QAbstractItemView::SelectionMode m) { m_view->setSelectionMode(m); }
void QAdvancedTableView::setSortingEnabled(bool enable) { m_view->setSortingEnabled(enable); }
bool QAdvancedTableView::isSortingEnabled() const { return m_view->isSortingEnabled(); }
void QAdvancedTableView::sortByColumn(int column, Qt::SortOrder order) { m_view->sortByColumn(column, order); }
// The view does not take ownership of a delegate, so the caller keeps it alive. The delegate is
// handed indexes of the filter model, not of the caller's model.
void QAdvancedTableView::setItemDelegate(QAbstractItemDelegate *d) { m_view->setItemDelegate(d); }
void QAdvancedTableView::setItemDelegateForColumn(int column, QAbstractItemDelegate *d)
{
    m_view->setItemDelegateForColumn(column, d);
}
void QAdvancedTableView::setAlternatingRowColors(bool enable) { m_view->setAlternatingRowColors(enable); }

// The row of fields and the filtering are switched together, so no row is hidden by a text the
// user cannot see. The texts are not cleared here.
void QAdvancedTableView::setFilterVisible(bool visible)
{
    m_header->setHienLoc(visible);
    m_loc->setFilterEnabled(visible);
}

bool QAdvancedTableView::filterVisible() const { return m_header->hienLoc(); }

void QAdvancedTableView::setDefaultFilterType(int column, int type) { m_loc->setFilterType(column, type); }
int QAdvancedTableView::defaultFilterType(int column) const { return m_loc->filterType(column); }

// The text goes into the header's field, and the filter model hears of it through the locThayDoi
// connection made in the constructor. A column without a field is ignored.
void QAdvancedTableView::setFilterText(int column, const QString &text)
{
    if (QLineEdit *e = m_header->oLoc(column))
        e->setText(text);
}

QString QAdvancedTableView::filterText(int column) const { return m_loc->filterText(column); }

void QAdvancedTableView::clearFilters()
{
    m_header->xoaLoc();
    m_loc->clearFilters();
}

QLineEdit *QAdvancedTableView::filterEditor(int column) const { return m_header->oLoc(column); }

void QAdvancedTableView::setMauTieuDe(const QColor &mau)
{
    if (mau == m_mauTieuDe)
        return;
    m_mauTieuDe = mau;
    QStyle *kieu = mau.isValid() ? KieuTieuDeMauNen::cua(mau) : nullptr;
    // QWidget::setStyle takes no ownership, which lets both headers and other views share one
    // object. A null style gives the headers the application's style again.
    m_header->setStyle(kieu);
    m_view->verticalHeader()->setStyle(kieu);
}
