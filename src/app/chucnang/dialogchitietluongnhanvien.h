#ifndef DIALOGCHITIETLUONGNHANVIEN_H
#define DIALOGCHITIETLUONGNHANVIEN_H

#include <QDialog>
#include <QHash>

namespace Ui { class DialogChiTietLuongNhanVien; }
class PhieuLuong;

// One stored payslip, grouped as a payslip reads: corrected, recomputed ("Tính lại") and
// stored ("Ghi") through PhieuLuong.
class DialogChiTietLuongNhanVien : public QDialog
{
    Q_OBJECT
public:
    DialogChiTietLuongNhanVien(QString const &nhanVienId, int kyId, QWidget *parent = nullptr);
    ~DialogChiTietLuongNhanVien() override;

    void hienThiPhieuLuong();
    void ganDuLieuPhieuLuong();

private slots:
    void on_pushButtonGhi_clicked();
    void tongPhuCap();
    void nhanHeSoNguoiGiamTru();
    void tuTinh();
    void on_pushButtonTinhLai_clicked();
    void on_checkBox_clicked();

private:
    bool daDoi(const QWidget *o) const;

    Ui::DialogChiTietLuongNhanVien *ui;
    PhieuLuong *phieuLuong;
    QString nhanVienId;
    int kyId;
    qint64 tongPC = 0;
    // The text each box had when the payslip was last shown.
    QHash<const QWidget *, QString> m_daHien;
};

#endif
