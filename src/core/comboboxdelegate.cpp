/*
 * Edits a cell through a combo box over a lookup query. The view calls createEditor, setEditorData
 * then selects the row whose key equals the cell's value, and setModelData writes that row's key
 * and name back. They share m_model and the two column numbers, which createEditor hands to the
 * combo as they stand at that moment.
 */
#include "comboboxdelegate.h"
#include "cotluoi.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QSqlQueryModel>
#include <QTreeView>

ComboboxDelegate::ComboboxDelegate(QObject *parent) : QStyledItemDelegate(parent) {}

void ComboboxDelegate::veOThuong(QPainter *painter, const QStyleOptionViewItem &option,
                                 const QModelIndex &index)
{
    QStyleOptionViewItem opt = option;
    opt.text = index.data(Qt::DisplayRole).toString();
    opt.features |= QStyleOptionViewItem::HasDisplay;
    const QWidget *w = option.widget;
    QStyle *style = w ? w->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, w);
}

void ComboboxDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                             const QModelIndex &index) const
{
    veOThuong(painter, option, index);
}

QWidget *ComboboxDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                        const QModelIndex &) const
{
    auto *combo = new QComboBox(parent);
    // A table popup, so that every column of a lookup row shows.
    auto *view = new QTreeView(combo);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setAllColumnsShowFocus(true);
    view->setRootIsDecorated(false);
    view->header()->hide();
    view->setMinimumSize(250, 100);
    combo->setView(view);
    // Comes after setView, because it sets uniform row heights on the view the combo has by then.
    datComboNhieuMuc(combo);
    combo->setModel(m_model);
    combo->setModelColumn(m_cotHienThi);
    return combo;
}

void ComboboxDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *combo = qobject_cast<QComboBox *>(editor);
    if (!combo)
        return;
    const QVariant giaTri = index.data(Qt::EditRole);
    int dong = -1;
    if (m_model && !giaTri.isNull()) {
        const QString khoa = giaTri.toString();
        for (int r = 0; r < m_model->rowCount(); ++r) {
            const QVariant v = m_model->index(r, m_cotKhoa).data(Qt::EditRole);
            // Keys are compared as text, so a number 5 matches a stored "5"; the first of
            // duplicate keys wins, and with no match the combo shows no selection.
            if (!v.isNull() && v.toString() == khoa) {
                dong = r;
                break;
            }
        }
    }
    combo->setCurrentIndex(dong);
}

void ComboboxDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                    const QModelIndex &index) const
{
    auto *combo = qobject_cast<QComboBox *>(editor);
    if (!combo)
        return;
    const int r = combo->currentIndex();
    QVariant khoa, ten;
    // With no row chosen both values stay null, which clears the cell.
    if (m_model && r >= 0) {
        khoa = m_model->index(r, m_cotKhoa).data(Qt::DisplayRole);
        ten = m_model->index(r, m_cotHienThi).data(Qt::DisplayRole);
    }
    model->setData(index, khoa, Qt::EditRole);
    // Relies on a model that keeps the two roles apart; where they share one value, the name would
    // replace the key just written.
    model->setData(index, ten, Qt::DisplayRole);
}

void ComboboxDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                            const QModelIndex &) const
{
    editor->setGeometry(option.rect);
}
