#ifndef DV_HOSODENGHIDUTRU_H
#define DV_HOSODENGHIDUTRU_H

#include "hosodichvu.h"

#include <QWidget>

class QMenu;
class QModelIndex;
class QPoint;
class QSqlQueryModel;
namespace Ui {
class DV_HoSoDeNghiDuTru;
}

// Every reserve purchase request, the latest date first, completed ones too; searched by
// date (as the database writes it), reason or number. A double-click opens a request,
// "Tạo mới" a new one; after the request dialog closes the last query runs again.
class DV_HoSoDeNghiDuTru : public QWidget
{
    Q_OBJECT
public:
    explicit DV_HoSoDeNghiDuTru(QWidget *parent = nullptr);
    ~DV_HoSoDeNghiDuTru() override;

    QSqlQueryModel *modelHoSo() const;

public slots:
    void on_lineEdit_returnPressed();
    void on_pushButton_clicked();
    void on_pushButton_2_clicked();
    void on_pushButtonTaoPhieuBg_clicked();
    void on_tableViewHoSo_doubleClicked(const QModelIndex &index);
    void customMenuTableRequested(QPoint pos);
    void on_toolButtonTaoPhieuBg_clicked();

private:
    void moPhieu(const QString &id);

    Ui::DV_HoSoDeNghiDuTru *ui;
    HoSoDichVu m_luoi;
    QMenu *m_menu;
};

#endif
