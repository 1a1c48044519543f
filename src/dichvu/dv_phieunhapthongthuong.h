#ifndef DV_PHIEUNHAPTHONGTHUONG_H
#define DV_PHIEUNHAPTHONGTHUONG_H

#include <QDialog>
#include <QModelIndex>
#include <QPoint>
#include <QVariant>

class CustomProxyModel;
class ListCheckBox;
class PHKNhapXuat;
class QMenu;
class QSqlQueryModel;
class QSqlTableModel;
class Ui_DV_PhieuNhapThongThuong;

// A goods receipt ("PN.") against ordinary requests: a request's slips that still have lines
// to receive are listed, the lines checked in a popup become receipt lines. Saving marks no
// request; stock follows the saved lines in the database.
class DV_PhieuNhapThongThuong : public QDialog
{
    Q_OBJECT
public:
    // An empty id makes a new receipt; any other shows the stored receipt with that PHIEUNXID.
    explicit DV_PhieuNhapThongThuong(const QString &id, QWidget *parent = nullptr);
    ~DV_PhieuNhapThongThuong() override;

    PHKNhapXuat *phieu() const { return m_phieu; }
    bool laDaLuu() const { return m_daLuu; }
    QSqlQueryModel *modelChungTu() const { return m_chungTu; }
    QSqlQueryModel *modelDongDeNghi() const { return m_dongDeNghi; }
    ListCheckBox *popup() const { return m_popup; }

public slots:
    void nhanDulieuPhieuDeNghi(QVariant deNghiId, QVariant soPhieu);
    void on_tableViewLeftList_clicked(const QModelIndex &index);
    void nhanDuMaVTPTID(int row);
    void on_pushButtonAddNew_clicked();
    void on_pushButtonUpdate_clicked();
    void on_tableView_clicked(const QModelIndex &index);
    void loadNhaCCTheoMa(QVariant nccId);
    void on_pushButtonIn_clicked();
    void on_actionXoa_triggered();
    void customMenuTableRequested(QPoint pos);
    void setTongTien();
    void loadTheoMaPhieu(QVariant id);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    // The slip is stored: the form edits it from now on.
    void daThem();
    // The line model in the table: hidden columns, headers and the total connection.
    void ganLuoi();
    // The construction values of a new receipt.
    void batDauPhieuMoi();

    Ui_DV_PhieuNhapThongThuong *ui;
    QSqlTableModel *m_kho;
    QSqlTableModel *m_nghiepVu;
    PHKNhapXuat *m_phieu;
    CustomProxyModel *m_proxy;
    QMenu *m_menu;
    QSqlQueryModel *m_chungTu;
    QSqlQueryModel *m_dongDeNghi;
    ListCheckBox *m_popup;
    // The request of the slip whose lines the popup shows.
    QString m_deNghiDangMo;
    bool m_daLuu = false;
};

#endif
