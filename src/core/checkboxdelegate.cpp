/*
 * Shows a cell's boolean value as a check mark and turns a mouse release on it into the toggle
 * signal, leaving the model as it is. An editor, when a view opens one, works apart from that: it
 * loads the value under Qt::EditRole and writes the box's state back under the same role, while
 * painting reads Qt::DisplayRole.
 */
#include "checkboxdelegate.h"

#include <QCheckBox>
#include <QDebug>
#include <QEvent>

CheckBoxDelegate::CheckBoxDelegate(QObject *parent) : QItemDelegate(parent) {}

void CheckBoxDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                             const QModelIndex &index) const
{
    const bool chon = index.model() ? index.data(Qt::DisplayRole).toBool() : false;
    drawCheck(painter, option, option.rect, chon ? Qt::Checked : Qt::Unchecked);
    drawFocus(painter, option, option.rect);
}

bool CheckBoxDelegate::editorEvent(QEvent *event, QAbstractItemModel *, const QStyleOptionViewItem &,
                                   const QModelIndex &index)
{
    // False leaves other events to the view's own handling; the release returns true, so the view
    // takes it as dealt with.
    if (event->type() != QEvent::MouseButtonRelease)
        return false;
    emit toggle(index.row(), index.column());
    return true;
}

QWidget *CheckBoxDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                        const QModelIndex &) const
{
    return new QCheckBox(parent);
}

void CheckBoxDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    if (auto *box = qobject_cast<QCheckBox *>(editor))
        box->setChecked(index.data(Qt::EditRole).toBool());
}

void CheckBoxDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                    const QModelIndex &index) const
{
    if (auto *box = qobject_cast<QCheckBox *>(editor))
        model->setData(index, box->isChecked(), Qt::EditRole);
}

void CheckBoxDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                            const QModelIndex &) const
{
    qDebug() << "Rec " << option.rect;
    QRect r = option.rect;
    // QRect::right() is left + width - 1: a cell at left 100, 80 wide, gives (100 + 179) / 2 =
    // 139, so the editor starts at 133 with its width kept.
    const int giua = (r.left() + r.right()) / 2;
    r.moveLeft(giua - 6);
    editor->setGeometry(r);
}
