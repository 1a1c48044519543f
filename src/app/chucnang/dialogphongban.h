#ifndef DIALOGPHONGBAN_H
#define DIALOGPHONGBAN_H

#include "lenhgiu.h"

#include <QDialog>
#include <QSqlQuery>
#include <memory>

class QSqlTableModel;
namespace Ui {
class DialogPhongBan;
}

// A plain add-department dialog whose grid writes a row when the current row changes
// (no form opens it).
class DialogPhongBan : public QDialog
{
    Q_OBJECT
public:
    explicit DialogPhongBan(QWidget *parent = nullptr);
    ~DialogPhongBan() override;

    QSqlTableModel *model() const { return m_model; }

public slots:
    void on_pushButton_clicked();

private:
    std::unique_ptr<Ui::DialogPhongBan> ui;
    LenhGiu m_query;
    QSqlTableModel *m_model;
};

#endif
