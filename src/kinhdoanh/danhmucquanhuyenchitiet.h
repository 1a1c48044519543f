#ifndef DANHMUCQUANHUYENCHITIET_H
#define DANHMUCQUANHUYENCHITIET_H

#include "diachi.h"

#include <QDialog>
#include <memory>

class QSqlTableModel;
namespace Ui {
class DanhMucQuanHuyenChiTiet;
}

// Adds one district of the chosen province under a new "Q…" code.
class DanhMucQuanHuyenChiTiet : public QDialog
{
    Q_OBJECT
public:
    explicit DanhMucQuanHuyenChiTiet(QWidget *parent = nullptr);
    ~DanhMucQuanHuyenChiTiet() override;

public slots:
    void on_btnLuu_clicked();

private:
    std::unique_ptr<Ui::DanhMucQuanHuyenChiTiet> ui;
    District m_district;
    QSqlTableModel *m_province;
};

#endif
