#ifndef DV_XESUACHUA_H
#define DV_XESUACHUA_H

#include <QDialog>
#include <QVariant>

class KhachHang;
class QSqlQueryModel;
class QSqlTableModel;
class XeSC;
namespace Ui {
class DV_XeSuaChua;
}

// One vehicle in service: its data, its owner and its invoiced repair history. OK stores
// the vehicle first and closes only when it was stored; a stored vehicle keeps its plate.
class DV_XeSuaChua : public QDialog
{
    Q_OBJECT
public:
    // An empty plate opens an empty dialog for a new vehicle.
    DV_XeSuaChua(const QString &bienSo, QWidget *parent = nullptr);
    ~DV_XeSuaChua() override;

    // The store behind OK: insert or update, false with the warning shown.
    bool luu();

public slots:
    void on_buttonBox_accepted();
    void on_toolButtonTimKH_clicked();
    void loadMaKhachHang(QVariant khid);

protected:
    // Ctrl+F in the customer code opens the finder; no key closes the dialog.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void ghiTuForm();

    Ui::DV_XeSuaChua *ui;
    XeSC *m_xe;
    KhachHang *m_khachHang;
    QSqlQueryModel *m_lichSu;
    QSqlTableModel *m_modelXe;
    QSqlTableModel *m_noiMua;
    QString m_sqlLichSu;
    // Opened with a plate: the save updates that row.
    bool m_coXe = false;
    // The plate given could not be read: nothing may be saved over it.
    bool m_loiTai = false;
};

#endif
