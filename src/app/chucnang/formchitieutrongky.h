/*
 * Declares the widget that ties a period combo, an expense list and a delete menu to one reusable
 * ChiTieu record.
 */
#ifndef FORMCHITIEUTRONGKY_H
#define FORMCHITIEUTRONGKY_H

#include "chitieu.h"
#include "lenhgiu.h"

#include <QSqlQuery>
#include <QWidget>

namespace Ui { class FormChiTieuTrongKy; }
class QMenu;
class QSqlQueryModel;

// The expenses of a pay period: add one, list, delete one.
class FormChiTieuTrongKy : public QWidget
{
    Q_OBJECT
public:
    explicit FormChiTieuTrongKy(int kyId, QWidget *parent = nullptr);
    ~FormChiTieuTrongKy() override;

private slots:
    void on_pushButtonThemGhiChu_clicked();
    void on_comboBox_currentIndexChanged(int row);
    void customMenuRequested(const QPoint &pos);
    void xoaGhiChu();

private:
    Ui::FormChiTieuTrongKy *ui;
    // The period the form opens on; choosing another in the combo does not change it.
    int m_kyId;
    QSqlQueryModel *m_ds;
    QSqlQueryModel *m_ky;
    LenhGiu m_query;
    ChiTieu *m_chiTieu;
    QMenu *m_menu;
};

#endif
