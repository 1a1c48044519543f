#ifndef DV_XUATHOADONCHOPHIEU_H
#define DV_XUATHOADONCHOPHIEU_H

#include <QDialog>
#include <QVariant>

class ComboboxDelegate;
class CustomProxyModel;
class HoaDonXuat;
class HoaDonXuatCTModel;
class KhachHang;
class PhieuBanVT;
class PhieuSC;
class QMenu;
class QSignalMapper;
class QSqlQueryModel;
class QSqlTableModel;
namespace Ui {
class DV_XuatHoaDonChoPhieu;
}

// "Xuất hóa đơn": a new or stored output invoice, one line per slip (or part of one) picked
// through the finder, with VAT, total and payment form. Header and lines save together.
class DV_XuatHoaDonChoPhieu : public QDialog
{
    Q_OBJECT
public:
    explicit DV_XuatHoaDonChoPhieu(const QString &id, QWidget *parent = nullptr);
    ~DV_XuatHoaDonChoPhieu() override;

    void locChiTiet();
    HoaDonXuatCTModel *modelChiTiet() const { return m_dong; }
    bool daLuu() const { return m_daLuu; }
    QString idHoaDon() const;

public slots:
    void nhanMaXuatHoaDon(QVariant maPhieu, double soTien);
    void nhanDulieu(QVariant maKh);
    void on_pushButtonUpdate_clicked();
    void tinhTongTien();
    void on_doubleSpinBoxTienHang_valueChanged(double a);
    void on_doubleSpinBoxTienTHue_valueChanged(double t);
    void on_doubleSpinBoxTongTien_valueChanged(double v);
    void capNhatGiaHinhThucChoBang(QString hinhThuc);
    void on_comboBoxHinhThucTT_activated(int i);
    void on_comboBoxLoaiCV_activated(int i);
    void on_checkBoxKhongTinhTienHD_toggled(bool on);
    void on_toolButtonAdd_clicked();
    void on_actionXoa_triggered();
    void customMenuRequested(QPoint pos);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    // The invoice is stored: the form edits it from now on.
    void daThem();
    void napHoaDon();
    // The lines' amounts before tax summed in 64 bits, removed lines left out.
    qint64 tienHang() const;
    void baoLoi(const QString &text);

    Ui::DV_XuatHoaDonChoPhieu *ui;
    HoaDonXuat *m_hoaDon;
    HoaDonXuatCTModel *m_dong;
    PhieuSC *m_phieuSC;
    PhieuBanVT *m_phieuBan;
    KhachHang *m_khachHang;
    QSqlTableModel *m_hinhThuc;
    QSqlQueryModel *m_loaiCV;
    CustomProxyModel *m_proxy;
    ComboboxDelegate *m_oHinhThuc;
    QSignalMapper *m_mapper;
    QMenu *m_menu;
    bool m_daLuu = false;
};

#endif
