#ifndef KD_QUANTRITIEPXUCKH_H
#define KD_QUANTRITIEPXUCKH_H

#include "danhsachkhachhang.h"

#include <QDialog>

class CustomProxyModel;
class KhachHang;
class QSqlQueryModel;

namespace Ui {
class KD_QuanTriTiepXucKH;
}

// The sales administrator's list of every customer: a double-click on the state approves or
// unapproves the customer, one on the granted accounts opens the grant dialog.
class KD_QuanTriTiepXucKH : public QDialog
{
    Q_OBJECT
public:
    explicit KD_QuanTriTiepXucKH(QWidget *parent = nullptr);
    ~KD_QuanTriTiepXucKH() override;

    QSqlQueryModel *listModel() const { return m_model; }

private slots:
    void on_pushButtonTim_clicked();
    void on_tableView_doubleClicked(const QModelIndex &index);

private:

    Ui::KD_QuanTriTiepXucKH *ui;
    TruyVanDanhSach m_truyVan;
    QSqlQueryModel *m_model;
    CustomProxyModel *m_proxy;
    KhachHang *m_khachHang;
};

#endif
