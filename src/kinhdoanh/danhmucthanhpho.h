#ifndef DANHMUCTHANHPHO_H
#define DANHMUCTHANHPHO_H

#include "diachi.h"

#include <QDialog>
#include <memory>

class QSqlTableModel;
namespace Ui {
class DanhMucThanhPho;
}

// Provinces and cities: a name and kind saved as a new "T…" row; the grid only shows them.
class DanhMucThanhPho : public QDialog
{
    Q_OBJECT
public:
    explicit DanhMucThanhPho(QWidget *parent = nullptr);
    ~DanhMucThanhPho() override;

    QSqlTableModel *model() const { return m_model; }

public slots:
    void on_pushButtonLuu_clicked();
    void on_pushButton_clicked();

private:
    void datLuoi();

    std::unique_ptr<Ui::DanhMucThanhPho> ui;
    Province m_province;
    QSqlTableModel *m_model;
};

#endif
