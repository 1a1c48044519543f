#ifndef KD_THEMNOIDUNGTIEPXUC_H
#define KD_THEMNOIDUNGTIEPXUC_H

#include <QDialog>

class NoiDungTiepXuc;

namespace Ui {
class kd_themNoiDungTiepXuc;
}

// Records one contact with a customer, or corrects the content of an earlier one. A new
// contact also becomes the customer's latest contact, whatever its date.
class kd_themNoiDungTiepXuc : public QDialog
{
    Q_OBJECT
public:
    // An empty tiepXucId makes a new contact record.
    kd_themNoiDungTiepXuc(const QString &khid, const QString &tiepXucId, QWidget *parent = nullptr);
    ~kd_themNoiDungTiepXuc() override;

private slots:
    void on_pushButtonThem_clicked();

private:
    bool themMoi();

    Ui::kd_themNoiDungTiepXuc *ui;
    QString m_khid;
    QString m_tiepXucId;
    bool m_sua = false;
    NoiDungTiepXuc *m_noiDung;
};

#endif
