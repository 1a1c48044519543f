/*
 * Builds the dialog's widgets from its form and deletes them with it.
 */
#include "kd_formtiendohopdong.h"
#include "ui_kd_formtiendohopdong.h"

kd_Formtiendohopdong::kd_Formtiendohopdong(QWidget *parent) : QDialog(parent), ui(new Ui_kd_Formtiendohopdong)
{
    ui->setupUi(this);
}

kd_Formtiendohopdong::~kd_Formtiendohopdong()
{
    delete ui;
}
