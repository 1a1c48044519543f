#ifndef DV_HOSOKHACHHANG_H
#define DV_HOSOKHACHHANG_H

#include "danhsachkhachhang.h"

#include <QWidget>

class CustomProxyModel;
class KhachHang;
class QAction;
class QMenu;
class QSqlRecord;
class QSqlTableModel;

namespace Ui {
class DV_HoSoKhachHang;
}

// The service register of every customer: code and name, search by either, refresh, new and
// edit through the customer dialogs, delete.
class DV_HoSoKhachHang : public QWidget
{
    Q_OBJECT
public:
    explicit DV_HoSoKhachHang(QWidget *parent = nullptr);
    ~DV_HoSoKhachHang() override;

    QSqlTableModel *listModel() const { return m_model; }

private slots:
    void customMenuRequested(QPoint pos);
    void on_lineEditTimKiem_textChanged(const QString &text);
    void on_pushButton_clicked();
    void on_pushButtonThemMoi_clicked();
    void on_tableView_doubleClicked(const QModelIndex &index);
    void mo_formSuaThongTinKhachHang();
    void xoaMotKhachHang();
    void mo_formBaoGia();
    void moFormTaoHD();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // The list model's record of a row the table shows (through the proxy).
    QSqlRecord dong(const QModelIndex &viewIndex) const;

    Ui::DV_HoSoKhachHang *ui;
    TruyVanDanhSach m_truyVan;
    QSqlTableModel *m_model;
    CustomProxyModel *m_proxy;
    QMenu *m_menu;
    QAction *m_xoa;
    QAction *m_sua;
    // Connected by the quotation and proposal forms when they exist.
    QAction *m_taoBaoGia;
    QAction *m_taoHopDong;
    KhachHang *m_khachHang;
};

#endif
