#ifndef KD_NHACUNGCAP_H
#define KD_NHACUNGCAP_H

#include "banglocgan.h"
#include "nhacungcap.h"

#include <QDialog>
#include <memory>

class CustomProxyModel;
class QMenu;
class QSqlQueryModel;
class QSqlTableModel;
namespace Ui {
class KD_NhaCungCap;
}

// The suppliers: an entry panel for a new one, a search line and a grid whose edits and
// removals "Lưu" writes in one transaction.
class KD_NhaCungCap : public QDialog
{
    Q_OBJECT
public:
    explicit KD_NhaCungCap(QWidget *parent = nullptr);
    ~KD_NhaCungCap() override;

    QSqlTableModel *model() const { return m_model; }

public slots:
    void on_pushButton_clicked();
    void on_pushButton_Luu_clicked();
    void on_toolButton_clicked();
    void on_editsearch_returnPressed();
    void on_buttontim_clicked();
    void customMenuRequested(const QPoint &pos);
    void xoaKhachHang();
    void lamMoiCb();

private:
    void chonLai();

    std::unique_ptr<Ui::KD_NhaCungCap> ui;
    BangLocGan *m_model;
    CustomProxyModel *m_proxy;
    QMenu *m_menu;
    QSqlQueryModel *m_nhomKhach;
    NhaCungCap m_banGhi;
};

#endif
