/*
 * The generated form is created with the dialog and deleted with it.
 */
#include "thamsodialog.h"
#include "ui_thamsodialog.h"

ThamSoDialog::ThamSoDialog(QWidget *parent) : QDialog(parent), ui(new Ui::ThamSoDialog)
{
    ui->setupUi(this);
}

ThamSoDialog::~ThamSoDialog()
{
    delete ui;
}
