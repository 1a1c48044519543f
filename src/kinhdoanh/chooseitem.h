#ifndef CHOOSEITEM_H
#define CHOOSEITEM_H

#include <QDialog>
#include <QPersistentModelIndex>
#include <QSqlRecord>
#include <memory>

class BangTuChon;
class QAbstractItemModel;
class QTableView;
namespace Ui {
class ChooseItem;
}

// The popup that offers the specifications allowed for one body part, at the clicked cell of
// a body-part grid. The pick leaves through setReturnData with fields "TEN" and "QUYCACHID".
class ChooseItem : public QDialog
{
    Q_OBJECT
public:
    ChooseItem(QTableView *view, QAbstractItemModel *model, QWidget *parent = nullptr);
    ~ChooseItem() override;

    void setupModel(const QString &relationTable, const QString &filterColumn);
    // Points the chooser at the cell and offers the specifications of the part ma.
    void setFilter(const QModelIndex &cell, const QString &ma);
    QString relationTable() const { return m_bangQuanHe; }
    BangTuChon *model() const { return m_model; }

signals:
    void setReturnData(int row, QSqlRecord record);

public slots:
    void on_comboBox_currentIndexChanged(int index);

private:
    std::unique_ptr<Ui::ChooseItem> ui;
    QString m_bangQuanHe;
    QString m_cotLoc;
    BangTuChon *m_model;
    QTableView *m_view;
    QAbstractItemModel *m_modelGoi;
    int m_dong = -1;
    QVariantList m_khoaDong;   // the key of row m_dong: the grid may be read again meanwhile
    int m_cot = -1;
};

Q_DECLARE_METATYPE(QSqlRecord)

#endif
