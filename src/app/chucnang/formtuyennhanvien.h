#ifndef FORMTUYENNHANVIEN_H
#define FORMTUYENNHANVIEN_H

#include "hoso.h"
#include "kytuyennhanvien.h"
#include "lenhgiu.h"

#include <QModelIndex>
#include <QPointer>
#include <QSqlQuery>
#include <QWidget>
#include <memory>

class FormNhanVienDuocTuyen;
class QAction;
class QMenu;
class QSqlQueryModel;
class QSqlTableModel;
namespace Ui {
class FormTuyenNhanVien;
}

// Recruitment: rounds, the candidate files of the chosen round, a new file from the fields on
// the right, and from a file's row header: hire, delete, a personnel decision.
class FormTuyenNhanVien : public QWidget
{
    Q_OBJECT
public:
    explicit FormTuyenNhanVien(QWidget *parent = nullptr);
    ~FormTuyenNhanVien() override;

    QSqlTableModel *modelHoSo() const { return m_modelHoSo; }
    QMenu *menu() const { return m_menu.get(); }

public slots:
    void on_pushButtonThemKy_clicked();
    void on_comboBoxDiaChiNVTP_currentIndexChanged(int row);
    void on_pushButton_clicked();
    void on_toolButtonThemChucVu_clicked();
    void selectChucVU();
    void customMenuRequested(const QPoint &pos);
    void moFormTuyenNhanVien(bool);
    void moFormMoThanhLyHD(bool);
    void on_comboBoxky_currentIndexChanged(int row);
    void on_pushButtonDanhSachDuocTuyen_clicked();
    void xoaHoSo();
    void on_tableViewHoso_doubleClicked(const QModelIndex &index);
    void on_pushButtonClear_clicked();
    void on_comboBoxDiaChiNVQH_currentIndexChanged(int row);
    void on_pushButton_2_clicked();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    // The KYTUYENNVID of the chosen round, as text; empty when there is none.
    QString kyDangChon() const;
    void locHoSo(const QString &kyTuyenId);
    // Column position pos of the current file row.
    QString oHienTai(int pos) const;
    void lamSach();

    std::unique_ptr<Ui::FormTuyenNhanVien> ui;
    KyTuyenNhanVien m_kyTuyen;
    HoSo m_hoSo;
    QSqlQueryModel *m_modelKy;
    QSqlQueryModel *m_modelChucVu;
    QSqlQueryModel *m_modelTinh;
    QSqlTableModel *m_modelHoSo;
    LenhGiu m_query;
    std::shared_ptr<QMenu> m_menu;
    QAction *m_actionTuyen;
    QAction *m_actionXoa;
    QAction *m_actionIn;
    QPointer<FormNhanVienDuocTuyen> m_duocTuyen;
};

#endif
