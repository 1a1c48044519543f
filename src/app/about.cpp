/*
 * Builds the form, frees it and closes the window from its button.
 */
#include "about.h"
#include "ui_about.h"

about::about(QWidget *parent) : QWidget(parent), ui(new Ui::about)
{
    ui->setupUi(this);
}

about::~about()
{
    delete ui;
}

void about::on_pushButton_clicked()
{
    close();
}
