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

namespace {

// The application's style with header sections on one background, as a style sheet's rule
// for QHeaderView::section with only a background colour has the style paint them: the
// section and its caption drawn by the style with that colour and its shades as the
// palette's button colours. One per colour, shared by every view.
class KieuTieuDeMauNen : public QProxyStyle
{
public:
    KieuTieuDeMauNen(QStyle *goc, const QColor &mau) : QProxyStyle(goc), m_mau(mau) { setParent(qApp); }

    static KieuTieuDeMauNen *cua(const QColor &mau)
    {
        static QHash<QRgb, QPointer<KieuTieuDeMauNen>> daCo;
        QPointer<KieuTieuDeMauNen> &k = daCo[mau.rgba()];
        if (!k)
            k = new KieuTieuDeMauNen(QStyleFactory::create(QApplication::style()->objectName()), mau);
        return k;
    }

    void drawControl(ControlElement e, const QStyleOption *o, QPainter *p, const QWidget *w) const override
    {
        if (e == CE_HeaderSection || e == CE_HeaderLabel) {
            if (const auto *h = qstyleoption_cast<const QStyleOptionHeader *>(o)) {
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
    const QPalette &toMau(const QPalette &goc) const
    {
        const auto it = m_daDoi.constFind(goc.cacheKey());
        if (it != m_daDoi.constEnd())
            return *it;
        if (m_daDoi.size() >= 16)
            m_daDoi.clear();
        QPalette p = goc;
        p.setBrush(QPalette::Button, m_mau);
        p.setBrush(QPalette::Window, m_mau);
        p.setBrush(QPalette::Light, m_mau.lighter(115));
        p.setBrush(QPalette::Midlight, m_mau.lighter(107));
        p.setBrush(QPalette::Dark, m_mau.darker(150));
        p.setBrush(QPalette::Shadow, m_mau.darker(300));
        return *m_daDoi.insert(goc.cacheKey(), p);
    }

    QColor m_mau;
    mutable QHash<qint64, QPalette> m_daDoi;
};

} // namespace

QAdvancedTableView::QAdvancedTableView(QWidget *parent)
    : QWidget(parent), m_view(new QTableView(this)), m_header(new TieuDeLoc), m_loc(new QAbstractFilterProxyModel(this))
{
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(m_view);
    m_view->setHorizontalHeader(m_header);
    m_view->setVerticalHeader(new TieuDeDong);
    m_view->setModel(m_loc);
    setFocusProxy(m_view);

    connect(m_header, &TieuDeLoc::locThayDoi, m_loc, &QAbstractFilterProxyModel::setFilterText);
    connect(m_view->horizontalScrollBar(), &QScrollBar::valueChanged, m_header, &TieuDeLoc::datLaiViTri);
    connect(m_view, &QAbstractItemView::clicked, this, [this](const QModelIndex &i) { emit clicked(veNguon(i)); });
    connect(m_view, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex &i) { emit doubleClicked(veNguon(i)); });
    connect(m_view, &QAbstractItemView::activated, this, [this](const QModelIndex &i) { emit activated(veNguon(i)); });
    connect(m_view, &QAbstractItemView::pressed, this, [this](const QModelIndex &i) { emit pressed(veNguon(i)); });
}

QAdvancedTableView::~QAdvancedTableView() = default;

QModelIndex QAdvancedTableView::veNguon(const QModelIndex &index) const
{
    return index.isValid() && index.model() == m_loc ? m_loc->mapToSource(index) : QModelIndex();
}

QModelIndex QAdvancedTableView::tuNguon(const QModelIndex &index) const
{
    return index.isValid() && index.model() == m_model ? m_loc->mapFromSource(index) : QModelIndex();
}

void QAdvancedTableView::setModel(QAbstractItemModel *model)
{
    m_header->xoaLoc();
    m_loc->clearFilters();
    m_model = model;
    m_loc->setSourceModel(model);
}

QAbstractItemModel *QAdvancedTableView::model() const { return m_model; }
QAbstractFilterProxyModel *QAdvancedTableView::filterProxyModel() const { return m_loc; }
QAbstractFilterProxyModel *QAdvancedTableView::getDataModel() const { return m_loc; }
QTableView *QAdvancedTableView::view() const { return m_view; }
QHeaderView *QAdvancedTableView::horizontalHeader() const { return m_header; }
QHeaderView *QAdvancedTableView::verticalHeader() const { return m_view->verticalHeader(); }
QItemSelectionModel *QAdvancedTableView::selectionModel() const { return m_view->selectionModel(); }

QModelIndex QAdvancedTableView::currentIndex() const { return veNguon(m_view->currentIndex()); }

void QAdvancedTableView::setCurrentIndex(const QModelIndex &index) { m_view->setCurrentIndex(tuNguon(index)); }

void QAdvancedTableView::selectRow(int row)
{
    if (!m_model)
        return;
    const QModelIndex v = tuNguon(m_model->index(row, 0));
    if (v.isValid())
        m_view->selectRow(v.row());
}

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
    return r < 0 ? -1 : veNguon(m_loc->index(r, 0)).row();
}

QModelIndex QAdvancedTableView::indexAt(const QPoint &pos) const { return veNguon(m_view->indexAt(pos)); }
void QAdvancedTableView::edit(const QModelIndex &index) { m_view->edit(tuNguon(index)); }
void QAdvancedTableView::scrollTo(const QModelIndex &index) { m_view->scrollTo(tuNguon(index)); }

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
void QAdvancedTableView::setItemDelegate(QAbstractItemDelegate *d) { m_view->setItemDelegate(d); }
void QAdvancedTableView::setItemDelegateForColumn(int column, QAbstractItemDelegate *d)
{
    m_view->setItemDelegateForColumn(column, d);
}
void QAdvancedTableView::setAlternatingRowColors(bool enable) { m_view->setAlternatingRowColors(enable); }

void QAdvancedTableView::setFilterVisible(bool visible)
{
    m_header->setHienLoc(visible);
    m_loc->setFilterEnabled(visible);
}

bool QAdvancedTableView::filterVisible() const { return m_header->hienLoc(); }

void QAdvancedTableView::setDefaultFilterType(int column, int type) { m_loc->setFilterType(column, type); }
int QAdvancedTableView::defaultFilterType(int column) const { return m_loc->filterType(column); }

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
    m_header->setStyle(kieu);
    m_view->verticalHeader()->setStyle(kieu);
}
