#ifndef KD_HDDGBCHIPHILIENQUAN_H
#define KD_HDDGBCHIPHILIENQUAN_H

#include <QDialog>
#include <memory>

class CustomProxyModel;
class HDDNGB;
class QModelIndex;
class QSqlQueryModel;
namespace Ui {
class KD_HDDGBChiPhiLienQuan;
}

// The related costs of a proposal line, picked from the contract cost items. Nothing opens
// it; a pick builds the cost record and keeps nothing.
class KD_HDDGBChiPhiLienQuan : public QDialog
{
    Q_OBJECT
public:
    KD_HDDGBChiPhiLienQuan(HDDNGB *hddngb, QWidget *parent = nullptr);
    ~KD_HDDGBChiPhiLienQuan() override;

public slots:
    void on_treeViewPhuKienOption_doubleClicked(const QModelIndex &index);
    void on_toolButtonThem_clicked();
    void on_toolButtonXoa_clicked();
    void on_pushButtonCleanCombobox_clicked();
    void on_pushButtonthem_clicked();

private:
    std::unique_ptr<Ui::KD_HDDGBChiPhiLienQuan> ui;
    HDDNGB *m_hddngb;
    QSqlQueryModel *m_modelChiPhi;
    CustomProxyModel *m_proxy;
};

#endif
