/*
 * Keeps column 0 in sight by laying a second table view, a child of the table, over its left edge.
 * Both views read one model and share its selection model, and their vertical scroll bars drive
 * each other so that rows stay level. The overlay hides the other columns and is placed again when
 * the table is resized, column 0 changes width or a model is set.
 */
#include "nhanvientablefreeze.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QScrollBar>

NhanVienTableFreeze::NhanVienTableFreeze(QWidget *parent) : QTableView(parent), frozenView(new QTableView(this))
{
    prepareFrozenView();
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, &NhanVienTableFreeze::updateSectionWidth);
    connect(verticalHeader(), &QHeaderView::sectionResized, this, &NhanVienTableFreeze::updateSectionHeight);
    // This connection and the next form a loop that ends by itself: setValue with the value a bar
    // already holds emits no valueChanged.
    connect(frozenView->verticalScrollBar(), &QAbstractSlider::valueChanged, verticalScrollBar(),
            &QAbstractSlider::setValue);
    connect(verticalScrollBar(), &QAbstractSlider::valueChanged, frozenView->verticalScrollBar(),
            &QAbstractSlider::setValue);
}

NhanVienTableFreeze::~NhanVienTableFreeze() = default;

void NhanVienTableFreeze::prepareFrozenView()
{
    frozenView->setModel(model());
    frozenView->setFocusPolicy(Qt::NoFocus);
    frozenView->verticalHeader()->hide();
    frozenView->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The overlay is a sibling of the viewport, so the stacking order decides which of them shows
    // over column 0.
    viewport()->stackUnder(frozenView);
    frozenView->setStyleSheet(
        QStringLiteral("QTableView { border: none;background-color: #8EDE21;selection-background-color: #999}"));
    if (selectionModel())
        frozenView->setSelectionModel(selectionModel());
    chiCotDau();
    frozenView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    frozenView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    frozenView->show();
    placeFrozenView();
    setHorizontalScrollMode(ScrollPerPixel);
    setVerticalScrollMode(ScrollPerPixel);
    frozenView->setVerticalScrollMode(ScrollPerPixel);
}

void NhanVienTableFreeze::chiCotDau()
{
    QAbstractItemModel *m = model();
    if (!m)
        return;
    // Needs the model already set on the overlay, since only then does its header have sections to
    // hide.
    for (int c = 1; c < m->columnCount(); ++c)
        frozenView->setColumnHidden(c, true);
    frozenView->setColumnWidth(0, columnWidth(0));
}

void NhanVienTableFreeze::setModel(QAbstractItemModel *m)
{
    QTableView::setModel(m);
    frozenView->setModel(m);
    // QTableView::setModel gives the overlay a selection model of its own; this puts the shared
    // one back.
    frozenView->setSelectionModel(selectionModel());
    chiCotDau();
    placeFrozenView();
}

void NhanVienTableFreeze::setSelectionModel(QItemSelectionModel *s)
{
    QTableView::setSelectionModel(s);
    // QTableView::setModel() comes here before the frozen view has the new model.
    if (s && s->model() == frozenView->model())
        frozenView->setSelectionModel(s);
}

void NhanVienTableFreeze::updateSectionWidth(int logicalIndex, int, int newSize)
{
    if (logicalIndex != 0)
        return;
    frozenView->setColumnWidth(0, newSize);
    placeFrozenView();
}

void NhanVienTableFreeze::updateSectionHeight(int logicalIndex, int, int newSize)
{
    frozenView->setRowHeight(logicalIndex, newSize);
}

void NhanVienTableFreeze::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    placeFrozenView();
}

QModelIndex NhanVienTableFreeze::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex current = QTableView::moveCursor(cursorAction, modifiers);
    const int rong = frozenView->columnWidth(0);
    // With an 80 pixel overlay and the target cell at x = 30, the bar moves by 30 - 80 = -50 and
    // the cell lands at x = 80, just clear of the overlay. This relies on ScrollPerPixel, which
    // makes bar units pixels.
    if (cursorAction == MoveLeft && current.column() > 0 && visualRect(current).topLeft().x() < rong) {
        const int moi = horizontalScrollBar()->value() + visualRect(current).topLeft().x() - rong;
        horizontalScrollBar()->setValue(moi);
    }
    return current;
}

void NhanVienTableFreeze::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    if (index.column() > 0)
        QTableView::scrollTo(index, hint);
}

void NhanVienTableFreeze::placeFrozenView()
{
    // Starts at the frame's top, so the overlay's own header covers the table's header for column
    // 0; hence the header height is added.
    frozenView->setGeometry(verticalHeader()->width() + frameWidth(), frameWidth(), columnWidth(0),
                            viewport()->height() + horizontalHeader()->height());
}
