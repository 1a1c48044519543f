#ifndef KD_FORMTIENDOHOPDONG_H
#define KD_FORMTIENDOHOPDONG_H

#include <QDialog>

class Ui_kd_Formtiendohopdong;

// The stages of a contract's progress (payment, vehicle, body, accessories and PDI); a form
// with no data behind it yet.
class kd_Formtiendohopdong : public QDialog
{
    Q_OBJECT
public:
    explicit kd_Formtiendohopdong(QWidget *parent = nullptr);
    ~kd_Formtiendohopdong() override;

private:
    Ui_kd_Formtiendohopdong *ui;
};

#endif
