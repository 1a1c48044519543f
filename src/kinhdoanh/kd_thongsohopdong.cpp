/*
 * Builds the dialog's widgets from its form and frees the form object.
 */
#include "kd_thongsohopdong.h"
#include "ui_kd_thongsohopdong.h"

KD_ThongSoHopDong::KD_ThongSoHopDong(QWidget *parent) : QDialog(parent), ui(new Ui::KD_ThongSoHopDong)
{
    ui->setupUi(this);
}

KD_ThongSoHopDong::~KD_ThongSoHopDong()
{
    delete ui;
}
