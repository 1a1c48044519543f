#ifndef KD_HDFASTFILL_H
#define KD_HDFASTFILL_H

#include <QDate>
#include <QDialog>
#include <QList>
#include <QVariant>

class DQBaseField;
class HDDNGB;
namespace Ui {
class KD_HDFastFill;
}

// The buyer's contract details of a proposal in memory; OK copies into the object only the
// fields the user changed, which the contract form writes at its next save.
class KD_HDFastFill : public QDialog
{
    Q_OBJECT
public:
    KD_HDFastFill(HDDNGB *deNghi, QWidget *parent = nullptr);
    ~KD_HDFastFill() override;

    // The two contract dates open as the contract form shows them, not as stored.
    void datNgayHopDong(const QDate &ngayTao, const QDate &ngayKy);

public slots:
    void on_buttonBox_accepted();

signals:
    // On OK: the two contract dates as the dialog holds them.
    void ngayHopDong(const QDate &ngayTao, const QDate &ngayKy);

private:
    void ghiNhanBanDau();

    Ui::KD_HDFastFill *ui;
    HDDNGB *deNghi;
    // Each field with the object's column it writes, in the order of the write.
    QList<QPair<QWidget *, DQBaseField *>> m_o;
    QVariantList m_banDau;
};

#endif
