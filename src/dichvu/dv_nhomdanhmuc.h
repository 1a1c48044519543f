#ifndef DV_NHOMDANHMUC_H
#define DV_NHOMDANHMUC_H

#include "danhmucdialog.h"

// The part-group catalogue: the catalogue dialog over DC_NHOM_DANH_MUC, whose grid also
// edits the two kind flags that the parts finder reads.
class DV_NhomDanhMuc : public DanhMucDialog
{
    Q_OBJECT
public:
    explicit DV_NhomDanhMuc(QWidget *parent = nullptr);

    static CauHinhDanhMuc cauHinh();
};

#endif
