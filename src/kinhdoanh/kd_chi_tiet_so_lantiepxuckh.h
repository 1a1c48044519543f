/*
 * Declares the dialog for one customer's contact log, built from a customer code that stays fixed
 * for its lifetime.
 */
#ifndef KD_CHI_TIET_SO_LANTIEPXUCKH_H
#define KD_CHI_TIET_SO_LANTIEPXUCKH_H

#include "danhsachkhachhang.h"

#include <QDialog>

class CustomProxyModel;
class KhachHang;
class QAction;
class QMenu;
class QSqlTableModel;

namespace Ui {
class kd_chi_tiet_so_lantiepxucKH;
}

// One customer's details and contact log: add and edit contacts, delete them (sales
// administrator only). "Đóng" accepts, so the opener's list refreshes.
class kd_chi_tiet_so_lantiepxucKH : public QDialog
{
    Q_OBJECT
public:
    kd_chi_tiet_so_lantiepxucKH(const QString &khid, QWidget *parent = nullptr);
    ~kd_chi_tiet_so_lantiepxucKH() override;

    // The model stays owned by the dialog, so the pointer is good only while the dialog lives.
    QSqlTableModel *historyModel() const { return m_model; }

public slots:
    // Overridden because accepting or rejecting a dialog ends here, with or without a close event.
    void done(int r) override;

private slots:
    void on_pushButtonThem_clicked();
    void on_pushButtonThemThemBaoGia_clicked();
    void on_pushButtonTaoHopDong_clicked();
    void on_tableView_doubleClicked(const QModelIndex &index);
    void customMenuRequested(QPoint pos);
    void xoaNoiDungTiepXuc();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // Shared by the add button and the double-click; an empty code means a new contact.
    void moNoiDung(const QString &tiepXucId);

    Ui::kd_chi_tiet_so_lantiepxucKH *ui;
    QString m_khid;
    // Kept as a member so the log can be read again with the same filter.
    TruyVanDanhSach m_truyVan;
    QSqlTableModel *m_model;
    QMenu *m_menu;
    QAction *m_xoa;
    KhachHang *m_khachHang;
    CustomProxyModel *m_proxy;
    bool m_adminKd = false;
};

#endif
