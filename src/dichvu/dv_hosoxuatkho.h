#ifndef DV_HOSOXUATKHO_H
#define DV_HOSOXUATKHO_H

#include "hosochungtu.h"

#include <QWidget>

class QModelIndex;
namespace Ui {
class DV_HoSoXuatKho;
}

// The issue slips, the greatest number first (at most 200); searched by source number,
// customer name or number, or listed by slip date; the list of a date range prints. A
// double-click opens a slip, "Tạo mới" a new one; the last query then runs again.
class DV_HoSoXuatKho : public QWidget
{
    Q_OBJECT
public:
    explicit DV_HoSoXuatKho(QWidget *parent = nullptr);
    ~DV_HoSoXuatKho() override;

    QSqlQueryModel *modelHoSo() const { return m_hoSo.model(); }

public slots:
    void on_lineEdit_returnPressed();
    void on_search_clicked();
    void on_refresh_clicked();
    void on_pushButtonTimtheongay_clicked();
    void on_pushButton_clicked();
    void on_tableViewHoSo_doubleClicked(const QModelIndex &index);
    void on_pushButtonTaoPhieuBg_clicked();
    void on_toolButtonTaoPhieuBg_clicked();

private:
    void moPhieu(const QString &id);

    Ui::DV_HoSoXuatKho *ui;
    HoSoChungTu m_hoSo;
};

#endif
