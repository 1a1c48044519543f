#ifndef LISTCHECKBOX_H
#define LISTCHECKBOX_H

#include <QDialog>
#include <QModelIndex>
#include <QVariant>

class QListWidgetItem;
class QSqlQueryModel;
namespace Ui {
class ListCheckBox;
}

// A popup listing the rows of a query model as checkable items (two columns shown); OK
// reports every checked row by its number, first to last.
class ListCheckBox : public QDialog
{
    Q_OBJECT
public:
    explicit ListCheckBox(QWidget *parent = nullptr);
    ~ListCheckBox() override;

    // The left column and the first key column at once.
    void setLeftColumn(int column);
    void setRightColumn(int column);
    void setTwoValues(bool on) { m_haiGiaTri = on; }
    void setKeyColumn(int column) { m_cotKhoa = column; }
    void setSecondKeyColumn(int column) { m_cotKhoa2 = column; }
    int leftColumn() const { return m_cotTrai; }
    int rightColumn() const { return m_cotPhai; }
    bool twoValues() const { return m_haiGiaTri; }
    int keyColumn() const { return m_cotKhoa; }
    int secondKeyColumn() const { return m_cotKhoa2; }

signals:
    void sendListIndex(int row);
    void sendData(QVariant value, QVariant second);

public slots:
    void highlightChecked(QListWidgetItem *item);
    void save();
    void toggleCheck(const QModelIndex &index);
    void setModel(QSqlQueryModel *model);

private:
    Ui::ListCheckBox *ui;
    int m_cotTrai = 0;
    int m_cotPhai = 0;
    bool m_haiGiaTri = false;
    int m_cotKhoa = 0;
    int m_cotKhoa2 = 0;
    QSqlQueryModel *m_model = nullptr;
};

#endif
