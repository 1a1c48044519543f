#ifndef DV_HOSOCHOHOADON_H
#define DV_HOSOCHOHOADON_H

#include "hosodichvu.h"

#include <QWidget>

class QMenu;
namespace Ui {
class DV_HoSoChoHoaDon;
}

// Completed repair orders and parts sales that carry no invoice number yet, each list with
// its search, refresh and total. Nothing opens a document from here; the row menu is empty.
class DV_HoSoChoHoaDon : public QWidget
{
    Q_OBJECT
public:
    explicit DV_HoSoChoHoaDon(QWidget *parent = nullptr);
    ~DV_HoSoChoHoaDon() override;

    static QString dieuKienGoc();

    QSqlQueryModel *modelSC() const { return m_sc.model(); }
    QSqlQueryModel *modelBan() const { return m_ban.model(); }

public slots:
    void on_lineEdit_returnPressed();
    void on_pushButton_clicked();
    void on_refresh_sc_clicked();
    void on_lineEdit_2_returnPressed();
    void on_pushButton_2_clicked();
    void on_refresh_pb_clicked();
    void TinhTongPhieuSC();
    void TinhTongPhieuBan();
    void customMenuRequested(QPoint pos);

private:
    Ui::DV_HoSoChoHoaDon *ui;
    HoSoDichVu m_sc;
    HoSoDichVu m_ban;
    QMenu *m_menu;
};

#endif
