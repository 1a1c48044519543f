#ifndef DV_VTPT_H
#define DV_VTPT_H

#include <QDialog>
#include <memory>

class QSqlTableModel;
class Vtpt;
namespace Ui {
class DV_Vtpt;
}

// The part editor: an empty code creates goods ("HH." codes), one per "Lưu"; any other code
// edits that good and its storage location in the current warehouse.
class DV_Vtpt : public QDialog
{
    Q_OBJECT
public:
    DV_Vtpt(const QString &vtptId, QWidget *parent = nullptr);
    ~DV_Vtpt() override;

    bool laHangMoi() const { return m_moi; }

private slots:
    void on_pushButton_clicked();
    void on_toolButton_clicked();

private:
    void hienThi();
    void layTuWidget();
    void xoaONhap();

    std::unique_ptr<Ui::DV_Vtpt> ui;
    std::unique_ptr<Vtpt> m_vtpt;
    QSqlTableModel *m_dvt;
    QSqlTableModel *m_nhom;
    bool m_moi;
    // A stored good that could not be loaded is never saved.
    bool m_loiTai = false;
};

#endif
