#ifndef KD_TIEPXUCKHACHHANG_H
#define KD_TIEPXUCKHACHHANG_H

#include "danhsachkhachhang.h"

#include <QWidget>

class KhachHang;
class QAction;
class QMenu;
class QSqlTableModel;

namespace Ui {
class KD_TiepXucKhachHang;
}

// The sales list of the customers the user may see: new, edit, delete, contact history, and
// the starts of a quotation or a price proposal.
class KD_TiepXucKhachHang : public QWidget
{
    Q_OBJECT
public:
    explicit KD_TiepXucKhachHang(QWidget *parent = nullptr);
    ~KD_TiepXucKhachHang() override;

    QSqlTableModel *listModel() const { return m_model; }

private slots:
    void customMenuRequested(QPoint pos);
    void on_lineEditTimKiem_textChanged(const QString &text);
    void on_pushButtonThemMoi_clicked();
    void on_tableView_doubleClicked(const QModelIndex &index);
    void mo_formSuaThongTinKhachHang();
    void xoaMotKhachHang();
    void mo_formBaoGia();
    void moFormTaoHD();

protected:
    void closeEvent(QCloseEvent *event) override;

private:

    Ui::KD_TiepXucKhachHang *ui;
    TruyVanDanhSach m_truyVan;
    QSqlTableModel *m_model;
    QMenu *m_menu;
    QAction *m_xoa;
    QAction *m_sua;
    // Connected by the quotation and proposal forms when they exist.
    QAction *m_taoBaoGia;
    QAction *m_taoHopDong;
    KhachHang *m_khachHang;
    bool m_adminKd = false;
};

#endif
