#ifndef BAOCAONHANVIEN_H
#define BAOCAONHANVIEN_H

#include "truyvannhanvien.h"

#include <QWidget>

namespace Ui { class BaoCaoNhanVien; }
class QSqlQueryModel;

// Read-only report of the active staff of one department (or all), with and without a
// current contract.
class BaoCaoNhanVien : public QWidget
{
    Q_OBJECT
public:
    explicit BaoCaoNhanVien(QWidget *parent = nullptr);
    ~BaoCaoNhanVien() override;

private slots:
    void on_comboBoxPhongBan_currentIndexChanged(int index);
    void on_checkBoxtatca_clicked(bool checked);
    void on_lineEdit_textChanged(const QString &text);

private:
    void napTheoPhongBan(int gioiHan);

    Ui::BaoCaoNhanVien *ui;
    QSqlQueryModel *m_coHD;
    QSqlQueryModel *m_chuaHD;
    TruyVanNhanVien m_truyVan;
};

#endif
