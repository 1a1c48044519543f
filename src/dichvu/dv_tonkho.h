#ifndef DV_TONKHO_H
#define DV_TONKHO_H

#include "hosochungtu.h"

#include <QWidget>

class QSqlQueryModel;
namespace Ui {
class DV_TonKho;
}

// The stock on hand of one warehouse: each part in use with a stock row there, by storage
// location (at most 1000), with its dealer price and the stock's value at that price.
// Searched by part code or name; prints the chosen warehouse. It changes nothing.
class DV_TonKho : public QWidget
{
    Q_OBJECT
public:
    explicit DV_TonKho(QWidget *parent = nullptr);
    ~DV_TonKho() override;

    QSqlQueryModel *modelTonKho() const { return m_tonKho.model(); }
    // The list statement as the view runs it for a warehouse and a search text (binds in order).
    static QString cauLenh();
    static DQWhere dieuKien(const QString &khoId, const QString &timKiem);

public slots:
    void on_comboBoxListKho_currentIndexChanged(int index);
    void on_lineEdit_returnPressed();
    void on_pushButton_clicked();
    void on_buttonrefresh_clicked();
    void on_pushButton_2_clicked();

private:
    QString khoDangChon() const;

    Ui::DV_TonKho *ui;
    HoSoChungTu m_tonKho;
    QSqlQueryModel *m_kho = nullptr;
};

#endif
