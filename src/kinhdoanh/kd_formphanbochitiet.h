#ifndef KD_FORMPHANBOCHITIET_H
#define KD_FORMPHANBOCHITIET_H

#include <QDialog>

class Ui_KD_FormPhanBoChiTiet;

// The detail of one allocation; it has no widgets yet and nothing opens it.
class KD_FormPhanBoChiTiet : public QDialog
{
    Q_OBJECT
public:
    explicit KD_FormPhanBoChiTiet(QWidget *parent = nullptr);
    ~KD_FormPhanBoChiTiet() override;

private:
    Ui_KD_FormPhanBoChiTiet *ui;
};

#endif
