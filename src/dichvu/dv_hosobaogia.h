#ifndef DV_HOSOBAOGIA_H
#define DV_HOSOBAOGIA_H

#include "danhsachkhachhang.h"
#include "dqwhere.h"

#include <QVariantList>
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

    QSqlQueryModel *modelHoSo() const { return m_model; }

public slots:
    void on_lineEdit_returnPressed();
    void on_pushButton_clicked();
    void on_pushButton_2_clicked();
    void on_tableViewHoSo_doubleClicked(const QModelIndex &index);
    void on_pushButtonTaoPhieuBg_clicked();
    void TinhTong();

    // Open documents, optionally matching plate, customer or number (the sale register uses it too).
    static DQWhere dieuKienMo(const QString &timKiem);

private:
    // Lists the open quotations that also match the search text (all of them when empty).
    void lietKe(const QString &timKiem);
    void chayLai();
    void datTieuDe();
    void moPhieu(const QString &id);

    Ui::DV_HoSoBaoGia *ui;
    CustomProxyModel *m_proxy;
    QSqlQueryModel *m_model;
    // The last list statement, run again after the quotation form closes.
    TruyVanDanhSach m_truyVan;
};

#endif
