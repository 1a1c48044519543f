#ifndef HS_NOIMUAXE_H
#define HS_NOIMUAXE_H

#include "danhmucdialog.h"

// The catalogue of places of vehicle purchase: a name in the add row gets the next number.
class HS_NoiMuaXe : public DanhMucDialog
{
    Q_OBJECT
public:
    explicit HS_NoiMuaXe(QWidget *parent = nullptr);

    static CauHinhDanhMuc cauHinh();
};

#endif
