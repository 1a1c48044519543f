/*
 * Declares a dialog that edits the PHONG_BAN table in a grid and inserts new rows through a
 * command object kept as a member.
 */
#ifndef DANHMUCPHONGBAN_H
#define DANHMUCPHONGBAN_H

#include "lenhgiu.h"

#include <QDialog>
#include <QSqlQuery>
#include <memory>

class QSqlTableModel;
namespace Ui {
class DanhMucPhongBan;
}

// A plain add-department dialog over PHONG_BAN (no form opens it).
class DanhMucPhongBan : public QDialog
{
    Q_OBJECT
public:
    explicit DanhMucPhongBan(QWidget *parent = nullptr);
    // Defined in the .cpp file, because unique_ptr needs the complete form class to delete it.
    ~DanhMucPhongBan() override;

    QSqlTableModel *model() const { return m_model; }

public slots:
    void on_pushButtonThemphongBan_clicked();
    void on_buttonBox_accepted();

private:
    std::unique_ptr<Ui::DanhMucPhongBan> ui;
    LenhGiu m_query;
    QSqlTableModel *m_model;
};

#endif
