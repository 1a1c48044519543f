#ifndef DIALOGXEMNGAYNGHICONLAI_H
#define DIALOGXEMNGAYNGHICONLAI_H

#include "lenhgiu.h"

#include <QDialog>
#include <QSqlQuery>

namespace Ui { class DialogXemNgayNghiConLai; }
class CustomProxyModel;
class PhieuLuong;
class QAction;
class QMenu;
class QSqlQueryModel;

// The leave balances of a period's timesheets (one department, or all for 99999); with
// "suangayphep" an opening balance is corrected and the timesheet recomputed.
class DialogXemNgayNghiConLai : public QDialog
{
    Q_OBJECT
public:
    explicit DialogXemNgayNghiConLai(int phongBanId, QWidget *parent = nullptr);
    ~DialogXemNgayNghiConLai() override;

    QSqlQueryModel *danhSach() const { return m_danhSach; }
    QAction *hanhDongSua() const { return m_sua; }

private slots:
    void customMenuRequested(const QPoint &pos);
    void suaNgay();
    void thayDoiKy(int row);
    void on_toolButtonin_clicked();

private:
    void napDanhSach(int kyId);

    Ui::DialogXemNgayNghiConLai *ui;
    QString m_truyVan;
    int m_phongBanId;
    QSqlQueryModel *m_ky;
    QSqlQueryModel *m_danhSach;
    CustomProxyModel *m_proxy;
    QMenu *m_menu;
    QAction *m_sua;
    LenhGiu m_query;
    LenhGiu m_dsQuery;
    PhieuLuong *m_phieuLuong;   // the leave print
};

#endif
