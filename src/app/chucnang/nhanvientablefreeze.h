#ifndef NHANVIENTABLEFREEZE_H
#define NHANVIENTABLEFREEZE_H

#include <QTableView>

// A table view whose first column stays in place while the others scroll horizontally.
class NhanVienTableFreeze : public QTableView
{
    Q_OBJECT
public:
    explicit NhanVienTableFreeze(QWidget *parent = nullptr);
    ~NhanVienTableFreeze() override;

    // The frozen column follows a model or selection model set after construction.
    void setModel(QAbstractItemModel *model) override;
    void setSelectionModel(QItemSelectionModel *selectionModel) override;
    QTableView *frozen() const { return frozenView; }
    // A cell of column 0 is always in sight and scrolls nothing.
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;

private slots:
    void updateSectionWidth(int logicalIndex, int oldSize, int newSize);
    void updateSectionHeight(int logicalIndex, int oldSize, int newSize);

private:
    void prepareFrozenView();
    void placeFrozenView();
    // Column 0 alone, as wide as the table's.
    void chiCotDau();

    QTableView *frozenView;
};

#endif
