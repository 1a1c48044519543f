#ifndef RICHTEXTDELEGATE_H
#define RICHTEXTDELEGATE_H

#include <QStyledItemDelegate>

class QAbstractItemModel;
class QCompleter;

// A text cell with completion from a lookup list; an emptied cell becomes NULL.
class RichTextDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit RichTextDelegate(QObject *parent = nullptr);
    ~RichTextDelegate() override;

    // The lookup list (not owned), also the completer's.
    void setModel(QAbstractItemModel *model);
    void setCompletionColumn(int column);
    QCompleter *completer() const { return m_completer; }

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;

private:
    // Shared by every editor; it has no parent, the destructor deletes it.
    QCompleter *m_completer;
    QAbstractItemModel *m_model = nullptr;
};

#endif
