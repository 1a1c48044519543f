/*
 * Builds the designed widgets and adds no behaviour.
 */
#include "formdanhsachtuyen.h"
#include "ui_formdanhsachtuyen.h"

FormDanhSachTuyen::FormDanhSachTuyen(QWidget *parent) : QWidget(parent), ui(new Ui::FormDanhSachTuyen)
{
    ui->setupUi(this);
}

// Defined here because unique_ptr needs the complete Ui type.
FormDanhSachTuyen::~FormDanhSachTuyen() = default;
