/*
 * Edits a cell through a combo box with three fixed choices and stores the pick under two roles,
 * the entry's index for editing and its text for display. Painting is handed to ComboboxDelegate.
 */
#include "comboboxchomasc.h"

#include "comboboxdelegate.h"

#include <QComboBox>

ComboboxChoMaSc::ComboboxChoMaSc(QObject *parent) : QStyledItemDelegate(parent) {}

void ComboboxChoMaSc::paint(QPainter *painter, const QStyleOptionViewItem &option,
                            const QModelIndex &index) const
{
    ComboboxDelegate::veOThuong(painter, option, index);
}

QWidget *ComboboxChoMaSc::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                       const QModelIndex &) const
{
    auto *combo = new QComboBox(parent);
    // Each entry's data equals its position: setEditorData matches on the data but setModelData
    // stores the index, so reordering must keep the two equal.
    combo->addItem(QStringLiteral("Giá vốn"), 0);
    combo->addItem(QStringLiteral("Giá bán"), 1);
    combo->addItem(QStringLiteral("Giá QEL"), 2);
    return combo;
}

void ComboboxChoMaSc::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *combo = qobject_cast<QComboBox *>(editor);
    if (!combo)
        return;
    // Compared as text: a display value of 1 selects "Giá bán", while a null or unmatched one
    // leaves -1, nothing chosen.
    const QVariant giaTri = index.data(Qt::DisplayRole);
    int chon = -1;
    for (int i = 0; i < combo->count() && !giaTri.isNull(); ++i)
        if (combo->itemData(i).toString() == giaTri.toString())
            chon = i;
    combo->setCurrentIndex(chon);
}

void ComboboxChoMaSc::setModelData(QWidget *editor, QAbstractItemModel *model,
                                   const QModelIndex &index) const
{
    auto *combo = qobject_cast<QComboBox *>(editor);
    // Nothing chosen keeps the cell: -1 is no price basis.
    if (!combo || combo->currentIndex() < 0)
        return;
    // Picking the second entry writes 1, then "Giá bán".
    model->setData(index, combo->currentIndex(), Qt::EditRole);
    model->setData(index, combo->currentText(), Qt::DisplayRole);
}

void ComboboxChoMaSc::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                           const QModelIndex &) const
{
    editor->setGeometry(option.rect);
}
