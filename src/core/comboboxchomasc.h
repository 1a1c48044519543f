/*
 * Declares a styled item delegate that takes over both the painting of a cell and its whole
 * editing cycle: the view has it create an editor, place it over the cell, fill it from the model
 * and write the choice back on commit.
 */
#ifndef COMBOBOXCHOMASC_H
#define COMBOBOXCHOMASC_H

#include <QStyledItemDelegate>

// The labour price basis of a repair code: "Giá vốn" 0, "Giá bán" 1, "Giá QEL" 2.
class ComboboxChoMaSc : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit ComboboxChoMaSc(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;
};

#endif
