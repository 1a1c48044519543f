#ifndef DV_HOSOBANVT_H
#define DV_HOSOBANVT_H

#include "hosochungtu.h"

#include <QWidget>

class CustomProxyModel;
class QModelIndex;
class QSqlQueryModel;
namespace Ui {
class DV_HoSoBanVt;
}

// The open counter sales of parts, highest number first (at most 500), with the sum of their
// totals; searched by plate (a hidden column), customer name or number. A double-click opens
// a slip, "Tạo mới" a new one; after the slip form closes the list is read again.
class DV_HoSoBanVt : public QWidget
{
    Q_OBJECT
public:
    explicit DV_HoSoBanVt(QWidget *parent = nullptr);
    ~DV_HoSoBanVt() override;

    QSqlQueryModel *modelHoSo() const { return m_hoSo.model(); }

public slots:
    void on_lineEdit_returnPressed();
    void on_pushButton_clicked();
    void on_refresh_clicked();
    void on_tableViewHoSo_doubleClicked(const QModelIndex &index);
    void on_toolButtonTaoPhieuBg_clicked();
    void TinhTong();

private:
    void moPhieu(const QString &id);

    Ui::DV_HoSoBanVt *ui;
    CustomProxyModel *m_proxy;
    HoSoChungTu m_hoSo;
};

#endif
