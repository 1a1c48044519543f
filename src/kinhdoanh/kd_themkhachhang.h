#ifndef KD_THEMKHACHHANG_H
#define KD_THEMKHACHHANG_H

#include <QDialog>

class KhachHang;
class KhungKhachHang;
class QCompleter;
class QsqlRModel;
class QSqlQueryModel;

namespace Ui {
class kd_ThemKhachHang;
}

// The sales dialog that creates or edits a customer with its vehicle needs. OK stores the
// customer and its new needs in one transaction and closes Accepted only when they are
// stored; a failed save keeps the dialog open with the input.
class kd_ThemKhachHang : public QDialog
{
    Q_OBJECT
public:
    // An empty khid makes a new customer.
    explicit kd_ThemKhachHang(const QString &khid, QWidget *parent = nullptr);
    ~kd_ThemKhachHang() override;

private slots:
    void on_buttonBox_accepted();
    void on_comboBoxTP_currentIndexChanged(int row);
    void on_pushButtonTest_clicked();
    void on_pushButtonXoa_clicked();

private:
    void napKhachHang();

    Ui::kd_ThemKhachHang *ui;
    QsqlRModel *m_nhuCau;
    KhachHang *m_khachHang;
    QSqlQueryModel *m_linhVuc;
    QSqlQueryModel *m_nguon;
    QSqlQueryModel *m_nganhNghe;
    QSqlQueryModel *m_mucDich;
    QSqlQueryModel *m_modelXe;
    QSqlQueryModel *m_loaiThung;
    QCompleter *m_goiYThung;
    QCompleter *m_goiYXe;
    QString m_khid;
    bool m_sua = false;
    // Edit mode whose customer could not be loaded: saving is refused.
    bool m_taiLoi = false;
    KhungKhachHang *m_khung = nullptr;
};

#endif
