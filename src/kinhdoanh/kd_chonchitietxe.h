#ifndef KD_CHONCHITIETXE_H
#define KD_CHONCHITIETXE_H

#include "chonxecoso.h"

#include <QDialog>
#include <QSqlRecord>
#include <memory>

class BangBaoGia;
class BangBaoGiaChiTiet;
class CauHinhXe;
class ChooseItem;
class QMenu;
class QModelIndex;
namespace Ui {
class kd_chonchitietxe;
}

// Adds one configured vehicle line to a quotation, or changes one (napDuLieu): type, model,
// colour, year, seats, quantity, unit price with VAT, body type, template and the template's
// parts with a specification each. It changes only the quotation in memory; the quotation's
// save writes the line.
class kd_chonchitietxe : public QDialog, public ChonXeCoSo<BangBaoGiaChiTiet>
{
    Q_OBJECT
public:
    kd_chonchitietxe(BangBaoGia *baoGia, QWidget *parent = nullptr);
    ~kd_chonchitietxe() override;

    // Edit mode for the line at this row of the quotation's line list and line table.
    void napDuLieu(int row);
    // Fills the current line from the widgets.
    void taoChiTietXe();
    // The new-line part of taoChiTietXe: also appends the line's table row.
    void ganThongTinXe();

    bool daThemDong() const { return m_daThem; }

    // Takes the fresh line off the quotation when the dialog ends without adding it.
    void done(int r) override;

public slots:
    void on_comboBoxLoaiXe_currentIndexChanged(int i);
    void on_comboBoxModel_currentIndexChanged(int i);
    void on_comboBoxLoaiThung_currentIndexChanged(int i);
    void on_comboBoxMauThung_currentIndexChanged(int i);
    void on_checkBoxBoGoiY_toggled(bool on);
    void on_donGiadoubleSpinBox_valueChanged(double p);
    void on_soLuongSpinbox_valueChanged(int q);
    void on_pushButtonLoaddulieu_clicked();
    void on_tableViewChiTietMauDongThung_clicked(const QModelIndex &index);
    void on_pushButton_clicked();
    void on_toolButtonKemPhuKien_clicked();
    void on_pushButton_them_clicked();
    void reciveDataFromCustomDialog(int row, const QSqlRecord &record);

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    QVariant giaTriModel(const QString &field) const;
    QVariant giaTriMauThung(const QString &field) const;
    QVariant giaTriLoaiThung(const QString &field) const;
    QString maMauThungChon() const;
    qint64 thanhTien() const;
    void ganChung();
    void hienLuoi();

    std::unique_ptr<Ui::kd_chonchitietxe> ui;
    BangBaoGia *m_baoGia;
    bool m_daThem = false;
    QMenu *m_menu;
};

#endif
