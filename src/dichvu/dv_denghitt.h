#ifndef DV_DENGHITT_H
#define DV_DENGHITT_H

#include <QDialog>
#include <QPoint>
#include <QVariant>

class CustomProxyModel;
class PKHDNThongThuong;
class QMenu;
class Ui_DV_DeNghiTT;

// An ordinary purchase request ("MSC."): the parts picked from open repair orders and parts
// sales, one line per part and slip; header and lines saved in one transaction.
class DV_DeNghiTT : public QDialog
{
    Q_OBJECT
public:
    // An empty id makes a new request; any other opens the request with that key.
    explicit DV_DeNghiTT(const QString &id, QWidget *parent = nullptr);
    ~DV_DeNghiTT() override;

    PKHDNThongThuong *phieu() const { return m_phieu; }
    bool laDaTonTai() const { return m_daTonTai; }

public slots:
    void on_pushButton_clicked();
    bool nhanDuLieu(QVariant vtpt, QVariant soPhieu, QVariant soLuong, double ton, QVariant ten, QVariant dvt,
                    bool laPhieuSC, QVariant idPhieu);
    void on_pushButtonUpdate_clicked();
    void on_pushButtonIn_clicked();
    void customMenuTableRequested(QPoint pos);
    void on_actionXoa_triggered();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    // The request is stored: the form edits it from now on.
    void daThem();
    Ui_DV_DeNghiTT *ui;
    PKHDNThongThuong *m_phieu;
    CustomProxyModel *m_proxy;
    QMenu *m_menu;
    bool m_daTonTai = false;
    bool m_napLoi = false;
};

#endif
