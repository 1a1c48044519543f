#ifndef KD_MOIGIOI_H
#define KD_MOIGIOI_H

#include "hoahongchomoigioi.h"

#include <QDialog>
#include <memory>

class CustomProxyModel;
class QMenu;
class QSqlTableModel;
namespace Ui {
class KD_MoiGioi;
}

// The brokers: "+" opens the editor of a new broker, "Sửa" enables the grid, whose edits OK
// writes in one transaction; the row header's "Xóa" deletes a broker at once.
class KD_MoiGioi : public QDialog
{
    Q_OBJECT
public:
    explicit KD_MoiGioi(QWidget *parent = nullptr);
    ~KD_MoiGioi() override;

    QSqlTableModel *model() const { return m_model; }

public slots:
    void on_toolButton_clicked();
    void on_buttonBox_accepted();
    void customMenuRequested(const QPoint &pos);
    void xoa();

private:
    std::unique_ptr<Ui::KD_MoiGioi> ui;
    QSqlTableModel *m_model;
    CustomProxyModel *m_proxy;
    QMenu *m_menu;
    HoaHongChoMoiGioi m_banGhi;
};

#endif
