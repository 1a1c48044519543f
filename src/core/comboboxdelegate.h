#ifndef COMBOBOXDELEGATE_H
#define COMBOBOXDELEGATE_H

#include <QStyledItemDelegate>

class QSqlQueryModel;

// A combo cell over a lookup query: stores the key column's value and shows the name.
class ComboboxDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit ComboboxDelegate(QObject *parent = nullptr);

    void setModel(QSqlQueryModel *model) { m_model = model; }
    void setDisplayColumn(int column) { m_cotHienThi = column; }
    void setKeyColumn(int column) { m_cotKhoa = column; }

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;

    // The cell as a plain item with its display text: the model's font, colours,
    // alignment, decoration and check state are left out.
    static void veOThuong(QPainter *painter, const QStyleOptionViewItem &option,
                          const QModelIndex &index);

private:
    QSqlQueryModel *m_model = nullptr;
    int m_cotHienThi = 0;
    int m_cotKhoa = 0;
};

#endif
