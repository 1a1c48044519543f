#ifndef FORMQUANLYQUYETDINH_H
#define FORMQUANLYQUYETDINH_H

#include <QWidget>
#include <memory>

class QModelIndex;
class QSqlQueryModel;
class QuyetDinh;
namespace Ui {
class FormQuanLyQuyetDinh;
}

// The decisions window: the staff at work, a new decision for the chosen one and his
// decisions. Nothing acts before a row is chosen.
class FormQuanLyQuyetDinh : public QWidget
{
    Q_OBJECT
public:
    explicit FormQuanLyQuyetDinh(QWidget *parent = nullptr);
    ~FormQuanLyQuyetDinh() override;

    QString maNhanVienHienTai() const { return m_maNhanVien; }

public slots:
    void on_pushButtonTim_clicked();
    void on_pushButtonQDCongViec_clicked();
    void on_pushButton_clicked();
    void on_pushButtonluong_clicked();

private:
    void chonNhanVien(const QModelIndex &index);

    std::unique_ptr<Ui::FormQuanLyQuyetDinh> ui;
    QSqlQueryModel *m_nhanVien;
    QSqlQueryModel *m_quyetDinh;
    std::unique_ptr<QuyetDinh> m_qd;
    QString m_maNhanVien;
};

#endif
