#ifndef DV_HOSOBAOGIA_H
#define DV_HOSOBAOGIA_H

#include "hosochungtu.h"

#include <QWidget>

class CustomProxyModel;
class QModelIndex;
class QSqlQueryModel;
namespace Ui {
class DV_HoSoBaoGia;
}

// The open service quotations, highest number first (at most 500), with the sum of their
// totals; searched by plate, customer name or number. A double-click opens a quotation,
// "Tạo mới" a new one; after the quotation form closes the list is read again.
class DV_HoSoBaoGia : public QWidget
{
    Q_OBJECT
public:
    explicit DV_HoSoBaoGia(QWidget *parent = nullptr);
    ~DV_HoSoBaoGia() override;

    QSqlQueryModel *modelHoSo() const { return m_hoSo.model(); }

public slots:
    void on_lineEdit_returnPressed();
    void on_pushButton_clicked();
    void on_pushButton_2_clicked();
    void on_tableViewHoSo_doubleClicked(const QModelIndex &index);
    void on_pushButtonTaoPhieuBg_clicked();
    void TinhTong();

private:
    void moPhieu(const QString &id);

    Ui::DV_HoSoBaoGia *ui;
    CustomProxyModel *m_proxy;
    // The open quotations; the last query runs again after the quotation form closes.
    HoSoChungTu m_hoSo;
};

#endif
