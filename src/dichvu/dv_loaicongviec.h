#ifndef DV_LOAICONGVIEC_H
#define DV_LOAICONGVIEC_H

#include "danhmucdialog.h"

// The job-type catalogue: code, description and unit in the add row; the grid shows the code,
// the name and the no-invoice mark.
class DV_LoaiCongViec : public DanhMucDialog
{
    Q_OBJECT
public:
    explicit DV_LoaiCongViec(QWidget *parent = nullptr);

    static CauHinhDanhMuc cauHinh();
};

#endif
