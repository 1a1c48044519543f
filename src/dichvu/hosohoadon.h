#ifndef HOSOHOADON_H
#define HOSOHOADON_H

#include "hosodichvu.h"

#include <QWidget>

class QAction;
class QDoubleSpinBox;
class QLineEdit;
class QMenu;
class QModelIndex;
class QSqlQueryModel;
class QTableView;

// What the two invoice-line registers share: the lines of one payment state with their
// invoice's header, search by invoice number, customer, invoice or slip number, the total
// over every row, the row menu "Thanh toán" (quick payment of the selected whole rows) and
// the invoice form from "Tạo mới" and a double-click. Each register supplies its form.
class HoSoHoaDon : public QWidget
{
    Q_OBJECT
public:
    ~HoSoHoaDon() override;

    static QString cauLenh(bool daThanhToan);
    static QStringList cotTim();

    QSqlQueryModel *modelHoSo() const { return m_luoi.model(); }

public slots:
    void on_lineEdit_returnPressed();
    void on_search_clicked();
    void on_refresh_clicked();
    void tinhTongTien();
    void customMenuRequested(QPoint pos);
    void on_actionThanh_toan_triggered();
    void on_toolButtonTaoPhieuBg_clicked();
    void on_tableViewHoSo_doubleClicked(const QModelIndex &index);

protected:
    // daThanhToan picks the paid or the unpaid lines.
    HoSoHoaDon(bool daThanhToan, QWidget *parent);
    // Called once the register's form is built: lists, sets up the grid and the total.
    void khoiTao(QLineEdit *timKiem, QTableView *view, QDoubleSpinBox *tong, QAction *thanhToan);

private:
    void moHoaDon(const QString &id);

    bool m_daThanhToan;
    QLineEdit *m_timKiem = nullptr;
    QTableView *m_view = nullptr;
    QDoubleSpinBox *m_tong = nullptr;
    QMenu *m_menu = nullptr;
    HoSoDichVu m_luoi;
};

#endif
