#ifndef TAMUNGDOT1DIALOG_H
#define TAMUNGDOT1DIALOG_H

#include "tamung.h"

#include <QDialog>
#include <QList>

namespace Ui { class TamUngDot1Dialog; }
class QSqlQueryModel;
class QTableWidgetItem;

// The first instalment of a pay period: every active employee with the stored or a proposed
// amount that the officer may change; "Lưu" stores what the list shows, leaving stored rows
// whose amount was not changed and the employees it does not list as they are.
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
    // The list as read for the chosen period.
    QList<TamUng::Dot1> m_ds;
};

#endif
