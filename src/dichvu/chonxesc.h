#ifndef CHONXESC_H
#define CHONXESC_H

#include <QDialog>
#include <QModelIndex>

class QSqlQueryModel;
namespace Ui {
class ChonXeSC;
}

// Picks a vehicle in service by its owner's name or its plate; sends the plate.
class ChonXeSC : public QDialog
{
    Q_OBJECT
public:
    explicit ChonXeSC(QWidget *parent = nullptr);
    ~ChonXeSC() override;

    QSqlQueryModel *model() const { return m_model; }

signals:
    void chonSeSC(QString bienSo);

private slots:
    void on_pushButtonTim_clicked();
    void on_tableViewKh_doubleClicked(const QModelIndex &index);

private:
    // At most 500 vehicles whose owner's name or plate contains text (bound).
    void timXe(const QString &text);

    Ui::ChonXeSC *ui;
    QSqlQueryModel *m_model;
};

#endif
