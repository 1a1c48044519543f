#ifndef KD_HDDGBCHITIETDINHKEM_H
#define KD_HDDGBCHITIETDINHKEM_H

#include <QDialog>
#include <memory>

class CustomProxyModel;
class HDDNGB;
class QModelIndex;
class QSqlQueryModel;
class QSqlTableModel;
namespace Ui {
class KD_HDDGBChiTietDinhKem;
}

// Adds accessory, option and promotion rows of a kind to a price proposal, each tied to one
// of its vehicle lines or to none, edits their quantity and unit price, and removes them.
// The rows stay pending in the proposal's accessory model until the proposal is saved.
class KD_HDDGBChiTietDinhKem : public QDialog
{
    Q_OBJECT
public:
    KD_HDDGBChiTietDinhKem(HDDNGB *hddngb, QWidget *parent = nullptr);
    ~KD_HDDGBChiTietDinhKem() override;

    QSqlTableModel *modelHinhThuc() const { return m_modelHinhThuc; }
    QSqlQueryModel *modelPhuKienOption() const { return m_modelPhuKienOption; }

public slots:
    void on_treeViewPhuKienOption_doubleClicked(const QModelIndex &index);
    void on_toolButtonThem_clicked();
    void on_toolButtonXoa_clicked();
    void on_tableViewChiTiet_clicked(const QModelIndex &index);
    void on_pushButtonCleanCombobox_clicked();
    void on_pushButtonthem_clicked();

private:
    std::unique_ptr<Ui::KD_HDDGBChiTietDinhKem> ui;
    HDDNGB *m_hddngb;
    QSqlTableModel *m_modelHinhThuc;
    QSqlQueryModel *m_modelPhuKienOption;
    CustomProxyModel *m_proxyPhuKien;
};

#endif
