#ifndef DV_PHIEUNHAP_H
#define DV_PHIEUNHAP_H

#include <QDialog>
#include <QModelIndex>
#include <QVariant>

class CustomProxyModel;
class PHKNhapXuat;
class PKHDNDuTru;
class QMenu;
class QPoint;
class QSqlTableModel;
class Ui_DV_PhieuNhap;
class Vtpt;

// A goods receipt ("PN."): lines taken from a reserve request, picked part by part or typed;
// its first save closes the request it was filled from in the same transaction, and stock
// follows the lines in the database. A unit price corrected on a line becomes the part's
// dealer price at once.
class DV_PhieuNhap : public QDialog
{
    Q_OBJECT
public:
    // An empty id makes a new receipt; any other shows the stored receipt (not saved again).
    explicit DV_PhieuNhap(const QString &id, QWidget *parent = nullptr);
    ~DV_PhieuNhap() override;

    PHKNhapXuat *phieu() const { return m_phieu; }
    bool laDaLuu() const { return m_daLuu; }

public slots:
    void on_toolButtonThemVtpt_clicked();
    void nhanDuMaVTPTID(QVariant vtptId);
    void on_pushButtonIn_clicked();
    void on_actionXoa_triggered();
    void customMenuTableRequested(QPoint pos);
    void setTongTien();
    void on_tableView_clicked(const QModelIndex &index);
    void on_toolButton_clicked();
    void on_pushButtonUpdate_clicked();
    void loadTheoMaPhieu(QVariant id);
    void loadNhaCCTheoMa(QVariant nccId);
    void nhanPhieuDN(QVariant id);
    void on_lineEditSoPhieuDNNhap_returnPressed();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    // The slip is stored: the form edits it from now on.
    void daThem();
    double vat() const;
    QVariant khoDangChon() const;

    Ui_DV_PhieuNhap *ui;
    QSqlTableModel *m_kho;
    QSqlTableModel *m_nghiepVu;
    PKHDNDuTru *m_duTru;
    PHKNhapXuat *m_phieu;
    Vtpt *m_vtpt;
    QMenu *m_menu;
    CustomProxyModel *m_proxy;
    bool m_daLuu = false;
};

#endif
