#ifndef DANHMUCQUANHUYEN_H
#define DANHMUCQUANHUYEN_H

#include "diachi.h"

#include <QDialog>
#include <memory>

class CustomProxyModel;
class QMenu;
class QSqlTableModel;
namespace Ui {
class DanhMucQuanHuyen;
}

// Districts: "+" opens the add dialog, "Sửa" enables the grid whose edits OK writes, the row
// header's "Xóa" deletes a district at once.
class DanhMucQuanHuyen : public QDialog
{
    Q_OBJECT
public:
    explicit DanhMucQuanHuyen(QWidget *parent = nullptr);
    ~DanhMucQuanHuyen() override;

    QSqlTableModel *model() const { return m_model; }

public slots:
    void on_buttonBox_accepted();
    void on_toolButton_clicked();
    void customMenuRequested(const QPoint &pos);
    void xoa();

private:
    std::unique_ptr<Ui::DanhMucQuanHuyen> ui;
    QSqlTableModel *m_model;
    CustomProxyModel *m_proxy;
    QMenu *m_menu;
    District m_district;
};

#endif
