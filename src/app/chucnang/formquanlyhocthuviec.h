#ifndef FORMQUANLYHOCTHUVIEC_H
#define FORMQUANLYHOCTHUVIEC_H

#include "dqwhere.h"

#include <QDate>
#include <QPair>
#include <QWidget>

namespace Ui { class FormQuanLyHocThuViec; }
class HocThuViec;
class QAction;
class QMenu;
class QSqlQueryModel;

// The stored apprenticeship and probation contracts, by creation date or worker's name;
// the row menu prints or deletes one.
class FormQuanLyHocThuViec : public QWidget
{
    Q_OBJECT
public:
    explicit FormQuanLyHocThuViec(QWidget *parent = nullptr);
    ~FormQuanLyHocThuViec() override;

    QMenu *menu() const { return menuHocThuViec; }
    QSqlQueryModel *danhSach() const { return model; }

private slots:
    void on_pushButtonTim_clicked();
    void customMenuRequestedBHXH(QPoint pos);
    void xoa();
    void in();
    void on_dateEditTuNgay_editingFinished();
    void on_dateEditDenNgay_editingFinished();

private:
    // The base query under one condition; the values are bound.
    void chay(const DQWhere &dieuKien);
    void chayLai();
    void timTheoNgay();
    QVariant oHienTai(int col) const;

    Ui::FormQuanLyHocThuViec *ui;
    QSqlQueryModel *model;
    HocThuViec *hocThuViec;
    DQWhere m_dieuKien;
    // The dates of the last date search: leaving a date edit unchanged keeps the current list.
    QPair<QDate, QDate> m_ngayDaTim;
    void timKhiNgayDoi();
    QAction *actionXoa;
    QAction *actionIn;
    QMenu *menuHocThuViec;
};

#endif
