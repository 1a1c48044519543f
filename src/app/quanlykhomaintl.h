#ifndef QUANLYKHOMAINTL_H
#define QUANLYKHOMAINTL_H

#include <QMainWindow>

namespace Ui { class QuanLyKhoMainTL; }
class QLabel;

// The combined main window: catalogues, settings, administration and the registers' tool bar.
class QuanLyKhoMainTL : public QMainWindow
{
    Q_OBJECT
public:
    explicit QuanLyKhoMainTL(QWidget *parent = nullptr);
    ~QuanLyKhoMainTL() override;

    // The application style sheet set by the constructor.
    static QString styleSheetUngDung();

public slots:
    void capnhatPhanQuyen(QString userName);

private slots:
    void on_actionC_i_t_SQL_triggered();
    void on_actionS_a_m_u_b_o_c_o_triggered();
    void on_actionImport_dich_vu_triggered();
    void on_actionT_i_kho_n_triggered();
    void on_actionQuy_n_triggered();
    void on_action_i_m_t_kh_u_triggered();

private:
    Ui::QuanLyKhoMainTL *ui;
    QLabel *labelKetNoi;
    QLabel *labelNguoiDung;
};

#endif
