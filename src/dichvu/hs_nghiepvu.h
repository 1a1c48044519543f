#ifndef HS_NGHIEPVU_H
#define HS_NGHIEPVU_H

#include "danhmucdialog.h"

// The business-operation catalogue: a name in the add row gets an "NVU." code; the grid edits
// the flags.
class HS_NghiepVu : public DanhMucDialog
{
    Q_OBJECT
public:
    explicit HS_NghiepVu(QWidget *parent = nullptr);

    static CauHinhDanhMuc cauHinh();
};

#endif
