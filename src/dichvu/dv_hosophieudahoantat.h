#ifndef DV_HOSOPHIEUDAHOANTAT_H
#define DV_HOSOPHIEUDAHOANTAT_H

#include "hosodichvu.h"

#include <QWidget>

class QModelIndex;
namespace Ui {
class DV_HoSoPhieuDaHoanTat;
}

// The administration's register of completed slips: repair orders completed or issuing no
// invoice, and completed parts sales (that half hidden). Searches them, lists the orders
// completed in a range of days, prints the two completion reports of that range, and on a
// confirmed double-click takes a slip back out of the completed state.
class DV_HoSoPhieuDaHoanTat : public QWidget
{
    Q_OBJECT
public:
    explicit DV_HoSoPhieuDaHoanTat(QWidget *parent = nullptr);
    ~DV_HoSoPhieuDaHoanTat() override;

    static QString dieuKienSC();
    // Orders completed from the first day through the whole of the last (bound).
    static DQWhere dieuKienNgay(const QDate &tuNgay, const QDate &denNgay);

    QSqlQueryModel *modelSC() const { return m_sc.model(); }
    QSqlQueryModel *modelBan() const { return m_ban.model(); }

public slots:
    void on_lineEdit_sc_returnPressed();
    void on_pushButton_sc_clicked();
    void on_pushButton_clicked();
    void on_lineEdit_pb_returnPressed();
    void on_pushButton_pb_clicked();
    void on_pushButton_2_clicked();
    void on_pushButtonTimtheongay_clicked();
    void on_pushButtonIn_clicked();
    void on_pushButton_Inchitiet_clicked();
    void on_tableViewPhieuSC_doubleClicked(const QModelIndex &index);
    void on_tableViewPhieuBanVt_doubleClicked(const QModelIndex &index);

private:
    Ui::DV_HoSoPhieuDaHoanTat *ui;
    HoSoDichVu m_sc;
    HoSoDichVu m_ban;
};

#endif
