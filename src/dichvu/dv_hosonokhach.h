#ifndef DV_HOSONOKHACH_H
#define DV_HOSONOKHACH_H

#include "hosodichvu.h"

#include <QDate>
#include <QWidget>

class QMenu;
class QModelIndex;
class QTableView;
namespace Ui {
class DV_HoSoNoKhach;
class DV_HoSoNoKhachBan;
}

// Completed repair orders that still owe the customer a part or material line (the
// parts-sale half is read but hidden; its panel's widgets are built if it is ever shown). A search or a range of invoice dates narrows the list
// to slips with an invoice id. The row menu's "Xem chi tiết" shows the owed lines; a
// double-click reopens the order for a service administrator, else shows its owed lines.
class DV_HoSoNoKhach : public QWidget
{
    Q_OBJECT
public:
    explicit DV_HoSoNoKhach(QWidget *parent = nullptr);
    ~DV_HoSoNoKhach() override;

    static QString cauLenh(bool laBan);
    // The search and the date range (bound); the base list takes "1".
    static DQWhere dieuKienTim(bool laBan, const QString &timKiem);
    static DQWhere dieuKienNgay(bool laBan, const QDate &tuNgay, const QDate &denNgay);
    // The owed lines of one slip: code, name, quantity; parts before materials.
    static QString cauLenhChiTiet(bool laBan);

    QSqlQueryModel *modelSC() const { return m_sc.model(); }
    QSqlQueryModel *modelBan() const { return m_ban.model(); }

public slots:
    void on_lineEdit_returnPressed();
    void on_pushButton_clicked();
    void on_searchPC_clicked();
    void on_pushButton_refresh_sc_clicked();
    void on_tableViewPhieuSC_doubleClicked(const QModelIndex &index);
    void on_lineEdit_2_returnPressed();
    void on_pushButton_2_clicked();
    void on_search_pb_clicked();
    void on_pushButton_refresh_pb_clicked();
    void on_tableViewPhieuBanVt_doubleClicked(const QModelIndex &index);
    void on_actionXem_chi_ti_t_triggered();
    void customMenuSCRequested(QPoint pos);
    void customMenuPBRequested(QPoint pos);
    void TinhTongPhieuSC();
    void TinhTongPhieuBan();

private:
    // The popup "Hàng hóa nợ khách" of the slip of the view's row; empty without a row.
    void xemChiTiet(QTableView *view, const QModelIndex &index);
    void moMenu(QTableView *view, QMenu *menu, const QPoint &pos);
    HoSoDichVu &luoiCua(QTableView *view);
    static QStringList tieuDe();
    // A grid given its list's headers and its row menu.
    void ganLuoi(QTableView *v);
    // The parts-sale panel's widgets, built when it is first shown.
    void dungPhanBan();
    QTableView *bangBan() const;

    Ui::DV_HoSoNoKhach *ui;
    Ui::DV_HoSoNoKhachBan *m_uiBan = nullptr;
    // The date boxes' day: the form's opening.
    const QDate m_ngayMo = QDate::currentDate();
    HoSoDichVu m_sc;
    HoSoDichVu m_ban;
    QMenu *m_menuSC;
    QMenu *m_menuPB;
    // The table whose row header opened the menu: "Xem chi tiết" shows its row.
    QTableView *m_bangMenu = nullptr;
};

#endif
