#ifndef DV_PHIEUDXHOAHONG_H
#define DV_PHIEUDXHOAHONG_H

#include <QDialog>
#include <QVariant>

class PhieuBanVT;
class PhieuDXChiHoaHong;
class PhieuSC;
namespace Ui {
class DV_PhieuDXHoaHong;
}

// "Phiếu đề xuất hoa hồng": a commission for a named recipient on one invoiced slip picked
// through TimPhieuDaCoHD, with the personal income tax and the amount left worked out.
// An empty key starts a new proposal; the first save numbers it, later saves update it.
class DV_PhieuDXHoaHong : public QDialog
{
    Q_OBJECT
public:
    DV_PhieuDXHoaHong(const QString &key, QWidget *parent = nullptr);
    ~DV_PhieuDXHoaHong() override;

    PhieuDXChiHoaHong *phieu() const { return m_phieu; }
    bool daLuu() const { return m_daLuu; }

public slots:
    void on_toolButtonTim_clicked();
    void nhanDulieu(QVariant maPhieu);
    void on_pushButtonIn_clicked();
    void on_pushButtonUpdate_clicked();
    void on_spinBoxSoTienCHi_valueChanged(int p);
    void on_spinBoxThueTNCN_valueChanged(int t);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void napPhieu();
    // Tax and amount left from the amount and the tax code as they stand.
    void tinhThue();
    void moTim(QWidget *cha);
    // Non-administrators propose at most the slip's possible commission.
    void gioiHanSoTien();
    void hienPhieu(bool laBan, const QString &soPhieu, const QString &hdid);
    // The proposer's whole name, never scrolled to its tail.
    void hienNguoiDeXuat(const QString &ten);

    Ui::DV_PhieuDXHoaHong *ui;
    PhieuBanVT *m_phieuBan;
    PhieuSC *m_phieuSC;
    PhieuDXChiHoaHong *m_phieu;
    bool m_daLuu = false;
};

#endif
