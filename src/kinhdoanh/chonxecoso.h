#ifndef CHONXECOSO_H
#define CHONXECOSO_H

#include <QList>
#include <QStandardItem>
#include <QString>
#include <memory>

class CauHinhXe;
class ChooseItem;

// What both vehicle-line configurators (quotation and proposal) share: the line being edited,
// the fresh line until it is added or dropped, the edit mode with its row, the catalogue lists
// and the part chooser. Ui is the configurator's form, which has the same widget names in both.
template <class Dong>
class ChonXeCoSo
{
public:
    std::shared_ptr<Dong> dongHienTai() const { return m_dong; }
    CauHinhXe *cauHinh() const { return m_cauHinh; }
    ChooseItem *chooser() const { return m_chooser; }

protected:
    explicit ChonXeCoSo(CauHinhXe *cauHinh) : m_cauHinh(cauHinh) {}
    ~ChonXeCoSo() = default;

    // The opening of napDuLieu: edit mode for row, type and model fixed, the fresh line taken
    // off the list. False, with the add button disabled, when no line has that row.
    template <class Ui>
    bool moSuaDong(Ui &ui, QList<std::shared_ptr<Dong>> &ds, int row)
    {
        m_suaDong = true;
        ui.pushButton_them->setText(QStringLiteral("Cập nhật"));
        ui.comboBoxLoaiXe->setEnabled(false);
        ui.comboBoxModel->setEnabled(false);
        m_chiSo = row;
        if (m_dongMoi) {
            ds.removeOne(m_dongMoi);
            m_dongMoi.reset();
        }
        if (row < 0 || row >= ds.size()) {
            ui.pushButton_them->setEnabled(false);
            return false;
        }
        m_dong = ds.at(row);
        return true;
    }

    // The 14 items of the current line's display row: 11 shown, then the type, colour and
    // body-type keys.
    template <class Ui>
    QList<QStandardItem *> dongHienThi(const Ui &ui, const QString &dongThungId, double tongTai,
                                       const QString &donGia, const QString &thanhTien) const
    {
        const QString vanBan[] = {ui.comboBoxLoaiXe->currentText(),
                                  m_dong->modelXeId(),
                                  QString::number(ui.spinBoxNamSanXuatXe->value()),
                                  ui.comboBoxMauSon->currentText(),
                                  ui.comboBoxLoaiThung->currentText(),
                                  dongThungId,
                                  QString::number(tongTai, 'g', 6),
                                  m_dong->TRONG_TAI_HH_DU_KIEN.get().toString(),
                                  ui.soLuongSpinbox->text(),
                                  donGia,
                                  thanhTien,
                                  m_dong->LOAIXEID.get().toString(),
                                  m_dong->MAUSONID.get().toString(),
                                  m_dong->LOAITHUNGID.get().toString()};
        QList<QStandardItem *> dong;
        for (const QString &t : vanBan)
            dong << new QStandardItem(t);
        return dong;
    }

    std::shared_ptr<Dong> m_dong;
    std::shared_ptr<Dong> m_dongMoi;   // the fresh line until it is added or dropped
    bool m_suaDong = false;
    int m_chiSo = -1;
    CauHinhXe *m_cauHinh;
    ChooseItem *m_chooser = nullptr;
};

#endif
