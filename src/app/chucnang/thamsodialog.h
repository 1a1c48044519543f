#ifndef THAMSODIALOG_H
#define THAMSODIALOG_H

#include <QDialog>

namespace Ui { class ThamSoDialog; }

// The payroll parameters form: insurance, duty, deduction and tax-bracket fields. It reads and
// stores nothing (the values live in the THAM_SO row, set by the seed).
class ThamSoDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ThamSoDialog(QWidget *parent = nullptr);
    ~ThamSoDialog() override;

private:
    Ui::ThamSoDialog *ui;
};

#endif
