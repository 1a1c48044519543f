#ifndef TONG_HOP_LUONG_PHONG_BAN_H
#define TONG_HOP_LUONG_PHONG_BAN_H

#include <QDialog>

class QComboBox;
class QSqlQueryModel;
class QSqlTableModel;
class QTableView;

// One line of payroll totals of a pay period over every department; payslips without time
// pay are left out.
class tong_hop_luong_phong_ban : public QDialog
{
    Q_OBJECT
public:
    explicit tong_hop_luong_phong_ban(QWidget *parent = nullptr);
    ~tong_hop_luong_phong_ban() override;

    // The summary of a period, its period id bound.
    static QString sqlTongHop();

private slots:
    void on_comboBoxKy_currentIndexChanged(int index);

private:
    QComboBox *m_comboBoxKy;
    QTableView *m_tableView;
    QSqlQueryModel *m_ky;
    QSqlTableModel *m_tongHop;
};

#endif
