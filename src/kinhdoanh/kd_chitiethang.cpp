/*
 * Builds the form only; the caller fills its widgets through giaoDien().
 */
#include "kd_chitiethang.h"
#include "ui_kd_chitiethang.h"
#include "chuoitab.h"

KD_ChiTietHang::KD_ChiTietHang(QWidget *parent) : QDialog(parent), ui(new Ui::KD_ChiTietHang)
{
    ui->setupUi(this);
    ChuoiTab::datChoPhieu(this);
}

KD_ChiTietHang::~KD_ChiTietHang() = default;
