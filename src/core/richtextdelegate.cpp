/*
 * Line edits for text cells share one completer, which setModel() and setCompletionColumn()
 * configure for all of them. An edit runs from createEditor() through setEditorData(), which loads
 * the displayed text, to setModelData(), which writes the text back.
 */
#include "richtextdelegate.h"

#include <QCompleter>
#include <QLineEdit>

RichTextDelegate::RichTextDelegate(QObject *parent) : QStyledItemDelegate(parent), m_completer(new QCompleter)
{
    m_completer->setCaseSensitivity(Qt::CaseInsensitive);
    // The popup lists every row with the best match current, not only the matches.
    m_completer->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
}

RichTextDelegate::~RichTextDelegate()
{
    delete m_completer;
}

void RichTextDelegate::setModel(QAbstractItemModel *model)
{
    m_model = model;
    m_completer->setModel(model);
}

void RichTextDelegate::setCompletionColumn(int column)
{
    m_completer->setCompletionColumn(column);
    m_completer->setMaxVisibleItems(10);
}

QWidget *RichTextDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                        const QModelIndex &) const
{
    auto *line = new QLineEdit(parent);
    // A line edit deletes only a completer it is the parent of, so this one outlives each closed
    // editor.
    line->setCompleter(m_completer);
    return line;
}

void RichTextDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    if (auto *line = qobject_cast<QLineEdit *>(editor))
        line->setText(index.data(Qt::DisplayRole).toString());
}

void RichTextDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                    const QModelIndex &index) const
{
    auto *line = qobject_cast<QLineEdit *>(editor);
    // Without a line edit nothing is written and the cell keeps its value.
    if (!line)
        return;
    const QString text = line->text();
    // Only a text of length zero becomes an invalid variant; spaces alone are stored as typed.
    model->setData(index, text.isEmpty() ? QVariant() : QVariant(text), Qt::EditRole);
}

void RichTextDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                            const QModelIndex &) const
{
    editor->setGeometry(option.rect);
}
