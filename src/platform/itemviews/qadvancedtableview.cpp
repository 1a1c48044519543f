#include "qadvancedtableview.h"
#include "qabstractfilterproxymodel.h"
#include "tieudeloc_p.h"

#include <QItemSelectionModel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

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
void QAdvancedTableView::resizeColumnsToContents() { m_view->resizeColumnsToContents(); }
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
