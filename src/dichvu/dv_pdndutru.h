#ifndef DV_PDNDUTRU_H
#define DV_PDNDUTRU_H

#include <QDialog>
#include <QPoint>
#include <QVariant>

class CustomProxyModel;
class PKHDNDuTru;
class QMenu;
class QSqlTableModel;
class Ui_DV_PDNDuTru;

// A reserve purchase request ("MDT."): supplier, order template, date, shipping fee, note
// and the part lines priced at the dealer price; header and lines saved in one transaction.
class DV_PDNDuTru : public QDialog
{
    Q_OBJECT
public:
    // An empty id makes a new request; any other opens the request with that key.
    explicit DV_PDNDuTru(const QString &id, QWidget *parent = nullptr);
    ~DV_PDNDuTru() override;

    PKHDNDuTru *phieu() const { return m_phieu; }
    bool laDaLuu() const { return m_daLuu; }

public slots:
    void on_toolButtonThemVtpt_clicked();
    void nhanDuLieuVtptID(QVariant vtptId);
    void loadNhaCCTheoMa(QVariant nccId);
    void on_pushButtonUpdate_clicked();
    void loadTheoMaPhieu(QVariant id);
    void setChiTietTuBangPhieu();
    void on_lineEditMaDN_returnPressed();
    void on_pushButtonIn_clicked();
    void customMenuTableRequested(QPoint pos);
    void on_actionXoa_triggered();
    void chenVaoCuoiDongDsModel() {}

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    // The request is stored: the form edits it from now on.
    void daThem();
    Ui_DV_PDNDuTru *ui;
    PKHDNDuTru *m_phieu;
    QSqlTableModel *m_mauDonHang;
    CustomProxyModel *m_proxy;
    QMenu *m_menu;
    bool m_daLuu = false;
    bool m_napLoi = false;
};

#endif
