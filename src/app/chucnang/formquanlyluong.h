#ifndef FORMQUANLYLUONG_H
#define FORMQUANLYLUONG_H

#include "phieuluong.h"

#include <QModelIndex>
#include <QVariant>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace Ui { class FormQuanLyLuong; }
class CustomProxyModel;
class QAction;
class QMenu;
class QSqlQueryModel;

// The payslips of a pay period and department with the department's totals: compute the
// missing ones, recompute or delete one, delete the department's, open a payslip's detail.
class FormQuanLyLuong : public QWidget
{
    Q_OBJECT
public:
    explicit FormQuanLyLuong(QWidget *parent = nullptr);
    ~FormQuanLyLuong() override;

public slots:
    void layTongLuong(const QString &phongBanId);

private slots:
    void on_comboBoxKy_currentIndexChanged(int row);
    void on_comboBoxPhongBan_currentIndexChanged(int row);
    void on_pushButtonLamMoi_clicked();
    void on_pushButtonTinhLaiLuong_clicked();
    void customMenuRequested(const QPoint &pos);
    void tinhLai();
    void xoaMotPhieuLuong();
    void on_tableView_doubleClicked(const QModelIndex &index);
    void on_pushButtonDLTRongThangDLTRongThang_clicked();
    void on_pushButtonChiTieu_clicked();
    void on_toolButtonImportKK_clicked();
    void ketThucTienTrinh();
    void resetProcessbar();
    void inPhieuXacNhan();
    void on_pushButton_clicked();
    void on_toolButton_clicked();
    void on_pushButtonInPhieuLuong_clicked();
    void on_pushButtonBaoCaoKimChiLuong_clicked();
    void inChiTietBaoHiem();
    void exportChiTietBaoHiem();
    void inTraluongTk();
    void exportTraLuongTk();
    void on_pushButtonExportLuong_clicked();
    void inDanhSachCom_triggered();
    void exportExcelPC_triggered();
    void on_pushButtonDSNhanPhieuGao_clicked();

private:
    int kyId() const;
    QVariant phongBanId() const;
    QString dienGiaiKy() const;
    QString nhanVienCuaDong() const;
    void napDanhSach();
    PhieuLuong::TienDo tienDoThanh();
    QStringList cotCuaDanhSach() const;   // the listed employees
    // Asks for the workbook's name and writes it, progress in the bar; a cancelled dialog
    // writes nothing, a failure is shown.
    void xuatExcel(const QString &boLoc, const std::function<bool(const QString &, const PhieuLuong::TienDo &)> &xuat);

    Ui::FormQuanLyLuong *ui;
    QSqlQueryModel *m_ky;
    QSqlQueryModel *m_phongBan;
    QSqlQueryModel *m_ds;
    CustomProxyModel *m_proxy;
    PhieuLuong m_phieu;
    QMenu *m_menu;
    QMenu *m_menuCom;
    QMenu *m_menuChiTietBh;
    QMenu *m_menuTraLuongTk;
    // Hides the bar 5 s after a run; a new run stops it, so an earlier run never hides or zeroes it.
    QTimer m_henAn;
};

#endif
