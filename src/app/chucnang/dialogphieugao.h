#ifndef DIALOGPHIEUGAO_H
#define DIALOGPHIEUGAO_H

#include "lenhgiu.h"

#include <QDialog>
#include <QSqlQuery>

namespace Ui { class DialogPhieuGao; }
class QSqlQueryModel;

// The payslips of a pay period entitled to rice vouchers, with the voucher value, and their
// workbook.
class DialogPhieuGao : public QDialog
{
    Q_OBJECT
public:
    DialogPhieuGao(int kyId, QWidget *parent = nullptr);
    ~DialogPhieuGao() override;

    QSqlQueryModel *danhSach() const { return m_ds; }

private slots:
    void on_pushButtonExportPGExportPG_clicked();

private:
    Ui::DialogPhieuGao *ui;
    QSqlQueryModel *m_ds;
    LenhGiu m_query;
    int m_kyId;
};

#endif
