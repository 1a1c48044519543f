#ifndef KD_HDDNGBCHONXE_H
#define KD_HDDNGBCHONXE_H

#include "chonxecoso.h"

#include <QDialog>
#include <QSqlRecord>
#include <memory>

class CauHinhXe;
class ChooseItem;
class HDDNGB;
class HDDNGBChiTiet;
class QModelIndex;
namespace Ui {
class KD_HDDNGBChonXe;
}

// Adds one configured vehicle line to a price proposal, or changes one (napDuLieu): the
// vehicle with its quantity and price with VAT, the body with its own quantity and price, the
// add-on cost and the combined-price mark, and the template's parts with a specification
// each. It changes only the proposal in memory; the proposal's save writes the line.
class KD_HDDNGBChonXe : public QDialog, public ChonXeCoSo<HDDNGBChiTiet>
{
    Q_OBJECT
public:
    KD_HDDNGBChonXe(HDDNGB *hddngb, QWidget *parent = nullptr);
    ~KD_HDDNGBChonXe() override;

    // Edit mode for the line at this row of the proposal's line list and line table.
    void napDuLieu(int row);
    // Fills the current line from the widgets.
    void taoChiTietXe();
    // The new-line part of taoChiTietXe: also appends the line's table row.
    void ganThongTinXe();


    // Takes the fresh line off the proposal when the dialog ends without adding it.
    void done(int r) override;

public slots:
    void on_comboBoxLoaiXe_currentIndexChanged(int i);
    void on_comboBoxModel_currentIndexChanged(int i);
    void on_comboBoxLoaiThung_currentIndexChanged(int i);
    void on_comboBoxMauThung_currentIndexChanged(int i);
    void on_checkBoxBoGoiY_toggled(bool on);
    void on_donGiadoubleSpinBox_valueChanged(double);
    void on_soLuongSpinbox_valueChanged(int q);
    void on_donGiadoubleSpinBoxThung_valueChanged(double);
    void on_soLuongSpinboxThung_valueChanged(int);
    void on_doubleSpinBoxCongThem_valueChanged(double);
    void on_pushButtonLoaddulieu_clicked();
    void on_tableViewChiTietMauDongThung_clicked(const QModelIndex &index);
    void on_pushButton_clicked();
    void on_pushButton_them_clicked();
    void reciveDataFromCustomDialog(int row, const QSqlRecord &record);

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    QVariant giaTriModel(const QString &field) const;
    QVariant giaTriMauThung(const QString &field) const;
    QVariant giaTriLoaiThung(const QString &field) const;
    double vat() const;
    qint64 thanhTienXe() const;
    qint64 thanhTienThung() const;
    void ganChung();
    void hienLuoi();

    std::unique_ptr<Ui::KD_HDDNGBChonXe> ui;
    HDDNGB *m_hddngb;
};

#endif
