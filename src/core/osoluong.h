#ifndef OSOLUONG_H
#define OSOLUONG_H

#include <QStyledItemDelegate>

class QAbstractItemView;

// The editor of a line grid's quantity column. What is typed is read as DocSo reads a
// quantity: "1,5" and "1.5" are one and a half, "1,300" could be 1.3 or 1300 and is refused,
// and so is a value with more decimals than the grid shows. A refusal says why, naming the
// line, and the cell keeps its value.
class OSoLuong : public QStyledItemDelegate
{
public:
    // Decimals a quantity keeps: those the grids show.
    static constexpr int kSoLe = 2;

    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    // Measured as the view's other cells, by the delegate that keeps a fitted grid's sizes.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // Text read as the editor reads it; false with why in *loi.
    static bool doc(const QString &text, double *so, QString *loi);
};

// Column cot of v takes quantities through OSoLuong.
void datCotSoLuong(QAbstractItemView *v, int cot);

#endif
