#ifndef DV_HOSOXESUACHUA_H
#define DV_HOSOXESUACHUA_H

#include "hosochungtu.h"

#include <QWidget>

class CustomProxyModel;
class QLineEdit;
class QModelIndex;
class QPushButton;
class QTableView;
class QToolButton;

// Every vehicle in service with its owner (vehicles without one included), searched by
// plate or owner name. "+" adds a vehicle, a double-click opens one; afterwards the list
// runs its last query again.
class DV_HoSoXeSuaChua : public QWidget
{
    Q_OBJECT
public:
    explicit DV_HoSoXeSuaChua(QWidget *parent = nullptr);
    ~DV_HoSoXeSuaChua() override;

    QSqlQueryModel *modelHoSo() const { return m_hoSo.model(); }

public slots:
    void on_lineEdit_returnPressed();
    void on_toolButtonTaoPhieuBg_clicked();
    void on_tableViewHoSo_doubleClicked(const QModelIndex &index);

private:
    void moXe(const QString &bienSo);

    QLineEdit *lineEdit;
    QPushButton *pushButton;
    QToolButton *toolButtonTaoPhieuBg;
    QTableView *tableViewHoSo;
    CustomProxyModel *m_proxy;
    HoSoChungTu m_hoSo;
};

#endif
