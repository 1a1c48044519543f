#ifndef DV_THEMKHACHHANG_H
#define DV_THEMKHACHHANG_H

#include <QDialog>

class KhachHang;
class KhungKhachHang;

namespace Ui {
class DV_ThemKhachHang;
}

// The service dialog that creates or edits a customer without needs or catalogues. It saves
// with its own button and stays open; once it has saved, closing it ends Accepted so that
// the opener reloads its list.
class DV_ThemKhachHang : public QDialog
{
    Q_OBJECT
public:
    // An empty khid makes a new customer.
    explicit DV_ThemKhachHang(const QString &khid, QWidget *parent = nullptr);
    ~DV_ThemKhachHang() override;

public slots:
    void reject() override;

private slots:
    void on_comboBoxTP_currentIndexChanged(int row);
    void on_pushButton_Update_clicked();

private:
    Ui::DV_ThemKhachHang *ui;
    KhachHang *m_khachHang;
    KhungKhachHang *m_khung = nullptr;
    QString m_khid;
    bool m_sua = false;
    // Edit mode whose customer could not be loaded: saving is refused.
    bool m_taiLoi = false;
    bool m_daLuu = false;
};

#endif
