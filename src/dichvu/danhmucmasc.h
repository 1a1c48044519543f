#ifndef DANHMUCMASC_H
#define DANHMUCMASC_H

#include <QWidget>

class CheckBoxDelegate;
class ComboboxChoMaSc;
class QSqlTableModel;
namespace Ui { class DanhMucMaSc; }

// The repair codes (MA_SC) edited in place; Ok writes every pending row at once.
class DanhMucMaSc : public QWidget
{
    Q_OBJECT
public:
    explicit DanhMucMaSc(QWidget *parent = nullptr);
    ~DanhMucMaSc() override;

    QSqlTableModel *model() const { return m_model; }

private slots:
    void on_pushButtonThemMasc_clicked();
    // All pending rows in one transaction; a refused one is shown and every row stays pending.
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();

private:
    Ui::DanhMucMaSc *ui;
    QSqlTableModel *m_model;
    ComboboxChoMaSc *m_comboMap;
    CheckBoxDelegate *m_checkTheoGiaBan;
};

#endif
