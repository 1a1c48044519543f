#ifndef TIMPHIEUXUATHOADON_H
#define TIMPHIEUXUATHOADON_H

#include <QDialog>
#include <QVariant>
#include <QVariantList>

class CustomProxyModel;
class QModelIndex;
class QSqlQueryModel;
namespace Ui {
class TimPhieuXuatHoaDon;
}

// "Danh sách phiếu chưa xuất": parts sales and repair orders whose invoice lines (with tax,
// plus 1) stay below their total, at most 200, searched by number or plate. A pick sends the
// slip's key and the amount before tax still to invoice.
class TimPhieuXuatHoaDon : public QDialog
{
    Q_OBJECT
public:
    explicit TimPhieuXuatHoaDon(QWidget *parent = nullptr);
    ~TimPhieuXuatHoaDon() override;

    // The slips statement and its bound values for a search text.
    static QString cauLenhPhieu();
    static QVariantList giaTriTim(const QString &timKiem);
    // Sums of the invoice lines of one slip: before tax and with tax.
    static void tongDaXuat(const QString &maPhieu, double *truocThue, double *coThue);

    QSqlQueryModel *modelPhieu() const { return m_phieu; }

signals:
    void sendMaPhieu(QVariant maPhieu, double soTien);

public slots:
    void on_pushButton_clicked();
    void on_tableViewTimKiem_activated(const QModelIndex &index);
    void on_pushButtonChon_clicked();

private:
    void tim(const QString &timKiem);

    Ui::TimPhieuXuatHoaDon *ui;
    QSqlQueryModel *m_phieu;
    QSqlQueryModel *m_dong;
    CustomProxyModel *m_proxy;
};

#endif
