#ifndef DIALOGSINHNHAT_H
#define DIALOGSINHNHAT_H

#include <QDialog>

namespace Ui { class DialogSinhNhat; }
class QSqlQueryModel;

// The employees whose birthday falls in the current month, with their workbook export.
class DialogSinhNhat : public QDialog
{
    Q_OBJECT
public:
    explicit DialogSinhNhat(QWidget *parent = nullptr);
    ~DialogSinhNhat() override;

private slots:
    void on_pushButtonExportExCel_clicked();

private:
    Ui::DialogSinhNhat *ui;
    QSqlQueryModel *m_model;
};

#endif
