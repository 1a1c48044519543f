#ifndef DIALOGNHANVIEN_H
#define DIALOGNHANVIEN_H

#include "lenhgiu.h"

#include <QDialog>
#include <QJsonArray>
#include <QSqlQuery>

class NhanVien;
class QAction;
class QMenu;
class QSqlQueryModel;
class QSqlTableModel;
class QStandardItemModel;
namespace Ui {
class DialogNhanVien;
}

// The file of one existing employee: personal data, education, area, household and family,
// with the employee's contracts and decisions, which are created, viewed and deleted here.
// "Cập nhật" stores and closes; Ctrl+S stores, emits finished(0) and stays.
class DialogNhanVien : public QDialog
{
    Q_OBJECT
public:
    explicit DialogNhanVien(QString nhanVienId, QWidget *parent = nullptr);
    ~DialogNhanVien() override;

    QStandardItemModel *giaDinhModel() const { return m_giaDinh; }
    QSqlQueryModel *hopDongModel() const { return m_hopDong; }
    QSqlQueryModel *quyetDinhModel() const { return m_quyetDinh; }
    QMenu *menuHopDong() const { return m_menuHD; }
    QMenu *menuQuyetDinh() const { return m_menuQD; }

public slots:
    void on_comboBoxDiaChiNVTP_currentIndexChanged(int row);
    void on_pushButtonThemQuanhe_clicked();
    void on_pushButtonTaoHS_clicked();
    void on_toolButton_clicked();
    void on_toolButton_3_clicked();
    void on_toolButton_4_clicked();
    void on_toolButton_2_clicked();
    void on_pushButtonThemQD_clicked();
    void on_pushButtonTaoHopDongM_clicked();
    void customMenuRequestedHD(const QPoint &pos);
    void customMenuRequestedQD(const QPoint &pos);
    void xoaHD();
    void xemHD();
    void xoaQD();
    void tinHieuDongDialogHopDong();
    void lamMoiQuyetDinh();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void napDuLieu();
    // The birth date and the family members' birth dates are real days or years; else a
    // warning names the text and nothing is stored.
    bool ngayDocDuoc();
    void layTuForm();
    bool luu();

    Ui::DialogNhanVien *ui;
    QStandardItemModel *m_giaDinh;
    NhanVien *m_nhanVien;
    LenhGiu m_queryQuanHuyen;
    QSqlQueryModel *m_tinhThanh;
    QString m_nhanVienId;
    bool m_daNap = false;   // the employee was read: the file may be saved
    QJsonArray m_dsGiaDinh;
    QSqlQueryModel *m_hopDong;
    QSqlQueryModel *m_quyetDinh;
    QSqlTableModel *m_khuVuc;
    QMenu *m_menuHD;
    QMenu *m_menuQD;
    QAction *m_xoaQD;
    QAction *m_xoaHD;
    QAction *m_xemHD;
};

#endif
