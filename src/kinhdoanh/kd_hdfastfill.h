#ifndef KD_HDFASTFILL_H
#define KD_HDFASTFILL_H

#include <QDialog>

class HDDNGB;
namespace Ui {
class KD_HDFastFill;
}

// The buyer's contract details of a proposal in memory; OK copies them into the object,
// which the contract form writes at its next save.
class KD_HDFastFill : public QDialog
{
    Q_OBJECT
public:
    KD_HDFastFill(HDDNGB *deNghi, QWidget *parent = nullptr);
    ~KD_HDFastFill() override;

public slots:
    void on_buttonBox_accepted();

private:
    Ui::KD_HDFastFill *ui;
    HDDNGB *deNghi;
};

#endif
