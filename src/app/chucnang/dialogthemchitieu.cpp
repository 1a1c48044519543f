/*
 * Builds the form and hands the dialog to ChuoiTab::datChoPhieu once its widgets exist.
 */
#include "dialogthemchitieu.h"
#include "ui_dialogthemchitieu.h"
#include "chuoitab.h"

DialogThemChiTieu::DialogThemChiTieu(QWidget *parent) : QDialog(parent), ui(new Ui::DialogThemChiTieu)
{
    ui->setupUi(this);
    ChuoiTab::datChoPhieu(this);
}

DialogThemChiTieu::~DialogThemChiTieu()
{
    delete ui;
}
