#ifndef DV_PHIEUXUAT_H
#define DV_PHIEUXUAT_H

#include "phknhapxuat.h"

#include <QDialog>
#include <QVariant>

class KhachHang;
class PhieuBanVT;
class PhieuSC;
class QSqlTableModel;
class Ui_DV_PhieuXuat;

// An issue slip ("PX."): the temporarily issued lines of a repair order or parts sale, saved
// with the source's DA_XUAT_KHO in one transaction; stock follows the lines in the database.
class DV_PhieuXuat : public QDialog
{
    Q_OBJECT
public:
    // An empty id makes a new slip; any other shows the stored slip with that PHIEUNXID.
    explicit DV_PhieuXuat(QString id, QWidget *parent = nullptr);
    ~DV_PhieuXuat() override;

    PHKNhapXuat *phieu() const { return m_phieu; }
    bool laDaLuu() const { return m_daLuu; }

public slots:
    void on_pushButtonUpdate_clicked();
    void on_pushButtonIn_clicked();
    void on_toolButton_clicked();
    void loadKHTheoMa(QVariant khid);
    void nhanDuMaVTPTID(QVariant vtptId);
    void nhanMaPhieuDN(QVariant id);
    void on_lineEditSoPhieuDN_returnPressed();
    void loadTheoMaPhieu(QVariant id);
    void setTongTien();
    void on_toolButtonThemVtpt_clicked();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    // The slip is stored: the form edits it from now on.
    void daThem();
    Ui_DV_PhieuXuat *ui;
    QSqlTableModel *m_kho;
    QSqlTableModel *m_nghiepVu;
    PHKNhapXuat *m_phieu;
    PhieuBanVT *m_phieuBan;
    PhieuSC *m_phieuSC;
    KhachHang *m_khachHang;
    bool m_daLuu = false;
    PHKNhapXuat::Nguon m_nguon = PHKNhapXuat::KhongNguon;
};

#endif
