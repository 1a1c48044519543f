#ifndef DV_HOSODEXUATHOAHONG_H
#define DV_HOSODEXUATHOAHONG_H

#include "hosodichvu.h"

#include <QWidget>

class QModelIndex;
namespace Ui {
class DV_HoSoDeXuatHoaHong;
}

// The register of commission proposals, newest number first; "Tạo mới" and a double-click
// open the proposal form, after which the list is read again as it stood.
class DV_HoSoDeXuatHoaHong : public QWidget
{
    Q_OBJECT
public:
    explicit DV_HoSoDeXuatHoaHong(QWidget *parent = nullptr);
    ~DV_HoSoDeXuatHoaHong() override;

    static QString cauLenh();
    QSqlQueryModel *modelHoSo() const { return m_luoi.model(); }
    const HoSoDichVu &luoi() const { return m_luoi; }

public slots:
    void on_lineEdit_returnPressed();
    void on_search_clicked();
    void on_refresh_clicked();
    void on_toolButtonTaoPhieuBg_clicked();
    void on_tableViewHoSo_doubleClicked(const QModelIndex &index);

private:
    void moPhieu(const QString &id);

    Ui::DV_HoSoDeXuatHoaHong *ui;
    HoSoDichVu m_luoi;
};

#endif
