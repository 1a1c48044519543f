#ifndef DV_HOSODENGHITT_H
#define DV_HOSODENGHITT_H

#include "hosodichvu.h"

#include <QWidget>

class QModelIndex;
namespace Ui {
class DV_HoSoDeNghiTT;
}

// The register of ordinary purchase requests, highest number first; a search by date or
// number replaces the list, "+" and a double-click open the request dialog.
class DV_HoSoDeNghiTT : public QWidget
{
    Q_OBJECT
public:
    explicit DV_HoSoDeNghiTT(QWidget *parent = nullptr);
    ~DV_HoSoDeNghiTT() override;

    QSqlQueryModel *modelHoSo() const { return m_luoi.model(); }

public slots:
    void on_lineEdit_returnPressed();
    void on_pushButton_clicked();
    void on_pushButton_2_clicked();
    void on_toolButtonTaoPhieuBg_clicked();
    void on_tableViewHoSo_doubleClicked(const QModelIndex &index);

private:
    void moPhieu(const QString &id);

    Ui::DV_HoSoDeNghiTT *ui;
    HoSoDichVu m_luoi;
};

#endif
