#ifndef KD_CREATEUPDATENHANVIENTIEPXUC_H
#define KD_CREATEUPDATENHANVIENTIEPXUC_H

#include <QDialog>
#include <QSet>

class QSqlRelationalTableModel;
class QSqlTableModel;

namespace Ui {
class KD_CreateUpdateNhanVienTiepXuc;
}

// Grants accounts the right to contact one customer (written at once) and revokes grants
// (written on OK or with the next grant; Cancel drops them).
class KD_CreateUpdateNhanVienTiepXuc : public QDialog
{
    Q_OBJECT
public:
    KD_CreateUpdateNhanVienTiepXuc(const QString &khid, QWidget *parent = nullptr);
    ~KD_CreateUpdateNhanVienTiepXuc() override;

private slots:
    void on_toolButtonAdd_clicked();
    void on_toolButtonRemove_clicked();
    void on_buttonBox_accepted();

private:
    bool ghi();
    // The granted model's row of that account, -1 when it has none.
    int dongCuaTaiKhoan(const QString &user) const;

    Ui::KD_CreateUpdateNhanVienTiepXuc *ui;
    QString m_khid;
    QSqlTableModel *m_taiKhoan;
    QSqlRelationalTableModel *m_duocChon;
    // Accounts whose grant is removed but not yet written.
    QSet<QString> m_choXoa;
};

#endif
