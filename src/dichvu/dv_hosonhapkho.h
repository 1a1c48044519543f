#ifndef DV_HOSONHAPKHO_H
#define DV_HOSONHAPKHO_H

#include "hosochungtu.h"

#include <QWidget>

class QModelIndex;
namespace Ui {
class DV_HoSoNhapKho;
}

// The goods receipts, the greatest number first (at most 1000); searched by supplier name or
// number. A double-click opens a receipt, "Tạo phiếu theo ĐN dự trữ" makes a new one; after
// the receipt dialog closes the last query runs again.
class DV_HoSoNhapKho : public QWidget
{
    Q_OBJECT
public:
    explicit DV_HoSoNhapKho(QWidget *parent = nullptr);
    ~DV_HoSoNhapKho() override;

    QSqlQueryModel *modelHoSo() const { return m_hoSo.model(); }
    // The list's statement (receipts, newest number first, at most 1,000) and its base condition.
    static QString cauLenh();
    static QString dieuKienGoc();

public slots:
    void on_lineEdit_returnPressed();
    void on_search_clicked();
    void on_pushButton_2_clicked();
    void on_tableViewHoSo_doubleClicked(const QModelIndex &index);
    void on_pushButtonTaoPhieuBg_clicked();
    void on_pushButtonTaoPhieuNhapThongThuong_clicked();
    void on_toolButtonTaoPhieuBg_clicked();

private:
    void moPhieu(const QString &id);

    Ui::DV_HoSoNhapKho *ui;
    HoSoChungTu m_hoSo;
};

#endif
