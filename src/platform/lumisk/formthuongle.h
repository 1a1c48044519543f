#ifndef FORMTHUONGLE_H
#define FORMTHUONGLE_H

#include "thuongle.h"

#include <QWidget>

namespace Ui { class FormThuongLe; }
class QMenu;
class QSqlQueryModel;

// The holiday bonuses of a pay period: add one for an employee, list, total, delete.
class FormThuongLe : public QWidget
{
    Q_OBJECT
public:
    explicit FormThuongLe(int kyId, QWidget *parent = nullptr);
    ~FormThuongLe() override;

private slots:
    void on_comboBoxKy_currentIndexChanged(int row);
    void on_pushButtonThem_clicked();
    void customMenuRequested(const QPoint &pos);
    void xoaThuongLe();

private:
    int kyDangChon() const;
    void lamMoi();
    // The grid's columns sized to what each read shows.
    void datCot();

    Ui::FormThuongLe *ui;
    QSqlQueryModel *m_ds;
    QSqlQueryModel *m_ky;
    QSqlQueryModel *m_nhanVien;
    QMenu *m_menu;
    ThuongLe m_thuongLe;
};

#endif
