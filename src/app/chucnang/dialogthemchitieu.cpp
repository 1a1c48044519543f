#include "dialogthemchitieu.h"
#include "ui_dialogthemchitieu.h"

DialogThemChiTieu::DialogThemChiTieu(QWidget *parent) : QDialog(parent), ui(new Ui::DialogThemChiTieu)
{
    ui->setupUi(this);
}

DialogThemChiTieu::~DialogThemChiTieu()
{
    delete ui;
}
