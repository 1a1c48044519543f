#ifndef KD_BANGBAOGIAKEMPHUKIEN_H
#define KD_BANGBAOGIAKEMPHUKIEN_H

#include <QDialog>
#include <memory>

class BangBaoGia;
class CustomProxyModel;
class QModelIndex;
class QSqlQueryModel;
class QSqlTableModel;
namespace Ui {
class KD_BangBaoGiaKemPhuKien;
}

// Adds accessory, offer and promotion rows of a kind to a quotation, each tied to one of its
// vehicle lines and priced by the line's quantity, and removes them. The rows stay pending in
// the quotation's accessory model until the quotation is saved.
class KD_BangBaoGiaKemPhuKien : public QDialog
{
    Q_OBJECT
public:
    KD_BangBaoGiaKemPhuKien(BangBaoGia *bangBaoGia, QWidget *parent = nullptr);
    ~KD_BangBaoGiaKemPhuKien() override;

    QSqlTableModel *modelHinhThuc() const { return m_modelHinhThuc; }
    QSqlQueryModel *modelPhuKienOption() const { return m_modelPhuKienOption; }

public slots:
    void on_treeViewPhuKienOption_doubleClicked(const QModelIndex &index);
    void on_pushButtonthem_clicked();
    void on_pushButtonCleanCombobox_clicked();
    void on_toolButtonThem_clicked();
    void addPhuKien();
    void on_toolButtonXoa_clicked();
    void on_tableViewChiTiet_clicked(const QModelIndex &index);
    void on_KD_BangBaoGiaKemPhuKien_accepted();

private:
    std::unique_ptr<Ui::KD_BangBaoGiaKemPhuKien> ui;
    BangBaoGia *m_bangBaoGia;
    QSqlTableModel *m_modelHinhThuc;
    QSqlQueryModel *m_modelPhuKienOption;
    CustomProxyModel *m_proxyPhuKien;
};

#endif
