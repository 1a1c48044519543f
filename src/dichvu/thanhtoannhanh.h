#ifndef THANHTOANNHANH_H
#define THANHTOANNHANH_H

#include "lenhgiu.h"

#include <QDialog>
#include <QList>
#include <QSqlQuery>

class QItemSelectionModel;
class QSqlQueryModel;
namespace Ui {
class ThanhToanNhanh;
}

// Marks the invoice lines of the whole rows selected in an invoice register paid, with one
// date and note, in one transaction: all of them or none (none when a line was removed since
// the register was read, which is said).
class ThanhToanNhanh : public QDialog
{
    Q_OBJECT
public:
    ThanhToanNhanh(QItemSelectionModel *chon, QSqlQueryModel *model, QWidget *parent = nullptr);
    ~ThanhToanNhanh() override;

    // The keys (HOADDONXCTID) of the lines to pay, taken from the rows selected when the dialog
    // opened: the register may be read again before the payment.
    QVariantList dongThanhToan() const { return m_dong; }

public slots:
    void on_pushButtonThanhToan_clicked();

private:
    Ui::ThanhToanNhanh *ui;
    QString m_cauLenh;
    LenhGiu m_query;
    QVariantList m_dong;
};

#endif
