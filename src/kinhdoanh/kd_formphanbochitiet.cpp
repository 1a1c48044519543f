#include "kd_formphanbochitiet.h"
#include "ui_kd_formphanbochitiet.h"

// The form object exists, its widgets are never built.
KD_FormPhanBoChiTiet::KD_FormPhanBoChiTiet(QWidget *parent) : QDialog(parent), ui(new Ui_KD_FormPhanBoChiTiet) {}

KD_FormPhanBoChiTiet::~KD_FormPhanBoChiTiet()
{
    delete ui;
}
