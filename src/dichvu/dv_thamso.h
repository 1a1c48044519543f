#ifndef DV_THAMSO_H
#define DV_THAMSO_H

#include <QDialog>

class QAbstractButton;
class ThamSo;
namespace Ui { class DV_ThamSo; }

// The system parameters that price and total the service documents: row "1" of THAM_SO.
class DV_ThamSo : public QDialog
{
    Q_OBJECT
public:
    explicit DV_ThamSo(QWidget *parent = nullptr);
    ~DV_ThamSo() override;

private slots:
    // Save writes the row; a failure warns and keeps the dialog with its input.
    void on_buttonBox_clicked(QAbstractButton *button);

private:
    Ui::DV_ThamSo *ui;
    ThamSo *m_thamSo;
};

#endif
