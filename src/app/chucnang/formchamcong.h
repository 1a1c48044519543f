#ifndef FORMCHAMCONG_H
#define FORMCHAMCONG_H

#include "lenhgiu.h"
#include "phieuluong.h"

#include <QDate>
#include <QSqlQuery>
#include <QTimer>
#include <QWidget>

namespace Ui { class FormChamCong; }
class ChamCong;
class QAction;
class QConditionalDecorationProxyModel;
class QMenu;
class QModelIndex;
class QSqlQueryModel;

// The register of monthly timesheets of one period and department: raw processing, import
// and export, the employee month, leave balances and deletes.
class FormChamCong : public QWidget
{
    Q_OBJECT
public:
    explicit FormChamCong(QWidget *parent = nullptr);
    ~FormChamCong() override;

    // Editing and import are open: always with "xemTinhLuong", else up to the 29th of the
    // chosen period's month (1 March after a 28-day February).
    bool choPhepSua() const;
    // The day choPhepSua compares with (today unless a test sets another).
    void setHomNay(const QDate &ngay);

    QSqlQueryModel *danhSach() const { return m_danhSach; }
    // The list's statement (":kyid", ":phongbanid").
    static QString cauLenhDanhSach();
    QAction *hanhDongXoa() const { return m_xoa; }
    ChamCong *chamCong() const { return m_chamCong; }

private slots:
    void on_comboBoxKy_currentIndexChanged(int row);
    void on_comboBoxPhongBan_currentIndexChanged(int row);
    void on_checkBoxTheoPhong_toggled(bool on);
    void on_pushButtonlamMoi_clicked();
    void on_pushButtonXuLyTho_clicked();
    void on_pushButtonExcelImport_clicked();
    void on_pushButtonExportChiTiet_clicked();
    void on_pushButtonXemNgayNghi_clicked();
    void on_pushButtonInDanhSachGao_clicked();
    void on_pushButtonIndanHCOm_clicked();
    void on_tableViewdanhSach_doubleClicked(const QModelIndex &index);
    void on_pushButtonXoaDuLieuChamCong_clicked();
    void customMenuRequestedBHXH(const QPoint &pos);
    void xoaCong();
    void ketThucTienTrinh();
    void resetProcessbar();
    void on_pushButtonSetKyHieu_clicked();

protected:
    void showEvent(QShowEvent *event) override;

private:
    // The period change to the row; docKy false keeps m_chamCong, already on its period.
    void chonKy(int row, bool docKy);
    // Runs the list of the period row and the chosen department.
    void napDanhSach(int hangKy);
    // Sizes the columns to the header and the first rows, once per load (when shown).
    void doRongCot();
    // Runs the bound list statement again and shows its rows.
    void chayDanhSach();
    int kyChon(int hangKy) const;
    int phongBanChon() const;
    bool hoiXoa(const QString &cauHoi);
    void baoDaChot();

    Ui::FormChamCong *ui;
    ChamCong *m_chamCong;
    QSqlQueryModel *m_ky;
    QSqlQueryModel *m_danhSach;
    QConditionalDecorationProxyModel *m_proxy;
    class DelegateCot;
    DelegateCot *m_delegate = nullptr;
    LenhGiu m_query;
    LenhGiu m_dsQuery;   // the list's statement, run again by "Làm mới"
    QMenu *m_menu;
    QAction *m_xoa;
    bool m_coPhongBan = false;   // the department combo is being filled: loads may run
    bool m_daChuanBi = false;    // m_dsQuery holds the list's statement
    QVariantList m_giaTriDs;     // the period and department of the list
    bool m_doRongCho = false;    // a load waits for its column sizing
    bool quyenXemTinhLuong = false;
    int thangKy = 0;
    int namKy = 0;
    QDate m_homNay;
    PhieuLuong m_phieuLuong;   // the two prints
    // Hides the bar 5 s after a run; a new run stops it, so an earlier run never hides or zeroes it.
    QTimer m_henAn;
};

#endif
