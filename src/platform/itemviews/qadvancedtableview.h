#ifndef QADVANCEDTABLEVIEW_H
#define QADVANCEDTABLEVIEW_H

#include <QAbstractItemView>
#include <QColor>
#include <QModelIndexList>
#include <QPointer>
#include <QWidget>

class QAbstractFilterProxyModel;
class QHeaderView;
class QItemSelectionModel;
class QLineEdit;
class QTableView;
class TieuDeLoc;

// A table view with a filter row under its header: one text field per column, each keeping
// the rows whose cell holds the text (ignoring case, diacritics significant). Between the
// model it is given and the inner table sits one filter model (filterProxyModel() and
// getDataModel()) that also sorts and formats.
//
// Every index this view takes or gives (currentIndex, selectRow, rowAt, the signals ...)
// belongs to the model given to setModel, whatever the filter hides or the sort moves.
class QAdvancedTableView : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor mauTieuDe READ mauTieuDe WRITE setMauTieuDe)
public:
    explicit QAdvancedTableView(QWidget *parent = nullptr);
    ~QAdvancedTableView() override;

    // Clears the filter texts; the filter types stay.
    void setModel(QAbstractItemModel *model);
    QAbstractItemModel *model() const;
    QAbstractFilterProxyModel *filterProxyModel() const;
    QAbstractFilterProxyModel *getDataModel() const;

    QTableView *view() const;
    QHeaderView *horizontalHeader() const;
    QHeaderView *verticalHeader() const;
    // The inner view's selection, over the filter model; selectedRows() gives model rows.
    QItemSelectionModel *selectionModel() const;

    QModelIndex currentIndex() const;
    void setCurrentIndex(const QModelIndex &index);
    void selectRow(int row);
    QModelIndexList selectedRows(int column = 0) const;
    // The row or cell under a point of the table's viewport (or the row header's y);
    // -1 or an invalid index over no row.
    int rowAt(int y) const;
    QModelIndex indexAt(const QPoint &pos) const;
    void edit(const QModelIndex &index);
    void scrollTo(const QModelIndex &index);

    void hideColumn(int column);
    void showColumn(int column);
    void setColumnHidden(int column, bool hide);
    bool isColumnHidden(int column) const;
    void setColumnWidth(int column, int width);
    int columnWidth(int column) const;
    void setEditTriggers(QAbstractItemView::EditTriggers triggers);
    QAbstractItemView::EditTriggers editTriggers() const;
    void setSelectionBehavior(QAbstractItemView::SelectionBehavior behavior);
    void setSelectionMode(QAbstractItemView::SelectionMode mode);
    void setSortingEnabled(bool enable);
    bool isSortingEnabled() const;
    void sortByColumn(int column, Qt::SortOrder order);
    void setItemDelegate(QAbstractItemDelegate *delegate);
    void setItemDelegateForColumn(int column, QAbstractItemDelegate *delegate);
    void setAlternatingRowColors(bool enable);

    // The sections of both headers on this background, drawn as the style sheet
    // "QHeaderView::section { background-color: ... }" on the view draws them, without putting
    // the view's widgets under a style sheet. An invalid colour gives the plain sections back.
    void setMauTieuDe(const QColor &mau);
    QColor mauTieuDe() const { return m_mauTieuDe; }

    // The filter row; while hidden no row is filtered out.
    void setFilterVisible(bool visible);
    bool filterVisible() const;
    // How the column's filter text is tested, a Qt::MatchFlags value (1 contains, the
    // default; 4 a regular expression ...).
    void setDefaultFilterType(int column, int type);
    int defaultFilterType(int column) const;
    void setFilterText(int column, const QString &text);
    QString filterText(int column) const;
    void clearFilters();
    // The filter field of a column (for styling and tests); null for a column the model lacks.
    QLineEdit *filterEditor(int column) const;

signals:
    void clicked(const QModelIndex &index);
    void doubleClicked(const QModelIndex &index);
    void activated(const QModelIndex &index);
    void pressed(const QModelIndex &index);

private:
    QModelIndex veNguon(const QModelIndex &index) const;
    QModelIndex tuNguon(const QModelIndex &index) const;

    QTableView *m_view;
    TieuDeLoc *m_header;
    QAbstractFilterProxyModel *m_loc;
    QPointer<QAbstractItemModel> m_model;
    QColor m_mauTieuDe;
};

#endif
