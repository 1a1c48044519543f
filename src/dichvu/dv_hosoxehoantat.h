#ifndef DV_HOSOXEHOANTAT_H
#define DV_HOSOXEHOANTAT_H

#include "hosodichvu.h"

#include <QWidget>

class QDate;
class QModelIndex;
namespace Ui {
class DV_HoSoXeHoanTat;
}

// Completed repair orders and parts sales that carry an invoice number, with the number and
// date of the invoice: per list a range of invoice dates, a search, a refresh and a total. A
// double-click opens the invoice form for a new invoice.
class DV_HoSoXeHoanTat : public QWidget
{
    Q_OBJECT
public:
    explicit DV_HoSoXeHoanTat(QWidget *parent = nullptr);
    ~DV_HoSoXeHoanTat() override;

    static QString dieuKienGoc();
    // laBan: the parts-sale list; theoNgay: ordered by invoice date instead of number.
    static QString cauLenh(bool laBan, bool theoNgay);
    // Invoiced slips whose invoice date lies in the range, both days included (bound).
    static DQWhere dieuKienNgay(const QDate &tuNgay, const QDate &denNgay);

    QSqlQueryModel *modelSC() const { return m_sc.model(); }
    QSqlQueryModel *modelBan() const { return m_ban.model(); }

public slots:
    void on_lineEdit_returnPressed();
    void on_pushButton_clicked();
    void on_searchPC_clicked();
    void on_pushButton_refresh_sc_clicked();
    void on_lineEdit_2_returnPressed();
    void on_pushButton_2_clicked();
    void on_search_pb_clicked();
    void on_pushButton_refresh_pb_clicked();
    void TinhTongPhieuSC();
    void TinhTongPhieuBan();
    void on_tableViewPhieuSC_doubleClicked(const QModelIndex &index);
    void on_tableViewPhieuBanVt_doubleClicked(const QModelIndex &index);

private:
    Ui::DV_HoSoXeHoanTat *ui;
    HoSoDichVu m_sc;
    HoSoDichVu m_ban;
};

#endif
