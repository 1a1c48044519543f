#ifndef DS_CUMKHUVUC_H
#define DS_CUMKHUVUC_H

#include "danhmucdialog.h"

// The area catalogue: an area is added by its company address; its company block and
// contract texts are edited in the grid.
class DS_CumKhuVuc : public DanhMucDialog
{
public:
    explicit DS_CumKhuVuc(QWidget *parent = nullptr);
};

#endif
