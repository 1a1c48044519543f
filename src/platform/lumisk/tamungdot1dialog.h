#ifndef TAMUNGDOT1DIALOG_H
#define TAMUNGDOT1DIALOG_H

#include <QDialog>

namespace Ui { class TamUngDot1Dialog; }
class QSqlQueryModel;
class QTableWidgetItem;

// The first instalment of a pay period: every active employee with a proposed amount that
// the officer may change; "Lưu" stores them as the period's first-instalment advances.
class TamUngDot1Dialog : public QDialog
{
    Q_OBJECT
public:
    explicit TamUngDot1Dialog(QWidget *parent = nullptr);
    ~TamUngDot1Dialog() override;

private slots:
    void on_comboBoxKy_currentIndexChanged(int row);
    void on_pushButtonLuu_clicked();
    void on_tableWidget_itemChanged(QTableWidgetItem *item);

private:
    void tinhTong();

    Ui::TamUngDot1Dialog *ui;
    QSqlQueryModel *m_ky;
    bool m_dangNap = false;
};

#endif
