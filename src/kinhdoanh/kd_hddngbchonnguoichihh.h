#ifndef KD_HDDNGBCHONNGUOICHIHH_H
#define KD_HDDNGBCHONNGUOICHIHH_H

#include <QDialog>
#include <memory>

class CustomProxyModel;
class DanhSachMoiGioi;
class HDDNGB;
class HoaHongChoMoiGioi;
namespace Ui {
class KD_HDDNGBChonNguoiChiHH;
}

// Puts brokers, each with one of the proposal's vehicle lines, into the proposal's
// commission rows and takes rows out again; finds brokers by name and adds new ones. The
// commission rows stay pending until the proposal is saved.
class KD_HDDNGBChonNguoiChiHH : public QDialog
{
    Q_OBJECT
public:
    KD_HDDNGBChonNguoiChiHH(HDDNGB *hddngb, QWidget *parent = nullptr);
    ~KD_HDDNGBChonNguoiChiHH() override;

    DanhSachMoiGioi *modelMoiGioi() const { return m_moiGioi; }

signals:
    void nguoiDuocChon(const HoaHongChoMoiGioi &moiGioi);

public slots:
    void on_pushButton_clicked();
    void on_buttonBox_accepted();
    void on_toolButtonAdd_clicked();
    void on_toolButtonRemove_clicked();
    void on_toolButtonThemMoiGioi_clicked();

private:
    int dongMoiGioi() const;

    std::unique_ptr<Ui::KD_HDDNGBChonNguoiChiHH> ui;
    HDDNGB *m_hddngb;
    DanhSachMoiGioi *m_moiGioi;
    CustomProxyModel *m_proxy;
};

#endif
