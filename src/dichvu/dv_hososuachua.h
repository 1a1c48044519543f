#ifndef DV_HOSOSUACHUA_H
#define DV_HOSOSUACHUA_H

#include "hosochungtu.h"

#include <QWidget>

class QModelIndex;
namespace Ui {
class DV_HoSoSuaChua;
}

// The repair orders not yet completed, highest number first (at most 500), with the sum of
// their totals; searched by plate, customer name or number. A double-click opens an order,
// "Tạo mới" a new one; after the order dialog closes the last query runs again.
class DV_HoSoSuaChua : public QWidget
{
    Q_OBJECT
public:
    explicit DV_HoSoSuaChua(QWidget *parent = nullptr);
    ~DV_HoSoSuaChua() override;

    QSqlQueryModel *modelHoSo() const { return m_hoSo.model(); }

public slots:
    void on_lineEdit_returnPressed();
    void on_pushButton_clicked();
    void on_refresh_clicked();
    void on_tableViewHoSo_doubleClicked(const QModelIndex &index);
    void on_pushButtonTaoPhieuBg_clicked();
    void on_toolButtonTaoPhieuBg_clicked();
    void TinhTong();

private:
    void moPhieu(const QString &id);

    Ui::DV_HoSoSuaChua *ui;
    HoSoChungTu m_hoSo;
};

#endif
